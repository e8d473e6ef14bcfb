// own
#include "ui/customizing/customize_look_pages.h"
#include "core/files/ini_file.h"
#include "core/settings/picked_look.h"
#include "core/settings/settings_record.h"
#include "engine/game/main_game.h"
#include "platform/canvas.h"
#include "ui/customizing/look_pages.h"
#include "ui/customizing/sound_skin_pages.h"
#include "ui/startup/preference_keys.h"

// Qt
#include <QCheckBox>
#include <QObject>

// std
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

// The three look pages' shared state, a child of the dialog that outlives the pages' widgets.
class CustomizeLookState : public QObject {
public:
    static constexpr char kObjectName[] = "customizeLookState";
    explicit CustomizeLookState(QObject* parent) : QObject(parent) { setObjectName(kObjectName); }

    LookPages pages;
    bool loaded = false;
    // The custom colour as loaded and the value it was stored as: an unchanged colour keeps its
    // stored value (the desktop's button face is stored as a system colour, not as a colour).
    QColor loadedColour;
    int storedColourValue = 0;
};

namespace {

CustomizeLookState& CustomizeLookStateOf(TfrmCustomize& dialog)
{
    QObject* state = dialog.findChild<QObject*>(CustomizeLookState::kObjectName, Qt::FindDirectChildrenOnly);
    if (state == nullptr)
        state = new CustomizeLookState(&dialog);
    return *static_cast<CustomizeLookState*>(state);
}

struct CustomizeLookPageRow {
    int index;
    const char* caption;
    const char* refusal;
    const char* randomKey;
    SettingField randomField;
    // The settings marks and keys of the player's own and the add-on item.
    SettingField customizedMark;
    const char* customizedKey;
    SettingField addOnMark;
    const char* addOnKey;
};

const CustomizeLookPageRow& CustomizeLookRow(LookKind kind)
{
    static const CustomizeLookPageRow rows[] = {
        {1, "  &Cards  ", "Please select a Card Set.", "Random_Card", SettingsRecord::Random_Card,
         SettingsRecord::HasCustomizedCardsSet, "Customized_Cards_Set", SettingsRecord::HasAdditionalCardsSet,
         "Additional_Cards_Set"},
        {2, " Dec&ks  ", "Please select a Deck.", "Random_Deck", SettingsRecord::Random_Deck,
         SettingsRecord::HasCustomizedDeck, "Customized_Deck", SettingsRecord::HasAdditionalDeck, "Additional_Deck"},
        {3, "&Backgrounds", "Please select a Background.", "Random_Background", SettingsRecord::Random_Background,
         SettingsRecord::HasCustomizedBackground, "Customized_Background", SettingsRecord::HasAdditionalBackground,
         "Additional_Background"},
    };
    return rows[static_cast<int>(kind)];
}

// The look's field written to its key (the start-up default as the fallback) and to the settings.
void PutLookField(PreferenceWrites& out, const TableLook& look, const char* key, SettingField field,
                  const std::string& fallback)
{
    const std::string value = look.Get(field);
    out.Put(key, value, fallback);
    SetSetting(field, value);
}

}  // namespace

// --- Cards, Decks, Backgrounds

CustomizeLookPage::CustomizeLookPage(TfrmCustomize& dialog, LookKind kind)
    : CustomizePage(dialog), pages_(CustomizeLookStateOf(dialog).pages), kind_(kind)
{
    Look()->SetPreview([&dialog] { dialog.PreviewLook(); });
}

int CustomizeLookPage::Index() const { return CustomizeLookRow(kind_).index; }

const char* CustomizeLookPage::Caption() const { return CustomizeLookRow(kind_).caption; }

QWidget* CustomizeLookPage::Widget() { return Look(); }

LookPage* CustomizeLookPage::Look() const { return pages_.Page(kind_); }

void CustomizeLookPage::Load(const IniFile&)
{
    // The three pages load together, on the first page's turn.
    CustomizeLookState& state = CustomizeLookStateOf(dialog_);
    if (state.loaded)
        return;
    state.loaded = true;
    state.storedColourValue = SettingInt(SettingsRecord::Background_Col, 0);
    pages_.Load();
    state.loadedColour = pages_.customColour;
}

std::string CustomizeLookPage::CheckOk() const
{
    const char* refusal = CustomizeLookRow(kind_).refusal;
    LookNode node;
    if (!Look()->Selected(node))
        return refusal;
    if (kind_ == LookKind::Cards) {
        TableLook look = TableLook::FromSettings();
        ChooseLook(look);
        if (look.Get(SettingsRecord::Card).find_first_not_of(' ') == std::string::npos)
            return refusal;
    }
    return {};
}

void CustomizeLookPage::ChooseLook(TableLook& look) const
{
    // The player's own set, kept aside while the game is dealt in a smaller size, is no new
    // choice: the table keeps the size it is dealt in.
    if (kind_ == LookKind::Cards && Look()->ShowsKeptCardChoice())
        return;
    const bool fade = pages_.Backgrounds()->FadeBox()->isChecked();
    LookChoice choice;
    LookNode node;
    if (Look()->Selected(node))
        AddNodeChoice(kind_, node, pages_.customColour, fade, choice);
    if (kind_ == LookKind::Backgrounds)
        look.Set(SettingsRecord::Fade_Background, fade ? "Y" : "N");
    for (const auto& [field, value] : choice.fields)
        look.Set(field, value);
    for (const auto& [key, name] : choice.names)
        look.names[key] = name;
}

