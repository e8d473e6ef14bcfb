// own
#include "special/family_windows.h"

FamilyWindowRoutines& FamilyWindows()
{
    static FamilyWindowRoutines routines;
    return routines;
}

CribbagePanels& CurrentCribbagePanels()
{
    static CribbagePanels panels;
    return panels;
}

void RefreshCribbagePanels()
{
    if (FamilyWindows().showCribbagePanels)
        FamilyWindows().showCribbagePanels(CurrentCribbagePanels());
}
