// own
#include "engine/special_building_rules.h"
#include "core/card_numbers.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "core/special_families_services.h"
#include "engine/game_params.h"
#include "engine/main_game.h"
#include "engine/move_legality.h"
#include "engine/table_model.h"

// std
#include <array>
#include <cstdlib>
#include <string>

namespace {
namespace special_rules {

using Verdict = SpecialRuleVerdict;

// What every row reads: the ranks of the top card (T) and of the card (C), and where the card
// lies (L). An empty target (top -1, or 0 from some callers) has rank -1, suit 0 (hearts) and is
// not red, so that a row comparing with it without asking for the empty pile first gets these
// values.
class Move {
public:
    // The ranks are worked out once here, while the other accessors read through the kept
    // reference. The query must therefore outlive the Move, and a row that rewrites the query
    // changes what Direction() returns from then on. Both -1 and 0 as the top count as an empty
    // target.
    explicit Move(const BuildingRuleQuery& q) : q_(q), empty_(q.top <= 0)
    {
        t_ = empty_ ? -1 : CardRank(q.top);
        c_ = CardRank(q.card);
    }

    int T() const { return t_; }
    int C() const { return c_; }
    int I() const { return q_.pileIndex; }
    int Card() const { return q_.card; }
    int Top() const { return q_.top; }
    bool Empty() const { return empty_; }
    int Direction() const { return q_.direction; }
    int Base() const { return q_.base; }
    int FirstCard() const { return q_.firstCard; }

    // Asked only by the rows that need it: the hint search runs these tests for every candidate.
    int L() const
    {
        // The location is looked up on the first call and kept for the life of the Move. The
        // cached pair is mutable so that the rows can go on taking the Move as const.
        if (!locationKnown_) {
            location_ = CardLocation(q_.card);
            locationKnown_ = true;
        }
        return location_;
    }

    int TopSuit() const { return empty_ ? 0 : CardSuit(q_.top); }
    bool TopRed() const { return !empty_ && IsRedCard(q_.top); }
    // On an empty target the suit compared with is 0, so a heart counts as the same suit and other
    // suits do not. A row that must treat an empty target apart has to ask Empty() before this.
    bool SameSuit() const { return CardSuit(q_.card) == TopSuit(); }
    // With an empty target TopRed() is false, so a black card has the same colour as an empty
    // target and a red card the other one.
    bool SameColour() const { return IsRedCard(q_.card) == TopRed(); }
    bool OtherColour() const { return !SameColour(); }

    // An empty target has rank -1, so this would need rank 0 and Down() rank -2. No card from ace
    // (1) to king (13) has either, and rows rely on that to refuse an empty target without asking
    // for it.
    bool Up() const { return c_ == t_ + 1; }
    bool Down() const { return c_ == t_ - 1; }
    // Only the step from king to ace is added to the plain step up. DownWrap() adds the reverse, a
    // king on an ace, and BothWraps() takes either direction.
    bool UpWrap() const { return Up() || (t_ == 13 && c_ == 1); }
    bool DownWrap() const { return Down() || (t_ == 1 && c_ == 13); }
    bool UpOrDown() const { return Up() || Down(); }
    bool BothWraps() const { return UpWrap() || DownWrap(); }

private:
    const BuildingRuleQuery& q_;
    bool empty_;
    int t_ = -1;
    int c_ = 0;
    mutable int location_ = 0;
    mutable bool locationKnown_ = false;
};

// Turns a final yes or no into a verdict. The third verdict, HandOver, is returned by name where a
// row has only ruled something out and the ordinary check for the code in the query has to settle
// the rest.
Verdict Decide(bool accepted) { return accepted ? Verdict::Accepted : Verdict::Refused; }

// Location codes of the kinds of pile a row asks about.
bool FromTableau(int l) { return l >= 1 && l <= 40; }
// Reserves run downwards from -21: reserve 0 is -21, reserve 2 is -23. The wider test below starts
// at -1, so it also takes in the foundation codes that come before the reserves.
bool FromReserve(int l) { return l >= -41 && l <= -21; }
bool FromFoundationOrReserve(int l) { return l >= -41 && l <= -1; }
constexpr int WasteLocation = LocationCode::Waste;

// Piles by index; an index outside the lists reads as an empty pile.
const std::string& Foundation(int i) { return PileOrEmpty(FoundationPiles, i); }
const std::string& Tableau(int i) { return PileOrEmpty(TableauPiles, i); }
const std::string& Reserve(int i) { return PileOrEmpty(ReservePiles, i); }
const std::string& Stock() { return PileOrEmpty(StockPiles, 0); }
// The waste is the second entry of the stock piles, index 1, and the stock itself is index 0. Rows
// that wait for the stock to run out often have to ask about both.
const std::string& Waste() { return PileOrEmpty(StockPiles, 1); }
int Count(const std::string& pile) { return PileCardCount(pile); }
int BottomRank(const std::string& pile) { return CardRank(PileCardAt(pile, 0)); }
int BottomSuit(const std::string& pile) { return CardSuit(PileCardAt(pile, 0)); }

// The first foundation of the group of four that foundation i belongs to (0-3 or 4-7).
int GroupStart(int i) { return i <= 3 ? 0 : 4; }

// No suit twice among the top cards of foundation i's group with the card in i's place.
bool SuitFreeInGroupInPlace(const Move& m)
{
    // The last argument is the place within the group, not the foundation index: foundation 6
    // belongs to the group starting at 4, so its place is 2. The card then stands in for that
    // foundation's own top card in the comparison.
    const int g = GroupStart(m.I());
    return FoundationSuitsDistinct(g, g + 1, g + 2, g + 3, m.Card(), m.I() - g);
}

// The same with the card counted in addition to the group's top cards.
bool SuitFreeInGroupAdded(const Move& m)
{
    // The -1 names no place to replace, so the tops of the group are compared as they are and the
    // card comes as a fifth. The callers use this for a card that starts an empty foundation.
    const int g = GroupStart(m.I());
    return FoundationSuitsDistinct(g, g + 1, g + 2, g + 3, m.Card(), -1);
}

ISpecialFamilies& Families() { return Services::SpecialFamilies(); }

// --- The rows, one small test per code.

Verdict DownAlternateWhileFirstPileEmpty(const Move& m)
{
    // Nothing may be built until tableau pile 0 and the stock are both empty. After that a free
    // pile takes any card, and a started one goes down in alternating colours without a wrap from
    // ace to king.
    if (!Tableau(0).empty() || !Stock().empty())
        return Verdict::Refused;
    return Decide(m.Empty() || (m.Down() && m.OtherColour()));
}

Verdict NoQueenOnKingOrJack(const Move& m)
{
    // Only the queen is singled out, as she may lie neither on a king nor on a jack. Any other
    // pair, and an empty target too, goes on to the ordinary check.
    if (m.C() == 12 && (m.T() == 13 || m.T() == 11))
        return Verdict::Refused;
    return Verdict::HandOver;
}

// Steps of 2, 3 or 4 ranks, counting on past the king; any suit.
Verdict ByStep(const Move& m, int step)
{
    // The plain sum is compared first because a sum of 13 would become 0 in the remainder and lose
    // the king. With step 3 a jack gives 14, so an ace follows it. On an empty target the rank is
    // -1, so step 2 lets an ace start, step 3 a two and step 4 a three.
    return Decide(m.C() == m.T() + step || m.C() == (m.T() + step) % 13);
}

Verdict TableauCardOnlyToEmptyPile(const Move& m)
{
    // Tableau cards may only move into a free pile. Cards from anywhere else are accepted on any
    // target, with no test of rank or suit.
    if (FromTableau(m.L()))
        return Decide(Tableau(m.I()).empty());
    return Verdict::Accepted;
}

Verdict UpAnySuitAceOnKing(const Move& m)
{
    // An ace is accepted in two cases that Up() does not cover: on an empty target and on a king.
    // The suit plays no part in any of the three.
    return Decide(m.Up() || (m.Empty() && m.C() == 1) || (m.T() == 13 && m.C() == 1));
}

Verdict NotSameSuit(const Move& m)
{
    // The test for an empty target has to come first. Without it the suit 0 of an empty target
    // would refuse every heart on a free pile.
    if (!m.Empty() && m.SameSuit())
        return Verdict::Refused;
    return Verdict::HandOver;
}

Verdict UpInSuitWhileWasteEmpty(const Move& m)
{
    return Decide(Waste().empty() && !m.Empty() && m.Up() && m.SameSuit());
}

Verdict InSuitNoQueenKingPair(const Move& m)
{
    if ((m.C() == 12 && m.T() == 13) || (m.C() == 13 && m.T() == 12))
        return Verdict::Refused;
    return m.SameSuit() ? Verdict::HandOver : Verdict::Refused;
}

bool InSuitByTwosByDirectionFits(const Move& m)
{
    // Any direction other than up is taken as down. There is no wrap, so going up by twos a queen
    // or king has no successor here, and going down an ace or two has none.
    const int step = m.Direction() == BuildDirection::Up ? 2 : -2;
    return m.SameSuit() && m.C() == m.T() + step;
}

Verdict InSuitByTwosByDirection(const Move& m)
{
    if (m.Empty())
        return Verdict::HandOver;
    return Decide(InSuitByTwosByDirectionFits(m));
}

Verdict UpOrDownShortPile(const Move& m)
{
    if (m.Empty()) {
        // A free pile is governed by its first-card setting: -1 admits any card and 13 only a
        // king. Any other setting leaves the pile closed once it is empty.
        const int first = GameParams.TableauFirstCard(m.I());
        return Decide(first == -1 || (first == 13 && m.C() == 13));
    }
    // The count is taken before the card lands, so a pile grows to three cards at most. Each step
    // may go up or down in any suit.
    return Decide(Count(Tableau(m.I())) < 3 && m.UpOrDown());
}

Verdict AlternateNotFromFoundationOrReserve(const Move& m, BuildingRuleQuery& q)
{
    if (FromFoundationOrReserve(m.L()))
        return Verdict::Refused;
    // The code in the query is rewritten before handing over, so the ordinary check then applies
    // alternating colours in place of the special code. The same pattern appears in the other rows
    // that take the query by reference.
    q.code = BuildingCode::AlternateColour;
    return Verdict::HandOver;
}

Verdict UpToKingThenDown(const Move& m)
{
    // The empty foundation is settled before the suit is compared, because the placeholder suit 0
    // would otherwise let only hearts through.
    if (m.Empty())
        return Decide(CheckFoundationCode(m.FirstCard(), m.Card()));
    if (!m.SameSuit())
        return Verdict::Refused;
    // The number of cards already there decides the direction. Starting from an ace, cards 2 to 13
    // go up to the king, card 14 has to be a second king, and from card 15 on the ranks go down
    // again, which makes 26 cards for a complete foundation.
    const int n = Count(Foundation(m.I()));
    if (n <= 12)
        return Decide(m.Up());
    if (n == 13)
        return Decide(m.C() == 13);
    return Decide(m.Down());
}

// The pile's top two cards give the direction that goes on.
Verdict InSuitDirectionOfPile(const Move& m)
{
    if ((m.T() == 1 && m.C() == 13) || (m.T() == 13 && m.C() == 1))
        return Verdict::Refused;
    if (m.Empty() || !m.SameSuit())
        return Verdict::Refused;
    const std::string& pile = Tableau(m.I());
    const int n = Count(pile);
    // A single card shows no direction yet, so either neighbour is accepted and that choice fixes
    // the direction for the rest of the pile.
    if (n == 1)
        return Decide(m.UpOrDown());
    if (n < 1)
        return Verdict::Refused;
    // The card under the top is compared with the top itself. An 8 under a 7 means the pile goes
    // down, so a 6 is wanted next, while a 6 under a 7 means up and wants an 8.
    const bool goingDown = CardRank(PileCardAt(pile, n - 2)) > m.T();
    return Decide(goingDown ? m.Down() : m.Up());
}

Verdict DownWrapAfterPreviousFoundation(const Move& m)
{
    // Foundations are opened from left to right: apart from foundation 0, each waits until the one
    // before it holds at least one card. The start must have the base rank, and building then goes
    // down with a king following an ace.
    if (m.Empty())
        return Decide(m.C() == m.Base() && (m.I() == 0 || !Foundation(m.I() - 1).empty()));
    return Decide(m.DownWrap());
}

// Ace, 2, 4, 8, 3, 6, queen, jack, 9, 5, 10, 7 and back to the ace; the kings close the game.
Verdict Doubling(const Move& m)
{
    if (m.Empty())
        return Verdict::HandOver;
    // Kings are dealt with before the formula, which never yields 13. They wait until foundation 0
    // holds 48 cards, four rounds of the twelve other ranks. On a king the formula gives 26 % 13 =
    // 0, so from then on only further kings fit.
    if (m.C() == 13)
        return Decide(Count(Foundation(0)) >= 48);
    // Doubling past 13 starts over: an 8 gives 16 % 13 = 3 and a 7 gives 14 % 13 = 1. The suit is
    // not looked at.
    return Decide(m.C() == (2 * m.T()) % 13);
}

// Rows 38, 45 and 48: while the waste holds cards a special family places its card.
Verdict SpaceOfRank(const Move& m, int rank)
{
    if (!Waste().empty())
        return Decide(Families().CanPlaceInFirstEmptyPile(m.Card(), m.I(), rank));
    if (m.Empty())
        return Decide(m.C() == rank);
    // With the waste used up, a pile whose only card has the wanted rank takes one more card,
    // though not a queen and not another of that rank. A pile of two or more cards takes nothing
    // in this row.
    if (Count(Tableau(m.I())) == 1 && m.T() == rank)
        return Decide(m.C() != 12 && m.C() != rank);
    return Verdict::Refused;
}

Verdict KingSpaceDownWithWaste(const Move& m)
{
    if (!Waste().empty())
        return Decide(Families().CanPlaceInFirstEmptyPile(m.Card(), m.I(), 13));
    if (m.Empty())
        return Decide(m.C() == 13);
    if (m.C() == 13)
        return Verdict::Refused;
    // A lone card accepts anything but a king, which was refused just above. From two cards on the
    // pile has to go down by one rank in any suit.
    if (Count(Tableau(m.I())) == 1)
        return Verdict::Accepted;
    return Decide(m.Down());
}

// An ace on an empty target, then up in any suit below `stop`.
Verdict UpAnySuitBelow(const Move& m, int stop)
{
    if (m.Empty())
        return Decide(m.C() == 1);
    // The limit applies to the card being placed: with stop 12 the jack is the last card accepted,
    // with stop 13 the queen. The ace on an empty target is settled above.
    if (m.C() >= stop)
        return Verdict::Refused;
    return Decide(m.Up());
}

Verdict RankOfDealCount(const Move& m)
{
    // When stock and waste together hold a single card, that card is accepted whatever its rank,
    // so the last card cannot be stuck waiting for its turn in the count.
    if (Count(Stock()) + Count(Waste()) == 1)
        return Verdict::Accepted;
    int wanted = GetSharedInt(SharedInts::DealCounter) % 13;
    // The remainder runs from 0 to 12, so 0 has to become 13: a counter of 26 asks for a king and
    // 27 for an ace. A negative remainder is lifted into the range of ranks in the same way.
    if (wanted <= 0)
        wanted += 13;
    return Decide(m.C() == wanted);
}

Verdict ByTwosDistinctSuitStart(const Move& m)
{
    // An empty foundation needs its base rank and a suit not yet shown at the top of its group.
    // After that the suit stays fixed and the rank rises by two, with an ace on a queen (14 % 13)
    // and a two on a king (15 % 13).
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()) && SuitFreeInGroupAdded(m));
    return Decide(m.SameSuit() && (m.C() == m.T() + 2 || m.C() == (m.T() + 2) % 13));
}

