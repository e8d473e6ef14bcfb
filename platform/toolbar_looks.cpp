// own
#include "platform/toolbar_looks.h"
#include "core/pictures/png_picture.h"

// Qt
#include <QApplication>
#include <QBitmap>
#include <QColor>
#include <QDir>
#include <QStyleOption>

namespace {

const char kXpLookSheet[] = R"(
QMenuBar { background: #f7f6f1; border-bottom: 1px solid #d8d4c8; }
QMenuBar::item { padding: 3px 8px; background: transparent; border: 1px solid transparent; }
QMenuBar::item:selected { background: #c1d2ee; border: 1px solid #316ac5; }
QMenuBar::item:pressed { background: #eeede5; border: 1px solid #8a867a; border-bottom-color: #eeede5; }
QMenu { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #fbfaf6, stop:1 #ecebe3);
        border: 1px solid #8a867a; padding: 2px 0px; }
QMenu::item { background: #fcfcf9; padding: 4px 28px 4px 6px; margin: 0px 1px 0px 26px;
              border: 1px solid transparent; color: black; }
QMenu::item:selected { background: #c1d2ee; border: 1px solid #316ac5; margin-left: 1px; padding-left: 31px; }
QMenu::item:disabled { color: #a7a6aa; }
QMenu::item:disabled:selected { background: #fcfcf9; border: 1px solid #b0b0b0; }
QMenu::icon { padding-left: 4px; }
QMenu::icon:checked { background: #e1e6ee; border: 1px solid #316ac5; }
QMenu::separator { height: 1px; background: #c5c2b8; margin: 3px 1px 3px 32px; }
QToolBar { background: transparent; border: none; spacing: 1px; padding: 0px 2px; }
QToolBar::separator { width: 2px; margin: 5px 4px; background: #c5c2b8; border-right: 1px solid #ffffff; }
QToolBar QToolButton { background: transparent; border: 1px solid transparent; border-radius: 0px; padding: 0px; }
QToolBar QToolButton:hover { background: #c1d2ee; border: 1px solid #316ac5; }
QToolBar QToolButton:pressed, QToolBar QToolButton:checked:hover { background: #98b5e2; border: 1px solid #316ac5; }
QToolBar QToolButton:checked { background: #e1e6ee; border: 1px solid #316ac5; }
QToolBar QToolButton:disabled { background: transparent; border: 1px solid transparent; }
QToolBar QToolButton::menu-button { border: 1px solid transparent; width: 11px; }
QToolBar QToolButton::menu-button:hover { border: 1px solid #316ac5; background: #c1d2ee; }
)";

const char kClassicLookSheet[] = R"(
QMenuBar { background: #d4d0c8; }
QMenuBar::item { padding: 3px 8px; background: transparent; border: 1px solid transparent; }
QMenuBar::item:selected { border-top: 1px solid #ffffff; border-left: 1px solid #ffffff;
                          border-right: 1px solid #808080; border-bottom: 1px solid #808080; }
QMenuBar::item:pressed { border-top: 1px solid #808080; border-left: 1px solid #808080;
                         border-right: 1px solid #ffffff; border-bottom: 1px solid #ffffff; }
QMenu { background: #d4d0c8; border-top: 2px solid #ffffff; border-left: 2px solid #ffffff;
        border-right: 2px solid #404040; border-bottom: 2px solid #404040; padding: 1px; }
QMenu::item { padding: 3px 28px 3px 26px; color: black; background: transparent; }
QMenu::item:selected { background: #0a246a; color: white; }
QMenu::item:disabled { color: #808080; }
QMenu::item:disabled:selected { background: #0a246a; color: #808080; }
QMenu::icon { padding-left: 3px; }
QMenu::icon:checked { background: #e4e2dc; border-top: 1px solid #808080; border-left: 1px solid #808080;
                      border-right: 1px solid #ffffff; border-bottom: 1px solid #ffffff; }
QMenu::separator { height: 2px; margin: 3px 2px; border-top: 1px solid #808080; border-bottom: 1px solid #ffffff; }
QToolBar { background: transparent; border: none; spacing: 0px; padding: 0px 2px; }
QToolBar::separator { width: 2px; margin: 3px 4px; border-left: 1px solid #808080; border-right: 1px solid #ffffff; }
QToolBar QToolButton { background: transparent; border: 1px solid transparent; padding: 0px; }
QToolBar QToolButton:hover { border-top: 1px solid #ffffff; border-left: 1px solid #ffffff;
                             border-right: 1px solid #808080; border-bottom: 1px solid #808080; }
QToolBar QToolButton:pressed, QToolBar QToolButton:checked {
    border-top: 1px solid #808080; border-left: 1px solid #808080;
    border-right: 1px solid #ffffff; border-bottom: 1px solid #ffffff; background: #e4e2dc; }
QToolBar QToolButton:disabled { border: 1px solid transparent; background: transparent; }
QToolBar QToolButton::menu-button { border: 1px solid transparent; width: 11px; }
QToolBar QToolButton::menu-button:hover { border-top: 1px solid #ffffff; border-left: 1px solid #ffffff;
                                          border-right: 1px solid #808080; border-bottom: 1px solid #808080; }
)";

// Raised buttons: every enabled button shows its bevel, not only under the mouse.
const char kXpRaisedSheet[] = R"(
QToolBar QToolButton:enabled { border: 1px solid #b0ad9f; background: #f3f2ec; }
)";
const char kClassicRaisedSheet[] = R"(
QToolBar QToolButton:enabled:!checked:!pressed { border-top: 1px solid #ffffff; border-left: 1px solid #ffffff;
                                                 border-right: 1px solid #808080; border-bottom: 1px solid #808080; }
)";

}  // namespace

QString ToolbarLookStyleSheet(ToolbarLook look, bool flatButtons)
{
    QString sheet = QString::fromLatin1(look == ToolbarLook::XP ? kXpLookSheet : kClassicLookSheet);
    if (!flatButtons)
        sheet += QString::fromLatin1(look == ToolbarLook::XP ? kXpRaisedSheet : kClassicRaisedSheet);
    return sheet;
}

QColor ToolbarFaceColour(ToolbarLook look)
{
    return look == ToolbarLook::XP ? QColor(236, 233, 216) : QColor(212, 208, 200);
}

QPixmap MaskedPixmap(const QImage& picture)
{
    if (picture.isNull())
        return {};
    if (picture.hasAlphaChannel())
        return QPixmap::fromImage(picture);
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(picture.pixel(0, 0), Qt::MaskInColor)));
    return pixmap;
}

QIcon ToolbarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QString prefix;
    if (icon == SP_ToolBarHorizontalExtensionButton)
        prefix = rightToLeft ? "toolbar-ext-h-rtl-" : "toolbar-ext-h-";
    else if (icon == SP_ToolBarVerticalExtensionButton)
        prefix = "toolbar-ext-v-";
    if (prefix.isEmpty())
        return QProxyStyle::standardIcon(icon, option, widget);
    // Every menu bar and toolbar asks: the pictures are read once.
    QIcon& pictures = extensionIcons_[prefix];
    if (pictures.isNull()) {
        // The pictures of each size, as Qt's own style names them ("toolbar-ext-h-16.png").
        const QDir folder(":/qt-project.org/styles/commonstyle/images");
        for (const QString& name : folder.entryList({prefix + "*.png"}, QDir::Files)) {
            bool number = false;
            name.mid(prefix.size()).chopped(4).toInt(&number);
            if (!number)
                continue;  // "toolbar-ext-h-rtl-16.png" under "toolbar-ext-h-"
            const QImage picture = ReadPngFile(folder.filePath(name));
            if (!picture.isNull())
                pictures.addPixmap(QPixmap::fromImage(picture));
        }
    }
    return pictures.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : pictures;
}

int ToolbarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_Widget_Animation_Duration)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void UseToolbarStyle()
{
    static bool used = false;
    if (!used) {
        used = true;
        QApplication::setStyle(new ToolbarStyle);
    }
}
