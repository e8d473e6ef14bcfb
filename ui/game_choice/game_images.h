#pragma once
// The shared image list of the game trees: the 130 small pictures of the image library named by
// GameImageNames(), each made transparent where it has the colour of its top-left pixel, and the
// routines that give a tree node its picture. The list is made on first use, after start-up has
// opened the image library, and each picture is read from that library the first time it is
// asked for (a tree shows a few of them); a picture the library lacks stays empty.

// Qt
#include <QIcon>
#include <QPixmap>

// std
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The role of a tree node's identity (its state index): a game code (0 and up) for a game node, a
// negative id for a group, folder or hint node.
inline constexpr int NodeStateRole = Qt::UserRole + 1;

int NodeStateIndex(const QTreeWidgetItem* node);
void SetNodeStateIndex(QTreeWidgetItem* node, int stateIndex);

// A picture of the main image library with the colour of its top-left pixel made transparent; a
// null pixmap when the library lacks it.
QPixmap KeyedLibraryPicture(const std::string& name);

class GameImageList {
public:
    // The pictures of the main image library.
    static const GameImageList& Shared();
    // Forgets what was loaded: the pictures come again from the library open now.
    static void ReloadShared();

    int Count() const { return static_cast<int>(pictures_.size()); }
    QPixmap Picture(int index) const;
    // A node's icon: `image` normally and `selectedImage` while the node is selected.
    QIcon NodeIcon(int image, int selectedImage) const;

private:
    void Load();
    struct Entry {
        bool read = false;
        QPixmap picture;
    };
    int library_ = 0;
    mutable std::vector<Entry> pictures_;
};

// Gives a node the picture `image` in both states (nothing for -1).
void SetNodeImages(QTreeWidgetItem* node, int image, int selectedImage);
void SetNodeImage(QTreeWidgetItem* node, int image);
// The picture index a node was last given (-1 when none).
int NodeImageIndex(const QTreeWidgetItem* node);
int NodeSelectedImageIndex(const QTreeWidgetItem* node);

// The row of a game's type (customized games, codes 8000 and up, take the row of type 800); -1
// when the game is unknown or its type has no row.
int GameTypeRowOfGame(int code);

// Gives a game node the picture of its type row: the plain picture, or with showResults the one
// of the current player's result in the game (GetGameResultForPlayer); an unknown row or an answer
// that is no result leaves the node as it is.
void SetGameNodeImage(int code, int row, QTreeWidgetItem* node, bool showResults);
// Re-images every game node (state index 0 and up) of a tree with the row of its game's type.
void RefreshTreeGameImages(QTreeWidget* tree, bool showResults);
// Re-images the game nodes of one code; firstOnly stops after the first.
void RefreshTreeGameImages(QTreeWidget* tree, int code, bool showResults, bool firstOnly);
