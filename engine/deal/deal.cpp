// own
#include "engine/deal/deal.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/services/special_families_services.h"
#include "engine/deal/deck_order.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"

// std
#include <algorithm>
#include <array>
#include <functional>

namespace {

using DeckList = std::vector<std::string>;

int DeckCardAt(const DeckList& deck, std::size_t i) { return std::max(0, ParseCardCode(deck[i])); }

// Index of the first deck card that satisfies the test; -1 when none.
int FindInDeck(const DeckList& deck, const std::function<bool(int)>& test)
{
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (test(DeckCardAt(deck, i)))
            return static_cast<int>(i);
    }
    return -1;
}

void DeleteFirstCopy(DeckList& deck, int code)
{
    const int at = FindInDeck(deck, [code](int c) { return c == code; });
    if (at >= 0)
        deck.erase(deck.begin() + at);
}

void DeleteFromDeckWhere(DeckList& deck, const std::function<bool(int)>& test)
{
    std::erase_if(deck, [&test](const std::string& entry) { return test(std::max(0, ParseCardCode(entry))); });
}

// Moves the deck cards that satisfy the test to `setAside`, in deck order.
void SetAsideFromDeckWhere(DeckList& deck, const std::function<bool(int)>& test, DeckList& setAside)
{
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (test(DeckCardAt(deck, i)))
            setAside.push_back(deck[i]);
    }
    DeleteFromDeckWhere(deck, test);
}

// The cards a deal variant leaves out of play lie face down under the stock, which the games of
// those variants do not show: the table still holds every card of the deck once.
void PutSetAsideUnderStock(const DeckList& setAside)
{
    std::string under;
    for (std::size_t i = 0; i < setAside.size(); ++i) {
        const int card = DeckCardAt(setAside, i);
        if (card <= 0)
            continue;
        under += CardCodeText(card);
        SetCardFace(card, FaceDown);
    }
    StockPiles[0] = under + StockPiles[0];
}

int FoundationsInPlay() { return std::clamp(GameParams.FoundationCount(), 0, 16); }
int TableauPilesInPlay() { return std::clamp(GameParams.TableauCount(), 0, 40); }
int ReservesInDeal() { return std::clamp(GameParams.ReserveCount(), 0, 16); }

void SetFoundationBase(int k, int value) { GameParams.Set(Param::FoundationBase.Number(k), value); }
void SetSpecialCounter(int i, int value)
{
    if (MainGame && i >= 0 && i < 4)
        MainGame->SpecialCounters(i) = static_cast<std::int16_t>(value);
}

// The rank a start card gives the foundation bases: a joker gives -2.
int BaseRankOf(int card) { return IsJoker(card) ? -2 : CardRank(card); }

// Takes the deck's first card to the foundation, face up; the card, or 0 when the deck is empty.
int DealOneToFoundation(DeckList& deck, int foundation)
{
    if (deck.empty())
        return 0;
    const int card = DeckCardAt(deck, 0);
    DealToPile(1, deck, FoundationPiles, foundation);
    SetCardFace(card, FaceUp);
    return card;
}

// The value of the first six characters of the stored game number (0 when they are no number).
long long GameNumberPrefix()
{
    const std::string digits = GetSetting(SettingsRecord::GameNumber).substr(0, 6);
    long long value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9')
            return 0;
        value = value * 10 + (ch - '0');
    }
    return value;
}

std::string& DealtPile(PileList& piles, int index) { return piles[static_cast<std::size_t>(index)]; }

void SetPileFaces(const std::string& pile, char flag)
{
    for (int slot = 0; slot < PileCardCount(pile); ++slot)
        SetCardFace(PileCardAt(pile, slot), flag);
}

// --- Foundation start cards

// The card code that FoundationDealCard value gives foundation k; -1 for none, -92 for "take the
// first foundation's base".
int FoundationStartCard(const DeckList& deck, int k, int value)
{
    const int cardCount = GameParams.CardCount();
    switch (value) {
        case 0:
        case 96:
        case 97:
        case 98:
            return -1;
        case 92:
            return -92;
        case 93:
        case 94:
            return k * 13 + 1;
        case 95:
            return k <= 3 ? (k + 1) * 13 : k * 13 - 51;
        case 20:
            return deck.empty() ? -1 : DeckCardAt(deck, 0);
        case 21: {
            const int at = FindInDeck(deck, [k](int c) {
                for (int f = 0; f < k; ++f) {
                    if (CardSuit(PileCardAt(FoundationPiles[static_cast<std::size_t>(f)], 0)) == CardSuit(c))
                        return false;
                }
                return true;
            });
            return at < 0 ? -1 : DeckCardAt(deck, static_cast<std::size_t>(at));
        }
        case 22: {
            const int at = FindInDeck(deck, [k](int c) {
                if (CardRank(c) == 13)
                    return false;
                for (int f = 0; f < k; ++f) {
                    if (CardRank(PileCardAt(FoundationPiles[static_cast<std::size_t>(f)], 0)) == CardRank(c))
                        return false;
                }
                return true;
            });
            return at < 0 ? -1 : DeckCardAt(deck, static_cast<std::size_t>(at));
        }
        case 91: {
            if (deck.empty())
                return -1;
            int code = DeckCardAt(deck, 0) + (k + 1) * 13;
            if (code > cardCount && cardCount > 0) {
                code %= cardCount;
                // An exact multiple names the deck's last card rather than no card.
                if (code == 0)
                    code = cardCount;
            }
            return code;
        }
        default:
            break;
    }
    if (value >= 51 && value <= 63) {
        const int at = FindInDeck(deck, [value](int c) { return CardRank(c) == value - 50; });
        return at < 0 ? -1 : DeckCardAt(deck, static_cast<std::size_t>(at));
    }
    if (value > 99)
        return value - 100;
    return k * 13 + value;
}

