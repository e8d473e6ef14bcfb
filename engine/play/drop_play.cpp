// own
#include "engine/play/drop_play.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/message_box.h"
#include "core/cards/rect_tests.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/services/special_families_services.h"
#include "engine/play/drag_state.h"
#include "engine/game/end_game.h"
#include "engine/play/fill_piles.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/play/move_drawing_services.h"
#include "engine/play/move_execution.h"
#include "engine/rules/move_legality.h"
#include "engine/play/row_drop.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

DropHintSteps& InstalledDropHints()
{
    static DropHintSteps steps;
    return steps;
}

// The click-to-move mark: where it was drawn, and the table it was drawn on (a table drawn anew
// since has lost it).
struct SelectionMark {
    bool shown = false;
    PixelRect rect;
    int tableChange = 0;
};
SelectionMark g_selectionMark;

// Built in place: a search of the moves names every pile it offers a card to.
std::string DropPileName(const char* prefix, int number)
{
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    std::string name(prefix);
    name.append(digits, end);
    return name;
}

// The card a pile string holds at a 3-digit boundary; -1 when it is not there.
int DropSlotOfCard(const std::string& pile, int card)
{
    const std::string code = CardCodeText(card);
    for (std::size_t p = 0; p + 3 <= pile.size(); p += 3)
        if (pile.compare(p, 3, code) == 0)
            return static_cast<int>(p / 3);
    return -1;
}

bool DropOnTable(int coordinate) { return coordinate > NoPosition; }

// The left edge of a drop offered at the target pile's own place (the place a drop there is tested
// against): an automatic move offers each pile there, and the place is then only worked out for a
// pile whose rules take the card.
constexpr int OfferedAtPilePlace = std::numeric_limits<int>::min();

bool AnimationOn() { return GetSetting(SettingsRecord::Cards_Animate) != "N"; }

// The cards that move with the card: one when a single card was picked up, else the run from it
// to the top of its pile. The decision is the pick-up's (DragHeight), passed on explicitly.
int MovingRunLength(int card) { return IsSingleCardMove() ? 1 : std::max(1, RunLength(card)); }

// The waste takes a dropped card only by its own rule: one card of the waste top's suit, a rank
// above or below it (ace and king adjoining).
bool WasteAccepts(int card)
{
    if (GameParams.WasteBuildRule() != 2 || !IsSingleCardMove())
        return false;
    const int top = PileTopCard(StockPiles[1]);
    if (top <= 0 || CardSuit(top) != CardSuit(card))
        return false;
    const int rank = CardRank(top);
    return CardRank(card) == PrevRank(rank) || CardRank(card) == NextRank(rank);
}

// The tableau drops of the families whose cards lie in fixed places (slots, gaps, a board).
bool DropOnPositionedTableau(int card, int left, int top, int right, int bottom, int index)
{
    const int family = GameParams.SpecialFamily();
    if (family == Family::PairedRows) {
        const std::string& row = TableauPiles[0];
        int k = 0;
        for (int slot = 0; slot < PileCardCount(row); ++slot) {
            const int rowCard = PileCardAt(row, slot);
            if (rowCard <= 0)
                continue;
            ++k;
            int x = 0, y = 0;
            if (!TableServices::Get().FindCardPoint(rowCard, x, y))
                continue;
            if (RectHitsArea(left, top, right, bottom, x, y, x + TableServices::Get().CardWidth(),
                             y + TableServices::Get().CardHeight()) &&
                DropOnTableauPlace(card, 0, k))
                return true;
        }
        return false;
    }
    int d = index;
    while (d >= 10)
        d /= 10;
    const int pile = std::max(0, d - 1);
    const int firstSlot = std::max(0, index - 100 * d);
    if (pile >= MaxTableauPiles)
        return false;
    const int slots = PileCardCount(TableauPiles[static_cast<std::size_t>(pile)]);
    for (int slot = firstSlot; slot < slots; ++slot) {
        const int x = TableServices::Get().TableauFanCardLeft(slot, pile);
        const int y = TableServices::Get().TableauTop(pile);
        if (!RectHitsArea(left, top, right, bottom, x, y, x + TableServices::Get().CardWidth(),
                          y + TableServices::Get().CardHeight()))
            continue;
        if (DropOnTableauPlace(card, pile, slot + 1))
            return true;
    }
    return false;
}

bool g_askingPlaceDrops = false;

