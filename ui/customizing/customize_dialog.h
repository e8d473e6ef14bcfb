#pragma once
// The customize dialog TfrmCustomize ("Customize"): how the table looks and behaves. Its notebook
// is built from a list of pages (CustomizePage); below the pages are OK, "A&dvanced..." (the
// advanced options, ui/customizing/advanced_options_dialog.h) and Cancel.
//
// While the dialog is open nothing reaches Cfg.dat: a look preview writes the look into the
// settings record and hands the names of customized and add-on items to the drawing directly
// (ScopedLookNames), and the close without OK (Cancel, the close box, the winning-animation
// preview) puts the look the table had at opening back. Only OK writes the preferences, and of
// them only the keys whose value changed.
//
// How a page plugs in (the seam): derive from CustomizePage, give it its notebook index (the
// number the openers pass: 0 General, 1 Cards, 2 Decks, 3 Backgrounds, 4 Skins, 5 Animations,
// 6 Sounds) and its caption, and add its factory to BuiltInCustomizePages
// (ui/customizing/customize_page_list.cpp). The dialog then calls, in this order:
//   Load        at creation: fill the controls from the preferences file and the settings record;
//   Shown       whenever the page becomes the current one;
//   CheckOk     at OK, before anything is written: a refusal text keeps the dialog open on the page;
//   ChooseLook  for a look preview and at OK: the page's part of the table's look;
//   Save        at OK: the page's keys (PreferenceWrites writes only changed ones) and its values
//               in the settings record and the game object;
//   Revert      at a close without OK: undo what the page showed outside the table's look (a skin).
// A page shows a look preview with TfrmCustomize::PreviewLook().

// own
#include "core/widgets/advanced_form.h"
#include "core/settings/settings_record.h"

// std
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IniFile;
class QPushButton;
class QTabWidget;
class TfrmCustomize;

// What the dialog asks of the main window.
class ICustomizeHost {
public:
    virtual ~ICustomizeHost() = default;
    // Rebuilds the table from the look in the settings record (card set, fan steps, card back,
    // layout, background, drawing) and updates the game windows.
    virtual void RebuildTableLook() = 0;
    // The toolbar size and flat buttons, applied without storing; the size also applies the
    // Statusbar preference.
    virtual void ApplyToolbarLook(bool large, bool flat) = 0;
    // The time, score and moves panels shown or hidden without storing.
    virtual void ShowStatusPanels(bool time, bool score, bool moves) = 0;
    // The main window's pointer: 10 the default one, any other number that pointer.
    virtual void SetMainPointer(int pointerNumber) = 0;
    // Plays a winning animation with the dialog hidden, at the speed given (the stored speed comes
    // back afterwards); a click or a key ends it.
    virtual void PlayWinningPreview(const std::string& style, int seconds, int speed) = 0;
    // The skin of that name shown without storing; an empty name shows the window without skins.
    virtual void ApplySkin(const std::string& name) = 0;
};

// The fifteen settings fields of the table's look that a preview changes and a close without OK
// puts back, and the names of customized and add-on items handed to the drawing.
struct TableLook {
    static const std::array<SettingField, 15>& Fields();
    // The look the settings record holds now (no names handed over).
    static TableLook FromSettings();
    void ToSettings() const;
    void Set(SettingField field, const std::string& value);
    std::string Get(SettingField field) const;

    std::array<std::string, 15> values;
    // Preference key ("Customized_Deck", ...) -> name, for the keys the look changes.
    std::map<std::string, std::string> names;
};

// The keys OK writes: a key reaches the file only when its value differs from the file's (a key
// the file lacks counts as holding its fallback).
class PreferenceWrites {
public:
    explicit PreferenceWrites(IniFile& cfg) : cfg_(cfg) {}
    void Put(const std::string& section, const std::string& key, const std::string& value,
             const std::string& fallback);
    void Put(const std::string& key, const std::string& value, const std::string& fallback)
    {
        Put("Preference", key, value, fallback);
    }
    void PutYesNo(const std::string& key, bool on, const std::string& fallback) { Put(key, on ? "Y" : "N", fallback); }
    void PutInt(const std::string& key, int value, int fallback)
    {
        Put(key, std::to_string(value), std::to_string(fallback));
    }
    IniFile& File() { return cfg_; }

private:
    IniFile& cfg_;
};

class CustomizePage {
public:
    explicit CustomizePage(TfrmCustomize& dialog) : dialog_(dialog) {}
    virtual ~CustomizePage() = default;
    CustomizePage(const CustomizePage&) = delete;
    CustomizePage& operator=(const CustomizePage&) = delete;

