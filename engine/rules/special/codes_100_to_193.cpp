// The special building rules of codes 100 to 193, and the codes of our own games after them.

// own
#include "engine/rules/special/rows.h"

// std
#include <array>
#include <cstdlib>
#include <string>

namespace special_rules {

// --- Codes 100 to 193.

bool StockAndWasteEmpty() { return Stock().empty() && Waste().empty(); }

// Both bounds are inclusive pile indices. A range whose last is below its first has nothing to
// find and gives false, the opposite of what AllTableauEmpty gives for it.
bool AnyTableauEmpty(int first, int last)
{
    for (int p = first; p <= last; ++p)
        if (Tableau(p).empty())
            return true;
    return false;
}

// A range whose last is below its first counts as all empty. HalvesOfRowsOfTen relies on this for
// the outermost pile of a half, which has no pile further out to wait for.
bool AllTableauEmpty(int first, int last)
{
    for (int p = first; p <= last; ++p)
        if (!Tableau(p).empty())
            return false;
    return true;
}

// Full means exactly 13 cards, so a foundation that has grown past 13 is not counted.
int FullFoundations()
{
    int full = 0;
    for (int f = 0; f < GameParams.FoundationCount(); ++f)
        full += Count(Foundation(f)) == 13 ? 1 : 0;
    return full;
}

// A setting counts as built in when it starts with a number below 8000; text after the digits is
// ignored. strtol returns 0 both for "0" and for text without digits, so the end pointer tells the
// two apart. The local string keeps the buffer alive that end points into.
bool IsBuiltInGame()
{
    const std::string game = GetSetting(SettingsRecord::Game);
    char* end = nullptr;
    const long number = std::strtol(game.c_str(), &end, 10);
    return end != game.c_str() && number < 8000;
}

// Tableau piles in rows of eight feed the row above; the last row takes the waste card.
bool FromRowBelow(const Move& m)
{
    const int l = m.L();
    const int row = m.I() / 8;
    // Locations of tableau piles run one above their index. Row 0, piles 0 to 7, takes from
    // locations 9 to 16, which are piles 8 to 15; row 2 takes from 25 to 32. The column is not
    // compared, so a card may come from anywhere in the row below.
    if (row <= 2)
        return l >= 9 + 8 * row && l <= 16 + 8 * row;
    if (row == 3)
        return l == WasteLocation;
    // Piles from index 32 on belong to no fed row and take nothing under this rule.
    return false;
}

// The source is checked before the space, so an empty pile takes any rank, but still just from the
// row below. Building on a card has the further condition that StockWasteEmptyTest() holds.
Verdict RowsOfEightFeedEachOther(const Move& m)
{
    if (!FromRowBelow(m))
        return Verdict::Refused;
    if (m.Empty())
        return Verdict::Accepted;
    return Decide(m.Down() && m.OtherColour() && StockWasteEmptyTest());
}

// Each row of ten is split into places 0 to 4 and 5 to 9. A pile is built on once the piles
// between it and the outer end of its half are empty, so a half closes up from the outside towards
// the middle.
Verdict HalvesOfRowsOfTen(const Move& m)
{
    if (!IsCardFree(m.Card()))
        return Verdict::Refused;
    const int rowStart = m.I() / 10 * 10;
    const int place = m.I() % 10;
    const bool left = place < 5;
    if (m.Empty()) {
        // The two middle places are the ones that can be refilled, and then just when their whole
        // half is bare.
        if (place != 4 && place != 5)
            return Verdict::Refused;
        const int halfStart = rowStart + (left ? 0 : 5);
        return Decide(AllTableauEmpty(halfStart, halfStart + 4));
    }
    // Pile 13 is place 3 of row 10 to 19, so piles 10 to 12 must be empty. Pile 17 is on the
    // right, so piles 18 and 19 must be. For places 0 and 9 the range is empty and the test
    // passes.
    const int first = left ? rowStart : m.I() + 1;
    const int last = left ? m.I() - 1 : rowStart + 9;
    return Decide(AllTableauEmpty(first, last) && m.SameSuit() && m.BothWraps());
}

// 1 up, -1 down, 0 open: the highest foundation holding two cards sets it.
int FoundationTrend()
{
    // Going down from the last index, the first pile with two cards decides and lower ones are not
    // looked at. A single card shows no direction, so such piles are passed over.
    for (int f = GameParams.FoundationCount() - 1; f >= 0; --f) {
        const std::string& pile = Foundation(f);
        if (Count(pile) < 2)
            continue;
        const int bottom = CardRank(PileCardAt(pile, 0));
        const int second = CardRank(PileCardAt(pile, 1));
        // King and ace are neighbours around the corner, so comparing the ranks would read them
        // the wrong way: 13 then 1 is a step up, 1 then 13 a step down.
        if (bottom == 13 && second == 1)
            return 1;
        if (bottom == 1 && second == 13)
            return -1;
        return bottom < second ? 1 : -1;
    }
    return 0;
}

// A trend of 0 satisfies both halves of the test, so the first card to go on a single card may go
// either way. From then on FoundationTrend reports that choice, and it binds the other foundations
// too.
Verdict InSuitByFoundationTrend(const Move& m)
{
    if (!IsCardFree(m.Card()) || !m.SameSuit())
        return Verdict::Refused;
    const int trend = FoundationTrend();
    return Decide((trend >= 0 && m.UpWrap()) || (trend <= 0 && m.DownWrap()));
}

// Pile 0 closes on a queen and piles 1 to 11 close on the rank equal to their index: pile 5 takes
// nothing more once a 5 is on top. A pile begun one rank above its closing rank therefore ends
// with thirteen cards, even though the build wraps.
Verdict UpInSuitStopsAtPileRank(const Move& m)
{
    if ((m.I() == 0 && m.T() == 12) || (m.I() >= 1 && m.I() <= 11 && m.T() == m.I()))
        return Verdict::Refused;
    return Decide(m.SameSuit() && m.UpWrap());
}

Verdict UpInSuitFreedColumns(const Move& m)
{
    if (!m.SameSuit() || !m.Up())
        return Verdict::Refused;
    // A tableau card is released by an empty neighbour on either side, eight places away. Location
    // 20 is pile 19, so pile 11 or pile 27 must be empty. The first row has no pile before it and
    // looks at the reserve of its own index instead.
    const int l = m.L();
    if (l >= 1 && l <= 8)
        return Decide(Reserve(l - 1).empty() || Tableau(l + 7).empty());
    if (l >= 9 && l <= 32)
        return Decide(Tableau(l - 9).empty() || Tableau(l + 7).empty());
    // Other sources, among them locations from 33 up, have no neighbour condition.
    return Verdict::Accepted;
}

Verdict SevenAfterAceFromOwnPile(const Move& m)
{
    const int l = m.L();
    if (!FromTableau(l))
        return Verdict::Refused;
    // An ace may come from any tableau pile. Later cards must come from the pile with the
    // foundation's own index: foundation 2 is fed from location 3.
    if (m.C() != 1 && l != m.I() + 1)
        return Verdict::Refused;
    const std::string& pile = Foundation(m.I());
    if (pile.empty()) {
        // Foundations are opened from left to right: each one before this must already hold a
        // card.
        for (int f = 0; f < m.I(); ++f)
            if (Foundation(f).empty())
                return Verdict::Refused;
        return Decide(m.C() == 1);
    }
    if (!m.SameSuit())
        return Verdict::Refused;
    // The second card jumps from the ace to the seven; after it the pile climbs by single ranks.
    return Decide(Count(pile) == 1 ? m.C() == 7 : m.Up());
}

// Callers treat whatever is not Up as down, so a foundation with any other direction setting is
// built downwards by them.
bool FoundationGoesUp(const Move& m) { return GameParams.FoundationDirection(m.I()) == BuildDirection::Up; }

// Locations 9 to 16 are piles 8 to 15, which cannot send a card to the foundations under this
// rule. An empty foundation needs both its own base rank and a suit still free in its group.
Verdict InSuitByDirectionNotSecondRow(const Move& m)
{
    if (m.L() >= 9 && m.L() <= 16)
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()) && SuitFreeInGroupInPlace(m));
    return Decide(m.SameSuit() && (FoundationGoesUp(m) ? m.Up() : m.Down()));
}

