// quorvane-tablepng: the table of a dealt game as a picture.
//
//   quorvane-tablepng CODE OUTPUT.png [NUMBER [SIZE [WIDTHxHEIGHT [BACKGROUND [SCENE]]]]]
//
// Deals game CODE of GAMES.DAT (beside the program) from game number NUMBER (13 digits, default
// 1000000000001) with cards of SIZE (N, M, B, S or X; default B) on a table of WIDTHxHEIGHT
// (default 1024x768), draws the whole table into the back buffer as the program does, and writes
// the table's visible part to OUTPUT.png. Nothing is read from or written to the player's folders:
// the data folder is a temporary one. BACKGROUND is "fade" (the default green, faded; the default),
// "#RRGGBB" (a colour, faded), a number (the image library's picture) or the path of a bitmap or
// JPEG file (tiled as a picture of the player's). SCENE shows what covers the table at times:
// "pause" (the pause screen), or "win:STYLE:MS" (the table after MS milliseconds of the winning
// animation STYLE, timed on a clock of the tool's own that moves only when the animation waits).

// own
#include "core/files/data_folder.h"
#include "core/settings/preferences.h"
#include "core/pictures/resource_library.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/deal/deal.h"
#include "engine/game/game_engine.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "platform/canvas.h"
#include "table/cards/card_sets.h"
#include "table/drawing/background.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/game_preparation.h"
#include "table/motion/pause_screen.h"
#include "table/motion/winning_animation.h"
#include "table/table_metrics.h"
#include "tools/common/headless_program.h"

// Qt
#include <QApplication>
#include <QImage>

// std
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A clock that moves only when slept on: an animation's frame at a given time comes out the same
// however fast the machine draws.
class SteppedClock : public IClock {
public:
    std::int64_t now = 0;
    std::int64_t TickMs() override { return now; }
    LocalDateTime Now() override { return {2026, 1, 1, 12, 0, 0, 0}; }
    void SleepMs(int ms) override { now += ms > 0 ? ms : 0; }
};

// The scene named on the command line over the drawn table; false for an unknown one.
bool ShowScene(const std::string& scene)
{
    if (scene == "pause") {
        SetPause(true);
        return true;
    }
    if (scene.rfind("win:", 0) != 0)
        return false;
    const std::size_t colon = scene.rfind(':');
    if (colon <= 4)
        return false;
    SteppedClock clock;
    Services::SetClock(&clock);
    SetSharedFlag(SharedFlags::WinAnimationRunning, 1);
    RunWinningStyle(scene.substr(4, colon - 4), ProgramWinningStage(), std::atoi(scene.c_str() + colon + 1));
    SetSharedFlag(SharedFlags::WinAnimationRunning, 0);
    Services::SetClock(nullptr);
    return true;
}

int Usage(const std::string& problem)
{
    std::fprintf(stderr,
                 "quorvane-tablepng: %s\n"
                 "usage: quorvane-tablepng CODE OUTPUT.png [NUMBER [SIZE [WIDTHxHEIGHT [BACKGROUND [SCENE]]]]]\n",
                 problem.c_str());
    return 2;
}

bool AllDigits(const std::string& text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The background named on the command line (see above).
void ChooseBackground(const std::string& background)
{
    if (background == "fade")
        return;
    SetSetting(SettingsRecord::Background_def, "N");
    SetSetting(SettingsRecord::Background_Fixed_Col, "0");
    if (background.size() == 7 && background[0] == '#') {
        const QRgb colour = 0xFF000000u | static_cast<QRgb>(std::strtoul(background.c_str() + 1, nullptr, 16));
        SetSetting(SettingsRecord::Background_Col, std::to_string(WindowsValueFromColour(colour)));
    } else if (AllDigits(background, 4)) {
        SetSetting(SettingsRecord::Background_bmp, background);
    } else {
        SetSetting(SettingsRecord::HasCustomizedBackground, "Y");
        WritePreference("Preference", "Customized_Background", background);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 3)
        return Usage("a game code and an output file are needed");
    const std::string code = argv[1];
    const std::string output = argv[2];
    std::string number = argc > 3 ? argv[3] : "1000000000001";
    const char size = argc > 4 ? argv[4][0] : 'B';
    int width = 1024, height = 768;
    if (argc > 5 && std::sscanf(argv[5], "%dx%d", &width, &height) != 2)
        return Usage("the table size is WIDTHxHEIGHT");
    if (!AllDigits(code, 4) || !AllDigits(number, 13))
        return Usage("CODE has up to 4 digits, NUMBER up to 13");
    number = std::string(13 - number.size(), '0') + number;

    HeadlessProgram program("quorvane-tablepng", width, height);
    if (!program.Start())
        return 1;
    program.UseTableAndFamilies();
    // The engine's play steps: a deal plays to the foundations what goes there, as the program's does.
    ResetTableAndInstallPlay();
    InstallWinTestAndScoring();
    if (MainGame->GameNameByCode(std::stoi(code)).empty()) {
        std::fprintf(stderr, "quorvane-tablepng: the games file has no game %s\n", code.c_str());
        return 1;
    }
    SetSetting(SettingsRecord::Game, code);
    SetSetting(SettingsRecord::GameNumber, number);
    SetSetting(SettingsRecord::Card, "001");
    SetSetting(SettingsRecord::Card_Size, std::string(1, size));
    SetSetting(SettingsRecord::Back_Card, "005");
    SetSetting(SettingsRecord::Background_def, "Y");
    SetSetting(SettingsRecord::Fade_Background, "Y");
    SetSetting(SettingsRecord::Cards_Shadowed, "N");
    SetSetting(SettingsRecord::Piles_TT, "N");
    if (argc > 6)
        ChooseBackground(argv[6]);

    TableBuffer.SetSize(width + 30, height + 30);
    TableBackground.SetSize(width + 30, height + 30);
    ApplyCardSet();
    PrepareGame();
    DealCards();
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    PaintConfiguredBackground(TableBuffer.GetCanvas());
    DrawTable(TableBuffer.GetCanvas(), false);
    if (argc > 7 && !ShowScene(argv[7]))
        return Usage("SCENE is pause or win:STYLE:MS");

    const QImage table = TableBuffer.Image().copy(0, 0, program.Metrics().clientWidth, program.Metrics().clientHeight);
    if (!table.save(QString::fromStdString(output), "PNG")) {
        std::fprintf(stderr, "quorvane-tablepng: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("%s: game %s (%s), number %s, table bottom %d\n", output.c_str(), code.c_str(),
                MainGame->GameNameByCode(std::stoi(code)).c_str(), number.c_str(), MainGame->TableBottom());
    return 0;
}
