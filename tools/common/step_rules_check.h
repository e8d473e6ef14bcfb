#pragma once
// A check of the moves a step of play made, apart from the move finder that chose them: the two
// positions of the table before and after the step are compared pile by pile, each card or run that
// came onto a foundation, tableau pile or reserve from another pile is found, and the drop
// routine's own placement test (CanPlaceOnPile) is asked again whether it may lie there, on the
// position before the step with the target pile as it stood when the card came. Cards dealt from
// the stock, a pile that rearranges its own cards and a foundation that takes a completed run of
// a whole suit at once are no drop and are not asked about; cards slid under cards a pile held, and
// cards laid on cards the step then sent to the waste or the discard pile, are asked against the
// pile as it stood. In a step that dropped no card (a click
// on the stock, a redeal, a family's own rearrangement) only the cards that went to the
// foundations, as automatic play puts them there, are asked about; in a game of a special family
// such a step is the family's own action and nothing is asked.

// own
#include "core/cards/card_numbers.h"
#include "engine/play/drag_state.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/rules/move_legality.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "table/drawing/highlight_marks.h"
#include "tools/common/headless_play.h"

// std
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A card (for a run its bottom card) that came onto a pile the rules refuse it.
struct RefusedStepMove {
    int card = 0;
    int runLength = 1;
    std::string from;
    std::string to;
};

struct StepRulesCheck {
    int checked = 0;  // cards or runs that came onto a pile
    std::vector<RefusedStepMove> refused;
};

namespace step_rules_check {

// The position lines (WritePositionLines): 3 of the stock group, 16 foundations, 40 tableau piles,
// 16 reserves.
inline constexpr int kFirstFoundationLine = 3;
inline constexpr int kFirstTableauLine = 19;
inline constexpr int kFirstReserveLine = 59;
inline constexpr int kLineCount = 75;
inline constexpr std::size_t kSuitLength = 13;

struct LinePile {
    PileList* piles;
    int index;
    const char* prefix;
};

inline LinePile PileOfLine(int line)
{
    if (line < kFirstFoundationLine)
        return {&StockPiles, line, ""};
    if (line < kFirstTableauLine)
        return {&FoundationPiles, line - kFirstFoundationLine, "Dest"};
    if (line < kFirstReserveLine)
        return {&TableauPiles, line - kFirstTableauLine, "Fila"};
    return {&ReservePiles, line - kFirstReserveLine, "Appogg"};
}

// The pile's name as the player reads it ("Fila3"); digits = 2 gives the form the placement test
// reads ("Fila03").
inline std::string LineName(int line, int digits = 1)
{
    static const char* const stockGroup[3] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    const LinePile pile = PileOfLine(line);
    if (pile.piles == &StockPiles)
        return stockGroup[line];
    std::string number = std::to_string(pile.index + 1);
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    return pile.prefix + number;
}

// The codes of a line (gaps as 0) and their face flags.
struct LineCards {
    std::vector<int> codes;
    std::vector<char> faces;
};

inline LineCards ReadLine(const std::string& line)
{
    LineCards cards;
    for (std::size_t i = 0; i + 4 <= line.size(); i += 4) {
        cards.codes.push_back(ParseCardCode(line.substr(i, 3)));
        cards.faces.push_back(line[i + 3]);
    }
    return cards;
}

// Cards that came onto one pile in one piece: from one other pile, in the order they lay there.
struct Arrival {
    int line;
    std::size_t start;  // the place of its first card in the pile after the step
    int fromLine;
    std::vector<int> cards;
    // Asked against the pile as it stood before the step: the cards slid under cards it held, or
    // were laid on cards the step then sent off it.
    bool underOldCards = false;
};

// The pile's cards from `kept` on, all real cards, all gone from it to the waste or the discard
// pile by the end of the step.
inline bool CoveredCardsLeftForTheStockGroup(const std::vector<int>& old, std::size_t kept,
                                             const std::vector<int>& cur, const std::vector<LineCards>& now)
{
    if (kept >= old.size())
        return false;
    for (std::size_t k = kept; k < old.size(); ++k) {
        const int card = old[k];
        const auto lies = [card](const std::vector<int>& codes) {
            return std::find(codes.begin(), codes.end(), card) != codes.end();
        };
        if (card <= 0 || lies(cur) || !(lies(now[1].codes) || lies(now[2].codes)))
            return false;
    }
    return true;
}

}  // namespace step_rules_check