Verdict UpOrDownInSuitNotSecondRow(const Move& m)
{
    // The second row is closed both ways: it neither gives cards nor takes them, not even into a
    // space.
    if ((m.L() >= 9 && m.L() <= 16) || (m.I() >= 8 && m.I() <= 15))
        return Verdict::Refused;
    if (Tableau(m.I()).empty())
        return Verdict::Accepted;
    return Decide(m.SameSuit() && m.UpOrDown());
}

// Sources open in stages. Piles 0 to 12 may give at any time. Piles 13 to 21 need a space among
// the first thirteen, and the waste needs a space in both blocks. An empty foundation lifts the
// wait for both of these sources.
Verdict UpInSuitFromTwoBlocks(const Move& m)
{
    const int l = m.L();
    const bool foundationEmpty = Foundation(m.I()).empty();
    bool allowed = false;
    if (l >= 1 && l <= 13)
        allowed = true;
    else if (l >= 14 && l <= 22)
        allowed = AnyTableauEmpty(0, 12) || foundationEmpty;
    else if (l == WasteLocation)
        allowed = foundationEmpty || (AnyTableauEmpty(0, 12) && AnyTableauEmpty(13, 21));
    if (!allowed)
        return Verdict::Refused;
    // Every foundation starts on the base rank of foundation 0, not on a rank of its own.
    if (foundationEmpty)
        return Decide(m.C() == GameParams.FoundationBase(0));
    return Decide(m.SameSuit() && m.UpWrap());
}

