// own
#include "engine/play/move_execution.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/services/special_families_services.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/rules/move_legality.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/waits.h"

// std
#include <algorithm>

namespace {

MoveFollowUps& InstalledFollowUps()
{
    static MoveFollowUps followUps;
    return followUps;
}

bool ActionStartsWith(const std::string& action, const char* prefix) { return action.rfind(prefix, 0) == 0; }

// The pile number written in the name from character `from` (counted from 1), one or two digits;
// 0 when there is none.
int MovePileNumber(const std::string& action, std::size_t from)
{
    int number = 0;
    bool any = false;
    for (std::size_t p = from - 1; p < action.size() && p < from + 1; ++p) {
        const char ch = action[p];
        if (ch < '0' || ch > '9')
            break;
        number = number * 10 + (ch - '0');
        any = true;
    }
    return any ? number : 0;
}

std::string MovePileName(const char* prefix, int number) { return prefix + std::to_string(number); }

int PileCards(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

// The stock is exhausted when it is empty and the waste holds at most one card.
bool IsStockExhausted() { return StockPiles[0].empty() && StockPiles[1].size() < 4; }

void RecomputeWonFlag()
{
    const MoveFollowUps& steps = InstalledFollowUps();
    SetSharedFlag(SharedFlags::GameWon, steps.isGameWon && steps.isGameWon() ? 1 : 0);
}

void RunUpdateScore()
{
    if (InstalledFollowUps().updateScore)
        InstalledFollowUps().updateScore();
}

void PlayMoveSound(const char* name, const SettingField& enabledBy)
{
    PlaySoundIfEnabled(name, SettingIsYes(enabledBy));
}

// A departure from the source kind (unless it is the target's own kind) and an arrival as the
// target's kind.
void TellCardCounter(int card, int sourceKind, int targetKind)
{
    IMainWindowServices& window = Services::MainWindow();
    if (sourceKind != targetKind && sourceKind > 0)
        window.CardCounterUpdateCard(card, sourceKind, 0, 2);
    window.CardCounterUpdateCard(card, targetKind, 1, 1);
}

// What one branch did, for the common tail.
struct MoveOutcome {
    bool done = false;
    bool fromTableau = false;
    int lowestCardY = 0;  // window y of the (lowest) card placed; 0 when none
    // The table's lowest drawn y before the move drew anything: the cards the move draws at their
    // places raise it as they are drawn, and the scroll bar is measured against the table the
    // window had before the move.
    int tableBottomBefore = 0;
};

// The foundation's new top card stands where a joker of the foundation should be: the joker goes
// to the top and the card takes its place. Only the lowest joker of the foundation is considered.
void SubstituteJoker(int f)
{
    std::string& pile = FoundationPiles[static_cast<std::size_t>(f)];
    const int count = PileCards(pile);
    if (count < 2)
        return;
    const int top = PileCardAt(pile, count - 1);
    const int below = PileCardAt(pile, count - 2);
    if (CardRank(top) == CardRank(below) + 1)
        return;
    int jokerSlot = -1;
    for (int slot = 0; slot < count - 1; ++slot) {
        if (IsJoker(PileCardAt(pile, slot))) {
            jokerSlot = slot;
            break;
        }
    }
    if (jokerSlot < 0)
        return;
    bool swap = false;
    if (jokerSlot == 0) {
        const int above = PileCardAt(pile, 1);
        if (above > 0 && CardRank(above) == GameParams.FoundationBase(f)) {
            swap = true;
        } else {
            for (int i = 0; i < GameParams.FoundationCount() && i < MaxFoundations; ++i) {
                const std::string& other = FoundationPiles[static_cast<std::size_t>(i)];
                if (other.empty() || IsJoker(PileCardAt(other, 0)))
                    continue;
                swap = CardRank(PileCardAt(other, 0)) == CardRank(top);
                break;
            }
        }
    } else {
        swap = CardRank(top) == CardRank(PileCardAt(pile, jokerSlot - 1)) + 1;
    }
    if (!swap)
        return;
    const int joker = PileCardAt(pile, jokerSlot);
    Services::SpecialFamilies().BounceCard(joker, f, MainGame->FoundationLeft(f), MainGame->FoundationTop(f));
    const std::string jokerCode = pile.substr(static_cast<std::size_t>(jokerSlot) * 3, 3);
    const std::string topCode = pile.substr(pile.size() - 3);
    const std::string between =
        pile.substr(static_cast<std::size_t>(jokerSlot + 1) * 3, pile.size() - 3 - (jokerSlot + 1) * 3);
    pile = pile.substr(0, static_cast<std::size_t>(jokerSlot) * 3) + topCode + between + jokerCode;
    // The joker is the pile's top card now: the foundation shows it.
    TableServices::Get().RedrawPileAndPresent(MovePileName("Dest", f + 1), f);
}

MoveOutcome MoveToFoundation(int card, int n, bool autoplay)
{
    MoveOutcome outcome;
    const int f = n - 1;
    const int family = GameParams.SpecialFamily();
    IMoveDrawing& drawing = TableServices::Get();
    ISpecialFamilies& families = Services::SpecialFamilies();
    PlaySteps::Get().PushUndoState(true, true);

    int sourceKind = 0;
    if (family == Family::PairedRows) {
        sourceKind = PileKind::Tableau;
    } else if (GameParams.TableauFanType() == FanType::LongDown) {
        sourceKind = CardLocation(card) >= 1 ? BlankCardOnTable(card) : RemoveCardFromTable(card);
        families.TrimTrailingGaps();
    } else {
        sourceKind = RemoveCardFromTable(card);
    }
    outcome.fromTableau = sourceKind == PileKind::Tableau;

    AppendCardToPile(FoundationPiles, f, card, FaceUp);
    const std::string pileName = MovePileName("Dest", n);
    const int fan = GameParams.FoundationFanType();
    if (fan != FanType::Right && fan != FanType::FirstAbove)
        drawing.RedrawStackDepth(PileKind::Foundation, f, true);
    const int x = TableServices::Get().PileCardLeft(pileName, f, 0, false);
    const int y = TableServices::Get().PileCardTop(pileName, f, 0, false);
    drawing.SetDownDragImage(x, y);
    if (fan == FanType::FirstAbove || PileCards(FoundationPiles[static_cast<std::size_t>(f)]) == 1)
        drawing.RestoreCardCorners(x, y);
    outcome.lowestCardY = y;

    TellCardCounter(card, sourceKind, PileKind::Foundation);
    RecomputeWonFlag();
    outcome.done = true;

    if (autoplay)
        PlayMoveSound("Autoplay", SettingsRecord::Sounds_Autoplay);
    else
        PlayMoveSound("Foundation", SettingsRecord::Sounds_Foundation);

    if (GameParams.SortFoundations() == 1 && InstalledFollowUps().sortFoundation)
        InstalledFollowUps().sortFoundation(f);
    const int firstRule = GameParams.FoundationBuildRule(0);
    if (firstRule == 72 || firstRule == 75)
        SubstituteJoker(f);
    if (family == Family::FoundationNextCards && PileCards(FoundationPiles[static_cast<std::size_t>(f)]) <= 1)
        families.DrawFoundationNextCards(f);
    if (family == Family::PairedRows) {
        families.RemoveCardFromPairRow(card);
        RunUpdateScore();
        RecomputeWonFlag();
    }
    if (MainGame->HighlightFoundationMark() != 0 && InstalledFollowUps().markFullFoundations)
        InstalledFollowUps().markFullFoundations(f);
    return outcome;
}

// Special families 49 and 63: a pile that now holds two cards whose bottom card does not belong
// there sends that card back to the pile the moved card came from. The card goes on top of what
// that pile still holds, so a source pile with more cards than the moved one loses none.
void ExchangeCards(int card, int target, int formerLocation)
{
    std::string& pile = TableauPiles[static_cast<std::size_t>(target)];
    if (PileCards(pile) != 2 || formerLocation < 1 || formerLocation > MaxTableauPiles)
        return;
    const int bottom = PileCardAt(pile, 0);
    if (CardRank(bottom) == GameParams.TableauFirstCard(target))
        return;
    const int source = formerLocation - 1;
    BusyWait(100);
    ITableServices& table = TableServices::Get();
    const std::string targetName = MovePileName("Fila", target + 1);
    const std::string sourceName = MovePileName("Fila", formerLocation);
    std::string& sourcePile = TableauPiles[static_cast<std::size_t>(source)];
    const bool sourceEmpty = sourcePile.empty();
    const int toX = sourceEmpty ? table.TableauLeft(source) : table.PileCardLeft(sourceName, source, 0, true);
    const int toY = sourceEmpty ? table.TableauTop(source) : table.PileCardTop(sourceName, source, 0, true);
    table.FlyCard(bottom, table.PileCardLeft(targetName, target, 1, false),
                  table.PileCardTop(targetName, target, 1, false), toX, toY);
    sourcePile += CardCodeText(bottom);
    pile = CardCodeText(card);
    if (sourceEmpty)
        table.RestoreTableauCardCorners(source);
    else
        table.RedrawPile(sourceName, source);
}

void RunTableauFollowUps(int card, int target, int formerLocation)
{
    const int family = GameParams.SpecialFamily();
    ISpecialFamilies& families = Services::SpecialFamilies();
    if (family == Family::FourOfAKindTops)
        families.DiscardTopFourOfAKind(target);
    switch (GameParams.TableauBuildRule(target)) {
        case 69:
            families.CollectSingletonRun();
            break;
        case 71:
        case 187:
            families.RemoveAdjacentPair(formerLocation, target);
            break;
        case 180:
            families.SwapCardsAnimated(card, target);
            break;
        default:
            break;
    }
    switch (family) {
        case Family::MemoryForgetMeNot:
            families.CheckTwinsComplete();
            break;
        case Family::ClockRotation:
        case Family::ClockRows:
            families.RotatePileTop(target);
            break;
        case Family::PileProgress:
            families.DrawPileProgress();
            RunUpdateScore();
            RecomputeWonFlag();
            break;
        case Family::NineToAceRun:
        case Family::SumNinetyOne:
        case Family::PileCountScore:
            RunUpdateScore();
            RecomputeWonFlag();
            break;
        case Family::FourCardPileDiscard:
            families.DiscardFourOfAKind();
            RecomputeWonFlag();
            break;
        case Family::FivePerPile:
        case Family::KingQueenJackPiles:
            RecomputeWonFlag();
            break;
        case Family::TwoCardPiles:
            families.DiscardFromTwoCardPile(target);
            RecomputeWonFlag();
            break;
        case Family::ThirteenSuitPairs:
            families.RemoveThirteenPairs(target);
            RecomputeWonFlag();
            break;
        default:
            break;
    }
    if (family == Family::FillFoundationsBeforeDeal || family == Family::ExchangeMovesWonAsFortyNine) {
        ExchangeCards(card, target, formerLocation);
        RunUpdateScore();
        RecomputeWonFlag();
    }
    if (family == Family::SplitByColour) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(target)];
        const int count = PileCards(pile);
        if (count >= 2 && IsRedCard(PileCardAt(pile, count - 1)) != IsRedCard(PileCardAt(pile, count - 2)))
            families.MoveCardBelowTop(formerLocation - 1, target);
    }
    if (family == Family::CollectRunsAfterMove) {
        families.CollectThirteenRuns();
        RunUpdateScore();
        RecomputeWonFlag();
    }
}

