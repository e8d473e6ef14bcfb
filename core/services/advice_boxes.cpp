// own
#include "core/services/advice_boxes.h"
#include "core/services/main_window_services.h"
#include "core/settings/preferences.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr char kDontShowAgainCaption[] = "&Don't show this message box again";

QLabel* MakeAdvicePicture(QStyle::StandardPixmap which, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(QApplication::style()->standardIcon(which).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return picture;
}

QLabel* MakeAdviceMessageLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(320);
    return label;
}

class DialogAdviceBoxes final : public IAdviceBoxes {
public:
    AdviceAnswer ShowAdvice(const std::string& text, int picturePage) override
    {
        TfrmMsgAdvice form(QApplication::activeWindow());
        form.SetMessage(text, picturePage);
        form.exec();
        return {true, form.chkNotDisplay->isChecked()};
    }
    AdviceAnswer ConfirmAdvice(const std::string& text, bool withCancel) override
    {
        TfrmMsgAdviceOKCancel form(QApplication::activeWindow());
        form.SetMessage(text, withCancel);
        form.exec();
        return {form.Result(), form.chkNotDisplay->isChecked()};
    }
};

DialogAdviceBoxes g_dialogAdviceBoxes;
IAdviceBoxes* g_adviceBoxes = &g_dialogAdviceBoxes;

}  // namespace

namespace Services {
IAdviceBoxes& AdviceBoxes() { return *g_adviceBoxes; }
void SetAdviceBoxes(IAdviceBoxes* boxes) { g_adviceBoxes = boxes ? boxes : &g_dialogAdviceBoxes; }
}  // namespace Services

QString AdviceTextToQt(const std::string& text)
{
    QString result = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QChar('\r'), QChar('\n'));
    return result;
}

void ShowAdvice(const std::string& text, const std::string& key, int picturePage)
{
    if (ReadPreference("Show_Messages", key, "Y") == "N")
        return;
    const AdviceAnswer answer = Services::AdviceBoxes().ShowAdvice(text, picturePage);
    if (answer.dontShowAgain)
        WritePreference("Show_Messages", key, "N");
    Services::MainWindow().UpdateGameWindows();
}

bool ConfirmAdvice(const std::string& text, const std::string& key, bool withCancel)
{
    if (ReadPreference("Show_Confirmations", key, "Y") == "N")
        return true;
    const AdviceAnswer answer = Services::AdviceBoxes().ConfirmAdvice(text, withCancel);
    if (answer.dontShowAgain)
        WritePreference("Show_Confirmations", key, "N");
    Services::MainWindow().UpdateGameWindows();
    return answer.ok;
}

TfrmMsgAdvice::TfrmMsgAdvice(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Information"));
    lblMessage = MakeAdviceMessageLabel(this);
    Notebook1 = new QStackedWidget(this);
    Notebook1->addWidget(MakeAdvicePicture(QStyle::SP_MessageBoxInformation, Notebook1));  // "Color"
    Notebook1->addWidget(MakeAdvicePicture(QStyle::SP_ComputerIcon, Notebook1));           // "640x480"
    Notebook1->setFixedWidth(64);
    chkNotDisplay = new QCheckBox(QString::fromLatin1(kDontShowAgainCaption), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Notebook1);
    top->addWidget(lblMessage, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkNotDisplay);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMsgAdvice::btnOKClick);
}

void TfrmMsgAdvice::SetMessage(const std::string& text, int picturePage)
{
    lblMessage->setText(AdviceTextToQt(text));
    Notebook1->setCurrentIndex(picturePage == 1 ? 1 : 0);
}

void TfrmMsgAdvice::btnOKClick() { accept(); }

TfrmMsgAdviceOKCancel::TfrmMsgAdviceOKCancel(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Information"));
    lblMessage = MakeAdviceMessageLabel(this);
    chkNotDisplay = new QCheckBox(QString::fromLatin1(kDontShowAgainCaption), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(MakeAdvicePicture(QStyle::SP_MessageBoxQuestion, this));
    top->addWidget(lblMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chkNotDisplay);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMsgAdviceOKCancel::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMsgAdviceOKCancel::btnCancelClick);
}

void TfrmMsgAdviceOKCancel::SetMessage(const std::string& text, bool withCancel)
{
    lblMessage->setText(AdviceTextToQt(text));
    // The stretches on both sides keep OK in the middle when it stands alone.
    btnCancel->setVisible(withCancel);
}

void TfrmMsgAdviceOKCancel::btnOKClick()
{
    result_ = true;
    accept();
}

void TfrmMsgAdviceOKCancel::btnCancelClick() { reject(); }
