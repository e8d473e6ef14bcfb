#pragma once
// A table of the positions a search has reached, each kept whole as its bytes beside its 64-bit
// key: two positions whose keys collide are still told apart, so a search that ends with every
// position searched proves a loss even where a key would have hidden a position. The bytes must
// tell apart exactly what the search tells apart (an encoding in a canonical order where the key
// treats piles alike).

// std
#include <cstddef>
#include <cstdint>
#include <vector>

class ExactKeyTable {
public:
    ExactKeyTable();
    // True when no position with these bytes was there yet (the key only says where to look).
    bool Insert(std::uint64_t key, const std::uint8_t* bytes, std::size_t length);
    std::size_t Size() const { return size_; }
    // The memory the table holds, in bytes.
    std::size_t Bytes() const { return slots_.capacity() * sizeof(Slot) + arena_.capacity(); }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint64_t at = Empty;  // where the position's length and bytes start in the arena
    };
    static constexpr std::uint64_t Empty = ~std::uint64_t{0};
    void Grow();
    std::vector<Slot> slots_;
    std::vector<std::uint8_t> arena_;
    std::size_t size_ = 0;
};
