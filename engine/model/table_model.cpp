// own
#include "engine/model/table_model.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_services.h"

// std
#include <algorithm>

namespace {

constexpr int kCardStateFlagColumn = 19;  // character 20
// Counts the changes of the cards' faces (CardFaceChanges).
unsigned long long g_cardFaceChanges = 0;
constexpr const char* kPileGap = "000";

std::string CardStateLineFor(int code)
{
    static const char* const suitNames[] = {"CUORI_", "QUADR_", "FIORI_", "PICCH_"};
    std::string name;
    char suitDigit = '4';
    if (IsJoker(code)) {
        name = "JOKER";
    } else {
        const int rank = CardRank(code);
        const int suit = CardSuit(code);
        name = suitNames[suit];
        if (rank == 1 || rank >= 11)
            name += RankLabel(rank);
        else
            name += (rank < 10 ? "0" : "") + std::to_string(rank);
        suitDigit = static_cast<char>('1' + suit);
    }
    name.resize(15, ' ');
    return name + suitDigit + CardCodeText(code) + FaceUp;
}

// Every card's line as a new table holds it; built once, copied at every reset.
std::vector<std::string> AllCardStateLines()
{
    static const std::vector<std::string> fresh = [] {
        std::vector<std::string> lines;
        lines.reserve(LastCardCode);
        for (int code = 1; code <= LastCardCode; ++code)
            lines.push_back(CardStateLineFor(code));
        return lines;
    }();
    return fresh;
}

}  // namespace

// The lists hold their lines from the start, so no routine meets a list without its piles.
PileList StockPiles(3);
PileList FoundationPiles(16);
PileList TableauPiles(40);
PileList ReservePiles(16);
std::vector<std::string> CardStates = AllCardStateLines();
std::array<PileList, 4> PilesCopy{PileList(3), PileList(16), PileList(40), PileList(16)};

