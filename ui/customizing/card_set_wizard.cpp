// own
#include "ui/customizing/card_set_wizard.h"
#include "core/services/message_box.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/gradient_fill.h"
#include "table/cards/card_art_library.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/cards/custom_card_pictures.h"
#include "table/cards/look_catalogue.h"
#include "table/drawing/card_corners.h"
#include "table/places/card_size.h"
#include "ui/customizing/card_picture_editor.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// std
#include <map>

namespace {

constexpr QRgb kBackdropGreen = 0xFF008000u;
constexpr int kWizardPageIntro = 0;
constexpr int kWizardPageNewOrModify = 1;
constexpr int kWizardPageSize = 2;
constexpr int kWizardPageModify = 3;
// The add-on faces a new extra-large set starts from, when the add-on library has them.
constexpr char kExtraLargeAddOnFaces[] = "B_CLASSIC_EXTRA_LARGE_1";

QImage WizardBackdrop(const QImage& backdrop, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kBackdropGreen);
    if (!backdrop.isNull()) {
        QPainter painter(&picture);
        for (int y = 0; y < size.height(); y += backdrop.height())
            for (int x = 0; x < size.width(); x += backdrop.width())
                painter.drawImage(x, y, backdrop);
    }
    return picture;
}

// A face drawn on a picture with its rounded corners taking the picture's pixels.
void DrawFaceOn(QImage& picture, const QImage& face, QPoint at)
{
    Bitmap target;
    target.AssignImage(picture);
    Bitmap card;
    card.AssignImage(face);
    const PixelRect cardRect{0, 0, card.Width(), card.Height()};
    const PixelRect place{at.x(), at.y(), at.x() + card.Width(), at.y() + card.Height()};
    CopyCornerPixels(target.GetCanvas(), place, card.GetCanvas(), cardRect);
    target.GetCanvas().Draw(at.x(), at.y(), card);
    picture = target.Image();
}

QLabel* WrappedLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// --- The faces picture

CardFacesView::CardFacesView(QSize card, QWidget* parent) : QWidget(parent), card_(card)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    picture_ = QImage(13 * card.width() + 14 * CardGap, 4 * card.height() + 5 * CardGap, QImage::Format_RGB32);
    resize(picture_.size());
    RedrawFaces();
}

QRect CardFacesView::FaceRect(int faceIndex) const
{
    const int row = faceIndex / 13;
    const int column = faceIndex % 13;
    return {CardGap + column * (card_.width() + CardGap), CardGap + row * (card_.height() + CardGap), card_.width(),
            card_.height()};
}

void CardFacesView::RedrawFaces()
{
    picture_.fill(Qt::white);
    for (int index = 0; index < 52; ++index)
        DrawFaceOn(picture_, CardImages[static_cast<std::size_t>(index)].Image(), FaceRect(index).topLeft());
    update();
}

int CardFacesView::FaceAt(QPoint point) const
{
    for (int index = 0; index < 52; ++index) {
        const QRect face = FaceRect(index);
        // The face's edges count as the face.
        if (point.x() >= face.left() && point.x() <= face.left() + face.width() && point.y() >= face.top() &&
            point.y() <= face.top() + face.height())
            return index;
    }
    return -1;
}

void CardFacesView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, picture_);
    if (hovered_ >= 0) {
        painter.setPen(QPen(QColor(0, 0, 255), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(FaceRect(hovered_).adjusted(-4, -4, 4, 4));
    }
}

void CardFacesView::mouseMoveEvent(QMouseEvent* event)
{
    const int face = FaceAt(event->position().toPoint());
    if (face != hovered_) {
        hovered_ = face;
        update();
    }
}

void CardFacesView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int face = FaceAt(event->position().toPoint());
    if (face >= 0)
        Q_EMIT FaceClicked(face);
}

void CardFacesView::leaveEvent(QEvent*)
{
    hovered_ = -1;
    update();
}

// --- The naming page

