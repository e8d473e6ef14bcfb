// The main window's toolbars with their images and looks, the time, moves and score panels on the
// toolbar line, the status bar, and the routines that enable commands together on the menus and
// all four toolbars.

// own
#include "core/pictures/png_picture.h"
#include "core/settings/preferences.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/change_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "platform/busy_guard.h"
#include "platform/clock_label.h"
#include "platform/status_panel_bar.h"
#include "platform/toolbar_looks.h"
#include "ui/customizing/skins.h"
#include "ui/main_window/main_commands.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"
#include "ui/startup/preference_keys.h"

// Qt
#include <QFrame>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// std
#include <tuple>

namespace {

// A toolbar's buttons in order; "-" is a separator.
const char* const kLargeButtons[] = {"tbNew",      "tbOpen", "-",       "tbRestart", "-", "tbUndo", "tbRedo",
                                     "tbAutoplay", "-",      "tbStats", "tbRules",   "-", "tbExit"};
// Save exists on the small bars alone, so tbSave_Small and tbSave_Small_Skin have no large
// counterpart and Action("tbSave_Large") finds no button. EnableSaveButtons lists its two names by
// hand for this reason, where its neighbours walk kToolbarSuffixes.
const char* const kSmallButtons[] = {"tbNew",  "tbOpen",     "-", "tbRestart", "tbSave",  "-", "tbUndo",
                                     "tbRedo", "tbAutoplay", "-", "tbStats",   "tbRules", "-", "tbExit"};

// One row serves the same button on up to four toolbars. CreateToolbars joins a row to the order
// lists by the button's text, so the name must be spelled alike in both places; an order entry
// without a row would add no button at all.
struct ButtonCommand {
    const char* button;
    const char* hint;
    // Both numbers are positions in kLargeImageNames and kSmallImageNames and name the picture of
    // the enabled button. The two lists differ from index 3 on, because Save takes that place
    // among the small pictures only: Undo is 3 when large and 4 when small.
    int largeImage;  // -1: no large button
    int smallImage;
    void (TfrmMain::*handler)();
};

// The Enable routines further down repeat these image numbers as literals. Moving a picture in a
// name list therefore means changing this table and those routines together; for Undo they hold 3
// and 10 for the large pictures, 4 and 12 for the small ones.
const ButtonCommand kButtonCommands[] = {
    {"tbNew", "Start a new game", 0, 0, &TfrmMain::mnuNewClick},
    {"tbOpen", "Select a new game", 1, 1, &TfrmMain::mnuOpenClick},
    {"tbRestart", "Restart the current game", 2, 2, &TfrmMain::mnuRestartGameClick},
    {"tbSave", "Save", -1, 3, &TfrmMain::mnuSaveClick},
    {"tbUndo", "Undo", 3, 4, &TfrmMain::mnuUndoClick},
    {"tbRedo", "Redo", 4, 5, &TfrmMain::mnuRedoClick},
    {"tbAutoplay", "Autoplay", 5, 6, &TfrmMain::mnuAutoPlayClick},
    {"tbStats", "Statistics", 6, 7, &TfrmMain::mnuGameStatisticsClick},
    {"tbRules", "Game Rules", 7, 8, &TfrmMain::mnuRulesClick},
    {"tbExit", "Exit", 8, 9, &TfrmMain::mnuEsciClick},
};

// The image lists by index: bitmap names without the look's prefix.
const char* const kLargeImageNames[] = {
    "TB_NEW_LARGE",      "TB_OPEN_LARGE",     "TB_RESTART_LARGE",     "TB_UNDO_LARGE", "TB_REDO_LARGE",
    "TB_AUTOPLAY_LARGE", "TB_STAT_LARGE",     "TB_RULES_LARGE",       "TB_EXIT_LARGE", "TB_RESTART_LARGE_DIS",
    "TB_UNDO_LARGE_DIS", "TB_REDO_LARGE_DIS", "TB_AUTOPLAY_LARGE_DIS"};
// The first ten entries are the enabled pictures in button order and the last five the disabled
// ones: 10 restart, 11 save, 12 undo, 13 redo, 14 autoplay. In the large list, which has no Save,
// the disabled pictures start at 9.
const char* const kSmallImageNames[] = {
    "TB_NEW_SMALL",         "TB_OPEN_SMALL",     "TB_RESTART_SMALL",  "TB_SAVE_SMALL",     "TB_UNDO_SMALL",
    "TB_REDO_SMALL",        "TB_AUTOPLAY_SMALL", "TB_STAT_SMALL",     "TB_RULES_SMALL",    "TB_EXIT_SMALL",
    "TB_RESTART_SMALL_DIS", "TB_SAVE_SMALL_DIS", "TB_UNDO_SMALL_DIS", "TB_REDO_SMALL_DIS", "TB_AUTOPLAY_SMALL_DIS"};
// Indexes 20 and 21 are not used by any menu item.
const std::pair<int, const char*> kMenuImageNames[] = {
    {0, "TB_NEW_SMALL"},       {1, "TB_OPEN_SMALL"},   {2, "TB_RESTART_SMALL"},
    {3, "TB_RESTART_SMALL"},   {4, "MN_SELECT"},       {5, "TB_SAVE_SMALL"},
    {6, "MN_PLAYERS"},         {7, "TB_EXIT_SMALL"},   {8, "TB_UNDO_SMALL"},
    {9, "TB_REDO_SMALL"},      {10, "MN_BOOKMARK"},    {11, "MN_PAUSE"},
    {12, "TB_AUTOPLAY_SMALL"}, {13, "MN_SERIES"},      {14, "TB_STAT_SMALL"},
    {15, "MN_FAVORITES"},      {16, "MN_CUSTOMIZE"},   {17, "MN_RULESWIZARD"},
    {18, "MN_CARDCOUNTER"},    {19, "TB_RULES_SMALL"}, {22, "MN_WEB"}};

// A button's base name plus one of these suffixes is its key in actions_, toolButtons_ and
// buttonImages_, for example "tbUndo" + "_Small_Skin". The two skin suffixes still contain
// "_Large" or "_Small", which IsLargeButton relies on.
const char* const kToolbarSuffixes[] = {"_Large", "_Small", "_Large_Skin", "_Small_Skin"};

// A name the current library does not hold gives a null pixmap instead of an error. The callers
// store it like a found one, and the button or menu item then simply has no visible picture.
QPixmap LoadInterfacePicture(const std::string& name)
{
    QByteArray bytes;
    if (!FindLibraryResource(GetResourceLibrary(), ResourceKind::Bitmap, name, &bytes))
        return {};
    return MaskedPixmap(DecodePng(bytes));
}

// The XP pictures carry the bare names, the classic ones a prefix: TB_NEW_SMALL becomes
// 2000_TB_NEW_SMALL. The prefix also forms the start of toolbarPicturesKey_, so the two looks must
// keep different prefixes.
std::string LookPrefix(ToolbarLook look) { return look == ToolbarLook::XP ? "" : "2000_"; }

// A search anywhere in the text, so it answers true for "tbUndo_Large", for "tbUndo_Large_Skin"
// and for a bare suffix such as "_Large", which EnableUndoButtons passes.
bool IsLargeButton(const std::string& name) { return name.find("_Large") != std::string::npos; }

// A panel of the toolbar line with its bold caption; the value, right-aligned at the top, is placed
// in it by the caller.
QFrame* MakeToolbarPanel(QWidget* parent, const char* name, const char* caption, const char* captionName,
                         QLabel*& captionLabel, int width)
{
    // Neither the caption nor the value gets a position here. SetToolbarSize places both, because
    // the panel's height depends on the toolbar size, and ArrangeStatusPanels places the panel
    // itself.
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setFixedWidth(width);
    captionLabel = new QLabel(QString::fromLatin1(caption), panel);
    captionLabel->setObjectName(captionName);
    QFont bold = captionLabel->font();
    bold.setBold(true);
    captionLabel->setFont(bold);
    // Under this policy a right click raises customContextMenuRequested, the signal CreatePanels
    // connects to the panel's popup menu. With the default policy the signal would not come.
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    return panel;
}

QLabel* MakePanelValue(QFrame* panel, const char* name, const char* text)
{
    auto* value = new QLabel(QString::fromLatin1(text), panel);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return value;
}

}  // namespace