    virtual int Index() const = 0;
    virtual const char* Caption() const = 0;
    // The page's widget (the notebook takes it over).
    virtual QWidget* Widget() = 0;
    virtual void Load(const IniFile& cfg) = 0;
    virtual void Shown() {}
    virtual std::string CheckOk() const { return {}; }
    virtual void ChooseLook(TableLook&) const {}
    virtual void Save(PreferenceWrites& out) = 0;
    virtual void Revert() {}

protected:
    TfrmCustomize& dialog_;
};

using CustomizePageFactory = std::unique_ptr<CustomizePage> (*)(TfrmCustomize&);
// The pages the dialog is built from (ui/customizing/customize_page_list.cpp).
std::vector<CustomizePageFactory> BuiltInCustomizePages();

// The values of the advanced options: loaded with the dialog, edited by "A&dvanced...", written
// by the dialog's OK.
struct AdvancedValues {
    bool confirmOnExit = false;
    bool confirmQuitGame = false;
    bool confirmEnterHiScores = true;
    bool gameWonDialog = true;
    bool tipsAtStartUp = false;
    int undoLevel = 0;  // 0 unlimited, 1 one step, 2 disabled
    bool holdAndExitMessage = false;
    int holdAndExitSilent = 0;  // 0 abandon (a loss), 1 finish later
    bool disableStatistics = false;
    int autoplayMode = 1;  // 1 all games, 2 each game, 3 off at the beginning
    std::string autoplayGames;
    // 5-character entries: a customized game's 4-digit code and its "Y"/"N".
    std::string customAutoplay;
    bool dragAndDrop = true;
    int foundationMark = 0;
    int foundationColour = 0;
    int pointer = 10;
};

// The speed table: slider positions 1 to 5 stand for Speed_Move_Card 50, 25, 10, 3 and 0. A stored
// speed between two of them shows the position of the nearest slower one.
int SpeedToTrackBar(int speed);
int TrackBarToSpeed(int position);

class TfrmCustomize : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmCustomize(ICustomizeHost& host, QWidget* owner = nullptr);
    ~TfrmCustomize() override;

    QTabWidget* TabbedNotebook1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAdvanced = nullptr;
    QPushButton* btnCancel = nullptr;

    ICustomizeHost& Host() { return host_; }
    AdvancedValues& Advanced() { return advanced_; }
    // The page of that notebook index; nullptr when the dialog has none.
    CustomizePage* Page(int index) const;
    // Shows the page of that index (the first page when there is none).
    void ShowPage(int index);
    // A page beyond the built-in list, added after creation (loaded at once); for tests.
    void AddPage(std::unique_ptr<CustomizePage> page);

    // The look the pages choose now, shown on the table until the dialog closes; Cfg.dat is not
    // touched.
    void PreviewLook();
    // The look at opening, put back by a close without OK.
    const TableLook& SavedLook() const { return savedLook_; }

    void btnOKClick();
    void btnCancelClick();
    void btnAdvancedClick();
    // The winning-animation preview: the dialog closes (as Cancel does) and asks its opener to play.
    void RequestWinningPreview();
    bool WinningPreviewRequested() const { return winningPreviewRequested_; }
    void ClearWinningPreviewRequest() { winningPreviewRequested_ = false; }
    // What the winning preview plays (from the Animations page).
    std::string winningStyle;
    int winningSeconds = 30;
    int winningSpeed = 10;

protected:
    void done(int result) override;

private:
    void LoadPreferences();
    TableLook ChosenLook() const;
    void ApplyLookToTable(const TableLook& look);
    void CloseSteps();

    ICustomizeHost& host_;
    std::vector<std::unique_ptr<CustomizePage>> pages_;
    AdvancedValues advanced_;
    TableLook savedLook_;
    // True until OK: the close puts the look of the opening back.
    bool restoreOnClose_ = true;
    bool winningPreviewRequested_ = false;
    bool closed_ = false;
};

// Loads the advanced values from the preferences file and the settings record.
AdvancedValues LoadAdvancedValues(const IniFile& cfg);
// Writes them (only the changed keys) and sets the settings record and the game object.
void SaveAdvancedValues(const AdvancedValues& values, PreferenceWrites& out);

// ShowCustomizeDialog (page): the dialog for one modal use on that page; while it closes for the
// winning-animation preview, the preview plays and the same dialog shows again. True after OK.
bool ShowCustomizeDialog(ICustomizeHost& host, int page, QWidget* owner);
