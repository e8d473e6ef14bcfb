#pragma once
// What the solver says of a deal: its verdict, the winning line with the piles each step left (to
// be played again through mouse play), and what the search spent.

// own
#include "engine/hints/legal_actions.h"

// std
#include <string>
#include <vector>

enum class Verdict { Winnable, Unwinnable, Undecided };

inline const char* VerdictText(Verdict verdict)
{
    switch (verdict) {
        case Verdict::Winnable:
            return "winnable";
        case Verdict::Unwinnable:
            return "unwinnable";
        case Verdict::Undecided:
            return "undecided";
    }
    return "";
}

// One step of a winning line: the action and the piles it left.
struct SolveStep {
    LegalAction action;
    std::vector<std::string> after;
};

struct SolveResult {
    Verdict verdict = Verdict::Undecided;
    std::vector<SolveStep> line;
    long long nodes = 0;
    long long unplayed = 0;  // actions listed as legal that did not change the table when played
    double seconds = 0;
};

