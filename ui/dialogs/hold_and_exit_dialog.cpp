// own
#include "ui/dialogs/hold_and_exit_dialog.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/startup/main_program.h"

// Qt
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* HoldAndExitLabel(const char* text, QWidget* parent, bool bold)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

TfrmHoldAndExit::TfrmHoldAndExit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(ExpandTextMacros("[Program]").c_str()));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HoldAndExitLabel("The current game is unfinished.", this, true));
    layout->addWidget(HoldAndExitLabel("Do you want to exit or \"hold\" this game to play it later?", this, false));
    layout->addSpacing(8);
    layout->addWidget(HoldAndExitLabel("Note", this, true));
    layout->addWidget(
        HoldAndExitLabel("If you \"hold\" the current game you can exit without affecting statistics.", this, false));
    layout->addSpacing(8);

    btnSave = new QPushButton(QString::fromLatin1(" &Hold the game and exit"), this);
    btnOK = new QPushButton(QString::fromLatin1("&Exit and post a loss"), this);
    btnCancel = new QPushButton(QString::fromLatin1("Cancel"), this);
    btnSave->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, [this] {
        HoldChosen = true;
        accept();
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        HoldCancelled = true;
        reject();
    });
    setFixedWidth(sizeHint().width() < 420 ? 420 : sizeHint().width());
}

void TfrmHoldAndExit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

HoldAndExitChoice AskHoldAndExit(QWidget* parent)
{
    TfrmHoldAndExit dialog(parent);
    ExecModalDialog(dialog);
    if (dialog.HoldCancelled)
        return HoldAndExitChoice::Cancel;
    return dialog.HoldChosen ? HoldAndExitChoice::Hold : HoldAndExitChoice::ExitWithLoss;
}