void DealFoundationStartCards(DeckList& deck)
{
    for (int k = 0; k < FoundationsInPlay(); ++k) {
        const int card = FoundationStartCard(deck, k, GameParams.FoundationDealCard(k));
        if (card == -92) {
            SetFoundationBase(k, GameParams.FoundationBase(0));
        } else if (card >= 0) {
            AppendCardToPile(FoundationPiles, k, card, FaceUp);
            SetFoundationBase(k, CardRank(PileCardAt(DealtPile(FoundationPiles, k), 0)));
            DeleteFirstCopy(deck, card);
        }
    }
    if (GameParams.FoundationDealCard(0) == 97) {
        for (int k = 0; k < 8; ++k) {
            const int at = FindInDeck(deck, [k](int c) { return CardRank(c) == k + 2; });
            if (at < 0)
                continue;
            const int card = DeckCardAt(deck, static_cast<std::size_t>(at));
            deck.erase(deck.begin() + at);
            AppendCardToPile(FoundationPiles, k, card, FaceUp);
            SetFoundationBase(k, k + 2);
        }
    }
}

void DoubleBasesOfSecondHalf()
{
    const int count = FoundationsInPlay();
    const int half = count / 2;
    for (int k = half; k < count; ++k) {
        int base = 2 * GameParams.FoundationBase(k - half);
        if (base > 13)
            base -= 13;
        if (base == 0)
            base = 13;
        SetFoundationBase(k, base);
    }
}

// Foundation start mode 5: a first card and every further card of its rank start the foundations.
void StartFoundationsWithOneRank(DeckList& deck)
{
    const int first = DealOneToFoundation(deck, 0);
    if (first == 0)
        return;
    const int rank = BaseRankOf(first);
    int foundation = 1;
    for (std::size_t i = 0; i < deck.size() && foundation < 16;) {
        const int card = DeckCardAt(deck, i);
        if (CardRank(card) != rank) {
            ++i;
            continue;
        }
        DealtPile(FoundationPiles, foundation++) = CardCodeText(card);
        SetCardFace(card, FaceUp);
        deck.erase(deck.begin() + static_cast<long>(i));
    }
    for (int k = 0; k < 16; ++k)
        SetFoundationBase(k, rank);
}

void ApplyFoundationStartMode(DeckList& deck)
{
    switch (GameParams.FoundationStartMode()) {
        case 1: {
            const int card = DealOneToFoundation(deck, 0);
            if (card > 0) {
                for (int k = 0; k < 16; ++k)
                    SetFoundationBase(k, BaseRankOf(card));
            }
            break;
        }
        case 2: {
            for (int k = 0; k < FoundationsInPlay(); ++k)
                DealOneToFoundation(deck, k);
            const int first = PileCardAt(DealtPile(FoundationPiles, 0), 0);
            if (first > 0) {
                for (int k = 0; k < FoundationsInPlay(); ++k)
                    SetFoundationBase(k, BaseRankOf(first));
            }
            break;
        }
        case 3:
            for (int k = 0; k < FoundationsInPlay(); ++k) {
                const int rank = CardRank(PileCardAt(DealtPile(ReservePiles, k), 0));
                SetFoundationBase(k, rank == 13 ? 1 : rank + 1);
            }
            break;
        case 4: {
            const int card = DealOneToFoundation(deck, 0);
            if (card > 0) {
                const int rank = CardRank(card);
                for (int k = 1; k <= 3; ++k)
                    SetFoundationBase(k, rank);
                for (int k = 4; k <= 7; ++k)
                    SetFoundationBase(k, rank == 13 ? 1 : rank + 1);
            }
            break;
        }
        case 6: {
            const int card = DealOneToFoundation(deck, 0);
            if (card > 0) {
                int base = CardRank(card);
                SetFoundationBase(0, base);
                for (int k = 1; k < FoundationsInPlay(); ++k) {
                    base = base - 1 < 1 ? 13 : base - 1;
                    SetFoundationBase(k, base);
                }
            }
            break;
        }
        case 7: {
            if (deck.empty())
                break;
            const int card = DeckCardAt(deck, 0);
            const int rank = CardRank(card);
            SetSpecialCounter(0, CardSuit(card));
            if (rank == 11) {
                DealToPile(1, deck, TableauPiles, 0);
                SetCardFace(card, FaceUp);
            } else if (rank >= 1 && rank <= 13) {
                // Ranks 1-10 go to foundations 1-10, the queen to 11, the king to 12.
                DealOneToFoundation(deck, rank <= 10 ? rank - 1 : rank - 2);
            }
            break;
        }
        case 8: {
            const int card = DealOneToFoundation(deck, 4);
            if (card > 0) {
                const int rank = CardRank(card);
                SetFoundationBase(4, rank);
                for (int k = 0; k <= 3; ++k)
                    SetFoundationBase(k, rank + 1 > 13 ? 1 : rank + 1);
                for (int k = 5; k <= 8; ++k)
                    SetFoundationBase(k, rank - 1 < 1 ? 13 : rank - 1);
            }
            break;
        }
        default:
            break;
    }
}

