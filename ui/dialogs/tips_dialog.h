#pragma once
// The tip of the day (Help > Tip of the Day, and at start-up when the player asks for it): 28
// tips, one page each, shown from the one after the tip seen last; "Show tips at startup" and the
// page shown are kept in the preferences when the dialog goes.

// own
#include "core/widgets/advanced_form.h"

// std
#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

inline constexpr int TipCount = 28;
// The tips, page by page.
const std::array<const char*, TipCount>& TipTexts();

class TfrmTips : public C_TAdvancedForm {
    Q_OBJECT
public:
    // Opens on the page after [Preference] Tips_Num (the first after the last); the box is ticked
    // when Tips_StartUp begins with "Y".
    explicit TfrmTips(QWidget* owner = nullptr);
    // Writes Tips_Num (the page shown) and Tips_StartUp ("Y" or "N" from the box).
    ~TfrmTips() override;

    QStackedWidget* nbTips;
    QCheckBox* chkStartup;
    QPushButton *btnClose, *btnPrevious, *btnNext;

    int Page() const;
    void NextTip();
    void PreviousTip();
};

// Shows the dialog modally over the owner.
void ShowTipOfTheDay(QWidget* owner);
