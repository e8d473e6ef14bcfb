// own
#include "special/special_families.h"

// The factory of each family module, defined in the module's own file. Adding a family: one line
// here and one in the list below.
std::unique_ptr<FamilyModule> MakeBuildingRuleTests();
std::unique_ptr<FamilyModule> MakeDealChecks();
std::unique_ptr<FamilyModule> MakeDiscardsAndCollections();
std::unique_ptr<FamilyModule> MakeRemovalsAfterMove();
std::unique_ptr<FamilyModule> MakeGridGeometry();
std::unique_ptr<FamilyModule> MakeGridRearrangement();
std::unique_ptr<FamilyModule> MakeSingleRow();
std::unique_ptr<FamilyModule> MakePokerSquares();
std::unique_ptr<FamilyModule> MakeCribbageFamilies();
std::unique_ptr<FamilyModule> MakeMemoryGames();
std::unique_ptr<FamilyModule> MakeSumFamilies();
std::unique_ptr<FamilyModule> MakeReversiblePiles();
std::unique_ptr<FamilyModule> MakeJokerValues();
std::unique_ptr<FamilyModule> MakeNextCardLabels();
std::unique_ptr<FamilyModule> MakeGapsFamilies();
std::unique_ptr<FamilyModule> MakeRankPiles();
std::unique_ptr<FamilyModule> MakeChessBoard();
std::unique_ptr<FamilyModule> MakePatternProgress();

FamilyModules BuiltInFamilyModules()
{
    FamilyModules modules;
    modules.push_back(MakeBuildingRuleTests());
    modules.push_back(MakeDealChecks());
    modules.push_back(MakeDiscardsAndCollections());
    modules.push_back(MakeRemovalsAfterMove());
    modules.push_back(MakeGridGeometry());
    modules.push_back(MakeGridRearrangement());
    modules.push_back(MakeSingleRow());
    modules.push_back(MakePokerSquares());
    modules.push_back(MakeCribbageFamilies());
    modules.push_back(MakeMemoryGames());
    modules.push_back(MakeSumFamilies());
    modules.push_back(MakeReversiblePiles());
    modules.push_back(MakeJokerValues());
    modules.push_back(MakeNextCardLabels());
    modules.push_back(MakeGapsFamilies());
    modules.push_back(MakeRankPiles());
    modules.push_back(MakeChessBoard());
    modules.push_back(MakePatternProgress());
    return modules;
}