// --- Deal-variant preparation of the deck

// Variants 11 and 14: one card of each rank 1 to lastRank stays (the first, or with a suit given
// the first of that suit); every other card leaves the deck.
// The cards not kept are set aside: they stay on the table, out of play.
void KeepOneCardPerRank(DeckList& deck, int lastRank, int suit, DeckList& setAside)
{
    for (int rank = 1; rank <= lastRank; ++rank) {
        const int at =
            FindInDeck(deck, [rank, suit](int c) { return CardRank(c) == rank && (suit < 0 || CardSuit(c) == suit); });
        const int kept = at < 0 ? -1 : DeckCardAt(deck, static_cast<std::size_t>(at));
        SetAsideFromDeckWhere(deck, [rank, kept](int c) { return CardRank(c) == rank && c != kept; }, setAside);
    }
    SetAsideFromDeckWhere(deck, [lastRank](int c) { return CardRank(c) < 1 || CardRank(c) > lastRank; }, setAside);
}

// Variant 25: one face-up card per tableau pile, a balanced and nearly jack-free selection.
void DealBalancedSelection(const DeckList& deck)
{
    const int size = static_cast<int>(deck.size());
    if (size < 2)
        return;
    std::vector<bool> taken(deck.size(), false);
    int reds = 0, blacks = 0, jacks = 0, nonJacks = 0;
    int index = 0;
    for (int pile = 0; pile < TableauPilesInPlay(); ++pile) {
        // A whole turn of the deck without a card that qualifies ends the selection.
        bool placed = false;
        for (int looked = 0; looked < size && !placed; ++looked) {
            const int at = index;
            ++index;
            if (index >= size - 1)
                index = 0;
            if (taken[static_cast<std::size_t>(at)])
                continue;
            const int card = DeckCardAt(deck, static_cast<std::size_t>(at));
            const int rank = CardRank(card);
            if (rank < 1 || rank > 11)
                continue;
            const bool red = IsRedCard(card);
            if (red ? reds >= 12 : blacks >= 12)
                continue;
            const bool jack = rank == 11;
            if (jacks == 0 ? (nonJacks >= 23 && !jack) : jack)
                continue;
            taken[static_cast<std::size_t>(at)] = true;
            (red ? reds : blacks) += 1;
            (jack ? jacks : nonJacks) += 1;
            AppendCardToPile(TableauPiles, pile, card, FaceUp);
            placed = true;
        }
        if (!placed)
            break;
    }
    for (int pile = 0; pile < TableauPilesInPlay(); ++pile) {
        if (CardRank(PileCardAt(DealtPile(TableauPiles, pile), 0)) == 11) {
            std::swap(DealtPile(TableauPiles, pile), DealtPile(TableauPiles, 12));
            break;
        }
    }
}

void PrepareDeckForVariant(DeckList& deck, DeckList& setAside)
{
    const int tableauCount = GameParams.TableauCount();
    switch (GameParams.DealVariant()) {
        case 9:
            if (tableauCount > 13)
                SetAsideFromDeckWhere(
                    deck, [tableauCount](int c) { return (c >= 14 && c <= 26) || c > tableauCount + 13; }, setAside);
            else
                SetAsideFromDeckWhere(deck, [tableauCount](int c) { return c > tableauCount; }, setAside);
            break;
        case 11:
            KeepOneCardPerRank(deck, tableauCount, -1, setAside);
            break;
        case 14:
            KeepOneCardPerRank(deck, 9, deck.empty() ? -1 : CardSuit(DeckCardAt(deck, 0)), setAside);
            break;
        case 12: {
            std::vector<int> keep{1, 5, 15, 19, 29, 43, 53, 57, 67, 71, 81, 95};
            if (tableauCount != 3)
                keep.insert(keep.end(), {9, 23, 33, 37, 47, 51, 61, 75, 85, 89, 99, 103});
            if (tableauCount != 3 && tableauCount != 4)
                keep.insert(keep.end(), {2, 10, 16, 24, 30, 38, 44, 52, 54, 62, 68, 76, 82, 90, 96, 104});
            SetAsideFromDeckWhere(
                deck, [&keep](int c) { return std::find(keep.begin(), keep.end(), c) == keep.end(); }, setAside);
            break;
        }
        case 16:
            DeleteFromDeckWhere(deck, [](int c) { return CardRank(c) == 12 || CardRank(c) == 13; });
            break;
        case 23: {
            const int codes[] = {40, 26, 79, 13};
            for (int r = 0; r < 4; ++r)
                AppendCardToPile(ReservePiles, r, codes[r], FaceUp);
            DeleteFromDeckWhere(
                deck, [&codes](int c) { return std::find(std::begin(codes), std::end(codes), c) != std::end(codes); });
            break;
        }
        case 24: {
            int pile = 0;
            for (std::size_t i = 0; i < deck.size() && pile < 40; ++i) {
                const int card = DeckCardAt(deck, i);
                if (CardRank(card) != 11)
                    continue;
                if (PileCardCount(DealtPile(TableauPiles, pile)) >= 4 && ++pile >= 40)
                    break;
                AppendCardToPile(TableauPiles, pile, card, FaceUp);
            }
            break;
        }
        case 25:
            DealBalancedSelection(deck);
            break;
        case 26: {
            int pile = 0;
            for (std::size_t i = 0; i < deck.size() && pile < 40; ++i) {
                const int card = DeckCardAt(deck, i);
                const int rank = CardRank(card);
                if (rank >= 1 && rank <= 10)
                    AppendCardToPile(TableauPiles, pile++, card, FaceDown);
            }
            const int k = static_cast<int>(GameNumberPrefix() % 39);
            SetCardFace(PileCardAt(DealtPile(TableauPiles, k), 0), FaceUp);
            break;
        }
        default:
            break;
    }
}