Verdict UpInSuitKingByPartner(const Move& m)
{
    if (!m.SameSuit() || !m.Up())
        return Verdict::Refused;
    if (m.C() != 13)
        return Verdict::Accepted;
    // A king is held back until the foundation six places further on shows a king on top, so
    // foundation 1 waits for foundation 7. An index beyond the last foundation reads as an empty
    // pile and therefore keeps the king back.
    const std::string& partner = Foundation(m.I() + 6);
    return Decide(!partner.empty() && CardRank(PileTopCard(partner)) == 13);
}

// Rows 46, 49 and 51: from the foundation's base up to the jack.
Verdict UpToJackFromBase(const Move& m, SpecialCode code)
{
    if (m.Empty()) {
        if (m.C() != GameParams.FoundationBase(m.I()))
            return Verdict::Refused;
        // The two stricter codes also look at the tableau pile with the same index as the
        // foundation: it has to hold cards, and for the in-suit code its bottom card must match
        // the suit of the card. The plain code needs only the base rank.
        const std::string& own = Tableau(m.I());
        if (code != SpecialCode::UpToJackFromBase && own.empty())
            return Verdict::Refused;
        if (code == SpecialCode::UpToJackInSuitOfPile && CardSuit(m.Card()) != BottomSuit(own))
            return Verdict::Refused;
        return Verdict::Accepted;
    }
    // Queens and kings are shut out even when they would be the next rank, so the foundation ends
    // with its jack. Suits are not compared once it has been started.
    if (m.C() == 12 || m.C() == 13)
        return Verdict::Refused;
    return Decide(m.Up());
}

// Rows 47, 50 and 52: from the foundation's base down, never a queen.
Verdict DownFromBase(const Move& m, SpecialCode code)
{
    if (m.Empty()) {
        if (m.C() != GameParams.FoundationBase(m.I()))
            return Verdict::Refused;
        // From foundation 8 on, the two stricter codes look at the tableau pile eight places
        // earlier, so foundation 10 asks pile 2. Foundations 0 to 7 have no such pile and need
        // only the base rank.
        if (code != SpecialCode::DownFromBaseNoQueen && m.I() >= 8) {
            const std::string& above = Tableau(m.I() - 8);
            if (above.empty())
                return Verdict::Refused;
            if (code == SpecialCode::DownFromBaseInSuitOfPileAbove && CardSuit(m.Card()) != BottomSuit(above))
                return Verdict::Refused;
        }
        return Verdict::Accepted;
    }
    // DownWrap() lets a king follow an ace, and refusing the queen then ends the foundation on
    // that king. The queen may still be a base card, since an empty foundation is settled before
    // this.
    if (m.C() == 12)
        return Verdict::Refused;
    return Decide(m.DownWrap());
}

Verdict UpWrapAfterFirstFoundation(const Move& m)
{
    // Every foundation but the first stays closed until foundation 0 holds exactly 13 cards. This
    // is asked for later cards as well as for the base card.
    if (m.I() > 0 && Count(Foundation(0)) != 13)
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    return Decide(m.UpWrap());
}

bool MatchesFirstCard(const Move& m)
{
    // A first-card setting of -1 means that any rank may start the pile.
    const int first = GameParams.TableauFirstCard(m.I());
    return first == -1 || m.C() == first;
}

Verdict DownAnySuitSpaceFromOutside(const Move& m)
{
    // A free pile is filled only from outside the tableau and the reserves, and the card must suit
    // the first-card setting of that pile. On a started pile a king may follow an ace only where
    // the pile's rule flag is 1.
    if (m.Empty())
        return Decide(!FromTableau(m.L()) && !FromReserve(m.L()) && MatchesFirstCard(m));
    return Decide(m.Down() || (m.T() == 1 && m.C() == 13 && GameParams.TableauRuleFlag(m.I()) == 1));
}

Verdict UpSameColourWasteFirst(const Move& m)
{
    const bool fits = m.Empty() ? MatchesFirstCard(m) : (m.Up() && m.SameColour());
    if (!fits)
        return Verdict::Refused;
    // The waste takes precedence. With one card in it only that card may be played, and with more
    // than one nothing fits at all. With an empty waste any card that passed the rank and colour
    // test is accepted.
    const int waiting = Count(Waste());
    if (waiting == 1)
        return Decide(m.Card() == PileTopCard(Waste()));
    return Decide(waiting == 0);
}

Verdict SameRankFromRight(const Move& m)
{
    // The source pile may not have a lower index than the target. A card at location 6 lies on
    // pile 5 and may go to pile 3 if the ranks agree, but a card on pile 3 may not go to pile 5.
    return Decide(!m.Empty() && m.C() == m.T() && FromTableau(m.L()) && m.L() - 1 >= m.I());
}

Verdict FoundationPairsByColour(const Move& m)
{
    const int l = m.L();
    // While the stock holds cards, locations 5 to 8 are each tied to one foundation: location 6
    // may feed only foundation 1. Cards from other locations are not tied, and the tie ends with
    // the last stock card.
    if (!Stock().empty() && l >= 5 && l <= 8 && m.I() != l - 5)
        return Verdict::Refused;
    if (m.Empty())
        return Decide(Families().CanStartFoundationByColour(m.I(), m.Card()));
    const bool up = GameParams.FoundationDirection(m.I()) == BuildDirection::Up;
    return Decide(m.SameSuit() && (up ? m.Up() : m.Down()));
}

Verdict ByTwosInSuitTurning(const Move& m)
{
    // Both an empty foundation and one with 13 or more cards go to the ordinary check. Between the
    // two this row decides alone.
    if (m.Empty() || Count(Foundation(m.I())) >= 13)
        return Verdict::HandOver;
    if (InSuitByTwosByDirectionFits(m))
        return Verdict::Accepted;
    // The shared test by twos has no wrap, so the two upward crossings past the king are added
    // here: a two on a king and an ace on a queen, both in suit.
    return Decide(m.SameSuit() && ((m.T() == 13 && m.C() == 2) || (m.T() == 12 && m.C() == 1)));
}

Verdict InSuitFromOwnSide(const Move& m)
{
    // During the first pass through the stock, and also when there is no running game to ask,
    // locations 1 to 4 may feed only foundations 0 to 3 and locations 7 to 10 only foundations
    // from 4 on. Later passes lift this split and leave only the suit.
    if (MainGame == nullptr || MainGame->StockPass() <= 1) {
        const int l = m.L();
        if (l >= 1 && l <= 4 && m.I() > 3)
            return Verdict::Refused;
        if (l >= 7 && l <= 10 && m.I() < 4)
            return Verdict::Refused;
    }
    return m.SameSuit() ? Verdict::HandOver : Verdict::Refused;
}

// The place beside the empty pile in its row, or directly above or below it.
Verdict NeighbourToSpace(const Move& m)
{
    const int columns = GameParams.PairGridColumns();
    // The test of the column count also protects the remainders below, which would otherwise
    // divide by zero.
    if (!Tableau(m.I()).empty() || columns <= 0 || !FromTableau(m.L()))
        return Verdict::Refused;
    const int p = m.L() - 1;
    const int i = m.I();
    // Neighbouring indexes may lie in different rows, so the ends of a row are checked. With 5
    // columns, pile 5 is not beside pile 4, because 4 ends the first row, while pile 9 lies
    // directly below it.
    const bool lastOfRow = (i + 1) % columns == 0;
    const bool firstOfRow = i % columns == 0;
    return Decide((p == i + 1 && !lastOfRow) || (p == i - 1 && !firstOfRow) || p == i - columns || p == i + columns);
}

Verdict JumpToSpace(const Move& m)
{
    int between = -1;
    // The family receives the source as a location counted from 1 and the target as an index
    // counted from 0. The place jumped over comes back in an output variable that this legality
    // test has no use for.
    return Decide(Tableau(m.I()).empty() && Families().GridNeighbourPair(m.L(), m.I(), between));
}

// Foundations that jokers stand in; the base rank B may come from the first started foundation.
int JokerFoundationBaseRank(int i)
{
    const int base = GameParams.FoundationBase(i);
    // A base of -2 stands for a rank still open. It is then read from the lowest-numbered
    // foundation that reveals it, and -2 is returned again while none does.
    if (base != -2)
        return base;
    for (int f = 0; f < GameParams.FoundationCount(); ++f) {
        const std::string& pile = Foundation(f);
        if (pile.empty())
            continue;
        const int bottom = PileCardAt(pile, 0);
        if (!IsJoker(bottom))
            return CardRank(bottom);
        // A joker at the bottom stands one rank below the card above it, so a 6 on a joker gives
        // base 5. A foundation with nothing but a joker says nothing, and the search goes on to
        // the next one.
        if (Count(pile) >= 2)
            return CardRank(PileCardAt(pile, 1)) - 1;
    }
    return -2;
}

bool JokerFoundationFits(const Move& m, int b)
{
    const std::string& pile = Foundation(m.I());
    const bool ownBaseAce = GameParams.FoundationBase(m.I()) == 1;
    // While the base rank is still open (-2), any rank may start an empty foundation.
    if (pile.empty())
        return b == -2 || m.C() == b;
    const int n = Count(pile);
    const int top = PileCardAt(pile, n - 1);
    if (!IsJoker(top)) {
        if (CardSuit(m.Card()) != CardSuit(top))
            return false;
        const int t = CardRank(top);
        // The foundation may go on from king to ace, except where its own base is the ace: there
        // the king is the end of the sequence.
        if (m.C() == t + 1 || (t == 13 && m.C() == 1 && !ownBaseAce))
            return true;
        // A card that does not continue the pile may still have the rank that a buried joker
        // stands for. Only the lowest joker is tried: in 5, joker, 7 a 6 fits, as it is one above
        // the card under the joker, and a joker at the bottom stands for the base rank.
        for (int slot = 0; slot < n; ++slot) {
            if (!IsJoker(PileCardAt(pile, slot)))
                continue;
            if (slot == 0)
                return m.C() == b;
            return m.C() == CardRank(PileCardAt(pile, slot - 1)) + 1;
        }
        return false;
    }
    // A joker alone on the foundation admits two ranks: the base rank it stands for and the one
    // that follows it.
    if (n == 1)
        return b == -2 || m.C() == b || m.C() == b + 1;
    const int under = PileCardAt(pile, n - 2);
    if (CardSuit(m.Card()) != CardSuit(under))
        return false;
    const int u = CardRank(under);
    // With a joker on top the card is measured against the one under it. Over a 5 the joker stands
    // for a 6, so a 6 matches its place and a 7 continues after it. The suit also comes from the
    // card below, since a joker has none to compare.
    if (m.C() == u + 1 || m.C() == u + 2)
        return true;
    return !ownBaseAce && u == 13 && (m.C() == 1 || m.C() == 2);
}

