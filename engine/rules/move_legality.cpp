// own
#include "engine/rules/move_legality.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/message_box.h"
#include "core/services/special_families_services.h"
#include "engine/rules/building_rules.h"
#include "engine/play/drag_state.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"

namespace {

DrawMoveHandler drawMoveHandler = nullptr;

// The pile number in a pile name ("Dest01" -> 1), read from `from` (0-based) for two characters;
// 0 when it is not a number.
int LegalityPileNumber(const std::string& name, std::size_t from)
{
    if (name.size() < from + 1)
        return 0;
    const std::string digits = name.substr(from, 2);
    int value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return value;
}

bool LegalityNameStartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool MoveLegalityIsTableau(int location) { return location >= 1 && location <= 40; }

bool MoveLegalityIsReserve(int location) { return location >= -41 && location <= -21; }

int LegalityEmptyTableauPiles()
{
    int empty = 0;
    for (int i = 0; i < GameParams.TableauCount(); ++i)
        empty += PileOrEmpty(TableauPiles, i).empty() ? 1 : 0;
    return empty;
}

// The empty tableau piles that take any card: only these can hold the cards of a run on its way
// one by one (a pile that takes only a king, or nothing, cannot).
int LegalityEmptyOpenTableauPiles()
{
    int empty = 0;
    for (int i = 0; i < GameParams.TableauCount(); ++i)
        empty += PileOrEmpty(TableauPiles, i).empty() && GameParams.TableauFirstCard(i) == -1 ? 1 : 0;
    return empty;
}

int LegalityEmptyReserves()
{
    int empty = 0;
    for (int i = 0; i < GameParams.ReserveCount(); ++i)
        empty += PileOrEmpty(ReservePiles, i).empty() ? 1 : 0;
    return empty;
}

PileList LegalityRunFromCard(int card)
{
    PileList run;
    CollectRunFromCard(run, card);
    return run;
}

// The card's slot and the slots of its tableau pile; false when the card lies on no tableau pile.
bool SlotsOfTableauCard(int card, std::vector<int>& slots, int& position)
{
    const int location = CardLocation(card);
    if (!MoveLegalityIsTableau(location))
        return false;
    const std::string& pile = PileOrEmpty(TableauPiles, location - 1);
    slots.clear();
    position = -1;
    for (std::size_t k = 0; k + 3 <= pile.size(); k += 3) {
        const int code = ParseCardCode(pile.substr(k, 3));
        if (code == card && position < 0)
            position = static_cast<int>(slots.size());
        slots.push_back(code);
    }
    return position >= 0;
}

// Run-move rule -16: the card sits at one end of its row of slots (only gaps on one side).
bool CardAtEndOfSlots(int card)
{
    std::vector<int> slots;
    int position = 0;
    if (!SlotsOfTableauCard(card, slots, position))
        return true;
    bool gapsBefore = true;
    for (int k = 0; k < position; ++k)
        gapsBefore = gapsBefore && slots[k] == 0;
    bool gapsAfter = true;
    for (int k = position + 1; k < static_cast<int>(slots.size()); ++k)
        gapsAfter = gapsAfter && slots[k] == 0;
    return gapsBefore || gapsAfter;
}

// Run-move rule -17: a longer run is never picked up, but after the last redeal the player may
// pull one buried card to the top of its pile, once per game.
void TryTheDraw(int card)
{
    if (MainGame->TutorMode() != 0)
        return;
    if (MainGame->StockPass() != 3) {
        ShowInfo("The Draw is allowed after the last Redeal.");
        return;
    }
    if (MainGame->SpecialCounters(0) == 1) {
        ShowInfo("Only one Draw is permitted.");
        return;
    }
    const int location = CardLocation(card);
    if (!MoveLegalityIsTableau(location) || drawMoveHandler == nullptr)
        return;
    drawMoveHandler(card, location);
    MainGame->SpecialCounters(0) = 1;
    ReplaceLastGroup(4);
}

bool ReserveRuleAccepts(int card, int n)
{
    const int r = n - 1;
    if (r < 0 || r >= MaxReserves)
        return false;
    const std::string& reserve = PileOrEmpty(ReservePiles, r);
    const bool empty = reserve.empty();
    const bool single = IsSingleCardMove();
    const int rank = CardRank(card);
    const int location = CardLocation(card);
    const int top = PileTopCard(reserve);
    switch (GameParams.ReserveRule(r)) {
        case 4:
            return false;
        case 8:
            return single && rank == 13 && PileCardCount(PileOrEmpty(ReservePiles, 0)) < 3;
        case 9:
            return single && empty && IsFaceCard(card);
        case 12:
            return true;
        case 13:
            return single && PileCardCount(PileOrEmpty(ReservePiles, 0)) < 5;
        case 81:
            return single && empty && CheckBuildingRule(-1, card, -1, -1, -1, 81, true, true, r);
        case 85:
            return location == -98;
        case 88:
            return single && empty && rank == 11;
        case 89:
            return single && empty && rank == 12;
        case 90:
            return single && empty && rank == 13;
        case 103:
            return empty && IsCardFree(card);
        case 107:
            return rank == 1 && (empty || IsRedCard(top) != IsRedCard(card));
        case 119: {
            const std::string& foundation = PileOrEmpty(FoundationPiles, r);
            return empty && !foundation.empty() && rank == 12 && CardSuit(card) == CardSuit(PileCardAt(foundation, 0));
        }
        case 145:
            return empty || (CardSuit(card) == CardSuit(top) && rank == CardRank(top) + 1);
        case 146:
            return location == -98 && empty && StockPiles[0].empty() && CountCodeInGroups(CodeLog::Undo, 4) > 0;
        case 154:
            return !MoveLegalityIsReserve(location) && !MoveLegalityIsTableau(location) && MainGame->StockPass() < 3;
        case 161:
            return !StockPiles[0].empty() && empty && StockWasteEmptyTest();
        case 193:
            return empty || (CardSuit(card) == CardSuit(top) && rank + CardRank(top) == 13);
        default:
            return single && empty;
    }
}

}  // namespace