// --- Deal-variant rearrangement of the dealt table

// Variants 2 and 4: the first card of the rank starts pile 1; every further card follows, a card
// of the rank opening the next pile.
void LayOutFromRank(DeckList& deck, int rank)
{
    const int at = FindInDeck(deck, [rank](int c) { return CardRank(c) == rank; });
    if (at < 0)
        return;
    const int first = DeckCardAt(deck, static_cast<std::size_t>(at));
    deck.erase(deck.begin() + at);
    DealtPile(TableauPiles, 0) = CardCodeText(first);
    SetCardFace(first, FaceUp);
    int pile = 0;
    while (!deck.empty()) {
        const int card = DeckCardAt(deck, 0);
        deck.erase(deck.begin());
        if (CardRank(card) == rank && pile < 39)
            ++pile;
        AppendCardToPile(TableauPiles, pile, card, FaceUp);
    }
    PlayDealtCardsToFoundations();
}

void RedistributeByRank()
{
    std::vector<int> collected;
    std::vector<int> slots;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        const std::string& pile = DealtPile(TableauPiles, i);
        slots.push_back(PileCardCount(pile));
        for (int s = 0; s < PileCardCount(pile); ++s) {
            if (PileCardAt(pile, s) > 0)
                collected.push_back(PileCardAt(pile, s));
        }
    }
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        DealtPile(TableauPiles, i) = std::string(static_cast<std::size_t>(slots[static_cast<std::size_t>(i)]) * 3, '0');
        for (int s = 0; s < slots[static_cast<std::size_t>(i)]; ++s) {
            for (std::size_t c = 0; c < collected.size(); ++c) {
                if (PlaceCardByRank(TableauPiles, i, collected[c])) {
                    collected.erase(collected.begin() + static_cast<long>(c));
                    break;
                }
            }
        }
    }
}

void GapCardsOfRank(int rank)
{
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        std::string& pile = DealtPile(TableauPiles, i);
        for (int s = 0; s < PileCardCount(pile); ++s) {
            if (CardRank(PileCardAt(pile, s)) == rank)
                pile.replace(static_cast<std::size_t>(s) * 3, 3, "000");
        }
    }
}

