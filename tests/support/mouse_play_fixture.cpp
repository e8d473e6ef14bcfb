// own
#include "tests/support/mouse_play_fixture.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/deal/deal.h"
#include "engine/play/drop_play.h"
#include "engine/game/end_game.h"
#include "engine/play/engine_play_steps.h"
#include "engine/game/game_engine.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "table/drawing/highlight_marks.h"
#include "table/drawing/table_surfaces.h"
#include "table/table_services.h"

// std
#include <algorithm>
#include <map>

namespace {

constexpr int kFixtureScreenWidth = 1280;
constexpr int kFixtureScreenHeight = 1024;
constexpr int kFixtureTableWidth = 1200;
constexpr int kFixtureTableHeight = 860;

PileList* PileListOfName(const std::string& name, int& index)
{
    if (name == "Mazzo" || name == "Mazzo_Vis" || name == "Mazzo_Waste") {
        index = name == "Mazzo" ? 0 : name == "Mazzo_Vis" ? 1 : 2;
        return &StockPiles;
    }
    struct Prefix {
        const char* text;
        PileList* list;
    };
    for (const Prefix& prefix :
         {Prefix{"Fila", &TableauPiles}, Prefix{"Dest", &FoundationPiles}, Prefix{"Appogg", &ReservePiles}}) {
        const std::string head = prefix.text;
        if (name.rfind(head, 0) == 0 && name.size() > head.size()) {
            index = std::stoi(name.substr(head.size())) - 1;
            return prefix.list;
        }
    }
    index = -1;
    return nullptr;
}

// The top-left corner of a card wherever it lies on a drawn pile.
bool CardCorner(int card, int& x, int& y)
{
    for (int k = 0; k < 3; ++k) {
        if (PileTopCard(StockPiles[static_cast<std::size_t>(k)]) == card) {
            x = MainGame->StockLeft(k);
            y = MainGame->StockTop(k);
            return true;
        }
    }
    return TableServices::Get().FindCardPoint(card, x, y);
}

}  // namespace

std::string BuiltinGamesFolder() { return std::string(QV_SOURCE_DIR) + "/data/games"; }

void MousePlayFixture::SetUp()
{
    ResetSettings(true);
    ResetSharedTables();
    ResetGameActions();
    SetSetting(SettingsRecord::Cards_Shadowed, "N");
    SetSetting(SettingsRecord::Piles_TT, "N");
    SetSetting(SettingsRecord::Card_Size, "B");
    SetSetting(SettingsRecord::Card, "001");
    // A won scenario ends without the celebration: on the fake clock its thirty seconds would be
    // a hundred thousand card stamps.
    WritePreference("Preference", "Winning_Animations", "(None)");
    art.AddStandardArt({"001", "003"}, {"005", "011"});
    metrics.SetWindow(kFixtureScreenWidth, kFixtureScreenHeight, kFixtureTableWidth, kFixtureTableHeight);
    window.SetSize(kFixtureTableWidth, kFixtureTableHeight);
    neighbours.mainWindow.canvas = &window.GetCanvas();
    TableBuffer.SetSize(kFixtureScreenWidth + 30, kFixtureScreenHeight + 30);
    TableBackground.SetSize(kFixtureScreenWidth + 30, kFixtureScreenHeight + 30);
}

void MousePlayFixture::TearDown()
{
    InstallTableServices(false);
    SetMoveFollowUps({});
    PlaySteps::Set(nullptr);
    neighbours.mainWindow.canvas = nullptr;
    TableBuffer.Release();
    TableBackground.Release();
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    ClearCodeList(CodeLog::Undo);
    ClearCodeList(CodeLog::Redo);
    ResetTableModel();
    games.reset();
    ResetGameActions();
    ResetSharedTables();
    ResetSettings(true);
    RevealX = 0;
    RevealY = 0;
}

void MousePlayFixture::LoadGame(int code, const std::string& catalogueFolder)
{
    games.reset();
    games = std::make_unique<ScopedGameFiles>(catalogueFolder);
    MainGame->MonoSuitModeApplied() = 4;
    // Without the win test and the score: a table played to its end here is not ended as a game.
    ResetTableAndInstallPlay();
    InstallTableServices(!useFakeTable_);
    if (useFakeTable_)
        TableServices::Set(&fakeTable);
    SetSettingInt(SettingsRecord::Game, code);
    TableServices::Get().PrepareGame();
    if (useFakeTable_)
        fakeTable.LayOutGrid();
    MainGame->StockPass() = 1;
    MainGame->FillPhase() = 2;
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    SetSharedInt(SharedInts::MoveCount, 0);
}