Verdict DownAlternateFromLowerBlock(const Move& m)
{
    const int l = m.L();
    const bool fromLowerBlock = l >= 14 && l <= 22;
    // The upper block is not built on, it is just refilled. A card from the lower block may fill a
    // space there at once, while a waste card has to wait until the lower block has a space of its
    // own.
    if (m.I() <= 12)
        return Decide(Tableau(m.I()).empty() &&
                      (fromLowerBlock || (l == WasteLocation && AnyTableauEmpty(13, 21))));
    // Lower piles trade among themselves and with the waste; a card from the upper block cannot
    // come down.
    if (!fromLowerBlock && l != WasteLocation)
        return Verdict::Refused;
    if (m.Empty())
        return Verdict::Accepted;
    return Decide(m.OtherColour() && m.DownWrap());
}

// Subtracting one turns the source location into a pile index for the adjacency test on rows of
// three. Suit plays no part: any adjacent card may fill a space, and otherwise rank decides, with
// wrapping.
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
    // The cases below use zero-based places. Place 5 is free from the start; emptying it frees 2,
    // 4 and 8. With 4 gone as well, 1, 3 and 7 are free, and once 3 is also gone, 0 and 6. Tableau
    // piles beyond these nine reach the default and stay blocked.
    const int s = l - 1;
    bool free = false;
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

// Foundation 0 has no predecessor and is open at once. The others need exactly 13 cards on the one
// before, which makes the callers fill foundations strictly in order.
bool PreviousFoundationFull(const Move& m) { return m.I() == 0 || Count(Foundation(m.I() - 1)) == 13; }

Verdict UpWrapAfterPreviousFull(const Move& m)
{
    if (!PreviousFoundationFull(m))
        return Verdict::Refused;
    if (m.Empty())
        return Decide(m.C() == m.Base());
    return Decide(m.UpWrap());
}

// Foundations from 8 on hold a single king. Each waits for the foundation eight below to be
// started and takes its suit from the bottom card there: foundation 10 follows foundation 2. Once
// the king lies there the pile refuses further cards.
Verdict KingOfPartnerSuit(const Move& m)
{
    if (m.I() < 8 || !Foundation(m.I()).empty())
        return Verdict::Refused;
    const std::string& partner = Foundation(m.I() - 8);
    return Decide(!partner.empty() && m.C() == 13 && CardSuit(m.Card()) == BottomSuit(partner));
}

// All cards laid here share the base rank, so colour is what gives the order. The first card's
// suit comes from counter 0 of the main game; without a main game no pile can be started.
Verdict BaseRankAlternating(const Move& m)
{
    if (m.C() != m.Base())
        return Verdict::Refused;
    if (Foundation(m.I()).empty())
        return Decide(MainGame != nullptr && CardSuit(m.Card()) == MainGame->SpecialCounters(0));
    return Decide(m.OtherColour());
}

Verdict OneFoundationCollectsARank(const Move& m)
{
    // Foundation 4 gathers one rank regardless of suit, and cards of that rank are refused
    // everywhere else, so the building piles lose that rank.
    const int collected = GameParams.FoundationBase(4);
    if (m.I() == 4)
        return Decide(m.C() == collected);
    if (m.C() == collected)
        return Verdict::Refused;
    if (m.Empty()) {
        // The remaining foundations form two groups, 0 to 3 and 5 to 8, skipping the collector.
        // Suits must differ within a group, while the same suit may appear once in each.
        const int g = m.I() <= 3 ? 0 : 5;
        return Decide(FoundationSuitsDistinct(g, g + 1, g + 2, g + 3, m.Card(), m.I() - g) &&
                      m.C() == GameParams.FoundationBase(m.I()));
    }
    return Decide(m.SameSuit() && (FoundationGoesUp(m) ? m.UpWrap() : m.DownWrap()));
}

// This checks suit and size and leaves the rank to the ordinary building code by handing over.
// SuitCountBelowTwo is asked just for a start, because a card laid on a pile adds no new suit to
// the bottoms.
Verdict TwoOfASuitAtMost(const Move& m)
{
    const std::string& pile = Foundation(m.I());
    if (pile.empty())
        return SuitCountBelowTwo(m.Card()) ? Verdict::HandOver : Verdict::Refused;
    if (Count(pile) >= 13)
        return Verdict::Refused;
    return m.SameSuit() ? Verdict::HandOver : Verdict::Refused;
}

