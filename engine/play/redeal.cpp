// own
#include "engine/play/redeal.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/services/special_families_services.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"
#include "platform/waits.h"

// std
#include <algorithm>

namespace {

// Where a dealt card went, for the animation that follows the writing of the piles.
struct RedealPlacement {
    int card = 0;
    std::string pileName;
    int pileIndex = 0;
    int level = 0;  // its place in its pile among the cards dealt there (0 the first)
};

std::string RedealStockGroupName(int pile)
{
    static const char* const names[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    return pile >= 0 && pile < 3 ? names[pile] : "Mazzo";
}

int RedealTableauCount() { return std::clamp(GameParams.TableauCount(), 0, static_cast<int>(TableauPiles.size())); }
int RedealReserveCount() { return std::clamp(GameParams.ReserveCount(), 0, static_cast<int>(ReservePiles.size())); }

// One pile in the stock group, stock not shown, stock clicks turning cards to the waste: the waste
// holds what the stock would.
bool RedealWasteInStockLayout()
{
    return GameParams.StockGroupCount() == 1 && GameParams.StockShown() == 0 && GameParams.StockToWaste() == 1;
}

int RedealCollectingPile(int method) { return method == 6 || method == 9 || RedealWasteInStockLayout() ? 1 : 0; }

// Piles 1, 7, 8, 14, 15, 21, 22 and 28 (from 1) keep their cards in method 9.
bool RedealKeepsPile(int number)
{
    return number == 1 || number == 7 || number == 8 || number == 14 || number == 15 || number == 21 || number == 22 ||
           number == 28;
}

void RedealReversePile(std::string& pile)
{
    std::string reversed;
    for (int slot = PileCardCount(pile) - 1; slot >= 0; --slot)
        reversed += pile.substr(static_cast<std::size_t>(slot) * 3, 3);
    pile = reversed;
}

bool RedealPileHoldsCards(const std::string& pile)
{
    for (int slot = 0; slot < PileCardCount(pile); ++slot) {
        if (PileCardAt(pile, slot) > 0)
            return true;
    }
    return false;
}

// The player's input is dropped and the table busy for the whole redeal, with "Shuffle" looped;
// all of it is undone on every way out.
class RedealFrame {
public:
    RedealFrame()
    {
        Services::MainWindow().SetAppMessageFilter(AppMessageFilter::BlockInput);
        PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Shuffle));
    }
    ~RedealFrame()
    {
        StopSounds();
        Services::MainWindow().SetAppMessageFilter(AppMessageFilter::Saved);
    }
    RedealFrame(const RedealFrame&) = delete;
    RedealFrame& operator=(const RedealFrame&) = delete;

private:
    ScopedBusy busy_;
};

// Gathers the card: it flies to the collecting pile and leaves the table; appendFace other than
// NoFaceChange also lays it on the collecting pile with that face.
void RedealGatherCard(int card, std::vector<int>& gathered, int collecting, char appendFace)
{
    if (card <= 0)
        return;
    int x = 0;
    int y = 0;
    TableServices::Get().CardPlace(card, x, y);
    RedealStep(card, x, y, RedealStockGroupName(collecting));
    gathered.push_back(card);
    if (appendFace != NoFaceChange) {
        AppendCardToPile(StockPiles, collecting, card, appendFace);
        TableServices::Get().RedrawPile(RedealStockGroupName(collecting), collecting);
    }
}

// Every card of the pile from its top card down; gaps are skipped.
void RedealGatherPile(PileList& piles, int index, std::vector<int>& gathered, int collecting, char appendFace)
{
    for (int slot = PileCardCount(piles[static_cast<std::size_t>(index)]) - 1; slot >= 0; --slot)
        RedealGatherCard(PileCardAt(piles[static_cast<std::size_t>(index)], slot), gathered, collecting, appendFace);
    // What is left are gaps of fan types that blank a card rather than take it.
    if (!RedealPileHoldsCards(piles[static_cast<std::size_t>(index)]))
        piles[static_cast<std::size_t>(index)].clear();
}

