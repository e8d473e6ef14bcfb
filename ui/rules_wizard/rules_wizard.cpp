// own
#include "ui/rules_wizard/rules_wizard.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/text/record_name.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/model/table_services.h"
#include "platform/gradient_fill.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/open_game_dialog.h"

// Qt
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// std
#include <algorithm>

namespace {

// The left panel: a blue gradient, lighter at the top, with the information picture.
class WizardSidePanel : public QWidget {
public:
    explicit WizardSidePanel(QWidget* parent) : QWidget(parent) { setFixedWidth(120); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        GradientFillVertical(painter, rect(), QColor(140, 170, 230), QColor(0, 51, 153));
        const QPixmap info = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32);
        painter.drawPixmap(12, 12, info);
    }
};

QLabel* WizardText(const std::string& text, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(QString::fromLatin1(text.c_str()), parent);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.3);
        label->setFont(font);
    }
    return label;
}

QRadioButton* WizardChoice(const char* name, const char* caption, QWidget* parent, QButtonGroup* group,
                           QVBoxLayout* layout)
{
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    group->addButton(button);
    layout->addWidget(button);
    return button;
}

// The up-down arrows of a number field: each click steps the field's number within the range.
QWidget* WizardUpDown(const char* name, QLineEdit* edit, int minimum, int maximum, QWidget* parent)
{
    auto* arrows = new QWidget(parent);
    arrows->setObjectName(name);
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int step : {1, -1}) {
        auto* button = new QToolButton(arrows);
        button->setObjectName(step > 0 ? "up" : "down");
        button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        button->setFixedSize(18, 12);
        layout->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, edit, [edit, step, minimum, maximum] {
            bool ok = false;
            const int value = edit->text().toInt(&ok);
            edit->setText(QString::number(std::clamp(ok ? value + step : minimum, minimum, maximum)));
        });
    }
    return arrows;
}

// A number field that turns "0" into "1".
void ZeroBecomesOne(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        if (text == "0")
            edit->setText("1");
    });
}

std::string WizardTrim(const std::string& text) { return TrimRightSpaces(TrimLeftSpaces(text)); }

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

std::optional<int> CheckedChoice(std::initializer_list<std::pair<QRadioButton*, int>> choices)
{
    for (const auto& [button, value] : choices)
        if (button->isEnabled() && button->isChecked())
            return value;
    return std::nullopt;
}

void CheckOne(std::initializer_list<std::pair<QRadioButton*, int>> choices, int value)
{
    for (const auto& [button, choice] : choices)
        if (choice == value)
            button->setChecked(true);
}

void DisableGroup(std::initializer_list<QRadioButton*> buttons)
{
    for (QRadioButton* button : buttons) {
        // Exclusive groups never uncheck their last button by themselves.
        QButtonGroup* group = button->group();
        const bool exclusive = group != nullptr && group->exclusive();
        if (group != nullptr)
            group->setExclusive(false);
        button->setChecked(false);
        if (group != nullptr)
            group->setExclusive(exclusive);
        button->setEnabled(false);
    }
}

constexpr const char* kWizardPageNames[] = {"Start", "Foundations", "Tableau", "Stock", "Redeal", "Finish"};

}  // namespace