// --- Creation

QAction* TfrmMain::AddToolButton(QToolBar* bar, const std::string& name, const char* hint, bool large)
{
    auto* action = new QAction(QString::fromLatin1(hint), bar);
    action->setObjectName(QString::fromStdString(name));
    action->setToolTip(QString::fromLatin1(hint));
    bar->addAction(action);
    // The toolbar makes the button widget itself when the action is added, so it can be asked for
    // only after addAction. The widget gets the action's name too, and both go into the maps under
    // that one key.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    button->setObjectName(QString::fromStdString(name));
    // On a screen narrower than 650 pixels the large buttons lose 4 pixels each, which over the
    // nine large buttons saves 36. ArrangeToolbars applies the same limit and widths again, so the
    // two places must agree.
    if (large)
        button->setFixedSize(ScreenWidth() < 650 ? 46 : 50, 45);
    else
        button->setFixedSize(24, 23);
    actions_[name] = action;
    toolButtons_[name] = button;
    return action;
}

void TfrmMain::CreateToolbars()
{
    auto makeBar = [this](const char* name, bool large) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(name);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(large ? QSize(35, 39) : QSize(17, 17));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this,
                [this, bar](const QPoint& at) { popTB->popup(bar->mapToGlobal(at)); });
        return bar;
    };
    toolBarLarge = makeBar("toolBarLarge", true);
    toolBarSmall = makeBar("toolBarSmall", false);
    ToolBarLarge_Skin = makeBar("ToolBarLarge_Skin", true);
    toolBarSmall_Skin = makeBar("toolBarSmall_Skin", false);
    // Goes through the order list for the bar's size and looks each entry up in kButtonCommands.
    // The texts are compared as std::string, since comparing the char pointers would compare
    // addresses and not names.
    auto fill = [this](QToolBar* bar, bool large, const std::string& suffix) {
        const auto& order =
            large ? std::span<const char* const>(kLargeButtons) : std::span<const char* const>(kSmallButtons);
        for (const char* entry : order) {
            if (std::string(entry) == "-") {
                bar->addSeparator();
                continue;
            }
            for (const ButtonCommand& command : kButtonCommands) {
                if (std::string(command.button) != entry)
                    continue;
                const std::string name = std::string(entry) + suffix;
                QAction* action = AddToolButton(bar, name, command.hint, large);
                // Only the number is noted at this point; no picture is loaded yet. SetToolbarSize
                // reads the pictures later and RefreshToolButtonIcons then puts them on the
                // buttons from these numbers.
                buttonImages_[name] = large ? command.largeImage : command.smallImage;
                const auto handler = command.handler;
                // The command repaints what it changes; the window is not painted whole per click.
                connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
            }
        }
    };
    fill(toolBarLarge, true, "_Large");
    fill(toolBarSmall, false, "_Small");
    fill(ToolBarLarge_Skin, true, "_Large_Skin");
    fill(toolBarSmall_Skin, false, "_Small_Skin");
    for (const char* suffix : kToolbarSuffixes) {
        // A checkable action flips itself when clicked, before its handler runs. mnuAutoPlayClick
        // then sets all four buttons from the menu item's state, so the clicked button and the
        // three others end up alike.
        Action(std::string("tbAutoplay") + suffix)->setCheckable(true);
        QToolButton* open = ToolButton(std::string("tbOpen") + suffix);
        // popFastSearch has to exist before this runs, because the pointer is handed over here.
        // The toolbars' own popup is different: its lambdas read popTB only when the player
        // right-clicks.
        open->setMenu(popFastSearch);
        // This mode splits the button: the picture runs the Open command and the arrow beside it
        // opens the menu. The arrow is what the extra width is for, making a large button 50 + 12
        // = 62 pixels wide and a small one 24 + 11 = 35.
        open->setPopupMode(QToolButton::MenuButtonPopup);
        if (IsLargeButton(std::string("tbOpen") + suffix))
            open->setFixedWidth(open->width() + 12);
        else
            open->setFixedWidth(open->width() + 11);
    }

    // Adding the bar to the frame's layout makes the frame its parent, so a plain bar is shown and
    // hidden through its frame. The skinned bars have no frame and are handled directly, which is
    // why later routines pair each holder with its toolbar.
    auto makeCoolBar = [this](const char* name, QToolBar* bar) {
        auto* cool = new QFrame(this);
        cool->setObjectName(name);
        cool->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(cool, &QWidget::customContextMenuRequested, this,
                [this, cool](const QPoint& at) { popTB->popup(cool->mapToGlobal(at)); });
        auto* column = new QVBoxLayout(cool);
        column->setContentsMargins(0, 2, 0, 0);
        column->setSpacing(0);
        column->addWidget(bar);
        // The stretch takes up whatever height the frame has beyond the bar, which keeps the
        // buttons at the top margin that ArrangeToolbars sets.
        column->addStretch(1);
        return cool;
    };
    coolBarToolBarLarge = makeCoolBar("coolBarToolBarLarge", toolBarLarge);
    coolBarToolBarSmall = makeCoolBar("coolBarToolBarSmall", toolBarSmall);
    ToolBarLarge_Skin->hide();
    toolBarSmall_Skin->hide();
    coolBarToolBarSmall->hide();

    pnlToolBarTop = new QFrame(this);
    pnlToolBarTop->setObjectName("pnlToolBarTop");
    pnlToolBarTop->setFixedHeight(1);
    pnlTBGrayLine = new QFrame(this);
    pnlTBGrayLine->setObjectName("pnlTBGrayLine");
    pnlTBGrayLine->setFixedHeight(1);
    pnlTBGrayLine->setStyleSheet("background: #808080;");
    pnlTBGrayLine->hide();
    pnlTBBlackLine = new QFrame(this);
    pnlTBBlackLine->setObjectName("pnlTBBlackLine");
    pnlTBBlackLine->setFixedHeight(1);
    pnlTBBlackLine->setStyleSheet("background: #000000;");
    pnlTBBlackLine->hide();
}

