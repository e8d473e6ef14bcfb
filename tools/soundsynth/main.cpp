// qv_soundsynth: writes the sounds of the main image library as WAV files and the resource list
// "zub_sounds.qrc" beside them.
//
//   qv_soundsynth --out DIR

// own
#include "synth.h"

// Qt
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

// std
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Note frequencies (equal temperament, A4 = 440 Hz).
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
constexpr int C5 = 3, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22, C4 = -9, G4 = -2,
              E4 = -5;

SoundBuffer CardFlick(double length, double centre, std::uint32_t seed)
{
    SoundBuffer s(length + 0.02);
    s.Flick(0, length, centre, 0.9, seed);
    return s;
}

// A riffle of cards: flicks at a steady pace, loopable without a gap.
SoundBuffer Riffle(double length, double pace, double centre, std::uint32_t seed)
{
    SoundBuffer s(length);
    int k = 0;
    for (double t = 0; t + 0.03 < length; t += pace, ++k)
        s.Flick(t, 0.03, centre * (1 + 0.15 * ((k * 7) % 5 - 2) / 2.0), 0.55, seed + k);
    return s;
}

SoundBuffer Arpeggio(const std::vector<int>& notes, double step, double hold, double volume)
{
    SoundBuffer s(step * notes.size() + hold);
    for (std::size_t i = 0; i < notes.size(); ++i)
        s.Tone(i * step, hold + step * (notes.size() - i - 1), Note(notes[i]), volume, 3.5);
    return s;
}

struct SoundRecipe {
    const char* name;
    std::function<SoundBuffer()> make;
    bool loopable;
};

const std::vector<SoundRecipe>& Recipes()
{
    static const std::vector<SoundRecipe> recipes = {
        {"About",
         [] {
             return Arpeggio({C5, E5, G5, C6}, 0.12, 0.5, 0.35);
         },
         false},
        {"Autoplay",
         [] {
             SoundBuffer s(0.25);
             s.Flick(0, 0.05, 2600, 0.7, 11);
             s.Tone(0.05, 0.18, Note(E6), 0.25, 12);
             return s;
         },
         false},
        {"card_down", [] { return CardFlick(0.07, 900, 21); }, false},
        {"card_up", [] { return CardFlick(0.05, 2400, 22); }, false},
        {"Eddy",
         [] {
             SoundBuffer s(0.32);
             s.Sweep(0, 0.3, 300, 1200, 0.25);
             s.Flick(0.02, 0.08, 1800, 0.5, 31);
             return s;
         },
         false},
        {"Face_up",
         [] {
             SoundBuffer s(0.1);
             s.Flick(0, 0.04, 3000, 0.6, 41);
             s.Flick(0.03, 0.05, 1500, 0.5, 42);
             return s;
         },
         false},
        {"Foundation",
         [] {
             SoundBuffer s(0.3);
             s.Tone(0, 0.28, Note(E6), 0.3, 9);
             s.Tone(0.06, 0.22, Note(B5 + 12), 0.2, 10);
             return s;
         },
         false},
        {"Hi-Scor",
         [] {
             return Arpeggio({G5, C6, E6, G6}, 0.09, 0.4, 0.3);
         },
         false},
        {"New",
         [] {
             SoundBuffer s(0.55);
             s.Tone(0, 0.5, Note(C5), 0.2, 3);
             s.Tone(0.04, 0.46, Note(E5), 0.2, 3);
             s.Tone(0.08, 0.42, Note(G5), 0.2, 3);
             return s;
         },
         false},
        {"Pairing",
         [] {
             SoundBuffer s(0.32);
             s.Flick(0, 0.04, 2200, 0.5, 51);
             s.Flick(0.06, 0.04, 2200, 0.5, 52);
             s.Tone(0.1, 0.2, Note(A5), 0.22, 8);
             s.Tone(0.1, 0.2, Note(C6 + 4), 0.18, 8);
             return s;
         },
         false},
        {"Red_no_a",
         [] {
             SoundBuffer s(0.26);
             s.Flick(0, 0.25, 700, 0.7, 61);
             return s;
         },
         false},
        {"Redeal", [] { return Riffle(0.6, 0.05, 1300, 71); }, true},
        {"Redo",
         [] {
             SoundBuffer s(0.2);
             s.Tone(0, 0.1, Note(C6), 0.25, 14);
             s.Tone(0.08, 0.12, Note(G6), 0.25, 14);
             return s;
         },
         false},
        {"Reorder",
         [] {
             return Arpeggio({E5, G5, B5}, 0.07, 0.15, 0.28);
         },
         false},
        {"Restart",
         [] {
             SoundBuffer s(0.36);
             s.Sweep(0, 0.34, 900, 300, 0.3);
             return s;
         },
         false},
        {"Scores",
         [] {
             SoundBuffer s(0.65);
             s.Tone(0, 0.3, Note(F5), 0.2, 4);
             s.Tone(0, 0.3, Note(A5), 0.2, 4);
             s.Tone(0.3, 0.35, Note(E5), 0.2, 4);
             s.Tone(0.3, 0.35, Note(C6), 0.2, 4);
             return s;
         },
         false},
        {"Shuffle", [] { return Riffle(0.7, 0.028, 1900, 81); }, true},
        {"Splash",
         [] {
             return Arpeggio({C4, E4, G4, C5, E5, G5}, 0.11, 0.6, 0.28);
         },
         false},
        {"Stock", [] { return CardFlick(0.09, 1600, 91); }, false},
        {"Tableau",
         [] {
             SoundBuffer s(0.14);
             s.Flick(0, 0.12, 1100, 0.7, 101);
             return s;
         },
         false},
        {"Undo",
         [] {
             SoundBuffer s(0.2);
             s.Tone(0, 0.1, Note(G6), 0.25, 14);
             s.Tone(0.08, 0.12, Note(C6), 0.25, 14);
             return s;
         },
         false},
        {"Won",
         [] {
             SoundBuffer s(1.5);
             const int notes[] = {C5, E5, G5, C6};
             for (int i = 0; i < 4; ++i)
                 s.Tone(i * 0.13, 0.3, Note(notes[i]), 0.28, 5);
             s.Tone(0.55, 0.9, Note(C5), 0.18, 2.5);
             s.Tone(0.55, 0.9, Note(E5), 0.18, 2.5);
             s.Tone(0.55, 0.9, Note(G5), 0.18, 2.5);
             s.Tone(0.55, 0.9, Note(C6), 0.18, 2.5);
             return s;
         },
         false},
    };
    return recipes;
}

bool WriteIfChanged(const QString& path, const QByteArray& data)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == data)
        return true;
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf("--out");
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: qv_soundsynth --out DIR\n");
        return 2;
    }
    const QString folder = args[at + 1];
    QDir().mkpath(folder);
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const SoundRecipe& recipe : Recipes()) {
        const QString name = QString::fromLatin1(recipe.name).toUpper();
        const QString file = "WAVE_" + name + ".wav";
        if (!WriteIfChanged(folder + "/" + file, recipe.make().Wave(recipe.loopable))) {
            std::fprintf(stderr, "qv_soundsynth: cannot write %s\n", qPrintable(file));
            return 1;
        }
        qrc += "  <file alias=\"WAVE/" + name.toUtf8() + "\">" + file.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    // Always written: the build tool compares its time with the synthesizer's.
    QSaveFile list(folder + "/zub_sounds.qrc");
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size() || !list.commit()) {
        std::fprintf(stderr, "qv_soundsynth: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
