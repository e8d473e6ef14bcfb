// own
#include "special/cribbage.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/rules/scoring.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/waits.h"
#include "special/family_windows.h"
#include "special/special_families.h"
#include "table/drawing/table_boxes.h"

// std
#include <algorithm>
#include <vector>

namespace {

// The cards of a hand and its starter that are there, as codes.
std::vector<int> PresentCards(const CribbageCards& cards, int starter)
{
    std::vector<int> present;
    for (int card : cards)
        if (card > 0)
            present.push_back(card);
    if (starter > 0)
        present.push_back(starter);
    return present;
}

int FifteenValue(int card) { return std::min(CardRank(card), 10); }

bool AllOneSuit(const std::vector<int>& cards)
{
    return std::all_of(cards.begin(), cards.end(), [&](int c) { return CardSuit(c) == CardSuit(cards.front()); });
}

}  // namespace

int CountFifteens(const CribbageCards& cards, int starter)
{
    const std::vector<int> present = PresentCards(cards, starter);
    const unsigned n = static_cast<unsigned>(present.size());
    int count = 0;
    for (unsigned mask = 1; mask < (1u << n); ++mask) {
        if ((mask & (mask - 1)) == 0)
            continue;  // a single card never makes fifteen with the others
        int sum = 0;
        for (unsigned k = 0; k < n; ++k)
            if (mask & (1u << k))
                sum += FifteenValue(present[k]);
        count += sum == 15 ? 1 : 0;
    }
    return count;
}

int CountPairs(const CribbageCards& cards, int starter)
{
    const std::vector<int> present = PresentCards(cards, starter);
    int count = 0;
    for (std::size_t a = 0; a < present.size(); ++a)
        for (std::size_t b = a + 1; b < present.size(); ++b)
            count += CardRank(present[a]) == CardRank(present[b]) ? 1 : 0;
    return count;
}

int ScoreRuns(const CribbageCards& cards, int starter)
{
    // How many cards hold each rank; a run of length L from rank r is formed in the product of
    // those counts ways. Only the longest runs score.
    std::array<int, 15> held{};
    for (int card : PresentCards(cards, starter))
        held[static_cast<std::size_t>(CardRank(card))] += 1;
    for (int length = 5; length >= 3; --length) {
        int ways = 0;
        for (int low = 1; low + length - 1 <= 13; ++low) {
            int product = 1;
            for (int rank = low; rank < low + length; ++rank)
                product *= held[static_cast<std::size_t>(rank)];
            ways += product;
        }
        if (ways > 0)
            return length * ways;
    }
    return 0;
}

int ScoreFlush(bool isHand, const CribbageCards& cards, int starter)
{
    const bool fourCards = std::all_of(cards.begin(), cards.end(), [](int c) { return c > 0; });
    if (!fourCards)
        return 0;
    const std::vector<int> four(cards.begin(), cards.end());
    if (!AllOneSuit(four))
        return 0;
    const bool starterToo = starter > 0 && CardSuit(starter) == CardSuit(four.front());
    if (isHand)
        return starterToo ? 5 : 4;
    return starterToo ? 5 : 0;
}

int ScoreNobs(const CribbageCards& cards, int starter)
{
    if (starter <= 0)
        return 0;
    return std::any_of(cards.begin(), cards.end(),
                       [&](int c) { return c > 0 && CardRank(c) == 11 && CardSuit(c) == CardSuit(starter); })
               ? 1
               : 0;
}

int ScoreHeels(int starter) { return starter > 0 && CardRank(starter) == 11 ? 2 : 0; }

CribbageScore ScoreCribbageHand(bool isHand, const CribbageCards& cards, int starter)
{
    CribbageScore score;
    score.fifteens = 2 * CountFifteens(cards, starter);
    score.pairs = 2 * CountPairs(cards, starter);
    score.runs = ScoreRuns(cards, starter);
    score.flush = ScoreFlush(isHand, cards, starter);
    score.nobs = ScoreNobs(cards, starter) + (isHand ? ScoreHeels(starter) : 0);
    return score;
}