void TfrmMain::CreatePanels()
{
    // The central widget must be set before this call. The panels and restore buttons become its
    // children, and ArrangeStatusPanels calculates their places in its coordinates.
    QWidget* host = centralWidget();
    pnlTempo = MakeToolbarPanel(host, "pnlTempo", "Time:", "lblTempo2", lblTempo2, 96);
    pnlMoves = MakeToolbarPanel(host, "pnlMoves", "Moves:", "lblMoves2", lblMoves2, 84);
    pnlScore = MakeToolbarPanel(host, "pnlScore", "Score:", "lblScore2", lblScore2, 88);
    // The clock changes every second while nothing else does: a widget of its own repaints just
    // its text (platform/clock_label.h), where a label would be laid out and styled again.
    lblTempo = new ClockLabel(QStringLiteral("0:00:00"), pnlTempo);
    lblTempo->setObjectName("lblTempo");
    lblMoves = MakePanelValue(pnlMoves, "lblMoves", "0");
    lblScore = MakePanelValue(pnlScore, "lblScore", "0");
    const std::pair<QFrame*, QMenu*> menus[] = {{pnlTempo, popTime}, {pnlMoves, popMoves}, {pnlScore, popScore}};
    for (const auto& [panel, menu] : menus) {
        QMenu* popup = menu;
        QFrame* owner = panel;
        connect(panel, &QWidget::customContextMenuRequested, this,
                [popup, owner](const QPoint& at) { popup->popup(owner->mapToGlobal(at)); });
    }
    // The height passed in also picks the variant: above 30 gives the large icon and a width of
    // 50, otherwise the small icon and 24. The buttons start hidden, and SetToolbarSize shows the
    // one of the current size in full-screen mode.
    auto makeRestore = [this, host](const char* name, int size) {
        auto* button = new QToolButton(host);
        button->setObjectName(name);
        button->setToolTip("Restore");
        button->setAutoRaise(true);
        button->setIconSize(size > 30 ? QSize(35, 39) : QSize(17, 17));
        button->setFixedSize(size > 30 ? 50 : 24, size);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this] { imgRestoreAfterFSClick(); });
        return button;
    };
    tbRestoreAfterFS_Large = makeRestore("tbRestoreAfterFS_Large", 45);
    tbRestoreAfterFS_Small = makeRestore("tbRestoreAfterFS_Small", 23);
}

void TfrmMain::CreateStatusBar()
{
    coolBarStatusBar = new QFrame(this);
    coolBarStatusBar->setObjectName("coolBarStatusBar");
    auto* row = new QHBoxLayout(coolBarStatusBar);
    row->setContentsMargins(0, 0, 0, 0);
    sbStatusBar = new StatusPanelBar(coolBarStatusBar);
    sbStatusBar->setObjectName("sbStatusBar");
    // The widths add up to 611, with the panels ending at 77, 100, 157, 507, 601 and 611. The
    // panel numbers have fixed meanings in sbStatusBarDrawPanel and in the hints below, so a panel
    // cannot be moved here alone.
    sbStatusBar->SetPanelWidths({77, 23, 57, 350, 94, 10});
    sbStatusBar->drawPanel = [this](QPainter& painter, int panel, const QRect& rect) {
        sbStatusBarDrawPanel(painter, panel, rect);
    };
    // Five hints for six panels: the narrow last panel, like any number out of range, answers with
    // an empty text.
    sbStatusBar->panelHint = [](int panel) {
        static const char* const kHints[] = {"Type of card pile", "Number of piles", "Number of cards", "Rule",
                                             "Number of redeals"};
        return panel >= 0 && panel < 5 ? QString::fromLatin1(kHints[panel]) : QString();
    };
    row->addWidget(sbStatusBar);
    coolBarStatusBar->setFixedHeight(sbStatusBar->sizeHint().height());
}

QToolButton* TfrmMain::ToolButton(const std::string& name) const
{
    const auto it = toolButtons_.find(name);
    return it == toolButtons_.end() ? nullptr : it->second;
}

int TfrmMain::ToolButtonImage(const std::string& name) const
{
    const auto it = buttonImages_.find(name);
    return it == buttonImages_.end() ? -1 : it->second;
}

// --- Images and looks

