#pragma once
// The clear-values dialogs: TfrmClearValues ("Clear values") clears everything at once or hands a
// narrower choice on to TfrmStatisDelete (statistics or hi-scores of one or all players in one or
// all games), to TfrmStatisDeleteLog (the game log, all of it or all but its newest records) or to
// the series lists' own question.

// own
#include "core/widgets/advanced_form.h"

// std
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

class TfrmClearValues : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmClearValues(QWidget* owner = nullptr);

    QRadioButton* rbAll = nullptr;
    QRadioButton* rbSelect = nullptr;
    QComboBox* cboSelect = nullptr;
    QStackedWidget* nbkClearValues = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    // Whether anything was cleared while the dialog was open.
    bool cleared = false;

    void UpdatePage();
    void btnOkClick();
};

class TfrmStatisDelete : public C_TAdvancedForm {
    Q_OBJECT
public:
    // mode 0 statistics, 1 hi-scores
    TfrmStatisDelete(int mode, QWidget* owner = nullptr);

    int mode;
    QComboBox* cboPlayers = nullptr;
    QComboBox* cboGames = nullptr;
    QLabel* lblClear = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    bool cleared = false;

    void btnOkClick();
};

class TfrmStatisDeleteLog : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmStatisDeleteLog(QWidget* owner = nullptr);

    QLabel* lblRecCount = nullptr;
    QSpinBox* edtNum = nullptr;
    QPushButton* btnClearAll = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    std::int64_t count = 0;
    bool cleared = false;

    void edtNumChange();
    void btnOkClick();
    void btnClearAllClick();
};

// The dialogs for one modal use each; true when values were cleared.
bool ShowClearValuesDialog(QWidget* owner);
bool ShowClearStatisticsDialog(int mode, QWidget* owner);
bool ShowClearLogDialog(QWidget* owner);
