// The skins: a skin's look (a PNG picture carrying its colours) and the skins' catalogue, from any
// bytes.

// own
#include "fuzz/fuzz_support.h"
#include "platform/skin_look.h"
#include "ui/customizing/skins.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<SkinLook> look = ReadSkinLook(bytes))
        ReadSkinLook(WriteSkinLook(*look));
    const std::string catalogue = WriteFuzzFile("skins.dat", data, size);
    std::string key;
    CatalogueKeyByValue(catalogue, "Blue", key);
    return 0;
}
