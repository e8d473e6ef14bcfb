// own
#include "ui/customizing/card_picture_editor.h"
#include "core/services/advice_boxes.h"
#include "core/files/data_folder.h"
#include "core/services/file_dialogs.h"
#include "core/services/message_box.h"
#include "core/pictures/picture_files.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/toolbar_looks.h"
#include "table/cards/card_images.h"
#include "table/cards/card_picture_cut.h"
#include "table/cards/card_sets.h"
#include "table/cards/custom_card_pictures.h"
#include "table/drawing/card_corners.h"
#include "table/places/card_size.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/startup/preference_keys.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kZoomItems[] = {"25%", "50%", "75%", "100%", "200%", "400%"};
constexpr const char* kPictureFilter =
    "All image files (*.jpg *.jpeg *.bmp);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg)";

QImage WhiteCard(QSize size)
{
    QImage card(size, QImage::Format_RGB32);
    card.fill(Qt::white);
    return card;
}

QSize SizeOfItem(int item)
{
    const CardPictureSize& size = CardPictureSizes[std::clamp(item, 0, 4)];
    return {size.width, size.height};
}

// A tool button with the library's picture, its top-left pixel transparent.
void SetToolPicture(QToolButton* button, const std::string& name)
{
    Bitmap picture;
    if (!LoadLibraryImage(picture, (ReadToolBarXP() ? "" : "2000_") + name))
        return;
    button->setIcon(QIcon(MaskedPixmap(picture.Image())));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

}  // namespace

// --- The picture with the frame

CardPictureView::CardPictureView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setCursor(Qt::SizeAllCursor);
}

void CardPictureView::SetPicture(const QImage& picture)
{
    picture_ = picture;
    resize(picture_.isNull() ? QSize(1, 1) : picture_.size());
    SetPointer(pointer_);
    update();
}

void CardPictureView::SetFrameSize(QSize size)
{
    frame_ = size;
    SetPointer(pointer_);
    update();
}

void CardPictureView::SetPointer(QPoint pointer)
{
    const int right = std::max(0, picture_.width() - frame_.width());
    const int bottom = std::max(0, picture_.height() - frame_.height());
    pointer_ = QPoint(std::clamp(pointer.x(), 0, right), std::clamp(pointer.y(), 0, bottom));
    update();
}

void CardPictureView::SetPointerVisible(bool visible)
{
    pointerVisible_ = visible;
    update();
}

void CardPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    if (pointerVisible_) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(pointer_, frame_ - QSize(1, 1)));
    }
}

void CardPictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pointerVisible_)
        return;
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
}

void CardPictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QPoint at = event->position().toPoint();
    SetPointer(pointer_ + at - dragFrom_);
    dragFrom_ = at;
    Q_EMIT PointerMoved();
}

void CardPictureView::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

// --- The editor