// The face cards taken out and the cards past the sixteenth are set aside: they stay off the grid
// but on the table.
void DealRankSums(DeckList& deck, DeckList& setAside)
{
    for (int i = 0; i < 4; ++i)
        SetSpecialCounter(i, 0);
    for (std::size_t i = 0; i < 21 && i < deck.size();) {
        if (CardRank(DeckCardAt(deck, i)) >= 11) {
            setAside.push_back(deck[i]);
            deck.erase(deck.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (int group = 0; group < 4; ++group) {
        int sum = 0;
        for (std::size_t i = static_cast<std::size_t>(group) * 4;
             i < static_cast<std::size_t>(group) * 4 + 4 && i < deck.size(); ++i)
            sum += CardRank(DeckCardAt(deck, i));
        SetSpecialCounter(group, sum);
    }
    if (deck.size() > 16) {
        setAside.insert(setAside.end(), deck.begin() + 16, deck.end());
        deck.resize(16);
    }
    ReorderCodes(deck);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const int card = DeckCardAt(deck, i);
        DealtPile(TableauPiles, static_cast<int>(i)) = CardCodeText(card);
        SetCardFace(card, FaceUp);
    }
}

// The cards examined and passed over, and those never examined, are set aside.
void DealToTargetDigits(DeckList& deck, DeckList& setAside)
{
    std::string target = Services::SpecialFamilies().GameNumberTargetDigits();
    for (int pile = 0; pile < 10 && !deck.empty(); ++pile) {
        bool filled = false;
        while (!filled && !deck.empty()) {
            const int card = DeckCardAt(deck, 0);
            const std::string entry = deck.front();
            deck.erase(deck.begin());
            const int rank = CardRank(card);
            const char digit = static_cast<char>('0' + rank % 10);
            const auto at = target.find(digit);
            const int pilesToFill = 10 - pile;
            const bool takes = rank >= 1 && rank <= 10 &&
                               (at != std::string::npos || pilesToFill > static_cast<int>(target.size()));
            if (!takes) {
                setAside.push_back(entry);
                continue;
            }
            if (at != std::string::npos)
                target.erase(at, 1);
            DealtPile(TableauPiles, pile) += CardCodeText(card);
            SetCardFace(card, FaceUp);
            filled = true;
        }
    }
    setAside.insert(setAside.end(), deck.begin(), deck.end());
    deck.clear();
}

void MoveKingsToEmptyFoundations()
{
    for (int i = 0; i < 4; ++i) {
        bool moved = true;
        while (moved) {
            moved = false;
            std::string& pile = DealtPile(TableauPiles, i);
            for (int s = 0; s < PileCardCount(pile) && !moved; ++s) {
                const int card = PileCardAt(pile, s);
                if (CardRank(card) != 13)
                    continue;
                for (int f = 0; f < FoundationsInPlay(); ++f) {
                    if (!DealtPile(FoundationPiles, f).empty())
                        continue;
                    pile.erase(static_cast<std::size_t>(s) * 3, 3);
                    AppendCardToPile(FoundationPiles, f, card, FaceUp);
                    moved = true;
                    break;
                }
            }
        }
    }
}

void LayOutInThirteenPlaces(DeckList& deck)
{
    int place = 1;
    while (!deck.empty()) {
        const int card = DeckCardAt(deck, 0);
        deck.erase(deck.begin());
        if (CardRank(card) == place) {
            AppendCardToPile(StockPiles, 0, card, FaceDown);
            continue;
        }
        if (place == 13)
            AppendCardToPile(ReservePiles, 0, card, FaceUp);
        else
            AppendCardToPile(TableauPiles, place - 1, card, FaceUp);
        place = place == 13 ? 1 : place + 1;
    }
}

void RearrangeForVariant(DeckList& deck, DeckList& setAside)
{
    const int tableauCount = TableauPilesInPlay();
    switch (GameParams.DealVariant()) {
        case 1:
            SwapKingsWithStock(TableauPiles);
            SwapKingsWithStock(FoundationPiles);
            break;
        case 2:
            LayOutFromRank(deck, 13);
            break;
        case 4:
            LayOutFromRank(deck, 12);
            break;
        case 3:
            RedistributeByRank();
            break;
        case 5:
        case 6: {
            // Variant 5 lays the ranks 2 to king on piles 1 to 12, variant 6 ace to king on 1 to 13.
            const int offset = GameParams.DealVariant() == 5 ? 2 : 1;
            for (std::size_t i = 0; i < deck.size(); ++i) {
                const int card = DeckCardAt(deck, i);
                const int pile = CardRank(card) - offset;
                if (pile >= 0 && pile < 40)
                    AppendCardToPile(TableauPiles, pile, card, FaceUp);
            }
            deck.clear();
            break;
        }
        case 7:
            for (int i = 0; i < tableauCount; ++i) {
                const int card = PileCardAt(DealtPile(TableauPiles, i), 0);
                if (card > 0)
                    TryDealToFoundation(card, i);
            }
            break;
        case 8:
            GapCardsOfRank(1);
            break;
        case 21: {
            GapCardsOfRank(1);
            const std::array<std::array<int, 4>, 4> fours{
                {{14, 27, 40, 1}, {24, 37, 50, 11}, {25, 38, 51, 12}, {26, 39, 52, 13}}};
            for (int f = 0; f < 4; ++f) {
                DealtPile(FoundationPiles, f).clear();
                for (int card : fours[static_cast<std::size_t>(f)])
                    AppendCardToPile(FoundationPiles, f, card, FaceUp);
            }
            break;
        }
        case 9: {
            const int code =
                GameParams.TableauCount() > 13 ? GameParams.TableauCount() + 13 : GameParams.TableauCount();
            for (int i = 0; i < tableauCount; ++i) {
                if (PileCardAt(DealtPile(TableauPiles, i), 0) == code) {
                    DealtPile(TableauPiles, i).clear();
                    break;
                }
            }
            break;
        }
        case 10: {
            const int pile = Services::Rng().Random(GameParams.TableauCount() - 1);
            if (pile >= 0 && pile < 40)
                DealtPile(TableauPiles, pile).clear();
            break;
        }
        case 13:
            for (int k = 0; k < FoundationsInPlay() && k < static_cast<int>(deck.size()); ++k) {
                const int card = DeckCardAt(deck, static_cast<std::size_t>(k));
                DealtPile(FoundationPiles, k) = CardCodeText(card);
                SetCardFace(card, FaceUp);
            }
            break;
        case 15:
            GapCardsOfRank(13);
            for (int i = 0; i < tableauCount; ++i) {
                std::string& pile = DealtPile(TableauPiles, i);
                while (PileCardCount(pile) < 9)
                    pile += "000";
            }
            break;
        case 17:
            LayOutInThirteenPlaces(deck);
            break;
        case 18:
            DealRankSums(deck, setAside);
            break;
        case 19:
            DealToTargetDigits(deck, setAside);
            break;
        case 20:
            MoveKingsToEmptyFoundations();
            break;
        case 22: {
            DeleteFromDeckWhere(deck, [](int c) { return CardRank(c) == 1; });
            for (int i = 0; i < 4; ++i) {
                for (int n = 0; n < 12 && !deck.empty(); ++n) {
                    const int card = DeckCardAt(deck, 0);
                    deck.erase(deck.begin());
                    AppendCardToPile(TableauPiles, i, card, FaceUp);
                    if (n == 5)
                        DealtPile(TableauPiles, i) += "000";
                }
            }
            break;
        }
        default:
            break;
    }
}

// --- Steps after the piles are dealt

// Special family 11: the aces of reserve 1 start foundations 2, 3, ...; the waste gives its aces to
// foundation 1 and refills reserve 1 for every ace it gave up.
void PlaceAcesOfFirstReserve()
{
    int foundation = 1;
    int toReplace = 0;
    for (;;) {
        std::string& reserve = DealtPile(ReservePiles, 0);
        int aceSlot = -1;
        for (int s = 0; s < PileCardCount(reserve); ++s) {
            if (CardRank(PileCardAt(reserve, s)) == 1) {
                aceSlot = s;
                break;
            }
        }
        // Only foundations in play take an ace; the others would hide it from the table.
        if (aceSlot < 0 || foundation >= std::min(MaxFoundations, GameParams.FoundationCount()))
            break;
        const int ace = PileCardAt(reserve, aceSlot);
        reserve.erase(static_cast<std::size_t>(aceSlot) * 3, 3);
        DealtPile(FoundationPiles, foundation++) = CardCodeText(ace);
        SetCardFace(ace, FaceUp);
        ++toReplace;
    }
    std::string& waste = DealtPile(StockPiles, 1);
    bool aceFound = false;
    for (int s = 0; s < PileCardCount(waste);) {
        if (toReplace == 0 && aceFound)
            break;
        const int card = PileCardAt(waste, s);
        if (CardRank(card) == 1) {
            waste.erase(static_cast<std::size_t>(s) * 3, 3);
            AppendCardToPile(FoundationPiles, 0, card, FaceUp);
            aceFound = true;
        } else if (toReplace > 0) {
            waste.erase(static_cast<std::size_t>(s) * 3, 3);
            AppendCardToPile(ReservePiles, 0, card);
            SetPileFaces(DealtPile(ReservePiles, 0), FaceUp);
            --toReplace;
        }
        // The scan steps on even after a card left, passing over the card that slid into its place.
        ++s;
    }
}

// Takes the stock's top card (the waste's when the stock is empty); 0 when both are empty.
int TakeStockOrWasteTop()
{
    for (int p = 0; p < 2; ++p) {
        std::string& pile = DealtPile(StockPiles, p);
        if (!pile.empty()) {
            const int card = PileTopCard(pile);
            pile.erase(pile.size() - 3);
            return card;
        }
    }
    return 0;
}

// Foundation deal cards 96 and 98: aces of the piles go to the foundations, each replaced by the
// stock's (or waste's) top card.
void PlayAcesReplacingFromStock(PileList& piles, int count)
{
    int rows = 0;
    for (int i = 0; i < count; ++i)
        rows = std::max(rows, PileCardCount(DealtPile(piles, i)));
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < count; ++i) {
            for (;;) {
                const int card = PileCardAt(DealtPile(piles, i), row);
                if (CardRank(card) != 1 || !TryDealToFoundation(card, -1))
                    break;
                const int replacement = TakeStockOrWasteTop();
                if (replacement > 0)
                    AppendCardToPile(piles, i, replacement, FaceUp);
            }
        }
    }
}

