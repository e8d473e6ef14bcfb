// own
#include "ui/customizing/sound_skin_pages.h"
#include "core/files/data_folder.h"
#include "core/files/ini_file.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/sounds/sounds.h"

// Qt
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// std
#include <algorithm>

namespace {

constexpr int kSoundNumberRole = Qt::UserRole;
constexpr int kSoundOnRole = Qt::UserRole + 1;

std::string TrimmedRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

}  // namespace

const std::vector<SoundEvent>& SoundEvents()
{
    static const std::vector<SoundEvent> events = {
        {"Actions", "New game", 1, "Sounds_NewGame", SettingsRecord::Sounds_NewGame, "New"},
        {"Actions", "Redo", 2, "Sounds_Redo", SettingsRecord::Sounds_Redo, "Redo"},
        {"Actions", "Restart game", 3, "Sounds_Restart", SettingsRecord::Sounds_Restart, "Restart"},
        {"Actions", "Undo", 4, "Sounds_Undo", SettingsRecord::Sounds_Undo, "Undo"},
        {"Cards", "Automatic deal", 5, "Sounds_Shuffle", SettingsRecord::Sounds_Shuffle, "Shuffle"},
        {"Cards", "Autoplay move", 6, "Sounds_Autoplay", SettingsRecord::Sounds_Autoplay, "Autoplay"},
        {"Cards", "Card down", 7, "Sounds_CardDown", SettingsRecord::Sounds_CardDown, "Card_down"},
        {"Cards", "Card up", 8, "Sounds_CardUp", SettingsRecord::Sounds_CardUp, "Card_up"},
        {"Cards", "Deal a card from the stock", 9, "Sounds_Stock", SettingsRecord::Sounds_Stock, "Stock"},
        {"Cards", "Turn a card face up", 10, "Sounds_FaceUp", SettingsRecord::Sounds_FaceUp, "Face_up"},
        {"Cards", "Pairing cards", 11, "Sounds_Pairing", SettingsRecord::Sounds_Pairing, "Pairing"},
        {"Cards", "Play a card to a foundation", 12, "Sounds_Foundation", SettingsRecord::Sounds_Foundation,
         "Foundation"},
        {"Cards", "Play a card to the tableau", 13, "Sounds_Tableau", SettingsRecord::Sounds_Tableau, "Tableau"},
        {"Cards", "Redeal with animation", 14, "Sounds_Redeal", SettingsRecord::Sounds_Redeal, "Redeal"},
        {"Cards", "Redeal without animation", 19, "Sounds_Redeal_Without_Animation",
         SettingsRecord::Sounds_Redeal_Without_Animation, "red_no_a"},
        {"Dialog box", "About", 15, "Sounds_About", SettingsRecord::Sounds_About, "About"},
        {"Dialog box", "Hi-Scores", 16, "Sounds_HiScores", SettingsRecord::Sounds_HiScores, "Hi-Scor"},
        {"System", "Enter Hi-Scores", 17, "Sounds_NewHiScores", SettingsRecord::Sounds_NewHiScores, "Scores"},
        {"System", "Game won (applause)", 18, "Sounds_GameWon", SettingsRecord::Sounds_GameWon, "Won"},
    };
    return events;
}

// --- Sounds

