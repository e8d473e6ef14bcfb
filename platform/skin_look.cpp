// own
#include "platform/skin_look.h"
#include "core/pictures/png_picture.h"

// Qt
#include <QBuffer>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr const char* kSkinColourKeys[] = {"BarColour", "TextColour", "HoverColour", "EdgeColour", "LineColour"};

constexpr QColor SkinLook::*kSkinColourSlots[] = {&SkinLook::bar, &SkinLook::text, &SkinLook::hover, &SkinLook::edge,
                                                   &SkinLook::line};

}  // namespace

std::optional<SkinLook> ReadSkinLook(const QByteArray& bytes)
{
    SkinLook look;
    look.texture = DecodePng(bytes);
    if (look.texture.isNull())
        return std::nullopt;
    for (int i = 0; i < 5; ++i) {
        const QColor colour(look.texture.text(kSkinColourKeys[i]));
        if (!colour.isValid())
            return std::nullopt;
        look.*kSkinColourSlots[i] = colour;
    }
    return look;
}

QByteArray WriteSkinLook(const SkinLook& look)
{
    QImage picture = look.texture;
    for (int i = 0; i < 5; ++i)
        picture.setText(kSkinColourKeys[i], (look.*kSkinColourSlots[i]).name());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QString SkinStyleSheet(const SkinLook& look)
{
    return QString("QToolBar#ToolBarLarge_Skin, QToolBar#toolBarSmall_Skin { background: transparent; "
                   "border: none; border-bottom: 2px solid %5; }\n"
                   "QToolBar#ToolBarLarge_Skin QToolButton:hover, QToolBar#toolBarSmall_Skin QToolButton:hover, "
                   "QToolBar#ToolBarLarge_Skin QToolButton:checked, QToolBar#toolBarSmall_Skin QToolButton:checked "
                   "{ background: %3; border: 1px solid %4; }\n"
                   "QMenuBar { background: %1; color: %2; }\n"
                   "QMenuBar::item { color: %2; }\n"
                   "QMenuBar::item:selected, QMenuBar::item:pressed { background: %3; color: %5; }\n"
                   "QFrame#coolBarStatusBar { background: %1; }\n")
        .arg(look.bar.name(), look.text.name(), look.hover.name(), look.edge.name(), look.line.name());
}

void SkinTexturePainter::SetTexture(const QImage& texture)
{
    texture_ = texture;
    tile_ = texture.isNull() ? QPixmap() : QPixmap::fromImage(texture);
}

bool SkinTexturePainter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !tile_.isNull()) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            QPainter painter(widget);
            painter.drawTiledPixmap(widget->rect(), tile_);
        }
    }
    return false;
}
