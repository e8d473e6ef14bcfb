// quorvane-previewgen: the layout preview file of the program's games.
//
//   quorvane-previewgen OUTPUT
//
// Reads GAMES.DAT and the image library beside the program, deals every game of the game list
// (game number 1000000000001, normal cards, a table of 1024 x 768) through the program's own
// preparation, layout and deal, and writes line n of OUTPUT with the preview of the game of code n
// (table/layouts/layout_preview.h); codes without a game get an empty line. Nothing is read from or
// written to the player's folders: the data folder is a temporary one.

// own
#include "core/files/data_folder.h"
#include "core/pictures/resource_library.h"
#include "core/files/safe_file.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/deal/deal.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "table/cards/card_sets.h"
#include "table/drawing/table_surfaces.h"
#include "table/game_preparation.h"
#include "table/layouts/layout_preview.h"
#include "table/table_metrics.h"
#include "tools/common/headless_program.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

// std
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvane-previewgen OUTPUT\n");
        return 2;
    }
    HeadlessProgram program("quorvane-previewgen", 1024, 768);
    if (!program.Start())
        return 1;
    SetSetting(SettingsRecord::GameNumber, "1000000000001");
    SetSetting(SettingsRecord::Card, "001");
    SetSetting(SettingsRecord::Card_Size, "N");
    SetSetting(SettingsRecord::Back_Card, "005");
    TableBuffer.SetSize(1024 + 30, 768 + 30);
    TableBackground.SetSize(1024 + 30, 768 + 30);
    ApplyCardSet();

    std::vector<std::string> lines;
    for (const std::string& entry : MainGame->GameList) {
        const int code = CodeOfGameListLine(entry);
        if (code < 0 || code > 7999)
            continue;
        if (lines.size() <= static_cast<std::size_t>(code))
            lines.resize(static_cast<std::size_t>(code) + 1);
        char codeText[8];
        std::snprintf(codeText, sizeof codeText, "%04d", code);
        SetSetting(SettingsRecord::Game, codeText);
        ResetTableModel();
        PrepareGame();
        DealCards();
        lines[static_cast<std::size_t>(code)] = EncodePreviewLine(PreviewOfDealtGame(PreviewScale()));
    }
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    std::string error;
    const bool written = WriteFileAtomically(argv[1], bytes, &error);
    if (!written)
        std::fprintf(stderr, "quorvane-previewgen: cannot write %s: %s\n", argv[1], error.c_str());
    return written ? 0 : 1;
}
