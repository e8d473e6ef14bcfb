// own
#include "tools/solve/exact_positions.h"
#include "tools/solve/search_steps.h"

// std
#include <cstring>
#include <stdexcept>

// Insert probes a power-of-two slot array from the hash's low bits, and on an empty slot copies
// the bytes into the last chunk. Equal settles slots whose hashes match, and Grow doubles the
// slots without touching the chunks.
ExactPositionSet::ExactPositionSet() : slots_(1u << 16) {}

std::uint64_t ExactPositionSet::Hash(const std::uint8_t* bytes, std::size_t length)
{
    // The length seeds the hash because the tail is padded with zeros: without it, no bytes and a
    // single zero byte would hash alike.
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ length;
    std::size_t at = 0;
    for (; at + 8 <= length; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        hash = MixKey(hash ^ word);
    }
    std::uint64_t last = 0;
    if (at < length)  // (no pointer at all where there are no bytes)
        std::memcpy(&last, bytes + at, length - at);
    return MixKey(hash ^ last ^ 0x632be59bd9b4e019ULL);
}

bool ExactPositionSet::Equal(const Slot& slot, const std::uint8_t* bytes, std::size_t length) const
{
    // Undoes the 1 added when the position was stored; quotient and remainder by ChunkBytes then
    // give chunk and offset.
    const std::size_t start = static_cast<std::size_t>(slot.start - 1);
    const std::uint8_t* stored = chunks_[start / ChunkBytes].get() + start % ChunkBytes;
    const std::size_t storedLength = stored[0] | static_cast<std::size_t>(stored[1]) << 8;
    return storedLength == length && (length == 0 || std::memcmp(stored + 2, bytes, length) == 0);
}

bool ExactPositionSet::Insert(const std::uint8_t* bytes, std::size_t length, std::uint64_t hash)
{
    if (length > MaxLength)
        throw std::length_error("a position longer than the set keeps");
    // Growing comes before the probe, since it would invalidate the slot reference taken below.
    if ((size_ + 1) * 2 > slots_.size())
        Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.start == 0) {
            // A position never straddles chunks, so the rest of a full one stays unused. used_
            // starts at ChunkBytes, which makes the first insert allocate.
            if (used_ + 2 + length > ChunkBytes) {
                chunks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(ChunkBytes));
                used_ = 0;
            }
            std::uint8_t* stored = chunks_.back().get() + used_;
            stored[0] = static_cast<std::uint8_t>(length & 0xff);
            stored[1] = static_cast<std::uint8_t>(length >> 8);
            if (length > 0)
                std::memcpy(stored + 2, bytes, length);
            // The first position of the second chunk gets 16777216 + 0 + 1 = 16777217.
            slot = {hash, static_cast<std::uint64_t>((chunks_.size() - 1) * ChunkBytes + used_) + 1};
            used_ += 2 + length;
            ++size_;
            return true;
        }
        if (slot.hash == hash && Equal(slot, bytes, length))
            return false;
    }
}

void ExactPositionSet::Grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.start == 0)
            continue;
        // The mask now has one more bit, so an entry may move to another slot.
        std::size_t at = static_cast<std::size_t>(slot.hash) & mask;
        while (slots_[at].start != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}
