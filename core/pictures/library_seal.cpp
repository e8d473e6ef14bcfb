// own
#include "core/pictures/library_seal.h"

// Qt
#include <QCryptographicHash>

// std
#include <array>
#include <vector>

namespace {

constexpr qsizetype kSealMagicSize = sizeof(kLibrarySealMagic) - 1;

// Big-endian numbers at an offset; callers check the bounds first.
std::uint64_t SealReadBig(QByteArrayView bytes, std::uint64_t at, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<qsizetype>(at) + i]);
    return value;
}

bool SealFits(QByteArrayView bytes, std::uint64_t at, std::uint64_t length)
{
    const auto size = static_cast<std::uint64_t>(bytes.size());
    return at <= size && length <= size - at;
}

// The content size a zstd frame declares in its header; nothing when it has none or is no frame.
std::optional<std::uint64_t> ZstdDeclaredSize(QByteArrayView frame)
{
    if (frame.size() < 6 || static_cast<unsigned char>(frame[0]) != 0x28 ||
        static_cast<unsigned char>(frame[1]) != 0xb5 || static_cast<unsigned char>(frame[2]) != 0x2f ||
        static_cast<unsigned char>(frame[3]) != 0xfd)
        return std::nullopt;
    const auto descriptor = static_cast<unsigned char>(frame[4]);
    const int sizeFlag = descriptor >> 6;
    const bool singleSegment = (descriptor & 0x20) != 0;
    const int dictionaryBytes = std::array{0, 1, 2, 4}[descriptor & 3];
    const int sizeBytes = std::array{singleSegment ? 1 : 0, 2, 4, 8}[sizeFlag];
    const qsizetype at = 5 + (singleSegment ? 0 : 1) + dictionaryBytes;
    if (sizeBytes == 0 || frame.size() < at + sizeBytes)
        return std::nullopt;
    std::uint64_t size = 0;
    for (int i = sizeBytes - 1; i >= 0; --i)  // little-endian
        size = (size << 8) | static_cast<unsigned char>(frame[at + i]);
    return sizeBytes == 2 ? size + 256 : size;
}

// A file node's data: a 4-byte size and the bytes; compressed data must not claim more than it
// can hold.
bool SealDataIsSound(QByteArrayView bytes, std::uint64_t at, unsigned flags)
{
    constexpr unsigned kCompressedZlib = 1, kCompressedZstd = 4;
    if (!SealFits(bytes, at, 4))
        return false;
    const std::uint64_t size = SealReadBig(bytes, at, 4);
    if (!SealFits(bytes, at + 4, size))
        return false;
    const QByteArrayView data = bytes.sliced(static_cast<qsizetype>(at + 4), static_cast<qsizetype>(size));
    if (flags & kCompressedZlib) {
        // qUncompress's format: the expected length, then the zlib stream (at most 1032:1).
        if (data.size() < 4)
            return false;
        const std::uint64_t expected = SealReadBig(data, 0, 4);
        return expected <= kMaxLibraryResourceSize && expected <= 1032 * static_cast<std::uint64_t>(data.size());
    }
    if (flags & kCompressedZstd) {
        const auto declared = ZstdDeclaredSize(data);
        return declared && *declared <= kMaxLibraryResourceSize;
    }
    return true;
}

}  // namespace

namespace {

constexpr QCryptographicHash::Algorithm kLibrarySealDigest = QCryptographicHash::Blake2b_256;

}  // namespace

QByteArray SealLibrary(const QByteArray& resourceData)
{
    QByteArray sealed(kLibrarySealMagic, kSealMagicSize);
    sealed += QCryptographicHash::hash(resourceData, kLibrarySealDigest);
    sealed += resourceData;
    return sealed;
}

std::optional<qsizetype> SealedLibraryDataOffset(const QByteArray& sealedFile)
{
    if (sealedFile.size() < kLibrarySealHeaderSize ||
        !sealedFile.startsWith(QByteArrayView(kLibrarySealMagic, kSealMagicSize)))
        return std::nullopt;
    const QByteArrayView data = QByteArrayView(sealedFile).sliced(kLibrarySealHeaderSize);
    const QByteArrayView digest =
        QByteArrayView(sealedFile).sliced(kSealMagicSize, kLibrarySealHeaderSize - kSealMagicSize);
    if (QCryptographicHash::hash(data, kLibrarySealDigest) != digest)
        return std::nullopt;
    return kLibrarySealHeaderSize;
}

bool ResourceDataIsSound(QByteArrayView bytes)
{
    // Header: "qres", version, tree offset, data offset, names offset (and flags from version 3).
    if (bytes.size() < 20 || !bytes.startsWith("qres"))
        return false;
    const std::uint64_t version = SealReadBig(bytes, 4, 4);
    if (version < 1 || version > 3 || (version == 3 && bytes.size() < 24))
        return false;
    const std::uint64_t tree = SealReadBig(bytes, 8, 4);
    const std::uint64_t data = SealReadBig(bytes, 12, 4);
    const std::uint64_t names = SealReadBig(bytes, 16, 4);
    // A node: name offset (4), flags (2), then child count (4) and first child (4) for a
    // directory, or territory (2), language (2) and data offset (4) for a file; from version 2
    // a modification time (8) follows.
    const std::uint64_t nodeSize = version >= 2 ? 22 : 14;
    // Qt finds a node by its index alone (tree + index * node size), starting at the root, node
    // 0, whatever the other offsets say: every node it can reach is checked, the root first.
    if (!SealFits(bytes, tree, nodeSize))
        return false;
    const std::uint64_t nodes = (static_cast<std::uint64_t>(bytes.size()) - tree) / nodeSize;
    constexpr unsigned kDirectory = 2;
    // In a tree each node has one parent: a node claimed twice (or the root claimed as a child)
    // is refused, so the walk stays linear in the file's size.
    std::vector<bool> claimed(static_cast<std::size_t>(nodes), false);
    claimed[0] = true;
    std::vector<std::uint64_t> pending{0};
    while (!pending.empty()) {
        const std::uint64_t node = pending.back();
        pending.pop_back();
        const std::uint64_t at = tree + node * nodeSize;
        const std::uint64_t name = names + SealReadBig(bytes, at, 4);
        // A name: its length in UTF-16 units (2), a hash (4), the units.
        if (!SealFits(bytes, name, 6) || !SealFits(bytes, name + 6, 2 * SealReadBig(bytes, name, 2)))
            return false;
        const auto flags = static_cast<unsigned>(SealReadBig(bytes, at + 4, 2));
        // Qt walks the first node as the root directory whatever its flags say: a root marked as
        // a file would have its language and data offset followed as a child count and index.
        if (node == 0 && !(flags & kDirectory))
            return false;
        if (flags & kDirectory) {
            const std::uint64_t count = SealReadBig(bytes, at + 6, 4);
            const std::uint64_t first = SealReadBig(bytes, at + 10, 4);
            if (first > nodes || count > nodes - first)
                return false;
            for (std::uint64_t child = first; child < first + count; ++child) {
                if (claimed[static_cast<std::size_t>(child)])
                    return false;
                claimed[static_cast<std::size_t>(child)] = true;
                pending.push_back(child);
            }
        } else if (!SealDataIsSound(bytes, data + SealReadBig(bytes, at + 10, 4), flags)) {
            return false;
        }
    }
    return true;
}