TfrmCustomizeCardSetSave::TfrmCustomizeCardSetSave(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmCustomizeCardSetSave");
    setWindowTitle("Customized Card Sets");
    auto* title = new QLabel("Save the Card Set", this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    auto* prompt = new QLabel("E&nter a name for the new Card Set:", this);
    edtName = new QLineEdit("My Card Set 1", this);
    edtName->setMaxLength(static_cast<int>(CustomPictureNameWidth));
    prompt->setBuddy(edtName);
    auto* note = WrappedLabel("This Card Set will be added to the folder 'Customized' Card Sets.", this);
    btnBack = new QPushButton("< &Back", this);
    btnFinish = new QPushButton("Finish", this);
    btnFinish->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnFinish);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(prompt);
    layout->addWidget(edtName);
    layout->addWidget(note);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(420, 220);

    connect(btnBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFinish, &QPushButton::clicked, this, [this] { btnFinishClick(); });
}

void TfrmCustomizeCardSetSave::btnFinishClick()
{
    const std::string name = edtName->text().toLatin1().toStdString();
    std::optional<std::string> problem;
    if (name.empty())
        problem = "Please fill in the field \"Card Set name\"";
    else if (const auto refused = CustomPictureNameProblem(name))
        problem = refused;
    else if (CustomCardSetExists(name))
        problem = "Name already in use. Please change it.";
    if (problem) {
        ShowInfo(*problem);
        edtName->setFocus();
        return;
    }
    NameAccepted = true;
    accept();
}

// --- The faces page

TfrmCustomizeCardSet::TfrmCustomizeCardSet(QSize card, bool editMode, const std::string& setName, QWidget* owner)
    : C_TAdvancedForm(owner), EditMode(editMode), SetName(setName), card_(card)
{
    setObjectName("frmCustomizeCardSet");
    setWindowTitle(editMode ? QString::fromLatin1("Modify Customized Card Set: " + setName) : "Create a new Card Set");
    setSizeGripEnabled(true);

    scrFaces = new QScrollArea(this);
    scrFaces->setBackgroundRole(QPalette::Base);
    imgCardsBackground = new CardFacesView(card, scrFaces);
    scrFaces->setWidget(imgCardsBackground);
    lblHint = new QLabel("To edit a Card, click on it.", this);
    btnBack = new QPushButton("< &Back", this);
    btnNext = new QPushButton(editMode ? "Finish" : "&Next >", this);
    btnNext->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setVisible(!editMode);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblHint);
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrFaces, 1);
    layout->addLayout(buttons);
    const QSize faces = imgCardsBackground->size() + QSize(40, 70);
    resize(std::min(faces.width(), 1200), std::min(faces.height(), 800));

    connect(imgCardsBackground, &CardFacesView::FaceClicked, this, [this](int face) { EditFace(face); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnBack, &QPushButton::clicked, this, [this] {
        BackRequested = true;
        reject();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        SetCancelled = true;
        reject();
    });
}

QImage TfrmCustomizeCardSet::Sheet() const { return BuildCardSetSheet(CardImages, card_); }

bool TfrmCustomizeCardSet::EditFace(int faceIndex)
{
    if (!EditCardFace(this, faceIndex))
        return false;
    imgCardsBackground->RedrawFaces();
    return true;
}

bool TfrmCustomizeCardSet::SaveSheet()
{
    std::string error;
    if (SaveCustomCardSet(SetName, Sheet(), error))
        return true;
    ShowInfo(error);
    return false;
}

void TfrmCustomizeCardSet::btnNextClick()
{
    if (!EditMode) {
        TfrmCustomizeCardSetSave naming(this);
        ExecModalDialog(naming);
        if (!naming.NameAccepted)
            return;
        SetName = naming.edtName->text().toLatin1().toStdString();
    }
    // A save that fails keeps the page and its faces, so that nothing is lost.
    if (!SaveSheet())
        return;
    SetSaved = true;
    accept();
}

// --- The wizard

