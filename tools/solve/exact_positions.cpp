// own
#include "tools/solve/exact_positions.h"
#include "tools/solve/search_steps.h"

// std
#include <cstring>
#include <stdexcept>

namespace {

constexpr int TagBits = 24;
constexpr std::uint64_t TagMask = (std::uint64_t{1} << TagBits) - 1;

}  // namespace

ExactPositionSet::ExactPositionSet() : slots_(1u << 16, 0) {}

std::uint64_t ExactPositionSet::Hash(const std::uint8_t* bytes, std::size_t length)
{
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ length;
    std::size_t at = 0;
    for (; at + 8 <= length; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        hash = MixKey(hash ^ word);
    }
    std::uint64_t last = 0;
    std::memcpy(&last, bytes + at, length - at);
    return MixKey(hash ^ last ^ 0x632be59bd9b4e019ULL);
}

bool ExactPositionSet::Equal(std::uint64_t slot, const std::uint8_t* bytes, std::size_t length) const
{
    const std::size_t start = static_cast<std::size_t>((slot >> TagBits) - 1);
    const std::size_t stored = block_[start] | static_cast<std::size_t>(block_[start + 1]) << 8;
    return stored == length && std::memcmp(block_.data() + start + 2, bytes, length) == 0;
}

bool ExactPositionSet::Insert(const std::uint8_t* bytes, std::size_t length)
{
    if (length > MaxLength)
        throw std::length_error("a position longer than the set keeps");
    if ((size_ + 1) * 2 > slots_.size())
        Grow();
    const std::uint64_t hash = Hash(bytes, length);
    const std::uint64_t tag = hash >> (64 - TagBits);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots_[at];
        if (slot == 0) {
            const std::size_t start = block_.size();
            block_.push_back(static_cast<std::uint8_t>(length & 0xff));
            block_.push_back(static_cast<std::uint8_t>(length >> 8));
            block_.insert(block_.end(), bytes, bytes + length);
            slots_[at] = (static_cast<std::uint64_t>(start) + 1) << TagBits | tag;
            ++size_;
            return true;
        }
        if ((slot & TagMask) == tag && Equal(slot, bytes, length))
            return false;
    }
}

void ExactPositionSet::Grow()
{
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        const std::size_t start = static_cast<std::size_t>((slot >> TagBits) - 1);
        const std::size_t length = block_[start] | static_cast<std::size_t>(block_[start + 1]) << 8;
        std::size_t at = static_cast<std::size_t>(Hash(block_.data() + start + 2, length)) & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}
