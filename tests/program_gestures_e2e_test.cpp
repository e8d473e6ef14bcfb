// Mouse gestures on Klondike's table in the program started through its real start-up
// (tests/support/program_fixture.h), sent to the table as Qt delivers them: a press whose release
// never reaches the table, and the right-click that comes after it.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "table/table_services.h"
#include "tests/support/program_fixture.h"

// Qt
#include <QApplication>
#include <QMouseEvent>

// std
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int KlondikeCard(int rank, int suit) { return suit * 13 + rank; }

class GesturesProgramTest : public ProgramFixture {
protected:
    // The ace of hearts alone on the first column and the queen of clubs on the second, both face
    // up: a right-click sends the ace to a foundation, and the queen has nowhere to go.
    static void StageAceAndQueen()
    {
        const int ace = KlondikeCard(1, 0);
        const int queen = KlondikeCard(12, 2);
        for (int card : {ace, queen})
            TakeOutOfItsPile(card);
        TableauPiles[0] += CardCodeText(ace);
        TableauPiles[1] += CardCodeText(queen);
        SetCardFace(ace, FaceUp);
        SetCardFace(queen, FaceUp);
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* table = form_->imgSfondo;
        QMouseEvent event(type, at, table->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(table, &event);
    }
};

}  // namespace

// A left press picks a card up; before its release something else takes the mouse (a dialog opened
// by a key, or a new deal) and the release never reaches the table. The player's next right-click
// then plays the card under it: it neither does nothing nor drops the card picked up before.
TEST_F(GesturesProgramTest, ARightClickAfterAPressWhoseReleaseWentElsewherePlaysItsCard)
{
    const int ace = KlondikeCard(1, 0);
    const int queen = KlondikeCard(12, 2);
    const struct {
        const char* what;
        bool newDeal;  // else Ctrl+U opens the customize dialog, which the test's runner cancels
    } cases[] = {
        {"a dialog opened while the button was held", false},
        {"a new deal", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shortcut(Qt::Key_F2);
        StageAceAndQueen();
        Send(QEvent::MouseButtonPress, CardPoint(queen), Qt::LeftButton, Qt::LeftButton);
        if (c.newDeal) {
            Shortcut(Qt::Key_F2);
            StageAceAndQueen();
        } else {
            Shortcut(Qt::Key_U, Qt::ControlModifier);
        }
        const QPoint at = CardPoint(ace);
        Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        EXPECT_EQ(MainGame->MovingCard(), 0) << "no card is left picked up";
        EXPECT_TRUE(CardLocation(ace) <= -1 && CardLocation(ace) >= -16) << "the ace went to a foundation";
        EXPECT_EQ(CardLocation(queen), 2) << "the queen is back on its column";
    }
}
