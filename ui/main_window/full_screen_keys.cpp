// own
#include "ui/main_window/full_screen_keys.h"

// Qt
#include <Qt>

namespace {

// Whether a row asks for a modifier to be down, up, or does not care.
enum class ModifierRule { Any, Down, Up };

struct FullScreenKeyRow {
    int key;
    ModifierRule ctrl;
    ModifierRule shift;
    const char* menuItem;
    const char* guardButton;
};

// In the order the rows are tried.
constexpr FullScreenKeyRow kFullScreenKeyRows[] = {
    {Qt::Key_F2, ModifierRule::Up, ModifierRule::Any, "mnuNew", ""},
    {Qt::Key_F12, ModifierRule::Down, ModifierRule::Up, "mnuOpen", ""},
    {Qt::Key_F2, ModifierRule::Down, ModifierRule::Any, "mnuRestartGame", "tbRestart_Small"},
    {Qt::Key_F3, ModifierRule::Any, ModifierRule::Any, "mnuSelect", ""},
    {Qt::Key_F, ModifierRule::Down, ModifierRule::Down, "mnuRandomFavorites", ""},
    {Qt::Key_A, ModifierRule::Down, ModifierRule::Down, "mnuRandomAll", ""},
    {Qt::Key_F12, ModifierRule::Down, ModifierRule::Down, "mnuSave", "tbSave_Small"},
    {Qt::Key_L, ModifierRule::Down, ModifierRule::Any, "mnuPlayers", ""},
    {Qt::Key_Z, ModifierRule::Down, ModifierRule::Any, "mnuUndo", "tbUndo_Small"},
    {Qt::Key_Y, ModifierRule::Down, ModifierRule::Any, "mnuRedo", "tbRedo_Small"},
    {Qt::Key_P, ModifierRule::Down, ModifierRule::Any, "mnuPause", ""},
    {Qt::Key_Q, ModifierRule::Down, ModifierRule::Any, "mnuQuitGame", ""},
    {Qt::Key_F7, ModifierRule::Any, ModifierRule::Any, "mnuAutoPlay", "tbAutoplay_Small"},
    {Qt::Key_F11, ModifierRule::Any, ModifierRule::Any, "mnuFullScreen", ""},
    {Qt::Key_F4, ModifierRule::Any, ModifierRule::Any, "mnuGameStatistics", ""},
    {Qt::Key_F9, ModifierRule::Any, ModifierRule::Any, "mnuHiScores", ""},
    {Qt::Key_F5, ModifierRule::Any, ModifierRule::Any, "mnuGameInformation", ""},
    // "m" shows a legal move through the key press, not here.
    {Qt::Key_M, ModifierRule::Any, ModifierRule::Any, "", ""},
    {Qt::Key_A, ModifierRule::Down, ModifierRule::Any, "mnuAddFavorites", ""},
    {Qt::Key_F, ModifierRule::Down, ModifierRule::Any, "mnuOrganizeFavorite", ""},
    {Qt::Key_U, ModifierRule::Down, ModifierRule::Any, "mnuCustomize", ""},
    {Qt::Key_R, ModifierRule::Down, ModifierRule::Any, "mnuCustomizeRules", ""},
    {Qt::Key_F8, ModifierRule::Any, ModifierRule::Any, "mnuCardCounter", ""},
    {Qt::Key_F1, ModifierRule::Any, ModifierRule::Any, "mnuRules", ""},
};

bool ModifierMatches(ModifierRule rule, bool down)
{
    return rule == ModifierRule::Any || (rule == ModifierRule::Down) == down;
}

}  // namespace

FullScreenCommand FullScreenCommandFor(int key, bool ctrl, bool shift)
{
    for (const FullScreenKeyRow& row : kFullScreenKeyRows) {
        if (row.key == key && ModifierMatches(row.ctrl, ctrl) && ModifierMatches(row.shift, shift))
            return {row.menuItem, row.guardButton};
    }
    return {};
}
