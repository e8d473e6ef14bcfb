// own
#include "ui/customizing/look_pages.h"
#include "core/files/data_folder.h"
#include "core/services/file_dialogs.h"
#include "core/services/message_box.h"
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "table/cards/card_art_library.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/cards/random_look.h"
#include "ui/customizing/card_picture_editor.h"
#include "ui/customizing/card_set_wizard.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLookNumberRole = Qt::UserRole;
constexpr int kLookIconRole = Qt::UserRole + 1;
constexpr QRgb kSampleTableGreen = 0xFF008000u;
constexpr int kSampleWidth = 320;
constexpr int kSampleHeight = 230;

std::string ThreeDigitNumber(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

std::string ItemText(const QTreeWidgetItem* item) { return item->text(0).toLatin1().toStdString(); }

// The card size of a sheet by its picture size; B for a picture of no known size.
QSize SheetCardSize(const QImage& sheet) { return {sheet.width() / 5, sheet.height() / 12}; }

QSize BuiltInCardSize(char letter)
{
    switch (letter) {
    case 'N':
        return {49, 66};
    case 'M':
        return {59, 80};
    case 'S':
        return {85, 115};
    case 'X':
        return {102, 138};
    default:
        return {71, 96};
    }
}

QImage FadedFill(QSize size, QColor colour, bool fade)
{
    QImage picture(size, QImage::Format_RGB32);
    if (!fade) {
        picture.fill(colour);
        return picture;
    }
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, Qt::black);
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

QImage Tiled(const QImage& tile, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kSampleTableGreen);
    if (tile.isNull())
        return picture;
    QPainter painter(&picture);
    painter.drawTiledPixmap(picture.rect(), QPixmap::fromImage(tile));
    return picture;
}

// A card over the sample: its corner pixels (stored in table green) take the sample's pixels.
void DrawCardOnSample(QImage& sample, const QImage& card, int left, int top)
{
    QImage shown = card.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == kSampleTableGreen && sample.rect().contains(left + x, top + y))
                shown.setPixel(x, y, sample.pixel(left + x, top + y));
    QPainter painter(&sample);
    painter.drawImage(left, top, shown);
}

QIcon LookNodeIcon(int icon)
{
    QStyle* style = QApplication::style();
    switch (icon) {
    case LookIcon::Group:
        return style->standardIcon(QStyle::SP_DirClosedIcon);
    case LookIcon::OpenGroup:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    default:
        break;
    }
    const bool background = icon == LookIcon::BackgroundIncluded || icon == LookIcon::BackgroundExcluded;
    const bool excluded = icon == LookIcon::CardExcluded || icon == LookIcon::BackgroundExcluded;
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = excluded ? QColor(160, 160, 160) : QColor(40, 40, 40);
    if (background) {
        painter.setPen(ink);
        painter.setBrush(excluded ? QColor(200, 200, 200) : QColor(0, 128, 0));
        painter.drawRect(1, 3, 13, 10);
    } else {
        painter.setPen(ink);
        painter.setBrush(excluded ? QColor(230, 230, 230) : Qt::white);
        painter.drawRoundedRect(3, 1, 10, 14, 2, 2);
        painter.setPen(QPen(excluded ? QColor(190, 150, 150) : QColor(200, 0, 0), 2));
        painter.drawPoint(8, 8);
    }
    if (!excluded) {
        painter.setPen(QPen(QColor(0, 150, 0), 2));
        painter.drawLine(9, 11, 11, 14);
        painter.drawLine(11, 14, 15, 7);
    }
    return QIcon(picture);
}

}  // namespace

// --- Samples and choices, without widgets

