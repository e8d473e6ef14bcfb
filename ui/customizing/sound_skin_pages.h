#pragma once
// The customize dialog's Skins and Sounds pages. Skins: whether the windows wear a skin and which
// one, from the skin catalogues "zubk.dat" of the program folder and "plus/K01.dat", with a
// preview. Sounds: each of the 19 sound events on or off, the master switch "&Disable all
// sounds", and a play button that obeys the stored master switch (silent without an audio device,
// as every sound is).

// own
#include "core/settings/settings_record.h"

// Qt
#include <QWidget>

// std
#include <functional>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// One sound event of the Sounds page.
struct SoundEvent {
    const char* group;
    const char* text;
    int number;
    const char* key;
    SettingField field;
    const char* sound;
};
const std::vector<SoundEvent>& SoundEvents();

class SoundsPage : public QWidget {
    Q_OBJECT
public:
    explicit SoundsPage(QWidget* parent = nullptr);

    QTreeWidget* trvSounds = nullptr;
    QPushButton* btnSounds_Add = nullptr;
    QPushButton* btnSounds_Delete = nullptr;
    QToolButton* btnSoundGo = nullptr;
    QToolButton* btnSoundStop = nullptr;
    QCheckBox* chkSoundsEnabled = nullptr;

    // The master switch and every event as the settings record holds them.
    void Load();
    // Every event on (enabled) or the whole tree off.
    void SetAllSounds(bool enabled);
    void UpdateSoundButtons();
    // Whether the event's node shows the sound as on.
    bool EventOn(int number) const;
    // Selects the event node of that number.
    void SelectEvent(int number);
    // At OK: key -> "Y"/"N" for the master switch and every event; the settings record follows.
    void Save(std::map<std::string, std::string>& preferences) const;

private:
    QTreeWidgetItem* EventItem(int number) const;
    void SetEventOn(QTreeWidgetItem* item, bool on);
};

class SkinsPage : public QWidget {
    Q_OBJECT
public:
    // `applySkin` switches skins on with a name or off with an empty one (the preview).
    explicit SkinsPage(std::function<void(const std::string&)> applySkin, QWidget* parent = nullptr);

    QRadioButton* rbNoSkins = nullptr;
    QRadioButton* rbSelectSkin = nullptr;
    QLabel* lblTrvSkins = nullptr;
    QTreeWidget* trvSkins = nullptr;
    QPushButton* btnSkinsPreview = nullptr;

    // Use_Skins and Skin_name, the list from the catalogues.
    void Load();
    // The skins of a catalogue's [Skins] section; "File not found: " for a missing catalogue
    // unless its path names the add-on folder.
    void LoadSkinList(const std::string& catalogue);
    void SelectSkin(const std::string& name);
    // The chosen skin: empty without skins.
    std::string ChosenSkin() const;
    void Preview();
    // At a close without OK: a skin previewed while the program had none is switched off.
    void RevertPreviewSkins();
    void Save(std::map<std::string, std::string>& preferences) const;

private:
    void UpdateControls();

    std::function<void(const std::string&)> applySkin_;
    bool usedSkinsAtOpening_ = false;
    bool previewed_ = false;
};