void PlayStartCardsToFoundations()
{
    const int mode = GameParams.FoundationDealCard(0);
    if (mode == 93 || mode == 94 || mode == 95) {
        PlayDealtCardsToFoundations();
    } else if (mode == 96) {
        PlayAcesReplacingFromStock(TableauPiles, TableauPilesInPlay());
    } else if (mode == 98) {
        const int oldRule = GameParams.FoundationBuildRule(0);
        for (int f = 0; f < FoundationsInPlay(); ++f)
            GameParams.Set(Param::FoundationBuildRule.Number(f), 0);
        PlayAcesReplacingFromStock(ReservePiles, ReservesInDeal());
        for (int f = 0; f < FoundationsInPlay(); ++f)
            GameParams.Set(Param::FoundationBuildRule.Number(f), oldRule);
    }
}

void MoveQueenAndKingOfHearts()
{
    RemoveCardFromTable(12);
    RemoveCardFromTable(13);
    DealtPile(StockPiles, 0).insert(0, CardCodeText(13));
    AppendCardToPile(TableauPiles, 0, 12, FaceUp);
}

void SpreadFirstGridPile()
{
    std::string& pile = DealtPile(TableauPiles, 0);
    if (PileCardCount(pile) <= 1)
        return;
    std::string spread;
    for (int s = 0; s < PileCardCount(pile); ++s) {
        if (s > 0)
            spread += "000";
        spread += pile.substr(static_cast<std::size_t>(s) * 3, 3);
    }
    pile = spread;
}

}  // namespace