Verdict JokerFoundation(const Move& m, SpecialCode code)
{
    // A joker may join any started foundation, but it may open one only under the code that lets
    // jokers start. Ranks and suits are not asked for it.
    if (IsJoker(m.Card()))
        return Decide(!Foundation(m.I()).empty() || code == SpecialCode::JokerFoundationJokerStarts);
    if (!JokerFoundationFits(m, JokerFoundationBaseRank(m.I())))
        return Verdict::Refused;
    // With exactly four foundations the suits must also differ from one another, with the card
    // taken in place of foundation i's top card. With any other number of foundations a suit may
    // come up again.
    if (GameParams.FoundationCount() == 4)
        return Decide(FoundationSuitsDistinct(0, 1, 2, 3, m.Card(), m.I()));
    return Verdict::Accepted;
}

Verdict AnyLowerRank(const Move& m)
{
    if (Tableau(m.I()).empty())
        return Verdict::Accepted;
    return Decide(!m.Empty() && m.C() < m.T());
}

Verdict FourOfEachRank(const Move& m)
{
    const std::string& pile = Foundation(m.I());
    if (pile.empty())
        return Decide(m.C() == 1);
    // The count says which rank is due: 5 cards give 5 / 4 + 1 = 2, so a two is wanted, and 8
    // cards ask for a three. At 52 cards the result is 14, which no card has.
    return Decide(m.C() == Count(pile) / 4 + 1);
}

Verdict UpInSuitAnyAceOnKing(const Move& m)
{
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1);
    // After a king an ace of any suit opens the next round. Since the suit is compared with the
    // top card only, the cards that follow take the suit of that new ace.
    if (m.T() == 13)
        return Decide(m.C() == 1);
    return Decide(m.Up() && m.SameSuit());
}

// Reserve r's card closes foundation r as its 13th card, and only that card does.
Verdict UpWrapReserveClosesFoundation(const Move& m)
{
    const std::string& pile = Foundation(m.I());
    const bool fits = pile.empty() ? m.C() == GameParams.FoundationBase(m.I()) : m.UpWrap();
    if (!fits)
        return Verdict::Refused;
    const bool thirteenth = Count(pile) == 12;
    const bool fromOwnReserve = m.L() == LocationCode::FirstReserve - m.I();
    // If either condition holds, both must: a reserve card before the 13th place is refused, and
    // so is a 13th card from anywhere but the matching reserve. For foundation 2 that reserve lies
    // two below the first reserve location.
    if (FromReserve(m.L()) || thirteenth)
        return Decide(thirteenth && fromOwnReserve);
    return Verdict::Accepted;
}

Verdict UpOrDownInSuitNotFromTableau(const Move& m)
{
    if (FromTableau(m.L()))
        return Verdict::Refused;
    return Decide(m.Empty() || (m.SameSuit() && m.BothWraps()));
}

Verdict UpOrDownInSuitFromStock(const Move& m)
{
    if (FromTableau(m.L()) || FromReserve(m.L()))
        return Verdict::Refused;
    // The target here is reserve pile i, not a tableau pile. Tableau and reserve cards have been
    // ruled out above, and a free reserve then takes any other card.
    if (Reserve(m.I()).empty())
        return Verdict::Accepted;
    return Decide(m.SameSuit() && m.BothWraps());
}

Verdict InSuitAfterStockDistinctSuits(const Move& m)
{
    // The foundations stay closed until both stock and waste are used up. After that a started one
    // keeps its suit, and an empty one needs a suit not shown in its group of four. The rank is
    // left to the ordinary check.
    if (!Stock().empty() || !Waste().empty())
        return Verdict::Refused;
    if (!Foundation(m.I()).empty())
        return m.SameSuit() ? Verdict::HandOver : Verdict::Refused;
    return SuitFreeInGroupInPlace(m) ? Verdict::HandOver : Verdict::Refused;
}

Verdict DownToPileRank(const Move& m)
{
    // An empty foundation is refused here too, because rank -1 matches no step down.
    if (!m.DownWrap())
        return Verdict::Refused;
    // Foundation 6 ends by its number of cards, 13, and so can go on past a seven. The others end
    // by rank: foundation 2 takes nothing more once a three lies on top.
    if (m.I() == 6)
        return Decide(Count(Foundation(6)) < 13);
    return Decide(m.T() != m.I() + 1);
}

// Hearts, clubs, diamonds, spades and back to hearts.
int NextSuitInCycle(int suit)
{
    // Indexed by the suit code, the table leads from 0 to 2, to 1, to 3 and back to 0. A code
    // outside 0 to 3 gives -2 instead of reading beyond the table.
    static constexpr std::array<int, 4> next{2, 3, 1, 0};
    return suit >= 0 && suit < 4 ? next[static_cast<std::size_t>(suit)] : -2;
}

Verdict UpInSuitCycle(const Move& m)
{
    if (m.Empty())
        return Decide(m.C() == 1);
    return Decide(m.Up() && CardSuit(m.Card()) == NextSuitInCycle(m.TopSuit()));
}

Verdict DownInSuitCycle(const Move& m)
{
    if (m.Empty())
        return Verdict::Accepted;
    return Decide(m.Down() && CardSuit(m.Card()) == NextSuitInCycle(m.TopSuit()));
}

// The step of the first foundation that holds two cards (1 or 2, a wrap counting on past the
// king); 0 while none does.
int FoundationStep()
{
    for (int f = 0; f < GameParams.FoundationCount(); ++f) {
        const std::string& pile = Foundation(f);
        // Adding 13 before the remainder keeps a wrap positive: a king followed by an ace gives (1
        // - 13 + 13) % 13 = 1, and a queen followed by an ace gives 2. The foundation with the
        // lowest index and two cards decides for the whole game.
        if (Count(pile) >= 2)
            return (CardRank(PileCardAt(pile, 1)) - CardRank(PileCardAt(pile, 0)) + 13) % 13;
    }
    return 0;
}

Verdict ByOnesOrTwos(const Move& m)
{
    const int t = m.T();
    const int c = m.C();
    const bool byOne = c == t + 1 || (t == 13 && c == 1);
    const bool byTwo = c == t + 2 || (t == 13 && c == 2) || (t == 12 && c == 1);
    // As long as no foundation has a second card, steps of one and two are both open. The first
    // second card settles the step for all foundations, and any measured step other than 1 or 2
    // refuses every card.
    switch (FoundationStep()) {
        case 0:
            return Decide(byOne || byTwo);
        case 1:
            return Decide(byOne);
        case 2:
            return Decide(byTwo);
        default:
            return Verdict::Refused;
    }
}

Verdict ByThreesOwnRank(const Move& m)
{
    const int own = GameParams.TableauFirstCard(m.I());
    if (m.Empty())
        return Decide(m.C() == own);
    const std::string& pile = Tableau(m.I());
    // A pile may hold a single card of the wrong rank. If pile 0 wants a two but holds a four, a
    // two is accepted only from a pile that wants a four and holds just that two, so both cards
    // end up where they belong.
    if (Count(pile) == 1 && m.T() != own) {
        // The two cards change places: the card must be the only card of the pile whose own rank
        // is the rank of pile i's card.
        const int l = m.L();
        return Decide(m.C() == own && FromTableau(l) && Count(Tableau(l - 1)) == 1 &&
                      GameParams.TableauFirstCard(l - 1) == m.T());
    }
    // Once the bottom card has the pile's own rank, the pile rises by three in suit without a
    // wrap: a pile that starts with a two goes 2, 5, 8, jack and stops there.
    return Decide(BottomRank(pile) == own && m.SameSuit() && m.C() == m.T() + 3);
}

// Rows 94 and 95: a reserve gives its card only while the reserves after it are empty.
bool ReserveMayGive(const Move& m)
{
    if (!FromReserve(m.L()))
        return true;
    // This turns a reserve location into its index: -21 becomes 0 and -23 becomes 2. Cards that
    // are not in a reserve pass without a question.
    return Families().AreFollowingReservesEmpty(-m.L() - 21);
}

bool AllReservesEmpty()
{
    for (int r = 0; r < GameParams.ReserveCount(); ++r)
        if (!Reserve(r).empty())
            return false;
    return true;
}

Verdict DownAlternateByCode(const Move& m)
{
    if (!ReserveMayGive(m))
        return Verdict::Refused;
    if (m.Empty()) {
        // A free pile does not take tableau cards, and it takes the waste card only once every
        // reserve is empty. A reserve card needs nothing more than the order already checked.
        if (FromTableau(m.L()))
            return Verdict::Refused;
        if (m.L() == WasteLocation)
            return Decide(AllReservesEmpty());
        return Verdict::Accepted;
    }
    // The wanted rank is read from the card code next to the top card, not from T() - 1. What may
    // lie on an ace is therefore settled by the rank CardRank gives that neighbouring code, and
    // the same goes for a king in the row going up.
    return Decide(m.OtherColour() && m.C() == CardRank(m.Top() - 1));
}

Verdict UpInSuitByCode(const Move& m)
{
    if (!ReserveMayGive(m))
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == 1);
    return Decide(m.SameSuit() && m.C() == CardRank(m.Top() + 1));
}

Verdict InSuitDistinctSuitStart(const Move& m, BuildingRuleQuery& q)
{
    // The special part is only the choice of suit for an empty foundation, which may not repeat
    // one in its group. Everything else follows the ordinary in-suit code written into the query
    // below.
    if (Foundation(m.I()).empty() && !SuitFreeInGroupInPlace(m))
        return Verdict::Refused;
    q.code = BuildingCode::InSuit;
    return Verdict::HandOver;
}

