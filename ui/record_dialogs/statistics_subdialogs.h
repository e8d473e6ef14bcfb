#pragma once
// The small dialogs the statistics dialog opens: the session's won and lost games, the streaks,
// the shares of games won and of games played over their reference, the players compared, and the
// progression zoom with its month range, scrolling and zoom.

// own
#include "core/widgets/advanced_form.h"
#include "records/statistics/statistics_summary.h"
#include "ui/record_dialogs/statistics_dialog.h"

// Qt
#include <QColor>

// std
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QScrollBar;
class QToolButton;

class TfrmStatSession : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatSession(int gameCode, const std::string& player, QWidget* owner = nullptr);
    StatWonLostControls wonLost;
};

class TfrmStatSequences : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatSequences(int gameCode, const std::string& player, QWidget* owner = nullptr);
    StatBarChart* GraphSer = nullptr;
    QLabel* lblGraphSerWon = nullptr;
    QLabel* lblGraphSerLost = nullptr;
    QLabel* lblSerCur = nullptr;
};

// The shares of the games of the game list with their counts, percentages and bars.
class TfrmStatShares : public C_TAdvancedForm {
    Q_OBJECT
public:
    StatBarChart* GraphSer = nullptr;
    std::vector<QLabel*> counts;  // the shares and, last, their total
    std::vector<QLabel*> percents;

protected:
    // One row per name, in the colours given, then the total.
    TfrmStatShares(const char* caption, const std::vector<const char*>& names, const std::vector<QColor>& colours,
                   QWidget* owner);
    void ShowShares(const StatShares& shares);
    // The player's records of every game of the game list, in its order.
    // Nothing (told) when the statistics file could not be read.
    static std::optional<std::vector<GameStatRecord>> GameListRecords(const std::string& player);

private:
    std::vector<QColor> colours_;
};

class TfrmStatTotWon : public TfrmStatShares {
    Q_OBJECT
public:
    TfrmStatTotWon(const std::string& player, QWidget* owner = nullptr);
};

class TfrmStatTotAverage : public TfrmStatShares {
    Q_OBJECT
public:
    TfrmStatTotAverage(const std::string& player, const std::vector<StatReference>& references,
                       QWidget* owner = nullptr);
};

// The players compared in one game: at most five bars, largest first.
class TfrmStatisOperat : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisOperat(const std::vector<std::string>& gameNames, const std::string& selectedGame,
                     const std::vector<std::string>& players, QWidget* owner = nullptr);
    QListWidget* lsbGames = nullptr;
    QButtonGroup* rgbTypeVal = nullptr;
    StatBarChart* grafPlayer = nullptr;
    void DrawComparison();

private:
    std::vector<std::string> players_;
};

// The progression line of a game or of all games, large, over a chosen range of months.
class TfrmStatisProgression : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatisProgression(const std::string& player, const std::string& gameName, bool allGames,
                          QWidget* owner = nullptr);
    ProgressChartView* GraphProgressionGame = nullptr;
    QComboBox* cboStart = nullptr;
    QComboBox* cboEnd = nullptr;
    QCheckBox* chkAllValues = nullptr;
    QCheckBox* chkFitToScreen = nullptr;
    QScrollBar* sbScrollbar = nullptr;
    QToolButton* btnZoomPlus = nullptr;
    QToolButton* btnZoomMin = nullptr;
    // Draws the chart for the controls' choices; false (with the message) when the start month is
    // after the end month.
    bool Redraw();
    // The month keys of cboStart's and cboEnd's items after "First"/"Last".
    const std::vector<std::string>& MonthKeys() const { return monthKeys_; }

private:
    void FillMonthRange();
    std::string player_;
    std::string gameName_;
    bool allGames_;
    std::string firstMonth_;
    std::string lastMonth_;
    std::vector<std::string> monthKeys_;
    bool filling_ = false;
};