MoveOutcome MoveToTableau(int card, int n, int runLength)
{
    MoveOutcome outcome;
    const int target = n - 1;
    const std::string pileName = MovePileName("Fila", n);
    IMoveDrawing& drawing = TableServices::Get();
    const bool shortBefore = TableauPiles[static_cast<std::size_t>(target)].size() <= 6;
    PlaySteps::Get().PushUndoState(true, true);

    const int formerLocation = CardLocation(card);
    // Where the first moved card lands: the next place of the pile.
    const int x = TableServices::Get().PileCardLeft(pileName, target, 0, true);
    const int y = TableServices::Get().PileCardTop(pileName, target, 0, true);
    int lowestY = y;
    if (runLength <= 1) {
        const int sourceKind = RemoveCardFromTable(card);
        outcome.fromTableau = sourceKind == PileKind::Tableau;
        AppendCardToPile(TableauPiles, target, card, FaceUp);
        TellCardCounter(card, sourceKind, PileKind::Tableau);
        drawing.SetDownDragImage(x, y);
    } else {
        PileList run;
        CollectRunFromCard(run, card);
        PileList cut;
        FindRunInPiles(cut, card, true);
        outcome.fromTableau = true;
        const bool animate = GetSetting(SettingsRecord::Cards_Animate) != "N";
        const bool ownPlaces = SettingIsYes(SettingsRecord::Piles_TT);
        if (!animate && ownPlaces)
            drawing.SetDownDragImage(x, y);
        const int tableBottomBefore = MainGame->TableBottom();
        for (const std::string& code : run) {
            const int runCard = ParseCardCode(code);
            AppendCardToPile(TableauPiles, target, runCard, FaceUp);
            const int cardY = TableServices::Get().PileCardTop(pileName, target, 0, false);
            lowestY = std::max(lowestY, cardY);
            if (ownPlaces)
                drawing.DrawCardAt(runCard, TableServices::Get().PileCardLeft(pileName, target, 0, false), cardY,
                                   target);
        }
        if (ownPlaces)
            MainGame->TableBottom() = static_cast<std::int16_t>(tableBottomBefore);
        if (!animate && !ownPlaces)
            drawing.SetDownDragImage(x, y);
        // The run's picture, set down by its flight or here, took its corners from what lay under
        // it: the column is drawn again, and where it reaches over another pile (the stock under
        // a long column) the table with it, as a full redraw draws them.
        if (!ownPlaces)
            drawing.RedrawPile(pileName, target);
        // The pile's whole area down to its last card, so that the window shows what the buffer
        // holds wherever the run now lies.
        drawing.InvalidateArea(x - 2, TableServices::Get().TableauTop(target),
                               x + TableServices::Get().CardWidth() + TableServices::Get().ShadowOffset() + 2,
                               lowestY + TableServices::Get().CardHeight() + TableServices::Get().ShadowOffset() + 2);
    }
    outcome.lowestCardY = lowestY;

    if (shortBefore || PileCards(TableauPiles[static_cast<std::size_t>(target)]) == 1)
        drawing.RestoreTableauCardCorners(target);
    MoveFollowUps& steps = InstalledFollowUps();
    if (steps.moveCompletedSequence) {
        if (formerLocation >= 1 && formerLocation <= MaxTableauPiles)
            steps.moveCompletedSequence(formerLocation - 1);
        steps.moveCompletedSequence(target);
    }
    PlayMoveSound("Tableau", SettingsRecord::Sounds_Tableau);
    RunTableauFollowUps(card, target, formerLocation);
    outcome.done = true;
    return outcome;
}