TfrmWizardRules::TfrmWizardRules(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmWizardRules");
    const std::string gameName = GetSetting(SettingsRecord::Game_name);
    setWindowTitle(QString::fromLatin1(("Rules Wizard [" + WizardTrim(gameName) + "]").c_str()));

    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout();
    body->addWidget(new WizardSidePanel(this));
    Notebook = new QStackedWidget(this);
    Notebook->setObjectName("Notebook");
    Notebook->addWidget(CreateStartPage());
    Notebook->addWidget(CreateFoundationsPage());
    Notebook->addWidget(CreateTableauPage());
    Notebook->addWidget(CreateStockPage());
    Notebook->addWidget(CreateRedealPage());
    Notebook->addWidget(CreateFinishPage());
    for (int page = 0; page < PageCount; ++page)
        Notebook->widget(page)->setObjectName(kWizardPageNames[page]);
    body->addWidget(Notebook, 1);
    outer->addLayout(body, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnBack = new QPushButton("< &Back", this);
    btnBack->setObjectName("btnBack");
    btnNext = new QPushButton("&Next >", this);
    btnNext->setObjectName("btnNext");
    btnNext->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addSpacing(12);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    SetUpFromCurrentGame();
    ShowPage(StartPage);
    resize(560, 380);
}

QWidget* TfrmWizardRules::CreateStartPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(WizardText("Welcome to the Rules Wizard", page, true));
    layout->addWidget(WizardText("The Rules Wizard allows you to create an unlimited number of new games by "
                                 "customizing the rules of existing games.",
                                 page));
    for (const char* step : {"Set the Foundation rules", "Set the Tableau rules", "Set the Stock rules",
                             "Set the Redeal rules", "Assign a name for the new game"})
        layout->addWidget(WizardText(std::string("    \xB7 ") + step, page));
    layout->addWidget(WizardText("To mantain statistics for the existing game, use the last step of the Rules "
                                 "Wizard, to assign a name for the new game you create. This game will be added "
                                 "to the \"Customized games\" folder.",
                                 page));
    layout->addStretch(1);
    layout->addWidget(WizardText("To continue, click Next.", page));
    return page;
}

// A question and its choices, one button group, indented under the question.
std::vector<QRadioButton*> TfrmWizardRules::AddWizardQuestion(QWidget* page, QVBoxLayout* layout, const char* question,
                                                              const std::string& prefix,
                                                              std::initializer_list<std::pair<const char*, const char*>> choices)
{
    layout->addWidget(WizardText(question, page));
    auto* group = new QButtonGroup(page);
    auto* box = new QVBoxLayout();
    box->setContentsMargins(16, 0, 0, 0);
    std::vector<QRadioButton*> buttons;
    for (const auto& [name, caption] : choices)
        buttons.push_back(WizardChoice((prefix + name).c_str(), caption, page, group, box));
    layout->addLayout(box);
    return buttons;
}

// The direction and method questions of the foundations or the tableau: buttons in the order
// up, down, up or down, then suit, regardless, alternating, any but own, colour.
std::vector<QRadioButton*> TfrmWizardRules::AddBuildingQuestions(QWidget* page, QVBoxLayout* layout,
                                                                 const char* directionQuestion,
                                                                 const char* methodQuestion, const std::string& prefix)
{
    std::vector<QRadioButton*> buttons = AddWizardQuestion(
        page, layout, directionQuestion, prefix, {{"Up", "&Up"}, {"Down", "&Down"}, {"UpOrDown", "U&p or Down"}});
    const std::vector<QRadioButton*> methods =
        AddWizardQuestion(page, layout, methodQuestion, prefix,
                          {{"Suit", "In &suit"},
                           {"Regardl", "&Regardless of suit"},
                           {"Alternating", "In  a&lternating colors"},
                           {"AnyButOwn", "O&n any suit but its own"},
                           {"Color", "In &color"}});
    buttons.insert(buttons.end(), methods.begin(), methods.end());
    return buttons;
}

