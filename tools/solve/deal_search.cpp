// The search over the engine's legal actions (deal_search.h).

// own
#include "tools/solve/deal_search.h"

#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/special_families_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/rules/building_rules.h"
#include "engine/play/drag_state.h"
#include "engine/game/end_game.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/hints/hints.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/play/row_drop.h"
#include "engine/rules/special_building_rules.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "special/deal_checks.h"
#include "table/drawing/pile_drawing.h"
#include "table/table_services.h"
#include "tools/common/headless_play.h"
#include "tools/solve/own_moves.h"
#include "tools/solve/solve_result.h"

// std
#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <queue>
#include <random>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The table's services without their drawing, for the search: the geometry and the hit tests
// stay, the drag picture only keeps its place (DragRect), and no pile, card, mark or buffer is
// drawn. The replay through mouse play runs on the table's own services.
class SearchTableServices : public TableLayerServices {
public:
    void BuildDragImage() override {}
    bool MoveDragImage(int x, int y, bool, bool) override
    {
        TMainGame& game = *MainGame;
        if (std::abs(game.LastDragX() - x) < 1 && std::abs(game.LastDragY() - y) < 1)
            return false;
        DragRect = {x, y, x + CardWidth(), y + DragHeight};
        game.LastDragX() = static_cast<std::int16_t>(x);
        game.LastDragY() = static_cast<std::int16_t>(y);
        return true;
    }
    // The drag state a flight leaves: no card held, a picture one card high at (x, y).
    void HoldNoCardAt(int x, int y)
    {
        TMainGame& game = *MainGame;
        game.MovingCard() = 0;
        game.MovingRunTop() = 0;
        game.LastDragX() = 0;
        game.LastDragY() = 0;
        DragHeight = CardHeight();
        DragRect = {x, y, x + CardWidth(), y + DragHeight};
    }
    // A card flown to a pile (a deal from the stock): where the flight leaves the drag state, with
    // no picture built or moved. The flight holds no card at its end, and its picture is one card
    // high at the card's new place.
    void FlyCardToPile(int, const std::string& pileName, int pileIndex, int slot, int, int, bool) override
    {
        const int count = PileCardCount(PileStringByName(pileName));
        const int n = slot > 0 ? count - (slot - 1) : 0;
        const int x = PileCardLeft(pileName, pileIndex, n, true);
        const int y = PileCardTop(pileName, pileIndex, n, true);
        HoldNoCardAt(x, y);
    }
    // A card's flight (an exchange of two cards, a card sent on by a family's rule): where the
    // flight's end leaves the drag state, with no picture built or moved. A flight that builds its
    // picture holds no card at its end and starts one card high at its start.
    void AnimateCardMove(int, int fromX, int fromY, int toX, int toY, bool, bool, bool shadowAdjust,
                         bool build) override
    {
        if (build)
            HoldNoCardAt(fromX, fromY);
        const int shadow = shadowAdjust ? ShadowOffset() : 0;
        const int endX = IsOnTable(toX - shadow) ? toX : -3 * CardWidth() + shadow;
        const int endY = IsOnTable(toY - shadow) ? toY : -3 * CardHeight() + shadow;
        MoveDragImage(endX, endY, true, true);
    }
    void RedrawCardSlot(int) override {}
    void RepaintAfterCardTaken(int, int, bool, const std::string&) override {}
    void PaintBackgroundAndPresent() override {}
    void DrawTable() override {}
    void RedrawStockGroupTop(int) override {}
    void RedrawPileAndPresent(const std::string&, int) override {}
    void DrawCardOnWindow(int, int, int, int, int) override {}
    void PresentBackBuffer() override {}
    void PresentBackBufferArea(const PixelRect&) override {}
    void DrawHintArrow(int, int, int, int) override {}
    void SetDownDragImage(int, int) override {}
    void RedrawStackDepth(int, int, bool) override {}
    void RestoreCardCorners(int, int) override {}
    void RestoreTableauCardCorners(int) override {}
    void DrawCardAt(int, int, int, int) override {}
    void InvalidateArea(int, int, int, int) override {}
    void RedrawPile(const std::string&, int) override {}
    // Pictures only: the background, a card's back, the marks of selected cards and of full
    // foundations (a selection's cards and the piles are left as they are).
    void PaintConfiguredBackground() override {}
    void DrawBackgroundImage() override {}
    void DrawCardBack(int, int) override {}
    void InvertCard(const PixelRect&) override {}
    void ToggleCardMark(const PixelRect&) override {}
    void DrawSelectedCards() override {}
    void DrawSelectedCardsInverted() override {}
    void MarkFullFoundations(int) override {}
};

SearchTable::SearchTable() : services_(std::make_unique<SearchTableServices>()) { TableServices::Set(services_.get()); }

SearchTable::~SearchTable() { InstallTableServices(true); }

// Whether the game on the table is won: while it goes on, by the family's win test (or the win flag
// its play set); once a move has ended it, by the verdict the end of the game recorded (which
// weighs a target score, and clears the flag).
bool GameEndsWon()
{
    if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
        return LastGameEndWon();
    // A family whose game is won only within a number of moves: a table put in order later ends
    // lost.
    const int limit = FamilyMoveLimit(GameParams.SpecialFamily());
    if (limit > 0 && GetSharedInt(SharedInts::MoveCount) > limit)
        return false;
    return IsGameWon() || GetSharedFlag(SharedFlags::GameWon) != 0;
}

// Whether no move made from the position on the table can end the game won any more: the moves
// of a family that wins only within a number of moves are spent.
bool MovesSpent()
{
    const int limit = FamilyMoveLimit(GameParams.SpecialFamily());
    return limit > 0 && GetSharedInt(SharedInts::MoveCount) >= limit;
}

class LegalActionSearch {
public:
    LegalActionSearch(long long nodeBudget, double secondsBudget, AlikePiles alike)
        : nodeBudget_(nodeBudget), secondsBudget_(secondsBudget), alike_(alike)
    {
    }

    SolveResult Run(long long number)
    {
        start_ = std::chrono::steady_clock::now();
        number_ = number;
        SolveResult result;
        // First with the safe moves to the foundations made at once, best first in half the
        // budget; when that finds no win in its half, depth first (the most promising child first)
        // in the rest: where the estimate misleads, a search that follows one line to its end
        // still finds a win. Where the foundations take whole runs, in a row gathered into one
        // place, and where home columns are fed from reserves the stock deals onto (Royal
        // Parade's deal 1 is won at 5,588 positions of the best-first search), the best-first search has nine tenths (of Accordion's deals 1 to 10 at 10,000
        // positions it won 2 where with half it won 1). When the search ends without a win after
        // it passed other moves by, again over every move (only that one proves a deal
        // unwinnable), in the budget left. Where the rows' building moves were left out
        // (BuildsOnRowCard), that last search comes after one over every other move in half the
        // budget left.
        forceSafe_ = true;
        foundationsKnownByTops_ = FoundationsKnownByTops();
        rowsOfAlikeColumns_ = RowsOfAlikeHomeColumns();
        TakeChainPredecessors();
        sidewaysOut_ = TakesWholeRuns() && GameParams.CardCount() > 52;
        bool won = Search(SearchOrder::BestFirst,
                          TakesWholeRuns() || GathersTheRow() || HomeColumnsFedByReserves() ? 0.9 : 0.5);
        if (!won && !stopped_ && shareSpent_) {
            DealHeadlessGame(number);
            stockDealsCount_ = true;
            won = Search(SearchOrder::DepthFirst, 1.0);
            stockDealsCount_ = false;
        }
        if (!won && !stopped_ && (passedOver_ || rowCardsPassed_)) {
            forceSafe_ = false;
            DealHeadlessGame(number);
            // The rows' building moves, passed over until now, wait for a last search of their own:
            // first every other move again, in half the budget left.
            if (rowCardsPassed_) {
                won = Search(SearchOrder::BestFirst, SpentShare() + (1.0 - SpentShare()) / 2);
                if (!won && !stopped_)
                    DealHeadlessGame(number);
            }
            if (!won && !stopped_) {
                buildsOnRows_ = true;
                won = Search(SearchOrder::BestFirst, 1.0);
            }
        }
        result.nodes = nodes_;
        result.unplayed = unplayed_;
        result.seconds = Elapsed();
        if (won) {
            result.verdict = Verdict::Winnable;
            result.line = RecordLine(number, line_);
        } else {
            result.verdict = cut_ || unplayed_ > 0 ? Verdict::Undecided : Verdict::Unwinnable;
        }
        return result;
    }

private:
    // A position reached: its piles packed into one text (PackPosition), the step that reached it
    // from its parent, and how good it looks.
    struct Reached {
        std::string packed;
        TableSnapshot counters;  // the counters only; the lines are in `packed`
        int parent = -1;
        LegalAction action;
        int depth = 0;
        std::string history;  // the undo snapshots the rules read (PackHistory, PackReadHistory)
    };

    // Whether a rule of the game reads the undo history back as far as it goes: Second Row's stock
    // stops by what was turned since its row of thirteen was last full, which may lie many moves
    // back. What the rule reads of it is little (TrimSecondRowHistory): each position keeps only
    // that, and its key holds what it says (SecondRowHistoryState), so that a position is searched
    // once for each answer its history can give the stock, not once for each line that reached it.
    static bool ReadsWholeHistory() { return GameParams.SpecialFamily() == Family::FillSecondRow; }

    // The undo history cut down to what the rule reads, as one text (as PackHistory's).
    static std::string PackReadHistory()
    {
        TrimSecondRowHistory();
        std::string packed;
        for (const std::vector<std::string>& lines : PileHistory) {
            packed += std::to_string(lines.size()) + '#';
            for (const std::string& line : lines)
                packed += line + '|';
        }
        return packed;
    }