MoveOutcome MoveToReserve(int card, int n)
{
    MoveOutcome outcome;
    const int r = n - 1;
    const std::string pileName = MovePileName("Appogg", n);
    IMoveDrawing& drawing = TableServices::Get();
    PlaySteps::Get().PushUndoState(true, true);
    const int sourceKind = RemoveCardFromTable(card);
    outcome.fromTableau = sourceKind == PileKind::Tableau;
    AppendCardToPile(ReservePiles, r, card, FaceUp);
    const int x = TableServices::Get().PileCardLeft(pileName, r, 0, false);
    const int y = TableServices::Get().PileCardTop(pileName, r, 0, false);
    drawing.SetDownDragImage(x, y);
    const bool fannedDown = GameParams.ReserveFanType() == FanType::Down;
    if (!fannedDown || PileCards(ReservePiles[static_cast<std::size_t>(r)]) == 1)
        drawing.RestoreCardCorners(x, y);
    TellCardCounter(card, sourceKind, PileKind::Reserve);
    if (fannedDown)
        drawing.RedrawPile(pileName, r);
    PlayMoveSound("Tableau", SettingsRecord::Sounds_Tableau);
    outcome.done = true;
    outcome.lowestCardY = y;
    if (GameParams.SpecialFamily() == Family::ThirteenSuitPairs) {
        Services::SpecialFamilies().RemoveThirteenPairs(r);
        RecomputeWonFlag();
    }
    return outcome;
}

