#pragma once
// The customize dialog's Cards, Decks and Backgrounds pages: the trees of table/cards/look_catalogue.h
// (the player's own items, built-in and add-on ones), a sample drawn over the chosen background,
// the random box with its include marks, and the add and delete of the player's own items. The
// three pages share one state (LookPages), since the card and back samples are drawn over the
// background chosen on the third page.
//
// A choice only changes what the pages show; the dialog asks for it (ChooseLook) to preview it
// or to store it at OK. Adding or deleting the player's own items takes effect at once.

// own
#include "core/settings/settings_record.h"
#include "table/cards/look_catalogue.h"

// Qt
#include <QColor>
#include <QImage>
#include <QWidget>

// std
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the pages choose for the table: settings fields and the names handed to the drawing
// (preference key -> name) for the player's own and add-on items.
struct LookChoice {
    std::vector<std::pair<SettingField, std::string>> fields;
    std::map<std::string, std::string> names;
};

class LookPages;

// One page: its tree, sample and buttons. Widget names follow the dialog's controls.
class LookPage : public QWidget {
    Q_OBJECT
public:
    LookPage(LookPages& pages, LookKind kind);

    LookKind Kind() const { return kind_; }
    QTreeWidget* Tree() const { return tree_; }
    QLabel* Sample() const { return sample_; }
    QLabel* Caption() const { return caption_; }
    QCheckBox* RandomBox() const { return random_; }
    QWidget* IncludePanel() const { return includePanel_; }
    QPushButton* IncludeButton() const { return include_; }
    QPushButton* AllButton() const { return all_; }
    QPushButton* ClearButton() const { return clear_; }
    QPushButton* AddButton() const { return add_; }
    QCheckBox* FadeBox() const { return fade_; }
    QPushButton* ColoursButton() const { return colours_; }
    QPushButton* PreviewButton() const { return preview_; }
    // What "Preview" does: the dialog shows the pages' choice on the table.
    void SetPreview(std::function<void()> preview) { onPreview_ = std::move(preview); }

    // Fills the tree (with the include marks of the rotation lists) and selects the item the
    // settings record and the preferences name.
    void Load();
    // The tree as the model holds it, include marks as shown.
    LookTree CurrentTree() const;
    // The node of the selected tree item (without its children); false when none is selected.
    bool Selected(LookNode& node) const;
    // Selects the first item of that text (ignoring case); false when there is none.
    bool SelectByText(const std::string& text);
    bool SelectByNumber(int number);
    // True on the cards page while a game is dealt in a smaller size than the player chose and the
    // selected item is still the player's own choice, kept aside until a game allows its size.
    bool ShowsKeptCardChoice() const;
    // Draws the sample of the selected item again.
    void RefreshSample();
    // The delete of the popup menu and the Delete key: only for the player's own items, after a
    // question.
    void DeleteSelected();
    // The add button, the popup item and a double click on the root or the placeholder: the
    // card-set wizard, the card-back editor or a background picture; the item made is selected.
    void AddItem();
    // "All" and "Clear all": every item included or excluded, after a question.
    void SetAllIncluded(bool included);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTree();
    void OnSelectionChanged();
    void OnIncludeToggled(bool pressed);
    void UpdateIncludeButtons();
    void ShowIncludePanel(bool shown);
    void ShowPopup(const QPoint& at);
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const LookNode& node);
    void SetItemIcon(QTreeWidgetItem* item, int icon);
    void SelectCurrentChoice();
    // Selects the card set named by these marks, names, set number and size.
    void SelectCardSet(bool customized, const std::string& customizedName, bool addOn, const std::string& addOnKey,
                       const std::string& set, char size);
    // The picture chooser, then the picture listed; the item's text, or nothing.
    std::optional<std::string> AddBackgroundPicture();

    LookPages& pages_;
    LookKind kind_;
    // The last folder a picture was added from.
    std::string lastFolder_;
    QTreeWidget* tree_ = nullptr;
    // The item of the player's own card set while a smaller size is forced (see ShowsKeptCardChoice).
    QTreeWidgetItem* keptCardChoice_ = nullptr;
    QLabel* sample_ = nullptr;
    QLabel* caption_ = nullptr;
    QCheckBox* random_ = nullptr;
    QWidget* includePanel_ = nullptr;
    QPushButton* include_ = nullptr;
    QPushButton* all_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* add_ = nullptr;
    QCheckBox* fade_ = nullptr;
    QPushButton* colours_ = nullptr;
    QPushButton* preview_ = nullptr;
    std::function<void()> onPreview_;
};

class LookPages {
public:
    LookPages();
    ~LookPages();
    LookPages(const LookPages&) = delete;
    LookPages& operator=(const LookPages&) = delete;

    // The pages; the notebook takes them over (the object only refers to them afterwards).
    LookPage* Cards() const { return cards_; }
    LookPage* Decks() const { return decks_; }
    LookPage* Backgrounds() const { return backgrounds_; }
    LookPage* Page(LookKind kind) const;

    void Load();
    // The chosen card set, back and background with the fade.
    LookChoice ChooseLook() const;
    // At OK: the random switches and the include marks (the rotation lists).
    void SaveRandomSwitches(std::map<std::string, std::string>& preferences) const;
    void SaveIncludeMarks() const;

    // The picture of the chosen background at the sample size; the card and back samples are
    // drawn over it.
    QImage BackgroundSample() const;
    void RefreshSamples();

    // The colour of "(Custom color)".
    QColor customColour;

private:
    LookPage* cards_;
    LookPage* decks_;
    LookPage* backgrounds_;
};

// The card set of a node for the sample: the six cards from the 8 to the king of hearts at the
// set's size, or an empty list when the set has no pictures.
std::vector<QImage> CardSampleFaces(LookKind kind, const LookNode& node);
// Sample pictures of a back and a background node (null when there is none).
QImage DeckSamplePicture(const LookNode& node);
QImage BackgroundSamplePicture(const LookNode& node, QSize size, QColor customColour, bool fade);
// What choosing the node puts in the look. A card-set or back group changes nothing; a background
// group stands for the default table.
void AddNodeChoice(LookKind kind, const LookNode& node, QColor customColour, bool fade, LookChoice& choice);
