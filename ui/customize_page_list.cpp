// own
#include "ui/customize_dialog.h"
#include "ui/customize_pages.h"

namespace {

template <class Page>
std::unique_ptr<CustomizePage> MakeCustomizePage(TfrmCustomize& dialog)
{
    return std::make_unique<Page>(dialog);
}

}  // namespace

// The customize dialog's pages: one line each (the dialog orders them by their notebook index).
std::vector<CustomizePageFactory> BuiltInCustomizePages()
{
    return {
        &MakeCustomizePage<CustomizeGeneralPage>,
        &MakeCustomizePage<CustomizeAnimationsPage>,
    };
}