void SetDrawMoveHandler(DrawMoveHandler handler) { drawMoveHandler = handler; }

bool CanPlaceOnPile(int card, const std::string& pileName)
{
    if (LegalityNameStartsWith(pileName, "Dest"))
        return CanPlaceOnFoundation(FoundationPiles, LegalityPileNumber(pileName, 4) - 1, card);
    if (LegalityNameStartsWith(pileName, "Fila"))
        return CanPlaceOnTableau(TableauPiles, LegalityPileNumber(pileName, 4) - 1, card);
    if (LegalityNameStartsWith(pileName, "Appogg"))
        return ReserveRuleAccepts(card, LegalityPileNumber(pileName, 6));
    return false;
}

bool CanPlaceOnFoundation(const std::vector<std::string>& piles, int i, int card)
{
    if (i < 0 || i >= MaxFoundations)
        return false;
    if (GameParams.SpecialFamily() == Family::TwentyCount && MoveLegalityIsTableau(CardLocation(card)) &&
        !Services::SpecialFamilies().IsTwentyCountReached())
        return false;
    if (!IsSingleCardMove())
        return false;

    const std::string& pile = PileOrEmpty(piles, i);
    const int rule = GameParams.FoundationBuildRule(i);
    const int count = PileCardCount(pile);
    switch (rule) {
        case 10:
            return CardRank(card) == 12 && pile.empty();
        case 22: {
            if (CardRank(card) == 1)
                return false;
            for (int t = 0; t < GameParams.TableauCount(); ++t) {
                const int top = PileTopCard(PileOrEmpty(TableauPiles, t));
                if (top > 0 && CardSuit(top) == CardSuit(card) &&
                    (CardRank(top) > CardRank(card) || CardRank(top) == 1))
                    return true;
            }
            return false;
        }
        default:
            break;
    }
    if (count >= GameParams.MaxFoundationCards() && rule != 20 && rule != 29)
        return false;
    if (rule == 20 && count >= 52)
        return false;
    const int top = pile.empty() ? -1 : PileTopCard(pile);
    return CheckBuildingRule(top, card, GameParams.FoundationBase(i), GameParams.FoundationBase(i),
                             GameParams.FoundationDirection(i), rule, true, true, i);
}

bool CanPlaceOnTableau(const std::vector<std::string>& piles, int i, int card)
{
    if (i < 0 || i >= MaxTableauPiles)
        return false;
    const std::string& pile = PileOrEmpty(piles, i);
    const bool holdsCards = !pile.empty();
    const int family = GameParams.SpecialFamily();
    if (holdsCards) {
        if (IsCardFaceDown(PileTopCard(pile)) && family != Family::ClockRotation && family != Family::ClockRows)
            return false;
        if (GameParams.MaxTableauCards() != -1 && PileCardCount(pile) >= GameParams.MaxTableauCards())
            return false;
    }
    const int top = holdsCards ? PileTopCard(pile) : -1;
    bool result = CheckBuildingRule(top, card, GameParams.TableauFirstCard(i), GameParams.FoundationBase(0),
                                    GameParams.TableauDirection(i), GameParams.TableauBuildRule(i), false,
                                    GameParams.TableauRuleFlag(i) > 0, i);
    const bool run = !IsSingleCardMove();
    if (GameParams.TableauBuildRule(i) == 34 && run && holdsCards)
        return false;
    if (result && GameParams.CheckRunOnDrop() != 0 && run)
        result = IsRunInSequence(card, i);
    if (result && GameParams.RunMoveRule() == -5 && run && !holdsCards)
        result = CanMoveRun(card, true);
    // A drop back onto the pile the run came from.
    if (holdsCards && PileTopCard(pile) == MainGame->MovingRunTop())
        return false;
    return result;
}

