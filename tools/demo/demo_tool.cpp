// quorvane-demo: the game demo played headless on a run of deals.
//
//   quorvane-demo [--hints] CODE [FIRST [COUNT]]
//   quorvane-demo [--hints] all|CODE,CODE,... [FIRST [COUNT]]
//
// Deals game CODE of GAMES.DAT (beside the program) from game number FIRST (default 1) for COUNT
// deals (default 100), lets the demo play each deal to its end, and prints: how many deals were
// won, ended with no move left, or stuck (a repeated position or the step cap); the moves per
// deal; the time of one demo step (the move finder and the move it makes: median, 95th
// percentile, maximum); and two checks made apart from the move finder after every step: that
// the cards the deal laid out lie on the table once each, and that every card or run the step laid
// on a foundation, tableau pile or reserve may lie there by the game's rules (step_rules_check.h).
// It also counts the deals that hold a legal action (ListLegalActions) at the start but in which
// the demo makes no move, and the deals that run into the step cap (the demo going round).
//
// --hints asks for a hint (the M key) before every demo step whose position holds a legal action
// that changes it: the hint must offer a move without moving anything. The misses are counted and
// the first few printed.
//
// "all" plays every game of the games file that has the hint and the demo on, a list of codes
// ("1,3,100") the games it names; both print one line per game and the totals.
//
// The exit status is 1 when a check found a fault: a card problem, a move against the rules or a
// hint missed; in "all" also a deal with an action and no move, or a deal at the step cap. Waits and card
// flights take no time (the clock jumps), nothing is drawn on a window, and nothing is read from
// or written to the player's folders.

// own
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/hints/hints.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "table/drawing/highlight_marks.h"
#include "tools/common/headless_play.h"
#include "tools/common/headless_program.h"
#include "tools/common/step_rules_check.h"

// Qt
#include <QApplication>

// std
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int Usage(const std::string& problem)
{
    std::fprintf(stderr, "quorvane-demo: %s\nusage: quorvane-demo [--hints] CODE|all|CODE,CODE,... [FIRST [COUNT]]\n", problem.c_str());
    return 2;
}