// "Waste" (the second waste, pile 2 of the stock group) and "Stock02" (the waste, pile 1).
MoveOutcome MoveToStockGroup(int card, int pile)
{
    MoveOutcome outcome;
    IMoveDrawing& drawing = TableServices::Get();
    PlaySteps::Get().PushUndoState(true, true);
    const int sourceKind = RemoveCardFromTable(card);
    outcome.fromTableau = sourceKind == PileKind::Tableau;
    AppendCardToPile(StockPiles, pile, card, FaceUp);
    const bool secondWaste = pile == 2;
    // The second waste is redrawn on the window only; the waste into the back buffer, then shown.
    drawing.RedrawStackDepth(0, pile, !secondWaste);
    const int x = MainGame->StockLeft(pile);
    const int y = MainGame->StockTop(pile);
    drawing.SetDownDragImage(x, y);
    if (PileCards(StockPiles[static_cast<std::size_t>(pile)]) == 1)
        drawing.RestoreCardCorners(x, y);
    const int targetKind = secondWaste ? PileKind::SecondWaste : PileKind::Waste;
    TellCardCounter(card, sourceKind, targetKind);
    RecomputeWonFlag();
    if (!secondWaste)
        PlayMoveSound("Tableau", SettingsRecord::Sounds_Tableau);
    else if (GameParams.SpecialFamily() == Family::ToWasteUpOrDown)
        PlayMoveSound("Eddy", SettingsRecord::Sounds_Foundation);
    outcome.done = true;
    outcome.lowestCardY = y;
    return outcome;
}

