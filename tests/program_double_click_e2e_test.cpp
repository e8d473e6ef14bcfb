// The double click on a card as a player meets it in FreeCell, in the program started through its
// real start-up on the built-in games (tests/support/program_fixture.h): the preferences ticked in
// the customize dialog, the card double-clicked as Qt delivers it, Ctrl+Z to take it back.

// own
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/model/table_model.h"
#include "table/table_services.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/customizing/customize_dialog.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>

// std
#include <gtest/gtest.h>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int FreeCellCode = 3;
constexpr int FreeCellDeckCard(int rank, int suit) { return suit * 13 + rank; }

struct DoubleClickCase {
    const char* what;
    bool autoPlay;    // the automatic-play menu item ticked
    bool toTableaus;  // the double click's "tableau piles" box ticked too
    int top;          // the card double-clicked, on the first column over the seven of the second suit
    const char* to;   // where it goes: "foundation" or "free cell"
};

void PrintTo(const DoubleClickCase& c, std::ostream* out) { *out << c.what; }

class FreeCellDoubleClickFixture : public ProgramFixture {
protected:
    FreeCellDoubleClickFixture() : ProgramFixture(FreeCellCode, std::string(QV_SOURCE_DIR) + "/data/games") {}

    // Ctrl+U, the two double-click boxes set as given, OK.
    void TickDoubleClickBoxes(bool toFoundations, bool toTableaus)
    {
        bool opened = false;
        {
            ScopedModalDialogRunner runner([&](QDialog& dialog) {
                auto* customize = dynamic_cast<TfrmCustomize*>(&dialog);
                if (customize == nullptr) {
                    dialog.reject();
                    return;
                }
                opened = true;
                customize->findChild<QCheckBox*>("chkDoubleFoundations")->setChecked(toFoundations);
                customize->findChild<QCheckBox*>("chkDoubleTableaus")->setChecked(toTableaus);
                customize->btnOK->click();
            });
            Shortcut(Qt::Key_U, Qt::ControlModifier);
        }
        ASSERT_TRUE(opened) << "Ctrl+U opens the customize dialog";
    }

    // Qt's order for a double click on a widget: press, release, double click, release.
    void DoubleClickAt(QPoint at)
    {
        QWidget* table = form_->imgSfondo;
        const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent event(type, at, table->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(table, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }

    // The first column ends with `below` and then `top`, face up. The aces and twos lie at the
    // bottom of the other columns, so that no other card is free for the foundations.
    static void StageFirstColumn(int below, int top)
    {
        std::vector<int> buried;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank : {1, 2})
                if (FreeCellDeckCard(rank, suit) != top && FreeCellDeckCard(rank, suit) != below)
                    buried.push_back(FreeCellDeckCard(rank, suit));
        for (int card : buried)
            TakeOutOfItsPile(card);
        for (std::size_t i = 0; i < buried.size(); ++i)
            TableauPiles[1 + i % 7].insert(0, CardCodeText(buried[i]));
        for (int card : {below, top}) {
            TakeOutOfItsPile(card);
            TableauPiles[0] += CardCodeText(card);
        }
        for (int card = 1; card <= 52; ++card)
            SetCardFace(card, FaceUp);
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }

    // The cards whose pile differs between two tables.
    static std::vector<int> CardsMoved(const Table& a, const Table& b)
    {
        const auto where = [](const Table& table) {
            std::map<int, std::string> at;
            for (std::size_t group = 0; group < table.size(); ++group)
                for (std::size_t pile = 0; pile < table[group].size(); ++pile)
                    for (std::size_t i = 0; i + 3 <= table[group][pile].size(); i += 3)
                        at[std::stoi(table[group][pile].substr(i, 3))] =
                            std::to_string(group) + "/" + std::to_string(pile);
            return at;
        };
        const std::map<int, std::string> before = where(a), after = where(b);
        std::vector<int> moved;
        for (const auto& [card, pile] : after)
            if (before.count(card) == 0 || before.at(card) != pile)
                moved.push_back(card);
        return moved;
    }
};

class DoubleClickProgramTest : public FreeCellDoubleClickFixture,
                               public ::testing::WithParamInterface<DoubleClickCase> {};

constexpr int SevenOfSecondSuit = FreeCellDeckCard(7, 1);

TEST_P(DoubleClickProgramTest, ADoubleClickMakesOneMoveAndOneUndoTakesItBack)
{
    const DoubleClickCase& c = GetParam();
    if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay) != c.autoPlay)
        Menu("mnuAutoPlay");
    ASSERT_EQ(form_->IsMenuItemChecked(MainMenuItem::AutoPlay), c.autoPlay);
    TickDoubleClickBoxes(true, c.toTableaus);
    StageFirstColumn(SevenOfSecondSuit, c.top);
    const Table before = Piles();
    const int movesBefore = GetSharedInt(SharedInts::MoveCount);

    DoubleClickAt(CardPoint(c.top));
    EXPECT_EQ(CardsMoved(before, Piles()), std::vector<int>{c.top}) << "one card moved, the one double-clicked";
    EXPECT_EQ(PileTopCard(TableauPiles[0]), SevenOfSecondSuit) << "the card beneath stays on its column";
    bool home = false;
    for (int f = 0; f < 4; ++f)
        home = home || PileTopCard(FoundationPiles[static_cast<std::size_t>(f)]) == c.top;
    EXPECT_EQ(home ? "foundation" : "free cell", std::string(c.to));
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), movesBefore + 1) << "one move counted";
    EXPECT_EQ(GetSharedFlag(SharedFlags::SkipNextClick), 0) << "the next real press is not swallowed";

    // The keys reach the main window again after the customize dialog closed.
    QApplication::processEvents();
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), before) << "one Ctrl+Z takes the double click back whole";
    Menu("mnuRedo");
    EXPECT_EQ(CardsMoved(before, Piles()), std::vector<int>{c.top}) << "Redo makes the one move again";
}