std::string CribbageDealsLeftText(int stockCards)
{
    // A deal takes eight cards and the starter comes back under the stock: 44, 36, ... 4 cards
    // are left at a deal, and the last deal takes the final four.
    if (stockCards < 4)
        return "0";
    return std::to_string(std::min(6, (stockCards - 4) / 8 + 1));
}

namespace {

void AddInto(CribbageScore& sum, const CribbageScore& line)
{
    sum.fifteens += line.fifteens;
    sum.pairs += line.pairs;
    sum.runs += line.runs;
    sum.flush += line.flush;
    sum.nobs += line.nobs;
}

}  // namespace

CribbageSquareScore ScoreCribbageSquareCards(const std::array<int, 16>& grid, int starter)
{
    CribbageSquareScore square;
    for (std::size_t r = 0; r < 4; ++r) {
        const CribbageCards row{grid[4 * r], grid[4 * r + 1], grid[4 * r + 2], grid[4 * r + 3]};
        CribbageScore line = ScoreCribbageHand(false, row, starter);
        line.flush = ScoreFlush(true, row, starter);
        line.nobs = ScoreNobs(row, starter) + (r == 0 ? ScoreHeels(starter) : 0);
        square.rows[r] = line;
        AddInto(square.categories, line);
    }
    for (std::size_t c = 0; c < 4; ++c) {
        const CribbageCards column{grid[c], grid[c + 4], grid[c + 8], grid[c + 12]};
        CribbageScore line = ScoreCribbageHand(false, column, starter);
        line.flush = ScoreFlush(true, column, starter);
        line.nobs = 0;
        square.columns[c] = line;
        AddInto(square.categories, line);
    }
    return square;
}

// ---------------------------------------------------------------------------------------------
// Family 76 on the table: places 0-1 the dealt crib (face down), 2-3 the crib places the player
// fills, 4-9 the hand, 10 the starter.

namespace {

constexpr int CribbageStarterPlace = 10;
constexpr int CribbagePlaces = 11;
const char* const LayAwayText = "Lay away two cards from the Hand to the Crib";
const char* const ContinueText = "Click on the Stock to continue";

std::string& Place(int i) { return TableauPiles[static_cast<std::size_t>(i)]; }

// The panels' place below the row of places; then the panels shown with their values.
void ShowCribbagePanels()
{
    ITableServices& table = TableServices::Get();
    CribbagePanels& panels = CurrentCribbagePanels();
    panels.left = std::max(0, table.TableauLeft(0));
    panels.top = table.TableauTop(0) + table.CardHeight() + 30;
    RefreshCribbagePanels();
}
int PlaceCard(int i) { return Place(i).empty() ? -1 : PileCardAt(Place(i), 0); }
int StockCards() { return PileCardCount(StockPiles[0]); }

// The card leaves place i and flies to (x, y).
void ClearPlace(int i, const std::string& destination)
{
    const int card = PileCardAt(Place(i), 0);
    ITableServices& table = TableServices::Get();
    const int fromX = table.TableauLeft(i);
    const int fromY = table.TableauTop(i);
    Place(i).clear();
    if (destination == "Mazzo") {
        StockPiles[0].insert(0, CardCodeText(card));
        SetCardFace(card, FaceDown);
        table.FlyCard(card, fromX, fromY, MainGame->StockLeft(0), MainGame->StockTop(0));
    } else {
        StockPiles[2].insert(0, CardCodeText(card));
        SetCardFace(card, FaceUp);
        table.FlyCard(card, fromX, fromY, MainGame->StockLeft(2), MainGame->StockTop(2));
    }
}

// The table cleared to the discard pile (the starter under the stock) and the next hand dealt:
// eight cards, or the last four to the hand alone.
void DealCribbageHands()
{
    for (int i = 0; i < CribbagePlaces; ++i)
        if (!Place(i).empty())
            ClearPlace(i, i == CribbageStarterPlace ? "Mazzo" : "Mazzo_Waste");
    static constexpr int fullDeal[] = {0, 1, 4, 5, 6, 7, 8, 9};
    static constexpr int lastDeal[] = {4, 5, 6, 7};
    const bool last = StockCards() <= 4;
    const std::span<const int> places = last ? std::span<const int>(lastDeal) : std::span<const int>(fullDeal);
    ITableServices& table = TableServices::Get();
    for (int i : places) {
        const int card = PileTopCard(StockPiles[0]);
        if (card <= 0)
            break;
        StockPiles[0].resize(StockPiles[0].size() - 3);
        Place(i) = CardCodeText(card);
        SetCardFace(card, i < 2 ? FaceDown : FaceUp);
        table.FlyCard(card, MainGame->StockLeft(0), MainGame->StockTop(0), table.TableauLeft(i), table.TableauTop(i));
        BusyWait(10);
    }
    table.DrawTable();
}

}  // namespace

