#pragma once
// The table model: every pile of the running deal as a pile string (3-digit card codes, bottom
// card first; "000" is a gap that keeps its place in grid layouts) in four lists, and the face
// state of every card. Every rule, move, drawing and record routine reads and changes the piles
// through the routines here. Pile indexes count from 0; pile names ("Fila", "Dest", "Appogg"
// followed by the number) and location codes count from 1.

// std
#include <array>
#include <string>
#include <utility>
#include <vector>

using PileList = std::vector<std::string>;

// 0 the stock ("Mazzo"), 1 the waste ("Mazzo_Vis"), 2 the second waste ("Mazzo_Waste").
extern PileList StockPiles;
// 16 foundations, "Dest" + n.
extern PileList FoundationPiles;
// 40 tableau piles, "Fila" + n.
extern PileList TableauPiles;
// 16 reserves, "Appogg" + n.
extern PileList ReservePiles;
// Line k - 1 for card code k (212 lines of 20 characters): the name, blank-padded to 15, the suit
// digit (1 hearts to 4 spades, 4 for jokers), the 3-digit code and the face flag ("1" face up).
extern std::vector<std::string> CardStates;
// A copy of the four pile lists (stock group, foundations, tableau, reserves).
extern std::array<PileList, 4> PilesCopy;

namespace PileKind {
inline constexpr int None = 0;
inline constexpr int Stock = 1;
inline constexpr int Waste = 2;
inline constexpr int SecondWaste = 3;
inline constexpr int Tableau = 4;
inline constexpr int Foundation = 5;
inline constexpr int Reserve = 6;
}  // namespace PileKind

// Where a card lies: -99 stock, -98 waste, -97 second waste, -1 to -16 a foundation, 1 to 40 a
// tableau pile, -21 to -36 a reserve, 0 not on the table.
namespace LocationCode {
inline constexpr int Stock = -99;
inline constexpr int Waste = -98;
inline constexpr int SecondWaste = -97;
inline constexpr int NotOnTable = 0;
inline constexpr int FirstReserve = -21;
}  // namespace LocationCode

// FindCardInPile modes.
namespace FindMode {
inline constexpr int FindOnly = 0;
inline constexpr int Remove = 1;
inline constexpr int Blank = 2;
inline constexpr int RemoveWithGapBelow = 3;
}  // namespace FindMode

// The face flags of SetCardFace, and the "no flag" of the append routines.
inline constexpr char FaceUp = '1';
inline constexpr char FaceDown = '0';
inline constexpr char NoFaceChange = 0;

inline constexpr int PositionLineCount = 75;

// The lists with their lines: empty piles (3, 16, 40, 16), every card face up, an empty copy.
void ResetTableModel();

// --- Pile strings
int PileCardCount(const std::string& pile);         // slots, gaps included
int PileCardAt(const std::string& pile, int slot);  // slot from 0; 0 for a gap or past the end
int PileTopCard(const std::string& pile);           // 0 when empty

// --- Card states
void SetCardFace(int card, char flag);
// How many times a card's face has turned (and the card lines been laid anew) since the start: the
// same count twice means no face changed in between.
unsigned long long CardFaceChanges();
// True when the card's flag is "0"; true for any code without a line.
bool IsCardFaceDown(int card);

// --- Piles
// Appends the card's code to the pile; a flag other than NoFaceChange is set for a card above 0.
void AppendCardToPile(PileList& piles, int index, int card, char flag = NoFaceChange);
// The same for a pile given by name ("Fila"/"Dest"/"Appogg" + number, "Mazzo_Vis"); any other
// name changes no pile, but the flag is set in any case.
void AddCardToNamedPile(const std::string& pileName, int card, char flag = NoFaceChange);
// The pile list and index (from 0) a pile name addresses: "Fila"/"Dest"/"Appogg" + a number of a
// pile in the list, or "Mazzo_Vis" (the waste, index 1); nullptr for any other name.
PileList* NamedPile(const std::string& pileName, int& index);
// Finds the first slot holding the card; modes FindMode::*.
bool FindCardInPile(PileList& piles, int index, int card, int mode);
// Applies FindCardInPile to the waste, the tableau piles in play, all foundations, the stock, the
// second waste and all reserves, stopping at the first hit; the kind of that pile, -1 when none.
int RemoveCardWithMode(int card, int mode);
int RemoveCardFromTable(int card);
int BlankCardOnTable(int card);
int CardLocation(int card);
// (4, tableau index) or (6, reserve index) from 0, (3, 0) for the waste, (-1, 0) otherwise.
std::pair<int, int> CardHintLocation(int card);
// By name prefix: "Fila" 4, "Dest" 5, "Appogg" 6, "Mazzo_Vis" 2, "Mazzo" 1 ("Mazzo_Waste" too),
// "Waste" 3, else 0.
int PileTypeOf(const std::string& pileName);
// The card is the top card of a tableau pile or a reserve in play.
bool IsCardInTableauOrReserve(int card);
// In the pile, either copies the card and every card above it, bottom first, into out (cut
// false), or removes them from the pile (cut true; out is then empty). False when the pile does
// not hold the card.
bool CutRunFromPile(PileList& piles, int index, int card, bool cut, PileList& out);
// The same over the tableau piles in play, then the reserves in play; the first pile holding the
// card is used.
bool FindRunInPiles(PileList& out, int card, bool cut);
void CollectRunFromCard(PileList& out, int card);
void CutRunAboveCard(int card);
int LongestTableauPile();
int LongestReservePile();
bool AllTableauFaceUp();
// The fan type of one tableau pile: for TableauFanType 11 by TableauFanPattern (-1 when the
// pattern gives none); for any other type, the type itself.
int TableauPileFanType(int index);
bool IsGridColumnFreeBelow(const std::string& pileName);
void StripEmptySlots();
void CheckDragModeForFamily();

// --- Copy, table, position lines
void SavePilesCopy();
void RestorePilesCopy();
void ClearTable(bool redraw, bool piles);
// 75 lines (3 stock group, 16 foundations, 40 tableau piles, 16 reserves) of 4 characters per
// card: the code and its face flag; gaps "0000".
void WritePositionLines(std::vector<std::string>& out);
// Empties the pile and fills it from a position line. A group whose code is not a card code
// (0-212) is refused: it is left out and the result is false.
bool ReadPileLine(PileList& piles, int index, const std::string& line);

// --- Removal with repaint, animated placing, turning face up
void TakeCardAndRedraw(int card, bool single);
void DrawPilesWithoutCard(int card, bool single);
void RedrawCardSlot(int card);
bool PutCardInPile(const std::string& pileName, int pileIndex, int slot, int counterKind, int sourcePile, int card,
                   int startY, int startX);
// Flies the card into the pile and carries the move out as part of the step before it (no undo
// step, no move counted), then lets waiting events through for 20 ms. False when the table changed
// during that wait: the caller must not go on with what it planned on the old table.
bool AnimateCardToPile(const std::string& pileName, int pileIndex, int startY, int source, int card, int startX);
void AnimateCardToPileFaceDown(const std::string& pileName, int pileIndex, int startY, int source, int card,
                               int startX);
void TurnCardFaceUp(int card, int x, int y, int pileIndex);
bool AutoFaceUpTableau();
