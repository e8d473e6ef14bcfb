// own
#include "platform/input_gate.h"
#include "platform/busy_guard.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// std
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// The table surface: counts what reaches it.
class CountingSurface : public QWidget {
public:
    int presses = 0;
    int releases = 0;
    int keys = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class InputGateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface_ = new CountingSurface;
        surface_->setFocusPolicy(Qt::StrongFocus);
        window_.setCentralWidget(surface_);
        newGame_ = window_.menuBar()->addMenu("&Game")->addAction("&New");
        newGame_->setShortcut(QKeySequence("Ctrl+N"));
        QObject::connect(newGame_, &QAction::triggered, [this] { ++newGames_; });
        window_.resize(300, 200);
        window_.show();
        QApplication::setActiveWindow(&window_);
        surface_->setFocus();
        InputGate::Instance().AddGuardedWindow(&window_);
    }
    void TearDown() override { InputGate::Instance().RemoveGuardedWindow(&window_); }

    void ClickAndCtrlN()
    {
        QTest::mouseClick(surface_, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(surface_, Qt::Key_N, Qt::ControlModifier);
    }

    QMainWindow window_;
    CountingSurface* surface_ = nullptr;
    QAction* newGame_ = nullptr;
    int newGames_ = 0;
};

TEST_F(InputGateTest, NormalModeLetsEverythingThrough)
{
    EXPECT_EQ(InputGate::Instance().Mode(), InputMode::Normal);
    ClickAndCtrlN();
    EXPECT_EQ(surface_->presses, 1);
    EXPECT_EQ(newGames_, 1) << "the shortcut works without the gate";
}

TEST_F(InputGateTest, DropModeStopsClicksKeysAndShortcutsButNotAModalBox)
{
    ScopedInputMode drop(InputMode::DropInput);
    ClickAndCtrlN();
    QTest::keyClick(surface_, Qt::Key_Space);
    EXPECT_EQ(surface_->presses, 0);
    EXPECT_EQ(surface_->releases, 0);
    EXPECT_EQ(surface_->keys, 0);
    EXPECT_EQ(newGames_, 0) << "Ctrl+N reaches nothing";

    // A message box opened meanwhile still takes its click.
    QMessageBox box(QMessageBox::Information, "Quorvane", "Note", QMessageBox::Ok, &window_);
    QTimer::singleShot(0, [&box] {
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        if (box.isVisible())
            box.done(-1);  // the click was dropped: end the box so the test fails instead of hanging
    });
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
}

TEST_F(InputGateTest, EndDisplayModeEndsAtTheFirstPressAndSwallowsIt)
{
    int ended = 0;
    ScopedInputMode display(InputMode::EndDisplay, [&ended] { ++ended; });
    QTest::mouseClick(surface_, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(surface_->presses, 0);
    EXPECT_EQ(surface_->releases, 1) << "the release passes";
    QTest::keyClick(surface_, Qt::Key_Escape);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(surface_->keys, 0);
    QTest::keyClick(surface_, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(newGames_, 0);
}

TEST_F(InputGateTest, EndPauseModeLetsAltKeysThrough)
{
    int resumed = 0;
    InputGate::Instance().SetPressAction(InputMode::EndPause, [&resumed] { ++resumed; });
    {
        ScopedInputMode pause(InputMode::EndPause);
        QTest::keyClick(surface_, Qt::Key_X, Qt::AltModifier);
        EXPECT_EQ(resumed, 0) << "a system key does not end the pause";
        EXPECT_EQ(surface_->keys, 2) << "Alt and X reach the window";
        QTest::keyClick(surface_, Qt::Key_X);
        EXPECT_EQ(resumed, 1);
        QTest::mouseClick(surface_, Qt::MiddleButton, {}, QPoint(5, 5));
        EXPECT_EQ(resumed, 2);
        EXPECT_EQ(surface_->presses, 0);
    }
    InputGate::Instance().SetPressAction(InputMode::EndPause, {});
}

TEST_F(InputGateTest, GuardsRestoreThePreviousModeAlsoWhenAnExceptionPasses)
{
    InputGate& gate = InputGate::Instance();
    {
        ScopedInputMode pause(InputMode::EndPause);
        try {
            ScopedInputMode drop(InputMode::DropInput);
            EXPECT_EQ(gate.Mode(), InputMode::DropInput);
            {
                ScopedInputMode normal(InputMode::Normal);  // a dialog that needs the player's input
                EXPECT_EQ(gate.Mode(), InputMode::Normal);
            }
            EXPECT_EQ(gate.Mode(), InputMode::DropInput);
            throw std::runtime_error("deal failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(gate.Mode(), InputMode::EndPause);
        gate.SetMode(InputMode::EndDisplay);  // set by hand inside the pause
        EXPECT_EQ(gate.Mode(), InputMode::EndDisplay);
    }
    EXPECT_EQ(gate.Mode(), InputMode::Normal);
    ClickAndCtrlN();
    EXPECT_EQ(surface_->presses, 1);
}

TEST_F(InputGateTest, WindowsNotGuardedAreNotTouched)
{
    CountingSurface other;
    other.resize(100, 100);
    other.show();
    ScopedInputMode drop(InputMode::DropInput);
    QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(other.presses, 1);
}

TEST_F(InputGateTest, HoldModeKeepsInputAndHandsItOnInOrderOnceItEndsAndTheTableIsIdle)
{
    // What reaches the surface, in order: 'p' a press, 'r' a release, 's' the space key.
    std::string seen;
    struct OrderSurface : CountingSurface {
        std::string* seen = nullptr;
        void mousePressEvent(QMouseEvent*) override { *seen += 'p'; }
        void mouseReleaseEvent(QMouseEvent*) override { *seen += 'r'; }
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_Space)
                *seen += 's';
        }
    };
    auto* surface = new OrderSurface;
    surface->seen = &seen;
    surface->setFocusPolicy(Qt::StrongFocus);
    window_.setCentralWidget(surface);
    surface->setFocus();
    {
        ScopedBusy busy;
        {
            ScopedInputMode hold(InputMode::HoldInput);
            QTest::keyClick(surface, Qt::Key_N, Qt::ControlModifier);
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(10, 10));
            QTest::keyClick(surface, Qt::Key_Space);
            QApplication::processEvents();
            EXPECT_EQ(newGames_, 0) << "nothing happens while held";
            EXPECT_EQ(seen, "");
            EXPECT_TRUE(InputGate::Instance().HoldsInput());
        }
        QApplication::processEvents();
        EXPECT_EQ(seen, "") << "not while an action runs";
    }
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(newGames_, 1) << "the kept Ctrl+N runs its command";
    EXPECT_EQ(seen, "prs") << "the click, then Space, in the order made";
    EXPECT_FALSE(InputGate::Instance().HoldsInput());
}

}  // namespace