std::vector<QImage> CardSampleFaces(LookKind, const LookNode& node)
{
    QImage hearts;  // rows 0 to 2: the hearts
    QSize card;
    ICardArtLibrary& art = Services::CardArt();
    if (node.number > 0) {
        const std::string code = BuiltInCardSetCode(node.number);
        if (code.empty())
            return {};
        card = BuiltInCardSize(code[3]);
        Bitmap strip;
        if (!LoadLibraryImage(strip, std::string("C") + code[3] + code.substr(0, 3) + "H"))
            return {};
        hearts = strip.Image();
    } else if (node.number == LookNumber::Customized || node.number == LookNumber::AddOn) {
        const QImage sheet =
            node.number == LookNumber::Customized
                ? art.LoadPictureFile(CustomCardSetPath(node.text))
                : art.LibraryBitmap(AddOnCardSetLibraryFile, AddOnKeyByValue(node.text, "Cards"));
        if (sheet.isNull() || sheet.width() < 5 || sheet.height() < 12)
            return {};
        card = SheetCardSize(sheet);
        hearts = sheet;
    } else {
        return {};
    }
    std::vector<QImage> faces;
    for (int k = 7; k <= 12; ++k)
        faces.push_back(hearts.copy(k % 5 * card.width(), k / 5 * card.height(), card.width(), card.height()));
    return faces;
}

