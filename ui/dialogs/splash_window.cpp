// own
#include "ui/dialogs/splash_window.h"
#include "ui/startup/main_program.h"

// Qt
#include <QLabel>
#include <QVBoxLayout>

TfrmSplashForm::TfrmSplashForm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmSplashForm");
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 100, 0));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(QString::fromLatin1(ApplicationTitle), this);
    QFont big = title->font();
    big.setPixelSize(32);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel("Version " + QString::fromLatin1(ProgramVersionText().c_str()), this);
    version->setAlignment(Qt::AlignCenter);
    column->addStretch();
    column->addWidget(title);
    column->addWidget(version);
    column->addStretch();
    resize(380, 200);
}
