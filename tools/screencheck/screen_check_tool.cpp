// quorvane-screencheck: the check that what the window shows is the table, over the built-in games.
//
//   quorvane-screencheck [--deals N] [--demo STEPS] [--pictures FOLDER] [--representative] [--verbose]
//                        [CODE...]
//
// Starts the real program (StartProgram, on the platform Qt is given, normally offscreen) with a
// fresh home, then for every built-in game of GAMES.DAT beside the program (or the CODEs named, or
// with --representative the smaller set of one game of every family and layout kind) deals game
// numbers 1 to N (default 3) and walks each deal (tests/support/screen_walk.h): the deal, the
// family's own clicks (memory turns, selections, a move into a gap), clicks on shown cards, the demo
// a step at a time (at most STEPS, default 40) with a pause half-way, pause and resume, undo, redo,
// go to bookmark, a resize and restart. After every step the window surface and the back buffer are
// compared with a full redraw of the table from the model (tests/support/screen_check.h).
//
// Prints every difference as it is found (game, deal, step, action, rectangle) and saves both
// pictures in FOLDER (default screencheck-faults) as PNG files; at the end the number of games,
// deals and steps checked. Exit status 1 when a difference was found. The messages the program
// shows are answered with their first button, its dialogs closed at once, and its clock jumps over
// every wait. Nothing of the player's is touched: HOME points to a temporary folder for the run.

// own
#include "core/services/advice_boxes.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_open_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/screen_walk.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/startup/program.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

// std
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class ToolAdviceBoxes final : public IAdviceBoxes {
public:
    AdviceAnswer ShowAdvice(const std::string&, int) override { return {}; }
    AdviceAnswer ConfirmAdvice(const std::string&, bool) override { return {}; }
};

int Usage(const std::string& problem)
{
    std::fprintf(stderr,
                 "quorvane-screencheck: %s\n"
                 "usage: quorvane-screencheck [--deals N] [--demo STEPS] [--pictures FOLDER] [--representative] "
                 "[--verbose] [CODE...]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    int deals = 3;
    int demoSteps = 40;
    bool representative = false;
    bool verbose = false;
    std::string pictures = "screencheck-faults";
    std::vector<int> codes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--deals" || arg == "--demo" || arg == "--pictures") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--pictures")
                pictures = value;
            else if (arg == "--deals")
                deals = std::max(1, std::atoi(value.c_str()));
            else
                demoSteps = std::max(0, std::atoi(value.c_str()));
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--representative") {
            representative = true;
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            codes.push_back(std::atoi(arg.c_str()));
        } else {
            return Usage("unknown argument " + arg);
        }
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "quorvane-screencheck: no temporary folder\n");
        return 1;
    }
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ScopedFakeServices services;
    ToolAdviceBoxes advice;
    Services::SetAdviceBoxes(&advice);
    SetModalDialogRunner([](QDialog& dialog) { dialog.reject(); });
    SetOpenGameDialogRunner([](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, 1); });

    std::unique_ptr<TfrmMain> form = StartProgram(false);
    if (form == nullptr) {
        std::fprintf(stderr, "quorvane-screencheck: the program did not start\n");
        return 1;
    }
    QApplication::processEvents();
    QApplication::processEvents();
    // A won game's celebration would draw for half a minute of the clock.
    WritePreference("Preference", "Winning_Animations_Time", "0");

    ScreenWalk walk(*form, pictures);
    walk.onFault = [](const ScreenFault& fault) {
        std::printf("FAULT %s\n", fault.Describe().c_str());
        std::fflush(stdout);
    };
    if (verbose)
        walk.onCheck = [](int step, const std::string& action, const ScreenCheckResult& result) {
            std::printf("  step %d (%s): %s\n", step, action.c_str(), result.Describe().c_str());
        };
    walk.Check("the first start");
    if (codes.empty())
        codes = BuiltInGameCodes();
    if (representative)
        codes = RepresentativeGameCodes(codes);
    ScreenWalkOptions options;
    options.demoSteps = demoSteps;
    const auto started = std::chrono::steady_clock::now();
    for (int code : codes) {
        const int faultsBefore = static_cast<int>(walk.Faults().size());
        const int checksBefore = walk.Checks();
        for (int deal = 1; deal <= deals; ++deal)
            if (!walk.WalkDeal(code, deal, options))
                std::printf("game %d: deal %d could not be dealt\n", code, deal);
        std::printf("game %d %s: %d steps checked, %d faults\n", code, MainGame->GameNameByCode(code).c_str(),
                    walk.Checks() - checksBefore, static_cast<int>(walk.Faults().size()) - faultsBefore);
        std::fflush(stdout);
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "checked %d steps of %d games (%d deals; %d moments without a table not checked) in %lld s: %d "
        "faults\n",
        walk.Checks(), walk.Games(), walk.Deals(), walk.Skipped(), static_cast<long long>(seconds),
        static_cast<int>(walk.Faults().size()));
    SetModalDialogRunner(nullptr);
    form->close();
    form.reset();
    FinishProgram();
    return walk.Faults().empty() ? 0 : 1;
}