QImage DeckSamplePicture(const LookNode& node)
{
    ICardArtLibrary& art = Services::CardArt();
    QImage picture;
    if (node.number > 0) {
        Bitmap back;
        if (LoadLibraryImage(back, "DB" + ThreeDigitNumber(node.number)))
            picture = back.Image();
    } else if (node.number == LookNumber::Customized) {
        picture = art.LoadPictureFile(CustomDeckPath(node.text));
    } else if (node.number == LookNumber::AddOn) {
        picture = art.LibraryBitmap(AddOnDeckLibraryFile, AddOnKeyByValue(node.text, "Decks"));
        if (picture.isNull()) {
            ShowInfo("Error loading the Deck: " + node.text + "\r" + "Please install again Quorvane Plus!");
            QFile::remove(QString::fromLatin1(RandomListsMarkerPath()));
        }
    }
    if (picture.isNull())
        return picture;
    // The shown size follows the picture's width.
    QSize shown(71, 96);
    for (QSize size : {QSize(49, 66), QSize(59, 80), QSize(85, 115), QSize(102, 138)})
        if (picture.width() == size.width())
            shown = size;
    return picture.size() == shown ? picture : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage BackgroundSamplePicture(const LookNode& node, QSize size, QColor customColour, bool fade)
{
    ICardArtLibrary& art = Services::CardArt();
    const int number = node.number;
    if (number > 1000)
        return FadedFill(size, QColor::fromRgb(ColourFromWindowsValue(static_cast<std::uint32_t>(number))), fade);
    if (number == LookNumber::CustomColour)
        return FadedFill(size, customColour, fade);
    if (number > 1) {
        Bitmap tile;
        LoadLibraryImage(tile, "B" + ThreeDigitNumber(number));
        return Tiled(tile.Image(), size);
    }
    if (number == LookNumber::Customized) {
        const std::string path = SwapNameAndGroup(node.text);
        const QImage picture = art.LoadPictureFile(path);
        if (picture.isNull())
            ShowInfo((QFileInfo(QString::fromLatin1(path)).isFile() ? "Image is not valid: "
                                                                     : "Customized background image not found: ") +
                     path);
        return Tiled(picture, size);
    }
    if (number == LookNumber::AddOn) {
        const std::string key = AddOnKeyByValue(node.text, "Backgrounds");
        const QImage picture = art.LibraryJpeg(AddOnBackgroundLibraryFile, key);
        if (picture.isNull()) {
            ShowInfo("Error loading the Background: " + key + "\r" + "Please install again Quorvane Plus!");
            QFile::remove(QString::fromLatin1(RandomListsMarkerPath()));
        }
        return Tiled(picture, size);
    }
    return FadedFill(size, QColor::fromRgb(kSampleTableGreen), fade);
}

void AddNodeChoice(LookKind kind, const LookNode& node, QColor customColour, bool fade, LookChoice& choice)
{
    auto set = [&](SettingField field, const std::string& value) { choice.fields.emplace_back(field, value); };
    const bool customized = node.number == LookNumber::Customized;
    const bool addOn = node.number == LookNumber::AddOn;
    switch (kind) {
    case LookKind::Cards: {
        if (node.number <= 0 && !customized && !addOn)
            return;
        set(SettingsRecord::HasCustomizedCardsSet, customized ? "Y" : "N");
        set(SettingsRecord::HasAdditionalCardsSet, addOn ? "Y" : "N");
        if (customized || addOn) {
            const std::string key = customized ? node.text : AddOnKeyByValue(node.text, "Cards");
            choice.names[customized ? "Customized_Cards_Set" : "Additional_Cards_Set"] = key;
            const QImage sheet = customized ? Services::CardArt().LoadPictureFile(CustomCardSetPath(node.text))
                                            : Services::CardArt().LibraryBitmap(AddOnCardSetLibraryFile, key);
            for (char letter : std::string("NMBSX")) {
                const QSize card = BuiltInCardSize(letter);
                if (sheet.width() == 5 * card.width() && sheet.height() == 12 * card.height())
                    set(SettingsRecord::Card_Size, std::string(1, letter));
            }
            return;
        }
        const std::string code = BuiltInCardSetCode(node.number);
        if (code.empty())
            return;
        set(SettingsRecord::Card, code.substr(0, 3));
        set(SettingsRecord::Card_Size, code.substr(3, 1));
        return;
    }
    case LookKind::Decks:
        if (node.number <= 0 && !customized && !addOn)
            return;
        set(SettingsRecord::HasCustomizedDeck, customized ? "Y" : "N");
        set(SettingsRecord::HasAdditionalDeck, addOn ? "Y" : "N");
        if (customized)
            choice.names["Customized_Deck"] = node.text;
        else if (addOn)
            choice.names["Additional_Deck"] = AddOnKeyByValue(node.text, "Decks");
        else
            set(SettingsRecord::Back_Card, ThreeDigitNumber(node.number));
        return;
    case LookKind::Backgrounds:
        set(SettingsRecord::Fade_Background, fade ? "Y" : "N");
        // A group, the root or the placeholder stands for the default table.
        set(SettingsRecord::Background_def, node.number <= 0 && !customized && !addOn ? "Y" : "N");
        set(SettingsRecord::HasCustomizedBackground, customized ? "Y" : "N");
        set(SettingsRecord::HasAdditionalBackground, addOn ? "Y" : "N");
        set(SettingsRecord::Background_bmp, node.number > 1 && node.number <= 1000 ? std::to_string(node.number) : "0");
        set(SettingsRecord::Background_Fixed_Col, node.number > 1000 ? std::to_string(node.number) : "0");
        if (node.number == LookNumber::CustomColour)
            set(SettingsRecord::Background_Col, std::to_string(WindowsValueFromColour(customColour.rgb())));
        if (customized)
            choice.names["Customized_Background"] = SwapNameAndGroup(node.text);
        else if (addOn)
            choice.names["Additional_Background"] = AddOnKeyByValue(node.text, "Backgrounds");
        return;
    }
}

// --- One page

LookPage::LookPage(LookPages& pages, LookKind kind) : pages_(pages), kind_(kind)
{
    const char* names[] = {"Cards", "Decks", "Backgrounds"};
    setObjectName(QString("tab") + names[static_cast<int>(kind)]);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(kind == LookKind::Cards ? "trvCards" : kind == LookKind::Decks ? "trvDecks" : "trvBackGrounds");
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setMinimumWidth(220);
    tree_->installEventFilter(this);
    left->addWidget(tree_, 1);

    random_ = new QCheckBox(kind == LookKind::Cards   ? "&Random cards"
                            : kind == LookKind::Decks ? "Random &decks"
                                                      : "&Random backgrounds",
                            this);
    random_->setObjectName(kind == LookKind::Cards   ? "chkRandomCard"
                           : kind == LookKind::Decks ? "chkRandomDeck"
                                                     : "chkRandomBackground");
    left->addWidget(random_);
    includePanel_ = new QWidget(this);
    auto* includeRow = new QHBoxLayout(includePanel_);
    includeRow->setContentsMargins(0, 0, 0, 0);
    include_ = new QPushButton("Select", includePanel_);
    include_->setCheckable(true);
    all_ = new QPushButton("All", includePanel_);
    clear_ = new QPushButton("Clear all", includePanel_);
    for (QPushButton* button : {include_, all_, clear_})
        includeRow->addWidget(button);
    includePanel_->setVisible(false);
    left->addWidget(includePanel_);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* sampleBox = new QGroupBox("Sample ", this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sample_ = new QLabel(sampleBox);
    sample_->setObjectName(kind == LookKind::Cards   ? "imgCardsBackground"
                           : kind == LookKind::Decks ? "imgDecksBackground"
                                                     : "imgBackground");
    sample_->setFixedSize(kSampleWidth, kSampleHeight);
    sampleLayout->addWidget(sample_);
    caption_ = new QLabel(sampleBox);
    caption_->setObjectName(kind == LookKind::Cards   ? "lblCards"
                            : kind == LookKind::Decks ? "lblDecks"
                                                      : "lblBackGround");
    sampleLayout->addWidget(caption_);
    right->addWidget(sampleBox);
    if (kind == LookKind::Backgrounds) {
        fade_ = new QCheckBox("&Fade background", this);
        fade_->setObjectName("chkFadeBackground");
        colours_ = new QPushButton("C&olors...", this);
        colours_->setObjectName("btnColore");
        auto* row = new QHBoxLayout;
        row->addWidget(fade_);
        row->addWidget(colours_);
        right->addLayout(row);
    }
    add_ = new QPushButton(kind == LookKind::Cards   ? "A&dd a card set..."
                           : kind == LookKind::Decks ? "A&dd a deck..."
                                                     : "A&dd a background...",
                           this);
    add_->setObjectName(kind == LookKind::Cards   ? "btnCustomizedCardsSetAdd"
                        : kind == LookKind::Decks ? "btnCustomizedDecks"
                                                  : "btnCustomizedBackgounds");
    preview_ = new QPushButton("Preview", this);
    preview_->setObjectName("btnApply");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(preview_);
    right->addLayout(buttons);
    right->addStretch(1);
    layout->addLayout(right);

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { OnSelectionChanged(); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int number = item->data(0, kLookNumberRole).toInt();
        if (kind_ != LookKind::Cards && (number == LookNumber::CustomizedRoot || number == LookNumber::Placeholder))
            AddItem();
    });
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowPopup(at); });
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (item->childCount() > 0 && !item->data(0, kLookNumberRole).isNull() &&
            item->data(0, kLookIconRole).toInt() == LookIcon::Group)
            SetItemIcon(item, LookIcon::OpenGroup);
    });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (item->data(0, kLookIconRole).toInt() == LookIcon::OpenGroup)
            SetItemIcon(item, LookIcon::Group);
    });
    connect(include_, &QPushButton::clicked, this, [this](bool pressed) { OnIncludeToggled(pressed); });
    connect(all_, &QPushButton::clicked, this, [this] { SetAllIncluded(true); });
    connect(clear_, &QPushButton::clicked, this, [this] { SetAllIncluded(false); });
    connect(random_, &QCheckBox::toggled, this, [this](bool on) { ShowIncludePanel(on); });
    connect(add_, &QPushButton::clicked, this, [this] { AddItem(); });
    connect(preview_, &QPushButton::clicked, this, [this] {
        if (onPreview_)
            onPreview_();
    });
    if (fade_)
        connect(fade_, &QCheckBox::toggled, this, [this] { pages_.RefreshSamples(); });
    if (colours_)
        connect(colours_, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(pages_.customColour, this, "Colors");
            if (!chosen.isValid())
                return;
            pages_.customColour = chosen;
            pages_.RefreshSamples();
        });
}