void SetDealtFaces(const std::string& pile, int pattern, char flag)
{
    const int count = PileCardCount(pile);
    if (pattern >= 1) {
        for (int s = std::max(0, count - pattern); s < count; ++s)
            SetCardFace(PileCardAt(pile, s), flag);
        return;
    }
    if (pattern < -3)
        return;
    for (int s = 0; s < count; ++s) {
        const bool oddNumbered = s % 2 == 0;  // the first, third, ... card from the bottom
        bool up = false;
        if (pattern == -1)
            up = oddNumbered;
        else if (pattern == -2)
            up = !oddNumbered;
        else if (pattern == -3)
            up = s == 0;
        else
            return;
        SetCardFace(PileCardAt(pile, s), up ? FaceUp : FaceDown);
    }
}

void MoveKingsToBottom()
{
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        std::string& pile = DealtPile(TableauPiles, i);
        for (int s = 1; s < PileCardCount(pile); ++s) {
            if (CardRank(PileCardAt(pile, s)) != 13)
                continue;
            const std::string king = pile.substr(static_cast<std::size_t>(s) * 3, 3);
            pile.erase(static_cast<std::size_t>(s) * 3, 3);
            pile.insert(0, king);
        }
    }
}

void DealToPile(int count, DeckList& deck, PileList& piles, int index)
{
    if (index < 0 || index >= static_cast<int>(piles.size()))
        return;
    auto takeFirst = [&](const std::function<bool(int)>& test) {
        const int at = FindInDeck(deck, test);
        if (at < 0)
            return;
        const int card = DeckCardAt(deck, static_cast<std::size_t>(at));
        deck.erase(deck.begin() + at);
        AppendCardToPile(piles, index, card, FaceDown);
    };
    if (count >= 1001 && count <= 1099) {
        takeFirst([count](int c) { return CardRank(c) == count - 1000; });
    } else if (count >= 1101 && count <= 1499) {
        takeFirst([count](int c) { return c == count - 1100; });
    } else if (count >= 1501 && count <= 1504) {
        const int joker = count - 1501 + FirstJokerCode;
        DeleteFirstCopy(deck, joker);
        AppendCardToPile(piles, index, joker, FaceUp);
    } else if (count >= 1 && count <= 1000) {
        const int taken = std::min(count, static_cast<int>(deck.size()));
        for (int n = 0; n < taken; ++n)
            AppendCardToPile(piles, index, DeckCardAt(deck, static_cast<std::size_t>(n)), FaceDown);
        deck.erase(deck.begin(), deck.begin() + taken);
    }
}

bool TryDealToFoundation(int card, int foundation)
{
    const int first = foundation < 0 ? 0 : foundation;
    const int last = foundation < 0 ? FoundationsInPlay() - 1 : std::min(foundation, 15);
    for (int f = first; f <= last; ++f) {
        const std::string& pile = DealtPile(FoundationPiles, f);
        const int top = pile.empty() ? -1 : PileTopCard(pile);
        if (!PlaySteps::Get().CheckBuildingRule(top, card, GameParams.FoundationBase(f), GameParams.FoundationBase(0),
                                                GameParams.FoundationDirection(f), GameParams.FoundationBuildRule(f),
                                                true, false, f))
            continue;
        RemoveCardFromTable(card);
        AppendCardToPile(FoundationPiles, f, card, FaceUp);
        PlaySteps::Get().AddScore(1);
        return true;
    }
    return false;
}

bool TryFoundationGroup(int card, int tableauIndex)
{
    int first = 0, last = 7;
    if (tableauIndex >= 0 && tableauIndex <= 3) {
        last = 3;
    } else if (tableauIndex >= 6 && tableauIndex <= 9) {
        first = 4;
    }
    for (int f = first; f <= last; ++f) {
        if (TryDealToFoundation(card, f))
            return true;
    }
    return false;
}

bool PlaceCardByRank(PileList& piles, int index, int card)
{
    if (index < 0 || index >= static_cast<int>(piles.size()))
        return false;
    std::string& pile = DealtPile(piles, index);
    const int rank = CardRank(card);
    for (int s = 0; s < PileCardCount(pile); ++s) {
        const int held = PileCardAt(pile, s);
        if (held > 0 && CardRank(held) == rank)
            return false;
    }
    const auto gap = [&pile]() -> int {
        for (int s = 0; s < PileCardCount(pile); ++s) {
            if (pile.compare(static_cast<std::size_t>(s) * 3, 3, "000") == 0)
                return s;
        }
        return -1;
    }();
    if (gap < 0)
        return false;
    pile.replace(static_cast<std::size_t>(gap) * 3, 3, CardCodeText(card));
    return true;
}

