// own
#include "special/special_families.h"

// The factory of each family module, defined in the module's own file. Adding a family: one line
// here and one in the list below.
std::unique_ptr<FamilyModule> MakeDealChecks();
std::unique_ptr<FamilyModule> MakeDiscardsAndCollections();
std::unique_ptr<FamilyModule> MakeRemovalsAfterMove();
std::unique_ptr<FamilyModule> MakePokerSquares();

FamilyModules BuiltInFamilyModules()
{
    FamilyModules modules;
    modules.push_back(MakeDealChecks());
    modules.push_back(MakeDiscardsAndCollections());
    modules.push_back(MakeRemovalsAfterMove());
    modules.push_back(MakePokerSquares());
    return modules;
}