void ScoreHandAndCrib()
{
    BusyWait(200);
    // The hand's remaining cards close up into places 4 to 7.
    for (int i = 4; i <= 7; ++i) {
        if (!Place(i).empty())
            continue;
        for (int j = i + 1; j <= 9; ++j) {
            if (Place(j).empty())
                continue;
            Place(i) = Place(j);
            Place(j).clear();
            break;
        }
    }
    if (StockCards() > 0) {
        const int starter = PileTopCard(StockPiles[0]);
        ITableServices& table = TableServices::Get();
        table.FlyCard(starter, MainGame->StockLeft(0), MainGame->StockTop(0), table.TableauLeft(CribbageStarterPlace),
                      table.TableauTop(CribbageStarterPlace));
        SetCardFace(starter, FaceUp);
        if (ExecuteMove(starter, "Fila11", 1))
            PlaySteps::Get().DeleteLastSnapshots(true, 1);
    }
    for (int i = 0; i < 2; ++i) {
        const int card = PlaceCard(i);
        if (card > 0 && IsCardFaceDown(card)) {
            BusyWait(200);
            TurnCardFaceUp(card, TableServices::Get().TableauLeft(i), TableServices::Get().TableauTop(i), i);
            PlaySteps::Get().DeleteLastSnapshots(true, 1);
        }
    }
    const int starter = PlaceCard(CribbageStarterPlace);
    CribbagePanels& panels = CurrentCribbagePanels();
    // The last deal has no crib and no starter: its crib counts nothing.
    panels.crib = starter > 0 ? ScoreCribbageHand(false, {PlaceCard(0), PlaceCard(1), PlaceCard(2), PlaceCard(3)}, starter)
                              : CribbageScore{};
    panels.hand = ScoreCribbageHand(true, {PlaceCard(4), PlaceCard(5), PlaceCard(6), PlaceCard(7)}, starter);
    panels.previous = SettingInt(SettingsRecord::Score);
    panels.total = panels.previous + panels.hand.Total() + panels.crib.Total();
    panels.scoreVisible = true;
    panels.info = StockCards() > 0 ? ContinueText : "";
    panels.dealsLeft = CribbageDealsLeftText(StockCards());
    PublishScore(panels.total);
    ShowCribbagePanels();
    TableServices::Get().DrawTable();
    Services::MainWindow().UpdateGameWindows();
}

void CribbageNextStep()
{
    CribbagePanels& panels = CurrentCribbagePanels();
    // Until both crib places are filled and the hand scored, a stock click does nothing.
    if (Place(2).empty() || Place(3).empty() || Place(CribbageStarterPlace).empty())
        return;
    // A hint (or the list of legal actions asking) points at the stock and deals nothing.
    if (MainGame->TutorMode() == 1 || MainGame->TutorMode() == 2) {
        if (CurrentStockActionSteps().showStockHint)
            CurrentStockActionSteps().showStockHint(0);
        return;
    }
    panels.scoreVisible = false;
    if (StockCards() == 0) {
        // The last hand was scored already; the game ends without counting it again.
        ShowCribbagePanels();
        RequestGameEnd();
        return;
    }
    DealCribbageHands();
    panels.dealsLeft = CribbageDealsLeftText(StockCards());
    if (StockCards() > 0) {
        panels.info = LayAwayText;
        ShowCribbagePanels();
        return;
    }
    panels.info.clear();
    ShowCribbagePanels();
    ScoreHandAndCrib();
    BusyWait(400);
    RequestGameEnd();
}