SoundsPage::SoundsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("tabSounds");
    auto* layout = new QVBoxLayout(this);
    trvSounds = new QTreeWidget(this);
    trvSounds->setObjectName("trvSounds");
    trvSounds->setHeaderHidden(true);
    trvSounds->setRootIsDecorated(false);
    trvSounds->setItemsExpandable(false);
    QTreeWidgetItem* group = nullptr;
    for (const SoundEvent& event : SoundEvents()) {
        if (!group || group->text(0) != event.group) {
            group = new QTreeWidgetItem(trvSounds, QStringList(event.group));
            group->setData(0, kSoundNumberRole, -1);
            group->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        }
        auto* item = new QTreeWidgetItem(group, QStringList(event.text));
        item->setData(0, kSoundNumberRole, event.number);
    }
    trvSounds->expandAll();
    layout->addWidget(trvSounds, 1);

    auto* buttons = new QHBoxLayout;
    btnSounds_Add = new QPushButton("E&nable this sound", this);
    btnSounds_Delete = new QPushButton("D&isable this sound", this);
    btnSoundGo = new QToolButton(this);
    btnSoundGo->setObjectName("btnSoundGo");
    btnSoundGo->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    btnSoundGo->setAutoRaise(true);
    btnSoundStop = new QToolButton(this);
    btnSoundStop->setObjectName("btnSoundStop");
    btnSoundStop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    btnSoundStop->setAutoRaise(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{btnSounds_Add, btnSounds_Delete, btnSoundGo, btnSoundStop})
        buttons->addWidget(widget);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    chkSoundsEnabled = new QCheckBox("&Disable all sounds", this);
    chkSoundsEnabled->setObjectName("chkSoundsEnabled");
    layout->addWidget(chkSoundsEnabled);

    connect(trvSounds, &QTreeWidget::currentItemChanged, this, [this] { UpdateSoundButtons(); });
    connect(btnSounds_Add, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = trvSounds->currentItem(); item && item->data(0, kSoundNumberRole).toInt() > 0)
            SetEventOn(item, true);
        UpdateSoundButtons();
    });
    connect(btnSounds_Delete, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = trvSounds->currentItem(); item && item->data(0, kSoundNumberRole).toInt() > 0)
            SetEventOn(item, false);
        UpdateSoundButtons();
    });
    connect(btnSoundGo, &QToolButton::clicked, this, [this] {
        const QTreeWidgetItem* item = trvSounds->currentItem();
        const int number = item ? item->data(0, kSoundNumberRole).toInt() : 0;
        for (const SoundEvent& event : SoundEvents())
            if (event.number == number)
                PlaySoundIfEnabled(event.sound, true);
    });
    // A name the library lacks stops the sound being played.
    connect(btnSoundStop, &QToolButton::clicked, this, [] { PlaySoundIfEnabled("_t1dz", true); });
    connect(chkSoundsEnabled, &QCheckBox::clicked, this, [this](bool off) { SetAllSounds(!off); });
}

QTreeWidgetItem* SoundsPage::EventItem(int number) const
{
    for (QTreeWidgetItemIterator it(trvSounds); *it; ++it)
        if ((*it)->data(0, kSoundNumberRole).toInt() == number)
            return *it;
    return nullptr;
}

void SoundsPage::SetEventOn(QTreeWidgetItem* item, bool on)
{
    item->setData(0, kSoundOnRole, on);
    // An event that is off shows a muted speaker rather than nothing, so that every name of the
    // list stands in line and keeps its height.
    item->setIcon(0, style()->standardIcon(on ? QStyle::SP_MediaVolume : QStyle::SP_MediaVolumeMuted));
}

bool SoundsPage::EventOn(int number) const
{
    const QTreeWidgetItem* item = EventItem(number);
    return item && item->data(0, kSoundOnRole).toBool();
}

void SoundsPage::SelectEvent(int number)
{
    if (QTreeWidgetItem* item = EventItem(number))
        trvSounds->setCurrentItem(item);
}

void SoundsPage::SetAllSounds(bool enabled)
{
    trvSounds->setEnabled(enabled);
    for (const SoundEvent& event : SoundEvents())
        SetEventOn(EventItem(event.number), enabled);
    UpdateSoundButtons();
}

void SoundsPage::UpdateSoundButtons()
{
    const QTreeWidgetItem* item = trvSounds->currentItem();
    const bool event = trvSounds->isEnabled() && item && item->data(0, kSoundNumberRole).toInt() > 0;
    const bool on = event && item->data(0, kSoundOnRole).toBool();
    btnSounds_Add->setEnabled(event && !on);
    btnSounds_Delete->setEnabled(event && on);
    btnSoundGo->setVisible(event);
    btnSoundStop->setVisible(event);
}

void SoundsPage::Load()
{
    chkSoundsEnabled->setChecked(GetSetting(SettingsRecord::Sounds_Enabled) != "Y");
    SetAllSounds(!chkSoundsEnabled->isChecked());
    // The stored choice of every event shows even while all sounds are off.
    for (const SoundEvent& event : SoundEvents())
        SetEventOn(EventItem(event.number), SettingIsYes(event.field));
    UpdateSoundButtons();
}

void SoundsPage::Save(std::map<std::string, std::string>& preferences) const
{
    const std::string master = chkSoundsEnabled->isChecked() ? "N" : "Y";
    preferences["Sounds_Enabled"] = master;
    SetSetting(SettingsRecord::Sounds_Enabled, master);
    for (const SoundEvent& event : SoundEvents()) {
        const std::string on = EventOn(event.number) ? "Y" : "N";
        preferences[event.key] = on;
        SetSetting(event.field, on);
    }
}

