#pragma once
// Card codes and their arithmetic. A card code is 1-208 for up to four 52-card decks, each in the
// order hearts, diamonds, clubs, spades and within a suit ace to king; 209-212 are the jokers and
// 0 is no card. In texts a code is written as 3 decimal digits ("007").

// std
#include <string>
#include <vector>

inline constexpr int FirstJokerCode = 209;
inline constexpr int LastCardCode = 212;
inline constexpr int JokerRank = 100;

// Suit 0 hearts, 1 diamonds, 2 clubs, 3 spades of codes 1-208; -1 above 208 (jokers included);
// 0 for codes of 0 and below.
int CardSuit(int code);
// Rank 1 (ace) to 13 (king) of codes 1-208; 100 for a joker; -1 above 212; a code of 0 or below
// is returned unchanged.
int CardRank(int code);
// Hearts and diamonds of every deck. Codes up to 26 count as red, so the empty-pile value -1 does
// too (its suit is hearts).
bool IsRedCard(int code);
// Jack, queen or king of any suit of the four decks.
bool IsFaceCard(int code);
bool IsJoker(int code);
// Position 0-51 of a card in its deck (the index of its face image); 52 above 208.
int IndexInDeck(int code);
// The rank below and above, wrapping between ace and king.
int PrevRank(int rank);
int NextRank(int rank);
// "" for 0, "A", "J", "Q", "K" for 1, 11-13, else the decimal digits.
std::string RankLabel(int rank);

// The code as 3 zero-padded digits, as it stands in pile strings and logs.
std::string CardCodeText(int code);
// The number of a 3-character group; -1 when the text is not a plain decimal number.
int ParseCardCode(const std::string& text);

// True when no two 3-digit codes of the string share a rank. Jokers and codes without a rank
// (gaps) are not counted.
bool AllRanksDistinct(const std::string& codes);
// True when the number of the code text equals one of the string's 3-digit groups.
bool CodeInString(const std::string& codeText, const std::string& codes);

// The fixed reordering step the deal applies to a list of 3-digit codes (in place).
void ReorderCodes(std::vector<std::string>& codes);