// One line of the drop search: overlap (6 digits), kind (3), index (3); sorted as text.
std::string DropTargetLine(int overlap, int kind, int index)
{
    char line[32];
    std::snprintf(line, sizeof line, "%06d%03d%03d", std::clamp(overlap, 0, 999999), kind, index);
    return line;
}

void AddDropTarget(std::vector<std::string>& lines, int left, int top, int right, int bottom, int x, int y, int kind,
                   int index)
{
    if (!RectHitsArea(left, top, right, bottom, x, y, x + TableServices::Get().CardWidth(),
                      y + TableServices::Get().CardHeight()))
        return;
    lines.push_back(DropTargetLine(OverlapAmount(left, top, right, bottom, x, y, x + TableServices::Get().CardWidth(),
                                                 y + TableServices::Get().CardHeight()),
                                   kind, index));
}

// Sets down the picture of a card that a flight brought home, and repaints around it.
void SettleReturnedImage(int x, int y) { TableServices::Get().MoveDragImage(x, y, true, true); }

void FlyHome(int card, int x, int y, bool stamp)
{
    if (AnimationOn())
        TableServices::Get().AnimateCardMove(card, DragRect.left, DragRect.top, x, y, stamp, false, true, true);
}

}  // namespace

bool IsPositionedFamily(int family)
{
    return family == Family::GapsSuitSequence || family == Family::GapsScored || family == Family::GapsColumnSums ||
           IsChessBoardFamily(family) || family == Family::PairedRows;
}

bool DropOnTableauPlace(int card, int pile, int slot)
{
    const int family = GameParams.SpecialFamily();
    ISpecialFamilies& families = Services::SpecialFamilies();
    if (family == Family::PairedRows)
        return pile == 0 && families.MoveCardOnBoard(card, 0, slot, false);
    if (family == Family::DropRuleOfItsOwn)
        return pile == 0 && DropOnRowPlaceNumber(card, slot - 1);
    if (IsChessBoardFamily(family))
        return families.MoveCardOnBoard(card, pile, slot, false);
    return IsPositionedFamily(family) && families.MoveCardIntoGap(card, pile, slot);
}

bool AskingPlaceDrops() { return g_askingPlaceDrops; }

PlaceDropQuestion::PlaceDropQuestion() : was_(g_askingPlaceDrops) { g_askingPlaceDrops = true; }

PlaceDropQuestion::~PlaceDropQuestion() { g_askingPlaceDrops = was_; }

void SetDropHintSteps(DropHintSteps steps) { InstalledDropHints() = std::move(steps); }

const DropHintSteps& CurrentDropHintSteps() { return InstalledDropHints(); }

bool ShowHintArrowForDrop(int card, int kind, int index, const PixelRect& source, const PixelRect& target)
{
    const DropHintSteps& hints = InstalledDropHints();
    return hints.showHintArrow && hints.showHintArrow(card, kind, index, source, target);
}

// --- Click-to-move selection

void ShowSelectionMark(int left, int top, int right, int bottom)
{
    const PixelRect rect{left, top, right, bottom};
    TableServices::Get().InvertCard(rect);
    g_selectionMark = {true, rect, TableChangeCount()};
}

void RemoveSelectionMark()
{
    if (!g_selectionMark.shown)
        return;
    g_selectionMark.shown = false;
    // A table drawn anew since the mark was made no longer shows it; inverting would draw one.
    if (g_selectionMark.tableChange != TableChangeCount())
        return;
    TableServices::Get().InvertCard(g_selectionMark.rect);
}

bool IsSelectionMarkShown() { return g_selectionMark.shown; }

void CancelClickSelection()
{
    if (!MainGame)
        return;
    if (MainGame->ClickSelectedCard() != 0)
        RemoveSelectionMark();
    g_selectionMark.shown = false;
    MainGame->ClickSelectedCard() = 0;
    MainGame->ClickStep() = 0;
}

// --- The drop search

