// own
#include "tools/solve/exact_key_table.h"
#include "tools/solve/search_steps.h"

// std
#include <cstring>

namespace {

constexpr int WhereBits = 40;
constexpr std::uint64_t WhereMask = (std::uint64_t{1} << WhereBits) - 1;

std::uint64_t Tag(std::uint64_t hash) { return hash >> WhereBits << WhereBits; }

}  // namespace

ExactKeyTable::ExactKeyTable() : slots_(1u << 16, 0) {}

std::uint64_t ExactKeyTable::Hash(const std::uint8_t* bytes, std::size_t size)
{
    std::uint64_t hash = size;
    std::size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + k, 8);
        hash = MixKey(hash ^ word);
    }
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + k, size - k);
    return MixKey(hash ^ word ^ 0x9e3779b97f4a7c15ULL);
}

bool ExactKeyTable::Insert(const std::uint8_t* bytes, std::size_t size, std::uint64_t hash)
{
    if ((size_ + 1) * 2 > slots_.size())
        Grow();
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = Tag(hash);
    for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots_[at];
        if (slot == 0) {
            const std::size_t where = store_.size();
            store_.resize(where + 9 + size);
            std::memcpy(store_.data() + where, &hash, 8);
            store_[where + 8] = static_cast<std::uint8_t>(size);
            std::memcpy(store_.data() + where + 9, bytes, size);
            slots_[at] = tag | (where + 1);
            ++size_;
            return true;
        }
        if ((slot & ~WhereMask) != tag)
            continue;
        const std::uint8_t* entry = store_.data() + (slot & WhereMask) - 1;
        if (entry[8] == size && std::memcmp(entry + 9, bytes, size) == 0)
            return false;
    }
}

void ExactKeyTable::Grow()
{
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        std::uint64_t hash;
        std::memcpy(&hash, store_.data() + (slot & WhereMask) - 1, 8);
        std::size_t at = static_cast<std::size_t>(hash) & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}