QWidget* TfrmWizardRules::CreateFoundationsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const std::vector<QRadioButton*> b =
        AddBuildingQuestions(page, layout, "In which direction do you want to build the foundation pile(s)?",
                             "What method of building do you want to apply to the foundation piles(s)?", "rb_Found_");
    rb_Found_Up = b[0], rb_Found_Down = b[1], rb_Found_UpOrDown = b[2];
    rb_Found_Suit = b[3], rb_Found_Regardl = b[4], rb_Found_Alternating = b[5], rb_Found_AnyButOwn = b[6];
    rb_Found_Color = b[7];
    layout->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::CreateTableauPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const std::vector<QRadioButton*> b =
        AddBuildingQuestions(page, layout, "In which direction do you want to build the tableau piles/columns?",
                             "What method of building do you want to apply to the tableau?", "rb_Tabl_");
    rb_Tabl_Up = b[0], rb_Tabl_Down = b[1], rb_Tabl_UpOrDown = b[2];
    rb_Tabl_Suit = b[3], rb_Tabl_Regardl = b[4], rb_Tabl_Alternating = b[5], rb_Tabl_AnyButOwn = b[6];
    rb_Tabl_Color = b[7];
    const std::vector<QRadioButton*> spaces =
        AddWizardQuestion(page, layout, "With which card do you want to fill the empty tableau piles?", "rb_Tabl_Spaces_",
                          {{"Any", "&Any card or legal sequence"},
                           {"King", "&King only or a pile with a King at the top. Or 1 rank below the base card"},
                           {"None", "N&one (spaces cannot be filled)"}});
    rb_Tabl_Spaces_Any = spaces[0], rb_Tabl_Spaces_King = spaces[1], rb_Tabl_Spaces_None = spaces[2];
    layout->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::CreateStockPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(WizardText("What is the number of card(s) do you want to deal to the waste pile by clicking "
                                 "once on the stock?",
                                 page));
    auto* row = new QHBoxLayout();
    lblCardsShuffeled = new QLabel("Number of card(s):", page);
    edtCardsShuffeled = new QLineEdit(page);
    edtCardsShuffeled->setObjectName("edtCardsShuffeled");
    edtCardsShuffeled->setMaxLength(3);
    edtCardsShuffeled->setFixedWidth(48);
    ZeroBecomesOne(edtCardsShuffeled);
    spnCardsShuffeled = WizardUpDown("spnCardsShuffeled", edtCardsShuffeled, 0, 104, page);
    row->addSpacing(16);
    row->addWidget(lblCardsShuffeled);
    row->addWidget(edtCardsShuffeled);
    row->addWidget(spnCardsShuffeled);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

QWidget* TfrmWizardRules::CreateRedealPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(WizardText("How many redeals of the stock do you want to allow for this game?", page));
    auto* choices = new QButtonGroup(page);
    auto* box = new QVBoxLayout();
    box->setContentsMargins(16, 0, 0, 0);
    rb_Redeal_Unlimited = WizardChoice("rb_Redeal_Unlimited", "&Unlimited redeals", page, choices, box);
    auto* row = new QHBoxLayout();
    rb_Redeal_Specified = new QRadioButton("Specified nu&mber:", page);
    rb_Redeal_Specified->setObjectName("rb_Redeal_Specified");
    choices->addButton(rb_Redeal_Specified);
    edtRedealsNumber = new QLineEdit(page);
    edtRedealsNumber->setObjectName("edtRedealsNumber");
    edtRedealsNumber->setMaxLength(3);
    edtRedealsNumber->setFixedWidth(48);
    ZeroBecomesOne(edtRedealsNumber);
    spnRedealsNumber = WizardUpDown("spnRedealsNumber", edtRedealsNumber, 0, MaxCustomRedeals, page);
    lblTotDeals = new QLabel(page);
    lblTotDeals->setObjectName("lblTotDeals");
    row->addWidget(rb_Redeal_Specified);
    row->addWidget(edtRedealsNumber);
    row->addWidget(spnRedealsNumber);
    row->addWidget(lblTotDeals);
    row->addStretch(1);
    box->addLayout(row);
    rb_Redeal_None = WizardChoice("rb_Redeal_None", "No redeals (&only 1 deal)", page, choices, box);
    layout->addLayout(box);
    layout->addStretch(1);
    connect(edtRedealsNumber, &QLineEdit::textChanged, this, [this] { UpdateTotalDeals(); });
    for (QRadioButton* button : {rb_Redeal_Unlimited, rb_Redeal_Specified, rb_Redeal_None})
        connect(button, &QRadioButton::toggled, this, [this] {
            const bool specified = rb_Redeal_Specified->isChecked() && rb_Redeal_Specified->isEnabled();
            edtRedealsNumber->setEnabled(specified);
            spnRedealsNumber->setEnabled(specified);
            UpdateTotalDeals();
        });
    return page;
}

