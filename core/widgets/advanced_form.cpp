// own
#include "core/widgets/advanced_form.h"
#include "core/widgets/sort_grid.h"

// Qt
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>

// std
#include <algorithm>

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

// The spacer that holds a window's layout at its title's width.
class TitleWidthSpacer : public QSpacerItem {
public:
    explicit TitleWidthSpacer(int width) : QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed) {}
};

TitleWidthSpacer* FindTitleWidthSpacer(QLayout& layout)
{
    for (int i = 0; i < layout.count(); ++i)
        if (auto* spacer = dynamic_cast<TitleWidthSpacer*>(layout.itemAt(i)))
            return spacer;
    return nullptr;
}

}  // namespace

int TitleBarWidth(const QString& title)
{
    if (title.isEmpty())
        return 0;
    QFont font = QApplication::font();
    font.setBold(true);
    // The window's icon on the left, three buttons on the right and the bar's margins.
    const int iconAndButtons = 130;
    return QFontMetrics(font).horizontalAdvance(title) + iconAndButtons;
}

void FitWidthToTitle(QWidget& window)
{
    const int wanted = TitleBarWidth(window.windowTitle());
    QLayout* layout = window.layout();
    if (layout == nullptr) {
        if (window.minimumWidth() < wanted && window.maximumWidth() >= wanted)
            window.setMinimumWidth(wanted);
        return;
    }
    if (TitleWidthSpacer* spacer = FindTitleWidthSpacer(*layout)) {
        spacer->changeSize(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->invalidate();
        return;
    }
    const int has = layout->totalMinimumSize().width();
    if (has >= wanted)
        return;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addItem(new TitleWidthSpacer(wanted), grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout);
               box != nullptr && (box->direction() == QBoxLayout::LeftToRight ||
                                  box->direction() == QBoxLayout::RightToLeft)) {
        box->addItem(new TitleWidthSpacer(wanted - has));
    } else {
        layout->addItem(new TitleWidthSpacer(wanted));
    }
    layout->invalidate();
}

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
    // A narrow dialog with a long title would show the title cut short.
    if (event->type() == QEvent::Polish || (event->type() == QEvent::WindowTitleChange && isVisible()))
        FitWidthToTitle(*this);
    return QDialog::event(event);
}