    // Appends the snapshots PackHistory packed to the undo history.
    static void AppendSnapshots(const std::string& packed)
    {
        std::size_t at = 0;
        for (std::size_t list = 0; list < PileHistory.size() && at < packed.size(); ++list) {
            const std::size_t hash = packed.find('#', at);
            const std::size_t count = static_cast<std::size_t>(std::atoll(packed.c_str() + at));
            at = hash + 1;
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t bar = packed.find('|', at);
                PileHistory[list].push_back(packed.substr(at, bar - at));
                at = bar + 1;
            }
        }
    }

    // How many of the latest undo snapshots a position keeps for the rules that read them: a grid
    // whose next card goes beside the card placed last finds that place as the latest snapshot in
    // which it was empty, passing over a snapshot of a card only turned from the stock. That place
    // is the one the family's counter holds, which the position's key counts, so two positions of
    // one key read the same place. Elsewhere the search keeps no history (a rule that counts it
    // would need all of it, which the positions do not hold).
    static std::size_t KeptSnapshots()
    {
        return GameParams.TableauCount() > 0 &&
                       GameParams.TableauBuildRule(0) == static_cast<int>(SpecialCode::AdjacentGridPlace)
                   ? 2
                   : 0;
    }

    // The latest `kept` snapshots of the undo history as one text (each list's line count and '#',
    // then its lines, each closed by '|'); the history is cut to them.
    static std::string PackHistory(std::size_t kept)
    {
        std::string packed;
        for (std::size_t list = 0; list < PileHistory.size(); ++list) {
            std::vector<std::string>& lines = PileHistory[list];
            const std::size_t keep = std::min(lines.size(), kept * static_cast<std::size_t>(SnapshotLines[list]));
            lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(keep));
            packed += std::to_string(lines.size()) + '#';
            for (const std::string& line : lines)
                packed += line + '|';
        }
        return packed;
    }

    // Puts back the undo history PackHistory packed (an empty one for an empty text).
    static void UnpackHistory(const std::string& packed)
    {
        ClearHistory(PileHistory);
        AppendSnapshots(packed);
    }

    static std::string PackPosition(const TableSnapshot& snapshot)
    {
        std::size_t size = 0;
        for (const std::string& line : snapshot.lines)
            size += line.size() + 1;
        std::string packed;
        packed.reserve(size);
        for (const std::string& line : snapshot.lines) {
            packed += line;
            packed += '|';
        }
        return packed;
    }

    // Puts the position on the table; the snapshot it was put back from.
    static TableSnapshot UnpackPosition(const Reached& reached)
    {
        TableSnapshot snapshot = reached.counters;
        std::size_t at = 0;
        while (at < reached.packed.size()) {
            const std::size_t bar = reached.packed.find('|', at);
            snapshot.lines.push_back(reached.packed.substr(at, bar - at));
            at = bar + 1;
        }
        RestoreTableSnapshot(snapshot);
        return snapshot;
    }

    // How near the position on the table looks to a win: cards on the foundations, empty piles and
    // cells, face-down cards, the cards over those the foundations want next (in the columns, and in
    // a waste that is not turned again), cards on a card of another rank than the next higher.
    static int Promise()
    {
        int score = 0;
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        // Where the foundations take whole runs, a suit sent home counts a little more than the
        // run it was in its column (12 links of 4 + 4 a step, 360): else the search left the ace
        // that completes a run in the waste, as a step back.
        const int homeCard = TakesWholeRuns() ? 28 : 20;
        for (int p = 0; p < foundations; ++p)
            score += homeCard * PileCardCount(FoundationPiles[static_cast<std::size_t>(p)]);
        // A game without foundations clears its table to the discard pile (the second waste):
        // each card there counts as a foundation card does.
        if (foundations == 0 && GameParams.SecondWasteCount() > 0)
            score += 20 * PileCardCount(StockPiles[2]);
        // A game with neither foundations nor a discard pile whose columns each start from a rank
        // of their own builds its columns as its home: each card on the chain its column's rule
        // builds from that first card counts as a foundation card does.
        const bool columnsAreHome = ColumnsAreHome();
        const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
        // Where the foundations stop short of the king and climb from the aces, the ranks above
        // them wait out the game elsewhere: on a reserve such a card is as good as home, and a
        // card the foundations take lies there only in the way, the more so the more cards cover it.
        const int highest = foundations > 0 && FoundationsClimbFromAces() ? GameParams.MaxFoundationCards() : 13;
        std::vector<OpenChain> chains;
        bool chainsTaken = false;
        const bool feedsHome = columnsAreHome && HomeColumnsFedByReserves();
        for (int p = 0; p < reserves; ++p) {
            const std::string& cell = ReservePiles[static_cast<std::size_t>(p)];
            const int count = PileCardCount(cell);
            // Where the columns are the home, a cell is there to hold a card a chain wants soon:
            // such a card counts for the cell, another against it. Where the stock deals onto the
            // reserves, they grow many cards deep, and a card a chain wants soon counts against the
            // promise the more cards cover it, as in a column.
            if (!columnsAreHome) {
                score += count == 0 ? 6 : 0;
            } else if (count > 0) {
                if (!chainsTaken) {
                    chains = OpenChains();
                    chainsTaken = true;
                }
                score += WantedSoon(PileTopCard(cell), chains) ? 3 : -3;
                if (feedsHome) {
                    for (int slot = 0; slot + 1 < count; ++slot)
                        if (WantedSoon(PileCardAt(cell, slot), chains))
                            score -= 2 * (count - 1 - slot);
                    score += BuriedPredecessorPromise(cell);
                }
            }
            if (highest >= 1 && highest < 13)
                for (int slot = 0; slot < count; ++slot)
                    score += CardRank(PileCardAt(cell, slot)) > highest ? 20 : -15 * (count - slot);
        }
        // Where the foundations take only whole runs, no single card is wanted next: what counts is
        // the runs built in suit, and the face-down cards under them.
        const bool runs = TakesWholeRuns();
        const unsigned wanted = runs ? 0U : WantedRanks(2);
        // With no redeal, a card turned onto the waste comes back only from the waste's top: each
        // counts as a card gone by, and a card the foundations want soon counts the cards over it,
        // as in a column. (Otherwise the search runs through the stock for the cards it turns up
        // and leaves the tableau's moves that would have taken the waste cards.)
        // Where the columns are the home, the same holds in the last pass through the stock.
        const bool lastPass = GameParams.RedealsAllowed() == 0 ||
                              (columnsAreHome && GameParams.RedealsAllowed() > 0 &&
                               MainGame->StockPass() >= GameParams.RedealsAllowed());
        if (lastPass && GameParams.WasteFaceDown() == 0) {
            const std::string& waste = StockPiles[1];
            const int count = PileCardCount(waste);
            for (int slot = 0; slot < count; ++slot) {
                const int rank = CardRank(PileCardAt(waste, slot));
                score -= 2;
                if (IsWantedRank(wanted, rank))
                    score -= 3 * (count - 1 - slot);
            }
        }
        score += StockDealPromise();
        score += PatternPromise();
        score += RisingRowPromise();
        // A board of a family of its own (the grids put in order by moves and exchanges, the row
        // that closes up) measures its progress by its own score alone: how the cards of a row
        // follow one another says nothing of how near the win is.
        if (ScoresTheBoard())
            return 4 * SettingInt(SettingsRecord::Score);
        if (GathersTheRow())
            return RowPromise();
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        const bool oneCardPlaces = KeepsPlacesForWantedCards();
        const bool rowRefilled = ReadsWholeHistory();
        if (columnsAreHome && HomeColumnsFedByReserves())
            score += DeadSpacePromise();
        for (int p = 0; p < tableau; ++p) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
            const int count = PileCardCount(pile);
            // An empty home column is worth nothing in itself: what counts is its chain. Nor is,
            // where the foundations take whole runs, an empty column that takes only one rank (the
            // king columns that build whole suits): it holds no run moved aside, it only waits for
            // the start of a new one, and the search had kept its kings out of it.
            const int firstRank = GameParams.TableauFirstCard(p);
            // Nor is a place of Second Row's row: its stock stops until the space is filled again.
            // Counted, it had the search send the row's cards away and find the stock shut.
            if (count == 0 && !columnsAreHome && !(runs && firstRank >= 1 && firstRank <= 13) &&
                !(rowRefilled && InSecondRow(p)))
                score += runs ? 60 : 16;
            // A place that holds one card is a cell for the foundations: one that holds a card they
            // take within their next four counts for more than an empty one, so the search keeps
            // such cards there rather than turning them by on the waste.
            if (count == 1 && oneCardPlaces && (WantedCards(PlaceSteps) & DeckBit(PileCardAt(pile, 0))) != 0)
                score += 18;
            if (columnsAreHome)
                score += 20 * HomeChainLength(p);
            int below = 0;
            int run = 0;
            for (int slot = 0; slot < count; ++slot) {
                const int card = PileCardAt(pile, slot);
                const int rank = CardRank(card);
                if (IsCardFaceDown(card)) {
                    score -= runs ? 8 : 3;
                    run = 0;
                } else {
                    if (IsWantedRank(wanted, rank))
                        score -= 3 * (count - 1 - slot);
                    if (slot > 0 && (IsCardFaceDown(below) || CardRank(below) != rank + 1)) {
                        // A card where the pile's own rule puts it (one of its rank, a card
                        // building up) lies in order all the same.
                        score -= IsCardFaceDown(below) || SitsByPileRule(below, card, p) ? 0 : 5;
                        run = 0;
                    } else {
                        run = slot > 0 && runs && ContinuesRun(below, card, p) ? run + 1 : 0;
                    }
                    // Each card of a run in suit counts the more the longer the run under it: the
                    // search builds the runs the foundations take whole rather than many short ones.
                    score += run > 0 ? 4 + 4 * run : 0;
                }
                below = card;
            }
        }
        return score;
    }

    // Where a stock click deals a card onto each of many piles at once (a deal of 20 cards or more)
    // and the foundations take single cards, the depth-first search counts each card dealt out of
    // the stock for the position: such a deal covers nearly every card the foundations want, and the
    // search that weighed only those shuffled the piles between deals without end and never dealt
    // the stock out (Stall Rows). Where a deal covers fewer piles, the runs moved aside make room for
    // it, and counted, the deals cost the depth-first search its wins (Easthaven, Gypsy).
    static int StockDealPromise()
    {
        constexpr int weight = 20;  // a card dealt: a card home
        constexpr int manyCards = 20;
        if (!stockDealsCount_ || GameParams.StockToWaste() != 0 || TakesWholeRuns() ||
            GameParams.StockDealCount() <= 0 || StockPiles.empty())
            return 0;
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        int dealt = 0;
        for (int p = 0; p < tableau; ++p)
            dealt += std::max(0, GameParams.TableauRowDeal(p));
        if (dealt < manyCards)
            return 0;
        return weight * (GameParams.StockDealCount() - PileCardCount(StockPiles[0]));
    }

    // Where a family's cards leave (or its game is won) only once a whole pattern stands on the
    // table (a run of four along a line, a magic square, a ring running ace to king), how near the
    // table is to it as the family reports it: without it every position short of the pattern
    // looked alike, an empty place even better than a card that starts the pattern, and the
    // search turned the stock round without a lead. A point outweighs half an empty place.
    static int PatternPromise() { return 10 * Services::SpecialFamilies().PatternProgress(); }

    // Whether the game's columns are its home: no foundation, no discard pile, and every tableau
    // pile starts from a rank of its own (Eight Kings' kings, the rows that start from a two, a
    // three and a four).
    static bool ColumnsAreHome()
    {
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        if (GameParams.FoundationCount() != 0 || GameParams.SecondWasteCount() != 0 || tableau == 0)
            return false;
        for (int p = 0; p < tableau; ++p)
            if (GameParams.TableauFirstCard(p) < 1 || GameParams.TableauFirstCard(p) > 13)
                return false;
        return true;
    }

    // In a game whose columns are its home: the empty columns of the game's main rule that no card
    // within reach can start, each as good as a lost game. A column takes only its first rank, and
    // only a card on a reserve (at any depth) or lying alone off its own chain in another column
    // can come, and the stock deals no more while a column is empty (StockWaitsForSpaces).
    static int DeadSpacePromise()
    {
        constexpr int deadSpace = -1000;
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        std::array<int, 14> spaces{};
        std::array<int, 14> within{};
        for (int p = 0; p < tableau; ++p) {
            if (GameParams.TableauBuildRule(p) != GameParams.TableauBuildRule(0))
                continue;
            const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
            const int count = PileCardCount(pile);
            const int first = GameParams.TableauFirstCard(p);
            if (count == 0)
                ++spaces[static_cast<std::size_t>(first)];
            else if (count == 1 && CardRank(PileCardAt(pile, 0)) != first)
                ++within[static_cast<std::size_t>(CardRank(PileCardAt(pile, 0)))];
        }
        const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
        for (int p = 0; p < reserves; ++p) {
            const std::string& cell = ReservePiles[static_cast<std::size_t>(p)];
            for (int slot = 0; slot < PileCardCount(cell); ++slot)
                ++within[static_cast<std::size_t>(CardRank(PileCardAt(cell, slot)))];
        }
        int score = 0;
        for (std::size_t rank = 1; rank <= 13; ++rank)
            score += deadSpace * std::max(0, spaces[rank] - within[rank]);
        return score;
    }

    // In a game whose columns are its home: for each card of one deck (by its place in the deck),
    // the cards that must lie in a column's chain before it, those its chain climbs through from
    // the chain's first card. Taken once a deal (the rules do not change within it).
    static inline std::array<std::bitset<52>, 52> chainPredecessors_{};

    static void TakeChainPredecessors()
    {
        for (std::bitset<52>& before : chainPredecessors_)
            before.reset();
        if (!ColumnsAreHome())
            return;
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        for (int p = 0; p < tableau; ++p) {
            // The columns of one rule and first rank ask the same; one of each is enough.
            bool asked = false;
            for (int q = 0; q < p && !asked; ++q)
                asked = TableauPilesShareRules(p, q);
            if (asked)
                continue;
            for (int below = 1; below <= 52; ++below)
                for (int card = 1; card <= 52; ++card)
                    if (card != below && CardRank(card) != GameParams.TableauFirstCard(p) &&
                        SitsByPileRule(below, card, p))
                        chainPredecessors_[static_cast<std::size_t>(IndexInDeck(card))].set(
                            static_cast<std::size_t>(IndexInDeck(below)));
        }
        // Through the whole chain: a card's predecessors' predecessors come before it too.
        for (std::size_t through = 0; through < 52; ++through)
            for (std::bitset<52>& before : chainPredecessors_)
                if (before.test(through))
                    before |= chainPredecessors_[through];
    }

    // A reserve's cards that lie over a card their chain needs before them: a reserve card
    // leaves only for its chain (or a space of its rank), so such a card waits for the one it
    // covers, or for that card's twin of the other deck. With the stock dealing onto the reserves
    // they grow nine cards deep, and the search that weighed only their top cards dealt them into
    // knots it could not undo.
    static int BuriedPredecessorPromise(const std::string& cell)
    {
        constexpr int knot = -12;
        const int count = PileCardCount(cell);
        int score = 0;
        for (int upper = 1; upper < count; ++upper) {
            const int card = PileCardAt(cell, upper);
            if (IsCardFaceDown(card))
                continue;
            const std::bitset<52>& before = chainPredecessors_[static_cast<std::size_t>(IndexInDeck(card))];
            for (int lower = 0; lower < upper; ++lower) {
                const int under = PileCardAt(cell, lower);
                if (!IsCardFaceDown(under) && before.test(static_cast<std::size_t>(IndexInDeck(under))))
                    score += knot;
            }
        }
        return score;
    }

    // Whether the columns are the home and the stock deals onto the reserves, the only other
    // piles, and only while no column is empty (Royal Parade): once the cards that go home at once
    // are gone, few moves are left and the best-first search's order of them decides. (Virginia
    // Reel, whose stock deals at will, is searched as before: weighed as here, its deal 7 was not
    // won in 8,000 positions.)
    static bool HomeColumnsFedByReserves()
    {
        if (!ColumnsAreHome() || !StockWaitsForSpaces())
            return false;
        const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
        for (int p = 0; p < reserves; ++p)
            if (GameParams.ReserveRowDeal(p) > 0)
                return true;
        return false;
    }

    // Whether the stock deals nothing while a column is empty (Royal Parade's reserves wait for
    // its spaces to be filled): a space then has only the cards already dealt to fill it.
    static bool StockWaitsForSpaces() { return GameParams.SpecialFamily() == Family::FillFoundationsBeforeDeal; }

    // How many cards of tableau pile `pile`, from its bottom, lie in order: the first of the pile's
    // first rank, each further one on the card under it by the pile's rule.
    static int HomeChainLength(int pile)
    {
        const std::string& cards = TableauPiles[static_cast<std::size_t>(pile)];
        const int count = PileCardCount(cards);
        int chain = 0;
        int below = 0;
        for (int slot = 0; slot < count; ++slot) {
            const int card = PileCardAt(cards, slot);
            if (IsCardFaceDown(card))
                break;
            if (slot == 0 ? CardRank(card) != GameParams.TableauFirstCard(pile) : !SitsByPileRule(below, card, pile))
                break;
            ++chain;
            below = card;
        }
        return chain;
    }

    // In a game whose columns are its home: a card moved off its column's chain. It only undoes
    // what was built; the search over every move still makes it.
    static bool LeavesHome(const LegalAction& action)
    {
        if (action.kind != ActionKind::Move || action.from.rfind("Fila", 0) != 0 || !ColumnsAreHome())
            return false;
        const int index = std::atoi(action.from.c_str() + 4) - 1;
        if (index < 0 || index >= std::min(GameParams.TableauCount(), MaxTableauPiles))
            return false;
        const std::string& pile = TableauPiles[static_cast<std::size_t>(index)];
        const int chain = HomeChainLength(index);
        for (int slot = 0; slot < chain; ++slot)
            if (PileCardAt(pile, slot) == action.card)
                return true;
        return false;
    }

    // In a game whose columns are its home: a card from elsewhere that lands at the end of its
    // column's chain, where it stays for good; the columns alike in their rules take it alike.
    static bool GoesHome(const LegalAction& action)
    {
        if (action.kind != ActionKind::Move || action.toKind != PileKind::Tableau || action.toIndex < 0 ||
            action.toIndex >= std::min(GameParams.TableauCount(), MaxTableauPiles) || !ColumnsAreHome() ||
            action.from.rfind("Fila", 0) == 0)
            return false;
        const int p = action.toIndex;
        const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
        const int count = PileCardCount(pile);
        if (HomeChainLength(p) != count)
            return false;
        return count == 0 ? CardRank(action.card) == GameParams.TableauFirstCard(p)
                          : SitsByPileRule(PileTopCard(pile), action.card, p);
    }

    // In a game whose columns are its home: for each action, whether it sends a card home to a
    // column that another action could fill otherwise (another card, or the same card's twin from
    // another pile; an empty column alike in its rules counts as the same). Such a move is no
    // longer made at once: which card starts a column decides its suit, and which of two twins
    // goes decides which reserve opens.
    std::vector<bool> ContestedHomes(const std::vector<LegalAction>& actions) const
    {
        std::vector<bool> contested(actions.size(), false);
        if (!HomeColumnsFedByReserves())
            return contested;
        std::vector<std::size_t> homes;
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (GoesHome(actions[i]))
                homes.push_back(i);
        const auto sameHome = [&](const LegalAction& a, const LegalAction& b) {
            if (a.toIndex == b.toIndex)
                return true;
            return PileCardCount(TableauPiles[static_cast<std::size_t>(a.toIndex)]) == 0 &&
                   PileCardCount(TableauPiles[static_cast<std::size_t>(b.toIndex)]) == 0 &&
                   TableauPilesShareRules(a.toIndex, b.toIndex);
        };
        for (std::size_t i : homes)
            for (std::size_t j : homes)
                if (i != j && sameHome(actions[i], actions[j]) &&
                    (actions[i].card != actions[j].card || actions[i].from != actions[j].from))
                    contested[i] = true;
        return contested;
    }

    // In a game whose columns are its home: a card put into a reserve that no column's chain takes
    // next nor after one card more. The cells are kept for the cards wanted soon; the search over
    // every move still makes it.
    static bool WaitsInVain(const LegalAction& action)
    {
        return action.kind == ActionKind::Move && action.toKind == PileKind::Reserve && ColumnsAreHome() &&
               !WantedSoon(action.card);
    }

    // In a game whose columns are its home: whether a column's chain takes `card` next or after one
    // card more.
    static bool WantedSoon(int card) { return WantedSoon(card, OpenChains()); }

    // The columns whose whole pile is their chain, each with its top card and the cards of one
    // deck its rule lays on that top: what WantedSoon asks of the table, taken once where it asks
    // of several cards.
    struct OpenChain {
        int pile = 0;
        int top = 0;
        std::vector<int> next;
    };
    static std::vector<OpenChain> OpenChains()
    {
        std::vector<OpenChain> chains;
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        for (int p = 0; p < tableau; ++p) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
            const int count = PileCardCount(pile);
            if (count == 0 || HomeChainLength(p) != count)
                continue;
            OpenChain& chain = chains.emplace_back();
            chain.pile = p;
            chain.top = PileTopCard(pile);
            for (int between = 1; between <= 52; ++between)
                if (SitsByPileRule(chain.top, between, p))
                    chain.next.push_back(between);
        }
        return chains;
    }

    static bool WantedSoon(int card, const std::vector<OpenChain>& chains)
    {
        for (const OpenChain& chain : chains) {
            if (SitsByPileRule(chain.top, card, chain.pile))
                return true;
            for (int between : chain.next)
                if (SitsByPileRule(between, card, chain.pile))
                    return true;
        }
        return false;
    }

    // Whether the game is a board of a family of its own, with no foundation and no stock, whose
    // cards move alone to their places (a grid, a row that closes up): its score counts the cards
    // put where the win wants them (or gathered on others).
    static bool ScoresTheBoard()
    {
        return GameParams.SpecialFamily() != 0 && GameParams.FoundationCount() == 0 &&
               GameParams.StockGroupCount() == 0 && GameParams.RunMoveRule() == -1;
    }

    // Where a row of ten single-card places is collected once its cards run up across it (Ten in a
    // Row): the cards of the row that fit the one rising run most of them fit count for it, each
    // other card against it (it waits there for another place to empty). Without it a card in a
    // place looked no better than one left in a column, and the search only moved the columns'
    // cards about.
    static int RisingRowPromise()
    {
        constexpr int Places = 10;
        if (GameParams.TableauCount() < Places ||
            GameParams.TableauBuildRule(0) != static_cast<int>(SpecialCode::AnyCardToSpace))
            return 0;
        int best = 0;
        int held = 0;
        for (int place = 0; place < Places; ++place)
            held += PileCardCount(TableauPiles[static_cast<std::size_t>(place)]) > 0 ? 1 : 0;
        for (int start = 1; start <= 13; ++start) {
            int fits = 0;
            for (int place = 0; place < Places; ++place) {
                const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(place)]);
                fits += card > 0 && CardRank(card) == (start - 1 + place) % 13 + 1 ? 1 : 0;
            }
            best = std::max(best, fits);
        }
        // Fewer cards left than a row holds: no run can leave any more.
        const int left = GameParams.CardCount() - PileCardCount(StockPiles[2]);
        if (left > 0 && left < Places)
            return -2000;
        // A card still in the stock or the waste counts against it: the run that takes the
        // columns with it must come last, once the stock is played out.
        const int undealt = PileCardCount(StockPiles[0]) + PileCardCount(StockPiles[1]);
        return 30 * best - 20 * (held - best) - 15 * undealt;
    }

    // Whether the game gathers a row dealt from the stock into one place, a card going onto a card
    // before it (Accordion): the progress is the cards gone under others, not how the row's cards
    // follow one another.
    static bool GathersTheRow() { return GameParams.SpecialFamily() == Family::MatchOneOrThreeLeft; }

    // The row's position in a key: its cards without the gaps its matches left, and the stock.
    // The cards gone under others lie in the order of the matches, and which places the gaps
    // took tells nothing either: both made each order of the same matches a position of its own.
    static void KeepOnlyTheRow(std::vector<std::string>& lines)
    {
        for (std::size_t at = SolveFirstFoundationLine; at < SolveFirstTableauLine && at < lines.size(); ++at)
            lines[at].clear();
        if (SolveFirstTableauLine >= lines.size())
            return;
        const std::string& row = lines[SolveFirstTableauLine];
        std::string cards;
        for (int place = 0; place < PileCardCount(row); ++place)
            if (const int card = PileCardAt(row, place); card > 0)
                cards += CardCodeText(card);
        lines[SolveFirstTableauLine] = cards;
    }

    // The row's promise: each card gone under another counts as a card sent home, each card still
    // showing in the row a little against it. A card dealt to the row costs as much as a card
    // showing, so the search deals only when the row offers nothing better.
    static int RowPromise()
    {
        const std::string& row = TableauPiles[0];
        int showing = 0;
        for (int place = 0; place < PileCardCount(row); ++place)
            showing += PileCardAt(row, place) > 0 ? 1 : 0;
        const int dealt = GameParams.CardCount() - PileCardCount(StockPiles[0]);
        return 20 * (dealt - showing) - 5 * showing;
    }

    // Whether `card` may lie on `below` in tableau pile `pile` by the pile's building rule, asked as
    // a drop on the pile asks it.
    static bool SitsByPileRule(int below, int card, int pile)
    {
        return CheckBuildingRule(below, card, GameParams.TableauFirstCard(pile), GameParams.FoundationBase(0),
                                 GameParams.TableauDirection(pile), GameParams.TableauBuildRule(pile), false,
                                 GameParams.TableauRuleFlag(pile) > 0, pile);
    }

    // The card a moved tableau card lies on; 0 when the card comes from elsewhere or lies at the
    // bottom of its pile.
    static int CardUnderMovedCard(const LegalAction& action)
    {
        if (action.from.rfind("Fila", 0) != 0)
            return 0;
        const int index = std::atoi(action.from.c_str() + 4) - 1;
        if (index < 0 || index >= MaxTableauPiles)
            return 0;
        const std::string& pile = TableauPiles[static_cast<std::size_t>(index)];
        int slot = 0;
        while (slot < PileCardCount(pile) && PileCardAt(pile, slot) != action.card)
            ++slot;
        return slot == 0 || slot >= PileCardCount(pile) ? 0 : PileCardAt(pile, slot - 1);
    }

    // Where the rules tell the columns apart by their places: a whole column moved into an empty
    // column. The table only trades which column is empty, which is mostly a move nothing needs,
    // and the search went round moving the runs from space to space. (Where the columns are alike
    // the position is the same anyway; a column that starts from a set rank is a home, and a card
    // moved into it is progress.) The search over every move still makes it.
    bool MovesWholePileToSpace(const LegalAction& action) const
    {
        if (alike_.tableau || action.kind != ActionKind::Move || action.toKind != PileKind::Tableau ||
            action.toIndex < 0 || action.toIndex >= MaxTableauPiles || action.from.rfind("Fila", 0) != 0 ||
            PileCardCount(TableauPiles[static_cast<std::size_t>(action.toIndex)]) != 0 ||
            GameParams.TableauFirstCard(action.toIndex) > 0)
            return false;
        const int index = std::atoi(action.from.c_str() + 4) - 1;
        if (index < 0 || index >= MaxTableauPiles || index == action.toIndex)
            return false;
        const std::string& pile = TableauPiles[static_cast<std::size_t>(index)];
        return PileCardCount(pile) > 0 && PileCardAt(pile, 0) == action.card;
    }

    // In a game whose foundations take whole runs: a run moved off the card it continues in suit to
    // anywhere but another such card (an empty pile, a card of another suit). It only breaks a run
    // the foundations need whole; the search over every move still makes it.
    static bool BreaksSuitRun(const LegalAction& action)
    {
        if (action.kind != ActionKind::Move || action.toKind == PileKind::Foundation || !TakesWholeRuns())
            return false;
        const auto continues = [&](int parent) { return ContinuesRun(parent, action.card, 0); };
        if (!continues(CardUnderMovedCard(action)))
            return false;
        if (action.toKind != PileKind::Tableau || action.toIndex < 0 || action.toIndex >= MaxTableauPiles)
            return true;
        return !continues(PileTopCard(TableauPiles[static_cast<std::size_t>(action.toIndex)]));
    }

    // A card moved off the card it lies on in order (face up, a rank higher) onto that card's twin
    // of the other deck (the same rank and suit): the two piles only trade which twin is covered.
    // The search over every move still makes it (what lies under the twin left uncovered may
    // matter).
    static bool ShufflesEqualRun(const LegalAction& action)
    {
        if (action.kind != ActionKind::Move || action.toKind != PileKind::Tableau || action.toIndex < 0 ||
            action.toIndex >= MaxTableauPiles || action.from == "Fila" + std::to_string(action.toIndex + 1))
            return false;
        const int parent = CardUnderMovedCard(action);
        if (parent <= 0 || IsCardFaceDown(parent) || CardRank(parent) != CardRank(action.card) + 1)
            return false;
        const int target = PileTopCard(TableauPiles[static_cast<std::size_t>(action.toIndex)]);
        return target > 0 && !IsCardFaceDown(target) && CardRank(target) == CardRank(parent) &&
               CardSuit(target) == CardSuit(parent);
    }

    // In a game of two decks or more whose foundations take whole runs: a run moved off a card of
    // the next higher rank but another suit onto another such card. It builds no more in suit than
    // before and turns no card, and with two decks each run has twice the places to go sideways;
    // the search over every move still makes it (the card left uncovered may take a run in suit).
    // With one deck (Simple Simon, Spiderette) such moves are how the suits are sorted, and they
    // stay in every pass.
    bool MovesSideways(const LegalAction& action) const
    {
        if (!sidewaysOut_ || action.kind != ActionKind::Move || action.toKind != PileKind::Tableau ||
            action.toIndex < 0 || action.toIndex >= MaxTableauPiles)
            return false;
        const auto holds = [&](int parent) {
            return parent > 0 && !IsCardFaceDown(parent) && CardRank(parent) == CardRank(action.card) + 1 &&
                   !ContinuesRun(parent, action.card, 0);
        };
        return holds(CardUnderMovedCard(action)) &&
               holds(PileTopCard(TableauPiles[static_cast<std::size_t>(action.toIndex)]));
    }

    // Whether `card` lying on `below` in tableau pile `pile` continues a run the foundations take
    // whole: the next lower rank, of the suit (or of the colour, where the game's runs are of one
    // colour) by the building rules' own test.
    static bool ContinuesRun(int below, int card, int pile)
    {
        if (below <= 0 || card <= 0 || IsCardFaceDown(below) || IsCardFaceDown(card) ||
            CardRank(below) != CardRank(card) + 1)
            return false;
        BuildingRuleQuery query;
        query.top = below;
        query.card = card;
        query.firstCard = GameParams.TableauFirstCard(pile);
        query.base = GameParams.FoundationBase(0);
        query.direction = GameParams.TableauDirection(pile);
        query.code = GameParams.CheckRunOnDrop() == 11 ? BuildingCode::SameColour : BuildingCode::InSuit;
        query.pileIndex = pile;
        return CommonBuildingTest(query);
    }

    // A card moved to an empty foundation when it was already moved to another empty foundation of
    // the same rules (`started` holds the foundations this position's moves started): the two
    // positions differ only in the order of the foundations, which nothing in a game without a
    // family of its own reads unless a foundation's rule reads the foundation's number.
    // With `placesAlike`, foundations of the same settings count as alike even where their rule
    // reads the target's number (a group of foundations that takes each suit once): the first
    // passes start only the first of them, and the search over every move tries the others.
    static bool StartsAlikeFoundationAgain(const LegalAction& action, std::vector<int>& started,
                                           bool placesAlike = false)
    {
        if (action.kind != ActionKind::Move || action.toKind != PileKind::Foundation || action.toIndex < 0 ||
            action.toIndex >= MaxFoundations || GameParams.SpecialFamily() != 0 ||
            PileCardCount(FoundationPiles[static_cast<std::size_t>(action.toIndex)]) != 0)
            return false;
        const int f = action.toIndex;
        const auto alike = [&](int g) {
            return GameParams.FoundationBase(g) == GameParams.FoundationBase(f) &&
                   GameParams.FoundationDirection(g) == GameParams.FoundationDirection(f) &&
                   GameParams.FoundationBuildRule(g) == GameParams.FoundationBuildRule(f) &&
                   GameParams.FoundationFullCount(g) == GameParams.FoundationFullCount(f) &&
                   (placesAlike || !BuildingCodeReadsPlaces(GameParams.FoundationBuildRule(f), true));
        };
        for (std::size_t k = 0; k + 1 < started.size(); k += 2)
            if (started[k] == action.card && alike(started[k + 1]))
                return true;
        started.push_back(action.card);
        started.push_back(f);
        return false;
    }

    // Whether the foundations are the only piles that take a card from the player: no tableau pile
    // builds, there is no reserve, and the foundations share one rule that builds one way and reads
    // no other pile than the target, whose own settings are the same for every foundation (Tam
    // O'Shanter, Auld Lang Syne). A card sent home there only uncovers the card under it, so the
    // first passes make such a move at once unless another card could go onto the same foundation
    // (SharesItsFoundation): two threes on top of two piles and one foundation at the two, the
    // three that goes decides which pile opens. The search over every move still tries the others.
    static bool OnlyFoundationsTakeCards()
    {
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        if (GameParams.SpecialFamily() != 0 || GameParams.ReserveCount() != 0 || foundations == 0 || tableau == 0)
            return false;
        for (int p = 0; p < tableau; ++p)
            if (GameParams.TableauBuildRule(p) != BuildingCode::NoBuilding)
                return false;
        for (int f = 0; f < foundations; ++f)
            if (GameParams.FoundationBase(f) != GameParams.FoundationBase(0) ||
                GameParams.FoundationDirection(f) != GameParams.FoundationDirection(0) ||
                GameParams.FoundationDirection(f) == BuildDirection::Either ||
                GameParams.FoundationBuildRule(f) != GameParams.FoundationBuildRule(0) ||
                GameParams.FoundationFullCount(f) != GameParams.FoundationFullCount(0) ||
                BuildingCodeReadsPlaces(GameParams.FoundationBuildRule(f), false))
                return false;
        return true;
    }

    // Whether a position's key knows each foundation only by its count of cards and the cards its
    // top takes next, in sorted order: where only the foundations take cards and they share one
    // rule that reads no other pile (OnlyFoundationsTakeCards), and no card comes back off them,
    // nothing else of a foundation matters to the rest of the game. Tam O'Shanter's foundations
    // build up regardless of suit from any ace: keyed by their cards, the same piles met again with
    // the foundations' suits and places in every order, and each deal stayed undecided at 20,000
    // positions.
    static bool FoundationsKnownByTops()
    {
        return OnlyFoundationsTakeCards() && GameParams.FoundationPickUpRule() == 0;
    }

    // Where the columns are the home and the rules read no column's place (no family, or the one
    // that only holds the reserves' deal back while a column is empty), the runs of neighbouring
    // columns that start from one rank under one rule, as first column and count: the columns of a
    // run are alike, and a position's key takes them in sorted order. Royal Parade's rows of eight
    // keyed by place made every order of the same cards in a row a position of its own.
    static std::vector<int> RowsOfAlikeHomeColumns()
    {
        std::vector<int> rows;
        const int family = GameParams.SpecialFamily();
        if (!ColumnsAreHome() || (family != 0 && family != Family::FillFoundationsBeforeDeal))
            return rows;
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        for (int first = 0; first < tableau;) {
            int last = first + 1;
            while (last < tableau && TableauPilesShareRules(first, last) &&
                   GameParams.TableauRowDeal(last) == GameParams.TableauRowDeal(first))
                ++last;
            if (last - first > 1) {
                rows.push_back(first);
                rows.push_back(last - first);
            }
            first = last;
        }
        return rows;
    }

    // Whether another card than `action`'s could go onto the foundation `action` moves its card to.
    static bool SharesItsFoundation(const LegalAction& action, const std::vector<LegalAction>& actions)
    {
        return std::any_of(actions.begin(), actions.end(), [&](const LegalAction& other) {
            return other.kind == ActionKind::Move && other.toKind == PileKind::Foundation &&
                   other.card != action.card && other.toIndex == action.toIndex && other.from.rfind("Dest", 0) != 0;
        });
    }

    // Whether the foundations take only completed runs, a whole suit at once: none takes a card
    // from the player. Where some foundation builds card by card (the kings' piles beside a pile
    // that takes pairs by itself), a card is wanted there next and runs count for nothing.
    static bool TakesWholeRuns()
    {
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        for (int p = 0; p < foundations; ++p)
            if (GameParams.FoundationBuildRule(p) != 4)
                return false;
        return foundations > 0;
    }

    // The winning line played again from the deal through the same routines, with the piles each
    // step left (what mouse play must leave too).
    static std::vector<SolveStep> RecordLine(long long number, const std::vector<LegalAction>& actions)
    {
        return ::RecordLine(number, actions);
    }

    // The rank of the lowest top card of the foundations (0 while one is empty).
    static int LowestFoundationRank()
    {
        int lowest = 13;
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        for (int p = 0; p < foundations; ++p) {
            const int top = PileTopCard(FoundationPiles[static_cast<std::size_t>(p)]);
            lowest = std::min(lowest, top > 0 ? std::max(CardRank(top), 0) : 0);
        }
        return foundations > 0 ? lowest : 0;
    }

    // Whether every foundation builds up from the ace (Klondike, FreeCell, Forty Thieves), or every
    // one takes whole runs (Spider and its kin, where the runs count
    // instead): the lowest foundation's top rank then tells which cards are wanted next.
    static bool FoundationsClimbFromAces()
    {
        if (TakesWholeRuns())
            return true;
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        for (int p = 0; p < foundations; ++p)
            if (GameParams.FoundationDirection(p) != BuildDirection::Up || GameParams.FoundationBase(p) != 1)
                return false;
        return true;
    }

    // The rank a foundation's code for its first card asks for; 0 where the code names none.
    static int BaseRank(int base)
    {
        if (base >= 1 && base <= 13)
            return base;
        switch (base) {
            case 80:
            case 81:
            case 85:
                return 1;
            case 84:
                return 13;
            case 90:
                return 2;
            default:
                return 0;
        }
    }

    // The rank an empty foundation starts from: the rank its code for its first card names, else the
    // rank the started foundations began with where the deal sets it, else the ace (the king for a
    // foundation that builds down).
    static int FirstRankOf(int p)
    {
        int rank = BaseRank(GameParams.FoundationBase(p));
        if (rank != 0)
            return rank;
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        for (int f = 0; f < foundations; ++f)
            if (PileCardCount(FoundationPiles[static_cast<std::size_t>(f)]) > 0)
                return CardRank(PileCardAt(FoundationPiles[static_cast<std::size_t>(f)], 0));
        return GameParams.FoundationDirection(p) == BuildDirection::Down ? 13 : 1;
    }

    static std::uint64_t DeckBit(int card) { return std::uint64_t{1} << static_cast<unsigned>(IndexInDeck(card)); }

    // The cards (of one deck, a bit each by its place in the deck) that foundation `p` takes within
    // its next `steps` cards, asked of the foundation's own building test: the cards it lays on
    // its top card (where it is empty, the cards of its first rank), then the cards it lays on
    // those. Remembered by the foundation's top, so a position asks the test only for foundations
    // it has not met before.
    static std::uint64_t CardsTakenNext(int p, int steps)
    {
        const std::string& pile = FoundationPiles[static_cast<std::size_t>(p)];
        const int count = PileCardCount(pile);
        const int most = GameParams.MaxFoundationCards() > 0 ? GameParams.MaxFoundationCards() : 1 << 20;
        const int firstRank = count == 0 ? FirstRankOf(p) : 0;
        const std::string key = std::to_string(p) + ':' + std::to_string(count) + ':' +
                                std::to_string(count > 0 ? PileTopCard(pile) : firstRank) + ':' +
                                std::to_string(steps);
        static std::unordered_map<std::string, std::uint64_t> known;
        if (const auto found = known.find(key); found != known.end())
            return found->second;
        const auto takes = [&](int top, int card) {
            return CheckBuildingRule(top, card, GameParams.FoundationBase(p), GameParams.FoundationBase(p),
                                     GameParams.FoundationDirection(p), GameParams.FoundationBuildRule(p), true, false,
                                     p);
        };
        std::uint64_t mask = 0;
        std::vector<int> tops;
        int laid = count;
        if (count == 0) {
            for (int card = 1; card <= 52; ++card)
                if (CardRank(card) == firstRank) {
                    tops.push_back(card);
                    mask |= DeckBit(card);
                }
            --steps;
            ++laid;
        } else {
            tops.push_back(PileTopCard(pile));
        }
        for (int k = 0; k < steps && laid < most && !tops.empty(); ++k, ++laid) {
            std::vector<int> next;
            for (int card = 1; card <= 52; ++card)
                for (int top : tops)
                    if (takes(top, card)) {
                        next.push_back(card);
                        mask |= DeckBit(card);
                        break;
                    }
            tops = std::move(next);
        }
        known.emplace(key, mask);
        return mask;
    }

    // The cards (a bit each by its place in the deck) the foundations take within their next
    // `steps` cards, by their own building tests (CardsTakenNext).
    static std::uint64_t WantedCards(int steps)
    {
        std::uint64_t mask = 0;
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        for (int p = 0; p < foundations; ++p)
            if (GameParams.MaxFoundationCards() <= 0 ||
                PileCardCount(FoundationPiles[static_cast<std::size_t>(p)]) < GameParams.MaxFoundationCards())
                mask |= CardsTakenNext(p, steps);
        return mask;
    }

    // Whether the places of one card each are kept for the cards the foundations want soon: a game
    // with foundations whose waste is turned over again. Where the waste is gone through once
    // (Carpet), a card turned by comes back only from the waste's top, and a place is better
    // filled with whatever card would else be buried there.
    static bool KeepsPlacesForWantedCards()
    {
        return GameParams.MaxTableauCards() == 1 && GameParams.FoundationCount() > 0 &&
               GameParams.RedealsAllowed() != 0;
    }

    // How far ahead a card in a one-card place counts as wanted: the cards a foundation takes
    // within its next four (of Odd and Even's deals 1 to 20 at 2 s, four cards won 3, three won 1
    // and five won 2).
    static constexpr int PlaceSteps = 4;

    // Where the rows of eight feed each other (a place takes a card from the row below, onto an
    // empty place or down in the other colour): a card built onto a card. Filling the gaps alone
    // clears the rows, and with the building moves as well the search wandered among the cards
    // stacked in the rows and won no deal. The search over every move still makes them.
    static bool BuildsOnRowCard(const LegalAction& action)
    {
        if (action.kind != ActionKind::Move || action.toKind != PileKind::Tableau || action.toIndex < 0 ||
            action.toIndex >= MaxTableauPiles ||
            GameParams.TableauBuildRule(0) != static_cast<int>(SpecialCode::RowsOfEightFeedEachOther))
            return false;
        return PileCardCount(TableauPiles[static_cast<std::size_t>(action.toIndex)]) > 0;
    }

    // A card put into an empty place of a game whose places hold one card each (the places are cells
    // for the foundations), when no foundation takes it within its next four cards: it only fills
    // a place a wanted card may need. The search over every move still makes it.
    static bool ParksUnwantedCard(const LegalAction& action)
    {
        if (action.kind != ActionKind::Move || action.toKind != PileKind::Tableau || !KeepsPlacesForWantedCards() ||
            action.from.rfind("Fila", 0) == 0)
            return false;
        return (WantedCards(PlaceSteps) & DeckBit(action.card)) == 0;
    }

    // The ranks the foundations take within their next `steps` cards, one bit a rank (bit 1 the
    // ace). Where every foundation climbs from the ace, every rank up to `steps` above the lowest
    // foundation's top (the cards below it are wanted by that foundation too); elsewhere each
    // foundation's next ranks in its own direction, round the corner from king to ace, a
    // foundation that has climbed past thirteen cards coming down again, an empty one its first
    // card's rank (the rank the started foundations began with where the deal sets it).
    static unsigned WantedRanks(int steps)
    {
        unsigned mask = 0;
        const auto mark = [&](int rank) { mask |= 1U << static_cast<unsigned>((rank + 25) % 13 + 1); };
        if (FoundationsClimbFromAces()) {
            for (int rank = 1; rank <= std::min(LowestFoundationRank() + steps, 13); ++rank)
                mark(rank);
            return mask;
        }
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        int dealtBase = 0;
        for (int p = 0; p < foundations && dealtBase == 0; ++p)
            if (PileCardCount(FoundationPiles[static_cast<std::size_t>(p)]) > 0)
                dealtBase = CardRank(PileCardAt(FoundationPiles[static_cast<std::size_t>(p)], 0));
        for (int p = 0; p < foundations; ++p) {
            const std::string& pile = FoundationPiles[static_cast<std::size_t>(p)];
            const int count = PileCardCount(pile);
            if (count >= GameParams.MaxFoundationCards() && GameParams.MaxFoundationCards() > 0)
                continue;
            // A foundation of a rule of its own (by twos, by threes) steps as its own test lays cards.
            if (GameParams.FoundationBuildRule(p) >= BuildingCode::FirstSpecial) {
                const std::uint64_t cards = CardsTakenNext(p, steps);
                for (int card = 1; card <= 52; ++card)
                    if ((cards & DeckBit(card)) != 0)
                        mark(CardRank(card));
                continue;
            }
            const int direction = GameParams.FoundationDirection(p);
            int step = direction == BuildDirection::Down ? -1 : 1;
            int rank = 0;
            if (count == 0) {
                rank = BaseRank(GameParams.FoundationBase(p));
                if (rank == 0)
                    rank = dealtBase > 0 ? dealtBase : step < 0 ? 13 : 1;
                mark(rank);
            } else {
                rank = CardRank(PileTopCard(pile));
                if (step > 0 && count >= 13) {
                    // Past the king the foundation turns round: the second king, then down.
                    if (count == 13)
                        mark(rank);
                    step = -1;
                }
            }
            for (int k = 1; k <= steps; ++k) {
                mark(rank + k * step);
                if (direction == BuildDirection::Either)
                    mark(rank - k * step);
            }
        }
        return mask;
    }

    static bool IsWantedRank(unsigned wanted, int rank)
    {
        return rank >= 1 && rank <= 13 && (wanted & (1U << static_cast<unsigned>(rank))) != 0;
    }

    // A move to a foundation that no card can need to build on any more. Where every foundation
    // climbs from the ace: its rank at most two above the lowest foundation's top. Elsewhere (kings
    // down, a turn at the king, a base the deal sets) by the cards laid: the target foundation holds
    // at most one card more than the foundation that holds the fewest.
    static bool IsSafeFoundationMove(const LegalAction& action)
    {
        if (action.kind != ActionKind::Move || action.toKind != PileKind::Foundation)
            return false;
        const int rank = CardRank(action.card);
        if (rank < 1 || rank > 13)
            return false;
        if (FoundationsClimbFromAces())
            return rank <= LowestFoundationRank() + 2;
        const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
        if (action.toIndex < 0 || action.toIndex >= foundations)
            return false;
        if (StartsChoosingFoundation(action))
            return false;
        int fewest = 1 << 20;
        for (int p = 0; p < foundations; ++p)
            fewest = std::min(fewest, PileCardCount(FoundationPiles[static_cast<std::size_t>(p)]));
        return PileCardCount(FoundationPiles[static_cast<std::size_t>(action.toIndex)]) <= fewest + 1;
    }

    // A card that starts an empty foundation whose rule reads the other piles (the first ace that
    // names the suit going up, the first ace or king that sets the colours of a pair): which card
    // starts it chooses what the other foundations may take later, so it is a choice, never a move
    // made at once.
    static bool StartsChoosingFoundation(const LegalAction& action)
    {
        if (action.toIndex < 0 || action.toIndex >= MaxFoundations ||
            PileCardCount(FoundationPiles[static_cast<std::size_t>(action.toIndex)]) != 0)
            return false;
        return BuildingCodeReadsPlaces(GameParams.FoundationBuildRule(action.toIndex), true);
    }

    // Whether a tableau top card goes onto the second waste by its rank against the waste's top
    // (Golf, Putt Putt, Relaxed Golf): the second waste is a discard pile only its top is read of.
    static bool BuildsOnDiscardTop()
    {
        const int family = GameParams.SpecialFamily();
        return family == Family::ToWasteByRuleA || family == Family::ToWasteUpOrDown ||
               family == Family::ToWasteByRuleB;
    }

    // A press on a tableau pile whose top card lies face down, in a game not played by such presses:
    // it turns that card.
    static bool IsTurnOfFaceDownCard(const LegalAction& action)
    {
        if (action.kind != ActionKind::PileClick || action.pile < 0 || action.pile >= MaxTableauPiles)
            return false;
        const int family = GameParams.SpecialFamily();
        if (family == Family::ToWasteByRuleA || family == Family::ToWasteUpOrDown || family == Family::ToWasteByRuleB)
            return false;
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(action.pile)]);
        return top > 0 && IsCardFaceDown(top);
    }

    double Elapsed() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

    // The position as one text: the piles (those alike in sorted order) and the counters a move
    // changes, hashed. The lines are ordered by reference and the text is written into storage the
    // search keeps: a key is taken of every position reached, hundreds a position searched.
    std::uint64_t PositionKey(const TableSnapshot& snapshot) const
    {
        const std::vector<std::string>& lines = snapshot.lines;
        keyOrder_.clear();
        for (const std::string& line : lines)
            keyOrder_.push_back(&line);
        const auto sortRange = [&](std::size_t first, int count) {
            const std::size_t last = std::min(lines.size(), first + static_cast<std::size_t>(std::max(count, 0)));
            if (first < last)
                std::sort(keyOrder_.begin() + static_cast<std::ptrdiff_t>(first),
                          keyOrder_.begin() + static_cast<std::ptrdiff_t>(last),
                          [](const std::string* a, const std::string* b) { return *a < *b; });
        };
        // In the games played by selections the second waste and the foundations are discard
        // piles: the order in which the cards went there changes nothing, and kept, it would make
        // every order of the same removals a position of its own.
        std::vector<std::string> discarded;
        if (PlaysBySelections() && GameParams.SpecialFamily() != Family::BaccaratPoints) {
            std::vector<std::size_t> discards = {2};
            const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
            for (int p = 0; p < foundations; ++p)
                discards.push_back(SolveFirstFoundationLine + static_cast<std::size_t>(p));
            discarded.reserve(discards.size());
            for (std::size_t at : discards) {
                if (at >= lines.size())
                    continue;
                const std::string& line = lines[at];
                if (line.size() % 4 != 0)
                    continue;
                std::vector<std::string> cards;
                for (std::size_t c = 0; c < line.size(); c += 4)
                    cards.push_back(line.substr(c, 4));
                std::sort(cards.begin(), cards.end());
                std::string& sorted = discarded.emplace_back();
                for (const std::string& card : cards)
                    sorted += card;
                keyOrder_[at] = &sorted;
            }
        }
        // The discard pile of the games that build on it (Golf and its kin) counts by its size and
        // its top card: the rules read only its top, and no card beneath it comes back. Keyed by
        // its whole order, every order of the same discards was a position of its own, and no deal
        // was ever proved lost.
        std::string& discardTop = discardTop_;
        if (BuildsOnDiscardTop() && lines.size() > 2 && lines[2].size() % 4 == 0) {
            const std::string& line = lines[2];
            discardTop = std::to_string(line.size() / 4) + ':' + line.substr(line.size() >= 4 ? line.size() - 4 : 0);
            keyOrder_[2] = &discardTop;
        }
        // The gathering games key a copy of the lines cut down to their row.
        std::vector<std::string> rowOnly;
        if (GathersTheRow()) {
            rowOnly.reserve(keyOrder_.size());
            for (const std::string* line : keyOrder_)
                rowOnly.push_back(*line);
            KeepOnlyTheRow(rowOnly);
            for (std::size_t at = 0; at < rowOnly.size(); ++at)
                keyOrder_[at] = &rowOnly[at];
        }
        // Foundations known by what their tops take, in sorted order (FoundationsKnownByTops).
        std::vector<std::string>& byTops = foundationsByTops_;
        if (foundationsKnownByTops_) {
            const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
            byTops.resize(static_cast<std::size_t>(foundations));
            for (int p = 0; p < foundations; ++p) {
                const std::size_t at = SolveFirstFoundationLine + static_cast<std::size_t>(p);
                if (at >= lines.size())
                    break;
                std::string& line = byTops[static_cast<std::size_t>(p)];
                line = std::to_string(PileCardCount(FoundationPiles[static_cast<std::size_t>(p)])) + ':' +
                       std::to_string(CardsTakenNext(p, 1));
                keyOrder_[at] = &line;
            }
            sortRange(SolveFirstFoundationLine, foundations);
        }
        if (alike_.tableau)
            sortRange(SolveFirstTableauLine, std::min(GameParams.TableauCount(), MaxTableauPiles));
        else
            for (std::size_t k = 0; k + 1 < rowsOfAlikeColumns_.size(); k += 2)
                sortRange(SolveFirstTableauLine + static_cast<std::size_t>(rowsOfAlikeColumns_[k]),
                          rowsOfAlikeColumns_[k + 1]);
        if (alike_.reserves)
            sortRange(SolveFirstReserveLine, std::min(GameParams.ReserveCount(), MaxReserves));
        std::string& text = keyText_;
        text.clear();
        for (const std::string* line : keyOrder_) {
            text += *line;
            text += '|';
        }
        // With redeals without end, the passes through the stock limit nothing: counted, they would
        // make every pass a new position and the search would go round the stock for ever. Only
        // the parity of the deals is kept, which some games' redeals read.
        if (GameParams.RedealsAllowed() < 0)
            text += "-," + std::to_string(snapshot.dealCounter % 2);
        else
            text += std::to_string(snapshot.stockPass) + ',' + std::to_string(snapshot.dealCounter);
        for (int counter : snapshot.specialCounters)
            text += ',' + std::to_string(counter);
        text += ",u" + snapshot.undoCodes;
        // Where a target score decides the game, the same piles with another score are another
        // position.
        if (GameParams.TargetScore() != 0)
            text += ",s" + snapshot.score;
        // Where the game must be won within a number of moves, the same piles reached in fewer
        // moves are another position: more moves are left from them.
        if (FamilyMoveLimit(GameParams.SpecialFamily()) > 0)
            text += ",m" + std::to_string(snapshot.moveCount);
        // Where the stock reads the history, the same piles with another answer from it to come are
        // another position; the undo history on the table is the position's.
        if (ReadsWholeHistory())
            text += ",h" + SecondRowHistoryState();
        return std::hash<std::string>{}(text);
    }

    // Higher first: cards to the foundations and selections that take cards off the table, then
    // moves that uncover a card or empty a pile, moves out of the reserves, the other moves,
    // presses on piles and the stock, and last the moves into a reserve.
    static int ActionOrder(const LegalAction& action)
    {
        switch (action.kind) {
            case ActionKind::Selection:
                return 100;
            case ActionKind::PileClick:
                return 30;
            case ActionKind::StockClick:
                return 20;
            case ActionKind::Move:
                break;
        }
        if (action.toKind == PileKind::Foundation)
            return 100;
        int order = 40;
        if (action.from.rfind("Fila", 0) == 0) {
            const int index = std::atoi(action.from.c_str() + 4) - 1;
            const std::string& pile = TableauPiles[static_cast<std::size_t>(index)];
            const int count = PileCardCount(pile);
            int slot = 0;
            while (slot < count && PileCardAt(pile, slot) != action.card)
                ++slot;
            if (slot == 0)
                order += 25;  // the pile empties
            else if (IsCardFaceDown(PileCardAt(pile, slot - 1)))
                order += 35;  // a card turns up
            else
                order += std::max(0, 20 - count + slot);  // fewer cards left over the next one down
            // The nearer a card the foundations wait for lies under the moved one, the better.
            const unsigned wanted = WantedRanks(1);
            for (int under = slot - 1; under >= 0; --under) {
                const int card = PileCardAt(pile, under);
                if (!IsCardFaceDown(card) && IsWantedRank(wanted, CardRank(card))) {
                    order += std::max(0, 16 - 4 * (slot - 1 - under));
                    break;
                }
            }
        } else if (action.from.rfind("Appogg", 0) == 0) {
            order += 15;
        } else if (action.from == "Mazzo_Vis") {
            order += 10;
        }
        if (action.toKind == PileKind::Reserve)
            order -= 30;
        // A pile emptied is worth more free than filled again.
        if (action.toKind == PileKind::Tableau && action.toIndex >= 0 && action.toIndex < MaxTableauPiles &&
            PileCardCount(TableauPiles[static_cast<std::size_t>(action.toIndex)]) == 0)
            order -= 15;
        return order;
    }

    void Progress()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastProgress_ < std::chrono::seconds(2))
            return;
        lastProgress_ = now;
        std::fprintf(stderr, "\rdeal %lld: %lld nodes, depth %zu, %.0f s   ", number_, nodes_, line_.size() + depth_,
                     Elapsed());
    }

    // Whether the deal's budget is spent (the search stops for good) or the share of it this search
    // may use (`share` of the nodes and the seconds).
    bool OutOfBudget(double share)
    {
        // The clock at every position: a position costs far more than a look at it.
        if (nodes_ >= nodeBudget_ || Elapsed() >= secondsBudget_) {
            cut_ = true;
            stopped_ = true;
        }
        if (share < 1.0 && (static_cast<double>(nodes_) >= share * static_cast<double>(nodeBudget_) ||
                            Elapsed() >= share * secondsBudget_))
            shareSpent_ = true;
        return stopped_ || shareSpent_;
    }

    // The share of the budget spent so far: of the nodes or of the seconds, whichever is more.
    double SpentShare() const
    {
        return std::min(1.0, std::max(static_cast<double>(nodes_) / static_cast<double>(nodeBudget_),
                                      Elapsed() / secondsBudget_));
    }

    enum class SearchOrder { BestFirst, DepthFirst };

    // Best first: the most promising position reached and not yet searched is searched next (the
    // deeper first among equals). Depth first: the children of the position searched last come
    // next, the most promising first. Every position is searched once (the table of keys); the
    // search space is exhausted when no position is left.
    bool Search(SearchOrder order, double share)
    {
        seen_.clear();
        reached_.clear();
        shareSpent_ = false;
        using Open = std::tuple<int, int, int>;  // promise, depth, index
        std::priority_queue<Open> open;
        std::vector<int> stack;
        std::vector<Open> children;
        const bool depthFirst = order == SearchOrder::DepthFirst;
        CompactUndoCodes();
        TableSnapshot start = TakeTableSnapshot();
        seen_.insert(PositionKey(start));
        const bool onlyFoundationsTake = OnlyFoundationsTakeCards();
        const std::size_t kept = KeptSnapshots();
        const bool wholeHistory = ReadsWholeHistory();
        reached_.push_back({PackPosition(start), CountersOf(start), -1, {}, 0,
                            kept > 0 ? PackHistory(kept) : wholeHistory ? PackReadHistory() : ""});
        if (depthFirst)
            stack.push_back(0);
        else
            open.push({Promise(), 0, 0});
        while (depthFirst ? !stack.empty() : !open.empty()) {
            if (OutOfBudget(share))
                return false;
            int index = 0;
            if (depthFirst) {
                index = stack.back();
                stack.pop_back();
            } else {
                index = std::get<2>(open.top());
                open.pop();
            }
            const TableSnapshot here = UnpackPosition(reached_[static_cast<std::size_t>(index)]);
            const std::string hereHistory = reached_[static_cast<std::size_t>(index)].history;
            if (kept > 0 || wholeHistory)
                UnpackHistory(hereHistory);
            const int depth = reached_[static_cast<std::size_t>(index)].depth;
            ++nodes_;
            Progress();
            std::vector<LegalAction> actions = ListLegalActions();
            // A special family's fresh deal with nothing to do at all says more of the list than of
            // the deal; a plain game's deal with no move is lost.
            if (index == 0 && actions.empty() && GameParams.SpecialFamily() != 0)
                ++unplayed_;
            const std::vector<bool> contested = ContestedHomes(actions);
            std::vector<std::size_t> chosen;
            std::vector<int> startedFoundations;
            std::vector<int> startedLikeFoundations;
            for (std::size_t i = 0; i < actions.size(); ++i) {
                const LegalAction& action = actions[i];
                // A card taken back off a foundation (where the rules give cards back) mostly undoes
                // what was built: the first passes leave it out, the last, which alone proves a deal
                // lost, searches it, since it can be the only way on.
                if (action.kind == ActionKind::Move && action.from.rfind("Dest", 0) == 0 && forceSafe_) {
                    passedOver_ = true;
                    continue;
                }
                if (!ChangesPosition(action))
                    continue;
                if (StartsAlikeFoundationAgain(action, startedFoundations))
                    continue;
                if (forceSafe_ && !StartsChoosingFoundation(action) &&
                    StartsAlikeFoundationAgain(action, startedLikeFoundations, true)) {
                    passedOver_ = true;
                    continue;
                }
                // A face-down card turned up takes nothing away (the search sees it face down as
                // well), so it is made at once, in every pass.
                if (forceSafe_ && onlyFoundationsTake && action.kind == ActionKind::Move &&
                    action.toKind == PileKind::Foundation && !SharesItsFoundation(action, actions)) {
                    passedOver_ = passedOver_ || actions.size() > 1;
                    chosen.assign(1, i);
                    break;
                }
                if (IsTurnOfFaceDownCard(action)) {
                    chosen.assign(1, i);
                    break;
                }
                if (forceSafe_ && (BreaksSuitRun(action) || ShufflesEqualRun(action) || MovesSideways(action) ||
                                   LeavesHome(action) || WaitsInVain(action) ||
                                   MovesWholePileToSpace(action) || ParksUnwantedCard(action))) {
                    passedOver_ = true;
                    continue;
                }
                if (!buildsOnRows_ && BuildsOnRowCard(action)) {
                    rowCardsPassed_ = true;
                    continue;
                }
                if (forceSafe_ && (IsSafeFoundationMove(action) || (GoesHome(action) && !contested[i]))) {
                    passedOver_ = passedOver_ || actions.size() > 1;
                    chosen.assign(1, i);
                    break;
                }
                chosen.push_back(i);
            }
            for (std::size_t i : chosen) {
                if (kept > 0 || wholeHistory)
                    UnpackHistory(hereHistory);
                const bool played = PlayLegalAction(actions[i], actionLines_);
                // An action listed as legal that leaves the table as it was: the list offers what
                // play cannot do, and a search over it proves nothing.
                if (!played)
                    ++unplayed_;
                // The search never undoes through the history: it is kept empty (but for the latest
                // snapshots the rules read, KeptSnapshots, or what a rule reads of the whole of it,
                // PackReadHistory), and of the undo log only what the rules count is kept.
                std::string history;
                if (wholeHistory)
                    history = PackReadHistory();
                else if (kept > 0)
                    history = PackHistory(kept);
                else
                    ClearHistory(PileHistory);
                CompactUndoCodes();
                if (played) {
                    if (GameEndsWon()) {
                        line_.assign(1, actions[i]);
                        for (int k = index; k > 0; k = reached_[static_cast<std::size_t>(k)].parent)
                            line_.insert(line_.begin(), reached_[static_cast<std::size_t>(k)].action);
                        return true;
                    }
                    TableSnapshot& after = after_;
                    TakeTableSnapshot(after);
                    // A game the move ended (lost), or one whose moves are spent, goes no further.
                    if (after.gameInProgress != 0 && !MovesSpent() && seen_.insert(PositionKey(after)).second) {
                        const int next = static_cast<int>(reached_.size());
                        std::string packed = PackPosition(after);
                        reached_.push_back({std::move(packed), CountersOf(after), index, actions[i], depth + 1,
                                            std::move(history)});
                        children.push_back({Promise() + ActionOrder(actions[i]) / 10, depth + 1, next});
                    }
                }
                RestoreTableSnapshot(here);
            }
            // The most promising child last on the stack, so that it comes next.
            if (depthFirst)
                std::stable_sort(children.begin(), children.end(),
                                 [](const Open& a, const Open& b) { return std::get<0>(a) < std::get<0>(b); });
            for (const Open& child : children) {
                if (depthFirst)
                    stack.push_back(std::get<2>(child));
                else
                    open.push(child);
            }
            children.clear();
        }
        return false;
    }

    // The snapshot without its lines (a copy of the counters only: the lines are many and long).
    static TableSnapshot CountersOf(TableSnapshot& snapshot)
    {
        std::vector<std::string> lines = std::move(snapshot.lines);
        snapshot.lines.clear();
        TableSnapshot counters = snapshot;
        snapshot.lines = std::move(lines);
        return counters;
    }

    long long nodeBudget_;
    double secondsBudget_;
    AlikePiles alike_;
    long long number_ = 0;
    long long nodes_ = 0;
    std::size_t depth_ = 0;
    bool cut_ = false;
    bool stopped_ = false;
    long long unplayed_ = 0;
    bool shareSpent_ = false;  // the search stopped at the share of the budget it was given
    bool forceSafe_ = false;
    bool sidewaysOut_ = false;  // the first passes leave out the runs moved sideways (MovesSideways)
    bool passedOver_ = false;  // a safe move was made at once where there were others
    bool buildsOnRows_ = false;  // the search makes the rows' building moves (BuildsOnRowCard)
    bool rowCardsPassed_ = false;  // a search passed such a move over
    // The depth-first search counts the cards dealt out of the stock onto the piles (StockDealPromise)
    static inline bool stockDealsCount_ = false;
    std::unordered_set<std::uint64_t> seen_;
    mutable std::vector<const std::string*> keyOrder_;  // PositionKey's storage, kept between keys
    mutable std::string discardTop_;
    mutable std::string keyText_;
    bool foundationsKnownByTops_ = false;  // FoundationsKnownByTops, for the deal searched
    std::vector<int> rowsOfAlikeColumns_;  // RowsOfAlikeHomeColumns, for the deal searched
    mutable std::vector<std::string> foundationsByTops_;  // PositionKey's storage of those foundations
    std::vector<LegalAction> line_;  // the winning line
    ActionLines actionLines_;        // the table before and after each action played, kept between them
    // Every position reached, by its index. A deque: growing, it moves none of the positions
    // already kept (a position of many actions adds hundreds).
    std::deque<Reached> reached_;
    TableSnapshot after_;  // the position after an action, its storage kept from one action to the next
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastProgress_;
};

DealSearch::DealSearch(long long nodeBudget, double secondsBudget, AlikePiles alike)
    : search_(std::make_unique<LegalActionSearch>(nodeBudget, secondsBudget, alike))
{
}

DealSearch::~DealSearch() = default;

SolveResult DealSearch::Run(long long number) { return search_->Run(number); }