QWidget* TfrmWizardRules::CreateFinishPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(WizardText("Type a name for the new game:", page));
    edtName = new QLineEdit(page);
    edtName->setObjectName("edtName");
    edtName->setMaxLength(50);
    layout->addWidget(edtName);
    layout->addSpacing(8);
    auto* statistics = new QHBoxLayout();
    statistics->addWidget(new QLabel("To mantain statistics for the game ", page));
    lblGameName = new QLabel(page);
    lblGameName->setObjectName("lblGameName");
    QFont bold = lblGameName->font();
    bold.setBold(true);
    lblGameName->setFont(bold);
    statistics->addWidget(lblGameName);
    statistics->addStretch(1);
    layout->addLayout(statistics);
    layout->addWidget(WizardText("it will be untouched and a new game with the name you specified above will be "
                                 "created.",
                                 page));
    layout->addSpacing(8);
    layout->addWidget(WizardText("Note", page, false));
    layout->addWidget(WizardText("The game will appear in the \"Customized games\" folder in the \"Open a game\" "
                                 "dialog box.",
                                 page));
    layout->addStretch(1);
    return page;
}

void TfrmWizardRules::SetUpFromCurrentGame()
{
    const int code = SettingInt(SettingsRecord::Game, -1);
    offered_ = GetCustomizableRules(code);
    const TGameParams& game = GameParams;

    edtCardsShuffeled->setText(QString::number(game.CardsPerClick()));
    const int redeals = game.RedealsAllowed();
    if (redeals < 0) {
        rb_Redeal_Unlimited->setChecked(true);
    } else if (redeals == 0) {
        rb_Redeal_None->setChecked(true);
    } else {
        rb_Redeal_Specified->setChecked(true);
        edtRedealsNumber->setText(QString::number(redeals - 1));
    }
    const bool specified = rb_Redeal_Specified->isChecked();
    edtRedealsNumber->setEnabled(specified);
    spnRedealsNumber->setEnabled(specified);

    // An empty pile taking kings: a king's rank, or the origin's own "king" code.
    int originFirstCard = 0;
    if (const GamesFile* file = ProgramGamesFile(); file != nullptr) {
        TGameParams origin;
        if (LoadGameParametersFrom(*file, OriginGameCode(code), origin))
            originFirstCard = origin.TableauFirstCard(0);
    }
    const int firstCard = game.TableauFirstCard(0);
    if (firstCard == 13 || firstCard == 91 || originFirstCard == 91)
        rb_Tabl_Spaces_King->setChecked(true);
    else if (firstCard != 0)
        rb_Tabl_Spaces_Any->setChecked(true);
    else
        rb_Tabl_Spaces_None->setChecked(true);

    auto checkBuild = [](int rule, QRadioButton* suit, QRadioButton* color, QRadioButton* regardless,
                         QRadioButton* alternating, QRadioButton* anyButOwn) {
        CheckOne({{suit, 0}, {color, 1}, {regardless, 2}, {alternating, 3}, {anyButOwn, 21}}, rule);
    };
    checkBuild(game.TableauBuildRule(0), rb_Tabl_Suit, rb_Tabl_Color, rb_Tabl_Regardl, rb_Tabl_Alternating,
               rb_Tabl_AnyButOwn);
    checkBuild(game.FoundationBuildRule(0), rb_Found_Suit, rb_Found_Color, rb_Found_Regardl, rb_Found_Alternating,
               rb_Found_AnyButOwn);
    CheckOne({{rb_Tabl_Down, 0}, {rb_Tabl_Up, 1}, {rb_Tabl_UpOrDown, 2}}, game.TableauDirection(0));
    CheckOne({{rb_Found_Down, 0}, {rb_Found_Up, 1}, {rb_Found_UpOrDown, 2}}, game.FoundationDirection(0));

    // Building decides direction: a group whose building is fixed keeps its direction too.
    if (!offered_[RuleGroup::TableauBuild])
        offered_.groups[static_cast<std::size_t>(RuleGroup::TableauDirection)] = false;
    if (!offered_[RuleGroup::FoundationBuild])
        offered_.groups[static_cast<std::size_t>(RuleGroup::FoundationDirection)] = false;
    if (!offered_[RuleGroup::CardsPerClick]) {
        lblCardsShuffeled->setEnabled(false);
        edtCardsShuffeled->setEnabled(false);
        spnCardsShuffeled->setEnabled(false);
    }
    if (!offered_[RuleGroup::Redeals]) {
        for (QWidget* control : std::initializer_list<QWidget*>{rb_Redeal_Unlimited, rb_Redeal_Specified, rb_Redeal_None,
                                                                edtRedealsNumber, spnRedealsNumber, lblTotDeals})
            control->setEnabled(false);
    }
    if (!offered_[RuleGroup::TableauSpaces])
        DisableGroup({rb_Tabl_Spaces_Any, rb_Tabl_Spaces_King, rb_Tabl_Spaces_None});
    if (!offered_[RuleGroup::TableauDirection])
        DisableGroup({rb_Tabl_Up, rb_Tabl_Down, rb_Tabl_UpOrDown});
    if (!offered_[RuleGroup::TableauBuild])
        DisableGroup({rb_Tabl_Suit, rb_Tabl_Regardl, rb_Tabl_Alternating, rb_Tabl_AnyButOwn, rb_Tabl_Color});
    if (!offered_[RuleGroup::FoundationDirection])
        DisableGroup({rb_Found_Up, rb_Found_Down, rb_Found_UpOrDown});
    if (!offered_[RuleGroup::FoundationBuild])
        DisableGroup({rb_Found_Suit, rb_Found_Regardl, rb_Found_Alternating, rb_Found_AnyButOwn, rb_Found_Color});
    customizable_ = offered_.Any();

    edtName->setText(QString::fromLatin1(WizardTrim(GetSetting(SettingsRecord::Game_name)).c_str()));
    lblGameName->setText(edtName->text());
    UpdateTotalDeals();
}