void RedealGatherTableau(std::vector<int>& gathered, int collecting, char appendFace, bool lastFirst)
{
    const int count = RedealTableauCount();
    for (int k = 0; k < count; ++k)
        RedealGatherPile(TableauPiles, lastFirst ? count - 1 - k : k, gathered, collecting, appendFace);
}

void RedealGatherReserves(std::vector<int>& gathered, int collecting, char appendFace, int count)
{
    for (int r = 0; r < count; ++r)
        RedealGatherPile(ReservePiles, r, gathered, collecting, appendFace);
}

// Method 14: level by level from the highest card place down, each level from the last pile to
// the first; each card face up onto the collecting pile.
void RedealGatherByLevels(std::vector<int>& gathered, int collecting)
{
    int highest = 0;
    for (int i = 0; i < RedealTableauCount(); ++i)
        highest = std::max(highest, PileCardCount(TableauPiles[static_cast<std::size_t>(i)]));
    for (int level = highest - 1; level >= 0; --level) {
        for (int i = RedealTableauCount() - 1; i >= 0; --i) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
            if (PileCardCount(pile) > level)
                RedealGatherCard(PileCardAt(pile, level), gathered, collecting, FaceUp);
        }
    }
    for (int i = 0; i < RedealTableauCount(); ++i) {
        if (!RedealPileHoldsCards(TableauPiles[static_cast<std::size_t>(i)]))
            TableauPiles[static_cast<std::size_t>(i)].clear();
    }
}

// Method 8: each pile keeps its bottom run (a 2 followed by its suit upwards); the cards above the
// first break go to the stock, and a gap follows the kept run.
void RedealGatherAboveRuns(std::vector<int>& gathered)
{
    for (int i = 0; i < RedealTableauCount(); ++i) {
        std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        int kept = 0;
        const int bottom = PileCardAt(pile, 0);
        if (bottom > 0 && CardRank(bottom) == 2) {
            kept = 1;
            while (kept < PileCardCount(pile)) {
                const int card = PileCardAt(pile, kept);
                const int below = PileCardAt(pile, kept - 1);
                if (card <= 0 || CardSuit(card) != CardSuit(below) || CardRank(card) != CardRank(below) + 1)
                    break;
                ++kept;
            }
        }
        for (int slot = PileCardCount(pile) - 1; slot >= kept; --slot) {
            const int card = PileCardAt(pile, slot);
            if (card > 0)
                RedealGatherCard(card, gathered, 0, FaceDown);
        }
        pile = pile.substr(0, static_cast<std::size_t>(kept) * 3) + "000";
    }
}

// Method 6: the waste's cards, from its bottom card up, go into the gathered list at places 0, 3,
// 6 ... (from 0 again whenever the place passes the end of the list); the waste is emptied.
void RedealMixInWaste(std::vector<int>& gathered)
{
    std::size_t at = 0;
    const std::string waste = StockPiles[1];
    for (int slot = 0; slot < PileCardCount(waste); ++slot) {
        const int card = PileCardAt(waste, slot);
        if (card <= 0)
            continue;
        if (at > gathered.size())
            at = 0;
        gathered.insert(gathered.begin() + static_cast<std::ptrdiff_t>(at), card);
        at += 3;
    }
    StockPiles[1].clear();
}

char RedealDealtFace() { return GameParams.TableauDealCount(0) == GameParams.TableauDealFaces(0) ? FaceUp : FaceDown; }

void RedealPlace(std::vector<RedealPlacement>& placed, PileList& piles, const char* prefix, int index, int card,
                 char face, int level)
{
    RemoveCardFromTable(card);
    AppendCardToPile(piles, index, card, face);
    if (&piles == &TableauPiles && GameParams.TableauFanType() == FanType::Grid)
        piles[static_cast<std::size_t>(index)] += "000";
    const std::string name = &piles == &StockPiles ? RedealStockGroupName(index) : prefix + std::to_string(index + 1);
    placed.push_back({card, name, index, level});
}