void TfrmMain::SetToolButtonImage(const std::string& name, int index)
{
    // The number is kept even when the picture cannot be shown at the moment, for instance because
    // the lists hold the other size. RefreshToolButtonIcons can then restore the right picture,
    // enabled or disabled, after the lists are read again.
    buttonImages_[name] = index;
    // The picture belongs to the button's action, from which the button takes it again whenever
    // the action changes.
    QAction* button = Action(name);
    if (button == nullptr)
        return;
    // Only the size in use has its pictures loaded, so buttons of the other size usually find an
    // empty list and receive an empty icon. They get their pictures when SetToolbarSize switches
    // to their size.
    const auto& list = IsLargeButton(name) ? imgToolbarLarge_ : imgToolbarSmall_;
    const auto it = list.find(index);
    QIcon icon;
    if (it != list.end()) {
        // The picture shown is the one chosen, in every state: the disabled looks are pictures of
        // their own.
        icon.addPixmap(it->second, QIcon::Normal);
        icon.addPixmap(it->second, QIcon::Disabled);
        icon.addPixmap(it->second, QIcon::Active);
        icon.addPixmap(it->second, QIcon::Selected);
    }
    button->setIcon(icon);
}

void TfrmMain::RefreshToolButtonIcons()
{
    // SetToolButtonImage writes to the map this loop is walking. That works because it assigns an
    // existing key its own value; inserting or erasing entries there would change what is being
    // walked.
    for (const auto& [name, index] : buttonImages_)
        SetToolButtonImage(name, index);
}

void TfrmMain::LoadMenuImages()
{
    imgListMenu_.clear();
    // The look is read from its setting and not from look_, so the menu pictures do not depend on
    // SetToolbarSize having run first.
    const std::string prefix = LookPrefix(ReadToolBarXP() ? ToolbarLook::XP : ToolbarLook::Classic);
    for (const auto& [index, name] : kMenuImageNames)
        imgListMenu_[index] = LoadInterfacePicture(prefix + name);
    for (const MainCommandRow& row : MainMenuRows()) {
        if (row.kind != CommandRowKind::Item)
            continue;
        // The result is used without a test, so the menu actions must have been created and named
        // before the images are loaded. A row whose image number is not in kMenuImageNames gets an
        // empty icon, which also removes a picture set earlier.
        QAction* item = Action(row.name);
        const auto it = imgListMenu_.find(row.image);
        item->setIcon(it != imgListMenu_.end() ? QIcon(it->second) : QIcon());
    }
}

// Builds the text without setting it, so that ApplyLook can compare it with the sheet in force.
// The order matters: between rules of equal weight the later one wins, which is how a skin
// overrides the look.
QString TfrmMain::LookStyleSheet() const
{
    const QColor face = ToolbarFaceColour(look_);
    QString sheet = ToolbarLookStyleSheet(look_, flatToolbar_);
    const QString edge = look_ == ToolbarLook::XP ? "#c5c2b8" : "#808080";
    sheet +=
        QString(
            "QFrame#coolBarToolBarLarge, QFrame#coolBarToolBarSmall { background: %1; border-bottom: 1px solid %2; }\n")
            .arg(face.name(), edge);
    sheet += QString("QFrame#coolBarStatusBar { background: %1; }\n").arg(face.name());
    sheet +=
        QString("QFrame#pnlToolBarTop { background: %1; }\n").arg(look_ == ToolbarLook::XP ? "#c0c0c0" : "#ffffff");
    // A skin's rules come after the look's.
    if (skinApplied_ && useSkins_)
        sheet += SkinStyleSheet(SkinData1().look);
    return sheet;
}

void TfrmMain::ApplyLook()
{
    const QColor face = ToolbarFaceColour(look_);
    // A style sheet set again restyles every widget below it even when it has not changed (the
    // start-up sets the look several times): only a changed sheet is set.
    for (QFrame* panel : {pnlTempo, pnlMoves, pnlScore}) {
        const QString panelSheet =
            QString("QFrame#%1 { background: %2; }").arg(panel->objectName(), face.lighter(104).name());
        if (panel->styleSheet() != panelSheet)
            panel->setStyleSheet(panelSheet);
    }
    // The clock's value changes every second: it fills its rectangle with the panel's colour and
    // repaints alone, without the panel and the bars behind it.
    QPalette clockPalette = lblTempo->palette();
    // This has to be the same shade the panel's style sheet gets above, 4 percent lighter than the
    // face. With another shade the clock would stand out as a rectangle on its panel.
    clockPalette.setColor(QPalette::Window, face.lighter(104));
    lblTempo->setPalette(clockPalette);
    if (const QString sheet = LookStyleSheet(); styleSheet() != sheet)
        setStyleSheet(sheet);
    sbStatusBar->SetBarColour(SkinStatusColor());
    PaintToolbarGradient();
}

void TfrmMain::PaintToolbarGradient()
{
    // The XP look's cool bars fade from warm white at the left edge to the face at the middle; the
    // older look's are plain.
    if (look_ != ToolbarLook::XP) {
        // Without a sheet of its own the frame falls back to the plain background and bottom line
        // that LookStyleSheet gives it through the window. A gradient left from the XP look would
        // otherwise win over the window's rule.
        for (QFrame* cool : {coolBarToolBarLarge, coolBarToolBarSmall})
            if (!cool->styleSheet().isEmpty())
                cool->setStyleSheet(QString());
        return;
    }
    const QColor face = ToolbarFaceColour(look_);
    for (QFrame* cool : {coolBarToolBarLarge, coolBarToolBarSmall}) {
        const QString sheet = QString(
                                  "QFrame#%1 { background: qlineargradient(x1:0, y1:0, x2:0.5, y2:0, "
                                  "stop:0 rgb(239, 238, 232), stop:1 %2); border-bottom: 1px solid #c5c2b8; }")
                                  .arg(cool->objectName(), face.name());
        // Every relayout passes here: an unchanged sheet is not set again (that restyles the bar).
        if (cool->styleSheet() != sheet)
            cool->setStyleSheet(sheet);
    }
}

// --- The toolbar in force

