// own
#include "ui/dialogs/tips_dialog.h"
#include "core/settings/preferences.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// clang-format off
constexpr std::array<const char*, TipCount> kTips = {
    "You can open one of the last games you have played by clicking the Open a saved game button in the Open a game dialog box.",
    "You can restart the current game by pressing Ctrl+F2.",
    "You can undo your last move by pressing Ctrl+Z. To undo more than one move, press the key again.",
    "You can press Ctrl+Z and Ctrl+Y to move to the next and previous move of the current game.",
    "You can press F4 to display the Statistics dialog box.",
    "You can press F9 to display the Hi-Scores dialog box.",
    "You can press F8 to display the Card counter.",
    "Quorvane displays the name of a toolbar button when you point to the button.",
    "You can press Ctrl+U to display the Customize dialog box.",
    "You can choose the Favorite games command from the Tools menu to add, edit or delete your favorite games.",
    "You can double click a face-up card to automatically move it to the first available legal pile.",
    "You can click the Autoplay button on the toolbar to automatically play cards to the foundations when possible.",
    "There are over nine trillion starting positions for each game! You can press F3 to select a game number. ",
    "You can choose from a dozen different card back designs by using the Customize dialog box.",
    "You can choose from a dozen different background designs by using the Customize dialog box.",
    "You can add, edit or delete a player by choosing the Player dialog box.",
    "You can turn each sound on and off with the sounds options in the Customize dialog box.",
    "You can include your favorite games in the \"Favorite games\" folder by clicking the right mouse button in the Open a game dialog box.",
    "You can click the Ctrl+Right mouse button on the visible part of a card in order to see it in full.",
    "You can randomly play a game by choosing the Random game command from the File menu.",
    "You can save the current game at any time by pressing Shift+Ctrl+F12.",
    "You can pause the current game at any time by pressing Ctrl+P.",
    "You can quit the current game at any time by pressing Ctrl+Q.",
    "You can speed up choosing one of your favorite games by clicking on the Favorite games command from the File menu.",
    "You can customize the rules of the current game by choosing the Customize rules command  from the Tools menu, or by pressing Ctrl+R.",
    "By clicking on the words \"Similar games\" (if it exists) on the Rules page of each game, you can display a pop-up window that lists any game(s) which is (are) similar in layout and rules to the game you are playing.",
    "By pressing Ctrl+Right click from any point in the main play area, a shortcut menu appears which provides an efficient way to access the most important operations of Quorvane.",
    "To quickly jump to a specific position in a game, you can insert a bookmark at any time.",
};
// clang-format on

}  // namespace

const std::array<const char*, TipCount>& TipTexts() { return kTips; }

TfrmTips::TfrmTips(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmTips");
    setWindowTitle(QString::fromLatin1("Tip of the Day"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    page->setStyleSheet("QFrame { background: #fffbe6; }");
    auto* pageLayout = new QVBoxLayout(page);
    auto* heading = new QLabel(QString::fromLatin1("Did you know..."), page);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    heading->setFont(big);
    pageLayout->addWidget(heading);
    nbTips = new QStackedWidget(page);
    nbTips->setObjectName("nbTips");
    for (const char* tip : kTips) {
        auto* text = new QLabel(QString::fromLatin1(tip), nbTips);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        nbTips->addWidget(text);
    }
    pageLayout->addWidget(nbTips, 1);
    layout->addWidget(page, 1);

    chkStartup = new QCheckBox(QString::fromLatin1("Show tips at startup"), this);
    chkStartup->setObjectName("chkStartup");
    btnClose = new QPushButton(QString::fromLatin1("&Close"), this);
    btnClose->setObjectName("btnClose");
    btnPrevious = new QPushButton(QString::fromLatin1("&Previous Tip"), this);
    btnPrevious->setObjectName("btnPrevious");
    btnNext = new QPushButton(QString::fromLatin1("&Next Tip"), this);
    btnNext->setObjectName("btnNext");
    btnClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkStartup);
    buttons->addStretch(1);
    buttons->addWidget(btnPrevious);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    const int shownLast = ReadPreferenceInt("Preference", "Tips_Num", 0);
    const int first = shownLast + 1;
    nbTips->setCurrentIndex(first >= 0 && first < TipCount ? first : 0);
    chkStartup->setChecked(ReadPreference("Preference", "Tips_StartUp", "N").rfind('Y', 0) == 0);

    connect(btnNext, &QPushButton::clicked, this, &TfrmTips::NextTip);
    connect(btnPrevious, &QPushButton::clicked, this, &TfrmTips::PreviousTip);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(460, 200);
}

TfrmTips::~TfrmTips()
{
    WritePreferenceInt("Preference", "Tips_Num", Page());
    WritePreference("Preference", "Tips_StartUp", chkStartup->isChecked() ? "Y" : "N");
}

int TfrmTips::Page() const { return nbTips->currentIndex(); }

void TfrmTips::NextTip() { nbTips->setCurrentIndex((Page() + 1) % TipCount); }

void TfrmTips::PreviousTip() { nbTips->setCurrentIndex((Page() + TipCount - 1) % TipCount); }

void ShowTipOfTheDay(QWidget* owner)
{
    TfrmTips dialog(owner);
    ExecModalDialog(dialog);
}
