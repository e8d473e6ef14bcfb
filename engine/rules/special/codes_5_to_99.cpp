// The special building rules of codes 5 to 99.

// own
#include "engine/rules/special/rows.h"

// std
#include <array>
#include <cstdlib>
#include <string>

namespace special_rules {

// --- The rows, one small test per code.

Verdict DownAlternateWhileFirstPileEmpty(const Move& m)
{
    if (!Tableau(0).empty() || !Stock().empty())
        return Verdict::Refused;
    return Decide(m.Empty() || (m.Down() && m.OtherColour()));
}

Verdict NoQueenOnKingOrJack(const Move& m)
{
    if (m.C() == 12 && (m.T() == 13 || m.T() == 11))
        return Verdict::Refused;
    return Verdict::HandOver;
}

// Steps of 2, 3 or 4 ranks, counting on past the king; any suit.
Verdict ByStep(const Move& m, int step)
{
    return Decide(m.C() == m.T() + step || m.C() == (m.T() + step) % 13);
}

Verdict TableauCardOnlyToEmptyPile(const Move& m)
{
    if (FromTableau(m.L()))
        return Decide(Tableau(m.I()).empty());
    return Verdict::Accepted;
}

Verdict UpAnySuitAceOnKing(const Move& m)
{
    return Decide(m.Up() || (m.Empty() && m.C() == 1) || (m.T() == 13 && m.C() == 1));
}

Verdict NotSameSuit(const Move& m)
{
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
        const int first = GameParams.TableauFirstCard(m.I());
        return Decide(first == -1 || (first == 13 && m.C() == 13));
    }
    return Decide(Count(Tableau(m.I())) < 3 && m.UpOrDown());
}

Verdict AlternateNotFromFoundationOrReserve(const Move& m, BuildingRuleQuery& q)
{
    if (FromFoundationOrReserve(m.L()))
        return Verdict::Refused;
    q.code = BuildingCode::AlternateColour;
    return Verdict::HandOver;
}

Verdict UpToKingThenDown(const Move& m)
{
    if (m.Empty())
        return Decide(CheckFoundationCode(m.FirstCard(), m.Card()));
    if (!m.SameSuit())
        return Verdict::Refused;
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
    if (n == 1)
        return Decide(m.UpOrDown());
    if (n < 1)
        return Verdict::Refused;
    const bool goingDown = CardRank(PileCardAt(pile, n - 2)) > m.T();
    return Decide(goingDown ? m.Down() : m.Up());
}

Verdict DownWrapAfterPreviousFoundation(const Move& m)
{
    if (m.Empty())
        return Decide(m.C() == m.Base() && (m.I() == 0 || !Foundation(m.I() - 1).empty()));
    return Decide(m.DownWrap());
}

// Ace, 2, 4, 8, 3, 6, queen, jack, 9, 5, 10, 7 and back to the ace; the kings close the game.
Verdict Doubling(const Move& m)
{
    if (m.Empty())
        return Verdict::HandOver;
    if (m.C() == 13)
        return Decide(Count(Foundation(0)) >= 48);
    return Decide(m.C() == (2 * m.T()) % 13);
}

// Rows 38, 45 and 48: while the waste holds cards a special family places its card.
Verdict SpaceOfRank(const Move& m, int rank)
{
    if (!Waste().empty())
        return Decide(Families().CanPlaceInFirstEmptyPile(m.Card(), m.I(), rank));
    if (m.Empty())
        return Decide(m.C() == rank);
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
    if (Count(Tableau(m.I())) == 1)
        return Verdict::Accepted;
    return Decide(m.Down());
}

// An ace on an empty target, then up in any suit below `stop`.
Verdict UpAnySuitBelow(const Move& m, int stop)
{
    if (m.Empty())
        return Decide(m.C() == 1);
    if (m.C() >= stop)
        return Verdict::Refused;
    return Decide(m.Up());
}

Verdict RankOfDealCount(const Move& m)
{
    if (Count(Stock()) + Count(Waste()) == 1)
        return Verdict::Accepted;
    int wanted = GetSharedInt(SharedInts::DealCounter) % 13;
    if (wanted <= 0)
        wanted += 13;
    return Decide(m.C() == wanted);
}

Verdict ByTwosDistinctSuitStart(const Move& m)
{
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
    const std::string& partner = Foundation(m.I() + 6);
    return Decide(!partner.empty() && CardRank(PileTopCard(partner)) == 13);
}