// The general deal-back: pile after pile up to `perPile` cards each (0: one card to each pile in
// turn), wrapping after the last pile; with stopWhenFull the deal ends when the last pile is full
// and the rest is given back.
std::vector<int> RedealDealToTableau(const std::vector<int>& cards, int perPile, bool stopWhenFull,
                                     std::vector<RedealPlacement>& placed)
{
    const int piles = RedealTableauCount();
    std::vector<int> left;
    if (piles == 0)
        return cards;
    const char face = RedealDealtFace();
    if (GameParams.TableauFanType() == FanType::Grid)
        TableauPiles[0].clear();
    std::vector<int> dealtTo(static_cast<std::size_t>(piles), 0);
    int pile = 0;
    int onPile = 0;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (perPile > 0 && onPile == perPile) {
            onPile = 0;
            if (++pile == piles) {
                if (stopWhenFull) {
                    left.assign(cards.begin() + static_cast<std::ptrdiff_t>(k), cards.end());
                    break;
                }
                pile = 0;
            }
        }
        RedealPlace(placed, TableauPiles, "Fila", pile, cards[k], face, dealtTo[static_cast<std::size_t>(pile)]++);
        if (perPile > 0) {
            ++onPile;
        } else if (++pile == piles) {
            pile = 0;
        }
    }
    if (face == FaceDown && GameParams.TableauDealFaces(0) == 1) {
        for (int i = 0; i < piles; ++i) {
            const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
            if (top > 0)
                SetCardFace(top, FaceUp);
        }
    }
    return left;
}

// Method 6's aces: every ace goes face up to the first empty foundation (one for which none is
// empty stays in the list), aces first in the order they came.
void RedealAcesToFoundations(std::vector<int>& cards, std::vector<RedealPlacement>& placed)
{
    std::stable_partition(cards.begin(), cards.end(), [](int card) { return CardRank(card) == 1; });
    std::vector<int> rest;
    const int foundations = std::clamp(GameParams.FoundationCount(), 0, static_cast<int>(FoundationPiles.size()));
    for (int card : cards) {
        int target = -1;
        if (CardRank(card) == 1) {
            for (int f = 0; f < foundations && target < 0; ++f) {
                if (FoundationPiles[static_cast<std::size_t>(f)].empty())
                    target = f;
            }
        }
        if (target >= 0)
            RedealPlace(placed, FoundationPiles, "Dest", target, card, FaceUp, 0);
        else
            rest.push_back(card);
    }
    cards = rest;
}

// Method 15: a card whose rank is the position counter goes face down to the stock; any other goes
// face up to tableau pile p (1 to 12) or reserve 1 (13), and the counter moves on.
void RedealByRankPlaces(const std::vector<int>& cards, std::vector<RedealPlacement>& placed)
{
    for (int i = 0; i < RedealTableauCount(); ++i)
        TableauPiles[static_cast<std::size_t>(i)].clear();
    if (!ReservePiles.empty())
        ReservePiles[0].clear();
    StockPiles[0].clear();
    int p = 1;
    std::vector<int> levels(14, 0);
    for (int card : cards) {
        if (CardRank(card) == p) {
            RedealPlace(placed, StockPiles, "", 0, card, FaceDown, 0);
            continue;
        }
        if (p <= 12)
            RedealPlace(placed, TableauPiles, "Fila", p - 1, card, FaceUp, levels[static_cast<std::size_t>(p)]++);
        else
            RedealPlace(placed, ReservePiles, "Appogg", 0, card, FaceUp, levels[13]++);
        p = p == 13 ? 1 : p + 1;
    }
}

