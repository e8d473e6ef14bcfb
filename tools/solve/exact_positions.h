#pragma once
// The positions a search has reached, kept by their exact bytes. A search keyed by a 64-bit hash
// alone may take a position it never searched for one it did (two positions, one key), and a
// search that ends finding no win then proves nothing about that position: a deal called lost must
// have had every one of its positions searched. Here the hash only finds the bytes; two positions
// count as one only where their bytes are equal.
//
// Each position is a short string of bytes the search makes canonical itself (piles the rules treat
// alike put in one order), stored once in one growing block; the table holds, per slot, the
// bytes' hash and where they start, so that slots that do not match are passed over, and the table
// grows, without reading the block.

// std
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ExactPositionSet {
public:
    ExactPositionSet();
    // True when the position `bytes[0, length)` was not there yet (and is now). A position is at
    // most MaxLength bytes.
    bool Insert(const std::uint8_t* bytes, std::size_t length) { return Insert(bytes, length, Hash(bytes, length)); }
    bool Insert(const std::vector<std::uint8_t>& bytes) { return Insert(bytes.data(), bytes.size()); }
    // The same, where the caller has a well-mixed hash of the position already (its search key):
    // it only says where to look, so any function of the position will do, as long as equal bytes
    // always come with equal hashes; positions of one hash are still told apart by their bytes.
    bool Insert(const std::uint8_t* bytes, std::size_t length, std::uint64_t hash);
    std::size_t Size() const { return size_; }
    // The memory the set holds, in bytes.
    std::size_t Bytes() const { return slots_.capacity() * sizeof(Slot) + chunks_.size() * ChunkBytes; }

    static constexpr std::size_t MaxLength = 65535;  // (and below a chunk)

    // A hash of bytes, for the first Insert.
    static std::uint64_t Hash(const std::uint8_t* bytes, std::size_t length);

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint64_t start = 0;  // 0 empty, else where the bytes start in the block + 1
    };
    bool Equal(const Slot& slot, const std::uint8_t* bytes, std::size_t length) const;
    void Grow();
    std::vector<Slot> slots_;
    // The block, in chunks that never move once made (a block grown by copying would touch twice
    // the memory): each position its length (2 bytes), then its bytes, within one chunk.
    static constexpr std::size_t ChunkBytes = std::size_t{1} << 24;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    std::size_t used_ = ChunkBytes;  // bytes used of the last chunk
    std::size_t size_ = 0;
};
