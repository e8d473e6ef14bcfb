// The game comments: a comment file of any bytes is read as the comments window reads it (through
// no link, within the size limit) and put into a rich-text document, then written out again.
// The document needs the application object the program always has: without it, a fixed-pitch
// font asked for by the text (<tt>) reads the platform's fonts through a null pointer.

// own
#include "core/files/data_folder.h"
#include "core/files/safe_file.h"
#include "fuzz/fuzz_support.h"

// Qt
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

// std
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteFuzzFile("Comments_Klondike.html", data, size);
    const std::string html = ReadFileBytes(path, FileLinks::Refuse).value_or(std::string());
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    document.toHtml();
    return 0;
}
