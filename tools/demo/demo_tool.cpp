// quorvane-demo: the game demo played headless on a run of deals.
//
//   quorvane-demo CODE [FIRST [COUNT]]
//
// Deals game CODE of GAMES.DAT (beside the program) from game number FIRST (default 1) for COUNT
// deals (default 100), lets the demo play each deal to its end, and prints: how many deals were
// won, ended with no move left, or stuck (a repeated position or the step cap); the moves per
// deal; the time of one demo step (the move finder and the move it makes: median, 95th
// percentile, maximum); and two checks made apart from the move finder after every step: that
// the cards the deal laid out lie on the table once each, and that every card or run the step laid
// on a foundation, tableau pile or reserve may lie there by the game's rules (step_rules_check.h).
// The exit status is 1 when either check found a fault. Waits and card flights take no time (the
// clock jumps), nothing is drawn on a window, and nothing is read from or written to the player's
// folders.

// own
#include "engine/game_params.h"
#include "engine/game_won.h"
#include "engine/hints.h"
#include "engine/main_game.h"
#include "engine/table_model.h"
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
    std::fprintf(stderr, "quorvane-demo: %s\nusage: quorvane-demo CODE [FIRST [COUNT]]\n", problem.c_str());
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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2)
        return Usage("a game code is needed");
    const int code = std::atoi(argv[1]);
    const long long first = argc > 2 ? std::atoll(argv[2]) : 1;
    const int count = argc > 3 ? std::atoi(argv[3]) : 100;
    if (code <= 0 || first <= 0 || count <= 0)
        return Usage("CODE, FIRST and COUNT are positive numbers");

    HeadlessProgram program("quorvane-demo", 1280, 1024);
    if (!program.Start())
        return 1;
    // The demonstration's own messages are counted, not printed.
    HeadlessPlayServices services;
    if (!PrepareHeadlessGame("quorvane-demo", code))
        return 1;

    int won = 0, ended = 0, stuck = 0, problems = 0, checkedMoves = 0, refusedMoves = 0;
    std::vector<double> moves;
    std::vector<double> stepMicros;
    for (long long number = first; number < first + count; ++number) {
        DealHeadlessGame(number);
        MainGame->TutorMode() = 3;
        DemoRun demo;
        DemoStepResult result = DemoStepResult::Moved;
        const std::vector<int> dealt = CardCounts();
        std::string problem = CheckCards(dealt);
        int refusedInDeal = 0;
        while (result == DemoStepResult::Moved && problem.empty()) {
            const std::vector<std::string> before = TablePosition();
            const std::vector<HintMove> dropsBefore = HintHistory();
            const auto start = std::chrono::steady_clock::now();
            result = demo.Step();
            stepMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            problem = CheckCards(dealt);
            // The demo records each card it drops; a step that records none clicked the stock.
            const StepRulesCheck rules = CheckStepRules(before, TablePosition(), HintHistory() != dropsBefore);
            checkedMoves += rules.checked;
            refusedMoves += static_cast<int>(rules.refused.size());
            for (const RefusedStepMove& move : rules.refused) {
                if (refusedInDeal++ < 3)
                    std::printf("deal %lld step %d: %s of card %d from %s onto %s is against the rules\n", number,
                                demo.Steps(), move.runLength > 1 ? "a run" : "the move", move.card, move.from.c_str(),
                                move.to.c_str());
            }
            MainGame->TutorMode() = 3;
        }
        MainGame->TutorMode() = 0;
        if (!problem.empty()) {
            ++problems;
            std::printf("deal %lld: %s after %d steps\n", number, problem.c_str(), demo.Steps());
        }
        const bool isWon = IsGameWon();
        won += isWon ? 1 : 0;
        stuck += !isWon && result == DemoStepResult::Stuck ? 1 : 0;
        ended += !isWon && result == DemoStepResult::Ended ? 1 : 0;
        moves.push_back(demo.Steps());
    }
    double total = 0;
    for (double m : moves)
        total += m;
    std::printf("game %d (%s), deals %lld to %lld\n", code, MainGame->GameNameByCode(code).c_str(), first,
                first + count - 1);
    std::printf("won %d, no move left %d, stuck %d, card problems %d\n", won, ended, stuck, problems);
    std::printf("cards laid on piles %d, against the rules %d\n", checkedMoves, refusedMoves);
    std::printf("moves per deal: mean %.1f, max %.0f\n", total / static_cast<double>(count),
                moves.empty() ? 0.0 : *std::max_element(moves.begin(), moves.end()));
    std::printf("demo step (us): median %.0f, p95 %.0f, max %.0f over %zu steps\n", Percentile(stepMicros, 0.5),
                Percentile(stepMicros, 0.95), Percentile(stepMicros, 1.0), stepMicros.size());

    return problems == 0 && refusedMoves == 0 ? 0 : 1;
}