namespace {

bool HasCardState(int card) { return card >= 1 && card <= LastCardCode && card <= static_cast<int>(CardStates.size()); }

// The pile number that follows a name's prefix ("Fila07" -> 7); 0 when there is none.
int PileNumberAfter(const std::string& name, std::size_t prefixLength)
{
    if (name.size() <= prefixLength || name.size() > prefixLength + 4)
        return 0;
    const int number = ParseCardCode(name.substr(prefixLength));
    return number < 0 ? 0 : number;
}

bool PileNameStartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool PileIndexValid(const PileList& piles, int index) { return index >= 0 && index < static_cast<int>(piles.size()); }

int TableauInPlay() { return std::clamp(GameParams.TableauCount(), 0, static_cast<int>(TableauPiles.size())); }
int ReservesInPlay() { return std::clamp(GameParams.ReserveCount(), 0, static_cast<int>(ReservePiles.size())); }

// Slot (from 0) of the first occurrence of the card in the pile; -1 when absent.
// The three-digit code at `at` of a pile, as ParseCardCode reads it (-1 for one that is no number),
// read in place: the searches read every card of every pile many times a second.
int CardCodeAt(const std::string& pile, std::size_t at)
{
    int value = 0;
    for (std::size_t i = at; i < at + 3; ++i) {
        const char ch = pile[i];
        if (ch < '0' || ch > '9')
            return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

int FindCardSlot(const std::string& pile, int card)
{
    // A card's code compared by its three digits: where a card lies is asked of every pile many
    // times a position.
    if (card >= 0 && card <= 999) {
        const char hundreds = static_cast<char>('0' + card / 100);
        const char tens = static_cast<char>('0' + card / 10 % 10);
        const char units = static_cast<char>('0' + card % 10);
        const char* const cards = pile.data();
        for (std::size_t i = 0; i + 3 <= pile.size(); i += 3) {
            if (cards[i + 2] == units && cards[i + 1] == tens && cards[i] == hundreds)
                return static_cast<int>(i / 3);
        }
        return -1;
    }
    for (std::size_t i = 0; i + 3 <= pile.size(); i += 3) {
        if (CardCodeAt(pile, i) == card)
            return static_cast<int>(i / 3);
    }
    return -1;
}

int LongestPileOf(const PileList& piles, int count)
{
    int longest = 0;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, PileCardCount(piles[static_cast<std::size_t>(i)]));
    return longest;
}

// The pile string where a location code points; nullptr for 0 or an unknown code.
const std::string* PileAtLocation(int location)
{
    if (location == LocationCode::Stock)
        return &StockPiles[0];
    if (location == LocationCode::Waste)
        return &StockPiles[1];
    if (location == LocationCode::SecondWaste)
        return &StockPiles[2];
    if (location >= 1 && location <= static_cast<int>(TableauPiles.size()))
        return &TableauPiles[static_cast<std::size_t>(location - 1)];
    if (location <= -1 && location >= -16)
        return &FoundationPiles[static_cast<std::size_t>(-location - 1)];
    if (location <= -21 && location >= -36)
        return &ReservePiles[static_cast<std::size_t>(-location - 21)];
    return nullptr;
}

void TellCardCounter(int card, int pileKind, int faceUp, int mode)
{
    if (Services::MainWindow().IsCardCounterVisible())
        Services::MainWindow().CardCounterUpdateCard(card, pileKind, faceUp, mode);
}

bool AnimateCardIntoPile(const std::string& pileName, int pileIndex, int startY, int source, int card, int startX,
                         bool faceDown)
{
    if (card <= 0)
        return true;
    DrawPilesWithoutCard(card, true);
    if (faceDown)
        SetCardFace(card, FaceDown);
    TableServices::Get().FlyCardToPile(card, pileName, pileIndex, 0, startX, startY, faceDown);
    PlaySteps::Get().ExecuteMove(card, pileName);
    if (faceDown)
        SetCardFace(card, FaceDown);
    Services::MainWindow().DecMoveCounter(1);
    // The move's own step goes before the wait: what runs during the wait may record steps of its
    // own, and then the last snapshot would no longer be this move's.
    PlaySteps::Get().DeleteLastSnapshots(true, 1);
    if (!faceDown) {
        const int changesBefore = TableChangeCount();
        PlaySteps::Get().WaitWithMessages(20);
        if (TableChangeCount() != changesBefore)
            return false;
    }
    if (source >= 0 && source <= 2)
        TableServices::Get().RedrawStockGroupTop(source);
    return true;
}

}  // namespace

PileList* NamedPile(const std::string& pileName, int& index)
{
    struct Prefix {
        const char* text;
        PileList* piles;
    };
    const Prefix prefixes[] = {{"Fila", &TableauPiles}, {"Dest", &FoundationPiles}, {"Appogg", &ReservePiles}};
    for (const Prefix& p : prefixes) {
        if (!PileNameStartsWith(pileName, p.text))
            continue;
        const int number = PileNumberAfter(pileName, std::string(p.text).size());
        if (number < 1 || number > static_cast<int>(p.piles->size()))
            return nullptr;
        index = number - 1;
        return p.piles;
    }
    if (pileName == "Mazzo_Vis") {
        index = 1;
        return &StockPiles;
    }
    return nullptr;
}


void ResetTableModel()
{
    StockPiles.assign(3, std::string());
    FoundationPiles.assign(16, std::string());
    TableauPiles.assign(40, std::string());
    ReservePiles.assign(16, std::string());
    CardStates = AllCardStateLines();
    ++g_cardFaceChanges;
    PilesCopy = {PileList(3), PileList(16), PileList(40), PileList(16)};
}

int PileCardCount(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

int PileCardAt(const std::string& pile, int slot)
{
    if (slot < 0 || slot >= PileCardCount(pile))
        return 0;
    return std::max(0, CardCodeAt(pile, static_cast<std::size_t>(slot) * 3));
}

int PileTopCard(const std::string& pile) { return PileCardAt(pile, PileCardCount(pile) - 1); }

void SetCardFace(int card, char flag)
{
    if (!HasCardState(card))
        return;
    char& face = CardStates[static_cast<std::size_t>(card - 1)][kCardStateFlagColumn];
    if (face != flag)
        ++g_cardFaceChanges;
    face = flag;
}

unsigned long long CardFaceChanges() { return g_cardFaceChanges; }

bool IsCardFaceDown(int card)
{
    if (!HasCardState(card))
        return true;
    return CardStates[static_cast<std::size_t>(card - 1)][kCardStateFlagColumn] == FaceDown;
}

void AppendCardToPile(PileList& piles, int index, int card, char flag)
{
    if (!PileIndexValid(piles, index))
        return;
    piles[static_cast<std::size_t>(index)] += CardCodeText(card);
    if (card != 0 && flag != NoFaceChange)
        SetCardFace(card, flag);
}

void AddCardToNamedPile(const std::string& pileName, int card, char flag)
{
    int index = 0;
    if (PileList* piles = NamedPile(pileName, index))
        (*piles)[static_cast<std::size_t>(index)] += CardCodeText(card);
    if (flag != NoFaceChange)
        SetCardFace(card, flag);
}

bool FindCardInPile(PileList& piles, int index, int card, int mode)
{
    if (!PileIndexValid(piles, index))
        return false;
    std::string& pile = piles[static_cast<std::size_t>(index)];
    const int slot = FindCardSlot(pile, card);
    if (slot < 0)
        return false;
    const std::size_t at = static_cast<std::size_t>(slot) * 3;
    switch (mode) {
        case FindMode::Remove:
            pile.erase(at, 3);
            break;
        case FindMode::Blank:
            pile.replace(at, 3, kPileGap);
            break;
        case FindMode::RemoveWithGapBelow: {
            pile.erase(at, 3);
            const std::size_t below = at >= 3 ? at - 3 : 0;
            if (below + 3 <= pile.size() && pile.compare(below, 3, kPileGap) == 0)
                pile.erase(below, 3);
            break;
        }
        default:
            break;
    }
    return true;
}

int RemoveCardWithMode(int card, int mode)
{
    if (FindCardInPile(StockPiles, 1, card, mode))
        return PileKind::Waste;
    for (int i = 0; i < TableauInPlay(); ++i) {
        if (FindCardInPile(TableauPiles, i, card, mode))
            return PileKind::Tableau;
    }
    for (int i = 0; i < static_cast<int>(FoundationPiles.size()); ++i) {
        if (FindCardInPile(FoundationPiles, i, card, mode))
            return PileKind::Foundation;
    }
    if (FindCardInPile(StockPiles, 0, card, mode))
        return PileKind::Stock;
    if (FindCardInPile(StockPiles, 2, card, mode))
        return PileKind::SecondWaste;
    for (int i = 0; i < static_cast<int>(ReservePiles.size()); ++i) {
        if (FindCardInPile(ReservePiles, i, card, mode))
            return PileKind::Reserve;
    }
    return -1;
}

int RemoveCardFromTable(int card) { return RemoveCardWithMode(card, FindMode::Remove); }

int BlankCardOnTable(int card) { return RemoveCardWithMode(card, FindMode::Blank); }

int CardLocation(int card)
{
    const int stockGroup[] = {LocationCode::Stock, LocationCode::Waste, LocationCode::SecondWaste};
    for (int i = 0; i < 3; ++i) {
        if (FindCardSlot(StockPiles[static_cast<std::size_t>(i)], card) >= 0)
            return stockGroup[i];
    }
    for (int i = 0; i < static_cast<int>(FoundationPiles.size()); ++i) {
        if (FindCardSlot(FoundationPiles[static_cast<std::size_t>(i)], card) >= 0)
            return -(i + 1);
    }
    for (int i = 0; i < TableauInPlay(); ++i) {
        if (FindCardSlot(TableauPiles[static_cast<std::size_t>(i)], card) >= 0)
            return i + 1;
    }
    for (int i = 0; i < ReservesInPlay(); ++i) {
        if (FindCardSlot(ReservePiles[static_cast<std::size_t>(i)], card) >= 0)
            return LocationCode::FirstReserve - i;
    }
    return LocationCode::NotOnTable;
}

std::pair<int, int> CardHintLocation(int card)
{
    const int location = CardLocation(card);
    if (location >= 1 && location <= 40)
        return {PileKind::Tableau, location - 1};
    if (location <= -21 && location >= -36)
        return {PileKind::Reserve, LocationCode::FirstReserve - location};
    if (location == LocationCode::Waste)
        return {3, 0};
    return {-1, 0};
}

int PileTypeOf(const std::string& pileName)
{
    if (PileNameStartsWith(pileName, "Fila"))
        return PileKind::Tableau;
    if (PileNameStartsWith(pileName, "Dest"))
        return PileKind::Foundation;
    if (PileNameStartsWith(pileName, "Appogg"))
        return PileKind::Reserve;
    if (PileNameStartsWith(pileName, "Mazzo_Vis"))
        return PileKind::Waste;
    if (PileNameStartsWith(pileName, "Mazzo"))
        return PileKind::Stock;
    if (PileNameStartsWith(pileName, "Waste"))
        return PileKind::SecondWaste;
    return PileKind::None;
}

bool IsCardInTableauOrReserve(int card)
{
    for (int i = 0; i < TableauInPlay(); ++i) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        if (!pile.empty() && PileTopCard(pile) == card)
            return true;
    }
    for (int i = 0; i < ReservesInPlay(); ++i) {
        const std::string& pile = ReservePiles[static_cast<std::size_t>(i)];
        if (!pile.empty() && PileTopCard(pile) == card)
            return true;
    }
    return false;
}

bool CutRunFromPile(PileList& piles, int index, int card, bool cut, PileList& out)
{
    out.clear();
    if (!PileIndexValid(piles, index))
        return false;
    std::string& pile = piles[static_cast<std::size_t>(index)];
    const int slot = FindCardSlot(pile, card);
    if (slot < 0)
        return false;
    const std::size_t at = static_cast<std::size_t>(slot) * 3;
    if (cut) {
        pile.erase(at);
    } else {
        for (std::size_t i = at; i + 3 <= pile.size(); i += 3)
            out.push_back(pile.substr(i, 3));
    }
    return true;
}

bool FindRunInPiles(PileList& out, int card, bool cut)
{
    out.clear();
    for (int i = 0; i < TableauInPlay(); ++i) {
        if (CutRunFromPile(TableauPiles, i, card, cut, out))
            return true;
    }
    for (int i = 0; i < ReservesInPlay(); ++i) {
        if (CutRunFromPile(ReservePiles, i, card, cut, out))
            return true;
    }
    return false;
}

void CollectRunFromCard(PileList& out, int card) { FindRunInPiles(out, card, false); }

void CutRunAboveCard(int card)
{
    PileList unused;
    FindRunInPiles(unused, card, true);
}

int LongestTableauPile() { return LongestPileOf(TableauPiles, TableauInPlay()); }

int LongestReservePile() { return LongestPileOf(ReservePiles, ReservesInPlay()); }

bool AllTableauFaceUp()
{
    for (int i = 0; i < TableauInPlay(); ++i) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot) {
            const int card = PileCardAt(pile, slot);
            if (card > 0 && IsCardFaceDown(card))
                return false;
        }
    }
    return true;
}