// --- Skins

SkinsPage::SkinsPage(std::function<void(const std::string&)> applySkin, QWidget* parent)
    : QWidget(parent), applySkin_(std::move(applySkin))
{
    setObjectName("tabSkins");
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox("Use Skins ", this);
    box->setObjectName("rgSkins");
    auto* boxLayout = new QVBoxLayout(box);
    rbNoSkins = new QRadioButton("No Skins (default)", box);
    rbSelectSkin = new QRadioButton("Select a Skin", box);
    boxLayout->addWidget(rbNoSkins);
    boxLayout->addWidget(rbSelectSkin);
    auto* group = new QButtonGroup(this);
    group->addButton(rbNoSkins, 0);
    group->addButton(rbSelectSkin, 1);
    layout->addWidget(box);
    lblTrvSkins = new QLabel("Select a skin:", this);
    layout->addWidget(lblTrvSkins);
    trvSkins = new QTreeWidget(this);
    trvSkins->setObjectName("trvSkins");
    trvSkins->setHeaderHidden(true);
    trvSkins->setRootIsDecorated(false);
    layout->addWidget(trvSkins, 1);
    btnSkinsPreview = new QPushButton("Pre&view", this);
    btnSkinsPreview->setObjectName("btnSkinsPreview");
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(btnSkinsPreview);
    layout->addLayout(row);

    connect(rbNoSkins, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    connect(btnSkinsPreview, &QPushButton::clicked, this, [this] { Preview(); });
}

void SkinsPage::UpdateControls()
{
    const bool select = rbSelectSkin->isChecked();
    trvSkins->setEnabled(select);
    lblTrvSkins->setEnabled(select);
    btnSkinsPreview->setEnabled(select);
}

void SkinsPage::LoadSkinList(const std::string& catalogue)
{
    if (!QFileInfo(QString::fromLatin1(catalogue)).isFile()) {
        if (catalogue.find("plus") == std::string::npos)
            ShowInfo("File not found: " + catalogue);
        return;
    }
    const IniFile skins(catalogue);
    for (const auto& [key, value] : skins.ReadSectionValues("Skins")) {
        const std::string name = TrimmedRight(value);
        if (name.empty())
            continue;
        auto* item = new QTreeWidgetItem(trvSkins, QStringList(QString::fromLatin1(name)));
        item->setIcon(0, style()->standardIcon(QStyle::SP_DesktopIcon));
    }
    trvSkins->sortItems(0, Qt::AscendingOrder);
}

void SkinsPage::SelectSkin(const std::string& name)
{
    if (name.empty())
        return;
    for (int i = 0; i < trvSkins->topLevelItemCount(); ++i)
        if (trvSkins->topLevelItem(i)->text(0).compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            trvSkins->setCurrentItem(trvSkins->topLevelItem(i));
}

void SkinsPage::Load()
{
    usedSkinsAtOpening_ = ReadPreference("Preference", "Use_Skins", "N") == "Y";
    (usedSkinsAtOpening_ ? rbSelectSkin : rbNoSkins)->setChecked(true);
    UpdateControls();
    trvSkins->clear();
    LoadSkinList(ProgramFolder() + "zubk.dat");
    LoadSkinList(ProgramFolder() + "plus/K01.dat");
    SelectSkin(ReadPreference("Preference", "Skin_name", ""));
}

std::string SkinsPage::ChosenSkin() const
{
    const QTreeWidgetItem* item = trvSkins->currentItem();
    if (!rbSelectSkin->isChecked() || !item)
        return {};
    return item->text(0).toLatin1().toStdString();
}

void SkinsPage::Preview()
{
    previewed_ = true;
    if (applySkin_)
        applySkin_(ChosenSkin());
}

void SkinsPage::RevertPreviewSkins()
{
    if (!usedSkinsAtOpening_ && previewed_ && applySkin_)
        applySkin_("");
    previewed_ = false;
}

void SkinsPage::Save(std::map<std::string, std::string>& preferences) const
{
    preferences["Use_Skins"] = rbSelectSkin->isChecked() ? "Y" : "N";
    const QTreeWidgetItem* item = trvSkins->currentItem();
    preferences["Skin_name"] = item ? item->text(0).toLatin1().toStdString() : "";
}