// Rows 46, 49 and 51: from the foundation's base up to the jack.
Verdict UpToJackFromBase(const Move& m, SpecialCode code)
{
    if (m.Empty()) {
        if (m.C() != GameParams.FoundationBase(m.I()))
            return Verdict::Refused;
        const std::string& own = Tableau(m.I());
        if (code != SpecialCode::UpToJackFromBase && own.empty())
            return Verdict::Refused;
        if (code == SpecialCode::UpToJackInSuitOfPile && CardSuit(m.Card()) != BottomSuit(own))
            return Verdict::Refused;
        return Verdict::Accepted;
    }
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
        if (code != SpecialCode::DownFromBaseNoQueen && m.I() >= 8) {
            const std::string& above = Tableau(m.I() - 8);
            if (above.empty())
                return Verdict::Refused;
            if (code == SpecialCode::DownFromBaseInSuitOfPileAbove && CardSuit(m.Card()) != BottomSuit(above))
                return Verdict::Refused;
        }
        return Verdict::Accepted;
    }
    if (m.C() == 12)
        return Verdict::Refused;
    return Decide(m.DownWrap());
}

Verdict UpWrapAfterFirstFoundation(const Move& m)
{
    if (m.I() > 0 && Count(Foundation(0)) != 13)
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    return Decide(m.UpWrap());
}

bool MatchesFirstCard(const Move& m)
{
    const int first = GameParams.TableauFirstCard(m.I());
    return first == -1 || m.C() == first;
}

Verdict DownAnySuitSpaceFromOutside(const Move& m)
{
    if (m.Empty())
        return Decide(!FromTableau(m.L()) && !FromReserve(m.L()) && MatchesFirstCard(m));
    return Decide(m.Down() || (m.T() == 1 && m.C() == 13 && GameParams.TableauRuleFlag(m.I()) == 1));
}

Verdict UpSameColourWasteFirst(const Move& m)
{
    const bool fits = m.Empty() ? MatchesFirstCard(m) : (m.Up() && m.SameColour());
    if (!fits)
        return Verdict::Refused;
    const int waiting = Count(Waste());
    if (waiting == 1)
        return Decide(m.Card() == PileTopCard(Waste()));
    return Decide(waiting == 0);
}

Verdict SameRankFromRight(const Move& m)
{
    return Decide(!m.Empty() && m.C() == m.T() && FromTableau(m.L()) && m.L() - 1 >= m.I());
}

Verdict FoundationPairsByColour(const Move& m)
{
    const int l = m.L();
    if (!Stock().empty() && l >= 5 && l <= 8 && m.I() != l - 5)
        return Verdict::Refused;
    if (m.Empty())
        return Decide(Families().CanStartFoundationByColour(m.I(), m.Card()));
    const bool up = GameParams.FoundationDirection(m.I()) == BuildDirection::Up;
    return Decide(m.SameSuit() && (up ? m.Up() : m.Down()));
}

Verdict ByTwosInSuitTurning(const Move& m)
{
    if (m.Empty() || Count(Foundation(m.I())) >= 13)
        return Verdict::HandOver;
    if (InSuitByTwosByDirectionFits(m))
        return Verdict::Accepted;
    return Decide(m.SameSuit() && ((m.T() == 13 && m.C() == 2) || (m.T() == 12 && m.C() == 1)));
}

Verdict InSuitFromOwnSide(const Move& m)
{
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
    if (!Tableau(m.I()).empty() || columns <= 0 || !FromTableau(m.L()))
        return Verdict::Refused;
    const int p = m.L() - 1;
    const int i = m.I();
    const bool lastOfRow = (i + 1) % columns == 0;
    const bool firstOfRow = i % columns == 0;
    return Decide((p == i + 1 && !lastOfRow) || (p == i - 1 && !firstOfRow) || p == i - columns || p == i + columns);
}

Verdict JumpToSpace(const Move& m)
{
    int between = -1;
    return Decide(Tableau(m.I()).empty() && Families().GridNeighbourPair(m.L(), m.I(), between));
}

// Foundations that jokers stand in; the base rank B may come from the first started foundation.
int JokerFoundationBaseRank(int i)
{
    const int base = GameParams.FoundationBase(i);
    if (base != -2)
        return base;
    for (int f = 0; f < GameParams.FoundationCount(); ++f) {
        const std::string& pile = Foundation(f);
        if (pile.empty())
            continue;
        const int bottom = PileCardAt(pile, 0);
        if (!IsJoker(bottom))
            return CardRank(bottom);
        if (Count(pile) >= 2)
            return CardRank(PileCardAt(pile, 1)) - 1;
    }
    return -2;
}