TfrmCustomizeCardSetAdd1::TfrmCustomizeCardSetAdd1(const QImage& backdrop, const std::string& preselectedSetName,
                                                   QWidget* owner)
    : C_TAdvancedForm(owner),
      PreselectedSetName(preselectedSetName),
      backdrop_(backdrop),
      savedCustomized_(GetSetting(SettingsRecord::HasCustomizedCardsSet)),
      savedAdditional_(GetSetting(SettingsRecord::HasAdditionalCardsSet)),
      savedCard_(GetSetting(SettingsRecord::Card)),
      savedSize_(GetSetting(SettingsRecord::Card_Size))
{
    setObjectName("frmCustomizeCardSetAdd1");
    setWindowTitle("Customized Card Sets");
    setFixedSize(515, 340);

    Notebook1 = new QStackedWidget(this);

    // Page 0: welcome, with the banner.
    auto* intro = new QWidget;
    imgBanner = new QLabel(intro);
    QImage banner(120, 260, QImage::Format_RGB32);
    {
        QPainter painter(&banner);
        GradientFillVertical(painter, banner.rect(), QColor(140, 170, 230), QColor(0, 51, 153));
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPointSize(28);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 20, 120, 60), Qt::AlignCenter, QString::fromUtf8("\u2665\u2660"));
    }
    imgBanner->setPixmap(QPixmap::fromImage(banner));
    auto* introText = new QVBoxLayout;
    auto* welcome = new QLabel("Welcome to the Customized Card Sets wizard", intro);
    QFont bold = welcome->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    welcome->setFont(bold);
    welcome->setWordWrap(true);
    introText->addWidget(welcome);
    introText->addSpacing(10);
    introText->addWidget(WrappedLabel("This wizard helps you to create a new Card Set with your own pictures, or to "
                                      "modify a Customized Card Set made before.",
                                      intro));
    introText->addWidget(WrappedLabel("Every card of the set can be replaced by a picture from a file or from the "
                                      "clipboard.",
                                      intro));
    introText->addStretch();
    introText->addWidget(WrappedLabel("To continue, click Next.", intro));
    auto* introLayout = new QHBoxLayout(intro);
    introLayout->addWidget(imgBanner);
    introLayout->addLayout(introText, 1);
    Notebook1->addWidget(intro);

    // Page 1: new or modify.
    auto* choice = new QWidget;
    chkNew = new QRadioButton("New Card Set", choice);
    chkNew->setChecked(true);
    chkModify = new QRadioButton("Modify a customized Card Set", choice);
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->addWidget(new QLabel("New Card Set or modify", choice));
    choiceLayout->addSpacing(10);
    choiceLayout->addWidget(chkNew);
    choiceLayout->addWidget(chkModify);
    choiceLayout->addStretch();
    Notebook1->addWidget(choice);

    // Page 2: the card size of a new set.
    auto* sizes = new QWidget;
    auto* sizeBox = new QGroupBox("Card Size", sizes);
    rbSExtraLarge = new QRadioButton("Extra Large", sizeBox);
    rbSLarge = new QRadioButton("Large", sizeBox);
    rbSNormal = new QRadioButton("Normal", sizeBox);
    rbSMedium = new QRadioButton("Medium", sizeBox);
    rbSSmall = new QRadioButton("Small", sizeBox);
    rbSNormal->setChecked(true);
    auto* sizeButtons = new QVBoxLayout(sizeBox);
    for (QRadioButton* button : {rbSExtraLarge, rbSLarge, rbSNormal, rbSMedium, rbSSmall}) {
        sizeButtons->addWidget(button);
        connect(button, &QRadioButton::clicked, this, [this] { ChooseSize(); });
    }
    imgSizeSample = new QLabel(sizes);
    imgSizeSample->setFixedSize(160, 180);
    auto* sizeLayout = new QHBoxLayout(sizes);
    sizeLayout->addWidget(sizeBox);
    sizeLayout->addWidget(imgSizeSample);
    Notebook1->addWidget(sizes);

    // Page 3: the set to modify.
    auto* modify = new QWidget;
    trvCards = new QTreeWidget(modify);
    trvCards->setHeaderHidden(true);
    trvCards->setFixedWidth(170);
    scrPreview = new QScrollArea(modify);
    imgPreview = new QLabel;
    scrPreview->setWidget(imgPreview);
    auto* modifyLayout = new QVBoxLayout(modify);
    modifyLayout->addWidget(new QLabel("Select the Card Set to Modify", modify));
    auto* modifyRow = new QHBoxLayout;
    modifyRow->addWidget(trvCards);
    modifyRow->addWidget(scrPreview, 1);
    modifyLayout->addLayout(modifyRow, 1);
    Notebook1->addWidget(modify);
    connect(trvCards, &QTreeWidget::currentItemChanged, this, [this] { ChooseSetToModify(); });

    btnBack = new QPushButton("< &Back", this);
    btnNext = new QPushButton("&Next >", this);
    btnNext->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addSpacing(8);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Notebook1, 1);
    layout->addLayout(buttons);

    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    ShowPage(kWizardPageIntro);
    ChooseSize();
}

