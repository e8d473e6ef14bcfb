// own
#include "ui/main_window/demo_window.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"

// Qt
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

enum class DemoPicture { Play, Pause, Stop };

// The 25 x 25 pictures of the tool buttons.
QIcon DemoButtonIcon(DemoPicture picture)
{
    QPixmap pixmap(25, 25);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    switch (picture) {
        case DemoPicture::Play: {
            painter.setBrush(QColor(0, 128, 0));
            QPainterPath path;
            path.moveTo(7, 4);
            path.lineTo(21, 12.5);
            path.lineTo(7, 21);
            path.closeSubpath();
            painter.drawPath(path);
            break;
        }
        case DemoPicture::Pause:
            painter.setBrush(QColor(0, 0, 160));
            painter.drawRect(6, 5, 5, 15);
            painter.drawRect(14, 5, 5, 15);
            break;
        case DemoPicture::Stop:
            painter.setBrush(QColor(176, 0, 0));
            painter.drawRect(6, 6, 13, 13);
            break;
    }
    return QIcon(pixmap);
}

QToolButton* DemoToolButton(QToolBar* bar, DemoPicture picture, const char* hint, bool checkable)
{
    auto* button = new QToolButton(bar);
    button->setIcon(DemoButtonIcon(picture));
    button->setIconSize(QSize(25, 25));
    button->setFixedSize(32, 31);
    button->setToolTip(hint);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

}  // namespace

TfrmDemo::TfrmDemo(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmDemo");
    setWindowTitle("Game Demo");
    auto* bar = new QToolBar(this);
    bar->setStyleSheet("QToolBar { background: white; border: none; }");
    tbPlay = DemoToolButton(bar, DemoPicture::Play, "Play", true);
    tbPause = DemoToolButton(bar, DemoPicture::Pause, "Pause", true);
    tbStop = DemoToolButton(bar, DemoPicture::Stop, "Stop", false);

    lblMove = new QLabel("0", this);
    lblDescription = new QLabel(this);
    QFont bold = lblMove->font();
    bold.setBold(true);
    lblMove->setFont(bold);
    lblDescription->setFont(bold);
    lblDescription->setMinimumWidth(200);
    btnClose = new QPushButton("Close", this);

    auto* labels = new QGridLayout;
    labels->addWidget(new QLabel("Move number:", this), 0, 0);
    labels->addWidget(lblMove, 0, 1);
    labels->addWidget(new QLabel("Description:", this), 1, 0);
    labels->addWidget(lblDescription, 1, 1);
    labels->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(bar);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addLayout(labels);
    body->addLayout(buttons);
    layout->addLayout(body);

    connect(tbPlay, &QToolButton::clicked, this, [this] {
        // A click toggles the button: a press of a pressed Play changes nothing.
        if (!tbPlay->isChecked()) {
            tbPlay->setChecked(true);
            return;
        }
        tbPlay->setChecked(false);
        tbPlayClick();
    });
    connect(tbPause, &QToolButton::clicked, this, [this] {
        tbPause->setChecked(!tbPause->isChecked());
        tbPauseClick();
    });
    connect(tbStop, &QToolButton::clicked, this, [this] { tbStopClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmDemo::SetLabelsEnabled(bool enabled)
{
    lblMove->setEnabled(enabled);
    lblDescription->setEnabled(enabled);
}

void TfrmDemo::tbPlayClick()
{
    if (tbPlay->isChecked())
        return;
    SetPlayDown(true);
    SetLabelsEnabled(true);
    repaint();
    if (play)
        play();
}

void TfrmDemo::tbPauseClick()
{
    tbPause->setChecked(!tbPause->isChecked());
    if (tbPause->isChecked()) {
        tbPlay->setChecked(false);
        SetLabelsEnabled(false);
        repaint();
        if (halt)
            halt();
    } else {
        tbPlayClick();
    }
}

void TfrmDemo::tbStopClick()
{
    SetPlayDown(false);
    repaint();
    if (halt)
        halt();
}

void TfrmDemo::SetDescription(const std::string& text)
{
    lblDescription->setText(QString::fromLatin1(text.c_str()));
    lblDescription->repaint();
}

void TfrmDemo::SetStep(int step) { lblMove->setText(QString::number(step)); }

void TfrmDemo::SetPlayDown(bool down)
{
    tbPlay->setChecked(down);
    tbPause->setChecked(false);
}

bool TfrmDemo::IsPaused() const { return tbPause->isChecked(); }

void TfrmDemo::showEvent(QShowEvent* event)
{
    SetPlayDown(false);
    lblDescription->clear();
    SetLabelsEnabled(true);
    lblMove->setText("0");
    if (firstShow_) {
        firstShow_ = false;
        adjustSize();
        const IniFile ini = PreferencesSnapshot();
        const int ownerHeight = parentWidget() != nullptr ? parentWidget()->height() : 600;
        move(ini.ReadInteger("Settings", "Tutor_Demo_Form_Left", 10),
             ini.ReadInteger("Settings", "Tutor_Demo_Form_Top", ownerHeight - height() - 15));
    }
    QWidget::showEvent(event);
}

void TfrmDemo::closeEvent(QCloseEvent* event)
{
    if (closed)
        closed();
    IniFile ini(PreferencesPath());
    ini.BeginBatch();
    ini.WriteInteger("Settings", "Tutor_Demo_Form_Left", x());
    ini.WriteInteger("Settings", "Tutor_Demo_Form_Top", y());
    ini.EndBatch();
    QWidget::closeEvent(event);
}
