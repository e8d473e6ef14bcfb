// own
#include "skin_pictures.h"
#include "platform/skin_look.h"

// Qt
#include <QFile>
#include <QLinearGradient>
#include <QPainter>

namespace {

struct SkinRecipe {
    const char* key;
    const char* name;
    const char* top;
    const char* bottom;
    const char* bar;
    const char* text;
    const char* hover;
    const char* edge;
    const char* line;
};

constexpr SkinRecipe kSkins[] = {
    {"SKIN01", "Ocean Blue", "#6f9fdc", "#1f4e8c", "#2a5d9f", "#ffffff", "#a8cbf2", "#ffffff", "#163a68"},
    {"SKIN02", "Forest", "#7fbb79", "#2e5f2b", "#3b6e37", "#ffffff", "#bfe2ba", "#f0fff0", "#1e3f1c"},
    {"SKIN03", "Copper", "#e0a56a", "#8a4b1c", "#9a5a2a", "#fff8f0", "#f6d2a8", "#fff3e0", "#5e300f"},
    {"SKIN04", "Graphite", "#8a8f97", "#3a3e44", "#45494f", "#f0f0f0", "#b4bbc5", "#ffffff", "#202327"},
};

// A 64-pixel tile: the gradient from top to bottom with faint diagonal lines over it.
QImage SkinTexture(const SkinRecipe& recipe)
{
    QImage tile(64, 64, QImage::Format_RGB32);
    QPainter painter(&tile);
    QLinearGradient fade(0, 0, 0, 64);
    fade.setColorAt(0, QColor(recipe.top));
    fade.setColorAt(1, QColor(recipe.bottom));
    painter.fillRect(tile.rect(), fade);
    painter.setPen(QColor(255, 255, 255, 28));
    for (int x = -64; x < 64; x += 8)
        painter.drawLine(x, 64, x + 64, 0);
    painter.setPen(QColor(255, 255, 255, 90));
    painter.drawLine(0, 0, 63, 0);
    return tile;
}

}  // namespace

bool GenerateSkins(ResourceList& list, const QString& catalogueFile)
{
    // The catalogue is an INI file: the customize dialog lists its [Skins] section.
    QByteArray catalogue = "[Skins]\r\n";
    for (const SkinRecipe& recipe : kSkins) {
        SkinLook look;
        look.texture = SkinTexture(recipe);
        look.bar = QColor(recipe.bar);
        look.text = QColor(recipe.text);
        look.hover = QColor(recipe.hover);
        look.edge = QColor(recipe.edge);
        look.line = QColor(recipe.line);
        list.AddData(SkinResourceKind, recipe.key, WriteSkinLook(look), "png");
        catalogue += QByteArray(recipe.key) + "=" + recipe.name + "\r\n";
    }
    QFile file(catalogueFile);
    return file.open(QIODevice::WriteOnly) && file.write(catalogue) == catalogue.size() && !list.Failed();
}
