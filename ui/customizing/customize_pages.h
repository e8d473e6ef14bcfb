#pragma once
// The customize dialog's own pages: "&General" (toolbar, show, right click, double click and the
// options boxes) and "Anima&tions" (card speed, card effects with their preview, the animations
// and the winning animation with its preview).

// own
#include "ui/customizing/customize_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;

// A check box of a page and where its value lives: a settings field (when its position is above
// 0) or only the key; "unless N" boxes are ticked for any value but "N", the others only for "Y".
struct CustomizeBox {
    const char* name;
    const char* caption;
    const char* key;
    SettingField field;
    const char* fallback;
    bool unlessN;
};

class CustomizeGeneralPage : public CustomizePage {
public:
    explicit CustomizeGeneralPage(TfrmCustomize& dialog);
    int Index() const override { return 0; }
    const char* Caption() const override { return "&General"; }
    QWidget* Widget() override { return page_; }
    void Load(const IniFile& cfg) override;
    void Save(PreferenceWrites& out) override;

    QCheckBox* Box(const char* name) const;

private:
    QWidget* page_ = nullptr;
};

class CustomizeAnimationsPage : public CustomizePage {
public:
    explicit CustomizeAnimationsPage(TfrmCustomize& dialog);
    int Index() const override { return 5; }
    const char* Caption() const override { return "Anima&tions"; }
    QWidget* Widget() override { return page_; }
    void Load(const IniFile& cfg) override;
    void ChooseLook(TableLook& look) const override;
    void Save(PreferenceWrites& out) override;

    QCheckBox* Box(const char* name) const;
    QSlider* trbSpeed = nullptr;
    QComboBox* cboWinningAnim = nullptr;
    QSpinBox* edtWinningTime = nullptr;
    QPushButton* btnWinningPreview = nullptr;
    QStackedWidget* nbkTruePlay = nullptr;

    // TfrmCustomize.ShowEffectPreview: the preview of the effect box that was clicked or entered
    // (0 shadows, 1 animated moves, 2 irregular piles).
    void ShowEffectPreview(int page);
    void cboWinningAnimChange();
    void btnWinningPreviewClick();

private:
    QWidget* page_ = nullptr;
    QLabel* shadowPreview_ = nullptr;
    QLabel* animatedPreview_ = nullptr;
    QLabel* irregularPreview_ = nullptr;
};

// The items of the winning-animation list, "(Random)" first and "(None)" last.
const std::vector<std::string>& WinningAnimationItems();
// The stored winning time as the dialog shows it, within 10 to 990 seconds: a time is never 0.
int ShownWinningSeconds(int stored);