bool FindDropTargets(int left, int top, int right, int bottom, DropCandidates& candidates)
{
    candidates = DropCandidates{};
    std::vector<std::string> lines;
    const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
    for (int i = 0; i < foundations; ++i) {
        const std::string name = DropPileName("Dest", i + 1);
        AddDropTarget(lines, left, top, right, bottom, TableServices::Get().PileCardLeft(name, i, 0, false),
                      TableServices::Get().PileCardTop(name, i, 0, false), PileKind::Foundation, i);
    }
    const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
    const int fan = GameParams.TableauFanType();
    for (int i = 0; i < tableau; ++i) {
        const std::string& cards = TableauPiles[static_cast<std::size_t>(i)];
        if (fan == FanType::Grid) {
            for (int slot = 0; slot < PileCardCount(cards); ++slot) {
                if (PileCardAt(cards, slot) == 0)
                    continue;
                int x = 0, y = 0, code = 0;
                TableServices::Get().GridCardPlace(x, y, code, slot * 3 + 1, i);
                AddDropTarget(lines, left, top, right, bottom, x, y, PileKind::Tableau, i);
            }
        } else if (fan == FanType::Slots) {
            for (int slot = 0; slot < PileCardCount(cards); ++slot)
                AddDropTarget(lines, left, top, right, bottom, TableServices::Get().TableauFanCardLeft(slot, i),
                              TableServices::Get().TableauTop(i), PileKind::Tableau, (i + 1) * 100 + slot);
        } else {
            const std::string name = DropPileName("Fila", i + 1);
            AddDropTarget(lines, left, top, right, bottom, TableServices::Get().PileCardLeft(name, i, 0, false),
                          TableServices::Get().PileCardTop(name, i, 0, false), PileKind::Tableau, i);
        }
    }
    const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
    for (int i = 0; i < reserves; ++i) {
        const std::string name = DropPileName("Appogg", i + 1);
        AddDropTarget(lines, left, top, right, bottom, TableServices::Get().PileCardLeft(name, i, 0, false),
                      TableServices::Get().PileCardTop(name, i, 0, false), PileKind::Reserve, i);
    }
    if (GameParams.WasteDropRule() != 4 && DropOnTable(MainGame->StockLeft(1)))
        AddDropTarget(lines, left, top, right, bottom, MainGame->StockLeft(1), MainGame->StockTop(1), PileKind::Waste,
                      0);
    if (lines.empty())
        return false;
    std::sort(lines.begin(), lines.end());
    for (std::size_t k = 0; k < candidates.size() && k < lines.size(); ++k) {
        const std::string& line = lines[lines.size() - 1 - k];
        candidates[k] = {std::stoi(line.substr(6, 3)), std::stoi(line.substr(9, 3))};
    }
    return true;
}