bool IsAutoPlayOn()
{
    IMainWindowServices& window = Services::MainWindow();
    return window.IsMenuItemChecked(MainMenuItem::AutoPlay) && window.IsMenuItemEnabled(MainMenuItem::AutoPlay);
}

void RunCommonTail(int card, const std::string& action, bool stockWasExhausted, const MoveOutcome& outcome)
{
    TMainGame& game = *MainGame;
    MoveFollowUps& steps = InstalledFollowUps();
    ISpecialFamilies& families = Services::SpecialFamilies();
    const int family = GameParams.SpecialFamily();

    if (!stockWasExhausted && IsStockExhausted())
        TableServices::Get().DrawEmptyStockPlace();

    if (outcome.done) {
        if (action != "Mazzo_Redeal" && game.TutorMode() != 1)
            Services::MainWindow().IncMoveCounter();
        game.HintShown() = 0;
        if (family == Family::EqualSequences) {
            families.ClearEqualSequences();
            RecomputeWonFlag();
        }
        if (family == Family::GravityGrid)
            families.RefillGrid();
        if (family == Family::PokerSquaresA || family == Family::PokerSquaresB)
            families.ScorePokerSquares(Services::MainWindow().MainCanvas(), card);
        else if (family == Family::CribbageSquare) {
            if (StockPiles[1].empty())
                families.ScoreCribbageSquare();
        } else if (family != Family::CribbageHands) {
            RunUpdateScore();
        }
    }

    if (outcome.lowestCardY != 0) {
        const int bottom = outcome.lowestCardY + TableServices::Get().CardHeight() + game.ScrollShift();
        if (bottom > game.TableBottom() || bottom > outcome.tableBottomBefore) {
            game.TableBottom() = static_cast<std::int16_t>(std::min(std::max<int>(bottom, game.TableBottom()), 32767));
            if (steps.adjustTableScrollBar)
                steps.adjustTableScrollBar();
        }
    }

    if (outcome.fromTableau && !IsAutoPlayOn())
        AutoFaceUpTableau();

    if (outcome.done && (game.TutorMode() == 0 || game.TutorMode() == 3))
        PlaySteps::Get().PushUndoState(false, true);

    if (game.FillPhase() <= 1)
        ++game.FillPhase();
    if (GameParams.FillAfterFirstMove() != 0 && game.FillPhase() == 1 && steps.triggerFillTableaus)
        steps.triggerFillTableaus();

    if (family == Family::JackKingFoundations && ActionStartsWith(action, "Dest") &&
        (CardRank(card) == 11 || CardRank(card) == 13))
        families.MoveRelatedCardToFoundation(card);
    if (family == Family::CribbageHands && !TableauPiles[2].empty() && !TableauPiles[3].empty() &&
        TableauPiles[10].empty()) {
        // The hand and crib are scored once; with the stock used up the game ends there.
        families.ScoreHandAndCrib();
        if (StockPiles[0].empty()) {
            if (steps.endGame)
                steps.endGame();
        }
    }
    if (family == Family::GapsFromStock)
        StripEmptySlots();
    if (family == Family::RunsOfFourGrid) {
        families.RemoveRunsOfFour();
        RecomputeWonFlag();
    }

    if (outcome.done && game.TutorMode() != 0) {
        PlaySteps::Get().TrimHintHistory();
        if (game.GameCounted() == -1)
            game.GameCounted() = 0;
    }

    const bool alwaysWonTest = family == Family::AcePerPile || family == Family::WonByScoreFormula ||
                               family == Family::WonByDiscardScore || family == Family::AscendingDescending ||
                               family == Family::AllPilesFilled;
    const bool reserveWonTest = (family == Family::EightInFirstReserve || family == Family::NinePilesCleared) &&
                                ActionStartsWith(action, "Appogg");
    if (alwaysWonTest || reserveWonTest)
        RecomputeWonFlag();
}