void ScoreCribbageSquare()
{
    const int places = std::min(16, GameParams.TableauCount());
    for (int i = 0; i < places; ++i)
        if (Place(i).empty())
            return;
    if (StockPiles[1].empty()) {
        if (StockPiles[0].empty())
            return;
        ExecuteMove(-1, "Mazzo_Vis", 1);
    }
    const int starter = PileTopCard(StockPiles[1]);
    std::array<int, 16> grid{};
    for (int i = 0; i < 16; ++i)
        grid[static_cast<std::size_t>(i)] = i < places ? PlaceCard(i) : -1;
    const CribbageSquareScore square = ScoreCribbageSquareCards(grid, starter);
    PublishScore(square.Total());
    if (FamilyWindows().showCribbageSquareScore)
        FamilyWindows().showCribbageSquareScore(square);
    ITableServices& table = TableServices::Get();
    table.PaintConfiguredBackground();
    table.PresentBackBuffer();
    RequestGameEnd();
}

namespace {

// "Crib", "Hand" and "Starter" in white boxes: left of their first place where there is room,
// else above it (the places may lie in one row from the table's left edge).
void DrawCribbagePlaceLabels()
{
    ITableServices& table = TableServices::Get();
    const int lineHeight = TextLineHeight();
    const auto label = [&](const char* text, int place) {
        const int left = table.TableauLeft(place);
        const int top = table.TableauTop(place);
        const bool roomLeft = left - 50 >= 0 && (place == 0 || table.TableauLeft(place - 1) + table.CardWidth() < left - 50);
        if (roomLeft)
            DrawBoxedText(left - 50, top + table.CardHeight() / 2 - lineHeight / 2, 45, lineHeight, text);
        else
            DrawBoxedText(left, top - lineHeight - 4, 45, lineHeight, text);
    };
    label("Crib", 0);
    label("Hand", 4);
    label("Starter", CribbageStarterPlace);
}

class CribbageFamilies final : public FamilyModule {
public:
    const char* Name() const override { return "cribbage"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::ScoreHandAndCrib,     FamilyRoutine::CribbageNextStep,
            FamilyRoutine::GetCribbageDealsLeft, FamilyRoutine::ScoreCribbageSquare,
            FamilyRoutine::PlaceCribbagePanels,  FamilyRoutine::DrawCribbageLabels};
        return owned;
    }
    void ScoreHandAndCrib() override { ::ScoreHandAndCrib(); }
    void CribbageNextStep() override { ::CribbageNextStep(); }
    void GetCribbageDealsLeft(std::string& dealsLeft) override { dealsLeft = CribbageDealsLeftText(StockCards()); }
    void ScoreCribbageSquare() override { ::ScoreCribbageSquare(); }
    void PlaceCribbagePanels(bool visible, int, int, int) override
    {
        CribbagePanels& panels = CurrentCribbagePanels();
        panels = CribbagePanels{};
        if (visible) {
            panels.info = LayAwayText;
            panels.dealsLeft = CribbageDealsLeftText(StockCards());
        }
        ShowCribbagePanels();
    }
    void DrawCribbageLabels(Canvas* canvas) override;
};

void CribbageFamilies::DrawCribbageLabels(Canvas*)
{
    CribbagePanels& panels = CurrentCribbagePanels();
    panels.dealsLeft = CribbageDealsLeftText(StockCards());
    if (panels.info.empty() && !panels.scoreVisible && StockCards() > 0)
        panels.info = LayAwayText;
    ShowCribbagePanels();
    DrawCribbagePlaceLabels();
}

}  // namespace

std::unique_ptr<FamilyModule> MakeCribbageFamilies() { return std::make_unique<CribbageFamilies>(); }
