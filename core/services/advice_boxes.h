#pragma once
// Advice and confirmation boxes that the player may turn off for good: a ticked "Don't show this
// message box again" writes "N" under the box's key in the section "Show_Messages" or
// "Show_Confirmations" of the preferences file, and the box is not shown again.
//
// The boxes are shown through IAdviceBoxes so that tests can script them
// (tests/support/fake_advice_boxes.h); the default shows the dialogs below.

// Qt
#include <QDialog>

// std
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

// What the player did with an advice box.
struct AdviceAnswer {
    bool ok = true;              // OK pressed (false: Cancel or closed otherwise)
    bool dontShowAgain = false;  // the box "Don't show this message box again" was ticked
};

class IAdviceBoxes {
public:
    virtual ~IAdviceBoxes() = default;
    // picturePage 0 shows the colour picture, 1 the screen-size picture.
    virtual AdviceAnswer ShowAdvice(const std::string& text, int picturePage) = 0;
    virtual AdviceAnswer ConfirmAdvice(const std::string& text, bool withCancel) = 0;
};

namespace Services {
IAdviceBoxes& AdviceBoxes();
// Installs advice boxes; nullptr puts the dialogs back. The caller keeps ownership.
void SetAdviceBoxes(IAdviceBoxes* boxes);
}  // namespace Services

// Unless the key of "Show_Messages" is "N", shows the advice with the picture page; a ticked
// box writes "N" to the key.
void ShowAdvice(const std::string& text, const std::string& key, int picturePage);
// Unless the key of "Show_Confirmations" is "N", asks OK (and Cancel when withCancel); a ticked
// box writes "N" to the key. True when OK was pressed or the box is turned off.
bool ConfirmAdvice(const std::string& text, const std::string& key, bool withCancel);

// The advice box: text, a picture beside it, the "don't show again" box and OK.
class TfrmMsgAdvice : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMsgAdvice(QWidget* parent = nullptr);
    void SetMessage(const std::string& text, int picturePage);

    QLabel* lblMessage;
    QStackedWidget* Notebook1;
    QCheckBox* chkNotDisplay;
    QPushButton* btnOK;

private:
    void btnOKClick();
};

// The confirmation box: text, a picture, the "don't show again" box, OK and Cancel.
class TfrmMsgAdviceOKCancel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMsgAdviceOKCancel(QWidget* parent = nullptr);
    // Without Cancel the Cancel button is hidden and OK stands alone in the middle.
    void SetMessage(const std::string& text, bool withCancel);
    bool Result() const { return result_; }

    QLabel* lblMessage;
    QCheckBox* chkNotDisplay;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void btnOKClick();
    void btnCancelClick();
    bool result_ = false;
};

// Latin-1 text with the program's "\r" line breaks, as a QString with "\n" line breaks.
QString AdviceTextToQt(const std::string& text);
