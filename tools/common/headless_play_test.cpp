// What the headless tools count as a won game: the program's own verdict, not the win test alone.

// own
#include "tools/common/headless_play.h"
#include "engine/game/game_won.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>

namespace {

class GameEndsWonTest : public MousePlayFixture {};

}  // namespace

// Colour Purge is won only when its columns end one colour within 18 moves. A table left one colour
// ends the game; within 18 moves the program records a win, after 19 a loss, though the win test
// alone says won either way.
TEST_F(GameEndsWonTest, AColourPurgeTablePutInOneColourPastTheMoveLimitIsNotCountedWon)
{
    const struct {
        int moves;
        bool won;
    } cases[] = {{18, true}, {19, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        LoadGame(481, BuiltinGamesFolder());
        DealGame();
        SetPosition({{"Fila1", {PlayCard(4, PlaySuit::Hearts)}}, {"Fila3", {PlayCard(9, PlaySuit::Diamonds)}}});
        SetSharedInt(SharedInts::MoveCount, c.moves);
        ASSERT_TRUE(IsGameWon()) << "the columns are one colour";
        EXPECT_EQ(GameEndsWon(), c.won) << "while the game goes on";
        SetSharedFlag(SharedFlags::GameWon, 1);
        EndGame();
        ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0);
        EXPECT_TRUE(IsGameWon());
        EXPECT_EQ(GameEndsWon(), c.won) << "once the game has ended";
    }
}