void TfrmMain::ShowActiveToolbar()
{
    // The size comes from ReadToolBarLarge and not from largeToolbar_, so SetToolbarSize stores a
    // new choice before calling here. A caller that passes store as false has to pass the size
    // already in force.
    const bool large = ReadToolBarLarge() == "Y";
    // The unwanted pair is hidden first and then one bar of the wanted pair is shown, so exactly
    // one of the four is left showing. ToolbarBottom and ArrangeStatusPanels depend on that when
    // they take the first visible bar.
    if (useSkins_) {
        coolBarToolBarLarge->hide();
        coolBarToolBarSmall->hide();
        ToolBarLarge_Skin->setVisible(large);
        toolBarSmall_Skin->setVisible(!large);
    } else {
        ToolBarLarge_Skin->hide();
        toolBarSmall_Skin->hide();
        coolBarToolBarLarge->setVisible(large);
        coolBarToolBarSmall->setVisible(!large);
    }
    for (QWidget* bar : {static_cast<QWidget*>(toolBarLarge), static_cast<QWidget*>(toolBarSmall),
                         static_cast<QWidget*>(ToolBarLarge_Skin), static_cast<QWidget*>(toolBarSmall_Skin)})
        bar->update();
}

// Does more than change the size: it also reads the look again, reloads pictures where needed and
// rearranges the toolbar line. The steps build on each other, from the visible bar through
// pictures and styles to the panels, which need the final positions.
void TfrmMain::SetToolbarSize(bool large, bool store)
{
    coolBarStatusBar->setVisible(!IsFullScreen() && ShowStatusBarPreference());
    if (store)
        WritePreference("Preference", "ToolBar_Large", large ? "Y" : "N");
    ShowActiveToolbar();
    largeToolbar_ = large;

    Action("Largeicons1")->setChecked(large);
    Action("Smallicons1")->setChecked(!large);
    const int panelHeight = large ? 24 : 20;
    const std::tuple<QFrame*, QLabel*, QWidget*> panels[] = {
        {pnlTempo, lblTempo2, lblTempo}, {pnlMoves, lblMoves2, lblMoves}, {pnlScore, lblScore2, lblScore}};
    for (const auto& [panel, caption, value] : panels) {
        panel->setFixedHeight(panelHeight);
        // The caption is centred by its font height: text 16 pixels high sits at 4 in a 24-pixel
        // panel and at 2 in a 20-pixel one. Text higher than the panel starts at 0, not above the
        // edge.
        const int textHeight = caption->fontMetrics().height();
        const int top = std::max(0, (panelHeight - textHeight) / 2);
        caption->setGeometry(5, top, panel->width() / 2, textHeight);
        // A value of fixed size: its new text (the clock's every second) repaints the label alone
        // and asks no relayout of the panel.
        value->setFixedSize(panel->width() / 2 - 2, textHeight);
        // In the 96-pixel time panel the value is 46 wide and starts at 44, so its right-aligned
        // text ends at 90 and leaves 6 pixels to the panel's edge.
        value->move(panel->width() / 2 - 4, top);
    }
    ArrangeToolbars();

    look_ = ReadToolBarXP() ? ToolbarLook::XP : ToolbarLook::Classic;
    Action("popXPstyle")->setChecked(look_ == ToolbarLook::XP);
    Action("popWin98style")->setChecked(look_ == ToolbarLook::Classic);
    const std::string prefix = LookPrefix(look_);
    // Only the size in use holds pictures; those read already for this look, size and library stay.
    const std::string picturesKey = prefix + (large ? "large " : "small ") + std::to_string(GetResourceLibrary());
    // The key joins look, size and library, for example "2000_small 1" for library 1. A change in
    // any of the three empties both lists and reads one size anew; switching back to the other
    // size therefore reads its pictures again.
    if (picturesKey != toolbarPicturesKey_) {
        toolbarPicturesKey_ = picturesKey;
        imgToolbarLarge_.clear();
        imgToolbarSmall_.clear();
        if (large) {
            for (int i = 0; i < static_cast<int>(std::size(kLargeImageNames)); ++i)
                imgToolbarLarge_[i] = LoadInterfacePicture(prefix + kLargeImageNames[i]);
            tbRestoreAfterFS_Large->setIcon(LoadInterfacePicture(prefix + "TB_RESTORE_AFTER_F11_LARGE"));
        } else {
            for (int i = 0; i < static_cast<int>(std::size(kSmallImageNames)); ++i)
                imgToolbarSmall_[i] = LoadInterfacePicture(prefix + kSmallImageNames[i]);
            tbRestoreAfterFS_Small->setIcon(LoadInterfacePicture(prefix + "TB_RESTORE_AFTER_F11_SMALL"));
        }
    }
    // At most one restore button shows, and only in full-screen mode. This must be settled before
    // ArrangeStatusPanels runs below, since that routine moves the panels left when it finds a
    // restore button visible.
    tbRestoreAfterFS_Large->setVisible(large && IsFullScreen());
    tbRestoreAfterFS_Small->setVisible(!large && IsFullScreen());
    // Runs even when no picture was read, and has to follow the loading: the icons are copies
    // taken from the lists, and a button keeps its old one until it is set again.
    RefreshToolButtonIcons();
    ApplyLook();
    // The separator lines under the toolbar belong to older desktops' toolbars, not to ours.
    pnlTBGrayLine->hide();
    pnlTBBlackLine->hide();

    UpdateGameWindows();
    ArrangeStatusPanels();
}

void TfrmMain::SetToolbarFlat(bool flat, bool store)
{
    flatToolbar_ = flat;
    for (QToolBar* bar : {toolBarLarge, toolBarSmall, ToolBarLarge_Skin, toolBarSmall_Skin}) {
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setAutoRaise(flat);
    }
    Action("Buttonflat1")->setChecked(flat);
    Action("Buttonnoflat1")->setChecked(!flat);
    ArrangeToolbars();
    const bool tips = SettingIsYes(SettingsRecord::Show_ToolTips);
    for (QToolBar* bar : {toolBarLarge, toolBarSmall, ToolBarLarge_Skin, toolBarSmall_Skin})
        bar->setToolTipDuration(tips ? -1 : 0);
    // The hint is read back from the action, whose text is not touched here. Only the button's own
    // tip is emptied, so turning the tips on again brings the hint back.
    for (const auto& [name, button] : toolButtons_)
        button->setToolTip(tips ? Action(name)->toolTip() : QString());
    for (QToolButton* restore : {tbRestoreAfterFS_Large, tbRestoreAfterFS_Small})
        restore->setToolTip(tips ? "Restore" : "");
    ApplyLook();
    ArrangeStatusPanels();
    if (store)
        WritePreference("Preference", "ToolBar_Flat", flat ? "Y" : "N");
}

