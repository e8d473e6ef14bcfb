#pragma once
// The windows of a running series: the small stay-on-top series window (TfrmSeriesDisplay) with
// the previous, current and next game, the place, the total score and the next-game and quit
// buttons; the situation dialog (TfrmSeriesSituation) with one row per game; and the
// unfinished-series question (TfrmSeriesEnd) that leaving a series game asks. SeriesWindows ties
// them and the main window's series commands to the records' series (records/series/series_play.h); the
// main window creates it with the series window at start-up.

// own
#include "core/widgets/advanced_form.h"
#include "records/series/series_play.h"

class QLabel;
class QPushButton;
class QToolButton;
class TfrmMain;
class TSortGrid;

class TfrmSeriesDisplay : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmSeriesDisplay(TfrmMain* mainWindow);

    QLabel* lblPreviousGame = nullptr;
    QLabel* lblCurrentGame = nullptr;
    QLabel* lblNextGame = nullptr;
    QLabel* lblWLPrevious = nullptr;
    QLabel* lblWLNext = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* pnlTotScore = nullptr;
    QPushButton* btnSituation = nullptr;
    QToolButton* tbNext = nullptr;
    QToolButton* tbStop = nullptr;

    void Fill(const SeriesDisplayState& state);
    void SetTotalScore(int total);
    void SetNextEnabled(bool enabled);
    // Shown at its remembered place (first show: the main window's bottom-right corner) and the
    // main window's Series Display ticked; hidden with its place written back and the tick off.
    void ShowAtPlace();
    void HideAndRemember();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TfrmMain* mainWindow_;
    bool firstShow_ = true;
};

class TfrmSeriesSituation : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmSeriesSituation(const SeriesSituation& situation, TfrmMain* mainWindow);

    TSortGrid* stgLog = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* lblTo = nullptr;
    QLabel* lblTotScore = nullptr;
    QPushButton* btnOK = nullptr;
    QToolButton* tbStatistics = nullptr;
};

class TfrmSeriesEnd : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmSeriesEnd(const std::string& caption, bool nextEnabled, QWidget* owner);

    QPushButton* btnNext = nullptr;
    QPushButton* btnEnd = nullptr;
    QPushButton* btnCancel = nullptr;
    SeriesEndChoice Choice = SeriesEndChoice::Cancel;
};

// The main window's side of the series: its menus, the series window, the question, the manager.
class SeriesWindows final : public ISeriesWindows {
public:
    explicit SeriesWindows(TfrmMain* mainWindow);
    ~SeriesWindows() override;

    // The series window, made when it is first needed: most sessions never run a series.
    TfrmSeriesDisplay* Display();
    bool IsDisplayVisible() const;

    void EnableSeriesMenus(bool on) override;
    bool IsNextGameEnabled() override;
    void SetNextGameEnabled(bool enabled) override;
    void ShowDisplay() override;
    void HideDisplay() override;
    void FillDisplay(const SeriesDisplayState& state) override;
    void ShowTotalScore(int total) override;
    SeriesEndChoice AskSeriesEnd(const std::string& caption) override;
    void OpenManager() override;

private:
    TfrmMain* mainWindow_;
    TfrmSeriesDisplay* display_ = nullptr;  // a child of the main window, once made
    bool nextEnabled_ = true;               // its "Next game" button, made or not
};

// The main window's "S&ituation..." command: the situation of the running series, modal.
void ShowSeriesSituation(TfrmMain* mainWindow);
