#pragma once
// The two looks of the main window's menus and toolbars, drawn by us over the Qt style: the XP
// look (flat buttons that light up in a pale blue box, a light toolbar that fades from warm white,
// menus with an icon column and a framed blue highlight) and the older look (grey faces, buttons
// that rise on hover and sink when pressed, menus highlighted in navy with white text). Flat or
// raised buttons are a choice within either look.

// Qt
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

// std
#include <map>

enum class ToolbarLook { XP, Classic };

// The style sheet of a window's menu bar, menus, toolbars and tool buttons in that look.
QString ToolbarLookStyleSheet(ToolbarLook look, bool flatButtons);

// The colour of the bars (status bar, toolbar face) in that look.
QColor ToolbarFaceColour(ToolbarLook look);

// A toolbar or menu picture: a picture with transparency keeps it; an opaque one takes the colour
// of its top-left pixel as transparent. A null image gives a null pixmap.
QPixmap MaskedPixmap(const QImage& picture);

// The application's style: Qt's default, except that the extension buttons of menu bars and
// toolbars (the ">>" shown when the buttons do not fit) take Qt's own pictures read as PNG. The
// default style reads them letting Qt guess their format, which loads every image-format plugin
// while the first window is built. Nor does it animate widgets: the main window places its panels
// at once (it has no docks or toolbars to move), where Qt's main window would make a geometry
// animation of no length for its table at every resize.
class ToolbarStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    mutable std::map<QString, QIcon> extensionIcons_;  // by the pictures' file-name prefix
};

// Makes ToolbarStyle the application's style, once: before the first window is built.
void UseToolbarStyle();