void TfrmMain::ArrangeToolbars()
{
    const bool flat = flatToolbar_;
    // The flat look uses one pixel more above the buttons and two pixels less in total height. The
    // restore buttons' position further down includes this same margin.
    const int top = flat ? 2 : 1;
    coolBarToolBarLarge->setFixedHeight(flat ? 50 : 52);
    coolBarToolBarSmall->setFixedHeight(flat ? 27 : 29);
    for (QFrame* cool : {coolBarToolBarLarge, coolBarToolBarSmall})
        cool->layout()->setContentsMargins(0, top, 0, 0);
    const int buttonWidth = ScreenWidth() < 650 ? 46 : 50;
    // The search for "tbOpen" at position 0 tests for a prefix, so both large Open buttons match.
    // They need their 12 pixels for the arrow added again, 62 or 58 in all, because this loop
    // resets every large width.
    for (const auto& [name, button] : toolButtons_) {
        if (IsLargeButton(name))
            button->setFixedWidth(name.rfind("tbOpen", 0) == 0 ? buttonWidth + 12 : buttonWidth);
    }
    pnlToolBarTop->setFixedHeight(look_ == ToolbarLook::XP ? 1 : 2);
    // Makes the layout apply pending changes now. Without it the y() values read below could still
    // be those from before the toolbar was switched or its height changed.
    if (auto* layout = centralWidget()->layout())
        layout->activate();
    // The restore buttons stand at the height of the visible toolbar's buttons.
    const QWidget* large = coolBarToolBarLarge->isVisible() ? static_cast<QWidget*>(coolBarToolBarLarge)
                                                            : static_cast<QWidget*>(ToolBarLarge_Skin);
    const QWidget* small = coolBarToolBarSmall->isVisible() ? static_cast<QWidget*>(coolBarToolBarSmall)
                                                            : static_cast<QWidget*>(toolBarSmall_Skin);
    // A plain bar sits inside its frame, so the frame's margin counts; a skinned bar has none.
    // With the bar at y 1 in the flat look, the button goes to 1 + 2 + 1 = 4 on the plain bar and
    // to 1 + 1 = 2 on the skinned one.
    const int largeTop = large == coolBarToolBarLarge ? large->y() + top + 1 : large->y() + 1;
    const int smallTop = small == coolBarToolBarSmall ? small->y() + top + 1 : small->y() + 1;
    tbRestoreAfterFS_Large->move(tbRestoreAfterFS_Large->x(), largeTop);
    tbRestoreAfterFS_Large->setFixedHeight(ToolButton("tbNew_Large")->height());
    tbRestoreAfterFS_Small->move(tbRestoreAfterFS_Small->x(), smallTop);
    tbRestoreAfterFS_Small->setFixedHeight(ToolButton("tbNew_Small")->height());
}

// --- Panels on the toolbar line

int TfrmMain::ToolbarBottom() const
{
    // isVisibleTo asks whether the bar would show if the central widget did, so the answer also
    // holds before the window is on screen. With no toolbar showing, the result is 0, the top of
    // the area.
    for (const QWidget* bar : {static_cast<QWidget*>(coolBarToolBarSmall), static_cast<QWidget*>(coolBarToolBarLarge),
                               static_cast<QWidget*>(ToolBarLarge_Skin), static_cast<QWidget*>(toolBarSmall_Skin)}) {
        if (bar->isVisibleTo(centralWidget()))
            return bar->y() + bar->height();
    }
    return 0;
}

