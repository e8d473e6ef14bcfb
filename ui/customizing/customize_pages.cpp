// own
#include "ui/customizing/customize_pages.h"
#include "core/files/ini_file.h"
#include "core/files/system_info.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

// std
#include <algorithm>

namespace {

namespace S = SettingsRecord;
constexpr SettingField kKeyOnly{0, 0};

constexpr CustomizeBox kToolbarBoxes[] = {
    {"chkTBLargeIcons", "&Large buttons", "ToolBar_Large", kKeyOnly, "Y", false},
    {"chkTBFlatBtn", "&Flat buttons", "ToolBar_Flat", kKeyOnly, "Y", false},
    {"chkShowToolTips", "Sho&w ScreenTips on toolbar", "Show_ToolTips", S::Show_ToolTips, "Y", false},
};
constexpr CustomizeBox kShowBoxes[] = {
    {"chkStatusbar", "Status bar", "Statusbar", kKeyOnly, "Y", false},
    {"chkShowTime", "Show tim&e", "Show_Time", S::Show_Time, "Y", true},
    {"chkShowScore", "S&how score", "Show_Score", S::Show_Score, "Y", true},
    {"chkVertScrollBar", "Vertic&al scroll bar", "VertScrollBar", S::VertScrollBar, "Y", false},
    {"chkShowMoves", "Show tot. mo&ves", "Show_Total_Moves", kKeyOnly, "N", false},
    {"chkPilesSize", "P&ile info after the pointer", "ShowPilesSize", S::ShowPilesSize, "N", false},
};
constexpr CustomizeBox kRightClickBoxes[] = {
    {"chkRightFoundations", "&Move cards to the foundations", "RightClick_To_Foundations",
     S::RightClick_To_Foundations, "Y", true},
    {"chkRightTableaus", "M&ove cards to the tableau piles", "RightClick_To_Tableaus", S::RightClick_To_Tableaus,
     "Y", true},
};
constexpr CustomizeBox kDoubleClickBoxes[] = {
    {"chkDoubleFoundations", "Move cards to the fou&ndations", "DoubleClick_To_Foundations",
     S::DoubleClick_To_Foundations, "Y", true},
    {"chkDoubleTableaus", "Move cards to the tablea&u piles", "DoubleClick_To_Tableaus", S::DoubleClick_To_Tableaus,
     "N", true},
};
constexpr CustomizeBox kOptionBoxes[] = {
    {"chkMainPopupMenu", "Popup menu in main play a&rea", "Show_Main_PopUp_Menu", S::Show_Main_Popup_Menu, "Y",
     false},
    {"chkPartialHiddenCard", "Reveal a partially hidden card", "Show_Partial_Hidden_Card",
     S::Show_Partial_Hidden_Card, "Y", false},
};
const char* const kOptionNotes[] = {"(Ctrl + Right click on the area)", "(Ctrl + Right click on the card)"};

constexpr CustomizeBox kEffectBoxes[] = {
    {"chkShadowed", "S&hadowed", "Cards_Shadowed", S::Cards_Shadowed, "Y", true},
    {"chkAnimated", "A&nimated", "Cards_Animate", S::Cards_Animate, "Y", true},
    {"chkIrregularPiles", "&Irregular piles", "Piles_TT", S::Piles_TT, "N", true},
};
constexpr CustomizeBox kAnimationBoxes[] = {
    {"chkDealAnimation", "D&eal animation", "Deal_Animation", S::Deal_Animation, "Y", true},
    {"chkRedealAnimation", "&Redeal animation", "Redeal_Animation", S::Redeal_Animation, "Y", true},
    {"chkAutomaticFaceUp", "&Automatic face-up tableau cards", "Automatic_FaceUp", S::Automatic_FaceUp, "Y", true},
};

template <std::size_t N>
QGroupBox* CustomizeBoxGroup(QWidget* page, const char* title, const CustomizeBox (&rows)[N],
                             const char* const* notes = nullptr)
{
    auto* group = new QGroupBox(title, page);
    auto* column = new QVBoxLayout(group);
    for (std::size_t i = 0; i < N; ++i) {
        auto* box = new QCheckBox(rows[i].caption, group);
        box->setObjectName(rows[i].name);
        column->addWidget(box);
        if (notes != nullptr) {
            auto* note = new QLabel(notes[i], group);
            note->setContentsMargins(20, 0, 0, 4);
            column->addWidget(note);
        }
    }
    column->addStretch(1);
    return group;
}

std::string CustomizeBoxValue(const CustomizeBox& row, const IniFile& cfg)
{
    return row.field.position > 0 ? GetSetting(row.field) : cfg.ReadString("Preference", row.key, row.fallback);
}

template <std::size_t N>
void LoadCustomizeBoxes(QWidget* page, const CustomizeBox (&rows)[N], const IniFile& cfg)
{
    for (const CustomizeBox& row : rows) {
        const std::string value = CustomizeBoxValue(row, cfg);
        const bool ticked = row.unlessN ? value != "N" : value == "Y";
        page->findChild<QCheckBox*>(row.name)->setChecked(ticked);
    }
}

template <std::size_t N>
void SaveCustomizeBoxes(QWidget* page, const CustomizeBox (&rows)[N], PreferenceWrites& out)
{
    for (const CustomizeBox& row : rows) {
        const bool ticked = page->findChild<QCheckBox*>(row.name)->isChecked();
        // Shadows follow the animation choice while the file names none of their own.
        const std::string fallback = std::string(row.key) == "Cards_Shadowed"
                                         ? out.File().ReadString("Preference", "Cards_Animate", "Y")
                                         : row.fallback;
        out.PutYesNo(row.key, ticked, fallback);
        if (row.field.position > 0)
            SetSetting(row.field, ticked ? "Y" : "N");
    }
}

// --- The card-effects pictures: one card (or a small pile) with and without the effect.

void DrawSampleCard(QPainter& painter, const QRectF& place)
{
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(place, 3, 3);
    painter.setPen(QColor(200, 0, 0));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.drawText(place.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, "A");
    QPainterPath diamond;
    const QPointF c = place.center();
    diamond.moveTo(c.x(), c.y() - 9);
    diamond.lineTo(c.x() + 7, c.y());
    diamond.lineTo(c.x(), c.y() + 9);
    diamond.lineTo(c.x() - 7, c.y());
    diamond.closeSubpath();
    painter.fillPath(diamond, QColor(200, 0, 0));
}

QPixmap EffectPicture(int effect, bool on)
{
    QPixmap picture(120, 90);
    picture.fill(QColor(0, 128, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF card(36, 50);
    switch (effect) {
        case 0:
            if (on) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0, 0, 0, 110));
                painter.drawRoundedRect(QRectF(QPointF(48, 24), card), 3, 3);
            }
            DrawSampleCard(painter, QRectF(QPointF(42, 18), card));
            break;
        case 1:
            if (on) {
                for (int step = 0; step < 3; ++step) {
                    painter.setOpacity(0.25 + 0.2 * step);
                    DrawSampleCard(painter, QRectF(QPointF(8 + 22 * step, 34 - 8 * step), card));
                }
                painter.setOpacity(1);
                DrawSampleCard(painter, QRectF(QPointF(76, 10), card));
            } else {
                DrawSampleCard(painter, QRectF(QPointF(8, 34), card));
                painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
                painter.drawLine(QPointF(48, 50), QPointF(72, 30));
                DrawSampleCard(painter, QRectF(QPointF(76, 10), card));
            }
            break;
        default: {
            const int shifts[] = {0, 3, -2, 4, -1};
            for (int i = 0; i < 5; ++i)
                DrawSampleCard(painter, QRectF(QPointF(42 + (on ? shifts[i] : 0), 6 + 7 * i), card));
            break;
        }
    }
    return picture;
}

