// own
#include "tests/support/drag_table_fixture.h"

void DragTableFixture::SetUp()
{
    TableFixture::SetUp();
    window.SetSize(kWindowWidth, kWindowHeight);
    neighbours.mainWindow.canvas = &window.GetCanvas();
    TableBuffer.SetSize(kWindowWidth + 30, kWindowHeight + 200);
    TableBackground.SetSize(kWindowWidth + 30, kWindowHeight + 200);
    for (int y = 0; y < TableBuffer.Height(); ++y)
        for (int x = 0; x < TableBuffer.Width(); ++x) {
            TableBuffer.GetCanvas().SetPixel(x, y, qRgb(x % 251, y % 241, 7));
            TableBackground.GetCanvas().SetPixel(x, y, qRgb(y % 239, 90, x % 233));
        }
    ShadowRightImage.SetSize(9, CardHeight + 2);
    ShadowBottomImage.SetSize(CardWidth + 1, 9);
    for (Bitmap* shadow : {&ShadowRightImage, &ShadowBottomImage}) {
        shadow->GetCanvas().brush = {ColourBlack, BrushStyle::Solid};
        shadow->GetCanvas().FillRect({0, 0, shadow->Width(), shadow->Height()});
        shadow->SetTransparent(true);
        shadow->SetTransparentColour(ColourWhite);
    }
    UsePicture(CardHeight);
    DragRect = CardRect;
    MainGame->LastDragX() = 0;
    MainGame->LastDragY() = 0;
    UseShadows(false);
    ShowWholeBuffer();
}

void DragTableFixture::TearDown()
{
    neighbours.mainWindow.canvas = nullptr;
    TableBuffer.Release();
    TableBackground.Release();
    ShadowRightImage.Release();
    ShadowBottomImage.Release();
    DragImage.Release();
    DragHeight = 0;
    GrabOffsetX = 0;
    GrabOffsetY = 0;
    TableFixture::TearDown();
}

void DragTableFixture::ShowWholeBuffer()
{
    window.GetCanvas().CopyRect(0, 0, kWindowWidth, kWindowHeight, TableBuffer.GetCanvas(), 0, TableScrollPosition());
}

void DragTableFixture::SetScroll(int shift)
{
    MainGame->ScrollShift() = static_cast<std::int16_t>(shift);
    ShowWholeBuffer();
}

void DragTableFixture::UseShadows(bool on)
{
    SetSetting(SettingsRecord::Cards_Shadowed, on ? "Y" : "N");
    UpdateShadowOffset();
}

void DragTableFixture::UsePicture(int height)
{
    DragHeight = height;
    DragImage.SetSize(CardWidth, height);
    DragImage.GetCanvas().brush = {kPictureColour, BrushStyle::Solid};
    DragImage.GetCanvas().FillRect({0, 0, CardWidth, height});
    DragImageRect = {0, 0, CardWidth, height};
}

std::string DragTableFixture::FirstDifference(const PixelRect& skip1, const PixelRect& skip2,
                                              const PixelRect& skip3) const
{
    const int scroll = TableScrollPosition();
    const Canvas& shown = const_cast<Bitmap&>(window).GetCanvas();
    const Canvas& buffer = TableBuffer.GetCanvas();
    for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWindowWidth; ++x) {
            if (skip1.Contains(x, y) || skip2.Contains(x, y) || skip3.Contains(x, y))
                continue;
            if (shown.Pixel(x, y) != buffer.Pixel(x, y + scroll))
                return std::to_string(x) + "," + std::to_string(y);
        }
    return {};
}
