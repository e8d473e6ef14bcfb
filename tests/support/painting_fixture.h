#pragma once
// A table to paint on: fresh settings and game object, an empty table model, size B cards cut from
// the fake card art (every face a body colour of its own and marked corner pixels), a window of
// 1024 x 700 on a 1024 x 768 screen whose canvas the recording main window hands out, and a game
// in progress. The clean table carries a pattern in which every pixel's colour tells its place,
// so a pixel copied from the wrong place or surface shows; the back buffer starts as a copy of it.

// own
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/places/fan_steps.h"
#include "table/places/pile_origins.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table_metrics.h"

// std
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <string>

class PaintingFixture : public ::testing::Test {
protected:
    static constexpr int ScreenW = 1024;
    static constexpr int ScreenH = 768;
    static constexpr int ClientW = 1024;
    static constexpr int ClientH = 700;

    void SetUp() override
    {
        ResetSettings(true);
        SetSetting(SettingsRecord::Cards_Shadowed, "N");
        SetSetting(SettingsRecord::Piles_TT, "N");
        SetSetting(SettingsRecord::Card, "001");
        SetSetting(SettingsRecord::Card_Size, "B");
        SetSetting(SettingsRecord::Back_Card, "005");
        SetSetting(SettingsRecord::Background_def, "Y");
        SetSetting(SettingsRecord::Fade_Background, "N");
        SetSetting(SettingsRecord::Speed_Move_Card, "0");
        ResetMissingPictureReports();
        art.AddStandardArt({"001"}, {"005"});
        metrics.SetWindow(ScreenW, ScreenH, ClientW, ClientH);
        CreateMainGame();
        GameParams.Clear();
        ResetTableModel();
        ResetSharedTables();
        UseSize('B');
        TakePilesOffTable();
        TableBackground.AssignImage(PatternImage(ScreenW + 30, ScreenH + 30));
        TableBuffer.AssignImage(TableBackground.Image());
        window.SetSize(ClientW, ClientH);
        window.GetCanvas().brush = Brush{0xFF123456u, BrushStyle::Solid};
        window.GetCanvas().FillRect({0, 0, ClientW, ClientH});
        neighbours.mainWindow.canvas = &window.GetCanvas();
        SetSharedFlag(SharedFlags::GameInProgress, 1);
    }
    void TearDown() override
    {
        FreeMainGame();
        GameParams.Clear();
        ResetTableModel();
        ResetSharedTables();
        ResetSettings(true);
        SetCardSize('B');
        TableBuffer.Release();
        TableBackground.Release();
    }

