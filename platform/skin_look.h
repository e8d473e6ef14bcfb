#pragma once
// A window skin of our own: a picture that is tiled under the skinned toolbars, with the colours
// that go with it kept as the picture's PNG text keys: "BarColour" (status bar and menu bar),
// "TextColour" (their text), "HoverColour" and "EdgeColour" (a tool button under the mouse and its
// frame) and "LineColour" (the line under the toolbar). Skins are resources of kind "SKINS" in the
// skin libraries, written by the resource generator.

// Qt
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

// std
#include <optional>

struct SkinLook {
    QImage texture;
    QColor bar;
    QColor text;
    QColor hover;
    QColor edge;
    QColor line;
};

inline constexpr char SkinResourceKind[] = "SKINS";

// The skin held by a resource's bytes; nothing when they are no picture or lack a colour.
std::optional<SkinLook> ReadSkinLook(const QByteArray& bytes);
// The bytes of a skin resource (the generator's side of ReadSkinLook).
QByteArray WriteSkinLook(const SkinLook& look);

// The style sheet of the skinned toolbars, the menu bar and the status bar's frame.
QString SkinStyleSheet(const SkinLook& look);

// Tiles the skin's picture under a widget's own painting, for as long as the filter is installed.
class SkinTexturePainter : public QObject {
public:
    explicit SkinTexturePainter(QObject* parent = nullptr) : QObject(parent) {}
    void SetTexture(const QImage& texture);
    const QImage& Texture() const { return texture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage texture_;
    // The texture as the painter draws it, converted once per skin, not per paint.
    QPixmap tile_;
};