// Without inSuit, suits are ignored both for starting and for building. With it, the first four
// foundations must start in different suits and each then stays in its own.
Verdict UpToTwoSuits(const Move& m, bool inSuit)
{
    const std::string& pile = Foundation(m.I());
    if (Count(pile) > 26)
        return Verdict::Refused;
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
        // The shared suit must not already lie under one of the six other foundations.
        for (int f : {0, 1, 2, 5, 6, 7})
            if (!Foundation(f).empty() && BottomSuit(Foundation(f)) == suit)
                return Verdict::Refused;
        const bool up = m.I() == 3;
        const std::string& other = up ? fourth : third;
        // The first of the pair to start chooses the suit and the second has to follow it. An ace
        // opens foundation 3, a jack foundation 4, and both may wrap afterwards.
        if (Foundation(m.I()).empty())
            return Decide(m.C() == (up ? 1 : 11) && (other.empty() || suit == BottomSuit(other)));
        return Decide(m.SameSuit() && (up ? m.UpWrap() : m.DownWrap()));
    }
    // Either of the pair can name the reserved suit, because both hold the same one. While neither
    // has started no suit is reserved yet, and DistinctSuitsWithin decides instead.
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
    // The corners, piles 0 to 3, take one card each and not from the tableau. The next test keeps
    // that card there, so a corner once filled is neither built on nor emptied by a move to
    // another pile.
    if (m.I() <= 3)
        return Decide(!FromTableau(l) && Tableau(m.I()).empty());
    if (l >= 1 && l <= 4)
        return Verdict::Refused;
    // A reserve card has to wait for a space among piles 4 to 8, even when its target is a pile
    // that already holds cards.
    if (FromReserve(l) && !AnyTableauEmpty(4, 8))
        return Verdict::Refused;
    if (m.Empty())
        return Verdict::Accepted;
    return Decide(m.SameSuit() && m.UpOrDown());
}

Verdict InSuitWaitingForPiles(const Move& m)
{
    // The labels are locations, one above the pile index, while Tableau takes the index. Location
    // 2 is thus pile 1, held back until pile 5 is empty. Locations without a case are not held
    // back.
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
    if (Foundation(m.I()).empty())
        return Decide(m.C() == 1 && PreviousFoundationFull(m));
    return Decide(m.Up());
}

// Pile 0 builds down and the others build up. Cards cannot pass from pile 0 to another pile, nor
// from piles 1 to 3 to pile 0, which keeps a card from being shuttled between the two directions.
// Spaces are filled from the waste alone.
Verdict FirstPileDownOthersUp(const Move& m)
{
    const int l = m.L();
    if (l >= -16 && l <= -1)
        return Verdict::Refused;
    if (Tableau(m.I()).empty())
        return Decide(l == WasteLocation);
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
        // While the down foundations have barely started, the ace keeps clear of the suits on top
        // of them.
        bool downFoundationsLow = true;
        // Low means that none of the three holds more than one card. A second card on any one of
        // them lifts the suit check for the ace altogether.
        for (int f = 1; f <= 3; ++f)
            downFoundationsLow = downFoundationsLow && Count(Foundation(f)) <= 1;
        if (downFoundationsLow) {
            for (int f = 1; f <= 3; ++f) {
                const std::string& pile = Foundation(f);
                if (!pile.empty() && CardSuit(PileTopCard(pile)) == CardSuit(m.Card()))
                    return Verdict::Refused;
            }
        }
        return Verdict::Accepted;
    }
    const std::string& first = Foundation(0);
    // Once the ace is down its suit is shut out of the other foundations. Apart from that they mix
    // suits freely, since below the king just the rank is compared.
    if (!first.empty() && CardSuit(m.Card()) == BottomSuit(first))
        return Verdict::Refused;
    return Decide(m.Empty() ? m.C() == 13 : m.Down());
}

// --- Codes of our own games.

Verdict AceFoundationLeadsKingFoundations(const Move& m)
{
    if (m.I() == 0) {
        if (!m.Empty())
            return Decide(m.Up() && m.SameSuit());
        if (m.C() != 1)
            return Verdict::Refused;
        // The down foundations never hold a card of the up foundation's suit.
        for (int f = 1; f <= 3; ++f) {
            const std::string& pile = Foundation(f);
            // The whole pile is searched, not just its top, because a down foundation mixes suits
            // and a card of the ace's suit may lie buried in it.
            for (int k = 0; k < Count(pile); ++k)
                if (CardSuit(PileCardAt(pile, k)) == CardSuit(m.Card()))
                    return Verdict::Refused;
        }
        return Verdict::Accepted;
    }
    // A down foundation starts only once the up foundation holds its ace, which names the suit they
    // never take: a king of that suit laid down before it would leave the suit's climb without its top.
    const std::string& first = Foundation(0);
    // With the up foundation empty, just the start of a new pile is refused. A down foundation
    // that already holds cards may go on in any suit, which is why the ace's own check above looks
    // through all of them.
    if (first.empty() ? m.Empty() : CardSuit(m.Card()) == BottomSuit(first))
        return Verdict::Refused;
    return Decide(m.Empty() ? m.C() == 13 : m.Down());
}

Verdict AlternateSpacesAfterFullFoundations(const Move& m, BuildingRuleQuery& q)
{
    // Empty piles from 4 on open one at a time: pile 4 needs one full foundation, pile 5 needs
    // two. Piles 0 to 3 and piles that hold cards skip this wait.
    if (m.I() >= 4 && Tableau(m.I()).empty() && FullFoundations() < m.I() - 3)
        return Verdict::Refused;
    // The query's code is replaced before handing over, so the ordinary alternating colour rule
    // judges the move, not the special code that led here.
    q.code = BuildingCode::AlternateColour;
    return Verdict::HandOver;
}

