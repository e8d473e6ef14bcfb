// own
#include "ui/dialogs/help_viewer.h"
#include "core/files/data_folder.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QPointer<QDialog> g_helpWindow;
QTextBrowser* g_helpBrowser = nullptr;

std::string ExistingFile(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path)) ? path : "";
}

QTextBrowser* HelpBrowser(QWidget* owner)
{
    if (!g_helpWindow) {
        auto* window = new QDialog(owner, Qt::Window);
        window->setObjectName("frmHelp");
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle("Quorvane Help");
        auto* column = new QVBoxLayout(window);
        column->setContentsMargins(0, 0, 0, 0);
        g_helpBrowser = new QTextBrowser(window);
        g_helpBrowser->setObjectName("brwHelp");
        g_helpBrowser->setOpenExternalLinks(false);
        column->addWidget(g_helpBrowser);
        window->resize(640, 520);
        g_helpWindow = window;
    }
    return g_helpBrowser;
}

void ShowHelpPage(QWidget* owner, const std::string& page, const std::string& missingText)
{
    // A modal dialog blocks every window but its own: help asked for while one is open belongs to
    // it, so that it can be read, scrolled and closed at once.
    if (QWidget* modal = QApplication::activeModalWidget())
        owner = modal;
    QTextBrowser* browser = HelpBrowser(owner);
    if (g_helpWindow->parentWidget() != owner) {
        const QRect place = g_helpWindow->geometry();
        g_helpWindow->setParent(owner, Qt::Window);
        g_helpWindow->setGeometry(place);
    }
    if (page.empty())
        browser->setHtml(QString::fromLatin1(missingText.c_str()).toHtmlEscaped());
    else
        browser->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
    g_helpWindow->show();
    g_helpWindow->raise();
    g_helpWindow->activateWindow();
}

}  // namespace

std::string HelpPageForContext(int context)
{
    const std::string folder = ProgramFolder() + "help/";
    const std::string name = std::to_string(context) + ".html";
    if (context >= 3000 && context < 11000)
        return ExistingFile(folder + "rules/" + name);
    return ExistingFile(folder + name);
}

QWidget* HelpWindow() { return g_helpWindow; }

std::string HelpContentsPage() { return ExistingFile(ProgramFolder() + "help/index.html"); }

void ShowHelpContext(QWidget* owner, int context)
{
    ShowHelpPage(owner, HelpPageForContext(context), "No help page for this topic (" + std::to_string(context) + ").");
}

void ShowHelpContents(QWidget* owner) { ShowHelpPage(owner, HelpContentsPage(), "The help pages are not installed."); }
