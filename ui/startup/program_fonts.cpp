// own
#include "ui/startup/program_fonts.h"

// Qt
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

std::vector<std::string> ProgramFontFiles()
{
    // The bold face of the Tahoma clone draws as thin as its regular face, so it is not loaded:
    // without a bold face of its own the font is emboldened, and bold labels read as bold.
    const std::string folder = "/usr/share/wine/fonts/";
    return {folder + "tahoma.ttf", folder + "ms_sans_serif.ttf"};
}

int LoadProgramFonts()
{
    int loaded = 0;
    bool tahoma = false;
    for (const std::string& path : ProgramFontFiles()) {
        const QString file = QString::fromStdString(path);
        if (!QFile::exists(file))
            continue;
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            continue;
        ++loaded;
        if (QFontDatabase::applicationFontFamilies(id).contains("Tahoma"))
            tahoma = true;
    }
    if (tahoma && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        QApplication::setFont(QFont("Tahoma", 8));
    return loaded;
}
