#pragma once
// The preferences that start-up copies from Cfg.dat into the settings record and the game object,
// in the order start-up reads them, with their defaults. What only the main window's controls use
// (toolbar look, status panels, automatic play) comes back in StartupPreferences for the window to
// apply.

// std
#include <string>

class IniFile;

// Values that land in the main window's controls rather than in the settings record.
struct StartupPreferences {
    bool useSkins = false;
    std::string skinName;
    bool toolBarLarge = true;
    bool toolBarFlat = true;
    bool showTime = true;
    bool showScore = true;
    bool showMoves = false;
    // AutoPlay_All_Games is 1 and AutoPlay is "Y": the Autoplay command starts switched on.
    bool autoPlayOn = false;
    // The older favourites section still holds entries and must be carried over.
    bool migrateOldFavourites = false;
};

// The button-face colour of the desktop as the preferences store colours.
inline constexpr int ButtonFaceColourValue = -2147483633;

// Reads every start-up key of the open preferences file into its place. `lowColourScreen` is true
// on a display of 256 colours or fewer (card set 3 by default). A stored card set 5 becomes set 1
// and is written back. Does not touch the player, the run counter or the game list: start-up does
// those after it.
StartupPreferences ReadStartupPreferences(IniFile& ini, bool lowColourScreen);

// The default start-up gives a key it copies as read into the settings record (the sound, random
// look and play switches); empty for any other key.
std::string CopiedPreferenceDefault(const std::string& key);

// [Preference] ToolBar_Large: "Y" (the default) for large toolbar icons.
std::string ReadToolBarLarge();
// [Preference] ToolBar_XP is "Y" (the default on this system): the XP look of menus and toolbars.
bool ReadToolBarXP();
void WriteToolBarXP(bool xp);
