#pragma once
// The sealed form of a resource library file: rcc's binary output behind a header of our own that
// carries a BLAKE2b-256 digest of it (as strong as SHA-256 and several times faster to check: the
// main library is checked at every start). Qt checks little more than the first bytes of a binary resource
// file before it follows the offsets inside, so a damaged library could send it anywhere; the
// program registers a library only after its digest matched and every offset of its resource
// tree was found inside the file.
//
//   bytes 0-7    "QVLIB02\n"
//   bytes 8-39   BLAKE2b-256 of everything after byte 39
//   bytes 40-    the rcc binary resource data

// Qt
#include <QByteArray>

// std
#include <cstdint>
#include <optional>

inline constexpr char kLibrarySealMagic[] = "QVLIB02\n";
inline constexpr qsizetype kLibrarySealHeaderSize = 40;

// The sealed file's bytes for rcc's output.
QByteArray SealLibrary(const QByteArray& resourceData);
// The offset of the resource data in a sealed file's bytes, or nothing when the header is missing
// or the digest does not match.
std::optional<qsizetype> SealedLibraryDataOffset(const QByteArray& sealedFile);

// True when Qt can read the binary resource data without leaving it: a known version, every node
// of the tree with its name and data inside the bytes, every directory's children among the
// nodes, and no compressed resource claiming more than kMaxLibraryResourceSize bytes (or, for
// zlib, more than its data can expand to).
inline constexpr std::uint64_t kMaxLibraryResourceSize = 256u * 1024 * 1024;
bool ResourceDataIsSound(QByteArrayView resourceData);