QLabel* EffectPictureLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(124, 94);
    return label;
}

}  // namespace

const std::vector<std::string>& WinningAnimationItems()
{
    static const std::vector<std::string> items = {"(Random)",      "Festoons",    "Circles",
                                                   "Lines",         "Open order",  "Left to right",
                                                   "Up to down",    "(None)"};
    return items;
}

int ShownWinningSeconds(int stored)
{
    return std::clamp(stored, 10, 990);
}

// --- General

CustomizeGeneralPage::CustomizeGeneralPage(TfrmCustomize& dialog) : CustomizePage(dialog), page_(new QWidget)
{
    page_->setObjectName("tabGeneral");
    auto* grid = new QGridLayout(page_);
    grid->addWidget(CustomizeBoxGroup(page_, "Toolbar ", kToolbarBoxes), 0, 0);
    grid->addWidget(CustomizeBoxGroup(page_, "Show ", kShowBoxes), 0, 1, 2, 1);
    grid->addWidget(CustomizeBoxGroup(page_, "Right click ", kRightClickBoxes), 1, 0);
    grid->addWidget(CustomizeBoxGroup(page_, "Double click ", kDoubleClickBoxes), 2, 0);
    grid->addWidget(CustomizeBoxGroup(page_, "Options ", kOptionBoxes, kOptionNotes), 2, 1);
    // The raised look is not offered on this system: the box shows the stored value only.
    Box("chkTBFlatBtn")->setEnabled(!IsWindowsXP());
}

