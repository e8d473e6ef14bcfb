// qv_resgen: writes the pictures of one part of the resource libraries and their resource lists.
//
//   qv_resgen --part faces|backs|table|backgrounds|interface|toolbars|sheets|skins
//             --decks DIR --icons DIR --assets DIR --out DIR
//
// Each part writes "zub_<part>.qrc" (main library) and "zubadd_<part>.qrc" (the extra-large
// add-on) with the pictures beside them; rcc then builds the libraries from the lists. The part
// "sheets" writes only "c01_sheets.qrc", the card-set sheets of the add-on library plus/c01.rgf;
// the part "skins" is the skin library's ("zub_skins.qrc") with its catalogue "zubk.dat".

// own
#include "background_tiles.h"
#include "card_backs.h"
#include "card_faces.h"
#include "interface_pictures.h"
#include "resource_list.h"
#include "skin_pictures.h"
#include "table_pictures.h"
#include "toolbar_pictures.h"

// Qt
#include <QCommandLineParser>
#include <QGuiApplication>

// std
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"part", "faces, backs, table, backgrounds, interface, toolbars, sheets or skins", "part"});
    parser.addOption({"decks", "folder of the SVG card decks", "folder"});
    parser.addOption({"icons", "folder of the Tango icon theme", "folder"});
    parser.addOption({"assets", "the assets folder", "folder"});
    parser.addOption({"out", "output folder", "folder"});
    parser.process(app);
    const QString part = parser.value("part");
    const QString out = parser.value("out") + "/" + part;

    if (part == "sheets") {
        ResourceList sheets(out);
        std::vector<DeckUse> uses;
        bool ok = ReadDeckTable(parser.value("assets") + "/decks.txt", uses) &&
                  GenerateCardSheets(parser.value("decks"), uses, sheets);
        ok = sheets.WriteQrc("c01_sheets.qrc") && ok;
        return ok ? 0 : 1;
    }

    ResourceList main(out);
    ResourceList addOn(out);
    bool ok = false;
    if (part == "faces" || part == "backs") {
        std::vector<DeckUse> uses;
        ok = ReadDeckTable(parser.value("assets") + "/decks.txt", uses);
        if (ok)
            ok = part == "faces" ? GenerateCardFaces(parser.value("decks"), uses, main, addOn)
                                 : GenerateCardBacks(parser.value("decks"), uses, main, addOn);
    } else if (part == "table") {
        ok = GenerateTablePictures(main, addOn);
    } else if (part == "backgrounds") {
        ok = GenerateBackgrounds(main);
    } else if (part == "interface") {
        ok = GenerateInterfacePictures(parser.value("icons"), main);
    } else if (part == "toolbars") {
        ok = GenerateToolbarPictures(parser.value("icons"), main);
    } else if (part == "skins") {
        ok = GenerateSkins(main, out + "/zubk.dat");
    } else {
        std::fprintf(stderr, "qv_resgen: unknown part '%s'\n", qPrintable(part));
        return 2;
    }
    ok = main.WriteQrc("zub_" + part + ".qrc") && ok;
    ok = addOn.WriteQrc("zubadd_" + part + ".qrc") && ok;
    return ok ? 0 : 1;
}