bool DropOnPileKind(int card, int left, int top, int right, int bottom, bool prepareImage, bool animate, bool automatic,
                    bool hintFilter, int kind, int index)
{
    TMainGame& game = *MainGame;
    const int family = GameParams.SpecialFamily();
    switch (kind) {
        case PileKind::Foundation:
            if (index < 0 || index >= MaxFoundations)
                return false;
            break;
        case PileKind::Tableau:
            // The families whose cards lie in fixed places move at once: a hint shows nothing there.
            if (IsPositionedFamily(family)) {
                if (game.TutorMode() == 1)
                    return false;
                if (!prepareImage)
                    return DropOnPositionedTableau(card, left, top, right, bottom, index);
                // A card sent by a click or by the demo, not dragged: its place is cleared and its
                // picture built as a drag would have done, so that its own picture flies.
                DrawPilesWithoutCard(card, true);
                TableServices::Get().BuildDragImage();
                if (DropOnPositionedTableau(card, left, top, right, bottom, index))
                    return true;
                TableServices::Get().DrawTable();
                TableServices::Get().PresentBackBuffer();
                return false;
            }
            if (index < 0 || index >= MaxTableauPiles)
                return false;
            break;
        case PileKind::Reserve:
            // A reserve takes one card a drop (its move carries one card): a run dragged onto it is
            // refused, never split with its first card pulled from under the others.
            if (index < 0 || index >= MaxReserves || !DropOnTable(game.ReserveLeft(index)) || !IsSingleCardMove())
                return false;
            break;
        case PileKind::Waste:
            if (GameParams.WasteDropRule() == 4 || !DropOnTable(game.StockLeft(1)))
                return false;
            break;
        default:
            return false;
    }
    // The rules first: both tests are pure, and most piles a search offers a card to refuse it,
    // which spares the walk over the pile's cards that its top's place takes (and its name).
    const char* const prefix = kind == PileKind::Foundation ? "Dest" : kind == PileKind::Tableau ? "Fila" : "Appogg";
    bool accepted = false;
    std::string name;
    if (kind == PileKind::Waste) {
        accepted = WasteAccepts(card);
    } else if (kind == PileKind::Foundation) {
        accepted = CanPlaceOnFoundation(FoundationPiles, index, card);
    } else if (kind == PileKind::Tableau) {
        accepted = CanPlaceOnTableau(TableauPiles, index, card);
    } else {
        name = DropPileName(prefix, index + 1);
        accepted = CanPlaceOnPile(card, name);
    }
    if (!accepted)
        return false;
    if (kind != PileKind::Waste && name.empty())
        name = DropPileName(prefix, index + 1);
    const int x = kind == PileKind::Waste ? game.StockLeft(1) : TableServices::Get().PileCardLeft(name, index, 0, false);
    const int y = kind == PileKind::Waste ? game.StockTop(1) : TableServices::Get().PileCardTop(name, index, 0, false);
    if (left != OfferedAtPilePlace && !RectHitsArea(left, top, right, bottom, x, y, x + TableServices::Get().CardWidth(),
                                                    y + TableServices::Get().CardHeight()))
        return false;

    // The waste is recorded as the hint's kind 3 with index 0.
    const int hintKind = kind == PileKind::Waste ? PileKind::SecondWaste : kind;
    const int hintIndex = kind == PileKind::Waste ? 0 : index;
    if (game.TutorMode() == 1 || game.TutorMode() == 3) {
        const bool shown =
            ShowHintArrowForDrop(card, hintKind, hintIndex, DragRect,
                                 {x, y, x + TableServices::Get().CardWidth(), y + TableServices::Get().CardHeight()});
        if (game.TutorMode() == 1 || !shown)
            return shown;
    }
    if (hintFilter && game.HintShown() == 1 && game.TutorMode() != 3) {
        const DropHintSteps& hints = InstalledDropHints();
        if (hints.isLastHintMove && !hints.isLastHintMove(card, hintKind, hintIndex))
            return false;
    }

    if (prepareImage) {
        // The mark of a selected card comes off before the table behind the card is redrawn.
        if (game.ClickToMoveNow() == 1 && game.ClickSelectedCard() != 0)
            RemoveSelectionMark();
        DrawPilesWithoutCard(card, IsSingleCardMove());
        TableServices::Get().BuildDragImage();
    }

    const bool single = IsSingleCardMove();
    if (animate && AnimationOn()) {
        if (game.ClickToMoveNow() == 1) {
            if (game.ClickSelectedCard() != 0) {
                RemoveSelectionMark();
                game.ClickSelectedCard() = 0;
                game.ClickStep() = 0;
            }
        } else {
            TableServices::Get().ShiftDragImageByShadow();
        }
        int toX = x, toY = y;
        bool stamp = true;
        bool build = true;
        if (kind == PileKind::Foundation && GameParams.FoundationFanType() == FanType::FirstAbove) {
            toY = TableServices::Get().PileCardTop(name, index, 0, true);
        } else if (kind == PileKind::Tableau) {
            toX = TableServices::Get().PileCardLeft(name, index, 0, true);
            toY = TableServices::Get().PileCardTop(name, index, 0, true);
            stamp = !(GetSetting(SettingsRecord::Piles_TT) != "N" && !single);
            build = single;
        }
        const int moving = game.MovingCard();
        TableServices::Get().AnimateCardMove(card, DragRect.left, DragRect.top, toX, toY, stamp, false, true, build);
        // The flight's own picture building ends its hold on the moving card; the drop keeps it.
        game.MovingCard() = static_cast<std::int16_t>(moving);
    }

    bool moved = false;
    switch (kind) {
        case PileKind::Foundation:
            moved = ExecuteMove(card, DropPileName(automatic ? "Dest_Autoplay" : "Dest", index + 1), 1);
            break;
        case PileKind::Tableau:
            moved = ExecuteMove(card, DropPileName("Fila", index + 1), MovingRunLength(card));
            if (moved && family == Family::TwentyCount)
                ReplaceLastGroup(1);
            break;
        case PileKind::Reserve:
            moved = ExecuteMove(card, DropPileName("Appogg", index + 1), 1);
            break;
        case PileKind::Waste:
            moved = ExecuteMove(card, "Stock02", 1);
            break;
        default:
            break;
    }
    if (moved && family == Family::TwentyCount)
        Services::SpecialFamilies().DrawTwentyCounter();
    return moved;
}

namespace {
bool g_dropReturnedCard = false;
}  // namespace

