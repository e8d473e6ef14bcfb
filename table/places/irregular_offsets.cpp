// own
#include "table/places/irregular_offsets.h"
#include "core/services/services.h"

std::array<IrregularOffsetTable, OffsetTableCount> IrregularPileOffsets{};

namespace {
bool IsOffsetSlot(int table, int index)
{
    return table >= 1 && table <= OffsetTableCount && index >= 0 && index < OffsetTableEntries;
}
}  // namespace

void MakeRandomOffsetTables()
{
    for (int t = 1; t <= OffsetTableCount; ++t)
        MakeRandomOffsetTable(t);
}

void MakeRandomOffsetTable(int table)
{
    if (table < 1 || table > OffsetTableCount)
        return;
    IRandomSource& rng = Services::Rng();
    SetOffsetTable(table, 0, 0);
    int prev = rng.Random(4);
    int sum = 0;
    for (int i = 1; i <= 12; ++i) {
        int c = rng.Random(4);
        // Two steps back in a row and a second forward step after a small one are damped, so the
        // pile leans gently rather than zig-zagging.
        if (prev == 3 && c == 3)
            c = 0;
        if (prev <= 2 && (c == 1 || c == 2))
            c = 0;
        prev = c;
        int d = c == 3 ? -1 : c;
        sum += d;
        if (sum > 2) {
            d -= 2;
            sum -= 2;
        } else if (sum < -2) {
            d += 2;
            sum += 2;
        }
        SetOffsetTable(table, i, d);
    }
}

void SetOffsetTable(int table, int index, int value)
{
    if (IsOffsetSlot(table, index))
        IrregularPileOffsets[table - 1][index] = value;
}

int GetOffsetTable(int table, int index, int fallback)
{
    if (!IsOffsetSlot(table, index))
        return fallback;
    return IrregularPileOffsets[table - 1][index];
}

int OffsetTableOfPile(int pileIndex) { return pileIndex < 7 ? pileIndex + 1 : pileIndex % 6 + 1; }
