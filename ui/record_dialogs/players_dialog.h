#pragma once
// The players dialog (TfrmPlayers): the players of [Users] in the preferences, added, renamed and
// deleted through the name dialog (TfrmPlayers2), and the choice of the current player. A rename
// or a deletion reaches the player's records at once (statistics, log, hi-scores, progress file);
// the list itself is written when the dialog closes, the current player changes only through
// Select. Every name typed passes PlayerNameProblem (core/text/record_name.h), and names already stored
// are checked again at Select, at the close and at the first start.

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// [Users] holds this many places; the dialog refuses a player more.
inline constexpr int MaxPlayers = 20;

// The name dialog: a new player's name ("Add a player") or a player's new name ("Edit a player").
// OK and Cancel only give the result; the players dialog checks the name.
class TfrmPlayers2 : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmPlayers2(bool newPlayer, const QString& name, QWidget* owner);

    QLineEdit* edtOperatore = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

class TfrmPlayers : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmPlayers(QWidget* owner);

    QListWidget* lboOperatori = nullptr;
    QToolButton* tbNew = nullptr;
    QToolButton* tbEdit = nullptr;
    QToolButton* tbDelete = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QLabel* lblRename1 = nullptr;
    QLabel* lblRename2 = nullptr;

    // True when every listed name can be used; else the first that cannot is named in a message,
    // selected, and the answer is false.
    bool CheckPlayerNames();
    // New (true) or rename the selected player (false), asking until a usable name is given or
    // the player cancels.
    void EditPlayer(bool newPlayer);
    void DeletePlayer();
    void Select();
    void UpdateButtons();

    // The names listed, in their order.
    std::vector<std::string> Players() const { return players_; }
    // After the dialog: whether Select made another player the current one.
    bool PlayerChanged() const { return playerChanged_; }

protected:
    // Cancel and the window's close: the dialog stays while a stored name cannot be used.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const std::string& select);
    std::string SelectedName() const;
    bool NameExists(const std::string& name) const;
    void SavePlayers(const std::string& name);

    std::vector<std::string> players_;
    std::string openingPlayer_;
    bool listChanged_ = false;
    bool saveOnClose_ = false;
    bool playerChanged_ = false;
};

// File > Players, the open-a-game dialog's "Players..." and the first start: the dialog, modal.
// With onlyWhenNamesFail the dialog shows only when a stored name cannot be used. True when the
// current player changed.
bool ShowPlayersDialog(QWidget* owner, bool onlyWhenNamesFail = false);

// The row of a dialog's two buttons, right-aligned: the default one ("btnOK") and the one that
// leaves (named cancelName), made on the form.
QHBoxLayout* DialogButtonRow(QWidget* form, QPushButton*& ok, const char* okCaption, QPushButton*& cancel,
                             const char* cancelCaption, const char* cancelName = "btnCancel");

// The players that can be chosen, in list order (stored names that cannot be used are left out:
// no game is dealt to a name the records refuse).
void FillPlayersCombo(QComboBox* combo);
