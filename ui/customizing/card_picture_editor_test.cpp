// The card picture editor: a back made from a picture file (chooser cancelled: no editor), the
// deck name checks, a face of the set being edited replaced inside its border, the clipboard
// (no picture: "Invalid ClipBoard Data"), and the zoom box.

// own
#include "ui/customizing/card_picture_editor.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/cards/custom_card_pictures.h"
#include "table/places/card_size.h"
#include "tests/support/card_editor_table.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

// std
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

class CardPictureEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpCardEditorTable(art, metrics);
    }
    void TearDown() override
    {
        QApplication::clipboard()->clear();
        ResetSettings(true);
        SetCardSize('B');
    }
    // A bitmap file whose pixels tell where they came from.
    std::string WritePicture(const std::string& name, int width = 160, int height = 200)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, 77));
        const std::string path = folders.Root() + "documents/" + name;
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        return path;
    }
    // Runs `act` on the editor when it is shown; counts the showings.
    ScopedModalDialogRunner OnEditor(std::function<void(TfrmCustomizeCardSingle&)> act)
    {
        return ScopedModalDialogRunner([this, act](QDialog& dialog) {
            ++editorsShown;
            if (auto* editor = dynamic_cast<TfrmCustomizeCardSingle*>(&dialog))
                act(*editor);
        });
    }

    ScopedFakeServices services;
    ScopedDataFolder folders;
    ScopedFakeCardArt art;
    ScopedFakeTableMetrics metrics;
    ScopedFakeFileDialogs files;
    ScopedFakeAdviceBoxes advice;
    int editorsShown = 0;
};

TEST_F(CardPictureEditorTest, ABackMadeFromAPictureFileIsSavedUnderItsName)
{
    files.dialogs.openAnswers = {WritePicture("photo.bmp")};
    const auto runner = OnEditor([](TfrmCustomizeCardSingle& editor) {
        editor.cboSize->setCurrentIndex(3);
        editor.chkNoBorder->setChecked(true);
        editor.MovePointer({20, 30});
        editor.edtName->setText("Holiday");
        editor.btnOK->click();
    });
    std::string name;
    ASSERT_TRUE(CreateCustomDeck(nullptr, name));
    EXPECT_EQ(name, "Holiday");
    EXPECT_EQ(editorsShown, 1);
    ASSERT_EQ(files.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(files.dialogs.openRequests[0].folder, PersonalFolder());

    const QImage back(QString::fromStdString(folders.Data() + "custom decks/Holiday.bmp"));
    ASSERT_EQ(back.size(), QSize(85, 115));
    EXPECT_EQ(back.pixel(10, 10), qRgb(30, 40, 77));
    EXPECT_EQ(back.pixel(84, 50), qRgb(104, 80, 77));
    ASSERT_EQ(advice.boxes.shown.size(), 1u);
    EXPECT_EQ(advice.boxes.shown[0].text, "The Deck as been saved as: Holiday");
}

TEST_F(CardPictureEditorTest, CancellingTheChooserNeverShowsTheEditor)
{
    std::string name;
    const auto runner = OnEditor([](TfrmCustomizeCardSingle& editor) { editor.btnOK->click(); });
    EXPECT_FALSE(CreateCustomDeck(nullptr, name));
    EXPECT_EQ(editorsShown, 0);
    EXPECT_FALSE(QDir(QString::fromStdString(folders.Data() + "custom decks")).exists());
}

TEST_F(CardPictureEditorTest, ADeckNameMustBeFilledInFreeAndUsable)
{
    std::string error;
    QImage other(71, 96, QImage::Format_RGB32);
    other.fill(Qt::blue);
    ASSERT_TRUE(SaveCustomDeck("Taken", other, error));
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"", "Please fill in the field \"Deck name\""},
        {"Taken", "Name already in use. Please change it."},
        {"../../x", "This name cannot be used. The name must not contain \"/\" or \"\\\"."},
        {"x=y", "This name cannot be used. The name must not contain \"=\"."},
    };
    for (const Case& c : cases) {
        services.messages.shown.clear();
        files.dialogs.openAnswers = {WritePicture("photo.bmp")};
        const auto runner = OnEditor([&](TfrmCustomizeCardSingle& editor) {
            editor.edtName->setText(c.name);
            editor.btnOK->click();
            EXPECT_FALSE(editor.Accepted) << c.name;
        });
        std::string name;
        EXPECT_FALSE(CreateCustomDeck(nullptr, name)) << c.name;
        EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(QDir(QString::fromStdString(folders.Data() + "custom decks")).entryList(QDir::Files),
              QStringList{"Taken.bmp"});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folders.Root() + "x.bmp")));
    EXPECT_TRUE(advice.boxes.shown.empty());
}