int TableauPileFanType(int index)
{
    const int fanType = GameParams.TableauFanType();
    if (fanType != 11)
        return fanType;
    const int pattern = GameParams.TableauFanPattern();
    if (pattern == 1) {
        if (index >= 0 && index <= 6)
            return 2;
        if (index >= 7 && index <= 11)
            return 10;
    } else if (pattern == 2) {
        if (index >= 0 && index <= 4)
            return 1;
        if (index >= 5 && index <= 9)
            return 2;
    }
    return -1;
}

bool IsGridColumnFreeBelow(const std::string& pileName)
{
    const int columns = GameParams.TableauGridColumns();
    const int rows = GameParams.TableauGridRows();
    if (columns < 1 || rows < 1)
        return true;
    int index = 0;
    if (NamedPile(pileName, index) != &TableauPiles)
        return true;
    const int places = std::min(columns * rows, static_cast<int>(TableauPiles.size()));
    for (int below = index + columns; below < places; below += columns) {
        if (!TableauPiles[static_cast<std::size_t>(below)].empty())
            return false;
    }
    return true;
}

void StripEmptySlots()
{
    for (int i = 0; i < TableauInPlay(); ++i) {
        std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        while (pile.size() >= 3 && pile.compare(pile.size() - 3, 3, kPileGap) == 0)
            pile.erase(pile.size() - 3);
    }
}