void TfrmMain::ArrangeStatusPanels()
{
    // Resizing or setting preferences can lead here while the window is still being built; until
    // CreatePanels has made the first panel there is nothing to place.
    if (pnlTempo == nullptr)
        return;
    if (auto* layout = centralWidget()->layout())
        layout->activate();
    const int width = centralWidget()->width();
    int right = width;
    QToolButton* restore = largeToolbar_ ? tbRestoreAfterFS_Large : tbRestoreAfterFS_Small;
    // The restore button takes the corner and the panels move left of it. In an area 1000 wide the
    // large button stands at 940 and right becomes 945; the 96-pixel time panel then starts at 834
    // and ends at 930, 10 pixels before the button.
    if (tbRestoreAfterFS_Large->isVisibleTo(centralWidget()) || tbRestoreAfterFS_Small->isVisibleTo(centralWidget())) {
        for (QToolButton* button : {tbRestoreAfterFS_Large, tbRestoreAfterFS_Small})
            button->move(width - button->width() - 10, button->y());
        right = width - restore->width() - 5;
    }

    const bool showTime = SettingIsYes(SettingsRecord::Show_Time);
    const bool showMoves = ReadPreference("Preference", "Show_Total_Moves", "N") == "Y";
    const bool showScore = SettingIsYes(SettingsRecord::Show_Score);
    // A panel that has to move is hidden first and comes back at the end only if it is wanted and
    // fits. One that is already in place is left alone and keeps its visibility, which is why the
    // SetShow routines set that themselves.
    auto place = [](QFrame* panel, int left) {
        if (panel->x() != left) {
            panel->hide();
            panel->move(left, panel->y());
        }
    };
    // The panels are placed from right to left, each using the position just given to its
    // neighbour. In an area 1000 wide without skins or restore button, time goes to 889, moves to
    // 889 - 84 - 5 = 800 and score to 800 - 88 - 5 = 707. With time hidden, moves takes the corner
    // at 901 and score follows at 808.
    place(pnlTempo, right - pnlTempo->width() - 15 - (useSkins_ ? 3 : 0));
    place(pnlMoves, showTime ? pnlTempo->x() - pnlMoves->width() - 5 : right - pnlMoves->width() - 15);
    if (!showMoves && !showTime)
        place(pnlScore, right - pnlScore->width() - 15);
    else if (showTime && !showMoves)
        place(pnlScore, pnlTempo->x() - pnlScore->width() - 5);
    else
        place(pnlScore, pnlMoves->x() - pnlScore->width() - 5);

    // The visible toolbar, in this order of preference.
    QWidget* bar = nullptr;
    QToolBar* buttons = nullptr;
    const std::pair<QWidget*, QToolBar*> bars[] = {{coolBarToolBarLarge, toolBarLarge},
                                                   {ToolBarLarge_Skin, ToolBarLarge_Skin},
                                                   {coolBarToolBarSmall, toolBarSmall},
                                                   {toolBarSmall_Skin, toolBarSmall_Skin}};
    for (const auto& [holder, toolbar] : bars) {
        if (holder->isVisibleTo(centralWidget())) {
            bar = holder;
            buttons = toolbar;
            break;
        }
    }
    if (bar == nullptr)
        return;
    // Centres the panels on the bar: for a bar at y 1 and 50 high, a 24-pixel panel gets 1 + 26 /
    // 2 = 14. The panels share one height, so the time panel's stands for all three.
    const int top = bar->y() + (bar->height() - pnlTempo->height()) / 2;
    for (QFrame* panel : {pnlTempo, pnlMoves, pnlScore}) {
        if (panel->y() != top) {
            panel->hide();
            panel->move(panel->x(), top);
        }
    }

    // Panels that would cover the Exit button stay hidden.
    const bool largeButtons = buttons == toolBarLarge || buttons == ToolBarLarge_Skin;
    const std::string suffix = largeButtons ? (buttons == toolBarLarge ? "_Large" : "_Large_Skin")
                                            : (buttons == toolBarSmall ? "_Small" : "_Small_Skin");
    const QToolButton* exitButton = ToolButton("tbExit" + suffix);
    // The button is a child of the toolbar, which may itself lie in a frame, so its right edge is
    // converted to the central widget's coordinates before it is compared with the panels' x.
    const int exitRight = exitButton->mapTo(centralWidget(), QPoint(exitButton->width(), 0)).x();
    const int m = exitRight + 3;
    if (pnlScore->x() > m && showScore)
        pnlScore->show();
    if (pnlMoves->x() > m && showMoves)
        pnlMoves->show();
    if (pnlTempo->x() > m && showTime)
        pnlTempo->show();
    // Panels and buttons lie over the toolbar without a layout of their own, so they must be
    // lifted above it. The restore buttons are raised last and end up on top.
    for (QFrame* panel : {pnlTempo, pnlMoves, pnlScore})
        panel->raise();
    for (QToolButton* button : {tbRestoreAfterFS_Large, tbRestoreAfterFS_Small})
        button->raise();
}

void TfrmMain::SetShowTime(bool show, bool store)
{
    pnlTempo->setVisible(show);
    // The menu item can only switch the panel on, so it is disabled while the panel shows. The
    // score and moves items work the same way.
    Action("mnuShowTime")->setEnabled(!show);
    if (store) {
        // The setting has to be written before ArrangeStatusPanels, which reads it to decide
        // whether the panel shows and where its neighbours go. The preference beside it keeps the
        // choice for later runs.
        SetSetting(SettingsRecord::Show_Time, show ? "Y" : "N");
        WritePreference("Preference", "Show_Time", show ? "Y" : "N");
    }
    ArrangeStatusPanels();
}

void TfrmMain::SetShowScore(bool show, bool store)
{
    pnlScore->setVisible(show);
    Action("mnuShowScore")->setEnabled(!show);
    if (store) {
        SetSetting(SettingsRecord::Show_Score, show ? "Y" : "N");
        WritePreference("Preference", "Show_Score", show ? "Y" : "N");
    }
    ArrangeStatusPanels();
}

void TfrmMain::SetShowMoves(bool show, bool store)
{
    pnlMoves->setVisible(show);
    Action("mnuShowMoves")->setEnabled(!show);
    // Unlike time and score, this choice has no entry in the settings record here.
    // ArrangeStatusPanels reads the preference directly and treats a missing one as "N".
    if (store)
        WritePreference("Preference", "Show_Total_Moves", show ? "Y" : "N");
    ArrangeStatusPanels();
}

// --- Enabling commands together

void TfrmMain::SetButtonsState(const std::vector<std::string>& names, bool enabled)
{
    // Takes menu items as well as tool buttons, since Action finds both by name. A name without an
    // action is passed over.
    for (const std::string& name : names) {
        if (QAction* action = Action(name))
            action->setEnabled(enabled);
    }
}

void TfrmMain::EnableAutoplayButtons(bool enabled)
{
    bool same = true;
    for (const char* suffix : kToolbarSuffixes)
        same = same && Action(std::string("tbAutoplay") + suffix)->isEnabled() == enabled;
    // Returning early avoids setting four icons again when nothing changes. Only the buttons are
    // compared, not the menu item, so the two should be switched together through this routine.
    if (same)
        return;
    for (const char* suffix : kToolbarSuffixes) {
        const std::string name = std::string("tbAutoplay") + suffix;
        SetToolButtonImage(name, IsLargeButton(name) ? (enabled ? 5 : 12) : (enabled ? 6 : 14));
        Action(name)->setEnabled(enabled);
    }
    Action("mnuAutoPlay")->setEnabled(enabled);
}

void TfrmMain::EnableUndoButtons(bool enabled)
{
    // Looks at the two plain bars only, which is enough as long as the skinned buttons are changed
    // nowhere but together with them. Redo is not tested either, since it is switched with Undo
    // below.
    if (Action("tbUndo_Small")->isEnabled() == enabled && Action("tbUndo_Large")->isEnabled() == enabled)
        return;
    for (const char* suffix : kToolbarSuffixes) {
        const bool large = IsLargeButton(suffix);
        const std::string undo = std::string("tbUndo") + suffix;
        const std::string redo = std::string("tbRedo") + suffix;
        SetToolButtonImage(undo, large ? (enabled ? 3 : 10) : (enabled ? 4 : 12));
        SetToolButtonImage(redo, large ? (enabled ? 4 : 11) : (enabled ? 5 : 13));
        SetButtonsState({undo, redo}, enabled);
    }
    SetButtonsState({"mnuUndo", "mnuRedo"}, enabled);
}