TEST_F(CardPictureEditorTest, AFaceIsReplacedInsideItsOwnBorder)
{
    const QImage before = CardImages[17].Image();
    files.dialogs.openAnswers = {WritePicture("face.bmp")};
    const auto runner = OnEditor([](TfrmCustomizeCardSingle& editor) {
        EXPECT_EQ(editor.windowTitle().toStdString(), "Customize card");
        EXPECT_FALSE(editor.edtName->isVisibleTo(&editor));
        // The five of diamonds at the normal size keeps 13 x 7 pixels of its own.
        EXPECT_EQ(editor.edtBorderWidth->value(), 13);
        EXPECT_EQ(editor.edtBorderHeight->value(), 7);
        editor.MovePointer({5, 6});
        editor.btnOK->click();
    });
    ASSERT_TRUE(EditCardFace(nullptr, 17));
    const QImage& after = CardImages[17].Image();
    ASSERT_EQ(after.size(), QSize(71, 96));
    EXPECT_EQ(after.pixel(12, 40), before.pixel(12, 40));
    EXPECT_EQ(after.pixel(30, 3), before.pixel(30, 3));
    EXPECT_EQ(after.pixel(13, 7), qRgb(18, 13, 77));
    EXPECT_EQ(after.pixel(57, 88), qRgb(62, 94, 77));
    EXPECT_EQ(after.pixel(59, 88), before.pixel(59, 88));

    // Cancelled: the face stays.
    const QImage kept = CardImages[3].Image();
    const auto cancel = OnEditor([](TfrmCustomizeCardSingle& editor) { editor.btnCancel->click(); });
    EXPECT_FALSE(EditCardFace(nullptr, 3));
    EXPECT_EQ(CardImages[3].Image(), kept);
}

TEST_F(CardPictureEditorTest, PastingTakesOnlyAPicture)
{
    TfrmCustomizeCardSingle editor;
    editor.PrepareDeck();
    QApplication::clipboard()->clear();
    editor.btnPaste->click();
    auto* text = new QMimeData;
    text->setText("not a picture");
    QApplication::clipboard()->setMimeData(text);
    editor.btnPaste->click();
    EXPECT_EQ(services.messages.Texts(), (std::vector<std::string>{"Invalid ClipBoard Data", "Invalid ClipBoard Data"}));
    EXPECT_FALSE(editor.btnOK->isEnabled());

    QImage picture(120, 150, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    QApplication::clipboard()->setImage(picture);
    editor.btnPaste->click();
    EXPECT_EQ(services.messages.shown.size(), 2u);
    EXPECT_TRUE(editor.btnOK->isEnabled());
    EXPECT_EQ(editor.imgLoaded->Picture().size(), QSize(120, 150));
    EXPECT_EQ(editor.CardPicture().pixel(30, 40), qRgb(200, 100, 50));
}

TEST_F(CardPictureEditorTest, TheZoomBoxStretchesThePictureUpToFourHundredPercent)
{
    files.dialogs.openAnswers = {WritePicture("photo.bmp", 100, 80)};
    TfrmCustomizeCardSingle editor;
    editor.PrepareDeck();
    ASSERT_TRUE(editor.btnLoadClick());
    struct Case {
        const char* typed;
        QSize picture;
        const char* shown;
    };
    const Case cases[] = {
        {"150", {150, 120}, "150"},
        {"abc", {150, 120}, "abc"},
        {"25%", {25, 20}, "25%"},
        {"999%", {400, 320}, "400%"},
        {"100%", {100, 80}, "100%"},
    };
    for (const Case& c : cases) {
        editor.cboZoom->setCurrentText(c.typed);
        editor.ApplyZoomText();
        EXPECT_EQ(editor.imgLoaded->Picture().size(), c.picture) << c.typed;
        EXPECT_EQ(editor.cboZoom->currentText().toStdString(), c.shown) << c.typed;
    }
    editor.chkTile->setChecked(true);
    editor.chkTileClick();
    EXPECT_GT(editor.imgLoaded->Picture().width(), 100);
    EXPECT_EQ(editor.imgLoaded->Picture().pixel(100, 0), qRgb(0, 0, 77));
}

}  // namespace