bool TryDrop(int card, int left, int top, int right, int bottom, bool prepareImage, bool animate, bool automatic,
             bool hintFilter, int kind, int index)
{
    TMainGame& game = *MainGame;
    g_dropReturnedCard = false;
    DropCandidates candidates{};
    if (kind == -1) {
        if (!FindDropTargets(left, top, right, bottom, candidates))
            return false;
    } else {
        candidates[0] = {kind, index};
    }

    // The opening of games that must start on a foundation: only a tableau card, only there.
    if (GameParams.FirstMoveToFoundation() != 0 && game.FillPhase() == 0 &&
        !FoundationOnlyDropFilter(card, "", candidates[0].kind, candidates[1].kind, candidates[2].kind,
                                  candidates[3].kind))
        return false;

    bool tableauStruck = false;
    if (GameParams.TableauBuildRule(0) == 129 && !StockPiles[0].empty()) {
        for (DropCandidate& candidate : candidates)
            if (candidate.kind == PileKind::Tableau) {
                candidate.kind = -1;
                tableauStruck = true;
            }
    }

    bool ok = false;
    if (GameParams.SpecialFamily() == Family::DropRuleOfItsOwn) {
        // A row game's drop names a place of the row rather than a pile.
        ok = DropOnRowPlace(card, left, top, right, bottom, animate);
    } else {
        for (const DropCandidate& candidate : candidates) {
            if (candidate.kind <= 0)
                continue;
            if (DropOnPileKind(card, left, top, right, bottom, prepareImage, animate, automatic, hintFilter,
                               candidate.kind, candidate.index)) {
                ok = true;
                break;
            }
        }
    }

    if (!ok && tableauStruck && game.TutorMode() == 0 && (!hintFilter || candidates[0].index == 0)) {
        ReturnDraggedCard(game.MovingCard());
        g_dropReturnedCard = true;
        ShowInfo("Building on the tableau is allowed only when the stock is empty.");
    }
    // Only a move the player made counts the game; a hint moves nothing.
    if (ok && !automatic && game.GameCounted() < 1 && game.TutorMode() == 0)
        game.GameCounted() = 1;
    return ok;
}

// Whether the last TryDrop already sent the card home (so that the caller does not send it twice).
bool LastDropReturnedCard() { return g_dropReturnedCard; }

// --- Automatic moves

bool PickUpCard(int card, int left, int top, int right, int bottom, bool toFoundations, bool toReserves, bool toTableau,
                bool automatic, bool single, bool hintFilter)
{
    TMainGame& game = *MainGame;
    if (IsCardFaceDown(card))
        return false;
    // A selected card's rectangle is the drop's: another move first ends the selection.
    if (game.ClickSelectedCard() != 0)
        CancelClickSelection();
    // Where the card lies, asked once: no offer below changes the table before one is taken.
    const int location = CardLocation(card);
    if (single) {
        DragHeight = TableServices::Get().CardHeight();
    } else {
        if (location < 1)
            return false;
        DragHeight = TableServices::Get().PileBottom(DropPileName("Fila", location)) - top;
    }
    game.MovingCard() = static_cast<std::int16_t>(card);
    game.MovingRunTop() = 0;
    GrabOffsetX = 0;
    GrabOffsetY = 0;
    // The picture's rectangle: the card, or the run down to the pile's last card.
    TableServices::Get().SetDragRects(left, top, right, top + DragHeight);
    game.LastDragX() = 0;
    game.LastDragY() = 0;

    const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
    bool foundationsAllowed = !automatic;
    if (automatic) {
        for (int i = 0; i < foundations; ++i) {
            const int base = GameParams.FoundationBase(i);
            if ((base != 92 && base != 93) || !FoundationPiles[static_cast<std::size_t>(i)].empty()) {
                foundationsAllowed = true;
                break;
            }
        }
    }

    bool moved = false;
    // Each pile is offered the card at its own place. The drops that read the place themselves (a
    // row game's place, the fixed places of a tableau) are given it; the others work it out once
    // the pile's rules take the card.
    const int family = GameParams.SpecialFamily();
    const bool dropReadsPlace = family == Family::DropRuleOfItsOwn || IsPositionedFamily(family);
    // An offer the installed arrow would refuse changes nothing (the rules are asked first, and
    // a refused arrow ends the drop), so it is left out; not where the drop reads the place
    // itself, which moves the card without asking the arrow.
    const DropHintSteps& hints = InstalledDropHints();
    const auto offer = [&](int kind, int index, const auto& place) {
        const bool arrowDecides = game.TutorMode() == 1 || game.TutorMode() == 3;
        if (arrowDecides && !dropReadsPlace && hints.offersPile &&
            !hints.offersPile(kind == PileKind::Waste ? PileKind::SecondWaste : kind,
                              kind == PileKind::Waste ? 0 : index))
            return false;
        int x = OfferedAtPilePlace, y = OfferedAtPilePlace;
        if (dropReadsPlace)
            place(x, y);
        moved = TryDrop(card, x, y, x, y, true, true, automatic, hintFilter, kind, index);
        return moved;
    };
    const auto pileTopPlace = [](const char* prefix, int index) {
        return [prefix, index](int& x, int& y) {
            const std::string name = DropPileName(prefix, index + 1);
            x = TableServices::Get().PileCardLeft(name, index, 0, false);
            y = TableServices::Get().PileCardTop(name, index, 0, false);
        };
    };

    if (foundationsAllowed && toFoundations && single) {
        const int rule = GameParams.ClickFoundationRule();
        for (int i = 0; i < foundations && !moved; ++i) {
            if (!DropOnTable(game.FoundationLeft(i)))
                continue;
            if (rule == 1 && FoundationPiles[static_cast<std::size_t>(i)].empty())
                continue;
            if (rule != 0 && rule != 1)
                continue;
            offer(PileKind::Foundation, i, pileTopPlace("Dest", i));
        }
    }
    if (!moved && toTableau) {
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        const int own = location - 1;
        for (int pass = 0; pass < 2 && !moved; ++pass) {
            const bool wantCards = pass == 0;
            for (int i = 0; i < tableau && !moved; ++i) {
                if (i == own || !DropOnTable(TableServices::Get().TableauLeft(i)))
                    continue;
                if (TableauPiles[static_cast<std::size_t>(i)].empty() == wantCards)
                    continue;
                offer(PileKind::Tableau, i, pileTopPlace("Fila", i));
            }
        }
    }
    if (!moved && toReserves && single) {
        const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
        for (int i = 0; i < reserves && !moved; ++i) {
            if (!DropOnTable(game.ReserveLeft(i)))
                continue;
            offer(PileKind::Reserve, i, pileTopPlace("Appogg", i));
        }
    }
    if (!moved && toTableau && DropOnTable(game.StockLeft(1)))
        offer(PileKind::Waste, 0, [&game](int& x, int& y) {
            x = game.StockLeft(1);
            y = game.StockTop(1);
        });

    game.MovingCard() = 0;
    game.MovingRunTop() = 0;
    return moved;
}

