// own
#include "ui/game_choice/game_images.h"
#include "core/pictures/resource_library.h"
#include "engine/game/main_game.h"
#include "records/statistics/stat_store.h"
#include "ui/game_choice/game_type_table.h"

// Qt
#include <QBitmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int GameNodeImageRole = Qt::UserRole + 2;
constexpr int GameNodeSelectedImageRole = Qt::UserRole + 3;

GameImageList*& SharedGameImageList()
{
    static GameImageList* list = nullptr;
    return list;
}

// The picture with the colour of its top-left pixel made transparent.
QPixmap MaskedByTopLeftColour(const QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, 0) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000u) == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap KeyedLibraryPicture(const std::string& name)
{
    return MaskedByTopLeftColour(LoadBitmapResource(GetResourceLibrary(), name));
}

int NodeStateIndex(const QTreeWidgetItem* node)
{
    if (node == nullptr)
        return -1;
    const QVariant value = node->data(0, NodeStateRole);
    return value.isValid() ? value.toInt() : -1;
}

void SetNodeStateIndex(QTreeWidgetItem* node, int stateIndex) { node->setData(0, NodeStateRole, stateIndex); }

const GameImageList& GameImageList::Shared()
{
    GameImageList*& list = SharedGameImageList();
    if (list == nullptr) {
        list = new GameImageList;
        list->Load();
    }
    return *list;
}

void GameImageList::ReloadShared()
{
    GameImageList*& list = SharedGameImageList();
    delete list;
    list = new GameImageList;
    list->Load();
}

void GameImageList::Load()
{
    library_ = GetResourceLibrary();
    pictures_.assign(GameImageNames().size(), Entry());
}

QPixmap GameImageList::Picture(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    Entry& entry = pictures_[static_cast<std::size_t>(index)];
    if (!entry.read) {
        entry.picture = MaskedByTopLeftColour(LoadBitmapResource(library_, GameImageNames()[static_cast<std::size_t>(index)]));
        entry.read = true;
    }
    return entry.picture;
}

QIcon GameImageList::NodeIcon(int image, int selectedImage) const
{
    QIcon icon;
    const QPixmap normal = Picture(image);
    if (normal.isNull())
        return icon;
    icon.addPixmap(normal, QIcon::Normal);
    const QPixmap selected = Picture(selectedImage);
    icon.addPixmap(selected.isNull() ? normal : selected, QIcon::Selected);
    return icon;
}

void SetNodeImages(QTreeWidgetItem* node, int image, int selectedImage)
{
    if (node == nullptr || image < 0)
        return;
    node->setData(0, GameNodeImageRole, image);
    node->setData(0, GameNodeSelectedImageRole, selectedImage);
    node->setIcon(0, GameImageList::Shared().NodeIcon(image, selectedImage));
}

void SetNodeImage(QTreeWidgetItem* node, int image) { SetNodeImages(node, image, image); }

int NodeImageIndex(const QTreeWidgetItem* node)
{
    const QVariant value = node == nullptr ? QVariant() : node->data(0, GameNodeImageRole);
    return value.isValid() ? value.toInt() : -1;
}

int NodeSelectedImageIndex(const QTreeWidgetItem* node)
{
    const QVariant value = node == nullptr ? QVariant() : node->data(0, GameNodeSelectedImageRole);
    return value.isValid() ? value.toInt() : -1;
}

int GameTypeRowOfGame(int code)
{
    if (code >= 8000)
        return GameTypeRowOfType(CustomizedGameType);
    if (code < 0 || MainGame == nullptr)
        return -1;
    return GameTypeRowOfType(MainGame->GameTypeOfGame(code));
}

void SetGameNodeImage(int code, int row, QTreeWidgetItem* node, bool showResults)
{
    if (row < 0 || row >= GameTypeRowCount || node == nullptr)
        return;
    const int result = showResults ? GetGameResultForPlayer(code) : 0;
    const int image = GameNodeImage(GameTypeTable()[static_cast<std::size_t>(row)], showResults, result);
    SetNodeImage(node, image);
}

void RefreshTreeGameImages(QTreeWidget* tree, bool showResults)
{
    if (tree == nullptr)
        return;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        const int code = NodeStateIndex(*it);
        if (code >= 0)
            SetGameNodeImage(code, GameTypeRowOfGame(code), *it, showResults);
    }
}

void RefreshTreeGameImages(QTreeWidget* tree, int code, bool showResults, bool firstOnly)
{
    if (tree == nullptr || code < 0)
        return;
    const int row = GameTypeRowOfGame(code);
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if (NodeStateIndex(*it) != code)
            continue;
        SetGameNodeImage(code, row, *it, showResults);
        if (firstOnly)
            return;
    }
}