QTreeWidgetItem* LookPage::AddNode(QTreeWidgetItem* parent, const LookNode& node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, QString::fromLatin1(node.text));
    item->setData(0, kLookNumberRole, node.number);
    SetItemIcon(item, node.icon);
    for (const LookNode& child : node.children)
        AddNode(item, child);
    return item;
}

void LookPage::SetItemIcon(QTreeWidgetItem* item, int icon)
{
    item->setData(0, kLookIconRole, icon);
    item->setIcon(0, LookNodeIcon(icon));
    const bool excluded = icon == LookIcon::CardExcluded || icon == LookIcon::BackgroundExcluded;
    item->setForeground(0, excluded ? palette().brush(QPalette::Disabled, QPalette::Text)
                                    : palette().brush(QPalette::Active, QPalette::Text));
}

void LookPage::BuildTree()
{
    keptCardChoice_ = nullptr;
    LookTree model = BuildLookTree(kind_);
    LoadRandomList(model);
    const QSignalBlocker block(tree_);
    tree_->clear();
    for (const LookNode& node : model.nodes)
        AddNode(nullptr, node);
    // The player's own items are open to see.
    if (QTreeWidgetItem* root = tree_->topLevelItem(0)) {
        root->setExpanded(true);
        SetItemIcon(root, root->childCount() > 0 ? LookIcon::OpenGroup : LookIcon::Group);
    }
}