bool AutoMoveClickedCard(bool doubleClick, bool rightClick, bool checkRules, bool reservesAllowed,
                         const std::string& pileName, int card, int left, int top, int right, int bottom)
{
    TMainGame& game = *MainGame;
    if (card <= 0 || IsCardFaceDown(card))
        return false;
    bool movable = false;
    bool single = true;
    if (pileName.rfind("Dest", 0) == 0) {
        const int f = std::atoi(pileName.c_str() + 4) - 1;
        const int rule = GameParams.FoundationPickUpRule();
        movable = rule == 1 || (rule == 2 && f >= 0 && f < MaxFoundations &&
                                PileCardCount(FoundationPiles[static_cast<std::size_t>(f)]) > 1);
    } else if (pileName == "Mazzo_Vis") {
        movable = true;
    } else if (pileName.rfind("Fila", 0) == 0) {
        if (GameParams.SpecialFamily() == Family::PairedRows)
            checkRules = false;
        if (GameParams.RunMoveRule() == 0) {
            movable = false;
        } else if (!checkRules) {
            movable = true;
        } else if (const int n = std::atoi(pileName.c_str() + 4);
                   n >= 1 && n <= MaxTableauPiles &&
                   PileTopCard(TableauPiles[static_cast<std::size_t>(n - 1)]) == card) {
            movable = !IsCardFaceDown(card);
        } else if (CanMoveRun(card, false) && PressLetsRunGo(card, n)) {
            // A run goes only where a press on its card picks it up: it follows its pile's rule.
            movable = true;
            single = GameParams.TableauFanType() == FanType::LongDown;
        }
        if (movable && GameParams.TableauGridRows() > 0 && GameParams.TableauGridColumns() > 0)
            movable = IsGridColumnFreeBelow(pileName);
    } else if (pileName.rfind("Appogg", 0) == 0) {
        if (IsCardInTableauOrReserve(card))
            movable = !IsCardFaceDown(card);
        else
            movable = GameParams.ReservePickUpRule() == -11;
    }
    if (doubleClick)
        SetSharedFlag(SharedFlags::SkipNextClick, 1);
    if (!movable)
        return false;

    bool toFoundations = false, toTableau = false;
    if (doubleClick) {
        toFoundations = SettingIsYes(SettingsRecord::DoubleClick_To_Foundations);
        toTableau = SettingIsYes(SettingsRecord::DoubleClick_To_Tableaus);
    } else if (rightClick) {
        toFoundations = SettingIsYes(SettingsRecord::RightClick_To_Foundations);
        toTableau = SettingIsYes(SettingsRecord::RightClick_To_Tableaus);
    }
    if (game.TutorMode() == 1 || game.TutorMode() == 3 || GameParams.ClickPlaysCard() == 1) {
        toFoundations = true;
        toTableau = true;
    }
    if (!toFoundations && !toTableau)
        return false;
    const bool moved =
        PickUpCard(card, left, top, right, bottom, toFoundations, reservesAllowed, toTableau, false, single, true);
    if (GetSharedFlag(SharedFlags::GameWon) == 1)
        EndGame();
    return moved;
}