bool JokerFoundationFits(const Move& m, int b)
{
    const std::string& pile = Foundation(m.I());
    const bool ownBaseAce = GameParams.FoundationBase(m.I()) == 1;
    if (pile.empty())
        return b == -2 || m.C() == b;
    const int n = Count(pile);
    const int top = PileCardAt(pile, n - 1);
    if (!IsJoker(top)) {
        if (CardSuit(m.Card()) != CardSuit(top))
            return false;
        const int t = CardRank(top);
        if (m.C() == t + 1 || (t == 13 && m.C() == 1 && !ownBaseAce))
            return true;
        for (int slot = 0; slot < n; ++slot) {
            if (!IsJoker(PileCardAt(pile, slot)))
                continue;
            if (slot == 0)
                return m.C() == b;
            return m.C() == CardRank(PileCardAt(pile, slot - 1)) + 1;
        }
        return false;
    }
    if (n == 1)
        return b == -2 || m.C() == b || m.C() == b + 1;
    const int under = PileCardAt(pile, n - 2);
    if (CardSuit(m.Card()) != CardSuit(under))
        return false;
    const int u = CardRank(under);
    if (m.C() == u + 1 || m.C() == u + 2)
        return true;
    return !ownBaseAce && u == 13 && (m.C() == 1 || m.C() == 2);
}

Verdict JokerFoundation(const Move& m, SpecialCode code)
{
    if (IsJoker(m.Card()))
        return Decide(!Foundation(m.I()).empty() || code == SpecialCode::JokerFoundationJokerStarts);
    if (!JokerFoundationFits(m, JokerFoundationBaseRank(m.I())))
        return Verdict::Refused;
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
    return Decide(m.C() == Count(pile) / 4 + 1);
}

Verdict UpInSuitAnyAceOnKing(const Move& m)
{
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1);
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
    if (Reserve(m.I()).empty())
        return Verdict::Accepted;
    return Decide(m.SameSuit() && m.BothWraps());
}

Verdict InSuitAfterStockDistinctSuits(const Move& m)
{
    if (!Stock().empty() || !Waste().empty())
        return Verdict::Refused;
    if (!Foundation(m.I()).empty())
        return m.SameSuit() ? Verdict::HandOver : Verdict::Refused;
    return SuitFreeInGroupInPlace(m) ? Verdict::HandOver : Verdict::Refused;
}

Verdict DownToPileRank(const Move& m)
{
    if (!m.DownWrap())
        return Verdict::Refused;
    if (m.I() == 6)
        return Decide(Count(Foundation(6)) < 13);
    return Decide(m.T() != m.I() + 1);
}

// Hearts, clubs, diamonds, spades and back to hearts.
int NextSuitInCycle(int suit)
{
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
    if (Count(pile) == 1 && m.T() != own) {
        // The two cards change places: the card must be the only card of the pile whose own rank
        // is the rank of pile i's card.
        // Where the card lies is asked last: it is looked for over the whole table.
        return Decide(m.C() == own && FromTableau(m.L()) && Count(Tableau(m.L() - 1)) == 1 &&
                      GameParams.TableauFirstCard(m.L() - 1) == m.T());
    }
    return Decide(BottomRank(pile) == own && m.SameSuit() && m.C() == m.T() + 3);
}

// Rows 94 and 95: a reserve gives its card only while the reserves after it are empty.
bool ReserveMayGive(const Move& m)
{
    if (!FromReserve(m.L()))
        return true;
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
        if (FromTableau(m.L()))
            return Verdict::Refused;
        if (m.L() == WasteLocation)
            return Decide(AllReservesEmpty());
        return Verdict::Accepted;
    }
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
    const int half = GameParams.FoundationCount() / 2;
    if (m.I() < half)
        return Verdict::Refused;
    const std::string& partner = Foundation(m.I() - half);
    // A partner without a card gives no rank to add.
    if (partner.empty())
        return Verdict::Refused;
    int wanted = BottomRank(partner) + m.T();
    if (wanted > 13)
        wanted -= 13;
    return Decide(m.C() == wanted);
}

Verdict UpInSuitSevenOnAce(const Move& m)
{
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    return Decide(m.SameSuit() && (m.Up() || (m.T() == 1 && m.C() == 7)));
}

Verdict UpInSuitFromFirstEight(const Move& m)
{
    if (m.L() < 1 || m.L() > 8)
        return Verdict::Refused;
    const bool fits = Foundation(m.I()).empty() ? m.C() == 1 : (m.Up() && m.SameSuit());
    return Decide(fits && StockWasteEmptyTest());
}

}  // namespace special_rules
