// own
#include "ui/customizing/customize_dialog.h"
#include "ui/customizing/customize_look_pages.h"
#include "ui/customizing/customize_pages.h"

namespace {

template <class Page>
std::unique_ptr<CustomizePage> MakeCustomizePage(TfrmCustomize& dialog)
{
    return std::make_unique<Page>(dialog);
}

template <LookKind kind>
std::unique_ptr<CustomizePage> MakeCustomizeLookPage(TfrmCustomize& dialog)
{
    return std::make_unique<CustomizeLookPage>(dialog, kind);
}

}  // namespace

// The customize dialog's pages: one line each (the dialog orders them by their notebook index).
std::vector<CustomizePageFactory> BuiltInCustomizePages()
{
    return {
        &MakeCustomizePage<CustomizeGeneralPage>,
        &MakeCustomizeLookPage<LookKind::Cards>,
        &MakeCustomizeLookPage<LookKind::Decks>,
        &MakeCustomizeLookPage<LookKind::Backgrounds>,
        &MakeCustomizePage<CustomizeSkinsPage>,
        &MakeCustomizePage<CustomizeAnimationsPage>,
        &MakeCustomizePage<CustomizeSoundsPage>,
    };
}