// The pile number a card-move action names, checked against the game's piles: 0 when the action
// is no card move, -1 when it names a pile outside the game.
struct CardMoveTarget {
    enum Kind { None, Foundation, Tableau, Reserve, SecondWaste, Waste } kind = None;
    int number = 0;
    bool autoplay = false;
};

CardMoveTarget ParseCardMoveTarget(const std::string& action)
{
    CardMoveTarget target;
    if (ActionStartsWith(action, "Mazzo"))
        return target;
    if (ActionStartsWith(action, "Dest_Autoplay")) {
        target = {CardMoveTarget::Foundation, MovePileNumber(action, 14), true};
    } else if (ActionStartsWith(action, "Dest")) {
        target = {CardMoveTarget::Foundation, MovePileNumber(action, 5), false};
    } else if (ActionStartsWith(action, "Fila")) {
        target = {CardMoveTarget::Tableau, MovePileNumber(action, 5), false};
    } else if (ActionStartsWith(action, "Appogg")) {
        target = {CardMoveTarget::Reserve, MovePileNumber(action, 7), false};
    } else if (action == "Waste") {
        target = {CardMoveTarget::SecondWaste, 3, false};
    } else if (action == "Stock02") {
        target = {CardMoveTarget::Waste, 2, false};
    }
    return target;
}