// The second half of the foundations adds the bottom rank of its partner in the first half.
Verdict AddPartnerBase(const Move& m)
{
    const std::string& pile = Foundation(m.I());
    if (pile.empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    if (Count(pile) == 12)
        return Verdict::Refused;
    // With 8 foundations, 5 is partnered with 1. Foundations of the first half take their base
    // card and nothing more, because their bottom ranks serve as the fixed amounts to add.
    const int half = GameParams.FoundationCount() / 2;
    if (m.I() < half)
        return Verdict::Refused;
    const std::string& partner = Foundation(m.I() - half);
    // A partner without a card gives no rank to add.
    if (partner.empty())
        return Verdict::Refused;
    // The sum is brought back into the range of ranks: a partner starting with 3 and a queen on
    // top give 15, so a two is wanted next.
    int wanted = BottomRank(partner) + m.T();
    if (wanted > 13)
        wanted -= 13;
    return Decide(m.C() == wanted);
}

Verdict UpInSuitSevenOnAce(const Move& m)
{
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    // An ace takes the seven of its suit as well as the ordinary next rank. No other gap in the
    // ranks is allowed.
    return Decide(m.SameSuit() && (m.Up() || (m.T() == 1 && m.C() == 7)));
}

Verdict UpInSuitFromFirstEight(const Move& m)
{
    if (m.L() < 1 || m.L() > 8)
        return Verdict::Refused;
    const bool fits = Foundation(m.I()).empty() ? m.C() == 1 : (m.Up() && m.SameSuit());
    // Only cards from the first eight tableau piles get this far. The rank and suit must fit, and
    // StockWasteEmptyTest must agree too.
    return Decide(fits && StockWasteEmptyTest());
}


// --- Codes 100 to 193.

bool StockAndWasteEmpty() { return Stock().empty() && Waste().empty(); }

// Both ends of the range are included. An index beyond the last pile reads as empty and so counts
// as a free pile.
bool AnyTableauEmpty(int first, int last)
{
    for (int p = first; p <= last; ++p)
        if (Tableau(p).empty())
            return true;
    return false;
}

// A range whose end lies before its start has no pile to object and gives true. HalvesOfRowsOfTen
// relies on this for the outermost piles of a row.
bool AllTableauEmpty(int first, int last)
{
    for (int p = first; p <= last; ++p)
        if (!Tableau(p).empty())
            return false;
    return true;
}

int FullFoundations()
{
    int full = 0;
    for (int f = 0; f < GameParams.FoundationCount(); ++f)
        full += Count(Foundation(f)) == 13 ? 1 : 0;
    return full;
}

bool IsBuiltInGame()
{
    const std::string game = GetSetting(SettingsRecord::Game);
    char* end = nullptr;
    const long number = std::strtol(game.c_str(), &end, 10);
    // A setting that does not begin with a number leaves end at the start of the text and counts
    // as not built in. Otherwise the number has to be below 8000.
    return end != game.c_str() && number < 8000;
}

// Tableau piles in rows of eight feed the row above; the last row takes the waste card.
bool FromRowBelow(const Move& m)
{
    const int l = m.L();
    const int row = m.I() / 8;
    // Row 0 is fed from locations 9 to 16, row 1 from 17 to 24 and row 2 from 25 to 32. Any place
    // of the row below will do, not just the one directly beneath the target.
    if (row <= 2)
        return l >= 9 + 8 * row && l <= 16 + 8 * row;
    if (row == 3)
        return l == WasteLocation;
    return false;
}

Verdict RowsOfEightFeedEachOther(const Move& m)
{
    if (!FromRowBelow(m))
        return Verdict::Refused;
    if (m.Empty())
        return Verdict::Accepted;
    // Building on a card also asks StockWasteEmptyTest, while filling a free place needs only the
    // right row. Gaps can thus be closed before building is allowed.
    return Decide(m.Down() && m.OtherColour() && StockWasteEmptyTest());
}

Verdict HalvesOfRowsOfTen(const Move& m)
{
    if (!IsCardFree(m.Card()))
        return Verdict::Refused;
    const int rowStart = m.I() / 10 * 10;
    const int place = m.I() % 10;
    const bool left = place < 5;
    if (m.Empty()) {
        // In an empty half only the innermost place, 4 on the left or 5 on the right, may be
        // filled, and only when all five places of that half are free.
        if (place != 4 && place != 5)
            return Verdict::Refused;
        const int halfStart = rowStart + (left ? 0 : 5);
        return Decide(AllTableauEmpty(halfStart, halfStart + 4));
    }
    // Everything on the outer side of the target has to be gone. Pile 12 needs piles 10 and 11
    // empty, and pile 17 needs 18 and 19. For piles 10 and 19 the range is empty, so nothing
    // stands in the way.
    const int first = left ? rowStart : m.I() + 1;
    const int last = left ? m.I() - 1 : rowStart + 9;
    return Decide(AllTableauEmpty(first, last) && m.SameSuit() && m.BothWraps());
}

// 1 up, -1 down, 0 open: the highest foundation holding two cards sets it.
int FoundationTrend()
{
    for (int f = GameParams.FoundationCount() - 1; f >= 0; --f) {
        const std::string& pile = Foundation(f);
        if (Count(pile) < 2)
            continue;
        const int bottom = CardRank(PileCardAt(pile, 0));
        const int second = CardRank(PileCardAt(pile, 1));
        // The two wraps are sorted out before the plain comparison, which would read a king
        // followed by an ace as going down and an ace followed by a king as going up.
        if (bottom == 13 && second == 1)
            return 1;
        if (bottom == 1 && second == 13)
            return -1;
        return bottom < second ? 1 : -1;
    }
    return 0;
}

Verdict InSuitByFoundationTrend(const Move& m)
{
    if (!IsCardFree(m.Card()) || !m.SameSuit())
        return Verdict::Refused;
    const int trend = FoundationTrend();
    // A trend of 0 satisfies both sides, so either direction is open until a foundation holds two
    // cards. From then on only the matching direction passes.
    return Decide((trend >= 0 && m.UpWrap()) || (trend <= 0 && m.DownWrap()));
}

Verdict UpInSuitStopsAtPileRank(const Move& m)
{
    // Each foundation has its own last rank: foundation 0 stops with a queen on top, and
    // foundations 1 to 11 stop when the top rank equals their index, so foundation 5 stops at a
    // five.
    if ((m.I() == 0 && m.T() == 12) || (m.I() >= 1 && m.I() <= 11 && m.T() == m.I()))
        return Verdict::Refused;
    return Decide(m.SameSuit() && m.UpWrap());
}

Verdict UpInSuitFreedColumns(const Move& m)
{
    if (!m.SameSuit() || !m.Up())
        return Verdict::Refused;
    const int l = m.L();
    // A place in rows of eight gives its card once the place directly above or below it is free.
    // For the first row the place above is the reserve of the same column: location 3 looks at
    // reserve 2 and at tableau pile 10.
    if (l >= 1 && l <= 8)
        return Decide(Reserve(l - 1).empty() || Tableau(l + 7).empty());
    // Location 12 is pile 11, so it looks at pile 3 above and pile 19 below. An index past the
    // last pile reads as empty and frees the card.
    if (l >= 9 && l <= 32)
        return Decide(Tableau(l - 9).empty() || Tableau(l + 7).empty());
    return Verdict::Accepted;
}

Verdict SevenAfterAceFromOwnPile(const Move& m)
{
    const int l = m.L();
    if (!FromTableau(l))
        return Verdict::Refused;
    // Only an ace may go to a foundation other than the one with the index of its own pile. All
    // later cards must come from that matching pile.
    if (m.C() != 1 && l != m.I() + 1)
        return Verdict::Refused;
    const std::string& pile = Foundation(m.I());
    if (pile.empty()) {
        // Aces fill the foundations from left to right, so an ace is refused while any lower
        // foundation is still empty.
        for (int f = 0; f < m.I(); ++f)
            if (Foundation(f).empty())
                return Verdict::Refused;
        return Decide(m.C() == 1);
    }
    if (!m.SameSuit())
        return Verdict::Refused;
    // With just the ace there, the next card must be the seven. After that the ranks rise one at a
    // time, so 2 to 6 have no place on these foundations.
    return Decide(Count(pile) == 1 ? m.C() == 7 : m.Up());
}

bool FoundationGoesUp(const Move& m) { return GameParams.FoundationDirection(m.I()) == BuildDirection::Up; }

Verdict InSuitByDirectionNotSecondRow(const Move& m)
{
    // Locations 9 to 16 give no cards to the foundations at all. For the others the direction set
    // for the foundation decides, and an empty foundation also needs a suit new to its group.
    if (m.L() >= 9 && m.L() <= 16)
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()) && SuitFreeInGroupInPlace(m));
    return Decide(m.SameSuit() && (FoundationGoesUp(m) ? m.Up() : m.Down()));
}

Verdict UpOrDownInSuitNotSecondRow(const Move& m)
{
    // The second row of eight is closed both as a source and as a target: its cards stay where
    // they are and nothing is laid on them.
    if ((m.L() >= 9 && m.L() <= 16) || (m.I() >= 8 && m.I() <= 15))
        return Verdict::Refused;
    if (Tableau(m.I()).empty())
        return Verdict::Accepted;
    return Decide(m.SameSuit() && m.UpOrDown());
}

Verdict UpInSuitFromTwoBlocks(const Move& m)
{
    const int l = m.L();
    const bool foundationEmpty = Foundation(m.I()).empty();
    bool allowed = false;
    // The first 13 piles are always open to the foundations. The next nine open once one of those
    // 13 is empty, and the waste once both blocks have a gap. An empty foundation lifts this wait
    // for both, and reserve cards are not admitted.
    if (l >= 1 && l <= 13)
        allowed = true;
    else if (l >= 14 && l <= 22)
        allowed = AnyTableauEmpty(0, 12) || foundationEmpty;
    else if (l == WasteLocation)
        allowed = foundationEmpty || (AnyTableauEmpty(0, 12) && AnyTableauEmpty(13, 21));
    if (!allowed)
        return Verdict::Refused;
    // The base rank is read from foundation 0 for every foundation, so they all begin with the
    // same rank.
    if (foundationEmpty)
        return Decide(m.C() == GameParams.FoundationBase(0));
    return Decide(m.SameSuit() && m.UpWrap());
}

Verdict DownAlternateFromLowerBlock(const Move& m)
{
    const int l = m.L();
    const bool fromLowerBlock = l >= 14 && l <= 22;
    // Piles 0 to 12 are never built on, only filled when free. They are filled from the lower
    // block, piles 13 to 21, or from the waste once that block has a free pile itself.
    if (m.I() <= 12)
        return Decide(Tableau(m.I()).empty() &&
                      (fromLowerBlock || (l == WasteLocation && AnyTableauEmpty(13, 21))));
    // In the lower block cards move among its own piles or come from the waste. Cards from the
    // first 13 piles and from the reserves are refused.
    if (!fromLowerBlock && l != WasteLocation)
        return Verdict::Refused;
    if (m.Empty())
        return Verdict::Accepted;
    return Decide(m.OtherColour() && m.DownWrap());
}

Verdict GridNeighbourOfThree(const Move& m)
{
    if (!Families().GridAdjacent(m.I(), m.L() - 1, 3))
        return Verdict::Refused;
    if (Tableau(m.I()).empty())
        return Verdict::Accepted;
    return Decide(m.BothWraps());
}

// The nine places of a pyramid: a place gives its card once the places in front of it are empty.
Verdict PyramidOfNine(const Move& m)
{
    const int l = m.L();
    if (!FromTableau(l))
        return Verdict::Refused;
    const int s = l - 1;
    bool free = false;
    // Place 5 is free from the start and holds back the most others. Places 2, 4 and 8 wait for it
    // alone, places 1, 3 and 7 for 4 and 5, and places 0 and 6 for 3, 4 and 5. An index above 8 is
    // not part of the pyramid and stays blocked.
    switch (s) {
        case 5:
            free = true;
            break;
        case 0:
        case 6:
            free = Tableau(3).empty() && Tableau(4).empty() && Tableau(5).empty();
            break;
        case 1:
        case 3:
        case 7:
            free = Tableau(4).empty() && Tableau(5).empty();
            break;
        case 2:
        case 4:
        case 8:
            free = Tableau(5).empty();
            break;
        default:
            break;
    }
    if (!free)
        return Verdict::Refused;
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1);
    return Decide(m.UpWrap());
}

// The first foundation has no predecessor and passes. Rows for tableau piles use this too, which
// ties tableau pile i to foundation i - 1.
bool PreviousFoundationFull(const Move& m) { return m.I() == 0 || Count(Foundation(m.I() - 1)) == 13; }

Verdict UpWrapAfterPreviousFull(const Move& m)
{
    if (!PreviousFoundationFull(m))
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == m.Base());
    return Decide(m.UpWrap());
}

Verdict KingOfPartnerSuit(const Move& m)
{
    // The second group of eight foundations holds one king each. Foundation 10 takes the king
    // whose suit is that of the bottom card of foundation 2, and it has to wait until that partner
    // has been started.
    if (m.I() < 8 || !Foundation(m.I()).empty())
        return Verdict::Refused;
    const std::string& partner = Foundation(m.I() - 8);
    return Decide(!partner.empty() && m.C() == 13 && CardSuit(m.Card()) == BottomSuit(partner));
}

Verdict BaseRankAlternating(const Move& m)
{
    if (m.C() != m.Base())
        return Verdict::Refused;
    // The first card must have the suit kept in the running game's special counter 0, so without a
    // running game no foundation can be opened. After that the same rank is stacked in alternating
    // colours.
    if (Foundation(m.I()).empty())
        return Decide(MainGame != nullptr && CardSuit(m.Card()) == MainGame->SpecialCounters(0));
    return Decide(m.OtherColour());
}

Verdict OneFoundationCollectsARank(const Move& m)
{
    const int collected = GameParams.FoundationBase(4);
    if (m.I() == 4)
        return Decide(m.C() == collected);
    // Foundation 4 gathers every card of its base rank, and the other foundations refuse that
    // rank. Their sequences therefore come to a halt just before it.
    if (m.C() == collected)
        return Verdict::Refused;
    if (m.Empty()) {
        // With foundation 4 standing apart, the groups of four are 0 to 3 and 5 to 8, which is why
        // GroupStart is not used. Foundation 6 has place 1 in the second group.
        const int g = m.I() <= 3 ? 0 : 5;
        return Decide(FoundationSuitsDistinct(g, g + 1, g + 2, g + 3, m.Card(), m.I() - g) &&
                      m.C() == GameParams.FoundationBase(m.I()));
    }
    return Decide(m.SameSuit() && (FoundationGoesUp(m) ? m.UpWrap() : m.DownWrap()));
}

Verdict TwoOfASuitAtMost(const Move& m)
{
    const std::string& pile = Foundation(m.I());
    // SuitCountBelowTwo is asked only when a foundation is opened. A started one simply keeps its
    // suit up to 13 cards, and the ranks are left to the ordinary check.
    if (pile.empty())
        return SuitCountBelowTwo(m.Card()) ? Verdict::HandOver : Verdict::Refused;
    if (Count(pile) >= 13)
        return Verdict::Refused;
    return m.SameSuit() ? Verdict::HandOver : Verdict::Refused;
}

Verdict UpToTwoSuits(const Move& m, bool inSuit)
{
    const std::string& pile = Foundation(m.I());
    if (Count(pile) > 26)
        return Verdict::Refused;
    // The suit variant also wants four different suits among foundations 0 to 3. The other variant
    // looks at ranks alone, both here and when it builds on.
    if (pile.empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()) &&
                      (!inSuit || FoundationSuitsDistinct(0, 1, 2, 3, m.Card(), m.I())));
    return Decide(m.UpWrap() && (!inSuit || m.SameSuit()));
}

// Foundations 3 and 4 share a suit, one going up from the ace, the other down from the jack.
Verdict SharedSuitUpAndDown(const Move& m)
{
    const std::string& third = Foundation(3);
    const std::string& fourth = Foundation(4);
    const int suit = CardSuit(m.Card());
    if (m.I() == 3 || m.I() == 4) {
        // The shared suit may not already lie at the bottom of one of the other six foundations.
        for (int f : {0, 1, 2, 5, 6, 7})
            if (!Foundation(f).empty() && BottomSuit(Foundation(f)) == suit)
                return Verdict::Refused;
        const bool up = m.I() == 3;
        const std::string& other = up ? fourth : third;
        // Whichever of the two is opened second has to follow the suit of the first. Foundation 3
        // opens with an ace and foundation 4 with a jack.
        if (Foundation(m.I()).empty())
            return Decide(m.C() == (up ? 1 : 11) && (other.empty() || suit == BottomSuit(other)));
        return Decide(m.SameSuit() && (up ? m.UpWrap() : m.DownWrap()));
    }
    // Once foundation 3 or 4 has been started, its suit is reserved for that pair and the others
    // refuse it. While both are empty, DistinctSuitsWithin decides whether the suit is still open
    // to the rest.
    if (!third.empty() || !fourth.empty()) {
        if (suit == BottomSuit(!third.empty() ? third : fourth))
            return Verdict::Refused;
    } else if (!DistinctSuitsWithin(m.Card(), 3)) {
        return Verdict::Refused;
    }
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    return Decide(m.SameSuit() && m.DownWrap());
}