void MousePlayFixture::DealGame(const std::string& gameNumber)
{
    SetSetting(SettingsRecord::GameNumber, gameNumber);
    DealCards();
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    SetSharedInt(SharedInts::MoveCount, 0);
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
}

void MousePlayFixture::SetPosition(const std::vector<PileCards>& piles, const std::vector<int>& faceDown,
                                   const std::string& restTo)
{
    ResetTableModel();
    std::vector<bool> placed(static_cast<std::size_t>(LastCardCode) + 1, false);
    for (const PileCards& pile : piles) {
        int index = -1;
        PileList* list = PileListOfName(pile.pile, index);
        if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) {
            ADD_FAILURE() << "no pile " << pile.pile;
            continue;
        }
        std::string text;
        for (int card : pile.cards) {
            text += CardCodeText(card);
            if (card > 0 && card <= LastCardCode)
                placed[static_cast<std::size_t>(card)] = true;
        }
        (*list)[static_cast<std::size_t>(index)] = text;
    }
    int restIndex = -1;
    if (PileList* rest = restTo.empty() ? nullptr : PileListOfName(restTo, restIndex); rest != nullptr) {
        const bool stock = restTo == "Mazzo";
        std::vector<int> deck;
        for (int card = 1; card <= GameParams.CardCount(); ++card)
            deck.push_back(card);
        for (int j = 0; j < GameParams.JokerCount(); ++j)
            deck.push_back(FirstJokerCode + j);
        for (int card : deck)
            if (!placed[static_cast<std::size_t>(card)]) {
                (*rest)[static_cast<std::size_t>(restIndex)] += CardCodeText(card);
                SetCardFace(card, stock ? FaceDown : FaceUp);
            }
    }
    for (int card : faceDown)
        SetCardFace(card, FaceDown);
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    TableServices::Get().PaintConfiguredBackground();
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
}

std::vector<int> MousePlayFixture::CardsOf(const std::string& pile)
{
    int index = -1;
    PileList* list = PileListOfName(pile, index);
    std::vector<int> cards;
    if (list == nullptr || index < 0)
        return cards;
    const std::string& text = (*list)[static_cast<std::size_t>(index)];
    for (int slot = 0; slot < PileCardCount(text); ++slot)
        cards.push_back(PileCardAt(text, slot));
    return cards;
}

bool MousePlayFixture::Press(int x, int y, bool right, bool ctrl)
{
    return PlayMouseDown(right ? MouseButton::Right : MouseButton::Left, ctrl, x, y);
}

void MousePlayFixture::MoveTo(int x, int y) { TableMouseMove(x, y); }

void MousePlayFixture::Release(int x, int y) { PlayMouseUp(x, y); }

bool MousePlayFixture::CardPoint(int card, int& x, int& y) const
{
    int left = 0, top = 0;
    if (!CardCorner(card, left, top))
        return false;
    const bool topCard = IsCardInTableauOrReserve(card) || PileTopCard(StockPiles[0]) == card ||
                         PileTopCard(StockPiles[1]) == card || PileTopCard(StockPiles[2]) == card ||
                         CardLocation(card) < 0;
    x = left + (topCard ? TableServices::Get().CardWidth() / 2 : 5);
    y = top + (topCard ? TableServices::Get().CardHeight() / 2 : 3);
    return true;
}

void MousePlayFixture::DropPlace(const std::string& pile, int& x, int& y)
{
    if (pile == "Mazzo_Vis" || pile == "Mazzo" || pile == "Mazzo_Waste") {
        const int k = pile == "Mazzo" ? 0 : pile == "Mazzo_Vis" ? 1 : 2;
        x = MainGame->StockLeft(k);
        y = MainGame->StockTop(k);
        return;
    }
    int index = -1;
    PileListOfName(pile, index);
    const bool tableau = pile.rfind("Fila", 0) == 0;
    x = TableServices::Get().PileCardLeft(pile, index, 0, tableau);
    y = TableServices::Get().PileCardTop(pile, index, 0, tableau);
}