LookTree LookPage::CurrentTree() const
{
    LookTree model;
    model.kind = kind_;
    std::function<LookNode(const QTreeWidgetItem*)> read = [&](const QTreeWidgetItem* item) {
        LookNode node{ItemText(item), item->data(0, kLookNumberRole).toInt(), item->data(0, kLookIconRole).toInt(), {}};
        for (int i = 0; i < item->childCount(); ++i)
            node.children.push_back(read(item->child(i)));
        return node;
    };
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        model.nodes.push_back(read(tree_->topLevelItem(i)));
    return model;
}

bool LookPage::Selected(LookNode& node) const
{
    const QTreeWidgetItem* item = tree_->currentItem();
    if (!item)
        return false;
    node = LookNode{ItemText(item), item->data(0, kLookNumberRole).toInt(), item->data(0, kLookIconRole).toInt(), {}};
    return true;
}

bool LookPage::SelectByText(const std::string& text)
{
    const QString wanted = QString::fromLatin1(text);
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->text(0).compare(wanted, Qt::CaseInsensitive) == 0) {
            tree_->setCurrentItem(*it);
            return true;
        }
    return false;
}

bool LookPage::SelectByNumber(int number)
{
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if ((*it)->data(0, kLookNumberRole).toInt() == number) {
            tree_->setCurrentItem(*it);
            return true;
        }
    return false;
}

bool LookPage::ShowsKeptCardChoice() const
{
    return keptCardChoice_ != nullptr && tree_->currentItem() == keptCardChoice_;
}

void LookPage::SelectCardSet(bool customized, const std::string& customizedName, bool addOn,
                             const std::string& addOnKey, const std::string& set, char size)
{
    if (customized && SelectByText(customizedName))
        return;
    if (addOn && SelectByText(AddOnValueByKey(addOnKey, "Cards")))
        return;
    for (int number = 1; number <= 7; ++number)
        if (BuiltInCardSetCode(number) == set + size && SelectByNumber(number))
            return;
    SelectByNumber(std::atoi(set.c_str()));
}

