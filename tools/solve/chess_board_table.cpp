// own
#include "tools/solve/chess_board_table.h"
#include "core/cards/card_numbers.h"
#include "engine/model/table_model.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "tools/solve/search_steps.h"

// std
#include <algorithm>
#include <random>
#include <set>
#include <utility>

namespace {

// A move as the engine names it: the card, and its target place (13 x row + column, from 0).
using MoveKey = std::pair<int, int>;

// The card is read from the `from` place, so `position` must be the board before the move is
// played; afterwards another card stands there.
MoveKey KeyOf(const ChessBoardPosition& position, const ChessBoardMove& move)
{
    return {position.card[move.from], move.to};
}

// The engine's move onto a place of the board; {card, -1} for an action of any other kind.
MoveKey KeyOf(const LegalAction& a)
{
    // Slots count from 1 and rows from 0, so row index 2 with slot 5 becomes place 2 x 13 + 5 - 1
    // = 30. The -1 of other actions equals no target of the generator, whose places are unsigned.
    if (a.kind != ActionKind::Move || a.toKind != PileKind::Tableau || a.slot < 1 || a.slot > ChessBoardColumns ||
        a.toIndex < 0 || a.toIndex >= ChessBoardRows)
        return {a.card, -1};
    return {a.card, a.toIndex * ChessBoardColumns + a.slot - 1};
}

// Rows and places are counted from 1 for the reader: place 30 reads "row 3 place 5".
std::string PlaceText(int place)
{
    return place < 0 ? std::string("no place of the board")
                     : "row " + std::to_string(place / ChessBoardColumns + 1) + " place " +
                           std::to_string(place % ChessBoardColumns + 1);
}

std::string MoveText(const MoveKey& key) { return CardCodeText(key.first) + " to " + PlaceText(key.second); }

std::string BoardText(const ChessBoardPosition& position)
{
    std::string text;
    for (int place = 0; place < ChessBoardPlaces; ++place)
        text += (place % ChessBoardColumns == 0 ? (place == 0 ? "" : " / ") : " ") +
                CardCodeText(position.card[static_cast<std::size_t>(place)]);
    return text;
}

}  // namespace

// `rules` is written only when the game fits; on false the caller's value stays as it was.
bool ChessBoardRulesOfGame(ChessBoardRules& rules)
{
    TGameParams& p = GameParams;
    if (p.SpecialFamily() != Family::ChessMoves || p.CardCount() != ChessBoardPlaces || p.JokersPresent() != 0 ||
        p.StrippedDeck() != 0 || p.TableauCount() != ChessBoardRows)
        return false;
    rules = StandardChessBoardRules();
    return true;
}

bool ReadChessBoardPosition(ChessBoardPosition& position)
{
    // Clearing first drops what the caller had there. After a false return the position may be
    // filled up to the place that failed.
    position = ChessBoardPosition{};
    for (int row = 0; row < ChessBoardRows; ++row) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(row)];
        // The count is checked before any card is read, so the column loop asks for cards 0 to 12
        // of a pile that holds 13.
        if (PileCardCount(pile) != ChessBoardColumns)
            return false;
        for (int column = 0; column < ChessBoardColumns; ++column) {
            const int card = PileCardAt(pile, column);
            // Codes 1 to 52 are one deck, so an empty place's 0 or a second deck's 53 is refused
            // here.
            if (card < 1 || card > ChessBoardPlaces || IsCardFaceDown(card))
                return false;
            const auto place = static_cast<std::size_t>(row * ChessBoardColumns + column);
            position.card[place] = static_cast<std::uint8_t>(card);
            position.rank[place] = static_cast<std::uint8_t>(CardRank(card));
        }
    }
    return true;
}

std::string PlayChessBoardLine(const std::vector<ChessBoardMove>& line, std::vector<LegalAction>& actions)
{
    // Steps are played on the real table and are not taken back: after a fault, `actions` holds
    // those the engine accepted, including one whose resulting board did not match.
    actions.clear();
    ChessBoardPosition expected;
    if (!ReadChessBoardPosition(expected))
        return "the table is not a full board";
    for (std::size_t k = 0; k < line.size(); ++k) {
        // The key has to be taken before `expected` is advanced, while the card still stands on
        // its `from` place.
        const MoveKey key = KeyOf(expected, line[k]);
        const std::string step = "step " + std::to_string(k + 1) + " (" + MoveText(key) + ")";
        // The list is fetched anew for each step, since the step before changed the table.
        const std::vector<LegalAction> listed = ListLegalActions();
        const auto found =
            std::find_if(listed.begin(), listed.end(), [&](const LegalAction& a) { return KeyOf(a) == key; });
        if (found == listed.end())
            return step + ": the engine lists no such move";
        if (!PlayLegalAction(*found))
            return step + ": the engine did not play it";
        actions.push_back(*found);
        // The same move is made on the search's own board, and the table is then read back. A move
        // both sides list but carry out differently is caught at this step, not later in the line.
        PlayChessBoardMove(expected, line[k]);
        ChessBoardPosition now;
        if (!ReadChessBoardPosition(now) || !(now == expected))
            return step + ": the table shows " + BoardText(now) + " where the search saw " + BoardText(expected);
    }
    return {};
}

std::string CheckChessBoardMoves(const ChessBoardRules& rules, int steps, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    // Step 0 compares the lists on the starting board, before any move. The same seed from the
    // same board repeats the same walk, so a reported difference can be reached again.
    for (int step = 0; step <= steps; ++step) {
        const std::string after = "after " + std::to_string(step) + " moves: ";
        ChessBoardPosition position;
        if (!ReadChessBoardPosition(position))
            return after + "the table is not a full board\n";
        std::vector<ChessBoardMove> moves;
        ListChessBoardMoves(rules, position, moves);
        // Sets make the comparison blind to the order in which each side lists its moves.
        std::set<MoveKey> ours, engine;
        for (const ChessBoardMove& move : moves)
            ours.insert(KeyOf(position, move));
        for (const LegalAction& a : ListLegalActions())
            engine.insert(KeyOf(a));
        // Comparing comes before playing, so the walk stops on the very position where the lists
        // differ.
        if (const std::string differ = MoveListDifference(engine, ours, MoveText); !differ.empty())
            return after + differ;
        // This also keeps the remainder below from dividing by zero.
        if (moves.empty())
            break;
        std::vector<LegalAction> played;
        // A line of one move goes through the full check, so the walk tests what each move does to
        // the table as well as whether it is listed.
        const std::string fault = PlayChessBoardLine({moves[random() % moves.size()]}, played);
        if (!fault.empty())
            return after + fault + "\n";
    }
    return {};
}
