#pragma once
// The game object: the state of the table and of the running game that is neither a rule
// parameter (GameParams) nor a pile: 210 signed 16-bit entries, the game list of the games file
// and the rules texts of the current game. Exactly one exists for the whole run (MainGame).

// std
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A named entry of P: reads and writes through a reference, e.g. MainGame->TutorMode() = 3.
#define QV_GAME_ENTRY(name, index)            \
    std::int16_t& name() { return P[index]; } \
    std::int16_t name() const { return P[index]; }
// A named run of entries of P, element i from 0; throws std::out_of_range outside the run.
#define QV_GAME_ENTRIES(name, first, size)                              \
    std::int16_t& name(int i) { return P[EntryIndex(first, size, i)]; } \
    std::int16_t name(int i) const { return P[EntryIndex(first, size, i)]; }

class TMainGame {
public:
    static constexpr int EntryCount = 210;

    std::array<std::int16_t, EntryCount> P{};
    // One line per built-in game (decoded [Sect1] lines, marked lines left out): type in columns
    // 1-3, code in 5-7, "1" in 9 when the game needs 800 x 600, a mark in 10, name in 11-60. The
    // index of a line is the game's column in the parameter matrix.
    std::vector<std::string> GameList;
    std::vector<std::string> SpareList;  // kept for the object's shape; used nowhere
    // The current game's lines of the rules-text file, still scrambled.
    std::vector<std::string> RulesLines;

    // Pile origins in table coordinates; read them through the position accessors below.
    QV_GAME_ENTRIES(FoundationX, 0, 17)
    QV_GAME_ENTRIES(FoundationY, 17, 17)
    QV_GAME_ENTRIES(ReserveX, 34, 17)
    QV_GAME_ENTRIES(ReserveY, 51, 17)
    QV_GAME_ENTRIES(StockX, 68, 3)  // stock, waste, second waste
    QV_GAME_ENTRIES(StockY, 72, 3)

    // Fan steps and gaps.
    QV_GAME_ENTRY(FanStepFaceUp, 76)
    QV_GAME_ENTRY(HorzFanStepFaceUp, 77)
    QV_GAME_ENTRY(FanStepFaceDown, 78)
    QV_GAME_ENTRY(HorzFanStepFaceDown, 79)
    QV_GAME_ENTRY(SideBySideGap, 84)
    QV_GAME_ENTRY(FixedFanStep, 87)
    QV_GAME_ENTRY(ShortHorzFanStep, 95)
    QV_GAME_ENTRY(ShortHorzFanStepCopy, 96)
    QV_GAME_ENTRY(GridGapX, 113)
    QV_GAME_ENTRY(GridGapY, 114)
    QV_GAME_ENTRY(HorzFanCardGap, 144)

    // Layout work values and copies.
    QV_GAME_ENTRY(ScrollShift, 102)
    QV_GAME_ENTRY(TableBottom, 105)
    QV_GAME_ENTRIES(StockCopyX, 146, 3)
    QV_GAME_ENTRIES(StockCopyScrolledY, 150, 3)
    QV_GAME_ENTRIES(StockCopyY, 154, 3)
    QV_GAME_ENTRIES(FoundationCopyX, 158, 16)
    QV_GAME_ENTRIES(FoundationCopyScrolledY, 175, 16)
    QV_GAME_ENTRIES(FoundationCopyY, 192, 16)

    // State of the running game.
    QV_GAME_ENTRY(CloseAfterGame, 83)
    QV_GAME_ENTRY(StockPass, 85)
    QV_GAME_ENTRY(TableReady, 100)
    QV_GAME_ENTRY(StockPressed, 101)
    QV_GAME_ENTRY(FillPhase, 103)
    QV_GAME_ENTRY(MovingCard, 106)
    QV_GAME_ENTRY(MovingRunTop, 107)
    QV_GAME_ENTRY(MissCount, 111)
    QV_GAME_ENTRY(JokerLabelKey, 112)
    QV_GAME_ENTRY(SeriesPosition, 121)
    QV_GAME_ENTRY(TutorMode, 122)
    QV_GAME_ENTRY(HintTicks, 123)
    QV_GAME_ENTRY(AutoMoveActive, 124)
    QV_GAME_ENTRY(HintShown, 125)
    QV_GAME_ENTRY(DemoStep, 126)
    QV_GAME_ENTRY(GameCounted, 128)
    QV_GAME_ENTRY(FreshDealNumber, 129)
    // SpecialCounters(i) is P[130 + i]: code that names a counter by its entry number (130 to 133)
    // uses SpecialCounters(number - 130).
    QV_GAME_ENTRIES(SpecialCounters, 130, 4)
    QV_GAME_ENTRY(MultiPlayerTurn, 135)
    QV_GAME_ENTRY(ClickToMoveNow, 137)
    QV_GAME_ENTRY(ClickSelectedCard, 138)
    QV_GAME_ENTRY(ClickStep, 139)
    QV_GAME_ENTRY(PilesInfoShown, 140)
    QV_GAME_ENTRY(HiddenCardsShown, 141)

