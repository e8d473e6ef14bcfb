#pragma once
// The card-set editor: a wizard in which the player makes a card set of their own (52 faces of
// one card size, any of them replaced by a picture with the card picture editor) or changes one
// made before, saved as a sheet in the data folder's "custom card sets". The wizard shows the set
// being edited by handing the drawing its name and flags for a while; when it ends, the settings
// it changed and the card pictures of the table are as they were, whatever the player did.

// own
#include "core/widgets/advanced_form.h"
#include "core/settings/picked_look.h"

// Qt
#include <QImage>
#include <QWidget>

// std
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTreeWidget;

// The 52 faces of CardImages in four rows, hearts to spades, ace to king, 10 pixels apart, with a
// blue frame around the face under the mouse.
class CardFacesView : public QWidget {
    Q_OBJECT
public:
    static constexpr int CardGap = 10;

    CardFacesView(QSize card, QWidget* parent = nullptr);
    // Draws the faces of CardImages again.
    void RedrawFaces();
    // The face (index suit x 13 + rank - 1) under a point; -1 for none.
    int FaceAt(QPoint point) const;
    // The face's place in the picture.
    QRect FaceRect(int faceIndex) const;
    const QImage& Picture() const { return picture_; }

Q_SIGNALS:
    void FaceClicked(int faceIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize card_;
    QImage picture_;
    int hovered_ = -1;
};

// The naming page of a new set.
class TfrmCustomizeCardSetSave : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmCustomizeCardSetSave(QWidget* owner = nullptr);

    QLineEdit* edtName;
    QPushButton* btnBack;
    QPushButton* btnFinish;
    bool NameAccepted = false;

    void btnFinishClick();
};

// The faces page: a click on a face opens the card picture editor for it; Next (Finish when
// changing a set) saves the sheet.
class TfrmCustomizeCardSet : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmCustomizeCardSet(QSize card, bool editMode, const std::string& setName, QWidget* owner = nullptr);

    QScrollArea* scrFaces;
    CardFacesView* imgCardsBackground;
    QLabel* lblHint;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnCancel;

    bool EditMode;
    std::string SetName;
    bool SetSaved = false;
    bool SetCancelled = false;
    bool BackRequested = false;

    // The sheet of the faces as they are now.
    QImage Sheet() const;
    // The card picture editor for the face; true when the face was replaced.
    bool EditFace(int faceIndex);
    void btnNextClick();

private:
    bool SaveSheet();

    QSize card_;
};

class TfrmCustomizeCardSetAdd1 : public C_TAdvancedForm {
    Q_OBJECT
public:
    // backdrop: the table-background picture the previews are drawn on (green when null).
    TfrmCustomizeCardSetAdd1(const QImage& backdrop, const std::string& preselectedSetName, QWidget* owner = nullptr);
    ~TfrmCustomizeCardSetAdd1() override;

    QStackedWidget* Notebook1;
    QLabel* imgBanner;
    QRadioButton* chkNew;
    QRadioButton* chkModify;
    QRadioButton* rbSExtraLarge;
    QRadioButton* rbSLarge;
    QRadioButton* rbSNormal;
    QRadioButton* rbSMedium;
    QRadioButton* rbSSmall;
    QLabel* imgSizeSample;
    QTreeWidget* trvCards;
    QScrollArea* scrPreview;
    QLabel* imgPreview;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnCancel;

    std::string PreselectedSetName;
    // The name of the set saved, when one was.
    std::optional<std::string> ResultSetName;

    int PageIndex() const;
    void btnNextClick();
    void btnBackClick();
    // The size buttons: the built-in faces of that size become the set being edited.
    void ChooseSize();
    // The set selected in the list becomes the set being edited, its six hearts 8 to king shown.
    void ChooseSetToModify();

private:
    void ShowPage(int page);
    bool FillSetList();
    void RunFacesPage(bool editMode, const std::string& name);
    QRadioButton* CheckedSize() const;

    QImage backdrop_;
    bool listFilled_ = false;
    // Restored when the wizard ends.
    std::string savedCustomized_, savedAdditional_, savedCard_, savedSize_;
    std::unique_ptr<ScopedLookNames> shownNames_;
};

// Runs the wizard over the owner; the name of the set saved, or nothing.
std::optional<std::string> RunCardSetWizard(QWidget* owner, const QImage& backdrop,
                                            const std::string& preselectedSetName);
