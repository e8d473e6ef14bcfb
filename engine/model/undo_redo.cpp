// own
#include "engine/model/undo_redo.h"
#include "engine/params/family_codes.h"
#include "core/text/code_logs.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "engine/play/mouse_play.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/pile_directions.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>
#include <utility>

SnapshotHistory PileHistory;
SnapshotHistory RedoHistory;

namespace {

// In the selection games and a few families foundation 1 holds the current selection, which undo
// and redo clear rather than restore.
bool FirstFoundationHoldsSelection()
{
    const int family = GameParams.SpecialFamily();
    return GameParams.SelectionSum() != 0 || family == Family::FourteenSelection ||
           family == Family::ThirteensCoveredJoker || family == Family::ThirteensCoveredA ||
           family == Family::UncoveredRowsOfSeven || family == Family::ThirteensCoveredB;
}

// Lines taken off a history, kept with their storage for the next snapshots: a search that plays
// hundreds of moves a position, each a snapshot it throws away, then allocates no line anew.
std::vector<std::string>& SpareLines()
{
    static std::vector<std::string> spare;
    return spare;
}

constexpr std::size_t MostSpareLines = 2048;

void KeepSpareLines(std::vector<std::string>& lines, std::size_t from)
{
    std::vector<std::string>& spare = SpareLines();
    for (std::size_t k = from; k < lines.size() && spare.size() < MostSpareLines; ++k)
        spare.push_back(std::move(lines[k]));
    lines.resize(std::min(from, lines.size()));
}

void AppendSnapshot(SnapshotHistory& history)
{
    static std::vector<std::string> lines;  // rewritten in place (WritePositionLines)
    WritePositionLines(lines);
    lines.resize(75);
    if (FirstFoundationHoldsSelection())
        lines[3].clear();
    std::vector<std::string>& spare = SpareLines();
    int line = 0;
    for (std::size_t list = 0; list < history.size(); ++list) {
        for (int k = 0; k < SnapshotLines[list]; ++k) {
            const std::string& text = lines[static_cast<std::size_t>(line++)];
            if (spare.empty()) {
                history[list].push_back(text);
            } else {
                history[list].push_back(std::move(spare.back()));
                spare.pop_back();
                history[list].back().assign(text);
            }
        }
    }
}

void RemoveLastSnapshot(SnapshotHistory& history)
{
    for (std::size_t list = 0; list < history.size(); ++list) {
        auto& lines = history[list];
        const std::size_t drop = std::min<std::size_t>(lines.size(), SnapshotLines[list]);
        KeepSpareLines(lines, lines.size() - drop);
    }
}

// Pops one whole snapshot into the pile lists, last line first.
void RestoreSnapshot(SnapshotHistory& history)
{
    for (int p = 2; p >= 0; --p)
        PopSnapshot(StockPiles, history[0], p);
    for (int p = 15; p >= 0; --p)
        PopSnapshot(FoundationPiles, history[1], p);
    for (int p = 39; p >= 0; --p)
        PopSnapshot(TableauPiles, history[2], p);
    for (int p = 15; p >= 0; --p)
        PopSnapshot(ReservePiles, history[3], p);
}

bool UndoRedoRefused(bool undo)
{
    if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
        return true;
    if ((undo ? PileHistory : RedoHistory)[0].empty())
        return true;
    const std::string level = GetSetting(SettingsRecord::Undo_Enabled);
    if (level == "2")
        return true;
    if (level == "1") {
        if (undo && GetSetting(SettingsRecord::UndoUsed) == "1")
            return true;
        if (!undo && GetSetting(SettingsRecord::RedoUsed) == "1")
            return true;
    }
    return false;
}

}  // namespace

int SnapshotCount(const SnapshotHistory& history) { return static_cast<int>(history[0].size() / 3); }

void ClearHistory(SnapshotHistory& history)
{
    for (auto& list : history)
        KeepSpareLines(list, 0);
}