TfrmCustomizeCardSingle::TfrmCustomizeCardSingle(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmCustomizeCardSingle");
    setWindowTitle("Customize deck");
    setSizeGripEnabled(false);

    btnLoad = new QToolButton(this);
    btnLoad->setText("  Load...  ");
    SetToolPicture(btnLoad, "TB_OPEN_SMALL");
    btnPaste = new QToolButton(this);
    btnPaste->setText("Paste");
    SetToolPicture(btnPaste, "MN_PASTE");
    auto* tools = new QHBoxLayout;
    tools->addWidget(btnLoad);
    tools->addWidget(btnPaste);
    tools->addStretch();

    scrBoxLoaded = new QScrollArea(this);
    scrBoxLoaded->setBackgroundRole(QPalette::Base);
    scrBoxLoaded->setStyleSheet("QScrollArea { background: white; }");
    scrBoxLoaded->setMinimumSize(420, 360);
    imgLoaded = new CardPictureView;
    scrBoxLoaded->setWidget(imgLoaded);
    scrBoxLoaded->setWidgetResizable(false);

    grbPreview = new QGroupBox("Preview ", this);
    imgCard = new QLabel(grbPreview);
    imgCard->setAlignment(Qt::AlignCenter);
    imgCard->setMinimumSize(120, 160);
    auto* previewLayout = new QVBoxLayout(grbPreview);
    previewLayout->addWidget(imgCard, 0, Qt::AlignCenter);

    grbSize = new QGroupBox("Size ", this);
    cboSize = new QComboBox(grbSize);
    for (const CardPictureSize& size : CardPictureSizes)
        cboSize->addItem(QString::fromLatin1(size.caption));
    auto* sizeLayout = new QVBoxLayout(grbSize);
    sizeLayout->addWidget(cboSize);

    GroupBox3 = new QGroupBox("Border ", this);
    chkNoBorder = new QCheckBox("No border", GroupBox3);
    lblBorderWidth = new QLabel("Width", GroupBox3);
    edtBorderWidth = new QSpinBox(GroupBox3);
    lblBorderHeight = new QLabel("Height", GroupBox3);
    edtBorderHeight = new QSpinBox(GroupBox3);
    for (QSpinBox* field : {edtBorderWidth, edtBorderHeight}) {
        field->setRange(0, 36);
        field->setValue(4);
    }
    auto* borderLayout = new QGridLayout(GroupBox3);
    borderLayout->addWidget(chkNoBorder, 0, 0, 1, 2);
    borderLayout->addWidget(lblBorderWidth, 1, 0);
    borderLayout->addWidget(edtBorderWidth, 1, 1);
    borderLayout->addWidget(lblBorderHeight, 2, 0);
    borderLayout->addWidget(edtBorderHeight, 2, 1);

    auto* imageBox = new QGroupBox("Image ", this);
    cboZoom = new QComboBox(imageBox);
    cboZoom->setEditable(true);
    for (const char* item : kZoomItems)
        cboZoom->addItem(item);
    cboZoom->setCurrentText("100%");
    chkTile = new QCheckBox("Tile", imageBox);
    auto* imageLayout = new QHBoxLayout(imageBox);
    imageLayout->addWidget(new QLabel("Zoom", imageBox));
    imageLayout->addWidget(cboZoom);
    imageLayout->addWidget(chkTile);

    lblName = new QLabel("Deck name:", this);
    edtName = new QLineEdit("My Deck 1", this);
    edtName->setMaxLength(static_cast<int>(CustomPictureNameWidth));
    lblName->setBuddy(edtName);
    btnOK = new QPushButton("OK", this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);

    auto* side = new QVBoxLayout;
    side->addWidget(grbPreview);
    side->addWidget(grbSize);
    side->addWidget(GroupBox3);
    side->addWidget(imageBox);
    side->addStretch();
    side->addWidget(lblName);
    side->addWidget(edtName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    side->addLayout(buttons);

    auto* left = new QVBoxLayout;
    left->addLayout(tools);
    left->addWidget(scrBoxLoaded, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    connect(btnLoad, &QToolButton::clicked, this, [this] { btnLoadClick(); });
    connect(btnPaste, &QToolButton::clicked, this, [this] { btnPasteClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cboSize, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int item) { SelectSize(item); });
    connect(chkNoBorder, &QCheckBox::toggled, this, [this] { ApplyBorderState(); });
    for (QSpinBox* field : {edtBorderWidth, edtBorderHeight})
        connect(field, qOverload<int>(&QSpinBox::valueChanged), this, [this] { ApplyBorderState(); });
    connect(cboZoom, &QComboBox::textActivated, this, [this] { ApplyZoomText(); });
    connect(cboZoom->lineEdit(), &QLineEdit::editingFinished, this, [this] { ApplyZoomText(); });
    connect(chkTile, &QCheckBox::clicked, this, [this] { chkTileClick(); });
    connect(imgLoaded, &CardPictureView::PointerMoved, this, [this] {
        scrBoxLoaded->ensureVisible(imgLoaded->Pointer().x() + imgLoaded->FrameSize().width(),
                                    imgLoaded->Pointer().y() + imgLoaded->FrameSize().height(), 20, 20);
        scrBoxLoaded->ensureVisible(imgLoaded->Pointer().x(), imgLoaded->Pointer().y(), 20, 20);
        RefreshPreview();
    });

    for (std::size_t item = 0; item < borders_.size(); ++item)
        borders_[item] = WhiteCard(SizeOfItem(static_cast<int>(item)));
    btnOK->setEnabled(false);
    SelectSize(0);
    PrepareDeck();
}

void TfrmCustomizeCardSingle::PrepareDeck()
{
    CardMode = false;
    setWindowTitle("Customize deck");
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblBorderWidth, edtBorderWidth, lblBorderHeight,
                                                             edtBorderHeight})
        hidden->setVisible(false);
    lblName->setVisible(true);
    edtName->setVisible(true);
    grbSize->setVisible(true);
}

