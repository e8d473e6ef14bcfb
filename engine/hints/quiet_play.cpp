// own
#include "engine/hints/quiet_play.h"
#include "core/services/main_window_services.h"
#include "core/settings/shared_tables.h"
#include "core/text/code_logs.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "engine/play/drag_state.h"

// std
#include <cstdlib>
#include <utility>

MessageResult HeldMessages::Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon)
{
    // Ok and YesNo return from inside the switch. The two kinds that offer Cancel break out of it
    // and share the return below, which also answers a value outside the listed kinds.
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
            return MessageResult::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            break;
    }
    return MessageResult::Cancel;
}

NoAnimationScope::NoAnimationScope()
{
    // Each value is read before it is overwritten, under the same index in both arrays, which the
    // destructor relies on. A scope opened inside another saves "N" and puts "N" back, so the
    // outer one stays in force.
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        saved_[k] = GetSetting(fields_[k]);
        SetSetting(fields_[k], "N");
    }
}

NoAnimationScope::~NoAnimationScope()
{
    for (std::size_t k = 0; k < fields_.size(); ++k)
        SetSetting(fields_[k], saved_[k]);
}

// --- The table without its drawing

QuietTableServices::QuietTableServices() : inner_(TableServices::Get())
{
    inner_.KeepPictures();
    TableServices::Set(this);
}

QuietTableServices::~QuietTableServices()
{
    // The wrapped services are installed again before the pictures return. They are whichever were
    // current at construction, so nested instances must end in reverse order.
    TableServices::Set(&inner_);
    inner_.PutPicturesBack();
}

bool QuietTableServices::MoveDragImage(int x, int y, bool, bool)
{
    TMainGame& game = *MainGame;
    // With whole coordinates a difference below 1 means equal, so only a call that repeats the
    // last place on both axes returns false, leaving the rectangle as it was.
    if (std::abs(game.LastDragX() - x) < 1 && std::abs(game.LastDragY() - y) < 1)
        return false;
    DragRect = {x, y, x + CardWidth(), y + DragHeight};
    game.LastDragX() = static_cast<std::int16_t>(x);
    game.LastDragY() = static_cast<std::int16_t>(y);
    return true;
}

void QuietTableServices::ShiftDragImageByShadow()
{
    // The corner moves back by the amount the grab offset grows, so their sum stays the same. With
    // a shadow offset of 6 the shift is 4: a left edge of 100 and a grab offset of 10 become 96
    // and 14, still 110.
    const int shift = ShadowOffset() - 2;
    MoveDragImage(DragRect.left - shift, DragRect.top - shift, false, true);
    GrabOffsetX += shift;
    GrabOffsetY += shift;
}

void QuietTableServices::HoldNoCardAt(int x, int y)
{
    TMainGame& game = *MainGame;
    game.MovingCard() = 0;
    game.MovingRunTop() = 0;
    game.LastDragX() = 0;
    game.LastDragY() = 0;
    // MoveDragImage builds its rectangle from this height, so without the reset the height of an
    // earlier run would carry over into the next flight.
    DragHeight = CardHeight();
    DragRect = {x, y, x + CardWidth(), y + DragHeight};
}

void QuietTableServices::AnimateCardMove(int, int fromX, int fromY, int toX, int toY, bool, bool, bool shadowAdjust,
                                         bool build)
{
    // A flight that builds its picture holds no card at its end and starts one card high at its
    // start; a place off the table sends the picture out of sight, as the flight does.
    if (build)
        HoldNoCardAt(fromX, fromY);
    const int shadow = shadowAdjust ? ShadowOffset() : 0;
    // Each axis is tested by itself. With a card width of 70 and a shadow of 4, a left edge off
    // the table becomes -210 + 4 = -206.
    const int endX = IsOnTable(toX - shadow) ? toX : -3 * CardWidth() + shadow;
    const int endY = IsOnTable(toY - shadow) ? toY : -3 * CardHeight() + shadow;
    MoveDragImage(endX, endY, true, true);
}