void TfrmWizardRules::UpdateTotalDeals()
{
    if (rb_Redeal_Unlimited->isChecked()) {
        lblTotDeals->hide();
        return;
    }
    if (rb_Redeal_None->isChecked()) {
        lblTotDeals->setText("(1 deal in all)");
        lblTotDeals->show();
        return;
    }
    const std::string number = Latin1(edtRedealsNumber->text());
    if (rb_Redeal_Specified->isChecked() && !number.empty() && IsAllDigits(number)) {
        lblTotDeals->setText(QString("(%1 deals in all)").arg(std::stoi(number) + 1));
        lblTotDeals->show();
        return;
    }
    lblTotDeals->hide();
}

int TfrmWizardRules::CurrentPage() const { return Notebook->currentIndex(); }

void TfrmWizardRules::ShowPage(int page)
{
    Notebook->setCurrentIndex(std::clamp(page, 0, PageCount - 1));
    btnBack->setEnabled(CurrentPage() != StartPage);
    btnNext->setText(CurrentPage() == FinishPage ? "&Finish" : "&Next >");
}

void TfrmWizardRules::btnBackClick() { ShowPage(CurrentPage() - 1); }

void TfrmWizardRules::btnNextClick()
{
    if (!customizable_) {
        ShowInfo("The game " + WizardTrim(GetSetting(SettingsRecord::Game_name)) + " " + "can't be customized.");
        return;
    }
    auto numberRefused = [](QLineEdit* edit, int maximum) {
        const std::string text = Latin1(edit->text());
        if (!IsAllDigits(text)) {
            ShowInfo("Numbers only are required.");
        } else if (!text.empty() && std::stoi(text) > maximum) {
            // The stored field is three characters wide.
            ShowInfo("Please enter a number from 1 to " + std::to_string(maximum) + ".");
        } else {
            return false;
        }
        edit->setFocus();
        return true;
    };
    switch (CurrentPage()) {
        case StockPage:
            if (edtCardsShuffeled->isEnabled() && numberRefused(edtCardsShuffeled, MaxCustomCardsPerClick))
                return;
            break;
        case RedealPage:
            if (rb_Redeal_Specified->isChecked() && rb_Redeal_Specified->isEnabled() &&
                numberRefused(edtRedealsNumber, MaxCustomRedeals))
                return;
            break;
        case FinishPage:
            btnOKClick();
            return;
        default:
            break;
    }
    ShowPage(CurrentPage() + 1);
}