Verdict CornersThenInSuit(const Move& m)
{
    const int l = m.L();
    // Tableau piles 0 to 3 are the corners. They take one card each from outside the tableau, and
    // the next test keeps those cards from moving to other piles.
    if (m.I() <= 3)
        return Decide(!FromTableau(l) && Tableau(m.I()).empty());
    if (l >= 1 && l <= 4)
        return Verdict::Refused;
    // A reserve card may go to a pile outside the corners only while one of piles 4 to 8 is free.
    // The corners are settled earlier and do not ask for this.
    if (FromReserve(l) && !AnyTableauEmpty(4, 8))
        return Verdict::Refused;
    if (m.Empty())
        return Verdict::Accepted;
    return Decide(m.SameSuit() && m.UpOrDown());
}

Verdict InSuitWaitingForPiles(const Move& m)
{
    // Four places wait for others to be cleared: location 1 for piles 2 and 6, location 2 for pile
    // 5, location 3 for pile 6 and location 4 for pile 7. Any other location may give its card at
    // once.
    switch (m.L()) {
        case 1:
            if (!Tableau(2).empty() || !Tableau(6).empty())
                return Verdict::Refused;
            break;
        case 2:
            if (!Tableau(5).empty())
                return Verdict::Refused;
            break;
        case 3:
            if (!Tableau(6).empty())
                return Verdict::Refused;
            break;
        case 4:
            if (!Tableau(7).empty())
                return Verdict::Refused;
            break;
        default:
            break;
    }
    if (Foundation(m.I()).empty())
        return Decide(SuitFreeInGroupInPlace(m) && m.C() == GameParams.FoundationBase(m.I()));
    return Decide(m.SameSuit() && (FoundationGoesUp(m) ? m.Up() : m.Down()));
}

Verdict UpAnySuitAfterPreviousFull(const Move& m)
{
    // The previous foundation has to be full only when a new one is opened with its ace. The next
    // row of this kind, code UpAnySuitAfterPreviousFullB, asks for it at every card.
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1 && PreviousFoundationFull(m));
    return Decide(m.Up());
}

Verdict FirstPileDownOthersUp(const Move& m)
{
    const int l = m.L();
    if (l >= -16 && l <= -1)
        return Verdict::Refused;
    if (Tableau(m.I()).empty())
        return Decide(l == WasteLocation);
    // Pile 0 goes down and the others go up. Cards may not cross between it and the next three:
    // pile 0 refuses locations 2 to 4, and the upward piles refuse location 1. A free pile is
    // filled from the waste only.
    if (m.I() == 0)
        return Decide(m.Down() && !(l >= 2 && l <= 4));
    return Decide(m.Up() && l != 1);
}

Verdict AceFoundationAndKingFoundations(const Move& m)
{
    if (m.I() == 0) {
        if (!m.Empty())
            return Decide(m.Up() && m.SameSuit());
        if (m.C() != 1)
            return Verdict::Refused;
        bool lowFoundations = true;
        for (int f = 1; f <= 3; ++f)
            lowFoundations = lowFoundations && Count(Foundation(f)) <= 1;
        // While foundations 1 to 3 have no more than one card each, the ace must have a suit
        // different from the cards lying there. Once one of them has grown, the suit of the ace is
        // no longer compared.
        if (lowFoundations) {
            for (int f = 1; f <= 3; ++f) {
                const std::string& pile = Foundation(f);
                if (!pile.empty() && CardSuit(PileTopCard(pile)) == CardSuit(m.Card()))
                    return Verdict::Refused;
            }
        }
        return Verdict::Accepted;
    }
    const std::string& first = Foundation(0);
    // The suit chosen for foundation 0 is kept out of the others, which run down from a king in
    // any of the remaining suits.
    if (!first.empty() && CardSuit(m.Card()) == BottomSuit(first))
        return Verdict::Refused;
    return Decide(m.Empty() ? m.C() == 13 : m.Down());
}

Verdict AlternateSpacesAfterFullFoundations(const Move& m, BuildingRuleQuery& q)
{
    // Tableau piles from 4 on, once empty, are opened one by one by finished foundations: pile 4
    // needs one full foundation and pile 6 needs three. A pile that still holds cards is not
    // affected.
    if (m.I() >= 4 && Tableau(m.I()).empty() && FullFoundations() < m.I() - 3)
        return Verdict::Refused;
    q.code = BuildingCode::AlternateColour;
    return Verdict::HandOver;
}

Verdict UpOrDownShortNotFromTableau(const Move& m)
{
    // The count is taken before the card lands, so a pile ends at five cards. Nothing may be moved
    // from one tableau pile to another.
    if (FromTableau(m.L()) || Count(Tableau(m.I())) >= 5)
        return Verdict::Refused;
    return Decide(m.Empty() || m.UpOrDown());
}

// Up to the king, a second king, then down: 26 cards of one suit.
Verdict UpKingThenDownInSuit(const Move& m)
{
    if (!m.SameSuit())
        return Verdict::Refused;
    const int n = Count(Foundation(m.I()));
    // The caller has to place the first card itself, because on an empty foundation Up() would ask
    // for rank 0. The count then picks the phase: up to 13 cards, then the second king, then down.
    if (n < 13)
        return Decide(m.Up());
    if (n == 13)
        return Decide(m.C() == 13);
    return Decide(m.Down());
}

Verdict UpThenDownOpenPlaces(const Move& m)
{
    const int l = m.L();
    // Only tableau cards get through. Locations from 15 on are handed to the family as places
    // counted from 0, so location 15 is place 0, and these need an open opposite place. Locations
    // 1 to 14 are not held back.
    if (l < 1 || (l >= 15 && !Families().HasOpenOppositePlace(l - 15)))
        return Verdict::Refused;
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1 && FoundationSuitsDistinct(0, 1, 2, 3, m.Card(), m.I()));
    return UpKingThenDownInSuit(m);
}

Verdict LinkedPlaces(const Move& m)
{
    const int l = m.L();
    if (!FromTableau(l) || m.I() > 13)
        return Verdict::Refused;
    // A free pile among the first 14 is filled only from a place that is linked to it. Started
    // piles take cards from any tableau location, subject to the open-place test below.
    if (m.Empty())
        return Decide(l >= 15 && Families().IsLinkedPlace(m.I(), l - 15));
    if (l >= 15 && !Families().HasOpenOppositePlace(l - 15))
        return Verdict::Refused;
    if (!m.SameSuit())
        return Verdict::Refused;
    const std::string& pile = Tableau(m.I());
    if (Count(pile) < 2)
        return Decide(m.UpOrDown());
    const int bottom = CardRank(PileCardAt(pile, 0));
    const int second = CardRank(PileCardAt(pile, 1));
    // The two lowest cards fix the direction for the whole pile. A king followed by an ace counts
    // as going up and an ace followed by a king as going down, against what the plain comparison
    // would say.
    bool up = bottom < second;
    if (bottom == 13 && second == 1)
        up = true;
    else if (bottom == 1 && second == 13)
        up = false;
    return Decide(up ? m.Up() : m.Down());
}

Verdict TenCardFoundations(const Move& m)
{
    const std::string& pile = Foundation(m.I());
    if (pile.empty()) {
        if (m.C() != 1)
            return Verdict::Refused;
        int firstEmpty = 0;
        // The search for the first empty foundation is bounded by MaxFoundations, so it ends even
        // when all of them have been started.
        while (firstEmpty < MaxFoundations && !Foundation(firstEmpty).empty())
            ++firstEmpty;
        if (firstEmpty == 0)
            return Verdict::Accepted;
        // Aces must alternate in colour: a new one is compared with the bottom card of the
        // foundation just before the first empty one. The very first ace may have any colour.
        return Decide(IsRedCard(m.Card()) != IsRedCard(PileCardAt(Foundation(firstEmpty - 1), 0)));
    }
    // Ten cards, from the ace to the ten, complete a foundation.
    if (Count(pile) >= 10)
        return Verdict::Refused;
    return Decide(m.SameSuit() && m.Up());
}

Verdict FromOwnPile(const Move& m)
{
    // A foundation is fed by the tableau pile with its own index. Cards from other places are let
    // in once that pile is empty.
    if (m.L() != m.I() + 1 && !Tableau(m.I()).empty())
        return Verdict::Refused;
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1);
    return Decide(m.SameSuit() && m.Up());
}

// Rows 143 and 144: the first two reserves wait for the third.
bool ReserveOrderAllows(const Move& m)
{
    const int l = m.L();
    // Reserves 0 and 1 may not give a card while reserve 2 still holds one. Cards from all other
    // locations pass.
    return !((l == LocationCode::FirstReserve || l == LocationCode::FirstReserve - 1) && !Reserve(2).empty());
}

Verdict DownInSuitReserveOrder(const Move& m)
{
    if (!ReserveOrderAllows(m))
        return Verdict::Refused;
    // A free pile is closed to reserve cards, which can therefore only be built on cards already
    // lying there.
    if (Tableau(m.I()).empty())
        return Decide(!FromReserve(m.L()));
    return Decide(m.SameSuit() && m.Down());
}

Verdict UpInSuitReserveOrder(const Move& m)
{
    if (!ReserveOrderAllows(m))
        return Verdict::Refused;
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1);
    return Decide(m.SameSuit() && m.Up());
}

Verdict ReversibleColumns(const Move& m)
{
    if (m.Empty())
        return Verdict::Accepted;
    if (!m.OtherColour())
        return Verdict::Refused;
    // The direction is kept per column and may change during play, so it is asked each time. The
    // family counts from 0 where the tableau index starts at 2, and a value of 2 means that the
    // column goes up.
    return Decide(Families().GetFoundationDirection(m.I() - 2) == 2 ? m.Up() : m.Down());
}

Verdict GridColumnsDownInSuit(const Move& m)
{
    ISpecialFamilies& families = Families();
    if (!families.IsGridPileOpen(m.Card()))
        return Verdict::Refused;
    const int l = m.L();
    // The grid has rows of twelve, and a card may only move to a row nearer the top: locations 25
    // to 36 go to piles below 24, locations 13 to 24 to piles below 12. Cards in locations 1 to 12
    // stay where they are.
    if ((l >= 25 && l <= 36 && m.I() >= 24) || (l >= 13 && l <= 24 && m.I() >= 12) || (l >= 1 && l <= 12))
        return Verdict::Refused;
    if (!m.Empty()) {
        // The target card must be open itself, unless the family reports the moving card and the
        // target card as lying one below the other.
        if (!families.IsPileBelow(m.Card(), m.Top()) && !families.IsGridPileOpen(m.Top()))
            return Verdict::Refused;
        return Decide(m.Down() && m.SameSuit());
    }
    // IsGridPileOpen takes a card or, for a free place, a negative number: pile 0 is asked as -1
    // and pile 5 as -6.
    if (!families.IsGridPileOpen(-(m.I() + 1)))
        return Verdict::Refused;
    // A free place in a lower row is filled only while the places above it in the column hold
    // cards. Pile 30 needs piles 18 and 6, and pile 15 needs pile 3.
    if (m.I() >= 24 && m.I() <= 35)
        return Decide(!Tableau(m.I() - 12).empty() && !Tableau(m.I() - 24).empty());
    if (m.I() >= 12 && m.I() <= 23)
        return Decide(!Tableau(m.I() - 12).empty());
    return Verdict::Accepted;
}

Verdict OpenGridCardUpInSuit(const Move& m)
{
    if (!Families().IsGridPileOpen(m.Card()))
        return Verdict::Refused;
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1);
    return Decide(m.SameSuit() && m.Up());
}

Verdict DownInSuitFromOutside(const Move& m)
{
    const int l = m.L();
    const bool lowPlace = l >= 0 && l <= 13;
    // Piles 0 to 4 are closed as targets here. The source has to be a reserve, the waste or one of
    // the low locations up to 13.
    if (m.I() <= 4 || !(FromReserve(l) || lowPlace || l == WasteLocation))
        return Verdict::Refused;
    // The low places may build on a started pile but may not fill a free one, which is left to
    // reserve and waste cards.
    if (m.Empty())
        return Decide(!lowPlace);
    return Decide(m.SameSuit() && m.Down());
}

// Built-in games hand over as up in suit; a customized game keeps its own code and direction.
Verdict HandOverUpInSuitForBuiltIn(BuildingRuleQuery& q)
{
    if (IsBuiltInGame()) {
        q.code = BuildingCode::InSuit;
        q.direction = BuildDirection::Up;
    }
    return Verdict::HandOver;
}

Verdict FixedWhileInProgress(const Move& m, BuildingRuleQuery& q)
{
    // Cards on the second waste are locked while the shared progress flag is set. Otherwise the
    // query is prepared for the ordinary check, which has the final word.
    if (m.L() == LocationCode::SecondWaste && GetSharedFlag(SharedFlags::GameInProgress) != 0)
        return Verdict::Refused;
    return HandOverUpInSuitForBuiltIn(q);
}

