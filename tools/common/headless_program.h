#pragma once
// What the command-line tools that deal games of the program's games file share: messages and
// advice printed to the terminal instead of modal boxes (a tool never waits for a person), and
// the program's state set up without a window on a table of a fixed size, with a temporary data
// folder (nothing of the player's is read or written), the image library and the game list read
// from beside the program.

// own
#include "core/services/advice_boxes.h"
#include "core/files/data_folder.h"
#include "core/pictures/resource_library.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "special/special_families.h"
#include "table/table_metrics.h"
#include "table/table_services.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// std
#include <cstdio>
#include <string>

class ToolMessages : public IMessageBoxes {
public:
    explicit ToolMessages(std::string tool) : tool_(std::move(tool)) {}
    MessageResult Show(const std::string& text, const std::string&, MessageButtons buttons, MessageIcon) override
    {
        std::fprintf(stderr, "%s: message: %s\n", tool_.c_str(), text.c_str());
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::No
                                                                                          : MessageResult::Ok;
    }
    void Beep() override {}

private:
    std::string tool_;
};

// Advice boxes (such as the card-size notices of a game's preparation) print and carry on.
class ToolAdvice : public IAdviceBoxes {
public:
    explicit ToolAdvice(std::string tool) : tool_(std::move(tool)) {}
    AdviceAnswer ShowAdvice(const std::string& text, int) override { return Print(text); }
    AdviceAnswer ConfirmAdvice(const std::string& text, bool) override { return Print(text); }

private:
    AdviceAnswer Print(const std::string& text)
    {
        std::fprintf(stderr, "%s: advice: %s\n", tool_.c_str(), text.c_str());
        return {};
    }
    std::string tool_;
};

class HeadlessProgram {
public:
    HeadlessProgram(const std::string& tool, int width, int height) : tool_(tool), messages_(tool), advice_(tool)
    {
        Services::SetMessages(&messages_);
        Services::SetAdviceBoxes(&advice_);
        metrics_.screenWidth = width;
        metrics_.screenHeight = height;
        metrics_.clientWidth = width;
        metrics_.clientHeight = height - 80;
        metrics_.outerHeight = height - 20;
        SetTableMetrics(&metrics_);
    }
    ~HeadlessProgram()
    {
        InstallSpecialFamilies(false);
        InstallTableServices(false);
        SetResourceLibrary(0);
        if (library_ != 0)
            FreeResourceLibrary(library_);
        FreeMainGame();
        Services::SetMessages(nullptr);
        Services::SetAdviceBoxes(nullptr);
        SetTableMetrics(nullptr);
    }
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // The settings, the game object, the library and the game list; false (told on the terminal)
    // when something is missing.
    bool Start()
    {
        if (!dataFolder_.isValid())
            return Fail("no temporary folder");
        const std::string root = dataFolder_.path().toStdString() + "/";
        SetFolderRoots({root + "config", root + "data", root + "documents", ""});
        QDir().mkpath(QString::fromStdString(root + "data"));
        SetDataFolder(root + "data/");
        ResetSettings(true);
        CreateMainGame();
        ResetTableModel();
        ResetSharedTables();
        library_ = LoadResourceLibrary(ProgramFolder() + kMainLibraryFile);
        if (library_ == 0)
            return Fail("cannot open " + ProgramFolder() + kMainLibraryFile);
        SetResourceLibrary(library_);
        std::string error;
        if (!LoadGameListFromGamesFile(error))
            return Fail(error);
        return true;
    }
    // The table and the special families as the program has them, so that the labels of a family
    // are drawn with the table (undone by the destructor).
    void UseTableAndFamilies()
    {
        InstallTableServices(true);
        InstallSpecialFamilies(true);
    }
    const FixedTableMetrics& Metrics() const { return metrics_; }

private:
    bool Fail(const std::string& problem)
    {
        std::fprintf(stderr, "%s: %s\n", tool_.c_str(), problem.c_str());
        return false;
    }
    std::string tool_;
    ToolMessages messages_;
    ToolAdvice advice_;
    FixedTableMetrics metrics_;
    QTemporaryDir dataFolder_;
    int library_ = 0;
};