Verdict UpOrDownShortNotFromTableau(const Move& m)
{
    // A pile grows to five cards at most, and cards already in the tableau stay put as far as
    // other piles are concerned.
    if (FromTableau(m.L()) || Count(Tableau(m.I())) >= 5)
        return Verdict::Refused;
    return Decide(m.Empty() || m.UpOrDown());
}

// Up to the king, a second king, then down: 26 cards of one suit.
Verdict UpKingThenDownInSuit(const Move& m)
{
    if (!m.SameSuit())
        return Verdict::Refused;
    // The count tells which leg the pile is on. Cards 2 to 13 climb to the king, card 14 must be
    // the second king, card 15 is a queen and card 26 an ace. This supposes a start on the ace,
    // which UpThenDownOpenPlaces ensures for its piles.
    const int n = Count(Foundation(m.I()));
    if (n < 13)
        return Decide(m.Up());
    if (n == 13)
        return Decide(m.C() == 13);
    return Decide(m.Down());
}

Verdict UpThenDownOpenPlaces(const Move& m)
{
    const int l = m.L();
    // Locations 1 to 14 need no test. From 15 on they are places numbered from 0, so location 17
    // is asked about as place 2.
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
    // A space asks for a linked place, so a card from locations 1 to 14 cannot fill it. The
    // opposite place is not asked about in this case.
    if (m.Empty())
        return Decide(l >= 15 && Families().IsLinkedPlace(m.I(), l - 15));
    if (l >= 15 && !Families().HasOpenOppositePlace(l - 15))
        return Verdict::Refused;
    if (!m.SameSuit())
        return Verdict::Refused;
    const std::string& pile = Tableau(m.I());
    // On a single card the build may go either way; the second card then fixes the direction for
    // the rest of the pile.
    if (Count(pile) < 2)
        return Decide(m.UpOrDown());
    const int bottom = CardRank(PileCardAt(pile, 0));
    const int second = CardRank(PileCardAt(pile, 1));
    bool up = bottom < second;
    // A king and an ace next to each other are read around the corner, as in FoundationTrend,
    // because comparing 13 with 1 would give the opposite direction.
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
        // This finds the gap after the foundations already started from the left. It stops at the
        // target at the latest, since that one is empty too.
        while (firstEmpty < MaxFoundations && !Foundation(firstEmpty).empty())
            ++firstEmpty;
        if (firstEmpty == 0)
            return Verdict::Accepted;
        // Starting aces alternate in colour: the new one must differ from the bottom card of the
        // last foundation before the gap, whichever empty foundation the move aims at.
        return Decide(IsRedCard(m.Card()) != IsRedCard(PileCardAt(Foundation(firstEmpty - 1), 0)));
    }
    // A pile is complete at ten cards, so an in-suit climb from the ace ends on the ten.
    if (Count(pile) >= 10)
        return Verdict::Refused;
    return Decide(m.SameSuit() && m.Up());
}

Verdict FromOwnPile(const Move& m)
{
    // Foundation 3 is fed from location 4, which is tableau pile 3. Once that pile is empty, the
    // foundation takes fitting cards from any source.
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
    // Reserve locations count downwards, so the one below FirstReserve is the second reserve.
    return !((l == LocationCode::FirstReserve || l == LocationCode::FirstReserve - 1) && !Reserve(2).empty());
}

Verdict DownInSuitReserveOrder(const Move& m)
{
    if (!ReserveOrderAllows(m))
        return Verdict::Refused;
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
    // Tableau pile indices run two ahead of the direction numbers: pile 5 asks for direction 3. A
    // value of 2 means up, and any other value builds down.
    return Decide(Families().GetFoundationDirection(m.I() - 2) == 2 ? m.Up() : m.Down());
}

Verdict GridColumnsDownInSuit(const Move& m)
{
    ISpecialFamilies& families = Families();
    if (!families.IsGridPileOpen(m.Card()))
        return Verdict::Refused;
    const int l = m.L();
    // Rows hold twelve piles. The first row gives no cards, and a card of the second or third row
    // may move just to an earlier row: from location 30 to piles below 24, from location 20 to
    // piles below 12.
    if ((l >= 25 && l <= 36 && m.I() >= 24) || (l >= 13 && l <= 24 && m.I() >= 12) || (l >= 1 && l <= 12))
        return Verdict::Refused;
    if (!m.Empty()) {
        // A covered target top is still allowed when IsPileBelow links the moving card to it;
        // otherwise the top must be open itself.
        if (!families.IsPileBelow(m.Card(), m.Top()) && !families.IsGridPileOpen(m.Top()))
            return Verdict::Refused;
        return Decide(m.Down() && m.SameSuit());
    }
    // An empty place has no card to ask about, so it is named by the negative of its one-based
    // number.
    if (!families.IsGridPileOpen(-(m.I() + 1)))
        return Verdict::Refused;
    // A space may be filled when the places of the same column in earlier rows are occupied: pile
    // 30 needs piles 18 and 6, pile 15 needs pile 3. This keeps gaps from being left above a
    // filled place.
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
    // These places may build on a pile but may not fill a space; spaces are for the reserve and
    // the waste. Piles 0 to 4 take nothing, and no other location may give.
    const bool lowPlace = l >= 0 && l <= 13;
    if (m.I() <= 4 || !(FromReserve(l) || lowPlace || l == WasteLocation))
        return Verdict::Refused;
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
    // The second waste gives no card while the shared flag is set. Every other source goes
    // straight to the hand over.
    if (m.L() == LocationCode::SecondWaste && GetSharedFlag(SharedFlags::GameInProgress) != 0)
        return Verdict::Refused;
    return HandOverUpInSuitForBuiltIn(q);
}