void LookPage::SelectCurrentChoice()
{
    switch (kind_) {
    case LookKind::Cards: {
        keptCardChoice_ = nullptr;
        const std::string keptSize = GetSetting(SettingsRecord::SavedCardSize);
        if (!GetSetting(SettingsRecord::SavedCard).empty() && !keptSize.empty()) {
            // The game on the table is dealt in a size the screen forced: the page shows the set
            // the player chose, as the next game that allows its size gives it back.
            SelectCardSet(SettingIsYes(SettingsRecord::SavedHasCustomizedCardsSet),
                          ReadPreference("Preference", "Customized_Cards_Set_Old_Big", ""),
                          SettingIsYes(SettingsRecord::SavedHasAdditionalCardsSet),
                          ReadPreference("Preference", "Additional_Cards_Set_Old_Big", ""),
                          GetSetting(SettingsRecord::SavedCard), keptSize[0]);
            keptCardChoice_ = tree_->currentItem();
            return;
        }
        SelectCardSet(SettingIsYes(SettingsRecord::HasCustomizedCardsSet), LookName("Customized_Cards_Set"),
                      SettingIsYes(SettingsRecord::HasAdditionalCardsSet), LookName("Additional_Cards_Set"),
                      GetSetting(SettingsRecord::Card), CurrentCardSizeLetter());
        return;
    }
    case LookKind::Decks:
        if (SettingIsYes(SettingsRecord::HasCustomizedDeck) && SelectByText(LookName("Customized_Deck")))
            return;
        if (SettingIsYes(SettingsRecord::HasAdditionalDeck) &&
            SelectByText(AddOnValueByKey(LookName("Additional_Deck"), "Decks")))
            return;
        SelectByNumber(SettingInt(SettingsRecord::Back_Card, 11));
        return;
    case LookKind::Backgrounds: {
        if (SettingIsYes(SettingsRecord::HasCustomizedBackground) &&
            SelectByText(BackgroundItemText(LookName("Customized_Background"))))
            return;
        if (SettingIsYes(SettingsRecord::HasAdditionalBackground) &&
            SelectByText(AddOnValueByKey(LookName("Additional_Background"), "Backgrounds")))
            return;
        if (GetSetting(SettingsRecord::Background_def) == "Y") {
            SelectByNumber(32768);
            return;
        }
        const int fixed = SettingInt(SettingsRecord::Background_Fixed_Col, 0);
        const int picture = SettingInt(SettingsRecord::Background_bmp, 0);
        if ((fixed != 0 && SelectByNumber(fixed)) || (picture != 0 && SelectByNumber(picture)))
            return;
        SelectByNumber(LookNumber::CustomColour);
        return;
    }
    }
}

void LookPage::Load()
{
    BuildTree();
    const SettingField randomField = kind_ == LookKind::Cards   ? SettingsRecord::Random_Card
                                     : kind_ == LookKind::Decks ? SettingsRecord::Random_Deck
                                                                : SettingsRecord::Random_Background;
    random_->setChecked(SettingIsYes(randomField));
    ShowIncludePanel(random_->isChecked());
    if (fade_)
        fade_->setChecked(GetSetting(SettingsRecord::Fade_Background) == "Y");
    SelectCurrentChoice();
    UpdateIncludeButtons();
    RefreshSample();
}

void LookPage::ShowIncludePanel(bool shown) { includePanel_->setVisible(shown); }

void LookPage::UpdateIncludeButtons()
{
    LookNode node;
    const bool item = Selected(node) && node.IsItem();
    for (QPushButton* button : {include_, all_, clear_})
        button->setEnabled(item);
    const bool included = item && node.icon == IncludedIcon(kind_);
    include_->setChecked(included);
    include_->setText(included ? "Unselect" : "Select");
}

void LookPage::OnSelectionChanged()
{
    UpdateIncludeButtons();
    if (kind_ == LookKind::Backgrounds)
        pages_.RefreshSamples();
    else
        RefreshSample();
}

void LookPage::OnIncludeToggled(bool pressed)
{
    QTreeWidgetItem* item = tree_->currentItem();
    LookNode node;
    if (!item || !Selected(node) || !node.IsItem())
        return;
    SetItemIcon(item, pressed ? IncludedIcon(kind_) : ExcludedIcon(kind_));
    UpdateIncludeButtons();
}

void LookPage::SetAllIncluded(bool included)
{
    if (Services::Messages().Show(included ? "Select all?" : "Clear all?", ProgramTitle, MessageButtons::YesNo,
                                  MessageIcon::Information) != MessageResult::Yes)
        return;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        const int number = (*it)->data(0, kLookNumberRole).toInt();
        if (number > 0 || number == LookNumber::Customized || number == LookNumber::AddOn)
            SetItemIcon(*it, included ? IncludedIcon(kind_) : ExcludedIcon(kind_));
    }
    UpdateIncludeButtons();
}