void TfrmCustomizeCardSingle::PrepareCardFace(int faceIndex, char sizeLetter, const QImage& face)
{
    CardMode = true;
    FaceIndex = faceIndex;
    setWindowTitle("Customize card");
    lblName->setVisible(false);
    edtName->setVisible(false);
    grbSize->setVisible(false);
    for (QWidget* shown : std::initializer_list<QWidget*>{lblBorderWidth, edtBorderWidth, lblBorderHeight,
                                                            edtBorderHeight})
        shown->setVisible(true);
    const int item = CardPictureSizeItem(sizeLetter);
    // The face's corners take the form's colour, as every preview's do.
    Bitmap border;
    border.AssignImage(face.copy(QRect(QPoint(0, 0), SizeOfItem(item))));
    PaintCornerPixels(palette().color(QPalette::Window).rgb(), border.GetCanvas(),
                      PixelRect{0, 0, border.Width(), border.Height()});
    borders_[static_cast<std::size_t>(item)] = border.Image();
    const QSize maximum = FaceBorderMaximum(SizeOfItem(item));
    edtBorderWidth->setMaximum(maximum.width());
    edtBorderHeight->setMaximum(maximum.height());
    const QSize defaults = FaceBorderDefault(sizeLetter, faceIndex);
    {
        const QSignalBlocker blockWidth(edtBorderWidth);
        const QSignalBlocker blockHeight(edtBorderHeight);
        edtBorderWidth->setValue(defaults.width());
        edtBorderHeight->setValue(defaults.height());
    }
    {
        const QSignalBlocker blockSize(cboSize);
        cboSize->setCurrentIndex(item);
    }
    SelectSize(item);
    fileName_.clear();
    LoadPicture(face);
}

bool TfrmCustomizeCardSingle::btnLoadClick()
{
    FileDialogRequest request;
    request.title = "Open";
    request.folder = PersonalFolder();
    request.proposedName = fileName_;
    request.filter = kPictureFilter;
    const std::optional<std::string> path = Services::FileDialogs().ChooseFileToOpen(request);
    if (!path)
        return false;
    const QImage picture = ReadPictureFile(*path);
    if (picture.isNull()) {
        ShowInfo("Image is not valid: " + *path);
        return false;
    }
    fileName_ = *path;
    LoadPicture(picture);
    return true;
}

void TfrmCustomizeCardSingle::btnPasteClick()
{
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        ShowInfo("Invalid ClipBoard Data");
        return;
    }
    LoadPicture(picture.convertToFormat(QImage::Format_RGB32));
}

void TfrmCustomizeCardSingle::LoadPicture(const QImage& picture)
{
    save_ = picture;
    zoom_ = 100;
    cboZoom->setCurrentText("100%");
    // A tiled picture stays tiled; the zoom starts again at 100 %.
    ResetPicture(ZoomedAndTiled());
}

void TfrmCustomizeCardSingle::ResetPicture(const QImage& shown)
{
    imgLoaded->SetPicture(shown);
    imgLoaded->SetPointer(QPoint(0, 0));
    imgLoaded->SetPointerVisible(true);
    scrBoxLoaded->horizontalScrollBar()->setValue(0);
    scrBoxLoaded->verticalScrollBar()->setValue(0);
    btnOK->setEnabled(true);
    RefreshPreview();
}

void TfrmCustomizeCardSingle::SelectSize(int item)
{
    const QSize size = SizeOfItem(item);
    imgLoaded->SetFrameSize(size);
    card_ = WhiteCard(size);
    imgCard->setFixedSize(size);
    ApplyBorderState();
}

QSize TfrmCustomizeCardSingle::CurrentBorder() const
{
    if (chkNoBorder->isChecked())
        return {0, 0};
    return {edtBorderWidth->value(), edtBorderHeight->value()};
}