TfrmCustomizeCardSetAdd1::~TfrmCustomizeCardSetAdd1()
{
    // The table gets back its own card set, whatever was shown or saved here.
    shownNames_.reset();
    SetSetting(SettingsRecord::HasCustomizedCardsSet, savedCustomized_);
    SetSetting(SettingsRecord::HasAdditionalCardsSet, savedAdditional_);
    SetSetting(SettingsRecord::Card, savedCard_);
    SetSetting(SettingsRecord::Card_Size, savedSize_);
    ApplyCardSet();
}

int TfrmCustomizeCardSetAdd1::PageIndex() const { return Notebook1->currentIndex(); }

void TfrmCustomizeCardSetAdd1::ShowPage(int page)
{
    Notebook1->setCurrentIndex(page);
    btnBack->setVisible(page != kWizardPageIntro);
}

QRadioButton* TfrmCustomizeCardSetAdd1::CheckedSize() const
{
    for (QRadioButton* button : {rbSExtraLarge, rbSLarge, rbSNormal, rbSMedium, rbSSmall})
        if (button->isChecked())
            return button;
    return rbSNormal;
}

void TfrmCustomizeCardSetAdd1::ChooseSize()
{
    QRadioButton* size = CheckedSize();
    const char letter = size == rbSExtraLarge ? 'X'
                        : size == rbSLarge    ? 'S'
                        : size == rbSMedium   ? 'M'
                        : size == rbSSmall    ? 'N'
                                              : 'B';
    shownNames_.reset();
    SetSetting(SettingsRecord::HasCustomizedCardsSet, "N");
    SetSetting(SettingsRecord::HasAdditionalCardsSet, "N");
    SetSetting(SettingsRecord::Card, letter == 'S' || letter == 'B' ? "001" : "003");
    if (letter == 'X') {
        // The add-on extra-large faces when they are installed, else the built-in set at that size.
        if (!Services::CardArt().LibraryBitmap(AddOnCardSetLibraryFile, kExtraLargeAddOnFaces).isNull()) {
            SetSetting(SettingsRecord::HasAdditionalCardsSet, "Y");
            shownNames_ = std::make_unique<ScopedLookNames>(
                std::map<std::string, std::string>{{"Additional_Cards_Set", kExtraLargeAddOnFaces}});
        } else {
            SetSetting(SettingsRecord::Card, "001");
        }
    }
    SetSetting(SettingsRecord::Card_Size, std::string(1, letter));
    ApplyCardSet();

    QImage sample = WizardBackdrop(backdrop_, imgSizeSample->size());
    const QImage& ace = CardImages[0].Image();
    DrawFaceOn(sample, ace, QPoint((sample.width() - ace.width()) / 2, (sample.height() - ace.height()) / 2));
    imgSizeSample->setPixmap(QPixmap::fromImage(sample));
}

bool TfrmCustomizeCardSetAdd1::FillSetList()
{
    if (!listFilled_) {
        listFilled_ = true;
        trvCards->clear();
        LookTree tree = BuiltInLookTree(LookKind::Cards);
        LoadCustomizedItems(tree);
        const LookNode* root = tree.Find([](const LookNode& node) { return node.number == LookNumber::CustomizedRoot; });
        if (root) {
            auto* group = new QTreeWidgetItem(trvCards, QStringList(QString::fromLatin1(root->text)));
            QTreeWidgetItem* first = nullptr;
            QTreeWidgetItem* named = nullptr;
            for (const LookNode& child : root->children) {
                if (child.number != LookNumber::Customized)
                    continue;
                auto* item = new QTreeWidgetItem(group, QStringList(QString::fromLatin1(child.text)));
                first = first ? first : item;
                if (!named && item->text(0).compare(QString::fromLatin1(PreselectedSetName), Qt::CaseInsensitive) == 0)
                    named = item;
            }
            QTreeWidgetItem* chosen = named ? named : first;
            trvCards->expandAll();
            const QSignalBlocker block(trvCards);
            if (chosen)
                trvCards->setCurrentItem(chosen);
        }
    }
    for (int i = 0; i < trvCards->topLevelItemCount(); ++i)
        if (trvCards->topLevelItem(i)->childCount() > 0)
            return true;
    return false;
}

