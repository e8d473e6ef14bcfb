#pragma once
// The customize dialog's Cards, Decks, Backgrounds, Skins and Sounds pages: the page widgets of
// ui/customizing/look_pages.h and ui/customizing/sound_skin_pages.h plugged into the dialog's page list. The three look
// pages share one LookPages (the samples are drawn over the background chosen on the third page),
// kept by the dialog and loaded once, the background first.
//
// Further buttons of a look page (an editor of the player's own items) go on its widget:
// CustomizeLookPage::Look() is the LookPage, whose ButtonRow() takes them.

// own
#include "table/cards/look_catalogue.h"
#include "ui/customizing/customize_dialog.h"

class LookPage;
class LookPages;
class SkinsPage;
class SoundsPage;

class CustomizeLookPage : public CustomizePage {
public:
    CustomizeLookPage(TfrmCustomize& dialog, LookKind kind);
    int Index() const override;
    const char* Caption() const override;
    QWidget* Widget() override;
    void Load(const IniFile& cfg) override;
    std::string CheckOk() const override;
    void ChooseLook(TableLook& look) const override;
    void Save(PreferenceWrites& out) override;

    LookPage* Look() const;
    LookPages& Pages() const { return pages_; }

private:
    LookPages& pages_;
    LookKind kind_;
};

// The look pages of the dialog (nullptr for a dialog without them).
CustomizeLookPage* CustomizeLookPageOf(const TfrmCustomize& dialog, LookKind kind);

class CustomizeSkinsPage : public CustomizePage {
public:
    explicit CustomizeSkinsPage(TfrmCustomize& dialog);
    int Index() const override { return 4; }
    const char* Caption() const override { return "S&kins"; }
    QWidget* Widget() override;
    void Load(const IniFile& cfg) override;
    void Save(PreferenceWrites& out) override;
    void Revert() override;

    SkinsPage* Skins() const { return page_; }

private:
    SkinsPage* page_;
};

class CustomizeSoundsPage : public CustomizePage {
public:
    explicit CustomizeSoundsPage(TfrmCustomize& dialog);
    int Index() const override { return 6; }
    const char* Caption() const override { return " &Sounds "; }
    QWidget* Widget() override;
    void Load(const IniFile& cfg) override;
    void Save(PreferenceWrites& out) override;

    SoundsPage* Sounds() const { return page_; }

private:
    SoundsPage* page_;
};