void PushUndoState(bool undoSide, bool clearRedo)
{
    if (undoSide) {
        SetSetting(SettingsRecord::UndoUsed, "0");
        AppendSnapshot(PileHistory);
        AppendCodeGroup(CodeLog::Undo, "");
        return;
    }
    SetSetting(SettingsRecord::RedoUsed, "0");
    if (clearRedo) {
        ClearHistory(RedoHistory);
        ClearCodeList(CodeLog::Redo);
        return;
    }
    AppendSnapshot(RedoHistory);
    AppendCodeGroup(CodeLog::Redo, "");
}

void PopSnapshot(std::vector<std::string>& piles, std::vector<std::string>& history, int index)
{
    if (history.empty())
        return;
    const std::string line = history.back();
    history.pop_back();
    ReadPileLine(piles, index, line);
}

void UndoRedoMove(bool undo)
{
    // A held card, a pressed stock and a selection end before the table changes, while the card and
    // the selection's mark are still where they were drawn.
    ReleasePendingGesture();
    PlaySteps::Get().ClearHintHistory();

    if (UndoRedoRefused(undo)) {
        Beep();
        return;
    }

    IMainWindowServices& window = Services::MainWindow();
    const int savedPointer = window.ScreenPointer();
    window.SetScreenPointer(PointerHourglass);
    SetSetting(undo ? SettingsRecord::UndoUsed : SettingsRecord::RedoUsed, "1");
    SavePilesCopy();
    MainGame->JokerLabelKey() = -1;

    if (undo) {
        PlaySoundIfEnabled("Undo", SettingIsYes(SettingsRecord::Sounds_Undo));
        SetSharedInt(SharedInts::UndoCount, GetSharedInt(SharedInts::UndoCount) + 1);
        window.SetMovesLabel(GetSharedInt(SharedInts::MoveCount) + GetSharedInt(SharedInts::UndoCount));
        PushUndoState(false, false);
    } else {
        PlaySoundIfEnabled("Redo", SettingIsYes(SettingsRecord::Sounds_Redo));
        PushUndoState(true, false);
    }

    const bool stockHeldCards = !StockPiles[0].empty();
    RestoreSnapshot(undo ? PileHistory : RedoHistory);
    NoteTableChanged();

    // A pass through the stock shows in the piles alone: the stock empty before and full after.
    bool passCounted = false;
    if (undo && stockHeldCards && StockPiles[0].empty()) {
        MainGame->StockPass() -= 1;
        passCounted = true;
    } else if (!undo && !stockHeldCards && !StockPiles[0].empty()) {
        MainGame->StockPass() += 1;
        passCounted = true;
    }

    // The events of the step move between the logs with its snapshot.
    if (CodeListLength(CodeLog::Undo) > 0 && CodeListLength(CodeLog::Redo) > 0) {
        const int from = undo ? CodeLog::Undo : CodeLog::Redo;
        const int to = undo ? CodeLog::Redo : CodeLog::Undo;
        const int step = undo ? -1 : 1;
        if (CodeInLastGroup(from, 2))
            SetSharedInt(SharedInts::DealCounter, GetSharedInt(SharedInts::DealCounter) + step);
        if (CodeInLastGroup(from, 3) && !passCounted)
            MainGame->StockPass() += step;
        if (CodeInLastGroup(from, 4))
            MainGame->SpecialCounters(0) = undo ? 0 : 1;
        ToggleReversedPilesOfGroup(from);
        const std::string group = LastCodeGroup(from);
        DropLastGroup(to);
        AppendCodeGroup(to, group);
        DropLastGroup(from);
    }

    // The whole table is drawn anew: the piles may have changed anywhere.
    ITableServices& drawing = TableServices::Get();
    drawing.PaintConfiguredBackground();
    drawing.DrawTable();
    drawing.PresentBackBuffer();
    drawing.DrawSelectedCards();
    PlaySteps::Get().UpdateScore();
    if (window.IsCardCounterVisible())
        window.CardCounterRecount();

    window.SetScreenPointer(savedPointer);
    if (SnapshotCount(PileHistory) == 0)
        MainGame->FillPhase() = 0;
}

void DeleteLastSnapshots(bool /*flag*/, int n)
{
    for (int k = 0; k < n; ++k) {
        RemoveLastSnapshot(PileHistory);
        DropGroupBeforeLast(CodeLog::Undo);
    }
}

void DeletePreviousSnapshots(bool flag, int n) { DeleteLastSnapshots(flag, n); }