void CheckDragModeForFamily()
{
    const int family = GameParams.SpecialFamily();
    if ((family == Family::ToWasteByRuleA || family == Family::ToWasteUpOrDown || family == Family::ToWasteByRuleB) &&
        MainGame)
        MainGame->ClickToMoveNow() = 0;
}

void SavePilesCopy()
{
    // Pile by pile into the copy's own storage: a search saves the piles for every move it tries.
    PilesCopy[0] = StockPiles;
    PilesCopy[1] = FoundationPiles;
    PilesCopy[2] = TableauPiles;
    PilesCopy[3] = ReservePiles;
}

void RestorePilesCopy()
{
    StockPiles = PilesCopy[0];
    FoundationPiles = PilesCopy[1];
    TableauPiles = PilesCopy[2];
    ReservePiles = PilesCopy[3];
}

void ClearTable(bool redraw, bool piles)
{
    if (piles) {
        for (PileList* list : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles}) {
            for (std::string& pile : *list)
                pile.clear();
        }
        PlaySteps::Get().ClearUndoHistory();
        ClearCodeList(CodeLog::Undo);
    }
    PlaySteps::Get().ClearRedoHistory();
    ClearCodeList(CodeLog::Redo);
    PlaySteps::Get().ClearHintHistory();
    SetSharedFlag(SharedFlags::GameInProgress, 0);
    if (redraw)
        TableServices::Get().PaintBackgroundAndPresent();
}

