#pragma once
// The values the engine and the table share to speak of where piles and cards lie: the fan types of
// the game parameters, the coordinate of a pile that is off the table, and what the table's
// geometry tells of a named pile. They hold no layout and draw nothing: the places themselves are
// the table's answers through ITableServices (engine/model/table_services.h).

// std
#include <string>

// Fan types of piles.
namespace FanType {
inline constexpr int Down = 1;         // each card a face-up or face-down step below the last
inline constexpr int Right = 2;        // each card a sideways step right of the last
inline constexpr int Stacked = 3;      // all cards at the origin
inline constexpr int SideBySide = 4;   // each card a card width and a gap right of the last
inline constexpr int FixedDown = 5;    // each card the fixed step below the last (reserves)
inline constexpr int ShortRight = 6;   // each card the short sideways step right of the last
inline constexpr int FirstAbove = 7;   // card 0 at the origin, the others one step below it
inline constexpr int Grid = 8;         // every card of the tableau in pile 0, in grid places
inline constexpr int Slots = 9;        // horizontal slots
inline constexpr int Left = 10;        // each card a sideways step left of the last
inline constexpr int PerPile = 11;     // the tableau's piles each have their own fan
inline constexpr int LongDown = 12;    // downward with long steps; "000" slots take a step
inline constexpr int DoubleDown = 13;  // downward (reserves with doubled steps)
}  // namespace FanType

// A coordinate of a pile that is not on the table; every coordinate below -9999 counts as such.
inline constexpr int NoPosition = -10000;

// True for a coordinate of a pile on the table (not below -9999).
inline bool IsOnTable(int coordinate) { return coordinate >= -9999; }

// What the geometry knows of a named pile.
struct PileView {
    int kind = 0;    // PileKind: 1 stock, 2 waste, 3 second waste, 4 tableau, 5
                     // foundation, 6 reserve; 0 none
    int index = -1;  // within its group, from 0
    int left = 0;    // origin, window coordinates
    int top = 0;
    std::string cards;  // its pile string; empty for the stock group
    int fan = 0;
};
