// Sealed resource libraries: the digest and the check of the resource tree keep Qt from following
// an offset out of the file, even when the digest of the damaged data matches.

// own
#include "core/pictures/library_seal.h"
#include "core/pictures/resource_library.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QFile>

// std
#include <gtest/gtest.h>

namespace {

QByteArray ReadBuiltLibrary(const char* name)
{
    QFile file(QString::fromStdString(std::string(QV_BIN_DIR) + "/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t BigAt(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void PutBig(QByteArray& bytes, qsizetype at, std::uint32_t value)
{
    for (int i = 3; i >= 0; --i, value >>= 8)
        bytes[at + i] = static_cast<char>(value & 0xff);
}

TEST(LibrarySeal, TheBuiltLibrariesAreSealedAndSound)
{
    for (const char* name : {kMainLibraryFile, kExtraLargeLibraryFile}) {
        SCOPED_TRACE(name);
        const QByteArray sealed = ReadBuiltLibrary(name);
        ASSERT_EQ(SealedLibraryDataOffset(sealed), kLibrarySealHeaderSize);
        EXPECT_TRUE(ResourceDataIsSound(QByteArrayView(sealed).sliced(kLibrarySealHeaderSize)));
    }
}

// Resource data damaged and then sealed again, so that only the check of the tree stands between
// the damage and Qt. Offsets as rcc writes them (version 3): the tree's nodes of 22 bytes, node 0
// the root directory, and in the extra-large add-on node 2 a picture.
TEST(LibrarySeal, DamagedTreesBehindAMatchingDigestAreRefused)
{
    const QByteArray rcc = ReadBuiltLibrary(kExtraLargeLibraryFile).mid(kLibrarySealHeaderSize);
    ASSERT_GT(rcc.size(), 24);
    ASSERT_EQ(BigAt(rcc, 4), 3u);
    const qsizetype tree = BigAt(rcc, 8);
    ASSERT_EQ(static_cast<unsigned char>(rcc[tree + 4 + 1]) & 2, 2) << "the root is a directory";
    ASSERT_EQ(static_cast<unsigned char>(rcc[tree + 2 * 22 + 4 + 1]) & 2, 0) << "node 2 is a file";
    const auto changed = [&](qsizetype at, std::uint32_t value) {
        QByteArray bytes = rcc;
        PutBig(bytes, at, value);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"root's first child far beyond the nodes", changed(tree + 10, 0x7ffffff0)},
        {"root's children running past the last node", changed(tree + 6, 0x10000)},
        {"a name outside the file", changed(tree + 2 * 22, 0x7fffffff)},
        {"a picture's data outside the file", changed(tree + 2 * 22 + 10, 0x7fffffff)},
        {"the tree outside the file", changed(8, 0x7fffffff)},
        {"an unknown version", changed(4, 4)},
        {"the root marked as a file whose data is the first picture's", [&] {
             QByteArray bytes = changed(tree + 10, 0);
             bytes[tree + 5] = 0;
             return bytes;
         }()},
        {"the data offset inside the root, whose children lie far beyond the nodes", [&] {
             QByteArray bytes = changed(tree + 10, 0x7ffffff0);
             PutBig(bytes, 12, static_cast<std::uint32_t>(tree + 1));
             return bytes;
         }()},
        {"the names offset inside the root, whose name lies outside the file", [&] {
             QByteArray bytes = changed(tree, 0x7ffffff0);
             PutBig(bytes, 16, static_cast<std::uint32_t>(tree + 1));
             return bytes;
         }()},
        {"the root among its own children", changed(tree + 10, 0)},
        {"cut after the header", rcc.left(24)},
        {"cut in the tree", rcc.left(tree + 30)},
    };
    ScopedFakeServices services;
    ScopedDataFolder folders;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ResourceDataIsSound(c.bytes));
        const std::string path = folders.Data() + "damaged.rgf";
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SealLibrary(c.bytes));
        file.close();
        EXPECT_EQ(LoadResourceLibrary(path), 0);
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST(LibrarySeal, CompressedResourcesMayNotClaimMoreThanTheyCanHold)
{
    // A one-file tree (version 3) whose file has the given flags and data.
    const auto library = [](unsigned flags, const QByteArray& payload) {
        QByteArray bytes("qres", 4);
        bytes += QByteArray(20, '\0');
        PutBig(bytes, 4, 3);
        const qsizetype data = bytes.size();
        QByteArray size(4, '\0');
        PutBig(size, 0, static_cast<std::uint32_t>(payload.size()));
        bytes += size + payload;
        const qsizetype names = bytes.size();
        bytes += QByteArray("\0\1\0\0\0\0\0a", 8);  // one name: "a"
        const qsizetype tree = bytes.size();
        QByteArray root(22, '\0'), file(22, '\0');
        root[5] = 2;
        PutBig(root, 6, 1);
        PutBig(root, 10, 1);
        file[5] = static_cast<char>(flags);
        bytes += root + file;
        PutBig(bytes, 8, static_cast<std::uint32_t>(tree));
        PutBig(bytes, 12, static_cast<std::uint32_t>(data));
        PutBig(bytes, 16, static_cast<std::uint32_t>(names));
        return bytes;
    };
    const QByteArray zlib = qCompress(QByteArray(1000, 'x'));
    QByteArray zlibClaimingMore = zlib;
    PutBig(zlibClaimingMore, 0, 0x7fffffff);
    // A zstd frame header: magic, single segment with a 4-byte content size.
    const QByteArray zstdSmall("\x28\xb5\x2f\xfd\xa0\x00\x10\x00\x00", 9);
    const QByteArray zstdHuge("\x28\xb5\x2f\xfd\xa0\x00\x00\x00\x40", 9);
    const struct {
        const char* what;
        unsigned flags;
        QByteArray payload;
        bool sound;
    } cases[] = {
        {"plain", 0, "abc", true},
        {"zlib as written", 1, zlib, true},
        {"zlib claiming 2 GB", 1, zlibClaimingMore, false},
        {"zlib without its length", 1, "ab", false},
        {"zstd of 4 kB", 4, zstdSmall, true},
        {"zstd claiming 1 GB", 4, zstdHuge, false},
        {"zstd without a frame", 4, "abcdefghij", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourceDataIsSound(library(c.flags, c.payload)), c.sound) << c.what;
}

}  // namespace