void SwapKingsWithStock(PileList& piles)
{
    std::string& stock = DealtPile(StockPiles, 0);
    for (std::string& pile : piles) {
        const int bottom = PileCardAt(pile, 0);
        if (pile.empty() || CardRank(bottom) != 13)
            continue;
        stock.insert(0, CardCodeText(bottom));
        pile.clear();
        SetCardFace(PileTopCard(stock), FaceDown);
        for (int s = 0; s < PileCardCount(stock); ++s) {
            const int card = PileCardAt(stock, s);
            if (CardRank(card) == 13)
                continue;
            stock.erase(static_cast<std::size_t>(s) * 3, 3);
            pile = CardCodeText(card);
            SetCardFace(card, FaceUp);
            break;
        }
    }
}

void PlayDealtCardsToFoundations()
{
    const int mode = GameParams.FoundationDealCard(0);
    const int count = TableauPilesInPlay();
    auto playAt = [mode](int pile, int row) {
        for (;;) {
            const int card = PileCardAt(DealtPile(TableauPiles, pile), row);
            if (card <= 0)
                return;
            bool played = false;
            if (mode == 95)
                played = TryFoundationGroup(card, pile);
            else if (mode == 94)
                played = TryDealToFoundation(card, pile);
            else
                played = TryDealToFoundation(card, -1);
            if (!played)
                return;
        }
    };
    if (GameParams.DealOrder() == 0) {
        const int rows = LongestTableauPile();
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < count; ++i)
                playAt(i, row);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            for (int row = 0; row < PileCardCount(DealtPile(TableauPiles, i)); ++row)
                playAt(i, row);
        }
    }
}

void DealCards()
{
    DeckList deck;
    fnGameNumberCardsArray(deck);
    if (deck.empty())
        return;

    DeckList setAside;
    PrepareDeckForVariant(deck, setAside);
    DealFoundationStartCards(deck);
    if (GameParams.SpecialFamily() == Family::FoundationSumLabels)
        DoubleBasesOfSecondHalf();
    if (GameParams.DealVariant() == 21)
        DeleteFromDeckWhere(deck, [](int c) { return CardRank(c) >= 11 && CardRank(c) <= 13; });
    if (GameParams.FoundationStartMode() == 5)
        StartFoundationsWithOneRank(deck);

    if (const int start = GameParams.SecondWasteStartCard(); start != 0) {
        const int card = start > 100 ? start - 100 : start;
        if (card >= 0) {
            AppendCardToPile(StockPiles, 2, card, FaceUp);
            DeleteFirstCopy(deck, card);
        }
    }

    for (int i = 0; i < 40; ++i) {
        if (GameParams.TableauDealCount(i) > 1000) {
            DealToPile(GameParams.TableauDealCount(i), deck, TableauPiles, i);
            SetDealtFaces(DealtPile(TableauPiles, i), GameParams.TableauDealFaces(i), FaceUp);
        }
    }
    DealToPile(GameParams.StockDealCount(), deck, StockPiles, 0);
    if (GameParams.StockFaceDown() == 0)
        SetPileFaces(DealtPile(StockPiles, 0), FaceUp);
    if (GameParams.WasteDealCount() > 0) {
        DealToPile(GameParams.WasteDealCount(), deck, StockPiles, 1);
        SetPileFaces(DealtPile(StockPiles, 1), FaceUp);
    }
    for (int i = 0; i < 40; ++i) {
        const int count = GameParams.TableauDealCount(i);
        if (count >= 1 && count <= 1000) {
            DealToPile(count, deck, TableauPiles, i);
            SetDealtFaces(DealtPile(TableauPiles, i), GameParams.TableauDealFaces(i), FaceUp);
        }
    }
    DealToPile(GameParams.SecondWasteDealCount(), deck, StockPiles, 2);
    SetPileFaces(DealtPile(StockPiles, 2), FaceUp);
    for (int r = 0; r < 16; ++r) {
        if (GameParams.ReserveDealCount(r) > 0) {
            DealToPile(GameParams.ReserveDealCount(r), deck, ReservePiles, r);
            SetDealtFaces(DealtPile(ReservePiles, r), GameParams.ReserveDealFaces(r), FaceUp);
        }
    }

    ApplyFoundationStartMode(deck);
    for (int i = 0; i < 40; ++i) {
        if (GameParams.TableauFirstCard(i) == 91)
            GameParams.Set(Param::TableauFirstCard.Number(i), PrevRank(GameParams.FoundationBase(0)));
    }
    if (GameParams.FirstFoundationCard() == 1)
        DealOneToFoundation(deck, 0);
    if (GameParams.SpecialFamily() == Family::DealOfItsOwn)
        PlaceAcesOfFirstReserve();
    PlayStartCardsToFoundations();
    if (GameParams.KingsToBottom() == 1)
        MoveKingsToBottom();
    if (GameParams.SpecialFamily() == Family::NeighbourMatchB)
        MoveQueenAndKingOfHearts();

    RearrangeForVariant(deck, setAside);
    PutSetAsideUnderStock(setAside);

    if (GameParams.TableauFanType() == 8)
        SpreadFirstGridPile();
    if (GameParams.DealVariant() == 27) {
        int k = static_cast<int>(GameNumberPrefix() % 13);
        if (k >= GameParams.TableauCount() || k == 6)
            k = 0;
        DealtPile(TableauPiles, k).clear();
    }
}
