// own
#include "table/game_preparation.h"
#include "core/services/advice_boxes.h"
#include "core/services/main_window_services.h"
#include "core/settings/preferences.h"
#include "core/services/records_services.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/cards/card_sets.h"
#include "table/layouts/pile_layout.h"
#include "table/places/fan_steps.h"
#include "table/places/pile_origins.h"
#include "table/table_metrics.h"

namespace {

// The advice texts about forced card sizes, by the screen or size that forced them; each is shown
// at most once per run.

struct CardSizeNoticeText {
    CardSizeNotice notice;
    const char* firstPart;
    const char* lastPart;
    const char* key;
};

constexpr CardSizeNoticeText kCardSizeNotices[] = {
    {CardSizeNotice::Screen640,
     "Your video card's display is 640x480 pixels. For the best graphics display the screen resolution should be "
     "set to 800x600 pixels or higher. However, it's possible to play ",
     "using a predefined cards set.", "Msg_Cards_Medium_640x480"},
    {CardSizeNotice::Screen800,
     "Your video card's display is 800x600 pixels. For the best graphics display of this game the screen "
     "resolution should be set to 1024x768 pixels or higher. However, it's possible to play ",
     "using a predefined Cards set.", "Msg_Cards_Medium_800x600"},
    {CardSizeNotice::Screen1024,
     "Your video card's display is 1024x768 pixels. For the best graphics display of this game the screen "
     "resolution should be set to 1280x1024 pixels or higher. However, it's possible to play ",
     "using a predefined Cards set.", "Msg_Cards_Medium_1024x768"},
    {CardSizeNotice::Large, "You have selected the Large size Cards Set. It's possible to play ",
     "using a predefined Cards Set.", "Msg_Cards_Large"},
    {CardSizeNotice::ExtraLarge, "You have selected the Extra Large size Cards Set. It's possible to play ",
     "using a predefined Cards Set.", "Msg_Extra_Large_Cards"},
};

// The once-per-run flag of a notice; the 800x600, Large and Extra Large notices share one.
std::int16_t& NoticeShownFlag(CardSizeNotice notice)
{
    switch (notice) {
        case CardSizeNotice::Screen640:
            return MainGame->Notice640Shown();
        case CardSizeNotice::Screen1024:
            return MainGame->Notice1024Shown();
        default:
            return MainGame->CardSizeNoticeShown();
    }
}

void ShowCardSizeNotice(CardSizeNotice notice)
{
    for (const CardSizeNoticeText& text : kCardSizeNotices) {
        if (text.notice != notice)
            continue;
        std::int16_t& shown = NoticeShownFlag(notice);
        if (shown)
            return;
        shown = 1;
        ShowAdvice(text.firstPart + GetSetting(SettingsRecord::Game_name).substr(0, 50) + " " + text.lastPart, text.key,
                   0);
        return;
    }
}

// Keeps the player's card size, set and sheets aside before a smaller size is forced.
void KeepPlayersCardChoice(char current, int screenWidth, int preferred)
{
    const bool bigChoice = current == 'B' || current == 'S' || current == 'X';
    if (!(bigChoice || (screenWidth < 1100 && preferred == 3) || (screenWidth < 650 && preferred == 2))) {
        MainGame->CardSizeNoticeState() = 1;
        return;
    }
    if (!GetSetting(SettingsRecord::SavedCardSize).empty()) {
        MainGame->CardSizeNoticeState() = 1;
        return;
    }
    SetSetting(SettingsRecord::SavedCardSize, std::string(1, current));
    SetSetting(SettingsRecord::SavedCard, GetSetting(SettingsRecord::Card));
    SetSetting(SettingsRecord::SavedHasCustomizedCardsSet, GetSetting(SettingsRecord::HasCustomizedCardsSet));
    SetSetting(SettingsRecord::SavedHasAdditionalCardsSet, GetSetting(SettingsRecord::HasAdditionalCardsSet));
    WritePreference("Preference", "Customized_Cards_Set_Old_Big",
                    ReadPreference("Preference", "Customized_Cards_Set", ""));
    WritePreference("Preference", "Additional_Cards_Set_Old_Big",
                    ReadPreference("Preference", "Additional_Cards_Set", ""));
}

// Gives the kept choice back.
void RestorePlayersCardChoice()
{
    if (GetSetting(SettingsRecord::SavedCard).empty())
        return;
    SetSetting(SettingsRecord::Card_Size, GetSetting(SettingsRecord::SavedCardSize));
    SetSetting(SettingsRecord::Card, GetSetting(SettingsRecord::SavedCard));
    SetSetting(SettingsRecord::HasCustomizedCardsSet, GetSetting(SettingsRecord::SavedHasCustomizedCardsSet));
    SetSetting(SettingsRecord::HasAdditionalCardsSet, GetSetting(SettingsRecord::SavedHasAdditionalCardsSet));
    WritePreference("Preference", "Customized_Cards_Set",
                    ReadPreference("Preference", "Customized_Cards_Set_Old_Big", ""));
    WritePreference("Preference", "Additional_Cards_Set",
                    ReadPreference("Preference", "Additional_Cards_Set_Old_Big", ""));
    WritePreference("Preference", "Customized_Cards_Set_Old_Big", "");
    WritePreference("Preference", "Additional_Cards_Set_Old_Big", "");
    for (SettingField kept : {SettingsRecord::SavedCardSize, SettingsRecord::SavedCard,
                              SettingsRecord::SavedHasCustomizedCardsSet, SettingsRecord::SavedHasAdditionalCardsSet})
        SetSetting(kept, "");
}

// Forces the size the screen allows, and answers the notice that is due.
CardSizeNotice ForceCardSize(int w, int p)
{
    const char c = CurrentCardSizeLetter();
    const std::string k = GetSetting(SettingsRecord::SavedCardSize);
    const ForcedSize forced = ForcedCardSize(w, p, c, c == 'S' || k == "S", c == 'X' || k == "X");
    if (forced.letter == 0)
        return CardSizeNotice::None;
    UsePredefinedCardSize(forced.letter);
    if (MainGame->CardSizeNoticeState() != 0)
        return CardSizeNotice::None;
    MainGame->CardSizeNoticeState() = 1;
    return forced.notice;
}

}  // namespace