// How often each code lies on the table; index 0 counts the codes that are no card of the deck
// (jokers included in the deck). In the selection games the first foundation's string lists the
// selected cards, which lie on their piles meanwhile: it is not counted.
std::vector<int> CardCounts()
{
    const int count = GameParams.CardCount();
    const int jokers = GameParams.JokerCount();
    const bool firstFoundationSelects = GameKeepsCardSelection();
    const auto inDeck = [&](int card) { return (card >= 1 && card <= count) || (card >= 209 && card < 209 + jokers); };
    std::vector<int> seen(213, 0);
    for (const PileList* piles : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (const std::string& pile : *piles) {
            if (firstFoundationSelects && &pile == &FoundationPiles[0])
                continue;
            for (int slot = 0; slot < PileCardCount(pile); ++slot) {
                const int card = PileCardAt(pile, slot);
                if (card != 0)
                    ++seen[inDeck(card) ? static_cast<std::size_t>(card) : 0];
            }
        }
    return seen;
}

// The cards on the table are those the deal laid out, each once: none lost, doubled or come from
// nowhere; the problem otherwise. (The deal may leave cards out, as the games that take a rank out
// of the rows do; it is checked on its own by the tests of the built-in games.)
std::string CheckCards(const std::vector<int>& dealt)
{
    const std::vector<int> seen = CardCounts();
    if (seen[0] != 0)
        return std::to_string(seen[0]) + " codes that are no card of the deck";
    for (std::size_t card = 1; card < seen.size(); ++card) {
        const int expected = std::min(dealt[card], 1);
        if (seen[card] != expected)
            return "card " + std::to_string(card) + " lies " + std::to_string(seen[card]) + " times, dealt " +
                   std::to_string(expected);
    }
    return {};
}


// What the runs of one game (or of all) came to.
struct DemoTally {
    int deals = 0, won = 0, ended = 0, stuck = 0, atCap = 0, problems = 0;
    int checkedMoves = 0, refusedMoves = 0;
    int hintChecks = 0, hintMisses = 0;
    int dealsWithAction = 0, dealsWithoutMove = 0;
    std::vector<double> moves;
    std::vector<double> stepMicros;

    int Faults() const { return problems + refusedMoves + hintMisses + dealsWithoutMove + atCap; }
    void Add(const DemoTally& other)
    {
        deals += other.deals;
        won += other.won;
        ended += other.ended;
        stuck += other.stuck;
        atCap += other.atCap;
        problems += other.problems;
        checkedMoves += other.checkedMoves;
        refusedMoves += other.refusedMoves;
        hintChecks += other.hintChecks;
        hintMisses += other.hintMisses;
        dealsWithAction += other.dealsWithAction;
        dealsWithoutMove += other.dealsWithoutMove;
        moves.insert(moves.end(), other.moves.begin(), other.moves.end());
        stepMicros.insert(stepMicros.end(), other.stepMicros.begin(), other.stepMicros.end());
    }
    double MeanMoves() const
    {
        double total = 0;
        for (double m : moves)
            total += m;
        return moves.empty() ? 0.0 : total / static_cast<double>(moves.size());
    }
};

bool HoldsActionThatChangesPosition()
{
    const std::vector<LegalAction> actions = ListLegalActions();
    return std::any_of(actions.begin(), actions.end(), [](const LegalAction& action) { return ChangesPosition(action); });
}

// The M key in the middle of the demo: the hint offers a move and moves nothing. The demo's
// history of its own moves and its mode are put back afterwards. The problem, empty when none.
std::string CheckHint(const SilentMessages& messages)
{
    const std::vector<HintMove> history = HintHistory();
    const std::vector<std::string> before = TablePosition();
    const int shown = messages.shown;
    MainGame->TutorMode() = 0;
    const bool offered = SuggestMove(false);
    std::string problem;
    if (!offered)
        problem = "the hint offers nothing (\"" + (messages.shown > shown ? messages.last : std::string()) + "\")";
    else if (TablePosition() != before)
        problem = "the hint moved cards";
    StopHintMode(true);
    RestoreHintHistory(history);
    MainGame->TutorMode() = 3;
    return problem;
}

// Plays the deals of the current game; prints the faults it finds as they come.
DemoTally PlayDeals(int code, long long first, int count, bool checkHints, const SilentMessages& messages)
{
    DemoTally tally;
    for (long long number = first; number < first + count; ++number) {
        DealHeadlessGame(number);
        ++tally.deals;
        MainGame->TutorMode() = 3;
        const bool holdsAction = HoldsActionThatChangesPosition();
        tally.dealsWithAction += holdsAction ? 1 : 0;
        DemoRun demo;
        DemoStepResult result = DemoStepResult::Moved;
        const std::vector<int> dealt = CardCounts();
        std::string problem = CheckCards(dealt);
        int refusedInDeal = 0, missedInDeal = 0;
        while (result == DemoStepResult::Moved && problem.empty()) {
            if (checkHints && HoldsActionThatChangesPosition()) {
                ++tally.hintChecks;
                if (const std::string missed = CheckHint(messages); !missed.empty()) {
                    ++tally.hintMisses;
                    if (missedInDeal++ < 3)
                        std::printf("game %d deal %lld step %d: %s\n", code, number, demo.Steps(), missed.c_str());
                }
            }
            const std::vector<std::string> before = TablePosition();
            const std::vector<HintMove> dropsBefore = HintHistory();
            const auto start = std::chrono::steady_clock::now();
            result = demo.Step();
            tally.stepMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            problem = CheckCards(dealt);
            // The demo records each card it drops; a step that records none clicked the stock.
            const bool dropped = HintHistory() != dropsBefore;
            const StepRulesCheck rules =
                CheckStepRules(before, TablePosition(), dropped, dropped && !HintHistory().empty() ? HintHistory().back().card : 0);
            tally.checkedMoves += rules.checked;
            tally.refusedMoves += static_cast<int>(rules.refused.size());
            for (const RefusedStepMove& move : rules.refused) {
                if (refusedInDeal++ < 3)
                    std::printf("game %d deal %lld step %d: %s of card %d from %s onto %s is against the rules\n",
                                code, number, demo.Steps(), move.runLength > 1 ? "a run" : "the move", move.card,
                                move.from.c_str(), move.to.c_str());
            }
            MainGame->TutorMode() = 3;
        }
        MainGame->TutorMode() = 0;
        if (!problem.empty()) {
            ++tally.problems;
            std::printf("game %d deal %lld: %s after %d steps\n", code, number, problem.c_str(), demo.Steps());
        }
        const bool isWon = IsGameWon();
        tally.won += isWon ? 1 : 0;
        tally.stuck += !isWon && result == DemoStepResult::Stuck ? 1 : 0;
        tally.ended += !isWon && result == DemoStepResult::Ended ? 1 : 0;
        if (result == DemoStepResult::Stuck && demo.Steps() >= DemoStepCap) {
            ++tally.atCap;
            std::printf("game %d deal %lld: the demo goes round until the step cap\n", code, number);
        }
        if (holdsAction && demo.Steps() == 0) {
            ++tally.dealsWithoutMove;
            std::printf("game %d deal %lld: the deal holds a legal action but the demo makes no move\n", code,
                        number);
        }
        tally.moves.push_back(demo.Steps());
    }
    return tally;
}

void PrintTally(const DemoTally& tally, bool checkHints)
{
    std::printf("won %d, no move left %d, stuck %d, card problems %d\n", tally.won, tally.ended, tally.stuck,
                tally.problems);
    std::printf("cards laid on piles %d, against the rules %d\n", tally.checkedMoves, tally.refusedMoves);
    std::printf("deals with a legal action %d, without a demo move %d, at the step cap %d\n", tally.dealsWithAction,
                tally.dealsWithoutMove, tally.atCap);
    if (checkHints)
        std::printf("hints asked %d, missed %d\n", tally.hintChecks, tally.hintMisses);
    std::printf("moves per deal: mean %.1f, max %.0f\n", tally.MeanMoves(),
                tally.moves.empty() ? 0.0 : *std::max_element(tally.moves.begin(), tally.moves.end()));
    std::printf("demo step (us): median %.0f, p95 %.0f, max %.0f over %zu steps\n", Percentile(tally.stepMicros, 0.5),
                Percentile(tally.stepMicros, 0.95), Percentile(tally.stepMicros, 1.0), tally.stepMicros.size());
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool checkHints = !args.empty() && args.front() == "--hints";
    if (checkHints)
        args.erase(args.begin());
    if (args.empty())
        return Usage("a game code is needed");
    // One game, or several: every game of the file, or a list of codes.
    const bool all = args[0] == "all";
    std::vector<int> codes;
    if (all) {
        for (int game = 1; game <= 999; ++game)
            codes.push_back(game);
    } else {
        for (std::size_t at = 0; at <= args[0].size();) {
            const std::size_t comma = std::min(args[0].find(',', at), args[0].size());
            codes.push_back(std::atoi(args[0].substr(at, comma - at).c_str()));
            at = comma + 1;
        }
    }
    const bool several = all || codes.size() > 1;
    const int code = std::all_of(codes.begin(), codes.end(), [](int c) { return c > 0; }) ? codes.front() : 0;
    const long long first = args.size() > 1 ? std::atoll(args[1].c_str()) : 1;
    const int count = args.size() > 2 ? std::atoi(args[2].c_str()) : 100;
    if (code <= 0 || first <= 0 || count <= 0)
        return Usage("CODE, FIRST and COUNT are positive numbers");

    HeadlessProgram program("quorvane-demo", 1280, 1024);
    if (!program.Start())
        return 1;
    // The special families' own rules (the grids' neighbours, the peg jumps, the families' removals)
    // as the program's start-up installs them.
    program.UseTableAndFamilies();
    // The demonstration's own messages are counted, not printed.
    HeadlessPlayServices services;
    if (!several) {
        if (!PrepareHeadlessGame("quorvane-demo", code))
            return 1;
        const DemoTally tally = PlayDeals(code, first, count, checkHints, services.messages);
        std::printf("game %d (%s), deals %lld to %lld\n", code, MainGame->GameNameByCode(code).c_str(), first,
                    first + count - 1);
        PrintTally(tally, checkHints);
        return tally.problems == 0 && tally.refusedMoves == 0 && tally.hintMisses == 0 ? 0 : 1;
    }

    DemoTally total;
    int games = 0;
    std::vector<int> withoutTutor, withoutAnyMove;
    for (int game : codes) {
        if (all && MainGame->GameNameByCode(game).empty())
            continue;
        if (!PrepareHeadlessGame("quorvane-demo", game))
            return 1;
        if (GameParams.TutorAllowed() != 1) {
            withoutTutor.push_back(game);
            continue;
        }
        ++games;
        const DemoTally tally = PlayDeals(game, first, count, checkHints, services.messages);
        const bool movesSomewhere = std::any_of(tally.moves.begin(), tally.moves.end(), [](double m) { return m > 0; });
        if (!movesSomewhere)
            withoutAnyMove.push_back(game);
        std::printf("game %d (%s): won %d, no move left %d, stuck %d, at the cap %d, moves %.1f, "
                    "deals with an action %d, without a move %d, hints asked %d, missed %d, faults %d\n",
                    game, MainGame->GameNameByCode(game).c_str(), tally.won, tally.ended, tally.stuck, tally.atCap,
                    tally.MeanMoves(), tally.dealsWithAction, tally.dealsWithoutMove, tally.hintChecks,
                    tally.hintMisses, tally.Faults());
        std::fflush(stdout);
        total.Add(tally);
    }
    const auto list = [](const std::vector<int>& codes) {
        std::string text;
        for (int c : codes)
            text += " " + std::to_string(c);
        return text.empty() ? std::string(" none") : text;
    };
    std::printf("games with the hint and the demo on: %d, deals %lld to %lld\n", games, first, first + count - 1);
    std::printf("without the hint and the demo:%s\n", list(withoutTutor).c_str());
    std::printf("no demo move in any deal:%s\n", list(withoutAnyMove).c_str());
    PrintTally(total, checkHints);
    return total.Faults() == 0 ? 0 : 1;
}