// The ranks a pile takes in turn, alternating from both ends towards the middle.
constexpr std::array<int, 12> FromAceOrder{13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7};
// Read by the number of cards already on the pile, less one. A pile that began with a king takes
// the ace next, then queen, two, jack and so on down to the seven.
constexpr std::array<int, 12> FromKingOrder{1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7};
// Ranks 1 to 12 appear once each. Together with the base card this allows 13 cards, and a king can
// only come in as the base.
constexpr std::array<int, 12> FromBaseOrder{1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12};

Verdict PairedRanksFromBase(const Move& m)
{
    const int first = GameParams.TableauFirstCard(m.I());
    if (m.Empty()) {
        const int g = m.I() <= 3 ? 0 : 4;
        // Three characters are taken from the start of each of the four piles in the group to
        // gather their bottom cards. A free pile adds an empty piece and so blocks no suit.
        std::string bottoms;
        for (int p = g; p < g + 4; ++p)
            bottoms += Tableau(p).substr(0, 3);
        return Decide(m.C() == first && SuitsDistinctInString(bottoms, m.Card()));
    }
    if (!m.SameSuit())
        return Verdict::Refused;
    const int n = Count(Tableau(m.I()));
    // The bounds keep n - 1 inside the table of twelve. Only piles that begin with an ace or a
    // king have an order to follow, so any other first-card setting refuses further cards.
    if (n < 1 || n > 12 || (first != 1 && first != 13))
        return Verdict::Refused;
    const auto& order = first == 1 ? FromAceOrder : FromKingOrder;
    // On a pile begun with an ace, one card present asks for a king, two ask for a two and three
    // for a queen.
    return Decide(m.C() == order[static_cast<std::size_t>(n - 1)]);
}

Verdict PairedFoundations(const Move& m, BuildingRuleQuery& q)
{
    // Flipping the lowest bit pairs the first eight foundations as 0 and 1, 2 and 3, 4 and 5, 6
    // and 7. From index 8 on the partner is foundation 0.
    const int partner = m.I() >= 8 ? 0 : (m.I() ^ 1);
    const int suit = CardSuit(m.Card());
    const std::string& other = Foundation(partner);
    if (!other.empty() && suit != BottomSuit(other))
        return Verdict::Refused;
    if (Foundation(m.I()).empty()) {
        // A suit may start a foundation only if no foundation outside the pair has it already. The
        // partner is skipped because it has to share the suit, which was checked above.
        for (int f = 0; f < GameParams.FoundationCount(); ++f) {
            if (f == partner || f == m.I() || Foundation(f).empty())
                continue;
            if (BottomSuit(Foundation(f)) == suit)
                return Verdict::Refused;
        }
    }
    return HandOverUpInSuitForBuiltIn(q);
}

Verdict SpacesByRowsOfEight(const Move& m)
{
    if (!Tableau(m.I()).empty())
        return Verdict::Refused;
    // Only gaps are filled. A reserve card waits for StockWasteEmptyTest, while any other card has
    // to come from the row below, or from the waste for the fourth row.
    if (FromReserve(m.L()))
        return Decide(StockWasteEmptyTest());
    return Decide(FromRowBelow(m));
}

Verdict UpInSuitFreeOnBlocks(const Move& m, bool towardsCentre)
{
    const bool fits = Foundation(m.I()).empty() ? m.C() == 1 : (m.SameSuit() && m.Up());
    if (!fits)
        return Verdict::Refused;
    // A waste card is not covered by the blocks and needs only the right rank and suit. For other
    // cards the family decides whether the place is free, seen towards the centre or towards the
    // edge.
    if (m.L() == WasteLocation)
        return Verdict::Accepted;
    return Decide(towardsCentre ? Families().IsFreeTowardsCentre(m.L()) : Families().IsFreeTowardsEdge(m.L()));
}

Verdict DownInSuitFreeTowardsCentre(const Move& m)
{
    if (FromTableau(m.L()) && !Families().IsFreeTowardsCentre(m.L()))
        return Verdict::Refused;
    // A free pile takes a king from anywhere that passed the first test, or a waste card of any
    // rank.
    if (m.Empty())
        return Decide(m.C() == 13 || m.L() == WasteLocation);
    return Decide(m.SameSuit() && m.Down());
}

Verdict AlternatingFromBase(const Move& m)
{
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    const int n = Count(Foundation(m.I()));
    // The bounds keep n - 1 inside the table below, so a foundation of 13 cards takes nothing
    // more.
    if (!m.SameSuit() || n < 1 || n > 12)
        return Verdict::Refused;
    // With one card present an ace is due, with two a jack, with three a two. The twelfth step
    // asks for the queen.
    return Decide(m.C() == FromBaseOrder[static_cast<std::size_t>(n - 1)]);
}

Verdict SpacesAfterStock(const Move& m)
{
    if (!Tableau(m.I()).empty())
        return Verdict::Refused;
    // Cards from outside the tableau may fill a free pile at any time. Moving tableau cards into
    // gaps has to wait until stock and waste are both empty.
    return Decide(!FromTableau(m.L()) || StockAndWasteEmpty());
}

Verdict DownAnySuitAfterPreviousFull(const Move& m)
{
    // Tableau pile i is closed until foundation i - 1 is full. Pile 0 is open from the beginning.
    if (!PreviousFoundationFull(m))
        return Verdict::Refused;
    if (Tableau(m.I()).empty())
        return Verdict::Accepted;
    return Decide(m.Down());
}

Verdict FoundationsFromFixedPlaces(const Move& m)
{
    const int l = m.L();
    const bool lowGroup = m.I() <= 3;
    bool allowed = l == WasteLocation || FromReserve(l);
    // The foundations have separate suppliers: 0 to 3 draw on locations 1 to 3 and 10 to 12, the
    // rest on 4 to 9, and waste and reserves serve both groups.
    if (lowGroup)
        allowed = allowed || l == 1 || l == 2 || l == 3 || l == 10 || l == 11 || l == 12;
    else
        allowed = allowed || (l >= 4 && l <= 9);
    if (!allowed || !m.SameSuit())
        return Verdict::Refused;
    // An empty foundation matches neither direction because of its rank -1, so these foundations
    // can only continue from a card that is already there.
    return Decide(lowGroup ? m.Up() : m.Down());
}

Verdict OuterAndInnerPlaces(const Move& m)
{
    ISpecialFamilies& families = Families();
    int l = m.L();
    if (FromReserve(l))
        return Verdict::Refused;
    // Once stock and waste are empty, a tableau card is treated as if it came from the waste. It
    // is then no longer bound to the ring, outer or inner, that it lies in.
    if (StockAndWasteEmpty())
        l = WasteLocation;
    const bool fromWaste = l == WasteLocation;
    const bool targetOuter = families.IsOuterPlace(m.I());
    const bool sourceOuter = !fromWaste && families.IsOuterPlace(l - 1);
    const bool red = IsRedCard(m.Card());
    // An empty target counts as a black top card.
    const bool topRed = m.TopRed();
    // With equal colours red belongs on the outer places going down and black on the inner places
    // going up. The card must come from the waste or from the same ring as its target.
    if (red == topRed) {
        if (red)
            return Decide((m.Empty() || m.Down()) && targetOuter && (fromWaste || sourceOuter));
        return Decide((m.Empty() || m.Up()) && !targetOuter && (fromWaste || !sourceOuter));
    }
    // Here the colours differ, and a red card on a free place counts as such. Only a tableau card
    // that changes rings is allowed, red moving to the outer and black to the inner places.
    if (fromWaste || sourceOuter == targetOuter)
        return Verdict::Refused;
    return Decide(red ? targetOuter : !targetOuter);
}

Verdict TwelvePlaceNeighbours(const Move& m)
{
    const bool fromWaste = m.L() == WasteLocation;
    // Gaps are filled from the waste alone. On a started place ranks may go either way with wraps,
    // and a card that is not from the waste must also be a neighbour among the twelve places.
    if (m.Empty())
        return Decide(fromWaste);
    if (!m.BothWraps())
        return Verdict::Refused;
    return Decide(fromWaste || Families().AreTwelvePlaceNeighbours(m.L() - 1, m.I()));
}

Verdict UpWrapFromFixedPlaces(const Move& m)
{
    const int l = m.L();
    // Only the waste and these tableau locations feed the foundations. Locations 1, 5, 8 and 12
    // are left out, and so is everything beyond them.
    const bool allowed = l == WasteLocation || l == 2 || l == 3 || l == 4 || l == 6 || l == 7 || l == 9 ||
                         l == 10 || l == 11;
    if (!allowed)
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    return Decide(m.UpWrap());
}

Verdict SpaceInColourOfBottoms(const Move& m)
{
    if (!Tableau(m.I()).empty() || m.C() != GameParams.TableauFirstCard(m.I()))
        return Verdict::Refused;
    // All bottom cards on the tableau must share the colour of the card, so the first pile to be
    // started settles the colour for the rest. Free piles are skipped.
    for (int p = 0; p < GameParams.TableauCount(); ++p) {
        const std::string& pile = Tableau(p);
        if (!pile.empty() && IsRedCard(PileCardAt(pile, 0)) != IsRedCard(m.Card()))
            return Verdict::Refused;
    }
    return Verdict::Accepted;
}

Verdict FourOfEachRankInTurn(const Move& m)
{
    const std::string& first = Foundation(0);
    if (first.empty())
        return Verdict::Refused;
    // Foundation 0 leads, whatever target was asked about: its top card names the current rank. A
    // card of that rank is accepted, and the next rank is due once the count is a multiple of
    // four, with the ace following the king.
    const int r = CardRank(PileTopCard(first));
    const int n = Count(first);
    return Decide(m.C() == r || (n % 4 == 0 && m.C() == (r == 13 ? 1 : r + 1)));
}

Verdict DownFreeTowardsEdge(const Move& m)
{
    ISpecialFamilies& families = Families();
    if (FromTableau(m.L()) && !families.IsFreeTowardsEdge(m.L()))
        return Verdict::Refused;
    // The target must be free towards the edge as well as the source. The family expects a
    // location counted from 1, hence the index plus one.
    if (!families.IsFreeTowardsEdge(m.I() + 1))
        return Verdict::Refused;
    if (m.Empty())
        return Decide(GameParams.TableauFirstCard(m.I()) == 13 && m.C() == 13);
    return Decide(m.Down());
}

Verdict UpOrDownByBase(const Move& m)
{
    const int base = GameParams.FoundationBase(m.I());
    if (m.Empty())
        return Decide(m.C() == base);
    // A foundation based on the king runs down and any other base runs up. Suits are not compared
    // and there is no wrap.
    return Decide(base == 13 ? m.Down() : m.Up());
}

Verdict TableauCardOnlyToSpace(const Move& m)
{
    if (FromReserve(m.L()))
        return Verdict::Refused;
    if (FromTableau(m.L()))
        return Decide(Tableau(m.I()).empty());
    return Verdict::Accepted;
}

Verdict DownWrapTopOfFanned(const Move& m)
{
    // In a pile with fan type 2 a card may move only when the run starting at it has length 1.
    // Other fan types and other sources are not limited.
    if (FromTableau(m.L()) && TableauPileFanType(m.I()) == 2 && RunLength(m.Card()) != 1)
        return Verdict::Refused;
    return Decide(m.Empty() || m.DownWrap());
}

Verdict DownFromTableauAnyElse(const Move& m)
{
    if (Tableau(m.I()).empty())
        return Verdict::Accepted;
    // Only moves inside the tableau have to go down by one. A card from anywhere else may be laid
    // on any pile.
    if (FromTableau(m.L()))
        return Decide(m.Down());
    return Verdict::Accepted;
}

Verdict SerpentineRows(const Move& m)
{
    // The foundation eight places further on supplies the suit, so foundation 2 needs 10 to be
    // started. The card must also stand at position i + 1 of the serpentine order.
    const std::string& above = Foundation(m.I() + 8);
    return Decide(!above.empty() && CardSuit(PileTopCard(above)) == CardSuit(m.Card()) &&
                  Families().SerpentinePosition(m.Card()) == m.I() + 1);
}

// Jacks move like a chess knight on 25 places in rows of five.
Verdict KnightJacks(const Move& m)
{
    const int s = m.L();
    const int t = m.I() + 1;
    if (m.C() != 11 || s < 1 || s > 25)
        return Verdict::Refused;
    const int rows = std::abs((s - 1) / 5 - (t - 1) / 5);
    const int d = std::abs(t - s);
    // On rows of five, two rows and one column make a difference of 9 or 11, one row and two
    // columns a difference of 3 or 7. The row count is needed as well: places 1 and 10 differ by 9
    // but lie only one row apart, so that is no knight's move.
    const bool knight = (rows == 2 && (d == 11 || d == 9)) || (rows == 1 && (d == 7 || d == 3));
    if (!knight)
        return Verdict::Refused;
    return Decide(m.Empty() || m.OtherColour());
}