bool TargetInGame(const CardMoveTarget& target)
{
    switch (target.kind) {
        case CardMoveTarget::Foundation:
            return target.number >= 1 && target.number <= std::min(GameParams.FoundationCount(), MaxFoundations);
        case CardMoveTarget::Tableau:
            return target.number >= 1 && target.number <= std::min(GameParams.TableauCount(), MaxTableauPiles);
        case CardMoveTarget::Reserve:
            return target.number >= 1 && target.number <= std::min(GameParams.ReserveCount(), MaxReserves);
        default:
            return true;
    }
}

}  // namespace

void SetMoveFollowUps(MoveFollowUps followUps) { InstalledFollowUps() = std::move(followUps); }

MoveFollowUps& CurrentMoveFollowUps() { return InstalledFollowUps(); }

bool FirstMoveAllowed(int card, const std::string& action)
{
    if (GameParams.FirstMoveToFoundation() != 1 || !MainGame || MainGame->FillPhase() != 0)
        return true;
    return CardLocation(card) >= 1 && ActionStartsWith(action, "Dest");
}

bool ExecuteMove(int card, const std::string& action, int runLength)
{
    if (!MainGame)
        return false;
    if (!FirstMoveAllowed(card, action))
        return false;
    const CardMoveTarget target = ParseCardMoveTarget(action);
    if (target.kind != CardMoveTarget::None) {
        // A card that lies nowhere would be put on the table a second time, and a pile outside the
        // game's piles has no place: both are refused before anything is recorded.
        if (!TargetInGame(target) || card < 1 || card > LastCardCode || CardLocation(card) == LocationCode::NotOnTable)
            return false;
    }
    const bool stockWasExhausted = IsStockExhausted();
    const int tableBottomBefore = MainGame->TableBottom();

    MoveOutcome outcome;
    switch (target.kind) {
        case CardMoveTarget::Foundation:
            outcome = MoveToFoundation(card, target.number, target.autoplay);
            break;
        case CardMoveTarget::Tableau:
            outcome = MoveToTableau(card, target.number, runLength);
            break;
        case CardMoveTarget::Reserve:
            outcome = MoveToReserve(card, target.number);
            break;
        case CardMoveTarget::SecondWaste:
            outcome = MoveToStockGroup(card, 2);
            break;
        case CardMoveTarget::Waste:
            outcome = MoveToStockGroup(card, 1);
            break;
        case CardMoveTarget::None:
            if (InstalledFollowUps().tableAction) {
                const TableActionResult result = InstalledFollowUps().tableAction(card, action);
                if (result.handled && !result.runTail) {
                    if (result.done)
                        NoteTableChanged();
                    return result.done;
                }
                outcome.done = result.done;
                outcome.fromTableau = result.fromTableau;
                outcome.lowestCardY = result.lowestCardY;
            }
            break;
    }
    if (outcome.done)
        NoteTableChanged();
    outcome.tableBottomBefore = tableBottomBefore;
    RunCommonTail(card, action, stockWasExhausted, outcome);
    return outcome.done;
}

void CarryOutDraw(int card, int pileNumber)
{
    const int index = pileNumber - 1;
    if (index < 0 || index >= MaxTableauPiles)
        return;
    if (!ExecuteMove(card, MovePileName("Fila", pileNumber), 1))
        return;
    const std::string pileName = MovePileName("Fila", pileNumber);
    TableServices::Get().FlyCard(card, TableServices::Get().TableauLeft(index), TableServices::Get().TableauTop(index),
                               TableServices::Get().PileCardLeft(pileName, index, 0, false),
                               TableServices::Get().PileCardTop(pileName, index, 0, false));
    TableServices::Get().RedrawPile(pileName, index);
}

void InstallMoveExecution() { SetDrawMoveHandler(&CarryOutDraw); }
