// own
#include "core/library_seal.h"

// Qt
#include <QCryptographicHash>

namespace {

constexpr qsizetype kSealMagicSize = sizeof(kLibrarySealMagic) - 1;

}  // namespace

QByteArray SealLibrary(const QByteArray& resourceData)
{
    QByteArray sealed(kLibrarySealMagic, kSealMagicSize);
    sealed += QCryptographicHash::hash(resourceData, QCryptographicHash::Sha256);
    sealed += resourceData;
    return sealed;
}

std::optional<qsizetype> SealedLibraryDataOffset(const QByteArray& sealedFile)
{
    if (sealedFile.size() < kLibrarySealHeaderSize || !sealedFile.startsWith(QByteArrayView(kLibrarySealMagic, kSealMagicSize)))
        return std::nullopt;
    const QByteArrayView data = QByteArrayView(sealedFile).sliced(kLibrarySealHeaderSize);
    const QByteArrayView digest = QByteArrayView(sealedFile).sliced(kSealMagicSize, kLibrarySealHeaderSize - kSealMagicSize);
    if (QCryptographicHash::hash(data, QCryptographicHash::Sha256) != digest)
        return std::nullopt;
    return kLibrarySealHeaderSize;
}