// Shows the dealing: each placed card flies from the collecting pile to its place, position by
// position across the piles (DealOrder 0) or pile by pile.
void RedealAnimate(std::vector<RedealPlacement> placed, int collecting, bool showBack)
{
    if (GameParams.DealOrder() == 0)
        std::stable_sort(placed.begin(), placed.end(),
                         [](const RedealPlacement& a, const RedealPlacement& b) { return a.level < b.level; });
    const std::string collectingName = RedealStockGroupName(collecting);
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const RedealPlacement& p = placed[k];
        const std::string& pile = TableServices::Get().DescribePile(p.pileName).cards;
        int above = 0;
        const int count = PileCardCount(pile);
        for (int slot = count - 1; slot >= 0 && PileCardAt(pile, slot) != p.card; --slot)
            ++above;
        const int x = TableServices::Get().PileCardLeft(p.pileName, p.pileIndex, above, false);
        const int y = TableServices::Get().PileCardTop(p.pileName, p.pileIndex, above, false);
        const int next = k + 1 < placed.size() ? placed[k + 1].card : 0;
        RedealDealStep(p.card, x, y, next, collectingName, showBack);
    }
    for (int i = 0; i < RedealTableauCount(); ++i)
        TableServices::Get().RestoreTableauCardCorners(i);
}

// The methods that gather, reorder and deal back.
void RedealGatherReorderDeal(int method)
{
    const int collecting = RedealCollectingPile(method);
    const char collectFace = RedealWasteInStockLayout() ? FaceUp : FaceDown;
    std::vector<int> gathered;
    std::vector<RedealPlacement> placed;

    switch (method) {
        case 4:
        case 5:
            RedealGatherTableau(gathered, collecting, collectFace, true);
            return;
        case 11:
        case 12:
            RedealGatherTableau(gathered, collecting, method == 11 ? FaceUp : NoFaceChange, true);
            RedealReversePile(StockPiles[0]);
            if (method == 11)
                return;
            break;
        case 14:
            RedealGatherByLevels(gathered, collecting);
            RedealReversePile(StockPiles[0]);
            return;
        case 8:
            RedealGatherAboveRuns(gathered);
            break;
        case 9:
            for (int i = 0; i < RedealTableauCount(); ++i) {
                if (!RedealKeepsPile(i + 1))
                    RedealGatherCard(PileCardAt(TableauPiles[static_cast<std::size_t>(i)], 0), gathered, collecting,
                                     NoFaceChange);
            }
            break;
        case 18:
        case 22:
            RedealGatherReserves(gathered, collecting, FaceDown, RedealReserveCount());
            return;
        case 16:
            RedealGatherTableau(gathered, collecting, FaceDown, false);
            for (int slot = PileCardCount(StockPiles[1]) - 1; slot >= 0; --slot) {
                const int card = PileCardAt(StockPiles[1], slot);
                if (card > 0)
                    AppendCardToPile(StockPiles, 0, card, FaceDown);
            }
            StockPiles[1].clear();
            ReorderStock();
            ExecuteMove(0, "Mazzo_Vis");
            Services::MainWindow().DecMoveCounter(1);
            return;
        default:
            RedealGatherTableau(gathered, collecting, method == 10 ? FaceDown : NoFaceChange, false);
            if (method == 10)
                RedealGatherReserves(gathered, collecting, FaceDown, RedealReserveCount());
            if (method == 15)
                RedealGatherReserves(gathered, collecting, NoFaceChange, std::min(1, RedealReserveCount()));
            break;
    }

    if (method == 6)
        RedealMixInWaste(gathered);
    std::vector<int> cards = method == 12 || method == 15 ? gathered : ReorderGatheredCards(gathered);

    const int perPile = std::max(1, GameParams.TableauDealCount(0));
    switch (method) {
        case 10:
            StockPiles[static_cast<std::size_t>(collecting)].clear();
            for (int card : cards)
                AppendCardToPile(StockPiles, collecting, card, FaceDown);
            return;
        case 8:
            for (int i = 0; i < RedealTableauCount(); ++i) {
                int level = 0;
                while (PileCardCount(TableauPiles[static_cast<std::size_t>(i)]) < perPile && !cards.empty()) {
                    RedealPlace(placed, TableauPiles, "Fila", i, cards.front(), FaceUp, level++);
                    cards.erase(cards.begin());
                }
            }
            break;
        case 9:
            for (int card : cards)
                AppendCardToPile(StockPiles, 1, card, FaceUp);
            for (int i = 0; i < RedealTableauCount(); ++i) {
                std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
                if (RedealKeepsPile(i + 1))
                    continue;
                if (!RedealPileHoldsCards(pile))
                    pile.clear();
                const int top = PileTopCard(StockPiles[1]);
                if (GameParams.TableauDealCount(i) != 0 && top > 0)
                    RedealPlace(placed, TableauPiles, "Fila", i, top, FaceUp, 0);
            }
            break;
        case 15:
            RedealByRankPlaces(cards, placed);
            break;
        case 6: {
            RedealAcesToFoundations(cards, placed);
            while (cards.size() > 54) {
                RedealPlace(placed, StockPiles, "", 1, cards.back(), FaceUp, 0);
                cards.pop_back();
            }
            // Cards the full tableau cannot take go back to the waste rather than off the table.
            for (int card : RedealDealToTableau(cards, perPile, true, placed))
                RedealPlace(placed, StockPiles, "", 1, card, FaceUp, 0);
            break;
        }
        case 1:
        case 12:
            RedealDealToTableau(cards, perPile, false, placed);
            break;
        default:
            RedealDealToTableau(cards, 0, false, placed);
            break;
    }
    RedealAnimate(placed, collecting, method == 6);
}