// The ranks a pile takes in turn, alternating from both ends towards the middle.
constexpr std::array<int, 12> FromAceOrder{13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7};
// Counterpart for a pile that starts on a king: ace, queen, two, jack and so on down to the seven.
constexpr std::array<int, 12> FromKingOrder{1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7};
// Each rank but the king appears once. The high side starts with the jack, and the queen closes
// the list.
constexpr std::array<int, 12> FromBaseOrder{1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12};

Verdict PairedRanksFromBase(const Move& m)
{
    const int first = GameParams.TableauFirstCard(m.I());
    if (m.Empty()) {
        // Piles 0 to 3 and piles from 4 on form separate groups, so a suit may start once in each
        // group.
        const int g = m.I() <= 3 ? 0 : 4;
        std::string bottoms;
        // The first three characters of each pile stand for its bottom card; an empty pile adds
        // nothing to the string.
        for (int p = g; p < g + 4; ++p)
            bottoms += Tableau(p).substr(0, 3);
        return Decide(m.C() == first && SuitsDistinctInString(bottoms, m.Card()));
    }
    if (!m.SameSuit())
        return Verdict::Refused;
    const int n = Count(Tableau(m.I()));
    // The bounds on n keep the index n - 1 within the twelve entries. Just an ace or a king as
    // first card has an order to follow.
    if (n < 1 || n > 12 || (first != 1 && first != 13))
        return Verdict::Refused;
    const auto& order = first == 1 ? FromAceOrder : FromKingOrder;
    // On an ace pile holding ace, king and two, n is 3 and entry 2 asks for the queen.
    return Decide(m.C() == order[static_cast<std::size_t>(n - 1)]);
}