QCheckBox* CustomizeGeneralPage::Box(const char* name) const { return page_->findChild<QCheckBox*>(name); }

void CustomizeGeneralPage::Load(const IniFile& cfg)
{
    LoadCustomizeBoxes(page_, kToolbarBoxes, cfg);
    LoadCustomizeBoxes(page_, kShowBoxes, cfg);
    LoadCustomizeBoxes(page_, kRightClickBoxes, cfg);
    LoadCustomizeBoxes(page_, kDoubleClickBoxes, cfg);
    LoadCustomizeBoxes(page_, kOptionBoxes, cfg);
}

void CustomizeGeneralPage::Save(PreferenceWrites& out)
{
    SaveCustomizeBoxes(page_, kToolbarBoxes, out);
    SaveCustomizeBoxes(page_, kShowBoxes, out);
    SaveCustomizeBoxes(page_, kRightClickBoxes, out);
    SaveCustomizeBoxes(page_, kDoubleClickBoxes, out);
    SaveCustomizeBoxes(page_, kOptionBoxes, out);
}

// --- Animations

CustomizeAnimationsPage::CustomizeAnimationsPage(TfrmCustomize& dialog) : CustomizePage(dialog), page_(new QWidget)
{
    page_->setObjectName("tabAnimations");
    auto* grid = new QGridLayout(page_);

    auto* speedGroup = new QGroupBox("Card speed", page_);
    auto* speedRow = new QHBoxLayout(speedGroup);
    speedRow->addWidget(new QLabel("Slow", speedGroup));
    trbSpeed = new QSlider(Qt::Horizontal, speedGroup);
    trbSpeed->setObjectName("trbSpeed");
    trbSpeed->setRange(1, 5);
    trbSpeed->setPageStep(1);
    trbSpeed->setTickPosition(QSlider::TicksBelow);
    trbSpeed->setTickInterval(1);
    speedRow->addWidget(trbSpeed, 1);
    speedRow->addWidget(new QLabel("Fast", speedGroup));
    grid->addWidget(speedGroup, 0, 0, 1, 2);

    QGroupBox* effects = CustomizeBoxGroup(page_, "Card effects ", kEffectBoxes);
    nbkTruePlay = new QStackedWidget(effects);
    nbkTruePlay->setObjectName("nbkTruePlay");
    shadowPreview_ = EffectPictureLabel(nbkTruePlay);
    animatedPreview_ = EffectPictureLabel(nbkTruePlay);
    irregularPreview_ = EffectPictureLabel(nbkTruePlay);
    for (QLabel* preview : {shadowPreview_, animatedPreview_, irregularPreview_})
        nbkTruePlay->addWidget(preview);
    static_cast<QVBoxLayout*>(effects->layout())->addWidget(nbkTruePlay, 0, Qt::AlignHCenter);
    grid->addWidget(effects, 1, 0);
    for (int effect = 0; effect < 3; ++effect) {
        QCheckBox* box = Box(kEffectBoxes[effect].name);
        QObject::connect(box, &QCheckBox::toggled, page_, [this, effect] { ShowEffectPreview(effect); });
        QObject::connect(box, &QCheckBox::pressed, page_, [this, effect] { ShowEffectPreview(effect); });
    }

    grid->addWidget(CustomizeBoxGroup(page_, "Animations ", kAnimationBoxes), 1, 1);

    auto* winning = new QGroupBox("Winning animations ", page_);
    auto* winningRow = new QHBoxLayout(winning);
    cboWinningAnim = new QComboBox(winning);
    cboWinningAnim->setObjectName("cboWinningAnim");
    for (const std::string& item : WinningAnimationItems())
        cboWinningAnim->addItem(QString::fromLatin1(item.c_str()));
    winningRow->addWidget(cboWinningAnim, 1);
    auto* timeLabel = new QLabel("&Time:", winning);
    winningRow->addWidget(timeLabel);
    edtWinningTime = new QSpinBox(winning);
    edtWinningTime->setObjectName("edtWinningTime");
    edtWinningTime->setRange(10, 990);
    edtWinningTime->setSingleStep(10);
    timeLabel->setBuddy(edtWinningTime);
    winningRow->addWidget(edtWinningTime);
    winningRow->addWidget(new QLabel("seconds", winning));
    btnWinningPreview = new QPushButton("Pre&view", winning);
    btnWinningPreview->setObjectName("btnWinningPreview");
    winningRow->addWidget(btnWinningPreview);
    grid->addWidget(winning, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    QObject::connect(cboWinningAnim, &QComboBox::currentIndexChanged, page_, [this] { cboWinningAnimChange(); });
    QObject::connect(btnWinningPreview, &QPushButton::clicked, page_, [this] { btnWinningPreviewClick(); });
}

QCheckBox* CustomizeAnimationsPage::Box(const char* name) const { return page_->findChild<QCheckBox*>(name); }

void CustomizeAnimationsPage::Load(const IniFile& cfg)
{
    LoadCustomizeBoxes(page_, kEffectBoxes, cfg);
    LoadCustomizeBoxes(page_, kAnimationBoxes, cfg);
    ShowEffectPreview(0);
    trbSpeed->setValue(SpeedToTrackBar(SettingInt(SettingsRecord::Speed_Move_Card, 10)));
    const QString style = QString::fromLatin1(cfg.ReadString("Preference", "Winning_Animations", "(Random)").c_str());
    cboWinningAnim->setCurrentIndex(cboWinningAnim->findText(style, Qt::MatchExactly | Qt::MatchCaseSensitive));
    cboWinningAnimChange();
    edtWinningTime->setValue(ShownWinningSeconds(cfg.ReadInteger("Preference", "Winning_Animations_Time", 30)));
}

void CustomizeAnimationsPage::ChooseLook(TableLook& look) const
{
    look.Set(SettingsRecord::Piles_TT, Box("chkIrregularPiles")->isChecked() ? "Y" : "N");
}

void CustomizeAnimationsPage::Save(PreferenceWrites& out)
{
    out.Put("Winning_Animations", cboWinningAnim->currentText().toLatin1().toStdString(), "(Random)");
    out.PutInt("Winning_Animations_Time", edtWinningTime->value(), 30);
    const int speed = TrackBarToSpeed(trbSpeed->value());
    out.PutInt("Speed_Move_Card", speed, 10);
    SetSettingInt(SettingsRecord::Speed_Move_Card, speed);
    SaveCustomizeBoxes(page_, kEffectBoxes, out);
    SaveCustomizeBoxes(page_, kAnimationBoxes, out);
}

void CustomizeAnimationsPage::ShowEffectPreview(int page)
{
    shadowPreview_->setPixmap(EffectPicture(0, Box("chkShadowed")->isChecked()));
    animatedPreview_->setPixmap(EffectPicture(1, Box("chkAnimated")->isChecked()));
    irregularPreview_->setPixmap(EffectPicture(2, Box("chkIrregularPiles")->isChecked()));
    nbkTruePlay->setCurrentIndex(page);
}

void CustomizeAnimationsPage::cboWinningAnimChange()
{
    const bool some = cboWinningAnim->currentText() != "(None)";
    btnWinningPreview->setEnabled(some);
    edtWinningTime->setEnabled(some);
}

void CustomizeAnimationsPage::btnWinningPreviewClick()
{
    dialog_.winningStyle = cboWinningAnim->currentText().toLatin1().toStdString();
    dialog_.winningSeconds = edtWinningTime->value();
    dialog_.winningSpeed = TrackBarToSpeed(trbSpeed->value());
    dialog_.RequestWinningPreview();
}