// A flight in two legs: first to `offset` pixels above and left of the target, then onto it.
void RedealTwoLegFlight(int card, int fromX, int fromY, int toX, int toY, int offset)
{
    IMoveDrawing& drawing = TableServices::Get();
    const bool faceDown = IsCardFaceDown(card);
    drawing.FlyCardShowing(card, faceDown, fromX, fromY, toX - offset, toY - offset, false);
    BusyWait(10);
    drawing.FlyCardShowing(card, faceDown, toX - offset, toY - offset, toX, toY, true);
}

// Moves the top card of tableau pile `from` to pile `to` (both from 0) with a two-leg flight.
void RedealMoveTopCard(int from, int to, int offset)
{
    const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(from)]);
    if (card <= 0)
        return;
    const std::string fromName = "Fila" + std::to_string(from + 1);
    const std::string toName = "Fila" + std::to_string(to + 1);
    const int fromX = TableServices::Get().PileCardLeft(fromName, from, 0, false);
    const int fromY = TableServices::Get().PileCardTop(fromName, from, 0, false);
    const int toX = TableServices::Get().PileCardLeft(toName, to, 0, true);
    const int toY = TableServices::Get().PileCardTop(toName, to, 0, true);
    TakeCardAndRedraw(card, true);
    RedealTwoLegFlight(card, fromX, fromY, toX, toY, offset);
    AppendCardToPile(TableauPiles, to, card);
    TableServices::Get().RedrawPile(toName, to);
    WaitWithMessages(50);
}

int RedealPilesHoldingCards(int piles)
{
    int holding = 0;
    for (int i = 0; i < piles; ++i) {
        if (RedealPileHoldsCards(TableauPiles[static_cast<std::size_t>(i)]))
            ++holding;
    }
    return holding;
}

}  // namespace

std::vector<int> ReorderGatheredCards(std::vector<int> gathered)
{
    std::vector<int> reordered;
    std::size_t at = gathered.size() / 2;
    while (!gathered.empty()) {
        reordered.push_back(gathered[at]);
        gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(at));
        if (gathered.empty())
            break;
        at += reordered.size() % 2 == 0 ? 5 : 2;
        if (at >= gathered.size())
            at = 0;
    }
    return reordered;
}

