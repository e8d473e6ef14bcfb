// own
#include "ui/main_window/pile_details.h"
#include "core/text/number_format.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/catalogue/rules_text.h"
#include "engine/model/table_model.h"

// std
#include <cstdlib>

namespace {

struct RuleWording {
    const char* sentence;
    const char* examples[3];  // up, down, up or down
};

const RuleWording kRuleWordings[] = {
    {" in suit", {"(ex. 2 [h] on Ace [h])", "(ex. 10 [s] on Jack [s])", "(ex. 10 [d] on 9 [d] or on Jack [d])"}},
    {" by the same color",
     {"(ex. 2 [h] on Ace [h][d])", "(ex. 10 [h] on Jack [h][d])", "(ex. 10 [d] on 9 [d][h] or on Jack [d][h])"}},
    {" regardless of suit",
     {"(ex. 2 [h] on Ace [h][c][d][s])", "(ex. 10 [d] on Jack [h][c][d][s])", "(ex. 10 [c] on any 9 or on any Jack)"}},
    {" in alternating colors",
     {"(ex. 2 [s] on Ace [h][d])", "(ex. 10 [d] on Jack [c][s])", "(ex. 10 [h] on 9 [c][s] or on Jack [c][s])"}},
};

// A pile's cards: its slots, except the grid and slot tableaux, whose gaps do not count.
int CountPileCards(const std::string& pile, bool countGaps)
{
    if (countGaps)
        return static_cast<int>(pile.size() / 3);
    int cards = 0;
    for (std::size_t at = 0; at + 3 <= pile.size(); at += 3)
        if (pile.compare(at, 3, "000") != 0)
            ++cards;
    return cards;
}

// The pile number after a kind's prefix ("Fila12" -> 12); 0 when the rest is not a number.
int NumberAfter(const std::string& name, std::size_t prefixLength)
{
    if (name.size() <= prefixLength || name.size() > prefixLength + 2)
        return 0;
    int number = 0;
    for (std::size_t i = prefixLength; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string StockClickText(const std::string& stock)
{
    if (!stock.empty()) {
        if (GameParams.StockToWaste() == 1) {
            const int perClick = GameParams.CardsPerClick();
            if (perClick == 1)
                return "Click to turn up one card at a time to the waste";
            if (perClick >= 2)
                return "Click to turn up " + std::to_string(perClick) + " cards at a time to the waste";
            return {};
        }
        if (GameParams.TableauRowDeal(0) > 0)
            return "Click to deal a new row of cards to the tableau";
        if (GameParams.ReserveRowDeal(0) > 0)
            return "Click to deal a new row of cards to the reserve";
        return {};
    }
    const int allowed = GameParams.RedealsAllowed();
    if (allowed == -1 || (MainGame != nullptr && MainGame->StockPass() < allowed))
        return "Click to redeal";
    return {};
}

// A scrambled key of the rules-text file: the game code (4 digits), the kind letter and the rest.
bool FindRulesText(const TMainGame& game, int gameCode, char letter, const std::string& rest, std::string& value)
{
    return game.FindRulesValue(RulesTextScramble(IntToStrPadded(gameCode, 4) + letter + rest), value);
}

char KindLetter(const std::string& pileName)
{
    if (pileName == "Mazzo")
        return 'S';
    if (StartsWith(pileName, "Mazzo_"))
        return 'W';
    if (StartsWith(pileName, "Fila"))
        return 'T';
    if (StartsWith(pileName, "Dest"))
        return 'F';
    if (StartsWith(pileName, "Appogg"))
        return 'R';
    return 0;
}

}  // namespace

std::string DescribeBuildingRule(int relation, int direction, int override)
{
    if (override != -1)
        relation = override;
    if (relation == 4)
        return "The top card is available for play to the foundations ";
    if (relation < 0 || relation > 3)
        return " ";
    const char* word = direction == 1 ? "up" : direction == 0 ? "down" : direction == 2 ? "up or down" : "";
    const RuleWording& wording = kRuleWordings[relation];
    const int example = direction == 1 ? 0 : direction == 0 ? 1 : direction == 2 ? 2 : -1;
    return std::string("Build ") + word + wording.sentence + " " + (example >= 0 ? wording.examples[example] : "");
}

PileDetails DescribePileByName(const std::string& pileName)
{
    PileDetails details;
    const bool gridTableau = GameParams.TableauFanType() == 8 || GameParams.TableauFanType() == 12;
    if (pileName == "Mazzo") {
        details = {true, true, "Stock", "1", 1, CountPileCards(StockPiles[0], true), StockClickText(StockPiles[0])};
    } else if (pileName == "Mazzo_Vis") {
        details = {true, false, "Waste", "1", 1, CountPileCards(StockPiles[1], true),
                   "The top card is available for play to the foundations or to the tableau"};
    } else if (pileName == "Mazzo_Waste") {
        details = {true, false, "Waste", "1", 2, CountPileCards(StockPiles[2], true), {}};
    } else if (const int n = StartsWith(pileName, "Fila") ? NumberAfter(pileName, 4) : 0; n >= 1 && n <= 40) {
        details = {true,
                   false,
                   "Tableau",
                   std::to_string(GameParams.TableauCount()),
                   n,
                   CountPileCards(TableauPiles[n - 1], !gridTableau),
                   DescribeBuildingRule(GameParams.TableauBuildRule(n - 1), GameParams.TableauDirection(n - 1),
                                        GameParams.TableauRuleTextRelation())};
    } else if (const int f = StartsWith(pileName, "Dest") ? NumberAfter(pileName, 4) : 0; f >= 1 && f <= 16) {
        details = {true,
                   false,
                   "Foundation",
                   std::to_string(GameParams.FoundationCount()),
                   f,
                   CountPileCards(FoundationPiles[f - 1], true),
                   DescribeBuildingRule(GameParams.FoundationBuildRule(f - 1), GameParams.FoundationDirection(f - 1),
                                        GameParams.FoundationRuleTextRelation())};
    } else if (const int r = StartsWith(pileName, "Appogg") ? NumberAfter(pileName, 6) : 0; r >= 1 && r <= 16) {
        details = {true,
                   false,
                   "Reserve",
                   std::to_string(GameParams.ReserveCount()),
                   r,
                   CountPileCards(ReservePiles[r - 1], true),
                   "The top card is available for play to the foundations or to the tableau"};
    } else {
        return {};
    }
    details.letter = KindLetter(pileName);
    return details;
}

void ApplyRulesTexts(PileDetails& details, int gameCode, const TMainGame& game)
{
    if (!details.found || game.RulesLines.empty())
        return;
    std::string value;
    if (FindRulesText(game, gameCode, details.letter, IntToStrPadded(details.number, 3), value) ||
        FindRulesText(game, gameCode, details.letter, "000", value))
        details.clickText = value;
    if (FindRulesText(game, gameCode, details.letter, "D" + IntToStrPadded(details.number, 2), value) ||
        FindRulesText(game, gameCode, details.letter, "D00", value)) {
        const std::size_t comma = value.find(',');
        if (comma == std::string::npos) {
            details.kind.clear();
            details.kindCount = value.substr(0, 2);
        } else {
            details.kind = value.substr(0, comma);
            details.kindCount = value.substr(comma + 1, 2);
        }
    }
}

std::string RedealShortText()
{
    const int allowed = GameParams.RedealsAllowed();
    if (allowed == -1)
        return "Unlimited";
    if (allowed == 0)
        return "none";
    const int pass = MainGame != nullptr ? MainGame->StockPass() : 1;
    return std::to_string(pass - 1) + "/" + std::to_string(allowed - 1);
}

std::string RedealLongText()
{
    const int allowed = GameParams.RedealsAllowed();
    if (allowed == -1)
        return "Unlimited redeals";
    if (allowed == 0)
        return "No redeal";
    return RedealShortText() + " redeals";
}

std::string CardCountText(int count) { return std::to_string(count) + (count == 1 ? " card" : " cards"); }

std::string PileDisplayName(const std::string& pileName, int index, int gameCode, const TMainGame& game, int cardWidth)
{
    std::string name = pileName;
    if (StartsWith(pileName, "Dest"))
        name = "Foundation";
    else if (StartsWith(pileName, "Fila"))
        name = "Tableau";
    else if (StartsWith(pileName, "Appogg"))
        name = "Reserve";
    else if (pileName == "Mazzo")
        name = "Stock";
    else if ((pileName == "Mazzo_Vis" && index == 0) || (pileName == "Mazzo_Waste" && index == 1))
        name = "Waste";
    if (const char letter = KindLetter(pileName); letter != 0) {
        std::string value;
        if (FindRulesText(game, gameCode, letter, "D" + IntToStrPadded(index + 1, 2), value))
            name = value.substr(0, value.find(','));
    }
    if (name == "Foundation")
        return "Found.";
    if (cardWidth < 71 && name == "Tableau")
        return "Tabl.";
    if (cardWidth < 71 && name == "Reserve")
        return "Res.";
    return name;
}
