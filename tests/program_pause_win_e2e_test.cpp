// The pause screen and the celebration of a won game in the program as assembled, started through
// its real start-up on the first start's Klondike (tests/support/program_fixture.h).

// own
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "table/cards/card_images.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_surfaces.h"
#include "table/motion/pause_screen.h"
#include "table/places/card_size.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/main_window/table_widget.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int PauseWinCard(int rank, int suit) { return suit * 13 + rank; }

class PauseAndWinProgramTest : public ProgramFixture {
protected:
    // Pixels of a window rectangle that differ from the clean table under them.
    static int PixelsOverTheCleanTable(const PixelRect& rect)
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += WindowCanvas()->Pixel(x, y) != TableBackground.GetCanvas().Pixel(x, y) ? 1 : 0;
        return count;
    }
    // Every card but the king of spades on the foundations; the king alone on the first column.
    static void OneMoveFromTheWin()
    {
        ResetTableModel();
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 1; rank <= (suit == 3 ? 12 : 13); ++rank)
                FoundationPiles[static_cast<std::size_t>(suit)] += CardCodeText(PauseWinCard(rank, suit));
        }
        TableauPiles[0] = CardCodeText(PauseWinCard(13, 3));
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }
    void PostClick(QPoint at)
    {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QApplication::postEvent(form_->imgSfondo,
                                    new QMouseEvent(type, at, form_->imgSfondo->mapToGlobal(at), Qt::LeftButton,
                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
        }
    }
};

TEST_F(PauseAndWinProgramTest, PauseHidesTheCardsUntilAKeyThatDoesNotReachTheGame)
{
    const QPoint stock = StockPoint();
    ASSERT_GT(PixelsOverTheCleanTable({stock.x() - 5, stock.y() - 5, stock.x() + 5, stock.y() + 5}), 0);

    Shortcut(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(PauseScreenShown());
    EXPECT_TRUE(form_->IsMenuItemChecked(MainMenuItem::Pause));
    // The clean table is now the pause's fade, and the window shows nothing else but the pictures.
    EXPECT_EQ(PixelsOverTheCleanTable({0, 0, form_->imgSfondo->width(), 90}), 0) << "no card shows";
    const PausePictures pictures = PauseScreenPictures();
    EXPECT_GT(PixelsOverTheCleanTable(pictures.sliding), 50) << "\"Paused\"";
    EXPECT_GT(PixelsOverTheCleanTable(pictures.lower), 50);
    EXPECT_GT(pictures.lower.Width(), pictures.sliding.Width());

    services_.clock.now += 80;
    PauseScreenTick();
    EXPECT_EQ(PauseScreenPictures().sliding.left, pictures.sliding.left + 3);

    // The space key would deal from the stock: here it only ends the pause.
    Shortcut(Qt::Key_Space);
    EXPECT_FALSE(PauseScreenShown());
    EXPECT_FALSE(form_->IsMenuItemChecked(MainMenuItem::Pause));
    EXPECT_EQ(Piles(), dealt_) << "the key did not reach the game";
    EXPECT_GT(PixelsOverTheCleanTable({stock.x() - 5, stock.y() - 5, stock.x() + 5, stock.y() + 5}), 0)
        << "the table is drawn again";
    ClickAt(stock);
    EXPECT_NE(Piles(), dealt_) << "the next click plays";
}

TEST_F(PauseAndWinProgramTest, AWonGameIsRecordedThenRunsItsAnimationToTheEnd)
{
    WritePreference("Preference", "Winning_Animations", "Left to right");
    WritePreference("Preference", "Winning_Animations_Time", "3");
    OneMoveFromTheWin();
    const std::int64_t start = services_.clock.now;

    // Two seconds in, the first row shows the stamped aces of hearts a sixth of a card apart from
    // x = -20 (the random source answers 0), on the window and in the back buffer.
    bool looked = false;
    int matching = 0;
    services_.clock.afterSleep = [&] {
        if (looked || services_.clock.now < start + 2000)
            return;
        looked = true;
        const int step = CardWidth * 10 / 58;
        for (int x = 0; x < 4 * step; ++x) {
            const QRgb face = CardImages[0].GetCanvas().Pixel((x + 20) % step, 20);
            matching += WindowCanvas()->Pixel(x, 20) == face && TableBuffer.GetCanvas().Pixel(x, 20) == face;
        }
    };
    // The records come first: the hi-score list congratulates before the animation.
    std::int64_t congratulatedAt = 0;
    {
        ScopedModalDialogRunner hiScores([&](QDialog& dialog) {
            congratulatedAt = services_.clock.now;
            dialog.reject();
        });
        Drag(CardPoint(PauseWinCard(13, 3)), PilePoint("Dest4"));
    }
    services_.clock.afterSleep = nullptr;
    EXPECT_TRUE(looked);
    EXPECT_EQ(matching, 4 * (CardWidth * 10 / 58));
    EXPECT_EQ(WonAndLost(1), std::make_pair(1LL, 0LL));
    EXPECT_GT(congratulatedAt, 0);
    EXPECT_LT(congratulatedAt, start + 1000);
    EXPECT_GE(services_.clock.now, start + 3000);
    EXPECT_LT(services_.clock.now, start + 3000 + 1000);
    EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0);
    EXPECT_EQ(form_->CurrentAppMessageFilter(), AppMessageFilter::Saved) << "the player's input is back";
    ClickAt(PilePoint("Dest1"));
    EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0);
}