void TfrmMain::EnableRestartButtons(bool enabled)
{
    // Restarting a series game would record its abandoned deal as the series' next result.
    if (MainGame != nullptr && MainGame->SeriesPosition() > 0)
        enabled = false;
    if (Action("tbRestart_Small")->isEnabled() == enabled && Action("tbRestart_Large")->isEnabled() == enabled)
        return;
    for (const char* suffix : kToolbarSuffixes) {
        const std::string name = std::string("tbRestart") + suffix;
        // The number must be chosen along with the state, because the button shows one picture in
        // all its states and Qt does not grey it. For Restart the enabled picture is 2 in both
        // sizes, the disabled one 9 large and 10 small.
        SetToolButtonImage(name, IsLargeButton(name) ? (enabled ? 2 : 9) : (enabled ? 2 : 10));
        Action(name)->setEnabled(enabled);
    }
    Action("mnuRestartGame")->setEnabled(enabled);
}

void TfrmMain::EnableSaveButtons(bool enabled)
{
    if (Action("tbSave_Small")->isEnabled() == enabled)
        return;
    for (const char* name : {"tbSave_Small", "tbSave_Small_Skin"}) {
        SetToolButtonImage(name, enabled ? 3 : 11);
        Action(name)->setEnabled(enabled);
    }
    Action("mnuSave")->setEnabled(enabled);
}

void TfrmMain::EnableGameCommands(bool enabled)
{
    for (const char* suffix : kToolbarSuffixes)
        SetButtonsState({std::string("tbNew") + suffix, std::string("tbRules") + suffix}, enabled);
    EnableRestartButtons(enabled);
    EnableSaveButtons(enabled);
    EnableUndoButtons(enabled);
    EnableAutoplayButtons(enabled);
    SetButtonsState(
        {"mnuNew", "mnuRestartGame", "mnuSelect", "mnuQuitGame", "mnuSave", "mnuSnapshotPosition", "mnuUndoToSnapshot",
         "mnuUndo", "mnuRedo", "mnuPause", "mnuAutoPlay", "mnuCustomizeRules", "mnuRules", "mnuGameInformation"},
        enabled);
    // The two tutor commands need a game whose GameParams[47] is 1 as well as commands being
    // enabled, so GameParams must already describe the game on the table when this is called.
    const bool tutor = enabled && GameParams[47] == 1;
    SetButtonsState({"mnuTutorSuggestMove", "mnuTutorDemo"}, tutor);
    for (QToolBar* bar : {toolBarLarge, toolBarSmall, ToolBarLarge_Skin, toolBarSmall_Skin})
        bar->update();
}

void TfrmMain::mnuAutoPlayClick()
{
    // A running tutor mode is ended before the switch is touched, so that automatic moves do not
    // start while it is active.
    if (MainGame != nullptr && MainGame->TutorMode() != 0)
        routes_.stopHintMode(true);
    QAction* item = MenuAction(MainMenuItem::AutoPlay);
    // The menu item holds the state; the four buttons only copy it. setChecked does not emit
    // triggered, so setting the buttons does not call this handler again.
    item->setChecked(!item->isChecked());
    const bool on = item->isChecked();
    for (const char* suffix : kToolbarSuffixes)
        Action(std::string("tbAutoplay") + suffix)->setChecked(on);
    // Switching autoplay on also plays at once what can be played, but only in a game in progress,
    // on a table that is not busy and with the route installed. Otherwise just the switch changes.
    if (on && GetSharedFlag(SharedFlags::GameInProgress) == 1 && !IsTableBusy() && commands_.autoplayToFoundations) {
        commands_.autoplayToFoundations();
        bool moved = true;
        // Each round fills the tableaus and then tries the foundations again, until a pass moves
        // nothing. Results of true, true, false make three rounds. MainGame is tested every time,
        // because the game may be gone after a pass.
        while (moved && MainGame != nullptr) {
            if (commands_.autoFillTableaus)
                commands_.autoFillTableaus();
            moved = commands_.autoplayToFoundations();
        }
    }
    if (MainGame != nullptr)
        WriteGameAutoplay(SettingInt(SettingsRecord::Game, -1));
}

// One button can answer for all four, because mnuAutoPlayClick sets them to the same state.
bool TfrmMain::IsAutoplayButtonDown() { return Action("tbAutoplay_Small")->isChecked(); }

// --- Status bar

void TfrmMain::AppHintToStatusBar(const QString& hint)
{
    if (hint.startsWith(' ')) {
        // The text is set before the bar switches to its single panel, so an earlier hint does not
        // appear first. An empty hint does not begin with a blank and so brings the panels back.
        sbStatusBar->SetSimpleText(hint);
        sbStatusBar->SetSimplePanel(true);
    } else {
        sbStatusBar->SetSimplePanel(false);
    }
}

void TfrmMain::sbStatusBarDrawPanel(QPainter& painter, int panel, const QRect& rect)
{
    const QString text = sbStatusBar->PanelText(panel);
    // The background is painted here, so each panel must be filled before its text or the old text
    // would show through. Panels 0 and 3 have drawing routines for icons and suits, panel 1 is
    // centred, and the rest start 3 pixels from the left.
    painter.fillRect(rect, sbStatusBar->BarColour());
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    if (panel == 0)
        DrawStatusBarPanel(painter, text, rect.adjusted(0, 1, 0, 0));
    else if (panel == 3)
        DrawSuitText(painter, text, rect.adjusted(0, 1, 0, 0));
    else if (panel == 1)
        painter.drawText(QRect(rect.left() + (rect.width() - textWidth) / 2, rect.top() + 1, textWidth, rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    else
        painter.drawText(rect.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

QString TfrmMain::StatusPanelHint(int x) const
{
    int right = 0;
    for (int i = 0; i < sbStatusBar->PanelCount(); ++i) {
        // Adds up the widths until the right edge reaches x. For x 120 the edges 77, 100 and 157
        // lead to panel 2, "Number of cards". An x exactly on an edge belongs to the panel on its
        // left, and one beyond the last edge gives an empty hint.
        right += sbStatusBar->PanelWidth(i);
        if (right >= x)
            return sbStatusBar->panelHint(i);
    }
    return {};
}
