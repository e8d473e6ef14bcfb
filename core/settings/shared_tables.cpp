// own
#include "core/settings/shared_tables.h"

// std
#include <array>
#include <cstdint>

namespace {

std::array<std::uint8_t, SharedFlags::Count> g_sharedFlags{};
std::array<std::int32_t, SharedInts::Count> g_sharedInts{};
std::array<double, SharedDoubles::Count> g_sharedDoubles{};

template <typename Table>
bool SharedIndexValid(const Table& table, int index)
{
    return index >= 0 && index < static_cast<int>(table.size());
}

}  // namespace

int GetSharedFlag(int index) { return SharedIndexValid(g_sharedFlags, index) ? g_sharedFlags[index] : 0; }

void SetSharedFlag(int index, int value)
{
    if (SharedIndexValid(g_sharedFlags, index))
        g_sharedFlags[index] = static_cast<std::uint8_t>(value);
}

int GetSharedInt(int index) { return SharedIndexValid(g_sharedInts, index) ? g_sharedInts[index] : 0; }

void SetSharedInt(int index, int value)
{
    if (SharedIndexValid(g_sharedInts, index))
        g_sharedInts[index] = value;
}

double GetSharedDouble(int index) { return SharedIndexValid(g_sharedDoubles, index) ? g_sharedDoubles[index] : 0.0; }

void SetSharedDouble(int index, double value)
{
    if (SharedIndexValid(g_sharedDoubles, index))
        g_sharedDoubles[index] = value;
}

void ResetSharedTables()
{
    g_sharedFlags.fill(0);
    g_sharedInts.fill(0);
    g_sharedDoubles.fill(0.0);
}