bool IsRunInSequence(int card, int i)
{
    const PileList run = LegalityRunFromCard(card);
    if (run.size() < 2)
        return true;
    const int check = GameParams.CheckRunOnDrop();
    for (std::size_t k = 0; k + 1 < run.size(); ++k) {
        const int lower = ParseCardCode(run[k]);
        const int upper = ParseCardCode(run[k + 1]);
        int code = -1;
        switch (check) {
            case 1:
                code = GameParams.TableauBuildRule(i);
                break;
            case 10:
                code = BuildingCode::InSuit;
                break;
            case 11:
                code = BuildingCode::SameColour;
                break;
            case 12:
                return true;
            default:
                break;
        }
        if (code >= 0 &&
            !CheckBuildingRule(lower, upper, GameParams.TableauFirstCard(i), GameParams.FoundationBase(0),
                               GameParams.TableauDirection(i), code, false, GameParams.TableauRuleFlag(i) > 0, i))
            return false;
        if (IsCardFaceDown(lower))
            return false;
    }
    return true;
}

bool CanMoveRun(int card, bool targetEmpty)
{
    const PileList run = LegalityRunFromCard(card);
    // A card on no tableau pile or reserve has no run to pick up.
    if (run.empty()) {
        MainGame->MovingRunTop() = 0;
        return false;
    }
    MainGame->MovingRunTop() = static_cast<std::int16_t>(ParseCardCode(run.back()));
    const int length = static_cast<int>(run.size());
    const int location = CardLocation(card);
    const int rule = GameParams.RunMoveRule();
    const int emptyTableaus = LegalityEmptyTableauPiles();
    const int emptyReserves = LegalityEmptyReserves();
    switch (rule) {
        case -1:
        case -19:
            return true;
        case -12:
            return CardRank(ParseCardCode(run.front())) == 13 || length == 1;
        case -13:
            return MoveLegalityIsTableau(location) &&
                   (length == 1 || PileCardAt(PileOrEmpty(TableauPiles, location - 1), 0) == card);
        case -15:
            return IsCardFree(card);
        case -16:
            return CardAtEndOfSlots(card);
        case -17:
            if (length == 1)
                return true;
            TryTheDraw(card);
            return false;
        case -18:
            return Services::SpecialFamilies().IsGridPileOpen(card);
        case -20:
            return (MoveLegalityIsTableau(location) && TableauPileFanType(location - 1) == 1) || length == 1;
        // The run moves as its cards would one at a time through the empty reserves and the empty
        // piles that take any card.
        case -5: {
            const int open = LegalityEmptyOpenTableauPiles();
            if (open == 0)
                return length <= emptyReserves + 1;
            return length <= emptyReserves + open + (targetEmpty ? 0 : 1);
        }
        case -6: {
            const int open = LegalityEmptyOpenTableauPiles();
            if (open == 0)
                return length <= emptyReserves + 1;
            return length <= emptyReserves + open;
        }
        default:
            if (rule >= 0)
                return length <= rule;
            return length <= (emptyTableaus > 1 ? emptyTableaus : 1);
    }
}

bool IsCardFree(int card)
{
    const int location = CardLocation(card);
    if (MoveLegalityIsTableau(location)) {
        const int k = location - 1;
        const int rowFirst = k / 10 * 10;
        const int rowLast = rowFirst + 9;
        const bool leftHalf = k % 10 <= 4;
        const int from = leftHalf ? rowFirst : k + 1;
        const int to = leftHalf ? k - 1 : rowLast;
        for (int p = from; p <= to; ++p) {
            if (!PileOrEmpty(TableauPiles, p).empty())
                return false;
        }
        return true;
    }
    if (MoveLegalityIsReserve(location)) {
        const int r = -21 - location;
        const int from = r <= 4 ? 0 : r + 1;
        const int to = r <= 4 ? r - 1 : 9;
        for (int p = from; p <= to; ++p) {
            if (!PileOrEmpty(ReservePiles, p).empty())
                return false;
        }
        return true;
    }
    return true;
}

int RunLength(int card) { return static_cast<int>(LegalityRunFromCard(card).size()); }

bool StockWasteEmptyTest()
{
    if (!StockPiles[0].empty() || !StockPiles[1].empty())
        return !Services::SpecialFamilies().HasEmptyTableauPile();
    // Rows of eight: an empty place of the upper three rows needs the whole row below it empty.
    for (int p = 0; p < 24; ++p) {
        if (!PileOrEmpty(TableauPiles, p).empty())
            continue;
        const int belowFirst = (p / 8 + 1) * 8;
        for (int q = belowFirst; q < belowFirst + 8; ++q) {
            if (!PileOrEmpty(TableauPiles, q).empty())
                return false;
        }
    }
    return true;
}
