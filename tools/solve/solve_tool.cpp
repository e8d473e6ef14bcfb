// quorvane-solve: decides deals of a game by searching the game's own legal actions.
//
//   quorvane-solve [--list LIST] [--nodes N] [--seconds S] [--lines] [--position FILE] CODE [FIRST [COUNT]]
//   quorvane-solve --fc-solve [--list LIST] [--nodes N] [--seconds S] CODE [FIRST [COUNT]]
//   quorvane-solve --board [--list LIST] CODE [FIRST [COUNT]]
//
// Deals game CODE of GAMES.DAT (beside the program), the FIRST (default 1) and COUNT (default 1)
// deals of the deal list LIST (tools/solve/deal_list.h: "numbers", the default, takes FIRST as a
// game number; the measurements use "drawn1", the numbers a player's new game draws). Where a
// generator knows the game's rules (the cell games, Golf and its kin: own_moves.h), each deal is
// searched over the game's own moves; --legal-actions, and every other game, searches each over
// the actions the engine lists as legal (ListLegalActions), where nothing here knows a rule of any
// game. --check-moves N walks N random moves from each deal and sets the generator's moves beside
// the engine's list at every position. --position FILE searches a position made by hand
// (start_position.h) in place of each deal's own. The search over the engine's list: deal_search.h; the
// replay of every winning line through mouse play: mouse_replay.h; the cross-check with Freecell
// Solver: fc_solve_check.h.
//
// One line per deal: "deal N: winnable|unwinnable|undecided, M nodes, S s[, L steps]"; --lines
// adds the winning line. A progress line goes to the standard error while a deal is searched. At
// the end: the counts, the time per deal and the nodes.
//
// With --fc-solve each deal is also written as a board for Freecell Solver (`fc-solve`, with the
// options of tools/solve/fc_solve_board.h) and its verdict set beside ours; a deal both decide
// with different verdicts is a disagreement (exit status 1). --board only prints each deal's board.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/hints/hints.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "tools/common/headless_play.h"
#include "tools/common/headless_program.h"
#include "tools/solve/cell_moves.h"
#include "tools/solve/chess_board_table.h"
#include "tools/solve/deal_list.h"
#include "tools/solve/deal_search.h"
#include "tools/solve/discard_table.h"
#include "tools/solve/fc_solve_check.h"
#include "tools/solve/fc_solve_board.h"
#include "tools/solve/memory_player.h"
#include "tools/solve/mouse_replay.h"
#include "tools/solve/own_moves.h"
#include "tools/solve/spider_table.h"
#include "tools/solve/solve_result.h"
#include "tools/solve/start_position.h"
#include "tools/solve/stock_table.h"

// Qt
#include <QApplication>

