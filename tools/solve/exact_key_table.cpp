// own
#include "tools/solve/exact_key_table.h"

// std
#include <cstring>

// Each slot holds a key and an offset into one byte arena, and collisions are resolved by stepping
// to the next slot, wrapping round. Insert both looks up and adds; Grow keeps at least half the
// slots empty, so a probe always ends.
ExactKeyTable::ExactKeyTable() : slots_(std::size_t{1} << 16) {}

bool ExactKeyTable::Insert(std::uint64_t key, const std::uint8_t* bytes, std::size_t length)
{
    // A position's bytes are at most a few hundred: their length takes two bytes.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.at == Empty) {
            slot.key = key;
            slot.at = arena_.size();
            arena_.push_back(static_cast<std::uint8_t>(length & 0xff));
            arena_.push_back(static_cast<std::uint8_t>(length >> 8));
            arena_.insert(arena_.end(), bytes, bytes + length);
            // The new entry is counted first: with 65536 slots, the 32769th triggers the doubling.
            if (++size_ * 2 > slots_.size())
                Grow();
            return true;
        }
        if (slot.key != key)
            continue;
        const std::uint8_t* kept = arena_.data() + slot.at;
        if ((kept[0] | std::size_t{kept[1]} << 8) == length && std::memcmp(kept + 2, bytes, length) == 0)
            return false;
    }
}

void ExactKeyTable::Grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.at == Empty)
            continue;
        // Stored entries are already distinct, so the first empty slot will do; arena offsets stay
        // valid.
        std::size_t i = slot.key & mask;
        while (slots_[i].at != Empty)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}