void LookPage::RefreshSample()
{
    LookNode node;
    const bool chosen = Selected(node);
    const QImage background = pages_.BackgroundSample();
    QImage sample = background;
    caption_->setText(chosen && node.IsItem() ? QString::fromLatin1(node.text) : QString());
    switch (kind_) {
    case LookKind::Cards: {
        const std::vector<QImage> faces = chosen ? CardSampleFaces(kind_, node) : std::vector<QImage>{};
        if (faces.size() == 6) {
            const QSize card = faces[0].size();
            const bool large = card.width() > 71;
            const int left = large ? 5 : (sample.width() - 3 * card.width() - 4) / 2;
            const int top = large ? 5 : (sample.height() - 2 * card.height() - 2) / 2;
            for (int i = 0; i < 6; ++i)
                DrawCardOnSample(sample, faces[static_cast<std::size_t>(i)], left + i % 3 * (card.width() + 2),
                                 top + i / 3 * (card.height() + 2));
        }
        break;
    }
    case LookKind::Decks: {
        const QImage back = chosen ? DeckSamplePicture(node) : QImage();
        if (!back.isNull())
            DrawCardOnSample(sample, back, 15, 15);
        break;
    }
    case LookKind::Backgrounds:
        if (colours_) {
            colours_->setEnabled(chosen && node.number == LookNumber::CustomColour);
            fade_->setEnabled(chosen && (node.number == LookNumber::CustomColour || node.number > 1000));
        }
        break;
    }
    sample_->setPixmap(QPixmap::fromImage(sample));
}

void LookPage::ShowPopup(const QPoint& at)
{
    if (QTreeWidgetItem* item = tree_->itemAt(at))
        tree_->setCurrentItem(item);
    QMenu menu(this);
    const char* addText = kind_ == LookKind::Cards   ? "Add a customized Cards Set..."
                          : kind_ == LookKind::Decks ? "Add a customized deck..."
                                                     : "Add a customized background...";
    const char* deleteText = kind_ == LookKind::Cards   ? "Delete a customized Cards Set"
                             : kind_ == LookKind::Decks ? "Delete a customized deck"
                                                        : "Delete a customized background";
    QAction* add = menu.addAction(addText);
    menu.addSeparator();
    QAction* remove = menu.addAction(deleteText);
    LookNode node;
    remove->setEnabled(Selected(node) && node.number == LookNumber::Customized);
    QAction* chosen = menu.exec(tree_->viewport()->mapToGlobal(at));
    if (chosen == add)
        AddItem();
    else if (chosen == remove)
        DeleteSelected();
}

void LookPage::DeleteSelected()
{
    LookNode node;
    if (!Selected(node) || node.number != LookNumber::Customized)
        return;
    const char* question = kind_ == LookKind::Cards   ? "Are you sure you want to delete this cards set?"
                           : kind_ == LookKind::Decks ? "Are you sure you want to delete this deck?"
                                                      : "Are you sure you want to delete this background?";
    if (Services::Messages().Show(question, ProgramTitle, MessageButtons::YesNo, MessageIcon::Warning) !=
        MessageResult::Yes)
        return;
    if (kind_ == LookKind::Cards)
        QFile::remove(QString::fromLatin1(CustomCardSetPath(node.text)));
    else if (kind_ == LookKind::Decks)
        QFile::remove(QString::fromLatin1(CustomDeckPath(node.text)));
    else
        DeleteCustomizedBackground(node.text);
    Load();
    if (!SelectByNumber(LookNumber::Customized))
        SelectCurrentChoice();
}

void LookPage::AddItem()
{
    if (kind_ == LookKind::Cards && !QFileInfo::exists(QString::fromLatin1(ProgramFolder() + ExtraLargeLibraryFile))) {
        ShowInfo("The \"Add a Card Set\" feature requires the \"Quorvane Plus!\" package.\r\"Quorvane Plus!\" is "
                 "available for free for all the Quorvane's customers.\rTo download Quorvane Plus! please open: "
                 "https://www.quorvane.example/plus.htm");
        return;
    }
    std::optional<std::string> made;
    if (kind_ == LookKind::Cards) {
        LookNode node;
        const bool customized = Selected(node) && node.number == LookNumber::Customized;
        made = RunCardSetWizard(this, pages_.BackgroundSample(), customized ? node.text : std::string());
    } else if (kind_ == LookKind::Decks) {
        std::string name;
        if (CreateCustomDeck(this, name))
            made = name;
    } else {
        made = AddBackgroundPicture();
    }
    if (kind_ != LookKind::Backgrounds || made)
        Load();
    if (made)
        SelectByText(*made);
}

