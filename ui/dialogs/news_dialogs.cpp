// own
#include "ui/dialogs/news_dialogs.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/text/text_helpers.h"
#include "platform/label_link.h"
#include "platform/links.h"
#include "platform/waits.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/startup/main_program.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The newsletter picture: an envelope with a card on it.
QPixmap NewsletterPicture()
{
    QPixmap picture(96, 76);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 110), 2));
    painter.setBrush(QColor(250, 246, 230));
    painter.drawRect(6, 24, 84, 48);
    painter.drawLine(6, 24, 48, 54);
    painter.drawLine(90, 24, 48, 54);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.save();
    painter.translate(60, 8);
    painter.rotate(15);
    painter.drawRoundedRect(0, 0, 24, 34, 3, 3);
    painter.setPen(QColor(200, 20, 20));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 24, 34), Qt::AlignCenter, QString(QChar(0x2665)));
    painter.restore();
    return picture;
}

QLabel* NewsPictureLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName("imgNewsletter");
    label->setPixmap(NewsletterPicture());
    label->setAlignment(Qt::AlignTop);
    return label;
}

}  // namespace

std::string NewsletterSubject(const std::string& name, const std::string& email)
{
    std::string subject = "Subscribe Quorvane Newsletter - ";
    const std::string trimmedName = TrimRightSpaces(name);
    if (!trimmedName.empty())
        subject += " Name: " + trimmedName + " - ";
    return subject + " Email: " + TrimRightSpaces(email);
}

TfrmNews::TfrmNews(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmNews");
    setWindowTitle(QString::fromLatin1("Newsletter"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    imgNewsletter = NewsPictureLabel(this);
    row->addWidget(imgNewsletter);
    lblDesc1 = new QLabel(QString::fromLatin1(
                              ExpandTextMacros("If you'd like to be informed of [Program] updates and new releases "
                                               "via E-Mail, please sign up for the Quorvane Newsletter.")
                                  .c_str()),
                          this);
    lblDesc1->setObjectName("lblDesc1");
    lblDesc1->setWordWrap(true);
    row->addWidget(lblDesc1, 1);
    layout->addLayout(row);
    chkNotDisplay = new QCheckBox(QString::fromLatin1("Don't show this message box again"), this);
    chkNotDisplay->setObjectName("chkNotDisplay");
    layout->addWidget(chkNotDisplay);
    btnSend = new QPushButton(QString::fromLatin1("OK"), this);
    btnSend->setObjectName("btnSend");
    btnSend->setDefault(true);
    btnCancel = new QPushButton(QString::fromLatin1("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSend);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnSend, &QPushButton::clicked, this, [this] {
        hide();
        Services::MainWindow().UpdateGameWindows();
        TfrmNews2 signUp(parentWidget());
        ExecModalDialog(signUp);
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedWidth(430);
}

TfrmNews2::TfrmNews2(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmNews2");
    setWindowTitle(QString::fromLatin1("Free Newsletter!"));
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(NewsPictureLabel(this));
    auto* column = new QVBoxLayout;
    auto* form = new QFormLayout;
    edtName = new QLineEdit(this);
    edtName->setObjectName("edtName");
    edtEmail = new QLineEdit(this);
    edtEmail->setObjectName("edtEmail");
    form->addRow(QString::fromLatin1("Your Name:"), edtName);
    form->addRow(QString::fromLatin1("Your Email (*):"), edtEmail);
    column->addLayout(form);
    column->addWidget(new QLabel(QString::fromLatin1("(*) = Required"), this));
    auto* web = new QLabel(
        QString::fromLatin1("You can also sign up for Quorvane NewsLetter linking at this Web page: "), this);
    web->setWordWrap(true);
    column->addWidget(web);
    auto* link = new C_TLabel_Link(this);
    link->setObjectName("lblWWW");
    link->setText(QString::fromLatin1(NewsletterPage));
    link->SetLink("HTTP", NewsletterPage);
    lblWWW = link;
    column->addWidget(lblWWW);
    btnOK = new QPushButton(QString::fromLatin1("Subscribe"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QString::fromLatin1("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    column->addStretch(1);
    column->addLayout(buttons);
    layout->addLayout(column, 1);
    connect(btnOK, &QPushButton::clicked, this, &TfrmNews2::Subscribe);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedWidth(470);
}

void TfrmNews2::Subscribe()
{
    const std::string email = TrimRightSpaces(edtEmail->text().toLatin1().toStdString());
    if (!IsValidEmail(email)) {
        ShowInfo("Email address is not correct.");
        edtEmail->setFocus();
        return;
    }
    hide();
    Services::MainWindow().UpdateGameWindows();
    const std::string subject = NewsletterSubject(edtName->text().toLatin1().toStdString(), email);
    if (!OpenMail(NewsletterMailbox, subject)) {
        // Nothing was sent: the player is not left believing the sign-up went out.
        ShowInfo(std::string("No mail program answered: the sign-up was not sent.\rTo sign up, write to ") +
                 NewsletterMailbox + " with the subject:\r" + subject);
        reject();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WaitWithMessages(5000);
    QApplication::restoreOverrideCursor();
    accept();
}

bool ShowNewsletterInvitation(QWidget* owner, bool showCheckBox)
{
    TfrmNews dialog(owner);
    dialog.chkNotDisplay->setVisible(showCheckBox);
    ExecModalDialog(dialog);
    return showCheckBox && dialog.chkNotDisplay->isChecked();
}
