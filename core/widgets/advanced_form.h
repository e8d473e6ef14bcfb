#pragma once
// The base form of the program's dialogs. Its one job is the dialog font: the forms are laid out
// for "Tahoma"; on a system without that font the form and its labels, group boxes, buttons,
// panels, combo boxes and sort grids that ask for "Tahoma" take "MS Sans Serif" instead (the
// program bundles both as metric-compatible clones), while check boxes, edits, lists and trees
// keep their fonts. Whether "Tahoma" is there is asked once per run.

// Qt
#include <QDialog>

// std
#include <functional>
#include <string>
#include <vector>

// 0 until the first form is made; then DialogFontTahoma or DialogFontFallback for the whole run.
inline constexpr int DialogFontTahoma = 10;
inline constexpr int DialogFontFallback = 11;
extern int DialogFontChoice;

inline constexpr char kDialogFontName[] = "Tahoma";
inline constexpr char kDialogFallbackFontName[] = "MS Sans Serif";

// True when a font family of that name is installed (registered application fonts included),
// compared without regard to case.
bool FontInstalled(const std::string& name);

// Lists the installed font families; the default asks Qt's font database. Tests install a list of
// their own; nullptr puts the default back.
void SetFontEnumerator(std::function<std::vector<std::string>()> enumerator);

// The width a window's title bar needs to show the title whole: the text in the title font and
// room for the window's icon and buttons.
int TitleBarWidth(const QString& title);
// Makes a window at least as wide as its title bar needs, through its layout when it has one (a
// layout that fixes the window's size takes the width as a minimum); nothing when it is as wide
// already. Call it again after the title or the layout changed.
void FitWidthToTitle(QWidget& window);

class C_TAdvancedForm : public QDialog {
    Q_OBJECT
public:
    // Decides DialogFontChoice when it is not yet decided and, on the fallback, gives the form
    // itself the fallback font, which the controls made afterwards inherit.
    explicit C_TAdvancedForm(QWidget* owner = nullptr);

    // The rule for the controls: on the fallback every control of the form that is (or derives
    // from) a label, group box, button, panel, combo box, sort grid or tab widget and asks for
    // "Tahoma" is given "MS Sans Serif"; other controls keep the font they show. Runs by itself
    // before the form is first shown; forms that add controls later call it again.
    void ApplyDialogFont();

protected:
    bool event(QEvent* event) override;

private:
    bool fontApplied_ = false;
};