void TfrmCustomizeCardSingle::ApplyBorderState()
{
    const bool border = !chkNoBorder->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{edtBorderWidth, edtBorderHeight})
        field->setEnabled(border);
    if (border)
        card_ = borders_[static_cast<std::size_t>(std::clamp(cboSize->currentIndex(), 0, 4))];
    RefreshPreview();
}

void TfrmCustomizeCardSingle::RefreshPreview()
{
    const QImage loaded = imgLoaded->PointerVisible() ? imgLoaded->Picture() : QImage();
    card_ = CutCardPicture(card_, loaded, imgLoaded->Pointer(), CurrentBorder(), palette().color(QPalette::Window).rgb());
    imgCard->setPixmap(QPixmap::fromImage(card_));
}

QImage TfrmCustomizeCardSingle::ZoomedAndTiled() const
{
    QImage picture = zoom_ == 100 ? save_ : ZoomPicture(save_, zoom_);
    if (chkTile->isChecked())
        picture = TilePicture(picture, scrBoxLoaded->viewport()->size().expandedTo(QSize(400, 300)));
    return picture;
}

void TfrmCustomizeCardSingle::ApplyZoomText()
{
    std::string shown;
    const std::optional<int> zoom = ParseZoom(cboZoom->currentText().toLatin1().toStdString(), shown);
    if (!zoom || save_.isNull())
        return;
    if (shown != cboZoom->currentText().toLatin1().toStdString())
        cboZoom->setCurrentText(QString::fromLatin1(shown));
    zoom_ = *zoom;
    ResetPicture(ZoomedAndTiled());
}

void TfrmCustomizeCardSingle::chkTileClick()
{
    if (!save_.isNull())
        ResetPicture(ZoomedAndTiled());
}

void TfrmCustomizeCardSingle::MovePointer(QPoint pointer)
{
    imgLoaded->SetPointer(pointer);
    RefreshPreview();
}

bool TfrmCustomizeCardSingle::SaveDeck()
{
    const std::string name = edtName->text().toLatin1().toStdString();
    if (name.empty()) {
        ShowInfo("Please fill in the field \"Deck name\"");
        edtName->setFocus();
        return false;
    }
    if (const auto problem = CustomPictureNameProblem(name)) {
        ShowInfo(*problem);
        edtName->setFocus();
        return false;
    }
    if (CustomDeckExists(name) && name != LastSavedDeckName) {
        ShowInfo("Name already in use. Please change it.");
        edtName->setFocus();
        return false;
    }
    std::string error;
    if (!SaveCustomDeck(name, card_, error)) {
        ShowInfo(error);
        return false;
    }
    LastSavedDeckName = name;
    return true;
}

void TfrmCustomizeCardSingle::btnOKClick()
{
    if (CardMode) {
        Accepted = true;
        CardImages[static_cast<std::size_t>(FaceIndex)].AssignImage(card_);
        accept();
        return;
    }
    if (!SaveDeck())
        return;
    Accepted = true;
    ConfirmAdvice("The Deck as been saved as: " + LastSavedDeckName, "Dir_Save_Custom_Decks", true);
    accept();
}

bool CreateCustomDeck(QWidget* owner, std::string& deckName)
{
    TfrmCustomizeCardSingle editor(owner);
    if (!editor.btnLoadClick())
        return false;
    editor.setWindowState(Qt::WindowMaximized);
    ExecModalDialog(editor);
    if (!editor.Accepted)
        return false;
    deckName = editor.LastSavedDeckName;
    return true;
}

bool EditCardFace(QWidget* owner, int faceIndex)
{
    if (faceIndex < 0 || faceIndex >= 52)
        return false;
    TfrmCustomizeCardSingle editor(owner);
    editor.PrepareCardFace(faceIndex, CurrentCardSizeLetter(), CardImages[static_cast<std::size_t>(faceIndex)].Image());
    // The chooser opens at once; cancelling it leaves the face itself to cut from.
    editor.btnLoadClick();
    editor.setWindowState(Qt::WindowMaximized);
    ExecModalDialog(editor);
    return editor.Accepted;
}