    static QRgb PatternAt(int x, int y) { return qRgb(x % 251, y % 241, 100 + (x / 251 + y / 241) % 100); }
    static QImage PatternImage(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, PatternAt(x, y));
        return image;
    }
    static void CopyBackgroundToBuffer()
    {
        TableBuffer.GetCanvas().CopyRect(0, 0, TableBuffer.Width(), TableBuffer.Height(), TableBackground.GetCanvas(),
                                         0, 0);
    }
    // Sets the size letter, the card size, the fan steps and reloads the card pictures.
    static void UseSize(char letter)
    {
        SetSetting(SettingsRecord::Card_Size, std::string(1, letter));
        SetCardSize(letter);
        SetFanSteps();
        LoadCardBitmaps();
    }
    static std::string Pile(std::initializer_list<int> codes)
    {
        std::string text;
        for (int code : codes) {
            std::string digits = std::to_string(code);
            text += std::string(3 - digits.size(), '0') + digits;
        }
        return text;
    }
    static void TurnFaceDown(std::initializer_list<int> codes)
    {
        for (int code : codes)
            SetCardFace(code, ::FaceDown);
    }
    static void PlaceTableau(int i, int x, int y, const std::string& cards)
    {
        SetTableauOrigin(i, x, y);
        TableauPiles[static_cast<std::size_t>(i)] = cards;
    }
    // A stock-group pile or foundation at (x, y), its undisplaced copy included.
    static void PlaceStockGroup(int i, int x, int y, const std::string& cards)
    {
        MainGame->SetStockLeft(i, x);
        MainGame->SetStockTop(i, y);
        MainGame->StockCopyX(i) = static_cast<std::int16_t>(x);
        MainGame->StockCopyY(i) = static_cast<std::int16_t>(y);
        MainGame->StockCopyScrolledY(i) = static_cast<std::int16_t>(y - MainGame->ScrollShift());
        StockPiles[static_cast<std::size_t>(i)] = cards;
    }
    static void PlaceFoundation(int i, int x, int y, const std::string& cards)
    {
        MainGame->SetFoundationLeft(i, x);
        MainGame->SetFoundationTop(i, y);
        MainGame->FoundationCopyX(i) = static_cast<std::int16_t>(x);
        MainGame->FoundationCopyY(i) = static_cast<std::int16_t>(y);
        MainGame->FoundationCopyScrolledY(i) = static_cast<std::int16_t>(y - MainGame->ScrollShift());
        FoundationPiles[static_cast<std::size_t>(i)] = cards;
    }
    static void PlaceReserve(int i, int x, int y, const std::string& cards)
    {
        MainGame->SetReserveLeft(i, x);
        MainGame->SetReserveTop(i, y);
        ReservePiles[static_cast<std::size_t>(i)] = cards;
    }
    // A Klondike-like table: stock (the 24 cards left) and waste in the first row, four empty
    // foundations right of them, seven tableau piles of 1 to 7 cards below with all but their top
    // card face down. Piles lie `KlondikeStep()` apart, the tableau at y 20 + CardHeight.
    static int KlondikeStep() { return CardWidth + 10; }
    static void LayKlondikeLikeTable()
    {
        GameParams.Set(Param::TableauCount, 7);
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::TableauFanType, 1);
        GameParams.Set(Param::StockFaceDown, 1);
        GameParams.Set(Param::StockShown, 1);
        GameParams.Set(Param::RedealsAllowed, -1);
        GameParams.Set(Param::RedealMethod, 1);
        const int step = KlondikeStep();
        PlaceStockGroup(0, 10, 10, "");
        PlaceStockGroup(1, 10 + step, 10, "");
        for (int f = 0; f < 4; ++f)
            PlaceFoundation(f, 10 + (3 + f) * step, 10, "");
        int next = 1;
        for (int i = 0; i < 7; ++i) {
            std::string cards;
            for (int k = 0; k <= i; ++k) {
                cards += Pile({next});
                if (k < i)
                    TurnFaceDown({next});
                ++next;
            }
            PlaceTableau(i, 10 + i * step, 20 + CardHeight, cards);
        }
        std::string stock;
        for (; next <= 52; ++next)
            stock += Pile({next});
        StockPiles[0] = stock;
    }
    // The body colour of a face in the fake art at size B.
    static QRgb FaceColour(int code)
    {
        const int index = (code - 1) % 52;
        return FakeFaceColour(1, CurrentSizeLetter(), index / 13, index % 13 + 1);
    }
    static char CurrentSizeLetter() { return GetSetting(SettingsRecord::Card_Size)[0]; }
    static QRgb BufferPixel(int x, int y) { return TableBuffer.GetCanvas().Pixel(x, y); }
    QRgb WindowPixel(int x, int y) { return window.GetCanvas().Pixel(x, y); }
    // Empty when two pictures are equal; else how many pixels differ and where.
    static std::string ImageDifference(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return "sizes differ";
        int count = 0, left = a.width(), top = a.height(), right = -1, bottom = -1;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++count;
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x), bottom = std::max(bottom, y);
                }
        if (count == 0)
            return "";
        return std::to_string(count) + " pixels differ in (" + std::to_string(left) + "," + std::to_string(top) +
               ")-(" + std::to_string(right) + "," + std::to_string(bottom) + ")";
    }
    // True when two bitmaps hold the same pixels.
    static bool SamePixels(const Bitmap& a, const Bitmap& b) { return a.Image() == b.Image(); }

    ScopedFakeServices services;
    ScopedFakeNeighbours neighbours;
    ScopedFakeCardArt art;
    ScopedFakeTableMetrics metrics;
    Bitmap window;
};