// droppedCard: the card the step dropped (0: not known). In a game of a special family only its
// arrival is asked: what else the step moved is the family's own follow-up (a related card sent
// to a foundation, a pile turned), which no placement test states.
inline StepRulesCheck CheckStepRules(const std::vector<std::string>& before, const std::vector<std::string>& after,
                                     bool cardDropped, int droppedCard = 0)
{
    using namespace step_rules_check;
    StepRulesCheck result;
    if (before.size() < kLineCount || after.size() < kLineCount || !MainGame)
        return result;
    // A step of a special family that dropped no card was the family's own action (a selection or
    // a match removed, a row closed up, a pile turned): where its cards go is the family's rule,
    // which no placement test states.
    if (!cardDropped && GameParams.SpecialFamily() != 0)
        return result;
    // In the selection games the first foundation lists the selected cards, which stay on their
    // piles meanwhile: it is neither a place cards come from nor one they go to.
    const int skippedLine = GameKeepsCardSelection() ? kFirstFoundationLine : -1;
    std::vector<LineCards> was, now;
    std::map<int, std::pair<int, int>> wasAt;  // card -> line, place
    for (int line = 0; line < kLineCount; ++line) {
        was.push_back(ReadLine(before[static_cast<std::size_t>(line)]));
        now.push_back(ReadLine(after[static_cast<std::size_t>(line)]));
        if (line == skippedLine)
            continue;
        for (std::size_t k = 0; k < was.back().codes.size(); ++k)
            wasAt.emplace(was.back().codes[k], std::make_pair(line, static_cast<int>(k)));
    }

    std::vector<Arrival> arrivals;
    const int lastLine = cardDropped ? kLineCount : kFirstTableauLine;
    for (int line = kFirstFoundationLine; line < lastLine; ++line) {
        if (line == skippedLine)
            continue;
        const std::vector<int>& old = was[static_cast<std::size_t>(line)].codes;
        const std::vector<int>& cur = now[static_cast<std::size_t>(line)].codes;
        std::size_t kept = 0;
        while (kept < old.size() && kept < cur.size() && old[kept] == cur[kept])
            ++kept;
        // A foundation takes its cards one at a time, or a completed run whole.
        const bool runs = line >= kFirstTableauLine;
        if (!runs && cur.size() >= kept + kSuitLength)
            continue;
        int lastFrom = -1, lastPlace = -1;
        for (std::size_t k = kept; k < cur.size(); ++k) {
            const auto from = wasAt.find(cur[k]);
            if (cur[k] <= 0 || from == wasAt.end() || from->second.first == line || from->second.first == 0) {
                lastFrom = -1;
                continue;
            }
            const auto [fromLine, place] = from->second;
            if (runs && fromLine == lastFrom && place == lastPlace + 1)
                arrivals.back().cards.push_back(cur[k]);
            else
                arrivals.push_back({line, k, fromLine, {cur[k]}});
            lastFrom = fromLine;
            lastPlace = place;
        }
        // Cards that came under cards the pile already held were slid under them: they were laid
        // on the pile as it stood.
        for (Arrival& arrival : arrivals) {
            const std::size_t next = arrival.start + arrival.cards.size();
            if (arrival.line != line || next >= cur.size())
                continue;
            const auto held = wasAt.find(cur[next]);
            arrival.underOldCards = held != wasAt.end() && held->second.first == line;
        }
        // Cards laid on cards that the step then sent off the pile to the waste or the discard
        // pile (a family that discards the card a drop covers) were laid on the pile as it stood.
        if (CoveredCardsLeftForTheStockGroup(old, kept, cur, now)) {
            for (Arrival& arrival : arrivals) {
                if (arrival.line == line && arrival.start == kept)
                    arrival.underOldCards = true;
            }
        }
    }
    if (droppedCard > 0 && GameParams.SpecialFamily() != 0)
        std::erase_if(arrivals, [&](const Arrival& arrival) { return arrival.cards.front() != droppedCard; });
    if (arrivals.empty())
        return result;

    // Each arrival asked on the position before the step, its pile as it stood when the cards came
    // (the faces of those cards as the step left them), one card or a run being dropped.
    const int heldHeight = DragHeight;
    const std::int16_t heldRunTop = MainGame->MovingRunTop();
    const int cardHeight = TableServices::Get().CardHeight();
    RestoreTablePosition(before);
    for (const Arrival& arrival : arrivals) {
        const LinePile pile = PileOfLine(arrival.line);
        std::string& target = (*pile.piles)[static_cast<std::size_t>(pile.index)];
        const std::string held = target;
        const LineCards& cur = now[static_cast<std::size_t>(arrival.line)];
        target.clear();
        const LineCards& laidOn = arrival.underOldCards ? was[static_cast<std::size_t>(arrival.line)] : cur;
        const std::size_t under = arrival.underOldCards ? laidOn.codes.size() : arrival.start;
        for (std::size_t k = 0; k < under; ++k) {
            target += CardCodeText(laidOn.codes[k]);
            if (laidOn.codes[k] > 0)
                SetCardFace(laidOn.codes[k], laidOn.faces[k] == FaceDown ? FaceDown : FaceUp);
        }
        DragHeight = arrival.cards.size() == 1 ? cardHeight : 2 * cardHeight;
        MainGame->MovingRunTop() = 0;
        ++result.checked;
        if (!CanPlaceOnPile(arrival.cards.front(), LineName(arrival.line, 2)))
            result.refused.push_back({arrival.cards.front(), static_cast<int>(arrival.cards.size()),
                                      LineName(arrival.fromLine), LineName(arrival.line)});
        target = held;
    }
    RestoreTablePosition(after);
    DragHeight = heldHeight;
    MainGame->MovingRunTop() = heldRunTop;
    return result;
}
