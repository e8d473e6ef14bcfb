// own
#include "toolbar_pictures.h"

// Qt
#include <QDir>
#include <QFileInfo>
#include <QPainter>

// std
#include <algorithm>
#include <cstdio>

namespace {

// The picture names (after "TB_" or "MN_") and the icon of the theme each is made from.
struct IconSource {
    const char* name;
    const char* icon;  // path below the size folder, without ".png"
};

const IconSource kToolbarIcons[] = {
    {"NEW", "actions/document-new"},
    {"OPEN", "actions/document-open"},
    {"RESTART", "actions/view-refresh"},
    {"SAVE", "actions/document-save"},
    {"UNDO", "actions/edit-undo"},
    {"REDO", "actions/edit-redo"},
    {"AUTOPLAY", "actions/media-seek-forward"},
    {"STAT", "apps/utilities-system-monitor"},
    {"RULES", "apps/help-browser"},
    {"EXIT", "actions/system-log-out"},
};

const IconSource kMenuIcons[] = {
    {"SELECT", "actions/go-jump"},
    {"PLAYERS", "apps/system-users"},
    {"BOOKMARK", "actions/bookmark-new"},
    {"PAUSE", "actions/media-playback-pause"},
    {"SERIES", "mimetypes/x-office-presentation"},
    {"FAVORITES", "emblems/emblem-favorite"},
    {"CUSTOMIZE", "apps/preferences-desktop-theme"},
    {"RULESWIZARD", "actions/document-properties"},
    {"CARDCOUNTER", "apps/accessories-calculator"},
    {"WEB", "apps/internet-web-browser"},
    {"RANDOM", "categories/applications-games"},
};

// The commands whose buttons the program disables.
const char* const kLargeDisabled[] = {"RESTART", "UNDO", "REDO", "AUTOPLAY"};
const char* const kSmallDisabled[] = {"RESTART", "SAVE", "UNDO", "REDO", "AUTOPLAY"};

const QRgb kOldLookKey = qRgb(255, 0, 255);

QImage ReadIcon(const QString& folder, int size, const char* icon)
{
    const QString path = QString("%1/%2x%2/%3.png").arg(folder).arg(size).arg(icon);
    QImage image(path);
    if (image.isNull())
        std::fprintf(stderr, "qv_resgen: missing icon %s\n", qPrintable(path));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The icon centred on a transparent picture of the button image's size.
QImage Framed(const QImage& icon, int width, int height)
{
    QImage out(width, height, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawImage((width - icon.width()) / 2, (height - icon.height()) / 2, icon);
    return out;
}

int Luma(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

// The XP look's face, over which the soft edges of its pictures are laid.
const QRgb kXpFace = qRgb(236, 233, 216);

// An opaque picture for a list masked by its top-left colour: nearly transparent pixels take the
// key, the others are laid over the toolbar's face.
QImage KeyedOverFace(const QImage& picture)
{
    QImage out(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < 96) {
                line[x] = kOldLookKey;
                continue;
            }
            auto over = [a](int c, int face) { return (c * a + face * (255 - a)) / 255; };
            line[x] = qRgb(over(qRed(in[x]), qRed(kXpFace)), over(qGreen(in[x]), qGreen(kXpFace)),
                           over(qBlue(in[x]), qBlue(kXpFace)));
        }
    }
    out.setPixel(0, 0, kOldLookKey);
    return out;
}

// Faded grey: the XP look's disabled buttons.
QImage FadedGrey(const QImage& picture)
{
    QImage out = picture;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int grey = 120 + Luma(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 55 / 100);
        }
    }
    return out;
}

// The older look: hard edges over the key colour and fewer colours (six levels a channel).
QImage OldLook(const QImage& picture)
{
    QImage out(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(in[x]) < 128) {
                line[x] = kOldLookKey;
                continue;
            }
            auto level = [](int v) { return std::min(255, (v + 25) / 51 * 51); };
            QRgb c = qRgb(level(qRed(in[x])), level(qGreen(in[x])), level(qBlue(in[x])));
            if (c == kOldLookKey)
                c = qRgb(204, 0, 255);
            line[x] = c;
        }
    }
    // The key colour stands in the top-left corner, which the program takes as transparent.
    out.setPixel(0, 0, kOldLookKey);
    return out;
}

// The embossed grey of older toolbars: the picture's darker pixels in grey over a white copy one
// pixel down and right.
QImage OldLookDisabled(const QImage& oldLook)
{
    QImage out(oldLook.size(), QImage::Format_RGB32);
    out.fill(kOldLookKey);
    auto dark = [&oldLook](int x, int y) {
        if (x < 0 || y < 0 || x >= oldLook.width() || y >= oldLook.height())
            return false;
        const QRgb c = oldLook.pixel(x, y);
        return c != kOldLookKey && Luma(c) < 170;
    };
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (dark(x, y))
                out.setPixel(x, y, qRgb(128, 128, 128));
            else if (dark(x - 1, y - 1))
                out.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    out.setPixel(0, 0, kOldLookKey);
    return out;
}

void AddBothLooks(ResourceList& list, const QString& name, const QImage& picture, bool disabled)
{
    const QImage modern = disabled ? FadedGrey(picture) : picture;
    const QImage old = disabled ? OldLookDisabled(OldLook(picture)) : OldLook(picture);
    const QString suffix = disabled ? "_DIS" : "";
    list.AddBitmap(name + suffix, KeyedOverFace(modern));
    list.AddBitmap("2000_" + name + suffix, old);
}

}  // namespace

bool GenerateToolbarPictures(const QString& iconFolder, ResourceList& main)
{
    bool ok = true;
    for (const IconSource& source : kToolbarIcons) {
        const QImage large = ReadIcon(iconFolder, 32, source.icon);
        const QImage small = ReadIcon(iconFolder, 16, source.icon);
        ok = ok && !large.isNull() && !small.isNull();
        const QString name = source.name;
        if (name != "SAVE") {
            const QImage picture = Framed(large, 35, 39);
            AddBothLooks(main, "TB_" + name + "_LARGE", picture, false);
            if (std::find(std::begin(kLargeDisabled), std::end(kLargeDisabled), name) != std::end(kLargeDisabled))
                AddBothLooks(main, "TB_" + name + "_LARGE", picture, true);
        }
        const QImage picture = Framed(small, 17, 17);
        AddBothLooks(main, "TB_" + name + "_SMALL", picture, false);
        if (std::find(std::begin(kSmallDisabled), std::end(kSmallDisabled), name) != std::end(kSmallDisabled))
            AddBothLooks(main, "TB_" + name + "_SMALL", picture, true);
    }
    for (const IconSource& source : kMenuIcons) {
        const QImage small = ReadIcon(iconFolder, 16, source.icon);
        ok = ok && !small.isNull();
        AddBothLooks(main, QString("MN_") + source.name, Framed(small, 17, 17), false);
    }
    const QImage restoreLarge = ReadIcon(iconFolder, 32, "actions/view-fullscreen");
    const QImage restoreSmall = ReadIcon(iconFolder, 16, "actions/view-fullscreen");
    ok = ok && !restoreLarge.isNull() && !restoreSmall.isNull();
    AddBothLooks(main, "TB_RESTORE_AFTER_F11_LARGE", Framed(restoreLarge, 35, 39), false);
    AddBothLooks(main, "TB_RESTORE_AFTER_F11_SMALL", Framed(restoreSmall, 17, 17), false);
    return ok && !main.Failed();
}