void QuietTableServices::FlyCardToPile(int, const std::string& pileName, int pileIndex, int slot, int, int, bool)
{
    int index = 0;
    const PileList* piles = NamedPile(pileName, index);
    // These two names take their pile from the stock group by fixed index, whatever NamedPile
    // answered.
    if (pileName == "Mazzo" || pileName == "Mazzo_Waste") {
        piles = &StockPiles;
        index = pileName == "Mazzo" ? 0 : 2;
    }
    const int count = piles != nullptr && index >= 0 && index < static_cast<int>(piles->size())
                          ? PileCardCount((*piles)[static_cast<std::size_t>(index)])
                          : 0;
    // Slots count from 1 and n runs the other way: in a pile of 5 cards, slot 1 gives 5 and slot 2
    // gives 4. A slot of 0 or less gives 0, and a pile not found counts as empty.
    const int n = slot > 0 ? count - (slot - 1) : 0;
    HoldNoCardAt(PileCardLeft(pileName, pileIndex, n, true), PileCardTop(pileName, pileIndex, n, true));
}

void QuietTableServices::FlyCard(int card, int fromX, int fromY, int toX, int toY)
{
    AnimateCardMove(card, fromX, fromY, toX, toY, true, false, false, true);
}

void QuietTableServices::FlyCardShowing(int card, bool faceDown, int fromX, int fromY, int toX, int toY,
                                        bool stampAtEnd)
{
    AnimateCardMove(faceDown ? -1 : card, fromX, fromY, toX, toY, stampAtEnd, false, false, true);
}

QuietMoveFollowUps::QuietMoveFollowUps()
    : adjustTableScrollBar_(std::exchange(CurrentMoveFollowUps().adjustTableScrollBar, nullptr)),
      markFullFoundations_(std::exchange(CurrentMoveFollowUps().markFullFoundations, nullptr))
{
}

QuietMoveFollowUps::~QuietMoveFollowUps()
{
    CurrentMoveFollowUps().adjustTableScrollBar = adjustTableScrollBar_;
    CurrentMoveFollowUps().markFullFoundations = markFullFoundations_;
}

// --- A trial as a whole

void TrialPoint::Take()
{
    TakeTableSnapshot(table_);
    entries_ = MainGame->P;
    dragRect_ = DragRect;
    dragHeight_ = DragHeight;
    grabX_ = GrabOffsetX;
    grabY_ = GrabOffsetY;
    skipNextClick_ = GetSharedFlag(SharedFlags::SkipNextClick);
}

void TrialPoint::Back() const
{
    // The table goes back first, so the entries and drag state written afterwards have the last
    // word over anything the restore changes in them.
    RestoreTableSnapshot(table_);
    MainGame->P = entries_;
    DragRect = dragRect_;
    DragHeight = dragHeight_;
    GrabOffsetX = grabX_;
    GrabOffsetY = grabY_;
    SetSharedFlag(SharedFlags::SkipNextClick, skipNextClick_);
}

// Members are built in the order the class declares them: the starting point and histories are
// copied before the quiet services are installed and the animation settings switched off.
TrialPlay::TrialPlay()
    : undo_(PileHistory),
      redo_(RedoHistory),
      undoUsed_(GetSetting(SettingsRecord::UndoUsed)),
      redoUsed_(GetSetting(SettingsRecord::RedoUsed)),
      redoCodes_(GetCodeList(CodeLog::Redo))
{
}

TrialPlay::~TrialPlay()
{
    // The destructor's body runs before the members are destroyed, so the table is put back while
    // the quiet services are still in place. The labels come last because they read the restored
    // counters and score.
    Back();
    PileHistory = undo_;
    RedoHistory = redo_;
    SetSetting(SettingsRecord::UndoUsed, undoUsed_);
    SetSetting(SettingsRecord::RedoUsed, redoUsed_);
    SetCodeList(CodeLog::Redo, redoCodes_);
    IMainWindowServices& window = Services::MainWindow();
    window.SetMovesLabel(GetSharedInt(SharedInts::MoveCount) + GetSharedInt(SharedInts::UndoCount));
    window.SetScoreLabel(GetSetting(SettingsRecord::Score));
}
