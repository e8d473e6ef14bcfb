#pragma once
// The rules wizard TfrmWizardRules ("Rules Wizard [game]"): derives a customized game from the
// current game in six pages (Start, Foundations, Tableau, Stock, Redeal, Finish), offering only the
// rule groups the game lets the player change (engine/catalogue/custom_games.h), and stores it under a name
// of the player's in the customized games file. After Finish the player may start the new game at
// once. The main window's "Rules Wizard..." command runs it (RunRulesWizard).

// own
#include "engine/catalogue/custom_games.h"

// Qt
#include <QDialog>

// std
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

class TfrmWizardRules : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWizardRules(QWidget* parent = nullptr);

    enum Page { StartPage, FoundationsPage, TableauPage, StockPage, RedealPage, FinishPage, PageCount };

    QStackedWidget* Notebook = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;
    QRadioButton* rb_Found_Up = nullptr;
    QRadioButton* rb_Found_Down = nullptr;
    QRadioButton* rb_Found_UpOrDown = nullptr;
    QRadioButton* rb_Found_Suit = nullptr;
    QRadioButton* rb_Found_Regardl = nullptr;
    QRadioButton* rb_Found_Alternating = nullptr;
    QRadioButton* rb_Found_AnyButOwn = nullptr;
    QRadioButton* rb_Found_Color = nullptr;
    QRadioButton* rb_Tabl_Up = nullptr;
    QRadioButton* rb_Tabl_Down = nullptr;
    QRadioButton* rb_Tabl_UpOrDown = nullptr;
    QRadioButton* rb_Tabl_Suit = nullptr;
    QRadioButton* rb_Tabl_Regardl = nullptr;
    QRadioButton* rb_Tabl_Alternating = nullptr;
    QRadioButton* rb_Tabl_AnyButOwn = nullptr;
    QRadioButton* rb_Tabl_Color = nullptr;
    QRadioButton* rb_Tabl_Spaces_Any = nullptr;
    QRadioButton* rb_Tabl_Spaces_King = nullptr;
    QRadioButton* rb_Tabl_Spaces_None = nullptr;
    QLabel* lblCardsShuffeled = nullptr;
    QLineEdit* edtCardsShuffeled = nullptr;
    QWidget* spnCardsShuffeled = nullptr;
    QRadioButton* rb_Redeal_Unlimited = nullptr;
    QRadioButton* rb_Redeal_Specified = nullptr;
    QRadioButton* rb_Redeal_None = nullptr;
    QLineEdit* edtRedealsNumber = nullptr;
    QWidget* spnRedealsNumber = nullptr;
    QLabel* lblTotDeals = nullptr;
    QLineEdit* edtName = nullptr;
    QLabel* lblGameName = nullptr;

    void btnNextClick();
    void btnBackClick();
    // Finish: checks the name, stores the game and offers to start it; the wizard closes when the
    // game was stored.
    void btnOKClick();
    void UpdateTotalDeals();
    int CurrentPage() const;
    // What the pages hold now, as they would be stored.
    CustomRuleChoices ReadChoices() const;

    // The game Finish stored (-1 before), and whether the player started it.
    int CreatedCode = -1;
    std::string CreatedName;

private:
    void ShowPage(int page);
    void SetUpFromCurrentGame();
    QWidget* CreateStartPage();
    std::vector<QRadioButton*> AddWizardQuestion(QWidget* page, QVBoxLayout* layout, const char* question,
                                                 const std::string& prefix,
                                                 std::initializer_list<std::pair<const char*, const char*>> choices);
    std::vector<QRadioButton*> AddBuildingQuestions(QWidget* page, QVBoxLayout* layout, const char* directionQuestion,
                                                    const char* methodQuestion, const std::string& prefix);
    QWidget* CreateFoundationsPage();
    QWidget* CreateTableauPage();
    QWidget* CreateStockPage();
    QWidget* CreateRedealPage();
    QWidget* CreateFinishPage();
    void StartCreatedGame(int origin);

    CustomizableRules offered_;
    bool customizable_ = false;
};

// The "Rules Wizard..." command: the wizard over the parent for the current game; afterwards the
// open-a-game dialog's customized games and the quick-search window are brought up to date.
void RunRulesWizard(QWidget* parent);