void WritePositionLines(std::vector<std::string>& out)
{
    // The lines are rewritten in place, so that a caller that keeps its vector keeps their storage.
    std::size_t line = 0;
    // A fresh vector takes every line at once, not by doubling.
    out.reserve(StockPiles.size() + FoundationPiles.size() + TableauPiles.size() + ReservePiles.size());
    for (const PileList* list : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles}) {
        for (const std::string& pile : *list) {
            if (line == out.size())
                out.emplace_back();
            std::string& text = out[line++];
            // Written character by character into the line's own storage: a search writes the
            // lines of every position it reaches, several times.
            const std::size_t cards = static_cast<std::size_t>(PileCardCount(pile));
            text.resize(cards * 4);
            char* to = text.data();
            const char* from = pile.data();
            for (std::size_t k = 0; k < cards; ++k, from += 3, to += 4) {
                const int card = CardCodeAt(pile, k * 3);
                if (card < 1 || card > LastCardCode) {
                    to[0] = to[1] = to[2] = to[3] = '0';
                } else {
                    // the card's code as CardCodeText writes it
                    to[0] = from[0];
                    to[1] = from[1];
                    to[2] = from[2];
                    // IsCardFaceDown, without a call per card
                    to[3] = !HasCardState(card) ||
                                    CardStates[static_cast<std::size_t>(card - 1)][kCardStateFlagColumn] == FaceDown
                                ? FaceDown
                                : FaceUp;
                }
            }
        }
    }
    out.resize(line);
}

namespace {

// Whether reading the line into the pile would leave the pile and every card's face as they are:
// a search puts back whole positions of which only a pile or two changed.
bool PileHoldsLine(const std::string& pile, const std::string& line)
{
    if (line.size() % 4 != 0 || pile.size() != line.size() / 4 * 3)
        return false;
    const char* const codes = pile.data();
    const char* const text = line.data();
    for (std::size_t at = 0, i = 0; i < line.size(); at += 3, i += 4) {
        // Compared character by character: a search asks this of every pile of every position it
        // puts back.
        if (codes[at] != text[i] || codes[at + 1] != text[i + 1] || codes[at + 2] != text[i + 2])
            return false;
        const int card = CardCodeAt(line, i);
        if (card < 0 || card > LastCardCode)
            return false;
        const char flag = line[i + 3] == FaceDown ? FaceDown : FaceUp;
        if (HasCardState(card) && CardStates[static_cast<std::size_t>(card - 1)][kCardStateFlagColumn] != flag)
            return false;
    }
    return true;
}

}  // namespace

bool ReadPileLine(PileList& piles, int index, const std::string& line)
{
    if (!PileIndexValid(piles, index))
        return false;
    std::string& pile = piles[static_cast<std::size_t>(index)];
    if (PileHoldsLine(pile, line))
        return true;
    pile.clear();
    bool allRead = true;
    for (std::size_t i = 0; i + 4 <= line.size(); i += 4) {
        const int card = CardCodeAt(line, i);
        if (card < 0 || card > LastCardCode) {
            allRead = false;
            continue;
        }
        // the card's three digits as CardCodeText writes them
        pile.append(line, i, 3);
        if (card != 0)
            SetCardFace(card, line[i + 3] == FaceDown ? FaceDown : FaceUp);
    }
    return allRead;
}