CustomRuleChoices TfrmWizardRules::ReadChoices() const
{
    CustomRuleChoices choices;
    const std::string cards = Latin1(edtCardsShuffeled->text());
    choices.cardsPerClick = edtCardsShuffeled->isEnabled() && !cards.empty() && IsAllDigits(cards) ? std::stoi(cards) : 1;
    if (rb_Redeal_Unlimited->isEnabled()) {
        const std::string number = Latin1(edtRedealsNumber->text());
        if (rb_Redeal_Unlimited->isChecked())
            choices.redeals = -1;
        else if (rb_Redeal_None->isChecked())
            choices.redeals = 0;
        else
            choices.redeals = !number.empty() && IsAllDigits(number) ? std::stoi(number) + 1 : 1;
    }
    choices.tableauSpaces =
        CheckedChoice({{rb_Tabl_Spaces_King, 1}, {rb_Tabl_Spaces_Any, 2}, {rb_Tabl_Spaces_None, 3}}).value_or(0);
    choices.tableauDirection = CheckedChoice({{rb_Tabl_Up, 0}, {rb_Tabl_Down, 1}, {rb_Tabl_UpOrDown, 2}});
    choices.tableauBuild = CheckedChoice(
        {{rb_Tabl_Suit, 0}, {rb_Tabl_Alternating, 1}, {rb_Tabl_Regardl, 2}, {rb_Tabl_Color, 3}, {rb_Tabl_AnyButOwn, 4}});
    choices.foundationDirection = CheckedChoice({{rb_Found_Up, 0}, {rb_Found_Down, 1}, {rb_Found_UpOrDown, 2}});
    choices.foundationBuild = CheckedChoice({{rb_Found_Suit, 0},
                                             {rb_Found_Alternating, 1},
                                             {rb_Found_Regardl, 2},
                                             {rb_Found_Color, 3},
                                             {rb_Found_AnyButOwn, 4}});
    return choices;
}

void TfrmWizardRules::btnOKClick()
{
    // The name becomes part of file names and record keys: it must fit in Latin-1 and pass the
    // record-name check besides being new.
    std::optional<std::string> problem = RecordNameProblem(edtName->text());
    const std::string name = Latin1(edtName->text());
    if (name.size() < 3)
        problem = "Please enter at least 3 characters.";
    else if (!problem)
        problem = CustomGameNameProblem(name);
    if (problem) {
        ShowInfo(*problem);
        edtName->setFocus();
        return;
    }

    const int origin = OriginGameCode(SettingInt(SettingsRecord::Game, -1));
    std::string error;
    const std::optional<int> code = AddCustomGame(name, origin, CustomRuleField(ReadChoices()), error);
    if (!code) {
        ShowInfo(error);
        return;
    }
    CreatedCode = *code;
    CreatedName = name;
    hide();
    Services::MainWindow().UpdateGameWindows();
    StartCreatedGame(origin);
    accept();
}

void TfrmWizardRules::StartCreatedGame(int origin)
{
    if (GetSharedFlag(SharedFlags::GameInProgress) != 1 || GetSharedFlag(SharedFlags::GameWon) == 1)
        return;
    const MessageResult answer =
        Services::Messages().Show("Do you want to start the new game\r" + CreatedName + "\r" +
                                      "now and quit the current game?",
                                  ProgramTitle, MessageButtons::YesNo, MessageIcon::Warning);
    if (answer != MessageResult::Yes || EndGame())
        return;
    ResetSessionCounters();
    SetSettingPadded(SettingsRecord::Game, CreatedCode);
    SetSetting(SettingsRecord::Game_name, CreatedName);
    TableServices::Get().PrepareGame();
    ApplyGameAutoplay(origin);
    WriteGameAutoplay(CreatedCode);
    StartNewGame(true, true, NewGameNumberMode, false);
    SaveCurrentGameChoice(CreatedCode, CreatedName, -30, -1, -1);
    Services::MainWindow().UpdateMainCaption();
}

void RunRulesWizard(QWidget* parent)
{
    std::unique_ptr<TfrmWizardRules> wizard;
    {
        ScopedHourglassPointer pointer;
        wizard = std::make_unique<TfrmWizardRules>(parent);
    }
    ExecModalDialog(*wizard);
    wizard->hide();
    Services::MainWindow().UpdateGameWindows();
    if (TfrmOpenGame* dialog = frmOpenGame(); dialog != nullptr)
        dialog->RebuildCustomGames();
    if (OpenGameHooks().recreateFastSearch)
        OpenGameHooks().recreateFastSearch();
}
