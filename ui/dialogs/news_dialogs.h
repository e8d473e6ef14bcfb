#pragma once
// The newsletter invitation (Help > Free Newsletter, and the start-up reminder) and the sign-up
// form it leads to. Signing up opens the player's mail program with a message to the newsletter's
// mailbox whose subject carries the name and e-mail address typed, each part URL-encoded so that
// nothing typed can add fields to the message.

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr char NewsletterMailbox[] = "newsletter@quorvane.example.org";
inline constexpr char NewsletterPage[] = "https://www.quorvane.example.org/newsletter.htm";

// The subject of the sign-up message: "Subscribe Quorvane Newsletter - ", " Name: " + name + " - "
// when a name is given, " Email: " + e-mail (trailing blanks removed from both).
std::string NewsletterSubject(const std::string& name, const std::string& email);

class TfrmNews : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmNews(QWidget* owner = nullptr);

    QLabel* lblDesc1;
    QLabel* imgNewsletter;
    QCheckBox* chkNotDisplay;  // "Don't show this message box again"; its opener reads or hides it
    QPushButton *btnSend, *btnCancel;
};

class TfrmNews2 : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmNews2(QWidget* owner = nullptr);

    QLineEdit *edtName, *edtEmail;
    QLabel* lblWWW;
    QPushButton *btnOK, *btnCancel;

    // Checks the address, then opens the mail to the newsletter's mailbox and closes.
    void Subscribe();
};

// The invitation, shown modally; showCheckBox false hides "Don't show this message box again".
// True when that box was ticked.
bool ShowNewsletterInvitation(QWidget* owner, bool showCheckBox);