void TakeCardAndRedraw(int card, bool single)
{
    const int location = CardLocation(card);
    const std::string* pile = PileAtLocation(location);
    const std::string pileBefore = pile ? *pile : std::string();
    if (single) {
        const int fanType = GameParams.TableauFanType();
        if (fanType == 8 || fanType == 9)
            RedrawCardSlot(card);
        if (fanType == 12) {
            if (location >= 1 && location <= 40)
                BlankCardOnTable(card);
            else
                RemoveCardFromTable(card);
        } else if (fanType == 4) {
            if (location == LocationCode::Stock || location == LocationCode::Waste)
                RemoveCardFromTable(card);
            else
                BlankCardOnTable(card);
        } else {
            RemoveCardFromTable(card);
        }
    } else {
        CutRunAboveCard(card);
    }
    TableServices::Get().RepaintAfterCardTaken(card, location, single, pileBefore);
}

void DrawPilesWithoutCard(int card, bool single)
{
    SavePilesCopy();
    TakeCardAndRedraw(card, single);
    RestorePilesCopy();
}

void RedrawCardSlot(int card) { TableServices::Get().RedrawCardSlot(card); }

bool PutCardInPile(const std::string& pileName, int pileIndex, int slot, int counterKind, int sourcePile, int card,
                   int startY, int startX)
{
    if (card <= 0)
        return false;
    RemoveCardFromTable(card);
    TableServices::Get().DrawTable();
    TableServices::Get().FlyCardToPile(card, pileName, pileIndex, slot, startX, startY, false);
    if (PileIndexValid(TableauPiles, pileIndex)) {
        std::string& pile = TableauPiles[static_cast<std::size_t>(pileIndex)];
        const std::size_t at = static_cast<std::size_t>(std::max(slot, 1) - 1) * 3;
        if (at + 3 <= pile.size())
            pile.replace(at, 3, CardCodeText(card));
    }
    SetCardFace(card, FaceUp);
    if (sourcePile == 0 || sourcePile == 1)
        TableServices::Get().RedrawStockGroupTop(sourcePile);
    TableServices::Get().RedrawPileAndPresent(pileName, pileIndex);
    if (Services::MainWindow().IsCardCounterVisible()) {
        if (counterKind != PileKind::Tableau) {
            Services::MainWindow().CardCounterUpdateCard(card, counterKind, 0, 2);
            Services::MainWindow().CardCounterUpdateWasteTop(counterKind);
        }
        Services::MainWindow().CardCounterUpdateCard(card, PileKind::Tableau, 1, 1);
    }
    return false;
}

bool AnimateCardToPile(const std::string& pileName, int pileIndex, int startY, int source, int card, int startX)
{
    return AnimateCardIntoPile(pileName, pileIndex, startY, source, card, startX, false);
}

void AnimateCardToPileFaceDown(const std::string& pileName, int pileIndex, int startY, int source, int card, int startX)
{
    AnimateCardIntoPile(pileName, pileIndex, startY, source, card, startX, true);
}

void TurnCardFaceUp(int card, int x, int y, int pileIndex)
{
    const int tutorMode = MainGame ? MainGame->TutorMode() : 0;
    if (tutorMode == 1 || tutorMode == 3) {
        PlaySteps::Get().ShowHintArrow(card);
        if (tutorMode == 1)
            return;
    }
    PlaySteps::Get().PushUndoState(true, true);
    SetCardFace(card, FaceUp);
    const std::string pile =
        PileIndexValid(TableauPiles, pileIndex) ? TableauPiles[static_cast<std::size_t>(pileIndex)] : std::string();
    const int count = PileCardCount(pile);
    const bool onlyCard = count == 1;
    const bool tableWithoutCard = onlyCard || (count >= 2 && !IsCardFaceDown(PileCardAt(pile, count - 2)));
    TableServices::Get().ShowCardTurnedUp(card, x, y, pileIndex, tableWithoutCard, onlyCard);
    PlaySteps::Get().PlayFaceUpSound();
    TellCardCounter(card, PileKind::Tableau, 1, 1);
}

bool AutoFaceUpTableau()
{
    if (GetSetting(SettingsRecord::Automatic_FaceUp) == "N" || GameParams.AutoTurnTableauTops() == 0)
        return false;
    bool turned = false;
    for (int i = 0; i < TableauInPlay(); ++i) {
        const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (card <= 0 || !IsCardFaceDown(card))
            continue;
        int x = 0, y = 0;
        TableServices::Get().CardPlace(card, x, y);
        TurnCardFaceUp(card, x, y, i);
        PlaySteps::Get().DeleteLastSnapshots(true, 1);
        turned = turned || !IsCardFaceDown(card);
    }
    return turned;
}
