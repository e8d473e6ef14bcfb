// own
#include "core/advanced_form.h"
#include "core/sort_grid.h"

// Qt
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

int DialogFontChoice = 0;

namespace {

std::function<std::vector<std::string>()>& AdvancedFormFontEnumerator()
{
    static std::function<std::vector<std::string>()> enumerator;
    return enumerator;
}

std::vector<std::string> QtFontFamilies()
{
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(family.toStdString());
    return names;
}

bool AdvancedFormAsksForDialogFont(const QFont& font)
{
    return font.family().compare(QLatin1String(kDialogFontName), Qt::CaseInsensitive) == 0;
}

QFont AdvancedFormFallbackOf(QFont font)
{
    font.setFamilies({QString::fromLatin1(kDialogFallbackFontName)});
    return font;
}

// Labels, group boxes, buttons (not check boxes or radio buttons), panels and notebooks (frames
// that do not scroll), combo boxes and sort grids follow the fallback; edits, lists, trees and
// check boxes keep their fonts.
bool AdvancedFormFollowsFallback(QWidget* widget)
{
    if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr)
        return false;
    if (qobject_cast<TSortGrid*>(widget) != nullptr)
        return true;
    if (qobject_cast<QAbstractScrollArea*>(widget) != nullptr)
        return false;
    return qobject_cast<QLabel*>(widget) != nullptr || qobject_cast<QGroupBox*>(widget) != nullptr ||
           qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QFrame*>(widget) != nullptr ||
           qobject_cast<QComboBox*>(widget) != nullptr;
}

}  // namespace

void SetFontEnumerator(std::function<std::vector<std::string>()> enumerator)
{
    AdvancedFormFontEnumerator() = std::move(enumerator);
}

bool FontInstalled(const std::string& name)
{
    const auto& enumerator = AdvancedFormFontEnumerator();
    const std::vector<std::string> families = enumerator ? enumerator() : QtFontFamilies();
    const QString wanted = QString::fromLatin1(name.c_str());
    for (const std::string& family : families) {
        if (QString::fromStdString(family).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

C_TAdvancedForm::C_TAdvancedForm(QWidget* owner) : QDialog(owner)
{
    if (DialogFontChoice != DialogFontTahoma && DialogFontChoice != DialogFontFallback)
        DialogFontChoice = FontInstalled(kDialogFontName) ? DialogFontTahoma : DialogFontFallback;
    if (DialogFontChoice == DialogFontFallback)
        setFont(AdvancedFormFallbackOf(font()));
}

void C_TAdvancedForm::ApplyDialogFont()
{
    fontApplied_ = true;
    if (DialogFontChoice != DialogFontFallback)
        return;
    setFont(AdvancedFormFallbackOf(font()));
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            // A tabbed notebook goes by its tabs' font.
            if (AdvancedFormAsksForDialogFont(tabs->tabBar()->font())) {
                tabs->setFont(AdvancedFormFallbackOf(tabs->font()));
                tabs->tabBar()->setFont(AdvancedFormFallbackOf(tabs->tabBar()->font()));
            }
            continue;
        }
        // A control without a font of its own already shows the form's.
        if (!widget->testAttribute(Qt::WA_SetFont) || !AdvancedFormAsksForDialogFont(widget->font()))
            continue;
        if (AdvancedFormFollowsFallback(widget))
            widget->setFont(AdvancedFormFallbackOf(widget->font()));
    }
}

bool C_TAdvancedForm::event(QEvent* event)
{
    if (event->type() == QEvent::Polish && !fontApplied_)
        ApplyDialogFont();
    return QDialog::event(event);
}
