// own
#include "ui/customizing/skins.h"
#include "core/files/data_folder.h"
#include "core/services/message_box.h"
#include "core/pictures/resource_library.h"
#include "core/files/safe_file.h"

// Qt
#include <QBuffer>
#include <QFile>

namespace {

std::string TrimTrailingBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

bool CatalogueKeyByValue(const std::string& catalogue, const std::string& value, std::string& key)
{
    key.clear();
    const std::string wanted = TrimTrailingBlanks(value);
    if (wanted.empty())
        return false;
    const auto bytes = ReadFileBytes(catalogue, FileLinks::Follow, FileReadLimit::Preferences);
    if (!bytes)
        return false;
    QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    while (!file.atEnd()) {
        std::string line = file.readLine().toStdString();
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        if (TrimTrailingBlanks(line.substr(equals + 1)) == wanted) {
            key = line.substr(0, equals);
            return true;
        }
    }
    return false;
}

bool LoadSkinFromLibrary(const std::string& library, const std::string& catalogue, const std::string& name)
{
    if (!QFile::exists(QString::fromLatin1(library.c_str()))) {
        if (library.find("plus") == std::string::npos)
            ShowInfo("File not found: " + library);
        return false;
    }
    std::string key;
    if (!CatalogueKeyByValue(catalogue, name, key))
        return false;
    QByteArray skin;
    if (!LoadResourceToStream(library, key, SkinResourceKind, skin))
        return false;
    std::optional<SkinLook> look = ReadSkinLook(skin);
    if (!look)
        return false;
    SkinData1().look = std::move(*look);
    SkinData1().skinFile = library + ">" + key;
    return true;
}

SkinComponent& SkinData1()
{
    static SkinComponent component;
    return component;
}

void ClearSkin()
{
    SkinData1().skinFile.clear();
    SkinData1().active = false;
}

bool ApplySkinByName(const std::string& name)
{
    bool loaded = false;
    if (!name.empty()) {
        const std::string folder = ProgramFolder();
        loaded = LoadSkinFromLibrary(folder + MainSkinLibrary, folder + MainSkinCatalogue, name) ||
                 LoadSkinFromLibrary(folder + "plus/" + AddOnSkinLibrary, folder + "plus/" + AddOnSkinCatalogue, name);
    }
    SkinData1().active = loaded;
    return loaded;
}
