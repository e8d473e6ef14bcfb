// own
#include "engine/model/completed_runs.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/sounds/sounds.h"
#include "engine/rules/building_rules.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>
#include <string>

namespace {

constexpr int kCompletedRunLength = 13;

int RunFoundationCount() { return std::min(GameParams.FoundationCount(), static_cast<int>(FoundationPiles.size())); }

// The first empty foundation with a run base code, or -1.
int ReceivingRunFoundation()
{
    for (int f = 0; f < RunFoundationCount(); ++f) {
        if (IsRunFoundationBase(GameParams.FoundationBase(f)) && FoundationPiles[static_cast<std::size_t>(f)].empty())
            return f;
    }
    return -1;
}

bool AnyFoundationWithBase(int base)
{
    for (int f = 0; f < RunFoundationCount(); ++f) {
        if (GameParams.FoundationBase(f) == base)
            return true;
    }
    return false;
}

bool RanksAreNeighbours(int a, int b)
{
    const int ra = CardRank(a);
    const int rb = CardRank(b);
    if (ra < 1 || ra > 13 || rb < 1 || rb > 13)
        return false;
    return ra == rb + 1 || ra + 1 == rb || (ra == 1 && rb == 13) || (ra == 13 && rb == 1);
}

// The suit or colour condition of a card below the top card of the run.
bool RunLinkHolds(int base, int pileIndex, int top, int above, int card)
{
    switch (base) {
        case 82: {
            const int rule = GameParams.TableauBuildRule(pileIndex);
            if (rule == 3)
                return IsRedCard(card) != IsRedCard(above);
            if (rule == 0)
                return CardSuit(card) == CardSuit(top);
            return true;
        }
        case 83:
        case 95:
        case 97:
            return CardSuit(card) == CardSuit(top);
        case 98:
            return IsRedCard(card) == IsRedCard(above);
        default:
            return true;
    }
}

}  // namespace

bool IsRunFoundationBase(int base)
{
    return base == 82 || base == 83 || base == 95 || base == 97 || base == 98 || base == 99;
}

bool IsCompletedRun(int pileIndex, int base)
{
    if (pileIndex < 0 || pileIndex >= static_cast<int>(TableauPiles.size()) || !IsRunFoundationBase(base))
        return false;
    const std::string& pile = TableauPiles[static_cast<std::size_t>(pileIndex)];
    const int count = PileCardCount(pile);
    if (count < kCompletedRunLength)
        return false;
    const int top = PileCardAt(pile, count - 1);
    if (top <= 0)
        return false;

    if (base == 99) {
        // Every face-up card must follow the one above it by a neighbouring rank, and the run
        // itself must be 13 face-up cards: a shorter chain resting on face-down cards is no run.
        int accepted = 0;
        int above = 0;
        for (int slot = count - 1; slot >= 0; --slot) {
            const int card = PileCardAt(pile, slot);
            if (card <= 0 || IsCardFaceDown(card))
                break;
            if (above != 0 && !RanksAreNeighbours(card, above))
                return false;
            above = card;
            ++accepted;
        }
        return accepted >= kCompletedRunLength;
    }

    int expected = base == 95 ? 13 : 1;
    int above = 0;
    for (int slot = count - 1; slot >= 0; --slot) {
        const int card = PileCardAt(pile, slot);
        if (card <= 0 || IsCardFaceDown(card))
            return false;
        if (above != 0 && !RunLinkHolds(base, pileIndex, top, above, card))
            return false;
        if (CardRank(card) != expected)
            return false;
        if (base == 95) {
            if (expected == 1)
                return true;
            --expected;
        } else {
            if (expected == 13)
                return true;
            ++expected;
        }
        above = card;
    }
    return false;
}

void MoveCompletedSequence(int pileIndex)
{
    if (pileIndex < 0 || pileIndex >= std::min(GameParams.TableauCount(), static_cast<int>(TableauPiles.size())))
        return;
    if (PileCardCount(TableauPiles[static_cast<std::size_t>(pileIndex)]) < kCompletedRunLength)
        return;
    const int f = ReceivingRunFoundation();
    if (f < 0)
        return;
    const int base = GameParams.FoundationBase(f);
    if (!IsCompletedRun(pileIndex, base))
        return;
    const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(pileIndex)]);
    // Keeps the colours balanced among the foundations of base 82; a game without them has no
    // balance to keep.
    if (base != 95 && AnyFoundationWithBase(82) && !CheckFoundationCode(82, top))
        return;

    PlaySoundLooped("Redeal", SettingIsYes(SettingsRecord::Sounds_Redeal));
    const std::string pileName = "Fila" + std::to_string(pileIndex + 1);
    const bool foundationShown = MainGame->FoundationLeft(f) >= 0;
    const std::string target = foundationShown ? "Dest" + std::to_string(f + 1) : std::string("Waste");
    IMainWindowServices& window = Services::MainWindow();
    for (int i = 0; i < kCompletedRunLength; ++i) {
        const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(pileIndex)]);
        if (card <= 0)
            break;
        // The pile's top as it lies now: its place moves up and left as the stack grows.
        const int toX = foundationShown ? MainGame->FoundationLeft(f) : MainGame->StockLeft(2);
        const int toY = foundationShown ? MainGame->FoundationTop(f) : MainGame->StockTop(2);
        const int fromX = TableServices::Get().PileCardLeft(pileName, pileIndex, 0, false);
        const int fromY = TableServices::Get().PileCardTop(pileName, pileIndex, 0, false);
        DrawPilesWithoutCard(card, true);
        TableServices::Get().FlyCard(card, fromX, fromY, toX, toY);
        if (!ExecuteMove(card, target, 1))
            break;
        // Each card's own step and count go: the transfer is part of the move that completed it.
        PlaySteps::Get().DeleteLastSnapshots(true, 1);
        window.DecMoveCounter(1);
    }
    window.IncMoveCounter();
    StopSounds();
}

void SortFoundation(int foundation)
{
    if (foundation < 0 || foundation >= static_cast<int>(FoundationPiles.size()))
        return;
    std::string& pile = FoundationPiles[static_cast<std::size_t>(foundation)];
    std::vector<std::string> sorted;
    for (int slot = 0; slot < PileCardCount(pile); ++slot) {
        const std::string code = pile.substr(static_cast<std::size_t>(slot) * 3, 3);
        const auto at = std::upper_bound(sorted.begin(), sorted.end(), code);
        sorted.insert(at, code);
    }
    std::string result;
    for (const std::string& code : sorted)
        result += code;
    pile = result;
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
    if (PileCardCount(pile) > 1)
        PlaySoundIfEnabled("Reorder", true);
}