std::optional<std::string> LookPage::AddBackgroundPicture()
{
    FileDialogRequest request;
    request.title = "Add a background";
    request.folder = lastFolder_.empty() ? ProgramFolder() : lastFolder_;
    request.filter = "All image files (*.jpg *.jpeg *.bmp);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg)";
    const std::optional<std::string> path = Services::FileDialogs().ChooseFileToOpen(request);
    if (!path)
        return std::nullopt;
    lastFolder_ = QFileInfo(QString::fromLatin1(*path)).absolutePath().toLatin1().toStdString() + "/";
    if (AddCustomizedBackground(*path) != AddBackgroundResult::Added)
        return std::nullopt;
    return BackgroundItemText(*path);
}

bool LookPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- The three pages together

LookPages::LookPages()
    : cards_(new LookPage(*this, LookKind::Cards)),
      decks_(new LookPage(*this, LookKind::Decks)),
      backgrounds_(new LookPage(*this, LookKind::Backgrounds))
{
}

LookPages::~LookPages() = default;

LookPage* LookPages::Page(LookKind kind) const
{
    return kind == LookKind::Cards ? cards_ : kind == LookKind::Decks ? decks_ : backgrounds_;
}

void LookPages::Load()
{
    const int stored = SettingInt(SettingsRecord::Background_Col, 0);
    customColour = stored != 0 ? QColor::fromRgb(ColourFromWindowsValue(static_cast<std::uint32_t>(stored)))
                               : QApplication::palette().color(QPalette::Button);
    backgrounds_->Load();
    cards_->Load();
    decks_->Load();
}

QImage LookPages::BackgroundSample() const
{
    LookNode node;
    if (!backgrounds_->Selected(node))
        node.number = LookNumber::Group;
    const bool fade = backgrounds_->FadeBox()->isChecked();
    return BackgroundSamplePicture(node, QSize(kSampleWidth, kSampleHeight), customColour, fade);
}

void LookPages::RefreshSamples()
{
    backgrounds_->RefreshSample();
    decks_->RefreshSample();
    cards_->RefreshSample();
}

LookChoice LookPages::ChooseLook() const
{
    LookChoice choice;
    const bool fade = backgrounds_->FadeBox()->isChecked();
    for (const LookPage* page : {cards_, decks_, backgrounds_}) {
        LookNode node;
        if (page->Selected(node))
            AddNodeChoice(page->Kind(), node, customColour, fade, choice);
    }
    // The fade box counts even when no background item is selected.
    bool hasFade = false;
    for (const auto& [field, value] : choice.fields)
        hasFade = hasFade || field.position == SettingsRecord::Fade_Background.position;
    if (!hasFade)
        choice.fields.emplace_back(SettingsRecord::Fade_Background, fade ? "Y" : "N");
    return choice;
}

void LookPages::SaveRandomSwitches(std::map<std::string, std::string>& preferences) const
{
    preferences["Random_Card"] = cards_->RandomBox()->isChecked() ? "Y" : "N";
    preferences["Random_Deck"] = decks_->RandomBox()->isChecked() ? "Y" : "N";
    preferences["Random_Background"] = backgrounds_->RandomBox()->isChecked() ? "Y" : "N";
    SetSetting(SettingsRecord::Random_Card, preferences["Random_Card"]);
    SetSetting(SettingsRecord::Random_Deck, preferences["Random_Deck"]);
    SetSetting(SettingsRecord::Random_Background, preferences["Random_Background"]);
}

void LookPages::SaveIncludeMarks() const
{
    SaveRandomLists(cards_->CurrentTree(), decks_->CurrentTree(), backgrounds_->CurrentTree());
}
