#pragma once
// The card picture editor: cuts a card-sized picture out of an image that the player loads from a
// file or pastes from the clipboard, by dragging a card-sized frame over it. In card mode it
// makes one face of the card set being edited, laid inside a border of the face as it was so that
// its corner indices stay visible; in deck mode it makes a card back of the player's own, saved in
// the data folder's "custom decks" under the name the player gives.

// Qt
#include <QDialog>
#include <QImage>
#include <QWidget>

// std
#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

// The loaded picture with the card-sized pointer frame the player drags over it.
class CardPictureView : public QWidget {
    Q_OBJECT
public:
    explicit CardPictureView(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetFrameSize(QSize size);
    QSize FrameSize() const { return frame_; }
    // The frame's top-left corner in picture pixels, kept where the frame covers the picture.
    void SetPointer(QPoint pointer);
    QPoint Pointer() const { return pointer_; }
    void SetPointerVisible(bool visible);
    bool PointerVisible() const { return pointerVisible_; }

Q_SIGNALS:
    void PointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QSize frame_{71, 96};
    QPoint pointer_;
    bool pointerVisible_ = false;
    bool dragging_ = false;
    QPoint dragFrom_;
};

class TfrmCustomizeCardSingle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCustomizeCardSingle(QWidget* owner = nullptr);

    QToolButton* btnLoad;
    QToolButton* btnPaste;
    QScrollArea* scrBoxLoaded;
    CardPictureView* imgLoaded;
    QGroupBox* grbPreview;
    QLabel* imgCard;
    QGroupBox* grbSize;
    QComboBox* cboSize;
    QGroupBox* GroupBox3;
    QCheckBox* chkNoBorder;
    QLabel* lblBorderWidth;
    QSpinBox* edtBorderWidth;
    QLabel* lblBorderHeight;
    QSpinBox* edtBorderHeight;
    QComboBox* cboZoom;
    QCheckBox* chkTile;
    QLabel* lblName;
    QLineEdit* edtName;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    bool CardMode = false;
    int FaceIndex = 0;
    bool Accepted = false;
    std::string LastSavedDeckName;

    // Card mode for one face of the set being edited: the size of the letter, the face as the
    // picture being cut and as the border around the new picture, the border of the face's
    // defaults.
    void PrepareCardFace(int faceIndex, char sizeLetter, const QImage& face);
    // Deck mode: the caption, the deck name, no border fields (the "No border" box stays).
    void PrepareDeck();

    // The picture chooser; true when a picture was chosen and loaded (one that does not load is
    // reported).
    bool btnLoadClick();
    // The clipboard's picture; "Invalid ClipBoard Data" when it holds none.
    void btnPasteClick();
    void btnOKClick();
    // The size item (0 to 4): frame, card and border picture of that size.
    void SelectSize(int item);
    // The zoom in the box as the player left it.
    void ApplyZoomText();
    void chkTileClick();
    // The pointer frame moved to a place of the picture, the preview redrawn (a drag does this).
    void MovePointer(QPoint pointer);

    // The card picture as the preview shows it.
    const QImage& CardPicture() const { return card_; }
    int Zoom() const { return zoom_; }

private:
    // The picture to cut; the pointer back at the top-left corner, the preview redrawn and OK
    // enabled.
    void ResetPicture(const QImage& shown);
    // The border picture of the size first (unless "No border"), then the preview.
    void ApplyBorderState();
    void RefreshPreview();
    QSize CurrentBorder() const;
    // A loaded or pasted picture: shown at 100 %, tiled when "Tile" is on.
    void LoadPicture(const QImage& picture);
    QImage ZoomedAndTiled() const;
    bool SaveDeck();

    // The picture as loaded or pasted, unzoomed.
    QImage save_;
    QImage card_;
    // The pictures a face is laid inside, by size item: white until card mode gives the face.
    std::array<QImage, 5> borders_;
    std::string fileName_;
    int zoom_ = 100;
};

// Deck mode from the decks page: the picture chooser first, the editor only when a picture was
// chosen. True when a deck was saved; `deckName` is then its name.
bool CreateCustomDeck(QWidget* owner, std::string& deckName);
// Card mode from the card-set editor for face `faceIndex` of CardImages at the size in force.
// True when the player confirmed: the face in CardImages is then replaced.
bool EditCardFace(QWidget* owner, int faceIndex);