Verdict RankAndSuitByPlace(const Move& m)
{
    // The rows stand for hearts, clubs, diamonds and spades in turn. Pile 13 lies in row 1 at
    // place 3, so only the four of clubs fits there.
    static constexpr std::array<int, 4> rowSuit{0, 2, 1, 3};
    const int row = m.I() / 10;
    if (row < 0 || row > 3 || Count(Tableau(m.I())) > 1)
        return Verdict::Refused;
    return Decide(m.C() == m.I() % 10 + 1 && CardSuit(m.Card()) == rowSuit[static_cast<std::size_t>(row)]);
}

Verdict DoubleOfPartnerBottom(const Move& m)
{
    if (!Tableau(m.I()).empty())
        return Verdict::Refused;
    // Piles 0 to 12 double the bottom card of the foundation with the same index, and later piles
    // that of the tableau pile 13 places before them, so pile 15 depends on pile 2.
    const std::string& partner = m.I() <= 12 ? Foundation(m.I()) : Tableau(m.I() - 13);
    if (partner.empty())
        return Verdict::Refused;
    int wanted = 2 * BottomRank(partner);
    // A partner with a 9 gives 18 and so asks for a five. A king gives 26, which comes back to 13,
    // so a king asks for a king.
    if (wanted > 13)
        wanted -= 13;
    return Decide(m.C() == wanted);
}

Verdict SameColourBalanced(const Move& m)
{
    if (m.I() >= 8)
        return Verdict::Refused;
    const bool up = m.I() <= 3;
    if (Foundation(m.I()).empty()) {
        const int g = GroupStart(m.I());
        return Decide(m.C() == (up ? 1 : 13) && FoundationColoursBalanced(g, g + 1, g + 2, g + 3, m.Card(), m.I()));
    }
    // Foundations 0 to 3 climb from the ace and 4 to 7 descend from the king. After the start only
    // the colour has to stay the same, not the suit.
    return Decide(m.SameColour() && (up ? m.Up() : m.Down()));
}

Verdict TriangleJump(const Move& m)
{
    int between = -1;
    return Decide(Tableau(m.I()).empty() && Families().TriangleNeighbour(m.L(), m.I(), between));
}

// The step of a place in rows of six: 1 for the first, 2 for the next two, 3 for the last three.
int RowPlaceStep(int i)
{
    // Rows cover indexes 0 to 17. A step of 0 marks any other index, and StepByRowPlace refuses
    // it.
    if (i < 0 || i > 17)
        return 0;
    const int place = i % 6;
    return place == 0 ? 1 : (place <= 2 ? 2 : 3);
}

Verdict StepByRowPlace(const Move& m)
{
    const int step = RowPlaceStep(m.I());
    if (m.Empty() || step == 0 || !m.OtherColour())
        return Verdict::Refused;
    // Subtracting 13 carries the step past the king: with step 3 a queen gives 15 and takes a two.
    // The colours must alternate, and a free place is not filled by this row.
    return Decide(m.C() == m.T() + step || m.C() == m.T() + step - 13);
}

Verdict UpToSevenDownToEight(const Move& m)
{
    if (m.I() >= 8)
        return Verdict::Refused;
    const bool up = m.I() <= 3;
    if (Foundation(m.I()).empty())
        return Decide(m.C() == (up ? 1 : 13));
    // The two groups share out the ranks: foundations 0 to 3 end at the seven and 4 to 7 at the
    // eight, so together an upward and a downward one cover a whole suit.
    if (m.T() == (up ? 7 : 8))
        return Verdict::Refused;
    return Decide(m.SameSuit() && (up ? m.Up() : m.Down()));
}

Verdict DistinctSuitsPairedPiles(const Move& m)
{
    if (m.I() >= 8)
        return Verdict::Refused;
    const bool up = m.I() <= 3;
    const std::string& pile = Foundation(m.I());
    if (!Stock().empty() && !pile.empty() && FromTableau(m.L())) {
        // While the stock lasts, a started foundation takes tableau cards only from its paired
        // location or from the four free ones. Foundation 4 is paired with location 8. The index
        // was checked against 8 above, which keeps it inside this table.
        static constexpr std::array<int, 8> pairedLocation{2, 3, 4, 5, 8, 9, 10, 11};
        const int l = m.L();
        const bool anywhere = l == 1 || l == 6 || l == 7 || l == 12;
        if (!anywhere && l != pairedLocation[static_cast<std::size_t>(m.I())])
            return Verdict::Refused;
    }
    // A foundation may be opened from any location even while the stock holds cards. The pairing
    // applies only to the cards that follow.
    if (pile.empty())
        return Decide(m.C() == (up ? 1 : 13) && SuitFreeInGroupInPlace(m));
    return Decide(m.SameSuit() && (up ? m.Up() : m.Down()));
}

}  // namespace special_rules
}  // namespace

