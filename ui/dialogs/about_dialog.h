#pragma once
// The about box (Help > About): the program's name, version and release date, its licence and the
// credits of the card, icon and sound art it ships. Run for one use by ShowAboutBox through
// ExecModalDialog (tests act on it through a modal-dialog runner).

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>

class C_TLabel_Link;
class QLabel;
class QPushButton;
class QTextBrowser;

// The release date the about box shows beside the version.
inline constexpr char ProgramReleaseDate[] = "December 2026";

// "Quorvane 2004 - Version 1.00 - December 2026".
std::string AboutVersionText();

class TfrmAbout : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr);

    QLabel* lblVersion;
    QTextBrowser* txtCredits;  // the licence and the credits of the art
    // The product's home, support and contact pages.
    C_TLabel_Link *lblWeb, *lblSupport, *lblMail;
    QPushButton* btnNewsletter;  // the newsletter invitation, as Help > Free Newsletter
    QPushButton* btnOK;          // also the Escape key

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the about box modally over the owner.
void ShowAboutBox(QWidget* owner);