Verdict PairedFoundations(const Move& m, BuildingRuleQuery& q)
{
    // Flipping the lowest bit pairs 0 with 1, 2 with 3 and so on: 5 gives 4. Foundations from 8 on
    // are tied to foundation 0 instead.
    const int partner = m.I() >= 8 ? 0 : (m.I() ^ 1);
    const int suit = CardSuit(m.Card());
    const std::string& other = Foundation(partner);
    if (!other.empty() && suit != BottomSuit(other))
        return Verdict::Refused;
    if (Foundation(m.I()).empty()) {
        // A new start must not use a suit that lies under a foundation outside the pair. The
        // partner is skipped because sharing its suit is required, as checked above.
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
    // A reserve card may go to any space, whatever its row, but waits for StockWasteEmptyTest().
    // Other cards follow the row order of FromRowBelow.
    if (FromReserve(m.L()))
        return Decide(StockWasteEmptyTest());
    return Decide(FromRowBelow(m));
}

Verdict UpInSuitFreeOnBlocks(const Move& m, bool towardsCentre)
{
    const bool fits = Foundation(m.I()).empty() ? m.C() == 1 : (m.SameSuit() && m.Up());
    if (!fits)
        return Verdict::Refused;
    // The waste has no place in the blocks, so its card needs no freedom test. Every other source
    // is tested in the direction the caller chose.
    if (m.L() == WasteLocation)
        return Verdict::Accepted;
    return Decide(towardsCentre ? Families().IsFreeTowardsCentre(m.L()) : Families().IsFreeTowardsEdge(m.L()));
}

Verdict DownInSuitFreeTowardsCentre(const Move& m)
{
    if (FromTableau(m.L()) && !Families().IsFreeTowardsCentre(m.L()))
        return Verdict::Refused;
    // A space takes a king from any source let through above, but a card of any rank from the
    // waste.
    if (m.Empty())
        return Decide(m.C() == 13 || m.L() == WasteLocation);
    return Decide(m.SameSuit() && m.Down());
}

Verdict AlternatingFromBase(const Move& m)
{
    if (m.Empty())
        return Decide(m.C() == GameParams.FoundationBase(m.I()));
    const int n = Count(Foundation(m.I()));
    // The bounds on n keep the table index valid and close the pile at thirteen cards. With three
    // cards down, n is 3 and entry 2 asks for a two.
    if (!m.SameSuit() || n < 1 || n > 12)
        return Verdict::Refused;
    return Decide(m.C() == FromBaseOrder[static_cast<std::size_t>(n - 1)]);
}

Verdict SpacesAfterStock(const Move& m)
{
    if (!Tableau(m.I()).empty())
        return Verdict::Refused;
    // Moving tableau cards into spaces is held back until both stock and waste are used up; other
    // sources may fill a space at any time.
    return Decide(!FromTableau(m.L()) || StockAndWasteEmpty());
}

Verdict DownAnySuitAfterPreviousFull(const Move& m)
{
    // The lock looks at the foundation numbered one below this tableau pile: pile 3 stays shut,
    // even to fitting cards, until foundation 2 has 13 cards.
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
    // Foundations 0 to 3 climb and draw on the two outer stretches of locations, 1 to 3 and 10 to
    // 12. The others go down and draw on 4 to 9. Waste and reserve serve both groups.
    if (lowGroup)
        allowed = allowed || l == 1 || l == 2 || l == 3 || l == 10 || l == 11 || l == 12;
    else
        allowed = allowed || (l >= 4 && l <= 9);
    if (!allowed || !m.SameSuit())
        return Verdict::Refused;
    return Decide(lowGroup ? m.Up() : m.Down());
}

Verdict OuterAndInnerPlaces(const Move& m)
{
    ISpecialFamilies& families = Families();
    int l = m.L();
    if (FromReserve(l))
        return Verdict::Refused;
    // With stock and waste gone, a tableau card is treated as if it came from the waste, which
    // frees it from the ring its pile belongs to. The reserve is refused before this, so it does
    // not gain from it.
    if (StockAndWasteEmpty())
        l = WasteLocation;
    const bool fromWaste = l == WasteLocation;
    const bool targetOuter = families.IsOuterPlace(m.I());
    const bool sourceOuter = !fromWaste && families.IsOuterPlace(l - 1);
    const bool red = IsRedCard(m.Card());
    // An empty target counts as a black top card.
    const bool topRed = m.TopRed();
    // Within one colour, red builds down on outer places and black builds up on inner ones. A
    // tableau card must already be on the same ring as its target.
    if (red == topRed) {
        if (red)
            return Decide((m.Empty() || m.Down()) && targetOuter && (fromWaste || sourceOuter));
        return Decide((m.Empty() || m.Up()) && !targetOuter && (fromWaste || !sourceOuter));
    }
    // Between colours the card has to change rings, red going outwards and black inwards, and rank
    // is not compared. Waste cards have no ring to leave and are refused.
    if (fromWaste || sourceOuter == targetOuter)
        return Verdict::Refused;
    return Decide(red ? targetOuter : !targetOuter);
}

Verdict TwelvePlaceNeighbours(const Move& m)
{
    const bool fromWaste = m.L() == WasteLocation;
    if (m.Empty())
        return Decide(fromWaste);
    if (!m.BothWraps())
        return Verdict::Refused;
    // A waste card may go to any pile it fits by rank, while a tableau card must come from a
    // neighbouring place.
    return Decide(fromWaste || Families().AreTwelvePlaceNeighbours(m.L() - 1, m.I()));
}

Verdict UpWrapFromFixedPlaces(const Move& m)
{
    const int l = m.L();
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
    // All bottom cards must share one colour. With every pile empty either colour will do, and the
    // first card laid then settles it for the rest.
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
    const int r = CardRank(PileTopCard(first));
    // The next rank opens when the count is a multiple of four. With four sevens down an eight
    // fits; with five cards, the last an eight, just another eight does. After a king the ace
    // follows. Foundation 0 must already hold a card, as it sets the rank.
    const int n = Count(first);
    return Decide(m.C() == r || (n % 4 == 0 && m.C() == (r == 13 ? 1 : r + 1)));
}

Verdict DownFreeTowardsEdge(const Move& m)
{
    ISpecialFamilies& families = Families();
    if (FromTableau(m.L()) && !families.IsFreeTowardsEdge(m.L()))
        return Verdict::Refused;
    // The target must be free as well as the source; adding one turns its index into the location
    // the test expects.
    if (!families.IsFreeTowardsEdge(m.I() + 1))
        return Verdict::Refused;
    // A space takes just a king, and just where the pile was set to begin with one.
    if (m.Empty())
        return Decide(GameParams.TableauFirstCard(m.I()) == 13 && m.C() == 13);
    return Decide(m.Down());
}

Verdict UpOrDownByBase(const Move& m)
{
    const int base = GameParams.FoundationBase(m.I());
    if (m.Empty())
        return Decide(m.C() == base);
    // A pile based on the king has no rank above to climb to, so it goes down; any other base
    // climbs. Suit is not compared.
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
    // On a target of fan type 2, a tableau card is let through just when its run length is one;
    // the waste and other sources are not limited this way.
    if (FromTableau(m.L()) && TableauPileFanType(m.I()) == 2 && RunLength(m.Card()) != 1)
        return Verdict::Refused;
    return Decide(m.Empty() || m.DownWrap());
}

Verdict DownFromTableauAnyElse(const Move& m)
{
    if (Tableau(m.I()).empty())
        return Verdict::Accepted;
    if (FromTableau(m.L()))
        return Decide(m.Down());
    return Verdict::Accepted;
}

Verdict SerpentineRows(const Move& m)
{
    // The suit is read from the foundation eight places further on, which must therefore hold a
    // card first. The card must also sit at the serpentine position that equals the target's index
    // plus one.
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
    // Two rows and one column apart gives a difference of 11 or 9, one row and two columns gives 7
    // or 3. The row count is needed as well: 1 to 4 differs by 3 within one row, and 4 to 11
    // differs by 7 but spans two rows.
    const bool knight = (rows == 2 && (d == 11 || d == 9)) || (rows == 1 && (d == 7 || d == 3));
    if (!knight)
        return Verdict::Refused;
    return Decide(m.Empty() || m.OtherColour());
}

Verdict RankAndSuitByPlace(const Move& m)
{
    static constexpr std::array<int, 4> rowSuit{0, 2, 1, 3};
    const int row = m.I() / 10;
    // The row bounds protect the four-entry table. A pile with one card may still take its proper
    // card on top, but not one with two.
    if (row < 0 || row > 3 || Count(Tableau(m.I())) > 1)
        return Verdict::Refused;
    // Pile 23 is place 3 of row 2, so it takes a four of suit 1.
    return Decide(m.C() == m.I() % 10 + 1 && CardSuit(m.Card()) == rowSuit[static_cast<std::size_t>(row)]);
}

Verdict DoubleOfPartnerBottom(const Move& m)
{
    if (!Tableau(m.I()).empty())
        return Verdict::Refused;
    // Piles 0 to 12 look to the foundation of the same index, later piles to the tableau pile
    // thirteen before: pile 15 looks to pile 2.
    const std::string& partner = m.I() <= 12 ? Foundation(m.I()) : Tableau(m.I() - 13);
    if (partner.empty())
        return Verdict::Refused;
    int wanted = 2 * BottomRank(partner);
    // Doubling wraps past the king: a nine gives 18, so a five is wanted. A king gives 26 and
    // comes back to 13, where a plain remainder would give 0.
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
        // The start needs more than its ace or king: the colours over the group of four must stay
        // balanced with this card added. Later cards need just the same colour, not the same suit.
        const int g = GroupStart(m.I());
        return Decide(m.C() == (up ? 1 : 13) && FoundationColoursBalanced(g, g + 1, g + 2, g + 3, m.Card(), m.I()));
    }
    return Decide(m.SameColour() && (up ? m.Up() : m.Down()));
}

