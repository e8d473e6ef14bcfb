// The whole main window played through its table: the engine's real routes, a program folder of
// fixture games (the default game is Spider) and an empty data folder.

// own
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/game_engine.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/input_gate.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"
#include "ui/startup/main_program.h"

// Qt
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

// std
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class TablePlayTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateMainWindow());
        ShowMainWindow(1000, 760);
        form_->m_AppActivate();
        ASSERT_EQ(SettingInt(SettingsRecord::Game, -1), 18) << "Spider is dealt";
        SetSharedInt(SharedInts::MoveCount, 0);
    }
    void Key(int key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form_->imgSfondo, &press);
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, form_->imgSfondo->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(form_->imgSfondo, &event);
    }
    void ClickAt(QPoint at)
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    static std::vector<int> TableauSizes()
    {
        std::vector<int> sizes;
        for (int i = 0; i < 10; ++i)
            sizes.push_back(PileCardCount(TableauPiles[static_cast<std::size_t>(i)]));
        return sizes;
    }
    static std::vector<int> OneMore(std::vector<int> sizes)
    {
        for (int& size : sizes)
            ++size;
        return sizes;
    }
    QPoint StockPoint() const
    {
        return {MainGame->StockLeft(0) + CardWidth / 2, MainGame->StockTop(0) + CardHeight / 2};
    }
};

}  // namespace

TEST_F(TablePlayTest, SpaceAndAClickOnTheStockEachDealARow)
{
    const std::vector<int> dealt = TableauSizes();
    const int stock = PileCardCount(StockPiles[0]);
    ASSERT_GE(stock, 20);

    Key(Qt::Key_Space, " ");
    EXPECT_EQ(TableauSizes(), OneMore(dealt));
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock - 10);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);

    ClickAt(StockPoint());
    EXPECT_EQ(TableauSizes(), OneMore(OneMore(dealt)));
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock - 20);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 2);
    EXPECT_EQ(MainGame->MovingCard(), 0);
}

TEST_F(TablePlayTest, KeysAndClicksAreDroppedWhileADealRuns)
{
    const std::vector<int> dealt = TableauSizes();
    form_->SetAppMessageFilter(AppMessageFilter::BlockInput);
    Key(Qt::Key_Space, " ");
    ClickAt(StockPoint());
    EXPECT_EQ(TableauSizes(), dealt);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 0);
    form_->SetAppMessageFilter(AppMessageFilter::Saved);
    Key(Qt::Key_Space, " ");
    EXPECT_EQ(TableauSizes(), OneMore(dealt)) << "input passes again after the deal";
}

TEST_F(TablePlayTest, ADoubleClickNeverSwallowsTheNextRealPress)
{
    // Qt's order for a double click: press, release, double click, release.
    const QPoint stock = StockPoint();
    const std::vector<int> dealt = TableauSizes();
    Mouse(QEvent::MouseButtonPress, stock, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, stock, Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, stock, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, stock, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(TableauSizes(), OneMore(OneMore(dealt))) << "a double click on the stock deals twice";
    EXPECT_EQ(GetSharedFlag(SharedFlags::SkipNextClick), 0);
    ClickAt(stock);
    EXPECT_EQ(TableauSizes(), OneMore(OneMore(OneMore(dealt))));
}

TEST_F(TablePlayTest, ADoubleClickOnACardNeverSwallowsTheNextRealPress)
{
    const auto topCardPoint = [](int pile) {
        const std::string name = "Fila" + std::to_string(pile + 1);
        const int last = PileCardCount(TableauPiles[static_cast<std::size_t>(pile)]) - 1;
        return QPoint(PileCardLeft(name, pile, last, true) + CardWidth / 2,
                      PileCardTop(name, pile, last, true) + CardHeight / 2);
    };
    const QPoint first = topCardPoint(0);
    Mouse(QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, first, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(MainGame->MovingCard(), 0);

    const int card = PileTopCard(TableauPiles[1]);
    const QPoint second = topCardPoint(1);
    Mouse(QEvent::MouseButtonPress, second, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(MainGame->MovingCard(), card) << "the next real press picks its card up";
    Mouse(QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(MainGame->MovingCard(), 0);
}

TEST_F(TablePlayTest, APressWhileAnotherButtonIsHeldIsNoGestureOfItsOwn)
{
    const QPoint stock = StockPoint();
    const std::vector<int> dealt = TableauSizes();
    Mouse(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonPress, stock, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, stock, Qt::LeftButton, Qt::RightButton);
    EXPECT_EQ(TableauSizes(), dealt);
    Mouse(QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
    ClickAt(stock);
    EXPECT_EQ(TableauSizes(), OneMore(dealt));
}
