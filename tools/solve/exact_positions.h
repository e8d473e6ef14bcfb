#pragma once
// The positions a search has reached, kept by their exact bytes. A search keyed by a 64-bit hash
// alone may take a position it never searched for one it did (two positions, one key), and a
// search that ends finding no win then proves nothing about that position: a deal called lost must
// have had every one of its positions searched. Here the hash only finds the bytes; two positions
// count as one only where their bytes are equal.
//
// Each position is a short string of bytes the search makes canonical itself (piles the rules treat
// alike put in one order), stored once in one growing block; the table holds, per slot, where its
// bytes start and a few bits of their hash, so that a slot is 8 bytes and most slots that do not
// match are passed over without reading the block.

// std
#include <cstddef>
#include <cstdint>
#include <vector>

class ExactPositionSet {
public:
    ExactPositionSet();
    // True when the position `bytes[0, length)` was not there yet (and is now). A position is at
    // most MaxLength bytes.
    bool Insert(const std::uint8_t* bytes, std::size_t length);
    bool Insert(const std::vector<std::uint8_t>& bytes) { return Insert(bytes.data(), bytes.size()); }
    std::size_t Size() const { return size_; }
    // The memory the set holds, in bytes.
    std::size_t Bytes() const { return slots_.capacity() * sizeof(std::uint64_t) + block_.capacity(); }

    static constexpr std::size_t MaxLength = 65535;

private:
    static std::uint64_t Hash(const std::uint8_t* bytes, std::size_t length);
    bool Equal(std::uint64_t slot, const std::uint8_t* bytes, std::size_t length) const;
    void Grow();
    std::vector<std::uint64_t> slots_;  // 0 empty, else (start in block + 1) << 24 | tag
    std::vector<std::uint8_t> block_;   // each position: its length (2 bytes), then its bytes
    std::size_t size_ = 0;
};