// std
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Usage(const std::string& problem)
{
    std::fprintf(
        stderr,
        "quorvane-solve: %s\n"
        "usage: quorvane-solve [--fc-solve | --board | --check-moves N] [--legal-actions] [--list LIST] [--nodes N]\n"
        "       [--seconds S] [--lines] [--position FILE] CODE [FIRST [COUNT]]\n",
        problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    long long nodeBudget = 200000;
    double secondsBudget = 60;
    bool printLines = false, crossCheck = false, printBoards = false;
    std::string list = NumberedDealList;
    bool legalActionsOnly = false;
    int checkMoves = 0;
    std::string positionFile;
    while (!args.empty() && args[0].rfind("--", 0) == 0) {
        const std::string option = args[0];
        args.erase(args.begin());
        if (option == "--lines") {
            printLines = true;
        } else if (option == "--board") {
            printBoards = true;
        } else if (option == "--fc-solve") {
            crossCheck = true;
        } else if (option == "--legal-actions") {
            legalActionsOnly = true;
        } else if (option == "--check-moves" && !args.empty()) {
            checkMoves = std::atoi(args[0].c_str());
            args.erase(args.begin());
        } else if (option == "--position" && !args.empty()) {
            positionFile = args[0];
            args.erase(args.begin());
        } else if (option == "--list" && !args.empty()) {
            list = args[0];
            args.erase(args.begin());
        } else if ((option == "--nodes" || option == "--seconds") && !args.empty()) {
            if (option == "--nodes")
                nodeBudget = std::atoll(args[0].c_str());
            else
                secondsBudget = std::atof(args[0].c_str());
            args.erase(args.begin());
        } else {
            return Usage("unknown option " + option);
        }
    }
    if (args.empty())
        return Usage("a game code is needed");
    const int code = std::atoi(args[0].c_str());
    const long long first = args.size() > 1 ? std::atoll(args[1].c_str()) : 1;
    const long long count = args.size() > 2 ? std::atoll(args[2].c_str()) : 1;
    if (code <= 0 || first <= 0 || count <= 0 || nodeBudget <= 0 || secondsBudget <= 0)
        return Usage("CODE, FIRST, COUNT and the budgets are positive numbers");
    std::vector<long long> numbers;
    std::string listError;
    if (!DealListNumbers(list, first, count, numbers, listError))
        return Usage(listError);
    std::vector<StartPile> startPiles;
    if (!positionFile.empty()) {
        std::ifstream in(positionFile);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        if (!in || !ReadStartPosition(text.str(), startPiles, error))
            return Usage(positionFile + ": " + (error.empty() ? "cannot be read" : error));
    }
    const FcSolveGame* fcGame = crossCheck ? FindFcSolveGame(code) : nullptr;
    if (crossCheck && fcGame == nullptr)
        return Usage("Freecell Solver does not know game " + std::to_string(code));

    HeadlessProgram program("quorvane-solve", 1280, 1024);
    if (!program.Start())
        return 1;
    // The special families' own rules (the grids' neighbours, the peg jumps, the families' removals)
    // as the program's start-up installs them.
    program.UseTableAndFamilies();
    HeadlessPlayServices services;
    if (!PrepareHeadlessGame("quorvane-solve", code))
        return 1;
    if (!positionFile.empty()) {
        if (std::string error; !PlaceStartPosition(startPiles, error))
            return Usage(positionFile + ": " + error);
        HeadlessDealPosition() = [&startPiles] {
            std::string unused;
            PlaceStartPosition(startPiles, unused);
        };
    }
    const AlikePiles alike = FindAlikePiles();
    CellRules cellRules;
    const bool cellGame = CellRulesOfGame(cellRules);
    const bool discardGame = !cellGame && IsDiscardGame();
    SpiderRules spiderRules;
    const bool spiderGame = !cellGame && !discardGame && SpiderRulesOfGame(spiderRules);
    StockRules stockRules;
    const bool stockGame = !cellGame && !discardGame && !spiderGame && StockRulesOfGame(stockRules);
    const bool columnGame = !cellGame && !discardGame && !spiderGame && !stockGame && IsStockOwnMovesGame();
    ChessBoardRules chessRules;
    const bool chessGame = ChessBoardRulesOfGame(chessRules);
    if (checkMoves > 0 && !cellGame && !discardGame && !spiderGame && !stockGame && !columnGame && !chessGame)
        return Usage("game " + std::to_string(code) + " is searched over the engine's legal actions only");
    // The searches over the game's own moves other than the cell games': false where none reads
    // the game or the deal (the engine's legal actions are searched then).
    const auto solveOverOwnMoves = [&](long long number, SolveResult& result, std::string& fault) {
        return (discardGame && SolveDiscardGame(number, nodeBudget, secondsBudget, result, fault)) ||
               (spiderGame && SolveSpiderGame(number, nodeBudget, secondsBudget, result, fault)) ||
               (stockGame && SolveStockGame(number, nodeBudget, secondsBudget, result, fault)) ||
               (columnGame && SolveStockOwnMovesGame(number, nodeBudget, secondsBudget, result, fault)) ||
               (chessGame && SolveChessBoardGame(number, nodeBudget, secondsBudget, result, fault));
    };
    // The memory games are played by a player with perfect memory, not searched.
    const bool memory = IsMemoryFamily(GameParams.SpecialFamily());

    long long winnable = 0, unwinnable = 0, undecided = 0, nodes = 0, faults = 0;
    long long agree = 0, disagree = 0, fcWinnable = 0, fcUnwinnable = 0, fcUndecided = 0;
    double seconds = 0, slowest = 0;
    for (const long long number : numbers) {
        DealHeadlessGame(number);
        if (printBoards) {
            std::printf("deal %lld:\n%s", number, TableAsFcSolveBoard().c_str());
            continue;
        }
        if (checkMoves > 0) {
            DiscardDeal deal;
            const std::string difference =
                cellGame     ? CheckCellMoves(cellRules, checkMoves, static_cast<std::uint64_t>(number))
                : spiderGame ? CheckSpiderMoves(spiderRules, checkMoves, static_cast<std::uint64_t>(number))
                : stockGame  ? CheckStockMoves(stockRules, checkMoves, static_cast<std::uint64_t>(number))
                : columnGame ? CheckStockOwnMoves(checkMoves, static_cast<std::uint64_t>(number))
                : chessGame  ? CheckChessBoardMoves(chessRules, checkMoves, static_cast<std::uint64_t>(number))
                : ReadDiscardDeal(deal) ? CheckDiscardMoves(deal, checkMoves, static_cast<std::uint64_t>(number))
                                        : std::string("the deal is not one the discard search reads");
            std::printf("deal %lld: %s\n", number, difference.empty() ? "the same moves" : "DIFFERENT moves");
            if (!difference.empty()) {
                std::printf("%s", difference.c_str());
                ++faults;
            }
            continue;
        }
        int fcVerdict = -2;
        if (fcGame != nullptr)
            fcVerdict = RunFcSolve(*fcGame, std::max(nodeBudget, 300000LL));
        SolveResult result;
        if (memory) {
            const auto start = std::chrono::steady_clock::now();
            MemoryPlayer player;
            const MemoryOutcome outcome = player.Play();
            result.verdict = outcome == MemoryOutcome::Won    ? Verdict::Winnable
                             : outcome == MemoryOutcome::Lost ? Verdict::Unwinnable
                                                              : Verdict::Undecided;
            result.nodes = player.presses;
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else if (cellGame && !legalActionsOnly) {
            std::string fault;
            result = SolveCellGame(number, cellRules, nodeBudget, secondsBudget, fault);
            if (!fault.empty()) {
                ++faults;
                std::printf("deal %lld: FAULT in the own moves' line: %s\n", number, fault.c_str());
            }
        } else if (std::string fault; !legalActionsOnly && solveOverOwnMoves(number, result, fault)) {
            if (!fault.empty()) {
                ++faults;
                std::printf("deal %lld: FAULT in the own moves' line: %s\n", number, fault.c_str());
            }
        } else {
            const SearchTable table;
            DealSearch search(nodeBudget, secondsBudget, alike);
            result = search.Run(number);
        }
        std::fprintf(stderr, "\r%60s\r", "");
        nodes += result.nodes;
        seconds += result.seconds;
        slowest = std::max(slowest, result.seconds);
        winnable += result.verdict == Verdict::Winnable ? 1 : 0;
        unwinnable += result.verdict == Verdict::Unwinnable ? 1 : 0;
        undecided += result.verdict == Verdict::Undecided ? 1 : 0;
        std::printf("deal %lld: %s, %lld nodes, %.2f s", number, VerdictText(result.verdict), result.nodes,
                    result.seconds);
        if (result.verdict == Verdict::Winnable)
            std::printf(", %zu steps", result.line.size());
        if (result.unplayed > 0)
            std::printf(", %lld listed actions did not play (or none was listed at the start)", result.unplayed);
        if (memory)
            std::printf(", %d misses, score %s", static_cast<int>(MainGame->MissCount()),
                        GetSetting(SettingsRecord::Score).c_str());
        if (fcGame != nullptr) {
            const char* fcText = fcVerdict == 1 ? "winnable" : fcVerdict == 0 ? "unwinnable" : "undecided";
            std::printf(", fc-solve %s", fcText);
            fcWinnable += fcVerdict == 1 ? 1 : 0;
            fcUnwinnable += fcVerdict == 0 ? 1 : 0;
            fcUndecided += fcVerdict < 0 ? 1 : 0;
            if (fcVerdict >= 0 && result.verdict != Verdict::Undecided) {
                const bool same = (fcVerdict == 1) == (result.verdict == Verdict::Winnable);
                (same ? agree : disagree) += 1;
                if (!same)
                    std::printf(" DISAGREE");
            }
        }
        std::printf("\n");
        if (result.verdict == Verdict::Winnable && !memory) {
            if (printLines)
                std::printf("%s", LineText(result.line).c_str());
            const std::string fault = ReplayThroughMousePlay(number, result.line);
            if (!fault.empty()) {
                ++faults;
                std::printf("deal %lld: FAULT in mouse play: %s\n", number, fault.c_str());
            }
        }
        std::fflush(stdout);
    }
    std::printf("game %d (%s), deals %lld to %lld of list %s\n", code, MainGame->GameNameByCode(code).c_str(), first,
                first + count - 1, list.c_str());
    std::printf("winnable %lld, unwinnable %lld, undecided %lld, replay faults %lld\n", winnable, unwinnable, undecided,
                faults);
    std::printf("time per deal: mean %.2f s, max %.2f s; nodes %lld (%.0f per deal, %.0f a second)\n",
                seconds / static_cast<double>(count), slowest, nodes,
                static_cast<double>(nodes) / static_cast<double>(count),
                seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
    if (fcGame != nullptr)
        std::printf(
            "fc-solve: winnable %lld, unwinnable %lld, undecided %lld; both decided %lld, agree %lld, "
            "disagree %lld\n",
            fcWinnable, fcUnwinnable, fcUndecided, agree + disagree, agree, disagree);
    return faults == 0 && disagree == 0 ? 0 : 1;
}
