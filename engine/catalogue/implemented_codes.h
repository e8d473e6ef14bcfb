#pragma once
// The one table of the rule and layout codes the engine plays. A game that names a code missing
// here (a tableau layout the layout cannot place, a building rule or reserve rule without its test,
// a special family without its rules) would deal but never play right, so the games checker
// refuses it: the build-time generator (tools/gamesgen) and the program's start-up alike.
//
// When a code gets its implementation, add its row to the table in implemented_codes.cpp (one row
// per code or range, in its kind's group) together with a built-in game that uses it.

// std
#include <span>

enum class CodeKind {
    // TableauLayout: the tableau's layout code (the generic section or a layout block).
    TableauLayout,
    // TableauBuildRule / FoundationBuildRule: the building-rule codes both kinds of pile test.
    BuildingRule,
    // Building-rule codes only a foundation knows (decided before the common building test).
    FoundationOnlyRule,
    // ReserveRule: what a reserve takes.
    ReserveRule,
    // SpecialFamily: 0 is the plain game, every other value a family with rules of its own.
    SpecialFamily,
};

struct ImplementedCodes {
    CodeKind kind;
    int first;
    int last;
    const char* what;
};

// Every row of the table, grouped by kind.
std::span<const ImplementedCodes> ImplementedCodeTable();

// Whether `code` of that kind has an implementation.
bool IsCodeImplemented(CodeKind kind, int code);