INSTANTIATE_TEST_SUITE_P(
    FreeCell, DoubleClickProgramTest,
    ::testing::Values(
        // With automatic play on, the first click's release already takes the ace home; the
        // double click then lies on the card beneath, which it must leave alone.
        DoubleClickCase{"ace, automatic play on", true, false, FreeCellDeckCard(1, 0), "foundation"},
        DoubleClickCase{"ace, automatic play on, tableau box ticked", true, true, FreeCellDeckCard(1, 0), "foundation"},
        DoubleClickCase{"ace, automatic play off", false, false, FreeCellDeckCard(1, 0), "foundation"},
        DoubleClickCase{"a five with no foundation to go to takes a free cell", true, false, FreeCellDeckCard(5, 2),
                        "free cell"}),
    [](const ::testing::TestParamInfo<DoubleClickCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace

namespace {

// The window system's own clock, on which it stamps the events it hands over: another origin than
// the program's clock.
constexpr std::uint64_t WindowSystemClockAhead = 5'000'000;

class HeldBackDoubleClickTest : public FreeCellDoubleClickFixture {
protected:
    std::uint64_t StampNow() const { return static_cast<std::uint64_t>(services_.clock.now) + WindowSystemClockAhead; }
    QMouseEvent* StampedEvent(QEvent::Type type, QPoint at, Qt::MouseButtons held, std::uint64_t stamp) const
    {
        QWidget* table = form_->imgSfondo;
        auto* event = new QMouseEvent(type, at, table->mapToGlobal(at),
                                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        event->setTimestamp(stamp);
        return event;
    }
};

}  // namespace

// The player double-clicks a free ace at the moment automatic play starts flying it home: the
// flight holds the clicks back, and they reach the table when the ace is home and the card beneath
// lies under the pointer. That card was never clicked: it stays, and one Ctrl+Z takes back the
// one move made, the ace's.
TEST_F(HeldBackDoubleClickTest, AClickMadeOnTheAceWhileItFliesHomeLeavesTheCardBeneath)
{
    const int ace = FreeCellDeckCard(1, 0);
    if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
        Menu("mnuAutoPlay");
    TickDoubleClickBoxes(true, false);
    QApplication::processEvents();
    StageFirstColumn(SevenOfSecondSuit, ace);
    const Table before = Piles();
    const int movesBefore = GetSharedInt(SharedInts::MoveCount);
    const QPoint at = CardPoint(ace);

    // The pointer's moves before it: handled at once, they tell the two clocks apart.
    std::unique_ptr<QMouseEvent> move(StampedEvent(QEvent::MouseMove, at, Qt::NoButton, StampNow()));
    QApplication::sendEvent(form_->imgSfondo, move.get());

    // The clicks are made as the ace starts its flight, and handed over once the flight is done.
    std::uint64_t madeAt = 0;
    services_.clock.afterSleep = [&] {
        if (madeAt == 0)
            madeAt = StampNow();
    };
    Menu("mnuAutoPlay");
    services_.clock.afterSleep = nullptr;
    ASSERT_NE(madeAt, 0u) << "the ace flew home";
    for (const auto& [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                     std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)},
                                     std::pair{QEvent::MouseButtonDblClick, Qt::MouseButtons(Qt::LeftButton)},
                                     std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        std::unique_ptr<QMouseEvent> event(StampedEvent(type, at, held, madeAt));
        QApplication::sendEvent(form_->imgSfondo, event.get());
    }
    QApplication::processEvents();

    EXPECT_EQ(CardsMoved(before, Piles()), std::vector<int>{ace}) << "the ace went home, nothing else moved";
    EXPECT_EQ(PileTopCard(TableauPiles[0]), SevenOfSecondSuit) << "the card beneath stays on its column";
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), movesBefore + 1);
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), before) << "one Ctrl+Z takes back the one move made";
}
