#pragma once
// Play that nobody sees: moves made on the model only to learn where they lead, and taken back.
// The asking routines of the legal actions hold a box or an animation back for one press; the
// demonstration's look-ahead plays whole lines of moves and holds everything a player would notice
// back for as long as it looks:
//
// - HeldMessages: no box is shown (each is answered as its last button would be), no beep;
// - HeldWaits: the pauses that pace play for the eye (a stock pressed, a card's flight) take no
//   time;
// - NoAnimationScope: no card flies and no redeal sounds;
// - QuietTableServices: the table's geometry and hit tests answer as the table's own, and nothing
//   is drawn on the window or into the back buffer (what a family draws there itself is undone at
//   the end); the drag picture only keeps its place;
// - QuietPlaySteps: the steps of play keep the rules, the score, the fill and automatic play, and
//   leave out the undo steps, the waits, the sounds and the hint history;
// - QuietMoveFollowUps: a move's follow-ups that belong to the window (the scroll bar a long
//   column needs, which lays the table out again, and the marks of full foundations) are left out;
// - TrialPlay: all of them, and ScopedTrialEnds (a move that ends the game ends it in the model
//   only), with the table, the game's entries, the drag state and the histories put back when it
//   ends, and the move and score labels showing the table's own again.

// own
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/game/end_game.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "platform/pixel_rect.h"

// std
#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The message boxes a probed press would show (a press the rules refuse tells the player why),
// held for as long as it lives: none is shown, and each is answered as its last button would be
// (Cancel or No, where a box asks).
class HeldMessages final : public IMessageBoxes {
public:
    HeldMessages() : shown_(Services::Messages()) { Services::SetMessages(this); }
    ~HeldMessages() override { Services::SetMessages(&shown_); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    MessageResult Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override;
    void Beep() override {}

private:
    IMessageBoxes& shown_;
};

// The program clock with its waits held, installed for as long as it lives: a wait returns at once,
// its time counted as passed on this clock only (so a wait that looks at the clock until its end
// ends), the time of day and the ticks otherwise the installed clock's own.
class HeldWaits final : public IClock {
public:
    HeldWaits() : clock_(Services::Clock()) { Services::SetClock(this); }
    ~HeldWaits() override { Services::SetClock(&clock_); }
    HeldWaits(const HeldWaits&) = delete;
    HeldWaits& operator=(const HeldWaits&) = delete;

    std::int64_t TickMs() override { return TickUs() / 1000; }
    std::int64_t TickUs() override { return clock_.TickUs() + skippedUs_; }
    LocalDateTime Now() override { return clock_.Now(); }
    void SleepMs(int ms) override { skippedUs_ += ms > 0 ? static_cast<std::int64_t>(ms) * 1000 : 0; }
    void SleepUntilUs(std::int64_t deadlineUs) override
    {
        const std::int64_t nowUs = TickUs();
        if (deadlineUs > nowUs)
            skippedUs_ += deadlineUs - nowUs;
    }

private:
    IClock& clock_;
    std::int64_t skippedUs_ = 0;
};

// The settings that make a press fly its cards and sound, off for as long as it lives.
class NoAnimationScope {
public:
    NoAnimationScope();
    ~NoAnimationScope();
    NoAnimationScope(const NoAnimationScope&) = delete;
    NoAnimationScope& operator=(const NoAnimationScope&) = delete;

private:
    const std::array<SettingField, 4> fields_ = {SettingsRecord::Cards_Animate, SettingsRecord::Redeal_Animation,
                                                 SettingsRecord::Sounds_Redeal,
                                                 SettingsRecord::Sounds_Redeal_Without_Animation};
    std::array<std::string, 4> saved_;
};

// The table's services without their drawing, installed for as long as it lives: the geometry and
// the hit tests are the installed services' own; a flight or a drag only leaves the drag state
// where its end would (no card held, the picture at the end place). The table's pictures are kept
// at its start and given back at its end, so that what a special family draws on them itself
// leaves no trace either.
class QuietTableServices final : public ITableServices {
public:
    QuietTableServices();
    ~QuietTableServices() override;
    QuietTableServices(const QuietTableServices&) = delete;
    QuietTableServices& operator=(const QuietTableServices&) = delete;