void TfrmCustomizeCardSetAdd1::ChooseSetToModify()
{
    QTreeWidgetItem* item = trvCards->currentItem();
    if (!item || !item->parent())
        return;
    const std::string name = item->text(0).toLatin1().toStdString();
    shownNames_.reset();
    SetSetting(SettingsRecord::HasCustomizedCardsSet, "Y");
    SetSetting(SettingsRecord::HasAdditionalCardsSet, "N");
    shownNames_ = std::make_unique<ScopedLookNames>(std::map<std::string, std::string>{{"Customized_Cards_Set", name}});
    ApplyCardSet();

    // The hearts from the 8 to the king in two rows of three.
    const QSize box = scrPreview->viewport()->size().expandedTo(QSize(300, 230));
    const QSize card(CardWidth, CardHeight);
    const QSize needed(3 * card.width() + 4 + 10, 2 * card.height() + 2 + 10);
    QImage preview = WizardBackdrop(backdrop_, box.expandedTo(needed));
    const char size = CurrentCardSizeLetter();
    const bool large = size == 'S' || size == 'X';
    const bool small = size == 'M' || size == 'N';
    const int left = large ? 5 : (preview.width() - 3 * card.width() - 4) / 2;
    const int top = small ? (preview.height() - 2 * card.height() - 2) / 2 : 5;
    for (int i = 0; i < 6; ++i)
        DrawFaceOn(preview, CardImages[static_cast<std::size_t>(7 + i)].Image(),
                   QPoint(left + i % 3 * (card.width() + 2), top + i / 3 * (card.height() + 2)));
    imgPreview->setPixmap(QPixmap::fromImage(preview));
    imgPreview->resize(preview.size());
}

void TfrmCustomizeCardSetAdd1::RunFacesPage(bool editMode, const std::string& name)
{
    TfrmCustomizeCardSet faces(QSize(CardWidth, CardHeight), editMode, name, this);
    ExecModalDialog(faces);
    if (faces.SetSaved) {
        ResultSetName = faces.SetName;
        accept();
        return;
    }
    if (!faces.BackRequested) {
        reject();
        return;
    }
    // Back: the wizard shows again, with the faces of the checked size.
    ChooseSize();
    if (!editMode) {
        ShowPage(kWizardPageSize);
        return;
    }
    ShowPage(kWizardPageNewOrModify);
    btnNextClick();
}

void TfrmCustomizeCardSetAdd1::btnNextClick()
{
    switch (PageIndex()) {
    case kWizardPageIntro:
        ShowPage(kWizardPageNewOrModify);
        break;
    case kWizardPageNewOrModify:
        if (chkNew->isChecked()) {
            ShowPage(kWizardPageSize);
            break;
        }
        if (!FillSetList()) {
            ShowInfo("There aren't Customized Card Set to modify.");
            break;
        }
        ShowPage(kWizardPageModify);
        ChooseSetToModify();
        break;
    case kWizardPageSize:
        RunFacesPage(false, "");
        break;
    case kWizardPageModify: {
        QTreeWidgetItem* item = trvCards->currentItem();
        if (!item || !item->parent()) {
            ShowInfo("Please select a Customized Card Set to modify.");
            break;
        }
        ChooseSetToModify();
        RunFacesPage(true, item->text(0).toLatin1().toStdString());
        break;
    }
    default:
        break;
    }
}

void TfrmCustomizeCardSetAdd1::btnBackClick()
{
    const int page = PageIndex();
    ShowPage(page == kWizardPageModify ? kWizardPageNewOrModify : std::max(0, page - 1));
}

std::optional<std::string> RunCardSetWizard(QWidget* owner, const QImage& backdrop,
                                            const std::string& preselectedSetName)
{
    TfrmCustomizeCardSetAdd1 wizard(backdrop, preselectedSetName, owner);
    ExecModalDialog(wizard);
    return wizard.ResultSetName;
}