void RightClickMove(const std::string& pileName, int card, int left, int top, int right, int bottom)
{
    if (SettingIsYes(SettingsRecord::RightClick_To_Foundations) || SettingIsYes(SettingsRecord::RightClick_To_Tableaus))
        AutoMoveClickedCard(false, true, true, true, pileName, card, left, top, right, bottom);
}

void DoubleClickMove(bool doubleClick, bool checkRules)
{
    if (!MainGame)
        return;
    int card = 0;
    std::string name;
    int bottom = 0, right = 0, top = 0, left = 0;
    TableServices::Get().HitTestTable(MainGame->MouseDownX(), MainGame->MouseDownY(), card, name, false, bottom, right,
                                      top, left);
    if (name == "Mazzo") {
        // The second press of a double click on the stock is a second stock click.
        SetSharedFlag(SharedFlags::SkipNextClick, 0);
        return;
    }
    if (doubleClick && TableChangedSincePress()) {
        // Cards moved after the first click of the double click was made (the automatic play
        // after its release took the clicked ace home, the game plays clicked cards, or the
        // clicks waited while automatic play flew the ace home): what lies under the pointer now
        // is another card, which the player never clicked. The double click adds no move of its
        // own, and its second press picks nothing up.
        SetSharedFlag(SharedFlags::SkipNextClick, 1);
        return;
    }
    if (SettingIsYes(SettingsRecord::DoubleClick_To_Foundations) ||
        SettingIsYes(SettingsRecord::DoubleClick_To_Tableaus))
        AutoMoveClickedCard(doubleClick, false, checkRules, true, name, card, left, top, right, bottom);
}

// --- The flight home

bool AnimateCardBack(int card, const std::string& pile, const std::string& pileName, int index, int y, int x)
{
    const int slot = DropSlotOfCard(pile, card);
    if (slot < 0)
        return false;
    TMainGame& game = *MainGame;
    IMoveDrawing& drawing = TableServices::Get();
    const int kind = PileTypeOf(pileName);
    const int count = PileCardCount(pile);
    const bool topCard = slot == count - 1;
    const int fan = GameParams.TableauFanType();
    const bool slotLayout = kind == PileKind::Tableau && (fan == FanType::Grid || fan == FanType::Slots);

    if (topCard || slotLayout) {
        if (kind == PileKind::Waste) {
            drawing.RedrawStackDepth(0, 1, true);
        } else if (kind == PileKind::Foundation) {
            const int foundationFan = GameParams.FoundationFanType();
            if (foundationFan != FanType::Right && foundationFan != FanType::FirstAbove)
                drawing.RedrawStackDepth(PileKind::Foundation, index, true);
            x = game.FoundationLeft(index);
            y = game.FoundationTop(index);
        } else if (slotLayout) {
            if (fan == FanType::Grid) {
                TableServices::Get().FindGridCardPlace(index, card, x, y);
            } else {
                TableServices::Get().FindTableauFanCardLeft(x, card, index);
                y = TableServices::Get().TableauTop(index);
            }
        }
        FlyHome(card, x, y, true);
        SettleReturnedImage(x, y);
        if (kind == PileKind::Waste || kind == PileKind::Foundation)
            drawing.InvalidateArea(x - 15, y - 15, x + TableServices::Get().CardWidth() + 15,
                                   y + TableServices::Get().CardHeight() + 15);
    } else if (kind == PileKind::Reserve && GameParams.ReservePickUpRule() == -11) {
        if (AnimationOn())
            TableServices::Get().AnimateCardMove(card, DragRect.left, DragRect.top, x, y, true, false, true, false);
        drawing.RedrawPile(pileName, index);
        TableServices::Get().PresentBackBuffer();
    } else {
        PileList run;
        CollectRunFromCard(run, card);
        const int length = std::max(1, static_cast<int>(run.size()));
        const int firstX = TableServices::Get().PileCardLeft(pileName, index, length, true);
        const int firstY = TableServices::Get().PileCardTop(pileName, index, length, true);
        const bool regular = GetSetting(SettingsRecord::Piles_TT) == "N";
        if (AnimationOn())
            TableServices::Get().AnimateCardMove(card, DragRect.left, DragRect.top, firstX, firstY, regular, false,
                                                 true, false);
        if (regular) {
            SettleReturnedImage(firstX, firstY);
        } else {
            // Irregular piles: each card goes back to its own place.
            if (!AnimationOn())
                TableServices::Get().MoveDragImage(firstX, firstY, false, true);
            int lastY = firstY;
            for (int k = 0; k < length; ++k) {
                const int runCard = ParseCardCode(run[static_cast<std::size_t>(k)]);
                const int n = length - 1 - k;
                const int cx = TableServices::Get().PileCardLeft(pileName, index, n, false);
                const int cy = TableServices::Get().PileCardTop(pileName, index, n, false);
                drawing.DrawCardAt(runCard, cx, cy, index);
                lastY = cy;
            }
            drawing.InvalidateArea(x - TableServices::Get().ShadowOffset() - 6, firstY,
                                   x + TableServices::Get().CardWidth() + TableServices::Get().ShadowOffset() + 12,
                                   lastY + TableServices::Get().CardHeight() + TableServices::Get().ShadowOffset());
        }
    }
    if (GetSetting(SettingsRecord::Cards_Shadowed) != "N")
        PlaySoundIfEnabled("card_down", SettingIsYes(SettingsRecord::Sounds_CardDown));
    return true;
}