// Finds the row for the query's code and returns its verdict. The query is taken by reference
// because some rows write an ordinary code, and at times a direction, into it before they return
// HandOver. The caller must go on with the changed query in that case.
SpecialRuleVerdict CheckSpecialBuildingRule(BuildingRuleQuery& query)
{
    using namespace special_rules;
    const Move m(query);
    const auto code = static_cast<SpecialCode>(query.code);
    switch (code) {
        case SpecialCode::StartFoundationBySuitWithBase:
            return Decide(Families().CanStartFoundation(m.Card(), m.I(), true));
        case SpecialCode::DownAlternateWhileFirstPileEmpty:
            return DownAlternateWhileFirstPileEmpty(m);
        case SpecialCode::PlainBuildEight:
        case SpecialCode::PlainBuildThirteen:
            return Verdict::HandOver;
        case SpecialCode::NoQueenOnKingOrJack:
            return NoQueenOnKingOrJack(m);
        case SpecialCode::AnyCard:
            return Verdict::Accepted;
        case SpecialCode::ByTwos:
            return ByStep(m, 2);
        case SpecialCode::ByThrees:
            return ByStep(m, 3);
        case SpecialCode::ByFours:
            return ByStep(m, 4);
        case SpecialCode::NotFromTableau:
            return Decide(!FromTableau(m.L()));
        case SpecialCode::TableauCardOnlyToEmptyPile:
            return TableauCardOnlyToEmptyPile(m);
        case SpecialCode::NotFromTableauOrReserve:
            return Decide(!FromTableau(m.L()) && !FromReserve(m.L()));
        case SpecialCode::UpAnySuitAceOnKing:
            return UpAnySuitAceOnKing(m);
        case SpecialCode::NotSameSuit:
            return NotSameSuit(m);
        case SpecialCode::UpInSuitWhileWasteEmpty:
            return UpInSuitWhileWasteEmpty(m);
        case SpecialCode::InSuitNoQueenKingPair:
            return InSuitNoQueenKingPair(m);
        case SpecialCode::InSuitByTwosByDirection:
            return InSuitByTwosByDirection(m);
        case SpecialCode::UpOrDownShortPile:
            return UpOrDownShortPile(m);
        case SpecialCode::AlternateNotFromFoundationOrReserve:
            return AlternateNotFromFoundationOrReserve(m, query);
        case SpecialCode::UpOrDownAnySuitNoWrap:
            return Decide(m.Empty() || m.UpOrDown());
        case SpecialCode::UpToKingThenDown:
            return UpToKingThenDown(m);
        case SpecialCode::InSuitDirectionOfPile:
            return InSuitDirectionOfPile(m);
        case SpecialCode::DownInSuitNothingOnAce:
            return Decide(m.T() != 1 && m.SameSuit() && m.Down());
        case SpecialCode::UpInSuitNothingOnKing:
            return Decide(m.T() != 13 && m.SameSuit() && m.Up());
        // The pile may hold one card already when the new one arrives, so it ends with two at
        // most. Rank and suit are not asked.
        case SpecialCode::OneCardNotFromTableau:
            return Decide(!FromTableau(m.L()) && Count(Tableau(m.I())) <= 1);
        // Here and in the wrapping row after it, an empty pile is left to the ordinary check, and
        // only a card on a card is decided on the spot.
        case SpecialCode::DownAnySuitNoWrap:
            return m.Empty() ? Verdict::HandOver : Decide(m.Down());
        case SpecialCode::UpOrDownAnySuitWrap:
            return m.Empty() ? Verdict::HandOver : Decide(m.BothWraps());
        case SpecialCode::DownWrapAfterPreviousFoundation:
            return DownWrapAfterPreviousFoundation(m);
        case SpecialCode::Doubling:
            return Doubling(m);
        case SpecialCode::KingSpaceWithWaste:
            return SpaceOfRank(m, 13);
        case SpecialCode::UpAnySuitToJack:
            return UpAnySuitBelow(m, 12);
        case SpecialCode::RankOfDealCount:
            return RankOfDealCount(m);
        case SpecialCode::ByTwosDistinctSuitStart:
            return ByTwosDistinctSuitStart(m);
        case SpecialCode::UpInSuitKingByPartner:
            return UpInSuitKingByPartner(m);
        case SpecialCode::InSuitByTwosNoWrap:
            return Decide(m.SameSuit() && m.C() == m.T() + 2);
        case SpecialCode::UpAnySuitToQueen:
            return UpAnySuitBelow(m, 13);
        case SpecialCode::KingSpaceDownWithWaste:
            return KingSpaceDownWithWaste(m);
        case SpecialCode::QueenSpaceWithWaste:
            return SpaceOfRank(m, 12);
        case SpecialCode::UpToJackFromBase:
        case SpecialCode::UpToJackOnStartedPile:
        case SpecialCode::UpToJackInSuitOfPile:
            return UpToJackFromBase(m, code);
        case SpecialCode::DownFromBaseNoQueen:
        case SpecialCode::DownFromBaseAfterPileAbove:
        case SpecialCode::DownFromBaseInSuitOfPileAbove:
            return DownFromBase(m, code);
        case SpecialCode::UpWrapAfterFirstFoundation:
            return UpWrapAfterFirstFoundation(m);
        case SpecialCode::DownAnySuitSpaceFromOutside:
            return DownAnySuitSpaceFromOutside(m);
        case SpecialCode::UpSameColourWasteFirst:
            return UpSameColourWasteFirst(m);
        case SpecialCode::SameRankFromRight:
            return SameRankFromRight(m);
        // A free pile is refused without being named, since rank -1 has no neighbour in either
        // direction, with or without a wrap.
        case SpecialCode::UpOrDownWrapAfterStock:
            return Decide(Stock().empty() && m.BothWraps());
        case SpecialCode::FoundationPairsByColour:
        case SpecialCode::FoundationPairsByColourB:
            return FoundationPairsByColour(m);
        case SpecialCode::UpOrDownInSuitNoWrap:
            return Decide(m.Empty() || (m.UpOrDown() && m.SameSuit()));
        case SpecialCode::ByTwosInSuitTurning:
            return ByTwosInSuitTurning(m);
        case SpecialCode::FaceCardsOnFoundation:
            return Decide(Families().CanPlaceFaceCardOnFoundation(m.Card(), m.Top(), m.I()));
        case SpecialCode::InSuitFromOwnSide:
            return InSuitFromOwnSide(m);
        case SpecialCode::FromOutsideToSpace:
            return Decide(Families().CanPlaceFromOutside(m.Card(), m.I()));
        case SpecialCode::UpOrDownAnySuitBothWraps:
            return Decide(m.BothWraps());
        case SpecialCode::AnyCardToSpace:
            return Decide(Tableau(m.I()).empty());
        case SpecialCode::NeighbourToSpace:
            return NeighbourToSpace(m);
        case SpecialCode::JumpToSpace:
            return JumpToSpace(m);
        case SpecialCode::JokerFoundation:
        case SpecialCode::JokerFoundationJokerStarts:
            return JokerFoundation(m, code);
        // Each pile collects a single rank: pile 0 takes aces, pile 10 jacks and pile 12 kings.
        case SpecialCode::OneRankPerPile:
            return Decide(m.C() == m.I() + 1);
        case SpecialCode::AnyLowerRank:
            return AnyLowerRank(m);
        case SpecialCode::FourOfEachRank:
            return FourOfEachRank(m);
        case SpecialCode::UpInSuitAnyAceOnKing:
            return UpInSuitAnyAceOnKing(m);
        case SpecialCode::UpWrapReserveClosesFoundation:
            return UpWrapReserveClosesFoundation(m);
        case SpecialCode::UpOrDownInSuitNotFromTableau:
            return UpOrDownInSuitNotFromTableau(m);
        case SpecialCode::UpOrDownInSuitFromStock:
            return UpOrDownInSuitFromStock(m);
        case SpecialCode::InSuitAfterStockDistinctSuits:
            return InSuitAfterStockDistinctSuits(m);
        case SpecialCode::DownToPileRank:
            return DownToPileRank(m);
        case SpecialCode::UpInSuitCycle:
            return UpInSuitCycle(m);
        case SpecialCode::DownInSuitCycle:
            return DownInSuitCycle(m);
        case SpecialCode::ByOnesOrTwos:
            return ByOnesOrTwos(m);
        case SpecialCode::AcesOnly:
            return Decide(m.C() == 1);
        case SpecialCode::ByThreesOwnRank:
            return ByThreesOwnRank(m);
        case SpecialCode::DownAlternateByCode:
            return DownAlternateByCode(m);
        case SpecialCode::UpInSuitByCode:
            return UpInSuitByCode(m);
        case SpecialCode::InSuitDistinctSuitStart:
            return InSuitDistinctSuitStart(m, query);
        case SpecialCode::AddPartnerBase:
            return AddPartnerBase(m);
        case SpecialCode::UpInSuitSevenOnAce:
            return UpInSuitSevenOnAce(m);
        case SpecialCode::UpInSuitFromFirstEight:
            return UpInSuitFromFirstEight(m);
        case SpecialCode::RowsOfEightFeedEachOther:
            return RowsOfEightFeedEachOther(m);
        case SpecialCode::HalvesOfRowsOfTen:
            return HalvesOfRowsOfTen(m);
        case SpecialCode::InSuitByFoundationTrend:
            return InSuitByFoundationTrend(m);
        case SpecialCode::UpInSuitStopsAtPileRank:
            return UpInSuitStopsAtPileRank(m);
        case SpecialCode::DownInSuitWrapNoSpace:
            return Decide(!Tableau(m.I()).empty() && m.SameSuit() && m.DownWrap());
        case SpecialCode::InSuitByTwosFromBase:
            return m.Empty() ? Decide(m.C() == GameParams.FoundationBase(m.I()))
                             : Decide(m.SameSuit() && m.C() == m.T() + 2);
        case SpecialCode::UpOrDownInSuitAfterStock:
            return Decide(Stock().empty() && (m.Empty() || (m.SameSuit() && m.BothWraps())));
        case SpecialCode::UpInSuitFreedColumns:
            return UpInSuitFreedColumns(m);
        case SpecialCode::SevenAfterAceFromOwnPile:
            return SevenAfterAceFromOwnPile(m);
        case SpecialCode::InSuitByDirectionNotSecondRow:
            return InSuitByDirectionNotSecondRow(m);
        case SpecialCode::UpOrDownInSuitNotSecondRow:
            return UpOrDownInSuitNotSecondRow(m);
        // Only the target is passed on here. The family has to know the source of the move by
        // itself.
        case SpecialCode::AdjacentGridPlace:
            return Decide(Families().IsAdjacentGridMove(m.I()));
        case SpecialCode::UpInSuitFromTwoBlocks:
            return UpInSuitFromTwoBlocks(m);
        case SpecialCode::DownAlternateFromLowerBlock:
            return DownAlternateFromLowerBlock(m);
        case SpecialCode::GridNeighbourOfThree:
            return GridNeighbourOfThree(m);
        case SpecialCode::PyramidOfNine:
            return PyramidOfNine(m);
        case SpecialCode::UpWrapAfterPreviousFull:
            return UpWrapAfterPreviousFull(m);
        case SpecialCode::KingOfPartnerSuit:
            return KingOfPartnerSuit(m);
        case SpecialCode::DownInSuitFromJack:
            return m.Empty() ? Decide(m.C() == 11) : Decide(m.SameSuit() && m.Down());
        case SpecialCode::StartFoundationBySuit:
            return Decide(Families().CanStartFoundation(m.Card(), m.I(), false));
        case SpecialCode::BaseRankAlternating:
            return BaseRankAlternating(m);
        case SpecialCode::OneFoundationCollectsARank:
            return OneFoundationCollectsARank(m);
        case SpecialCode::TwoOfASuitAtMost:
            return TwoOfASuitAtMost(m);
        case SpecialCode::SameRank:
            return Tableau(m.I()).empty() ? Verdict::Accepted : Decide(m.C() == m.T());
        case SpecialCode::UpInSuitToTwoSuits:
            return UpToTwoSuits(m, true);
        case SpecialCode::UpWrapAnySuitToTwoSuits:
            return UpToTwoSuits(m, false);
        case SpecialCode::SharedSuitUpAndDown:
            return SharedSuitUpAndDown(m);
        case SpecialCode::UpOrDownInSuitAfterStockNoSpace:
            return Decide(Stock().empty() && !Tableau(m.I()).empty() && m.SameSuit() && m.BothWraps());
        case SpecialCode::CornersThenInSuit:
            return CornersThenInSuit(m);
        case SpecialCode::InSuitWaitingForPiles:
            return InSuitWaitingForPiles(m);
        case SpecialCode::UpAnySuitAfterPreviousFull:
            return UpAnySuitAfterPreviousFull(m);
        // Two ranks below an ace or a two lies beyond the bottom of the scale, so those pairs are
        // spelled out: a queen goes on an ace and a king on a two.
        case SpecialCode::DownByTwos:
            return Tableau(m.I()).empty()
                       ? Verdict::Accepted
                       : Decide(m.C() == m.T() - 2 || (m.T() == 1 && m.C() == 12) || (m.T() == 2 && m.C() == 13));
        case SpecialCode::FirstPileDownOthersUp:
            return FirstPileDownOthersUp(m);
        case SpecialCode::AceFoundationAndKingFoundations:
            return AceFoundationAndKingFoundations(m);
        case SpecialCode::AlternateSpacesAfterFullFoundations:
            return AlternateSpacesAfterFullFoundations(m, query);
        case SpecialCode::UpOrDownShortNotFromTableau:
            return UpOrDownShortNotFromTableau(m);
        case SpecialCode::UpThenDownOpenPlaces:
            return UpThenDownOpenPlaces(m);
        case SpecialCode::LinkedPlaces:
            return LinkedPlaces(m);
        case SpecialCode::TenCardFoundations:
            return TenCardFoundations(m);
        // Foundation 3 takes kings and nothing else, and the other foundations take anything but
        // kings. Tableau cards are refused on all of them.
        case SpecialCode::KingsToFourthFoundation:
            return Decide(!FromTableau(m.L()) && (m.I() == 3 ? m.C() == 13 : m.C() != 13));
        case SpecialCode::FromOwnPile:
            return FromOwnPile(m);
        case SpecialCode::DownInSuitReserveOrder:
            return DownInSuitReserveOrder(m);
        case SpecialCode::UpInSuitReserveOrder:
            return UpInSuitReserveOrder(m);
        case SpecialCode::AcesOnlyB:
            return Decide(m.C() == 1);
        // The whole of tableau pile 1 is handed over as text, so the suit of a two is compared
        // with every card lying there.
        case SpecialCode::TwosOfNewSuits:
            return Decide(m.C() == 2 && SuitsDistinctInString(Tableau(1), m.Card()));
        case SpecialCode::ReversibleColumns:
            return ReversibleColumns(m);
        case SpecialCode::GridColumnsDownInSuit:
            return GridColumnsDownInSuit(m);
        case SpecialCode::OpenGridCardUpInSuit:
            return OpenGridCardUpInSuit(m);
        case SpecialCode::DownInSuitFromOutside:
            return DownInSuitFromOutside(m);
        case SpecialCode::FixedWhileInProgress:
            return FixedWhileInProgress(m, query);
        case SpecialCode::PairedRanksFromBase:
            return PairedRanksFromBase(m);
        case SpecialCode::PairedFoundations:
            return PairedFoundations(m, query);
        case SpecialCode::ReserveCardsOnly:
            return Decide(FromReserve(m.L()));
        case SpecialCode::SpacesByRowsOfEight:
            return SpacesByRowsOfEight(m);
        case SpecialCode::FreeTowardsCentre:
            return UpInSuitFreeOnBlocks(m, true);
        case SpecialCode::FreeTowardsEdge:
            return UpInSuitFreeOnBlocks(m, false);
        case SpecialCode::DownInSuitFreeTowardsCentre:
            return DownInSuitFreeTowardsCentre(m);
        case SpecialCode::AlternatingFromBase:
            return AlternatingFromBase(m);
        case SpecialCode::SpacesAfterStock:
            return SpacesAfterStock(m);
        case SpecialCode::UpAnySuitAfterPreviousFullB:
            return Decide(PreviousFoundationFull(m) && (Foundation(m.I()).empty() ? m.C() == 1 : m.Up()));
        case SpecialCode::DownAnySuitAfterPreviousFull:
            return DownAnySuitAfterPreviousFull(m);
        // Apart from the waste only locations 16 to 20 may feed the foundation, the fourth row
        // when places are counted in fives.
        case SpecialCode::UpWrapFromRowOfFive:
            return Decide(m.UpWrap() && ((m.L() >= 16 && m.L() <= 20) || m.L() == WasteLocation));
        // A neighbour may fill a free place only within its own row: location 8 is index 7 in row
        // 1, so it may fill places 5 to 9 as far as the family counts them as adjacent. On a card
        // both directions and the wraps are allowed.
        case SpecialCode::GridNeighbourOfFive:
            if (!Families().GridAdjacent5(m.L() - 1, m.I()))
                return Verdict::Refused;
            return Tableau(m.I()).empty() ? Decide((m.L() - 1) / 5 == m.I() / 5) : Decide(m.BothWraps());
        case SpecialCode::FoundationsFromFixedPlaces:
            return FoundationsFromFixedPlaces(m);
        case SpecialCode::OuterAndInnerPlaces:
            return OuterAndInnerPlaces(m);
        case SpecialCode::TwelvePlaceNeighbours:
            return TwelvePlaceNeighbours(m);
        case SpecialCode::UpWrapFromFixedPlaces:
            return UpWrapFromFixedPlaces(m);
        case SpecialCode::SpaceInColourOfBottoms:
            return SpaceInColourOfBottoms(m);
        case SpecialCode::FourOfEachRankInTurn:
            return FourOfEachRankInTurn(m);
        case SpecialCode::DownFreeTowardsEdge:
            return DownFreeTowardsEdge(m);
        case SpecialCode::UpOrDownByBase:
            return UpOrDownByBase(m);
        case SpecialCode::TableauCardOnlyToSpace:
            return TableauCardOnlyToSpace(m);
        case SpecialCode::DownWrapTopOfFanned:
            return DownWrapTopOfFanned(m);
        case SpecialCode::DownFromTableauAnyElse:
            return DownFromTableauAnyElse(m);
        case SpecialCode::SerpentineRows:
            return SerpentineRows(m);
        case SpecialCode::KnightJacks:
            return KnightJacks(m);
        case SpecialCode::RankAndSuitByPlace:
            return RankAndSuitByPlace(m);
        case SpecialCode::DoubleOfPartnerBottom:
            return DoubleOfPartnerBottom(m);
        case SpecialCode::SameColourBalanced:
            return SameColourBalanced(m);
        case SpecialCode::TriangleJump:
            return TriangleJump(m);
        case SpecialCode::StepByRowPlace:
            return StepByRowPlace(m);
        case SpecialCode::UpToSevenDownToEight:
            return UpToSevenDownToEight(m);
        case SpecialCode::DistinctSuitsPairedPiles:
            return DistinctSuitsPairedPiles(m);
        case SpecialCode::UpOrDownAfterStockNoSpace:
            return Decide(Stock().empty() && !Tableau(m.I()).empty() && m.UpOrDown());
        // The two ranks must add up to 13, as a six on a seven does. A king would need rank 0 and
        // so finds no partner.
        case SpecialCode::SumOfThirteenInSuit:
            return Decide(!Tableau(m.I()).empty() && m.SameSuit() && m.T() + m.C() == 13);
        case SpecialCode::KingsOnly:
            return Decide(m.C() == 13);
    }
    // A special code whose test is not in place refuses every card: a game that uses it cannot
    // be played into a position its rules forbid.
    return Verdict::Refused;
}

// Tells from the code alone, without running a rule, whether its row depends on the special
// families service. When a row starts or stops using that service, this list has to change with
// it.
bool SpecialCodeAsksFamilies(int code)
{
    switch (static_cast<SpecialCode>(code)) {
        case SpecialCode::StartFoundationBySuitWithBase:
        case SpecialCode::KingSpaceWithWaste:
        case SpecialCode::KingSpaceDownWithWaste:
        case SpecialCode::QueenSpaceWithWaste:
        case SpecialCode::FoundationPairsByColour:
        case SpecialCode::FoundationPairsByColourB:
        case SpecialCode::FaceCardsOnFoundation:
        case SpecialCode::FromOutsideToSpace:
        case SpecialCode::JumpToSpace:
        case SpecialCode::DownAlternateByCode:
        case SpecialCode::UpInSuitByCode:
        // This row and the two for rows of eight do not call the families directly. What they have
        // in common is StockWasteEmptyTest, so they must stay listed as long as they use it.
        case SpecialCode::UpInSuitFromFirstEight:
        case SpecialCode::RowsOfEightFeedEachOther:
        case SpecialCode::AdjacentGridPlace:
        case SpecialCode::GridNeighbourOfThree:
        case SpecialCode::StartFoundationBySuit:
        case SpecialCode::UpThenDownOpenPlaces:
        case SpecialCode::LinkedPlaces:
        case SpecialCode::ReversibleColumns:
        case SpecialCode::GridColumnsDownInSuit:
        case SpecialCode::OpenGridCardUpInSuit:
        case SpecialCode::SpacesByRowsOfEight:
        case SpecialCode::FreeTowardsCentre:
        case SpecialCode::DownInSuitFreeTowardsCentre:
        case SpecialCode::GridNeighbourOfFive:
        case SpecialCode::OuterAndInnerPlaces:
        case SpecialCode::TwelvePlaceNeighbours:
        case SpecialCode::FreeTowardsEdge:
        case SpecialCode::DownFreeTowardsEdge:
        case SpecialCode::SerpentineRows:
        case SpecialCode::TriangleJump:
            return true;
        default:
            return false;
    }
}
