#pragma once
// The settings record: the current preferences and the working values of the run, held in three
// text blocks and addressed by (position, width). Positions 1-249 lie in the first block,
// 251-499 in the second, 501-999 in the third; 250, 500 and 1000 and above address nothing.

// std
#include <string>

struct SettingField {
    int position;
    int width;
};

namespace SettingsRecord {
// Every field of the record, by position and width.
inline constexpr SettingField IniFileName{1, 20};
inline constexpr SettingField Back_Card{21, 3};
inline constexpr SettingField Card{24, 3};
inline constexpr SettingField Background_def{27, 1};
inline constexpr SettingField Background_Col{28, 15};
inline constexpr SettingField Background_bmp{43, 4};
inline constexpr SettingField Background_Fixed_Col{47, 15};
inline constexpr SettingField Game{62, 4};
inline constexpr SettingField Show_Time{66, 1};
inline constexpr SettingField Cards_Animate{67, 1};
inline constexpr SettingField Language{68, 6};
inline constexpr SettingField Speed_Move_Card{74, 2};
inline constexpr SettingField UserDefault{77, 30};
inline constexpr SettingField SessionWon{112, 4};
inline constexpr SettingField SessionLost{116, 4};
inline constexpr SettingField ScoringMode{120, 2};
inline constexpr SettingField Score{122, 6};
inline constexpr SettingField Card_Size{128, 1};
inline constexpr SettingField SavedCard{129, 3};
inline constexpr SettingField Fade_Background{135, 1};
inline constexpr SettingField Show_Score{136, 1};
inline constexpr SettingField Undo_Enabled{137, 1};
inline constexpr SettingField UndoUsed{138, 1};
inline constexpr SettingField RedoUsed{139, 1};
inline constexpr SettingField Sounds_Enabled{141, 1};
inline constexpr SettingField Sounds_About{142, 1};
inline constexpr SettingField Sounds_Autoplay{143, 1};
inline constexpr SettingField Sounds_GameWon{144, 1};
inline constexpr SettingField Sounds_NewGame{145, 1};
inline constexpr SettingField Sounds_Redo{146, 1};
inline constexpr SettingField Sounds_Restart{147, 1};
inline constexpr SettingField Sounds_Splash{148, 1};
inline constexpr SettingField Sounds_Shuffle{149, 1};
inline constexpr SettingField Sounds_Undo{151, 1};
inline constexpr SettingField Random_Background{152, 1};
inline constexpr SettingField GameNumber{153, 15};
inline constexpr SettingField Sounds_HiScores{171, 1};
inline constexpr SettingField Cursor{172, 2};
inline constexpr SettingField Sounds_NewHiScores{174, 1};
inline constexpr SettingField Sounds_Pairing{175, 1};
inline constexpr SettingField Sounds_Stock{176, 1};
inline constexpr SettingField Sounds_Tableau{177, 1};
inline constexpr SettingField Cards_Shadowed{178, 1};
inline constexpr SettingField Piles_TT{179, 1};
inline constexpr SettingField Sounds_FaceUp{180, 1};
inline constexpr SettingField Sounds_CardDown{181, 1};
inline constexpr SettingField Sounds_CardUp{182, 1};
inline constexpr SettingField Sounds_Redeal{183, 1};
inline constexpr SettingField Sounds_Foundation{184, 1};
inline constexpr SettingField ConfirmQuitGame{185, 1};
inline constexpr SettingField ConfirmEnterHiScores{186, 1};
inline constexpr SettingField Random_Card{187, 1};
inline constexpr SettingField Random_Deck{188, 1};
inline constexpr SettingField Game_name{189, 50};
inline constexpr SettingField Automatic_FaceUp{239, 1};
inline constexpr SettingField SavedCardSize{240, 1};
inline constexpr SettingField Deal_Animation{241, 1};
inline constexpr SettingField Redeal_Animation{242, 1};
inline constexpr SettingField VertScrollBar{243, 1};
inline constexpr SettingField Show_ToolTips{244, 1};
inline constexpr SettingField ShowPilesSize{245, 1};
inline constexpr SettingField HasCustomizedBackground{246, 1};
inline constexpr SettingField RightClick_To_Foundations{247, 1};
inline constexpr SettingField RightClick_To_Tableaus{248, 1};
inline constexpr SettingField DoubleClick_To_Foundations{249, 1};
inline constexpr SettingField DoubleClick_To_Tableaus{251, 1};
inline constexpr SettingField Sounds_Redeal_Without_Animation{252, 1};
inline constexpr SettingField Show_Main_Popup_Menu{253, 1};
inline constexpr SettingField MemoryWarning{254, 1};
inline constexpr SettingField Show_Partial_Hidden_Card{255, 1};
inline constexpr SettingField HasCustomizedDeck{256, 1};
inline constexpr SettingField HasCustomizedCardsSet{257, 1};
inline constexpr SettingField HasAdditionalCardsSet{258, 1};
inline constexpr SettingField HasAdditionalDeck{259, 1};
inline constexpr SettingField HasAdditionalBackground{260, 1};
inline constexpr SettingField SavedHasCustomizedCardsSet{261, 1};
inline constexpr SettingField SavedHasAdditionalCardsSet{262, 1};
inline constexpr SettingField BookmarkFile{701, 200};
}  // namespace SettingsRecord

// The field's text without trailing blanks; empty for a field never written or a position that
// addresses nothing.
std::string GetSetting(int position, int width);
inline std::string GetSetting(SettingField f) { return GetSetting(f.position, f.width); }

// Stores a text in a field: leading blanks dropped, then cut or padded with blanks to the width.
// A field that reaches past its block's end lengthens the block.
void SetSetting(int position, int width, const std::string& value);
inline void SetSetting(SettingField f, const std::string& value) { SetSetting(f.position, f.width, value); }

// Convenience forms used all over the program.
bool SettingIsYes(SettingField f);                 // the field holds "Y"
int SettingInt(SettingField f, int fallback = 0);  // decimal text; fallback when not a number
void SetSettingInt(SettingField f, int value);     // plain decimal text
void SetSettingPadded(SettingField f, int value);  // zero-padded to the width; -1 in 4 gives "-001"

// With reset true: all three blocks become 250 blanks and "Cfg.dat" is stored as the file name.
void ResetSettings(bool reset);
void InitSettings();
void DoneSettings();
// "0000" in the counters of games won and lost in this run.
void ResetSessionCounters();

// The raw blocks, for tests and diagnostics (index 0 to 2).
const std::string& SettingsBlock(int index);