bool MousePlayFixture::ClickCard(int card, bool right, bool ctrl)
{
    int x = 0, y = 0;
    if (!CardPoint(card, x, y)) {
        ADD_FAILURE() << "card " << card << " is not on the table";
        return false;
    }
    const bool played = Press(x, y, right, ctrl);
    Release(x, y);
    return played;
}

void MousePlayFixture::DoubleClickCard(int card)
{
    int x = 0, y = 0;
    if (!CardPoint(card, x, y)) {
        ADD_FAILURE() << "card " << card << " is not on the table";
        return;
    }
    Press(x, y);
    Release(x, y);
    DoubleClickMove(true, true);
    Press(x, y);
    // The flag lives for the double click's own press only.
    SetSharedFlag(SharedFlags::SkipNextClick, 0);
    Release(x, y);
}

bool MousePlayFixture::DragCardToPile(int card, const std::string& pile)
{
    int px = 0, py = 0, left = 0, top = 0;
    if (!CardPoint(card, px, py) || !CardCorner(card, left, top)) {
        ADD_FAILURE() << "card " << card << " is not on the table";
        return false;
    }
    int tx = 0, ty = 0;
    DropPlace(pile, tx, ty);
    Press(px, py);
    const int endX = tx + (px - left);
    const int endY = ty + (py - top);
    for (int step = 1; step <= 4; ++step)
        MoveTo(px + (endX - px) * step / 4, py + (endY - py) * step / 4);
    Release(endX, endY);
    const std::vector<int> cards = CardsOf(pile);
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

void MousePlayFixture::DragCardBy(int card, int dx, int dy)
{
    int px = 0, py = 0;
    if (!CardPoint(card, px, py)) {
        ADD_FAILURE() << "card " << card << " is not on the table";
        return;
    }
    Press(px, py);
    for (int step = 1; step <= 4; ++step)
        MoveTo(px + dx * step / 4, py + dy * step / 4);
    Release(px + dx, py + dy);
}

bool MousePlayFixture::PressStock()
{
    // Where a player turns the stock: its place, or the waste's for a hidden stock. Where that
    // press would take a card up instead (the hidden stock's waste shows one), it is a plain click
    // on the card, released where it was pressed.
    int x = 0, y = 0;
    const bool turns = StockPressPoint(0, x, y);
    const bool played = Press(x, y);
    if (turns)
        Release(0, 0);
    else
        Release(x, y);
    return played;
}

::testing::AssertionResult MousePlayFixture::EveryCardOnceOnTable() const
{
    std::map<int, int> seen;
    // In the selection games the first foundation's string is the list of selected cards, which
    // lie on their piles meanwhile.
    const bool firstFoundationSelects = GameKeepsCardSelection();
    // In the ace-to-king memory game the first reserve shows the run turned so far: copies of
    // face-up cards that stay in their places.
    const bool firstReserveShowsRun = GameParams.SpecialFamily() == 36;
    for (const PileList* list : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (const std::string& pile : *list) {
            const bool copies = (firstFoundationSelects && &pile == &FoundationPiles[0]) ||
                                (firstReserveShowsRun && &pile == &ReservePiles[0]);
            for (int slot = 0; slot < PileCardCount(pile) && !copies; ++slot)
                if (const int card = PileCardAt(pile, slot); card != 0)
                    ++seen[card];
        }
    std::vector<int> deck;
    for (int card = 1; card <= GameParams.CardCount(); ++card)
        deck.push_back(card);
    for (int j = 0; j < GameParams.JokerCount(); ++j)
        deck.push_back(209 + j);
    for (int card : deck) {
        const int count = seen.count(card) ? seen[card] : 0;
        if (count != 1)
            return ::testing::AssertionFailure() << "card " << card << " lies " << count << " times on the table";
        seen.erase(card);
    }
    if (!seen.empty())
        return ::testing::AssertionFailure() << "card " << seen.begin()->first << " is not of the game's deck";
    return ::testing::AssertionSuccess();
}

int MousePlayFixture::Moves() const { return GetSharedInt(SharedInts::MoveCount); }

int MousePlayFixture::UndoSteps() const { return SnapshotCount(PileHistory); }

void MousePlayFixture::UseAutoplay(bool on)
{
    neighbours.mainWindow.menuChecked[MainMenuItem::AutoPlay] = on;
    neighbours.mainWindow.menuEnabled[MainMenuItem::AutoPlay] = on;
}
