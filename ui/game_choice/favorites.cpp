// own
#include "ui/game_choice/favorites.h"
#include "core/files/ini_file.h"
#include "core/text/number_format.h"
#include "core/settings/preferences.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/game_type_table.h"

// Qt
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// std
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kFavoritesSection = "Favorite Games";
const char* const kOlderFavouritesSection = "Favourite Games";

std::string FavoriteKey(int index, int digits)
{
    char key[16];
    std::snprintf(key, sizeof key, "Game%0*d", digits, index);
    return key;
}

std::string FavoriteNodeText(const QTreeWidgetItem* node) { return node->text(0).toLatin1().toStdString(); }

QTreeWidgetItem* NewFavoriteNode(const std::string& text, int stateIndex)
{
    auto* node = new QTreeWidgetItem;
    node->setText(0, QString::fromLatin1(text));
    SetNodeStateIndex(node, stateIndex);
    return node;
}

void SetFavoriteNodeImage(QTreeWidgetItem* node, bool showResults)
{
    const int id = NodeStateIndex(node);
    if (id < 0)
        SetNodeImages(node, GameImage::FavoritesFolder, GameImage::FavoritesFolderOpen);
    else
        SetGameNodeImage(id, GameTypeRowOfGame(id), node, showResults);
}

int ChildCount(QTreeWidget* tree, QTreeWidgetItem* folder)
{
    return folder != nullptr ? folder->childCount() : tree->topLevelItemCount();
}

QTreeWidgetItem* ChildAt(QTreeWidget* tree, QTreeWidgetItem* folder, int i)
{
    return folder != nullptr ? folder->child(i) : tree->topLevelItem(i);
}

// Puts a node at an index of a folder (nullptr: the top level); past the end it goes last.
void PlaceFavoriteNode(QTreeWidget* tree, QTreeWidgetItem* folder, int index, QTreeWidgetItem* node)
{
    const int count = ChildCount(tree, folder);
    if (index < 0 || index > count)
        index = count;
    if (folder != nullptr)
        folder->insertChild(index, node);
    else
        tree->insertTopLevelItem(index, node);
}

int IndexInLevel(QTreeWidget* tree, QTreeWidgetItem* node)
{
    return node->parent() != nullptr ? node->parent()->indexOfChild(node) : tree->indexOfTopLevelItem(node);
}

}  // namespace

std::string FavoriteEntryValue(const FavoriteEntry& entry)
{
    return std::string(entry.nested ? "02" : "01") + IntToStrPadded(entry.stateIndex, 4) + entry.text;
}

FavoriteEntry ParseFavoriteEntry(const std::string& value)
{
    FavoriteEntry entry;
    entry.nested = value.substr(0, 2) != "01";
    entry.stateIndex = value.size() > 2 ? std::atoi(value.substr(2, 4).c_str()) : 0;
    entry.text = value.size() > 6 ? TrimRightSpaces(value.substr(6, FavoriteTextWidth)) : std::string();
    return entry;
}

std::vector<FavoriteEntry> ReadFavoriteEntries()
{
    const IniFile ini = PreferencesSnapshot();
    std::vector<FavoriteEntry> entries;
    for (int i = 0;; ++i) {
        const std::string value = ini.ReadString(kFavoritesSection, FavoriteKey(i, 4), "");
        if (value.empty())
            break;
        entries.push_back(ParseFavoriteEntry(value));
    }
    return entries;
}

void WriteFavoriteEntries(const std::vector<FavoriteEntry>& entries)
{
    IniFile ini(PreferencesPath());
    ini.BeginBatch();
    ini.EraseSection(kFavoritesSection);
    for (std::size_t i = 0; i < entries.size(); ++i)
        ini.WriteString(kFavoritesSection, FavoriteKey(static_cast<int>(i), 4), FavoriteEntryValue(entries[i]));
    ini.EndBatch();
}

void MigrateFavouritesSection()
{
    IniFile ini(PreferencesPath());
    if (ini.ReadString(kOlderFavouritesSection, FavoriteKey(0, 3), "").empty())
        return;
    ini.BeginBatch();
    for (int i = 0;; ++i) {
        const std::string name = TrimRightSpaces(ini.ReadString(kOlderFavouritesSection, FavoriteKey(i, 3), ""));
        if (name.empty())
            break;
        const int code = MainGame != nullptr ? MainGame->GameCodeByName(name) : -1;
        ini.WriteString(kFavoritesSection, FavoriteKey(i, 4),
                        "01" + IntToStrPadded(code, 4) + PadRight(name, FavoriteTextWidth));
    }
    ini.EraseSection(kOlderFavouritesSection);
    ini.EndBatch();
}