void RedealStep(int card, int fromX, int fromY, const std::string& collectingPile)
{
    if (card <= 0)
        return;
    const bool faceDown = IsCardFaceDown(card);
    const PileView collecting = TableServices::Get().DescribePile(collectingPile);
    TakeCardAndRedraw(card, true);
    TableServices::Get().FlyCardShowing(card, faceDown, fromX, fromY, collecting.left, collecting.top, true);
    TableServices::Get().RestoreCardCorners(collecting.left, collecting.top);
    WaitWithMessages(0);
}

void RedealDealStep(int card, int toX, int toY, int nextCard, const std::string& collectingPile, bool showBack)
{
    if (card <= 0)
        return;
    const PileView collecting = TableServices::Get().DescribePile(collectingPile);
    IMoveDrawing& drawing = TableServices::Get();
    if (nextCard <= 0)
        drawing.RedrawPile(collectingPile, collecting.index);
    else if (showBack || IsCardFaceDown(nextCard))
        TableServices::Get().DrawCardBack(collecting.left, collecting.top);
    else
        drawing.DrawCardAt(nextCard, collecting.left, collecting.top, collecting.index);
    drawing.FlyCardShowing(card, IsCardFaceDown(card), collecting.left, collecting.top, toX, toY, true);
    WaitWithMessages(0);
}

void RotatePileTops()
{
    for (int i = 0; i < RedealTableauCount(); ++i) {
        std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        if (PileCardCount(pile) < 2)
            continue;
        const int bottom = PileCardAt(pile, 0);
        pile = pile.substr(3) + pile.substr(0, 3);
        if (bottom <= 0)
            continue;
        SetCardFace(bottom, FaceUp);
        const std::string name = "Fila" + std::to_string(i + 1);
        Services::SpecialFamilies().BounceCard(bottom, i, TableServices::Get().PileCardLeft(name, i, 0, false),
                                               TableServices::Get().PileCardTop(name, i, 0, false));
    }
    TableServices::Get().DrawEmptyStockPlace();
}

void SowPile()
{
    TMainGame& game = *MainGame;
    const int piles = RedealTableauCount();
    int index = game.StockPass() - 2;  // the first redeal (StockPass 2) sows pile 1
    if (index < 0)
        index = 0;
    bool anyLeft = false;
    for (int i = index; i < piles; ++i)
        anyLeft = anyLeft || RedealPileHoldsCards(TableauPiles[static_cast<std::size_t>(i)]);
    if (!anyLeft) {
        ++game.StockPass();
        return;
    }
    while (!RedealPileHoldsCards(TableauPiles[static_cast<std::size_t>(index)])) {
        ++index;
        ++game.StockPass();
    }
    const std::string sownName = "Fila" + std::to_string(index + 1);
    int target = 0;
    for (int left = PileCardCount(TableauPiles[static_cast<std::size_t>(index)]) - 1; left > 0; --left) {
        std::string& sown = TableauPiles[static_cast<std::size_t>(index)];
        const int card = PileCardAt(sown, 0);
        const int fromX = TableServices::Get().PileCardLeft(sownName, index, PileCardCount(sown) - 1, false);
        const int fromY = TableServices::Get().PileCardTop(sownName, index, PileCardCount(sown) - 1, false);
        const std::string toName = "Fila" + std::to_string(target + 1);
        const int toX = TableServices::Get().PileCardLeft(toName, target, 0, true);
        const int toY = TableServices::Get().PileCardTop(toName, target, 0, true);
        sown.erase(0, 3);
        if (card > 0) {
            TableServices::Get().RedrawPile(sownName, index);
            RedealTwoLegFlight(card, fromX, fromY, toX, toY, 15);
            AppendCardToPile(TableauPiles, target, card);
            TableServices::Get().RedrawPile(toName, target);
            WaitWithMessages(50);
        }
        target = target + 1 == piles ? 0 : target + 1;
    }
}

