// own
#include "ui/dialogs/about_dialog.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/sounds/sounds.h"
#include "platform/label_link.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/news_dialogs.h"
#include "ui/main_window/main_commands.h"
#include "ui/startup/main_program.h"

// Qt
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The licence of the program and the origin and licences of the art it ships (the README's
// credits, where the full list of each deck's copyright holders is named).
constexpr char AboutCreditsHtml[] =
    "<p>This program is free software, released under the GNU General Public License, version 3 or "
    "(at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.</p>"
    "<p><b>Card faces and card backs</b> are rendered from the SVG card decks of the KDE games "
    "(card data): the decks Standard, XSkat French and most others under the GNU GPL version 2 or "
    "later, Penguins under the GNU GPL version 3 or later. Original Tux artwork created by Larry "
    "Ewing, Simon Budig and Anja Gerwinski.</p>"
    "<p><b>Folder, emblem, button, toolbar and menu pictures</b> come from the Tango icon theme, "
    "released into the public domain by the Tango Desktop Project (Ulisse Perusin, Steven Garrity, "
    "Lapo Calamandrei, Ryan Collier, Rodney Dawes, Andreas Nilsson, Tuomas Kuosmanen, Garrett "
    "LeSage, Jakub Steiner).</p>"
    "<p><b>The other pictures and the sounds</b> are made by the program's own generators and "
    "share its licence.</p>";

}  // namespace

std::string AboutVersionText()
{
    return std::string(ApplicationTitle) + " - Version " + ProgramVersionText() + " - " + ProgramReleaseDate;
}

TfrmAbout::TfrmAbout(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmAbout");
    setWindowTitle(QString::fromLatin1(ExpandTextMacros("About [Program]").c_str()));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* title = new QLabel(QString::fromLatin1(ApplicationTitle), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    title->setFont(big);
    layout->addWidget(title);

    lblVersion = new QLabel(QString::fromLatin1(AboutVersionText().c_str()), this);
    lblVersion->setObjectName("lblVersion");
    layout->addWidget(lblVersion);
    layout->addWidget(new QLabel(QString::fromLatin1("Solitaire card games for the Linux desktop."), this));

    txtCredits = new QTextBrowser(this);
    txtCredits->setObjectName("txtCredits");
    txtCredits->setOpenLinks(false);
    txtCredits->setHtml(QString::fromLatin1(AboutCreditsHtml));
    txtCredits->setMinimumHeight(150);
    layout->addWidget(txtCredits, 1);

    auto* links = new QGridLayout;
    const auto link = [this, links](const char* name, const char* caption, const char* page) {
        const int row = links->rowCount();
        links->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        auto* label = new C_TLabel_Link(this);
        label->setObjectName(name);
        label->setText(QString::fromLatin1(page));
        label->SetLink("HTTP", page);
        links->addWidget(label, row, 1);
        return label;
    };
    lblWeb = link("lblWeb", "Web site:", ProductHomePage);
    lblSupport = link("lblSupport", "Technical information:", ProductSupportPage);
    lblMail = link("lblMail", "Contacts:", ProductContactPage);
    links->setColumnStretch(1, 1);
    layout->addLayout(links);

    btnNewsletter = new QPushButton(QString::fromLatin1("Free Newsletter..."), this);
    btnNewsletter->setObjectName("btnNewsletter");
    btnOK = new QPushButton(QString::fromLatin1("OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNewsletter);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNewsletter, &QPushButton::clicked, this, [this] {
        ShowNewsletterInvitation(this, false);
        Services::MainWindow().UpdateGameWindows();
    });
    resize(480, 400);
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    PlaySoundIfEnabled("About", GetSetting(SettingsRecord::Sounds_About) == "Y");
}

void ShowAboutBox(QWidget* owner)
{
    TfrmAbout dialog(owner);
    ExecModalDialog(dialog);
}
