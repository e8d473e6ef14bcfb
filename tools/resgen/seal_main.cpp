// Seals a binary resource file written by rcc into a library file the program accepts:
//   qv_rgfseal RCC_FILE LIBRARY_FILE
// (the format is in core/pictures/library_seal.h).

// own
#include "core/pictures/library_seal.h"

// Qt
#include <QFile>
#include <QSaveFile>

// std
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_rgfseal RCC_FILE LIBRARY_FILE\n");
        return 2;
    }
    QFile input(QFile::decodeName(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qv_rgfseal: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(SealLibrary(input.readAll())) < 0 || !output.commit()) {
        std::fprintf(stderr, "qv_rgfseal: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
