// own
#include "tests/support/fake_neighbours.h"

ScopedFakeNeighbours::ScopedFakeNeighbours()
{
    Services::SetMainWindow(&mainWindow);
    Services::SetRecords(&records);
    Services::SetSpecialFamilies(&families);
}

ScopedFakeNeighbours::~ScopedFakeNeighbours()
{
    Services::SetMainWindow(nullptr);
    Services::SetRecords(nullptr);
    Services::SetSpecialFamilies(nullptr);
}