void CustomizeLookPage::Save(PreferenceWrites& out)
{
    const CustomizeLookPageRow& row = CustomizeLookRow(kind_);
    const std::string random = Look()->RandomBox()->isChecked() ? "Y" : "N";
    out.Put(row.randomKey, random, CopiedPreferenceDefault(row.randomKey));
    SetSetting(row.randomField, random);
    // Left on the player's own set while a smaller size is forced: it stays stored and kept
    // aside, and comes back with the next game that allows its size.
    if (kind_ == LookKind::Cards && Look()->ShowsKeptCardChoice())
        return;

    TableLook look = TableLook::FromSettings();
    ChooseLook(look);
    switch (kind_) {
    case LookKind::Cards: {
        // A size the screen forced becomes the chosen one.
        SetSetting(SettingsRecord::SavedCard, "");
        SetSetting(SettingsRecord::SavedCardSize, "");
        const int set = std::atoi(look.Get(SettingsRecord::Card).c_str());
        out.PutInt("Card", set, 1);
        SetSettingPadded(SettingsRecord::Card, set);
        PutLookField(out, look, "Card_Size", SettingsRecord::Card_Size, "B");
        break;
    }
    case LookKind::Decks: {
        const int back = std::atoi(look.Get(SettingsRecord::Back_Card).c_str());
        out.PutInt("Back_Card", back, 11);
        SetSettingPadded(SettingsRecord::Back_Card, back);
        break;
    }
    case LookKind::Backgrounds: {
        CustomizeLookState& state = CustomizeLookStateOf(dialog_);
        // The custom colour is kept whatever the background is.
        const int colour = pages_.customColour == state.loadedColour
                               ? state.storedColourValue
                               : static_cast<int>(WindowsValueFromColour(pages_.customColour.rgb()));
        out.PutInt("Background_Col", colour, ButtonFaceColourValue);
        SetSettingInt(SettingsRecord::Background_Col, colour);
        PutLookField(out, look, "Background_bmp", SettingsRecord::Background_bmp, "0");
        PutLookField(out, look, "Background_Fixed_Col", SettingsRecord::Background_Fixed_Col, "32768");
        PutLookField(out, look, "Background_Def", SettingsRecord::Background_def, "N");
        PutLookField(out, look, "Fade_Background", SettingsRecord::Fade_Background, "Y");
        break;
    }
    }

    // The player's own or add-on item by name; a card-set or back group keeps what was stored.
    LookNode node;
    LookChoice choice;
    if (Look()->Selected(node))
        AddNodeChoice(kind_, node, pages_.customColour, false, choice);
    if (!choice.fields.empty()) {
        for (const auto& [mark, key] :
             {std::pair{row.customizedMark, row.customizedKey}, std::pair{row.addOnMark, row.addOnKey}}) {
            const bool named = look.Get(mark) == "Y";
            out.Put(key, named ? look.names[key] : "", "");
            SetSetting(mark, named ? "Y" : "N");
        }
    }
    // The player chose: the deal's random pick of these keys no longer stands in for them.
    ClearPickedLook({row.customizedKey, row.addOnKey});
    if (kind_ == LookKind::Backgrounds)
        pages_.SaveIncludeMarks();
}

CustomizeLookPage* CustomizeLookPageOf(const TfrmCustomize& dialog, LookKind kind)
{
    return dynamic_cast<CustomizeLookPage*>(dialog.Page(CustomizeLookRow(kind).index));
}

// --- Skins

CustomizeSkinsPage::CustomizeSkinsPage(TfrmCustomize& dialog)
    : CustomizePage(dialog),
      page_(new SkinsPage([&dialog](const std::string& name) { dialog.Host().ApplySkin(name); }))
{
}

QWidget* CustomizeSkinsPage::Widget() { return page_; }

void CustomizeSkinsPage::Load(const IniFile&) { page_->Load(); }

void CustomizeSkinsPage::Save(PreferenceWrites& out)
{
    std::map<std::string, std::string> values;
    page_->Save(values);
    out.Put("Use_Skins", values["Use_Skins"], "N");
    out.Put("Skin_name", values["Skin_name"], "");
    if (MainGame != nullptr)
        MainGame->UseSkins() = values["Use_Skins"] == "Y" ? 1 : 0;
}

void CustomizeSkinsPage::Revert() { page_->RevertPreviewSkins(); }

// --- Sounds

CustomizeSoundsPage::CustomizeSoundsPage(TfrmCustomize& dialog) : CustomizePage(dialog), page_(new SoundsPage) {}

QWidget* CustomizeSoundsPage::Widget() { return page_; }

void CustomizeSoundsPage::Load(const IniFile&) { page_->Load(); }

void CustomizeSoundsPage::Save(PreferenceWrites& out)
{
    std::map<std::string, std::string> values;
    page_->Save(values);
    for (const auto& [key, value] : values)
        out.Put(key, value, CopiedPreferenceDefault(key));
}
