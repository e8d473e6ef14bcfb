#pragma once
// The demonstration window TfrmDemo ("Game Demo"): the control panel of the game demo, a small
// stay-on-top tool window with Play, Pause and Stop, the number of the move being played, a short
// description of it, and Close. The main window runs the demo; this window only asks it to play,
// pause, stop or end, through the callbacks the main window sets. Its place is kept in [Settings]
// of the preferences (Tutor_Demo_Form_Left, Tutor_Demo_Form_Top), read at its first showing and
// written at every closing.

// Qt
#include <QWidget>

// std
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QToolButton;

class TfrmDemo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDemo(QWidget* mainWindow);

    QToolButton* tbPlay = nullptr;
    QToolButton* tbPause = nullptr;
    QToolButton* tbStop = nullptr;
    QLabel* lblMove = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* btnClose = nullptr;

    // Play (also after a pause): runs the demo command.
    std::function<void()> play;
    // Pause and Stop: the demo ends after the step it is making.
    std::function<void()> halt;
    // The window was closed: the demo and anything the hint had under way end.
    std::function<void()> closed;

    void tbPlayClick();
    void tbPauseClick();
    void tbStopClick();
    void SetDescription(const std::string& text);
    void SetStep(int step);
    // Play pressed (and Pause released) or both released.
    void SetPlayDown(bool down);
    bool IsPaused() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetLabelsEnabled(bool enabled);
    bool firstShow_ = true;
};
