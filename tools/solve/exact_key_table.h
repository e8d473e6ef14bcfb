#pragma once
// The positions a complete search has reached, each kept as its exact bytes (not as a 64-bit key):
// two positions are one only where their bytes are, so no collision of keys can hide a position
// from a search whose end proves a deal lost. Open addressing by a hash of the bytes; each slot
// holds where the bytes start and a few bits of their hash, so that most probes compare no bytes.

// std
#include <cstddef>
#include <cstdint>
#include <vector>

class ExactKeyTable {
public:
    ExactKeyTable();
    // True when `bytes` (at most 255 of them) were not there yet; `hash` is a hash of them (any
    // function of the bytes alone will do: positions with equal hashes are still told apart).
    bool Insert(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash);
    std::size_t Size() const { return size_; }
    // The memory the table holds.
    std::size_t Bytes() const { return slots_.size() * sizeof(std::uint64_t) + store_.size(); }

    // A hash of bytes for Insert.
    static std::uint64_t Hash(const std::uint8_t* bytes, std::size_t size);

private:
    void Grow();
    // Each slot: 0 for none, else (hash's top 24 bits << 40) | (where the entry starts + 1).
    std::vector<std::uint64_t> slots_;
    // Each entry: its hash (8 bytes), its size (1 byte), its bytes.
    std::vector<std::uint8_t> store_;
    std::size_t size_ = 0;
};
