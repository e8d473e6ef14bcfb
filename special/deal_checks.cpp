// own
#include "special/deal_checks.h"
#include "core/services/message_box.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <string>
#include <vector>

namespace {

int DealCheckPileCount() { return std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles); }

bool IsTableauSpace(int index) { return TableauPiles[static_cast<std::size_t>(index)].empty(); }

class DealChecks final : public FamilyModule {
public:
    const char* Name() const override { return "checks before a deal"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::CheckFoundationsFilledBeforeReserveDeal,
                                                  FamilyRoutine::HasEmptyTableauPile,
                                                  FamilyRoutine::CheckSecondRowFilled};
        return owned;
    }
    bool CheckFoundationsFilledBeforeReserveDeal() override { return ::CheckFoundationsFilledBeforeReserveDeal(); }
    bool HasEmptyTableauPile() override { return ::HasEmptyTableauPile(); }
    bool CheckSecondRowFilled() override { return ::CheckSecondRowFilled(); }
};

}  // namespace

bool CheckFoundationsFilledBeforeReserveDeal()
{
    for (int p = 0; p < DealCheckPileCount() - 1; ++p) {
        if (IsTableauSpace(p)) {
            ShowInfo("You must fill any space(s) on the foundations before dealing new cards to the reserve.");
            return false;
        }
    }
    return true;
}

bool HasEmptyTableauPile()
{
    for (int p = 0; p < DealCheckPileCount(); ++p) {
        if (IsTableauSpace(p))
            return true;
    }
    return false;
}

namespace {
// The second row of family 60: tableau piles 1 to 13; the cards that can fill it lie on the waste
// and on piles 14 to 22.
constexpr int kSecondRowPiles = 13;
constexpr int kSecondRowSupplyFirst = 13;
constexpr int kSecondRowSupplyLast = 21;

// Every line from first to last of the list is non-empty (true when last < first).
bool AreListLinesFilled(const std::vector<std::string>& list, int first, int last)
{
    for (int k = first; k <= last; ++k) {
        if (k < 0 || k >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(k)].empty())
            return false;
    }
    return true;
}

// Piles 1 to 13 were all filled in snapshot s of the undo history (-1: the table now).
bool SecondRowFilledAt(int s)
{
    if (s < 0) {
        for (int p = 0; p < kSecondRowPiles; ++p) {
            if (IsTableauSpace(p))
                return false;
        }
        return true;
    }
    const int first = s * SnapshotLines[2];
    return AreListLinesFilled(PileHistory[2], first, first + kSecondRowPiles - 1);
}

int StockLineLength(int s) { return static_cast<int>(PileHistory[0][static_cast<std::size_t>(s * SnapshotLines[0])].size()); }
}  // namespace

bool SecondRowFull() { return SecondRowFilledAt(-1); }

bool InSecondRow(int pile) { return pile >= 0 && pile < kSecondRowPiles; }

namespace {
// What CheckSecondRowFilled reads of the undo history: the latest snapshot of a full row (-1: none),
// and after it the first snapshot of each of the first four stock sizes in turn (with no full row,
// the newest snapshot alone, whose size it reads).
std::vector<int> SecondRowReadSnapshots(int& full)
{
    const int snapshots = static_cast<int>(PileHistory[0].size()) / SnapshotLines[0];
    full = -1;
    if (static_cast<int>(PileHistory[2].size()) < snapshots * SnapshotLines[2])
        return {};
    for (int s = snapshots - 1; s >= 0 && full < 0; --s) {
        if (SecondRowFilledAt(s))
            full = s;
    }
    std::vector<int> read;
    if (full < 0) {
        if (snapshots > 0)
            read.push_back(snapshots - 1);
        return read;
    }
    for (int s = full + 1; s < snapshots && read.size() < 4; ++s) {
        if (read.empty() || StockLineLength(s) != StockLineLength(read.back()))
            read.push_back(s);
    }
    return read;
}
}  // namespace

void TrimSecondRowHistory()
{
    int full = -1;
    std::vector<int> kept = SecondRowReadSnapshots(full);
    if (full >= 0)
        kept.insert(kept.begin(), full);
    if (kept.empty() && SnapshotCount(PileHistory) > 0)
        return;  // a history whose lists disagree is left to the rule as it is
    // Of each snapshot kept, the rule reads the stock's line and the row's lines; the others are
    // left empty.
    SnapshotHistory trimmed;
    for (std::size_t list = 0; list < PileHistory.size(); ++list) {
        const auto lines = static_cast<std::size_t>(SnapshotLines[list]);
        const std::size_t read = list == 0 ? 1 : list == 2 ? static_cast<std::size_t>(kSecondRowPiles) : 0;
        for (int s : kept) {
            const std::size_t first = static_cast<std::size_t>(s) * lines;
            for (std::size_t k = 0; k < lines; ++k)
                trimmed[list].push_back(k < read ? std::move(PileHistory[list][first + k]) : std::string());
        }
    }
    PileHistory = std::move(trimmed);
}

std::string SecondRowHistoryState()
{
    if (SecondRowFull())
        return "full";
    int full = -1;
    const std::vector<int> read = SecondRowReadSnapshots(full);
    if (full < 0)
        return "none";
    for (std::size_t k = 1; k < read.size(); ++k) {
        if (StockLineLength(read[k]) != StockLineLength(read[k - 1]) - 4)
            return "free";
    }
    if (read.size() == 4)
        return "stopped";
    return std::to_string(read.size()) + (read.empty() ? "" : ":" + std::to_string(StockLineLength(read.back())));
}

bool CheckSecondRowFilled()
{
    const int snapshots = static_cast<int>(PileHistory[0].size()) / SnapshotLines[0];
    if (snapshots < 3 || static_cast<int>(PileHistory[2].size()) < snapshots * SnapshotLines[2])
        return true;
    int spaces = 0;
    for (int p = 0; p < kSecondRowPiles; ++p)
        spaces += IsTableauSpace(p) ? 1 : 0;
    if (spaces == 0)
        return true;
    // The stock sizes from the snapshot after the latest one with the row complete (with none
    // complete, the newest alone), each remembered with its snapshot (-1: the table now).
    struct StockSize {
        int length;
        int snapshot;
    };
    int full = -1;
    std::vector<StockSize> sizes;
    for (int s : SecondRowReadSnapshots(full))
        sizes.push_back({StockLineLength(s), s});
    if (sizes.size() < 4)
        sizes.push_back({PileCardCount(StockPiles[0]) * 4, -1});
    if (sizes.size() != 4)
        return true;
    for (std::size_t k = 1; k < sizes.size(); ++k) {
        if (sizes[k].length != sizes[k - 1].length - 4)
            return true;
    }
    for (const StockSize& size : sizes) {
        if (SecondRowFilledAt(size.snapshot))
            return true;
    }
    int supply = PileCardCount(StockPiles[1]);
    for (int p = kSecondRowSupplyFirst; p <= kSecondRowSupplyLast; ++p)
        supply += PileCardCount(TableauPiles[static_cast<std::size_t>(p)]);
    if (supply < spaces)
        return true;
    ShowInfo("Fill all the vacancies in the 2nd row.");
    return false;
}

std::unique_ptr<FamilyModule> MakeDealChecks() { return std::make_unique<DealChecks>(); }