void ReturnDraggedCard(int card)
{
    if (card <= 0 || !MainGame)
        return;
    TMainGame& game = *MainGame;
    IMoveDrawing& drawing = TableServices::Get();
    if (AnimateCardBack(card, StockPiles[1], "Mazzo_Vis", 1, game.StockTop(1), game.StockLeft(1))) {
        if (PileCardCount(StockPiles[1]) == 1) {
            drawing.RestoreCardCorners(game.StockLeft(1), game.StockTop(1));
            if (StockPiles[0].empty())
                drawing.DrawEmptyStockPlace();
        }
        return;
    }
    const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int i = 0; i < tableau; ++i) {
        const std::string name = DropPileName("Fila", i + 1);
        if (AnimateCardBack(card, TableauPiles[static_cast<std::size_t>(i)], name, i,
                            TableServices::Get().PileCardTop(name, i, 1, true),
                            TableServices::Get().PileCardLeft(name, i, 1, true))) {
            if (GameParams.TableauFanType() == FanType::LongDown) {
                drawing.RedrawPile(name, i);
                TableServices::Get().PresentBackBuffer();
            }
            drawing.RestoreTableauCardCorners(i);
            return;
        }
    }
    for (int i = 0; i < MaxFoundations; ++i) {
        const std::string name = DropPileName("Dest", i + 1);
        if (AnimateCardBack(card, FoundationPiles[static_cast<std::size_t>(i)], name, i,
                            TableServices::Get().PileCardTop(name, i, 0, false),
                            TableServices::Get().PileCardLeft(name, i, 0, false))) {
            if (PileCardCount(FoundationPiles[static_cast<std::size_t>(i)]) == 1 &&
                GameParams.FoundationFanType() != FanType::FirstAbove)
                drawing.RestoreCardCorners(TableServices::Get().PileCardLeft(name, i, 0, false),
                                           TableServices::Get().PileCardTop(name, i, 0, false));
            if (game.HighlightFoundationMark() != 0 && CurrentMoveFollowUps().markFullFoundations)
                CurrentMoveFollowUps().markFullFoundations(i);
            return;
        }
    }
    for (int i = 0; i < MaxReserves; ++i) {
        const std::string name = DropPileName("Appogg", i + 1);
        if (AnimateCardBack(card, ReservePiles[static_cast<std::size_t>(i)], name, i,
                            TableServices::Get().PileCardTop(name, i, 0, false),
                            TableServices::Get().PileCardLeft(name, i, 0, false))) {
            if (GameParams.ReserveFanType() == FanType::Stacked ||
                PileCardCount(ReservePiles[static_cast<std::size_t>(i)]) == 1)
                drawing.RestoreCardCorners(TableServices::Get().PileCardLeft(name, i, 0, false),
                                           TableServices::Get().PileCardTop(name, i, 0, false));
            return;
        }
    }
}