    int CardWidth() override { return inner_.CardWidth(); }
    int CardHeight() override { return inner_.CardHeight(); }
    int ShadowOffset() override { return inner_.ShadowOffset(); }
    PileView DescribePile(const std::string& pileName) override { return inner_.DescribePile(pileName); }
    int PileCardTop(const std::string& pileName, int pileIndex, int n, bool flag) override
    {
        return inner_.PileCardTop(pileName, pileIndex, n, flag);
    }
    int PileCardLeft(const std::string& pileName, int pileIndex, int n, bool flag) override
    {
        return inner_.PileCardLeft(pileName, pileIndex, n, flag);
    }
    int PileBottom(const std::string& pileName) override { return inner_.PileBottom(pileName); }
    int TableauLeft(int i) override { return inner_.TableauLeft(i); }
    int TableauTop(int i) override { return inner_.TableauTop(i); }
    int TableauFanCardLeft(int k, int pileIndex) override { return inner_.TableauFanCardLeft(k, pileIndex); }
    bool FindTableauFanCardLeft(int& x, int card, int pileIndex) override
    {
        return inner_.FindTableauFanCardLeft(x, card, pileIndex);
    }
    void GridCardPlace(int& x, int& y, int& code, int position, int pileIndex) override
    {
        inner_.GridCardPlace(x, y, code, position, pileIndex);
    }
    bool FindGridCardPlace(int pileIndex, int card, int& x, int& y) override
    {
        return inner_.FindGridCardPlace(pileIndex, card, x, y);
    }
    void HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right,
                      int& top, int& left) override
    {
        inner_.HitTestTable(x, y, card, name, emptyAllowed, bottom, right, top, left);
    }
    bool GetCardRect(int card, int& left, int& top, int& right, int& bottom) override
    {
        return inner_.GetCardRect(card, left, top, right, bottom);
    }
    bool FindCardPoint(int card, int& x, int& y) override { return inner_.FindCardPoint(card, x, y); }
    bool CardPlace(int card, int& x, int& y) override { return inner_.CardPlace(card, x, y); }
    void SetDragRects(int left, int top, int right, int bottom) override
    {
        inner_.SetDragRects(left, top, right, bottom);
    }

    bool MoveDragImage(int x, int y, bool stamp, bool fixCorners) override;
    void ShiftDragImageByShadow() override;
    void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast,
                         bool shadowAdjust, bool build) override;
    void FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX, int startY,
                       bool faceDown) override;
    void FlyCard(int card, int fromX, int fromY, int toX, int toY) override;
    void FlyCardShowing(int card, bool faceDown, int fromX, int fromY, int toX, int toY, bool stampAtEnd) override;
    // Everything else draws, and draws nothing here (the defaults of the services).

private:
    // The drag state a flight leaves: no card held, a picture one card high at (x, y).
    void HoldNoCardAt(int x, int y);

    ITableServices& inner_;
};

// The installed steps of play with what a player would notice left out: the rules, the score, the
// fill of empty piles and automatic play are the installed steps' own; no undo step is kept, the
// hint history stays, and nothing waits, sounds or points.
class QuietPlaySteps final : public IPlaySteps {
public:
    QuietPlaySteps() : inner_(PlaySteps::Get()) { PlaySteps::Set(this); }
    ~QuietPlaySteps() override { PlaySteps::Set(&inner_); }
    QuietPlaySteps(const QuietPlaySteps&) = delete;
    QuietPlaySteps& operator=(const QuietPlaySteps&) = delete;

    void ExecuteMove(int card, const std::string& pileName) override { inner_.ExecuteMove(card, pileName); }
    bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                           bool pileFlag, int pileIndex) override
    {
        return inner_.CheckBuildingRule(top, card, firstCard, base, direction, code, foundationMode, pileFlag,
                                        pileIndex);
    }
    void AddScore(int cards) override { inner_.AddScore(cards); }
    void UpdateScore() override { inner_.UpdateScore(); }
    bool IsGameWon() override { return inner_.IsGameWon(); }
    bool AutoplayToFoundations(bool ask) override { return inner_.AutoplayToFoundations(ask); }
    void AutoFillTableaus() override { inner_.AutoFillTableaus(); }

private:
    IPlaySteps& inner_;
};

// The follow-ups of a move that reach the window, off for as long as it lives: the scroll bar a
// column grown past the window's bottom asks for (showing it lays the table out again, narrower, and
// draws it) and the marks of full foundations. The game's entry of the table's bottom is put back
// with the position, so the move made for real asks for the scroll bar again.
class QuietMoveFollowUps {
public:
    QuietMoveFollowUps();
    ~QuietMoveFollowUps();
    QuietMoveFollowUps(const QuietMoveFollowUps&) = delete;
    QuietMoveFollowUps& operator=(const QuietMoveFollowUps&) = delete;

private:
    std::function<void()> adjustTableScrollBar_;
    std::function<void(int)> markFullFoundations_;
};

// A position of a trial line to come back to: the table with its counters, the game's entries and
// the drag state.
class TrialPoint {
public:
    TrialPoint() { Take(); }
    void Take();
    void Back() const;

private:
    TableSnapshot table_;
    decltype(MainGame->P) entries_{};
    PixelRect dragRect_;
    int dragHeight_ = 0;
    int grabX_ = 0;
    int grabY_ = 0;
    int skipNextClick_ = 0;
};

// Everything above for as long as it lives, over the table as it stood at its start: Back() puts
// that table back between two trial lines, and the end puts back the table, the game's entries,
// the drag state, the undo and redo histories and their logs, and shows the move and score labels
// of the table again.
class TrialPlay {
public:
    TrialPlay();
    ~TrialPlay();
    TrialPlay(const TrialPlay&) = delete;
    TrialPlay& operator=(const TrialPlay&) = delete;

    void Back() const { start_.Back(); }

private:
    TrialPoint start_;
    SnapshotHistory undo_;
    SnapshotHistory redo_;
    std::string undoUsed_;
    std::string redoUsed_;
    std::string redoCodes_;
    HeldMessages held_;
    HeldWaits waits_;
    NoAnimationScope still_;
    QuietTableServices tableServices_;
    QuietPlaySteps steps_;
    QuietMoveFollowUps followUps_;
    ScopedTrialEnds ends_;
};