    // Mouse and pointer.
    QV_GAME_ENTRY(DragMoved, 90)
    QV_GAME_ENTRY(MouseDownX, 97)
    QV_GAME_ENTRY(MouseDownY, 98)
    QV_GAME_ENTRY(TooltipPointX, 108)
    QV_GAME_ENTRY(TooltipPointY, 109)
    QV_GAME_ENTRY(LastDragX, 118)
    QV_GAME_ENTRY(LastDragY, 119)

    // Poker panel of two special families.
    QV_GAME_ENTRY(PokerPanelLeft, 91)
    QV_GAME_ENTRY(PokerPanelTop, 92)
    QV_GAME_ENTRY(PokerPanelWidth, 93)
    QV_GAME_ENTRY(PokerPanelTableTop, 104)

    // Card-size notices and display modes.
    QV_GAME_ENTRY(CardSizeNoticeState, 86)
    QV_GAME_ENTRY(Notice640Shown, 94)
    QV_GAME_ENTRY(CardSizeNoticeShown, 110)
    QV_GAME_ENTRY(Notice1024Shown, 142)
    QV_GAME_ENTRY(MonoSuitModeApplied, 134)

    // Preferences copied in at start-up.
    QV_GAME_ENTRY(HighlightFoundationMark, 115)
    QV_GAME_ENTRY(RandomGameType, 116)
    QV_GAME_ENTRY(AutoPlayAllGames, 117)
    QV_GAME_ENTRY(FastSearchType, 120)
    QV_GAME_ENTRY(StatisticsDisabled, 127)
    QV_GAME_ENTRY(ClickToMovePref, 136)
    QV_GAME_ENTRY(UseSkins, 143)
    QV_GAME_ENTRY(BackgroundMusicPlayNum, 145)

    // Position accessors: y getters give window coordinates (ScrollShift subtracted), setters
    // take table coordinates.
    int StockLeft(int i) const { return StockX(i); }
    int StockTop(int i) const { return StockY(i) - ScrollShift(); }
    void SetStockLeft(int i, int value) { StockX(i) = static_cast<std::int16_t>(value); }
    void SetStockTop(int i, int value) { StockY(i) = static_cast<std::int16_t>(value); }
    int FoundationLeft(int i) const { return FoundationX(i); }
    int FoundationTop(int i) const { return FoundationY(i) - ScrollShift(); }
    void SetFoundationLeft(int i, int value) { FoundationX(i) = static_cast<std::int16_t>(value); }
    void SetFoundationTop(int i, int value) { FoundationY(i) = static_cast<std::int16_t>(value); }
    int ReserveLeft(int i) const { return ReserveX(i); }
    int ReserveTop(int i) const { return ReserveY(i) - ScrollShift(); }
    void SetReserveLeft(int i, int value) { ReserveX(i) = static_cast<std::int16_t>(value); }
    void SetReserveTop(int i, int value) { ReserveY(i) = static_cast<std::int16_t>(value); }

    // The three string lists start empty.
    void InitLists();
    void FreeLists();

    // Piles, read from the table model: the top card of a named pile, 0 for an empty pile or a
    // name that is not one of the stock, the waste, a foundation, a tableau pile or a reserve.
    int TopCardOfPile(const std::string& pileName) const;
    bool IsTableauTopCard(int card) const;

    // Built-in games.
    int GameListIndex(int code) const;
    std::string GameNameByCode(int code) const;
    int GameTypeOfGame(int code) const;
    int GameCodeByName(const std::string& name) const;
    void AllGameNames(std::vector<std::string>& names) const;
    bool CheckGameFitsScreen(int code) const;

    // Customized games (GAM_CUST.DAT in the data folder; read whole on every call).
    int CustomGameCodeByName(const std::string& name) const;
    std::string CustomGameName(int code) const;
    bool CustomGameBase(int code, int& baseCode, std::string& ruleLine) const;
    // readError, when given, gets the errno of a file that is there and could not be read (0 when
    // read or missing): the list is then unknown, not empty.
    bool ReadCustomGames(std::vector<std::string>& names, std::vector<std::string>& codes,
                         std::vector<std::string>& baseCodes, std::vector<std::string>& shortRules,
                         int* readError = nullptr) const;

    // Rules texts (zubr.dat in the program folder).
    void LoadRulesLines(int gameCode);
    bool FindRulesValue(const std::string& scrambledKey, std::string& value) const;

private:
    static int EntryIndex(int first, int size, int i);
};

#undef QV_GAME_ENTRY
#undef QV_GAME_ENTRIES

// The index of a game's line in a game list: the line whose index equals the code when it holds
// that code, else the first line with the code; -1 for codes above 7999, negative codes and codes
// not listed.
int GameListIndexOf(const std::vector<std::string>& gameList, int code);
// The game code in a game-list line (columns 5-7); -1 when it is not a number.
int CodeOfGameListLine(const std::string& line);

// The one game object, created by the engine's start-up and freed at close.
extern TMainGame* MainGame;
void CreateMainGame();
void FreeMainGame();