void RedealAlternate()
{
    TMainGame& game = *MainGame;
    const int piles = std::min(8, RedealTableauCount());
    if (RedealPilesHoldingCards(piles) <= 1) {
        StopSounds();
        // The box must take the player's click: the input that the redeal drops ends here.
        Services::MainWindow().SetAppMessageFilter(AppMessageFilter::Saved);
        ShowInfo("Only one pile left.  There are no more redeals.");
        PlaySteps::Get().DeleteLastSnapshots(true, 1);
        return;
    }
    if (game.TutorMode() == 0 || game.TutorMode() == 3) {
        SetSharedInt(SharedInts::DealCounter, GetSharedInt(SharedInts::DealCounter) + 1);
        ReplaceLastGroup(2);
    }
    const bool even = GetSharedInt(SharedInts::DealCounter) % 2 == 0;
    for (int k = 1; k < piles; ++k) {
        if (RedealPilesHoldingCards(piles) <= 1)
            break;
        const int from = even ? piles - k : k - 1;
        const int to = even ? from - 1 : from + 1;
        RedealMoveTopCard(from, to, 30);
    }
}

void DealWasteToReserves()
{
    if (CountCodeInGroups(CodeLog::Undo, 4) > 0)
        return;
    ReplaceLastGroup(4);
    // Reserves 1 to 8 take a card each, empty or not; a game with fewer reserves deals only to the
    // ones on its table (a card dealt past them would leave play).
    const int reserves = std::min(8, RedealReserveCount());
    for (int r = 0; r < reserves && !StockPiles[1].empty(); ++r) {
        WaitWithMessages(10);
        const int card = PileCardAt(StockPiles[1], 0);
        const int fromX = MainGame->StockLeft(1);
        const int fromY = MainGame->StockTop(1);
        const std::string name = "Appogg" + std::to_string(r + 1);
        const int toX = TableServices::Get().PileCardLeft(name, r, 0, true);
        const int toY = TableServices::Get().PileCardTop(name, r, 0, true);
        StockPiles[1].erase(0, 3);
        if (card <= 0)
            continue;
        TableServices::Get().FlyCardShowing(card, false, fromX, fromY, toX, toY, true);
        AppendCardToPile(ReservePiles, r, card, FaceUp);
        TableServices::Get().RedrawPile("Mazzo_Vis", 1);
        TableServices::Get().RedrawPile(name, r);
    }
}

bool RedealChangesTable()
{
    return GameParams.RedealMethod() != 20 || CountCodeInGroups(CodeLog::Undo, 4) == 0;
}

void ReorderStock()
{
    std::string& stock = StockPiles[0];
    std::vector<std::string> cards;
    for (int slot = 0; slot < PileCardCount(stock); ++slot)
        cards.push_back(stock.substr(static_cast<std::size_t>(slot) * 3, 3));
    std::string rebuilt;
    std::size_t at = cards.size() / 2;
    while (!cards.empty()) {
        rebuilt += cards[at];
        cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(at));
        if (cards.empty())
            break;
        at += cards.size() % 2 == 0 ? 5 : 3;
        if (at >= cards.size())
            at = 0;
    }
    stock = rebuilt;
}

void Redeal()
{
    if (!MainGame)
        return;
    const int method = GameParams.RedealMethod();
    if (method != 15 && method != 20)
        ReplaceLastGroup(3);
    {
        RedealFrame frame;
        switch (method) {
            case 7:
                RotatePileTops();
                break;
            case 13:
                SowPile();
                break;
            case 19:
                RedealAlternate();
                break;
            case 20:
                DealWasteToReserves();
                break;
            default:
                RedealGatherReorderDeal(method);
                Services::MainWindow().CardCounterUpdateCard(-1, PileKind::Stock, 0, 0);
                break;
        }
    }
    // The flights drew piecemeal; the table as the model now holds it is drawn once more.
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
}