Verdict TriangleJump(const Move& m)
{
    int between = -1;
    // The argument between is filled in for other uses; the verdict rests on the return value and
    // on the target being empty.
    return Decide(Tableau(m.I()).empty() && Families().TriangleNeighbour(m.L(), m.I(), between));
}

// The step of a place in rows of six: 1 for the first, 2 for the next two, 3 for the last three.
int RowPlaceStep(int i)
{
    // Zero marks an index outside the three rows, and StepByRowPlace refuses such a pile.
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
    // The second comparison wraps past the king: a queen with step 3 gives 15, so a two fits. An
    // empty pile is refused earlier, as it has no top to count from.
    return Decide(m.C() == m.T() + step || m.C() == m.T() + step - 13);
}

Verdict UpToSevenDownToEight(const Move& m)
{
    if (m.I() >= 8)
        return Verdict::Refused;
    const bool up = m.I() <= 3;
    if (Foundation(m.I()).empty())
        return Decide(m.C() == (up ? 1 : 13));
    // The up piles stop at the seven and the down piles at the eight, so one of each in the same
    // suit together use its thirteen cards without overlapping.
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
    // The pairing binds tableau cards while the stock lasts and the foundation has been started.
    // Starting a pile, or playing from elsewhere, is free of it.
    if (!Stock().empty() && !pile.empty() && FromTableau(m.L())) {
        static constexpr std::array<int, 8> pairedLocation{2, 3, 4, 5, 8, 9, 10, 11};
        const int l = m.L();
        const bool anywhere = l == 1 || l == 6 || l == 7 || l == 12;
        // Locations 1, 6, 7 and 12 may feed any of the eight; each other location feeds one
        // foundation, such as location 8 for foundation 4. The early refusal of indices from 8 up
        // keeps this lookup within the table.
        if (!anywhere && l != pairedLocation[static_cast<std::size_t>(m.I())])
            return Verdict::Refused;
    }
    if (pile.empty())
        return Decide(m.C() == (up ? 1 : 13) && SuitFreeInGroupInPlace(m));
    return Decide(m.SameSuit() && (up ? m.Up() : m.Down()));
}

}  // namespace special_rules
