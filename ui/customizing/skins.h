#pragma once
// Window skins: a skin is found by name in a catalogue beside its library (lines key=value, the
// value a skin's name, the key its resource of kind "SKINS" in the library), first in the main
// skin library "zubk.rgf" of the program folder, then in the add-on "K01.rgf" of the folder "plus".
// A skin is our own (platform/skin_look.h): a toolbar picture with its colours. The skin
// component SkinData1 keeps the skin loaded last and whether it is applied; the main window
// paints its skinned toolbars, menu bar and status bar from it (TfrmMain::SetSkinsActive).

// own
#include "platform/skin_look.h"

// std
#include <string>

inline constexpr char MainSkinLibrary[] = "zubk.rgf";
inline constexpr char MainSkinCatalogue[] = "zubk.dat";
inline constexpr char AddOnSkinLibrary[] = "K01.rgf";
inline constexpr char AddOnSkinCatalogue[] = "K01.dat";

// The key of the first catalogue line holding "=" whose text after the first "=", without
// trailing blanks, equals the value without trailing blanks (letter case counts). False (and an
// empty key) for an empty value, a missing catalogue or no such line.
bool CatalogueKeyByValue(const std::string& catalogue, const std::string& value, std::string& key);

// Loads the named skin from a library through its catalogue. A missing main library (a path
// without "plus") is reported as "File not found: " + the path; a missing add-on stays silent.
bool LoadSkinFromLibrary(const std::string& library, const std::string& catalogue, const std::string& name);

// The main library first, then the add-on; true when a skin was loaded. The component's Active
// flag follows the answer.
bool ApplySkinByName(const std::string& name);

// The skin component: the skin loaded last (its library's path and key) and the Active flag.
struct SkinComponent {
    bool active = false;
    std::string skinFile;
    SkinLook look;
};
SkinComponent& SkinData1();
// Skins switched off: the skin file cleared and the component inactive.
void ClearSkin();
