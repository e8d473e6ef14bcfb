// own
#include "ui/rules_wizard/custom_game_help.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/catalogue/custom_games.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// std
#include <charconv>
#include <memory>
#include <optional>

namespace {

QLabel* CustomHelpPanel(const char* name, QWidget* parent)
{
    auto* panel = new QLabel("-", parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(110);
    return panel;
}

std::optional<int> CustomHelpNumber(const std::string& ruleLine, std::size_t first, std::size_t width)
{
    if (ruleLine.size() < first + width)
        return std::nullopt;
    int value = 0;
    const char* begin = ruleLine.data() + first;
    const auto [end, ec] = std::from_chars(begin, begin + width, value);
    if (ec != std::errc() || end != begin + width)
        return std::nullopt;
    return value;
}

std::string RedealsShown(int value)
{
    if (value == -1)
        return "Unlimited";
    if (value == 0)
        return "0";
    return std::to_string(value - 1);
}

QString Text(const std::string& latin1) { return QString::fromLatin1(latin1.c_str()); }

}  // namespace

TfrmCustomHelp::TfrmCustomHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCustomHelp");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel("This game comes from:", this), 0, 0);
    lblGameFrom = new QLabel(this);
    lblGameFrom->setObjectName("lblGameFrom");
    grid->addWidget(lblGameFrom, 0, 1, 1, 2);
    lblName1 = new QLabel(this);
    lblName1->setObjectName("lblName1");
    lblName2 = new QLabel(this);
    lblName2->setObjectName("lblName2");
    QFont bold = lblName1->font();
    bold.setBold(true);
    for (QLabel* label : {lblGameFrom, lblName1, lblName2})
        label->setFont(bold);
    grid->addWidget(new QLabel("Customized game.", this), 1, 1, Qt::AlignCenter);
    grid->addWidget(lblName1, 2, 1, Qt::AlignCenter);
    grid->addWidget(lblName2, 2, 2, Qt::AlignCenter);
    pnlCardShuffeled1 = CustomHelpPanel("pnlCardShuffeled1", this);
    pnlCardShuffeled2 = CustomHelpPanel("pnlCardShuffeled2", this);
    pnlRedeals1 = CustomHelpPanel("pnlRedeals1", this);
    pnlRedeals2 = CustomHelpPanel("pnlRedeals2", this);
    pnlTableauFirstCard1 = CustomHelpPanel("pnlTableauFirstCard1", this);
    pnlTableauFirstCard2 = CustomHelpPanel("pnlTableauFirstCard2", this);
    grid->addWidget(new QLabel("Cards dealt:", this), 3, 0);
    grid->addWidget(pnlCardShuffeled1, 3, 1);
    grid->addWidget(pnlCardShuffeled2, 3, 2);
    grid->addWidget(new QLabel("Redeals:", this), 4, 0);
    grid->addWidget(pnlRedeals1, 4, 1);
    grid->addWidget(pnlRedeals2, 4, 2);
    grid->addWidget(new QLabel("Tableau spaces:", this), 5, 0);
    grid->addWidget(pnlTableauFirstCard1, 5, 1);
    grid->addWidget(pnlTableauFirstCard2, 5, 2);
    layout->addLayout(grid);
    layout->addSpacing(8);

    auto* rules = new QHBoxLayout();
    rules->addWidget(new QLabel("Click this button to view ", this));
    lblGameFrom2 = new QLabel(this);
    lblGameFrom2->setObjectName("lblGameFrom2");
    rules->addWidget(lblGameFrom2);
    rules->addStretch(1);
    btnHelpStandard = new QPushButton("&Rules", this);
    btnHelpStandard->setObjectName("btnHelpStandard");
    rules->addWidget(btnHelpStandard);
    layout->addLayout(rules);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelpStandard, &QPushButton::clicked, this, [this] {
        if (OriginCode >= 0)
            ShowHelpContext(parentWidget() != nullptr ? parentWidget() : this, 3000 + OriginCode);
    });
}

bool TfrmCustomHelp::Fill(int code, const std::string& name)
{
    int origin = -1;
    std::string ruleLine;
    const GamesFile* file = ProgramGamesFile();
    TGameParams originParams;
    if (MainGame == nullptr || !MainGame->CustomGameBase(code, origin, ruleLine) || file == nullptr ||
        !LoadGameParametersFrom(*file, origin, originParams))
        return false;
    OriginCode = origin;
    const std::string originName = MainGame->GameNameByCode(origin);
    lblGameFrom->setText(Text(originName));
    lblName2->setText(Text(originName));
    lblGameFrom2->setText(Text(originName + " rules"));
    const std::string shownName = TrimRightSpaces(name.empty() ? GetSetting(SettingsRecord::Game_name) : name);
    lblName1->setText(Text(shownName));
    setWindowTitle(Text("Help [" + shownName + "]"));

    const CustomizableRules offered = GetCustomizableRules(code);
    if (offered[RuleGroup::CardsPerClick]) {
        const auto cards = CustomHelpNumber(ruleLine, 0, 3);
        pnlCardShuffeled1->setText(cards ? QString::number(*cards) : "-");
        pnlCardShuffeled2->setText(QString::number(originParams.CardsPerClick()));
    }
    if (offered[RuleGroup::Redeals]) {
        const auto redeals = CustomHelpNumber(ruleLine, 3, 3);
        pnlRedeals1->setText(redeals ? Text(RedealsShown(*redeals)) : "-");
        pnlRedeals2->setText(Text(RedealsShown(originParams.RedealsAllowed())));
    }
    if (offered[RuleGroup::TableauSpaces]) {
        const char spaces = ruleLine.size() > 6 ? ruleLine[6] : '0';
        pnlTableauFirstCard1->setText(spaces == '1'   ? "King only"
                                      : spaces == '2' ? "Any card"
                                      : spaces == '3' ? "None"
                                                      : "-");
        const int first = originParams.TableauFirstCard(0);
        pnlTableauFirstCard2->setText(first == 13 || first == 91 ? "King only"
                                      : first == -1              ? "Any card"
                                      : first == 0               ? "None"
                                                                 : "-");
    }
    return true;
}

void ShowCustomGameRules(QWidget* parent, int code, const std::string& name)
{
    std::unique_ptr<TfrmCustomHelp> box;
    {
        ScopedHourglassPointer pointer;
        box = std::make_unique<TfrmCustomHelp>(parent);
        if (!box->Fill(code, name))
            return;
    }
    ExecModalDialog(*box);
}