std::vector<int> FavoriteGameCodes()
{
    std::vector<int> codes;
    for (const FavoriteEntry& entry : ReadFavoriteEntries())
        if (!entry.IsFolder())
            codes.push_back(entry.stateIndex);
    return codes;
}

// --- Trees

void LoadFavoritesTree(QTreeWidget* tree, int select, bool showResults)
{
    tree->setRootIsDecorated(false);
    QTreeWidgetItem* folder = nullptr;
    int index = 0;
    for (const FavoriteEntry& entry : ReadFavoriteEntries()) {
        QTreeWidgetItem* node = NewFavoriteNode(entry.text, entry.IsFolder() ? FavoriteFolderId : entry.stateIndex);
        if (!entry.nested || folder == nullptr) {
            tree->addTopLevelItem(node);
            if (!entry.nested)
                folder = node;
        } else {
            folder->addChild(node);
        }
        if (entry.IsFolder())
            tree->setRootIsDecorated(true);
        SetFavoriteNodeImage(node, showResults);
        if (index++ == select) {
            tree->setCurrentItem(node);
            node->setSelected(true);
        }
    }
}

std::vector<FavoriteEntry> FavoriteEntriesOfTree(QTreeWidget* tree)
{
    std::vector<FavoriteEntry> entries;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        entries.push_back({(*it)->parent() != nullptr, NodeStateIndex(*it), FavoriteNodeText(*it)});
    return entries;
}

void SaveFavoritesTree(QTreeWidget* tree) { WriteFavoriteEntries(FavoriteEntriesOfTree(tree)); }

QTreeWidgetItem* FavoriteTargetFolder(QTreeWidgetItem* node)
{
    if (node == nullptr)
        return nullptr;
    if (node->parent() != nullptr)
        return node->parent();
    return NodeStateIndex(node) < 0 ? node : nullptr;
}

QTreeWidgetItem* FavoriteInsertionPoint(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name)
{
    for (int i = 0; i < ChildCount(tree, folder); ++i) {
        QTreeWidgetItem* node = ChildAt(tree, folder, i);
        if (folder == nullptr && NodeStateIndex(node) < 0)
            continue;
        if (FavoriteNodeText(node) > name)
            return node;
    }
    return nullptr;
}

bool FavoriteLevelHoldsName(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name)
{
    for (int i = 0; i < ChildCount(tree, folder); ++i) {
        QTreeWidgetItem* node = ChildAt(tree, folder, i);
        if (folder == nullptr && NodeStateIndex(node) < 0)
            continue;
        const std::string text = FavoriteNodeText(node);
        if (text == name)
            return true;
        if (text > name)
            return false;
    }
    return false;
}

QTreeWidgetItem* InsertFavoriteGame(QTreeWidget* tree, QTreeWidgetItem* folder, QTreeWidgetItem* before,
                                    const std::string& name, int code, bool showResults)
{
    QTreeWidgetItem* node = NewFavoriteNode(name, code);
    PlaceFavoriteNode(tree, folder, before != nullptr ? IndexInLevel(tree, before) : -1, node);
    SetFavoriteNodeImage(node, showResults);
    return node;
}

QTreeWidgetItem* InsertFavoriteFolder(QTreeWidget* tree, const std::string& name, int stateIndex)
{
    int index = -1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (NodeStateIndex(tree->topLevelItem(i)) >= 0) {
            index = i;
            break;
        }
    QTreeWidgetItem* node = NewFavoriteNode(name, stateIndex);
    PlaceFavoriteNode(tree, nullptr, index, node);
    SetFavoriteNodeImage(node, false);
    tree->setRootIsDecorated(true);
    return node;
}

bool MoveFavoriteNode(QTreeWidget* tree, QTreeWidgetItem* node, QTreeWidgetItem* target)
{
    if (node == nullptr)
        return false;
    for (QTreeWidgetItem* above = target; above != nullptr; above = above->parent())
        if (above == node)
            return false;
    QTreeWidgetItem* folder = nullptr;
    int index = -1;
    if (target != nullptr && NodeStateIndex(target) >= 0) {
        folder = target->parent();
        index = 0;
    } else if (target != nullptr) {
        folder = target;
    }
    const bool expanded = node->isExpanded();
    if (node->parent() != nullptr)
        node->parent()->removeChild(node);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(node));
    PlaceFavoriteNode(tree, folder, index, node);
    node->setExpanded(expanded);
    if (folder != nullptr)
        folder->setExpanded(true);
    return true;
}