TEST_F(PauseAndWinProgramTest, AClickEndsTheAnimationAtOnce)
{
    WritePreference("Preference", "Winning_Animations", "Festoons");
    WritePreference("Preference", "Winning_Animations_Time", "30");
    OneMoveFromTheWin();
    const std::int64_t start = services_.clock.now;
    bool clicked = false;
    services_.clock.afterSleep = [&] {
        if (!clicked && services_.clock.now >= start + 1000) {
            clicked = true;
            PostClick(StockPoint());
        }
    };
    {
        ScopedModalDialogRunner hiScores([](QDialog& dialog) { dialog.reject(); });
        Drag(CardPoint(PauseWinCard(13, 3)), PilePoint("Dest4"));
    }
    services_.clock.afterSleep = nullptr;
    EXPECT_TRUE(clicked);
    EXPECT_GE(services_.clock.now, start + 1000);
    EXPECT_LT(services_.clock.now, start + 1100) << "the animation ended at the click";
    EXPECT_EQ(form_->CurrentAppMessageFilter(), AppMessageFilter::Saved);
    EXPECT_EQ(GetSharedFlag(SharedFlags::WinAnimationRunning), 0);
}

TEST_F(PauseAndWinProgramTest, EveryDialogTheEndOfAGameOpensIsRaisedAboveTheMainWindowWithTheFocus)
{
    WritePreference("Preference", "Winning_Animations_Time", "0");
    OneMoveFromTheWin();
    // Each dialog as it shows: its name, whether it is the active window, and whether the main
    // window owns it (the desktop keeps an owned dialog above its owner).
    struct Shown {
        std::string name;
        bool active = false;
        bool ownedByMain = false;
    };
    std::vector<Shown> shown;
    {
        ScopedModalDialogRunner record([&](QDialog& dialog) {
            QApplication::processEvents();
            shown.push_back({dialog.metaObject()->className(), QApplication::activeWindow() == &dialog,
                             dialog.parentWidget() != nullptr && dialog.parentWidget()->window() == form_.get()});
            dialog.reject();
        });
        Drag(CardPoint(PauseWinCard(13, 3)), PilePoint("Dest4"));
        // The game-won dialog opens once the gesture has ended.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    ASSERT_EQ(WonAndLost(1), std::make_pair(1LL, 0LL));
    ASSERT_GE(shown.size(), 2u) << "the hi-score list and the game-won dialog";
    bool wonDialog = false;
    for (const Shown& dialog : shown) {
        EXPECT_TRUE(dialog.active) << dialog.name << " takes the focus";
        EXPECT_TRUE(dialog.ownedByMain) << dialog.name << " stays above the main window";
        wonDialog = wonDialog || dialog.name == "TfrmGameWon";
    }
    EXPECT_TRUE(wonDialog);
}

// The player's key or click made in the moment a new deal settles (before automatic play) is not
// lost: it waits until the deal is done and then does what it does.
TEST_F(PauseAndWinProgramTest, InputMadeWhileANewDealSettlesIsActedOnOnceItIsDone)
{
    struct Case {
        const char* what;
        bool key;  // F2, else a click on the stock
    };
    for (const Case c : {Case{"F2", true}, Case{"a click on the stock", false}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(form_->IsMenuItemChecked(MainMenuItem::AutoPlay)) << "a new deal settles before autoplay";
        bool pressed = false;
        bool actedAtOnce = false;
        std::string numberThen;
        std::size_t stockThen = 0;
        services_.clock.afterSleep = [&] {
            if (pressed || form_->CurrentAppMessageFilter() != AppMessageFilter::HoldInput)
                return;
            pressed = true;
            numberThen = GetSetting(SettingsRecord::GameNumber);
            stockThen = StockPiles[0].size();
            if (c.key)
                Shortcut(Qt::Key_F2);
            else
                ClickAt(StockPoint());
            actedAtOnce = GetSetting(SettingsRecord::GameNumber) != numberThen || StockPiles[0].size() != stockThen;
        };
        Menu("mnuNew");
        services_.clock.afterSleep = nullptr;
        ASSERT_TRUE(pressed) << "the deal settles with the window taking input";
        EXPECT_FALSE(actedAtOnce) << "nothing moves while the deal settles";
        // Back in the event loop.
        QApplication::processEvents();
        QApplication::processEvents();
        if (c.key) {
            EXPECT_NE(GetSetting(SettingsRecord::GameNumber), numberThen) << "F2 dealt a new game";
        } else {
            EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), numberThen);
            EXPECT_LT(StockPiles[0].size(), stockThen) << "the stock dealt";
        }
        EXPECT_EQ(form_->CurrentAppMessageFilter(), AppMessageFilter::Saved);
    }
}

}  // namespace