ForcedSize ForcedCardSize(int w, int p, char c, bool chosenS, bool chosenX)
{
    const auto to = [](char letter, CardSizeNotice notice) { return ForcedSize{letter, notice}; };
    // Rows 1 to 6 end the search when their condition holds, also when nothing changes.
    if (p == 1 && w < 650)
        return c != 'M' ? to('M', CardSizeNotice::Screen640) : ForcedSize{};
    if (p == 2 && w < 650)
        return c != 'N' ? to('N', CardSizeNotice::Screen640) : ForcedSize{};
    if (p == 2 && w < 810)
        return c != 'M' ? to('M', CardSizeNotice::Screen800) : ForcedSize{};
    if (p == 3 && w < 810)
        return c != 'N' ? to('N', CardSizeNotice::Screen800) : ForcedSize{};
    if (p == 2 && w < 1100)
        return c == 'S' || c == 'X' ? to('B', c == 'S' ? CardSizeNotice::Large : CardSizeNotice::ExtraLarge)
                                    : ForcedSize{};
    if (p == 3 && w < 1100)
        return c != 'M' ? to('M', CardSizeNotice::Screen1024) : ForcedSize{};
    if (w < 650 && (chosenS || chosenX))
        return to('B', chosenS ? CardSizeNotice::Large : CardSizeNotice::ExtraLarge);
    if (w < 810 && chosenX)
        return to(p == 1 ? 'B' : 'S', CardSizeNotice::ExtraLarge);
    if (w < 810 && p == 1 && (chosenS || chosenX))
        return to('B', chosenS ? CardSizeNotice::Large : CardSizeNotice::ExtraLarge);
    return {};
}

bool PrepareGame()
{
    PrepareGameParameters();

    const char sizeBefore = CurrentCardSizeLetter();
    const int w = TableMetrics().ScreenWidth();
    const int p = GameParams.PreferredCardSize();
    const char c = CurrentCardSizeLetter();
    const std::string k = GetSetting(SettingsRecord::SavedCardSize);
    const bool chosenS = c == 'S' || k == "S";
    const bool chosenX = c == 'X' || k == "X";
    const bool limited = (w < 650 && (p == 1 || p == 2)) || (w < 1100 && (p == 2 || p == 3)) || (w < 650 && chosenS) ||
                         (w < 810 && p == 1 && chosenS) || (w < 810 && chosenX);

    if (!limited) {
        RestorePlayersCardChoice();
    } else {
        KeepPlayersCardChoice(c, w, p);
        const CardSizeNotice due = ForceCardSize(w, p);
        if (due != CardSizeNotice::None)
            ShowCardSizeNotice(due);
        Services::MainWindow().UpdateGameWindows();
    }

    if (CurrentCardSizeLetter() != sizeBefore || MainGame->MonoSuitModeApplied() != GameParams.MonoColourSuits()) {
        ApplyCardSet();
        MainGame->MonoSuitModeApplied() = static_cast<std::int16_t>(GameParams.MonoColourSuits());
    }

    TakePilesOffTable();

    IMainWindowServices& window = Services::MainWindow();
    window.EnableAutoplayButtons(GameParams.AutoplayAvailable() != 0);
    window.SetMenuItemEnabled(MainMenuItem::TutorSuggestMove, GameParams.TutorAllowed() == 1);
    window.SetMenuItemEnabled(MainMenuItem::TutorDemo, GameParams.TutorAllowed() == 1);
    const bool allowed = GameParams.SaveDisabled() != 1;
    window.EnableSaveButtons(allowed);
    window.SetMenuItemEnabled(MainMenuItem::SnapshotPosition, allowed);
    window.SetMenuItemEnabled(MainMenuItem::HoldAndExit, allowed && Services::Records().SavedGamesAvailable());
    window.EnableUndoButtons(allowed);

    SetFanSteps();
    LayoutTable();
    return true;
}
