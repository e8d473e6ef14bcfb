// Pictures from files: the name rule, JPEG decoding with libjpeg, and damaged or hostile files.

// own
#include "core/pictures/jpeg_decoder.h"
#include "core/pictures/picture_files.h"
#include "core/pictures/png_picture.h"
#include "core/pictures/resource_library.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/test_jpeg.h"

// Qt
#include <QBuffer>
#include <QFile>

// std
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                          void (*freeHook)(const volatile void*));
// The largest single allocation since recording began (the sanitizer reports every one).
std::atomic<bool> g_recordAllocations{false};
std::atomic<std::size_t> g_largestAllocation{0};
void RecordAllocation(const volatile void*, std::size_t size)
{
    if (g_recordAllocations && size > g_largestAllocation)
        g_largestAllocation = size;
}
void IgnoreFree(const volatile void*) {}
#endif

void WriteBytes(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool NearColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 && std::abs(qBlue(a) - qBlue(b)) < 8;
}

class PictureFiles : public ::testing::Test {
protected:
    std::string Data(const std::string& name) const { return folders.Data() + name; }
    void WriteBmp(const std::string& path, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(10, 200, 30));
        ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    }
    ScopedFakeServices services;
    ScopedDataFolder folders;
};

TEST_F(PictureFiles, BareNamesAreBitmapsInTheDataFolder)
{
    WriteBmp(Data("wood.bmp"), 8, 6);
    EXPECT_EQ(PicturePath("wood"), Data("wood.bmp"));
    EXPECT_TRUE(IsValidImageFile("wood"));
    EXPECT_FALSE(IsValidImageFile("oak"));
    EXPECT_EQ(PicturePath("/some/folder/wood.bmp"), "/some/folder/wood.bmp");
    EXPECT_EQ(PicturePath("C:\\pictures\\wood.bmp"), "C:\\pictures\\wood.bmp");
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(PictureFiles, JpegNamesInAnyCaseLoadAsJpeg)
{
    const struct {
        const char* name;
        bool jpeg;
    } cases[] = {{"a.jpg", true},  {"a.JPEG", true}, {"a.Jpe", true},
                 {"a.bmp", false}, {"a.crs", false}, {"jpeg", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsJpegFileName(c.name), c.jpeg) << c.name;

    WriteBytes(Data("sea.JPEG"), EncodeTestJpeg(40, 30, qRgb(20, 60, 200)));
    EXPECT_TRUE(IsValidImageFile(Data("sea.JPEG")));
    QImage bitmap;
    LoadBitmapFile(bitmap, Data("sea.JPEG"));
    ASSERT_EQ(bitmap.size(), QSize(40, 30));
    EXPECT_TRUE(NearColour(bitmap.pixel(20, 15), qRgb(20, 60, 200)));
    QImage other;
    EXPECT_TRUE(LoadJpegFile(other, Data("sea.JPEG")));
    EXPECT_EQ(other.size(), QSize(40, 30));
    EXPECT_EQ(other.format(), QImage::Format_RGB32);
}

TEST_F(PictureFiles, AFileThatIsNoPictureIsReportedAndKeepsTheBitmap)
{
    WriteBytes(Data("broken.bmp"), "this is not a bitmap");
    QImage bitmap(5, 7, QImage::Format_RGB32);
    LoadBitmapFile(bitmap, Data("broken.bmp"));
    EXPECT_EQ(bitmap.size(), QSize(5, 7));
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Image is not valid: " + Data("broken.bmp")});
    EXPECT_FALSE(IsValidImageFile(Data("broken.bmp")));

    // A missing file leaves the bitmap alone without a word.
    LoadBitmapFile(bitmap, Data("missing.bmp"));
    EXPECT_EQ(services.messages.shown.size(), 1u);
}

TEST_F(PictureFiles, ABitmapNameLoadsOnlyABitmap)
{
    // A JPEG under a bitmap's name is not a bitmap.
    WriteBytes(Data("disguised.bmp"), EncodeTestJpeg(8, 8, qRgb(255, 0, 0)));
    EXPECT_FALSE(IsValidImageFile(Data("disguised.bmp")));
}

TEST_F(PictureFiles, DamagedAndHostileJpegsAreRefusedWithoutHarm)
{
    const QByteArray good = EncodeTestJpeg(64, 48, qRgb(200, 100, 50));
    QByteArray hugeHeader = good;
    // The frame header (SOF0: FF C0) claims 65500 x 65500 pixels.
    const qsizetype sof = hugeHeader.indexOf("\xff\xc0");
    ASSERT_GT(sof, 0);
    hugeHeader[sof + 5] = '\xff';
    hugeHeader[sof + 6] = '\xdc';
    hugeHeader[sof + 7] = '\xff';
    hugeHeader[sof + 8] = '\xdc';
    // A few hundred bytes claiming 6000 x 6000 pixels: more than their blocks could hold.
    QByteArray fewBytesManyPixels = good;
    for (const qsizetype at : {sof + 5, sof + 7}) {  // 6000 = 0x1770
        fewBytesManyPixels[at] = '\x17';
        fewBytesManyPixels[at + 1] = '\x70';
    }
    // The scan cut short and the picture ended there: libjpeg meets the end marker inside the scan.
    const qsizetype sos = good.indexOf("\xff\xda");
    ASSERT_GT(sos, 0);
    const qsizetype scanData =
        sos + 2 + (static_cast<unsigned char>(good[sos + 2]) << 8 | static_cast<unsigned char>(good[sos + 3]));
    const QByteArray scanEndingAtAMarker = good.left(scanData + 2) + QByteArray("\xff\xd9", 2);
    QByteArray scrambled = good;
    for (qsizetype i = good.size() / 3; i < good.size() - 2; i += 7)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
    const struct {
        const char* description;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"only the start marker", QByteArray("\xff\xd8", 2)},
        {"cut in the middle", good.left(good.size() / 2)},
        {"header only", good.left(sof + 12)},
        {"huge dimensions", hugeHeader},
        {"more pixels than the bytes can describe", fewBytesManyPixels},
        {"a scan ending at a marker", scanEndingAtAMarker},
        {"text", QByteArray("GIF89a this is not a JPEG")},
    };
    for (const auto& c : cases) {
        QImage picture(3, 3, QImage::Format_RGB32);
        EXPECT_FALSE(DecodeJpeg(c.bytes, picture)) << c.description;
        EXPECT_EQ(picture.size(), QSize(3, 3)) << c.description;
        WriteBytes(Data("bad.jpg"), c.bytes);
        EXPECT_FALSE(IsValidImageFile(Data("bad.jpg"))) << c.description;
        services.messages.shown.clear();
        EXPECT_FALSE(LoadJpegFile(picture, Data("bad.jpg"))) << c.description;
        EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Image is not valid: " + Data("bad.jpg")});
    }
    // Scrambled entropy data decodes to some picture or is refused, but never harms the program.
    QImage picture;
    DecodeJpeg(scrambled, picture);
}

// A 16 x 16 progressive picture whose frame header (SOF2: FF C2) claims 30000 x 30000 pixels: a
// few hundred bytes that would make libjpeg allocate and clear gigabytes for its coefficients.
TEST(HostileJpeg, AHugeProgressiveHeaderIsRefusedWithoutALargeAllocation)
{
    QByteArray bytes = EncodeTestJpeg(16, 16, qRgb(10, 20, 30), true);
    const qsizetype sof = bytes.indexOf("\xff\xc2");
    ASSERT_GT(sof, 0);
    for (const qsizetype at : {sof + 5, sof + 7}) {  // height, then width; 30000 = 0x7530
        bytes[at] = '\x75';
        bytes[at + 1] = '\x30';
    }
    ASSERT_LT(bytes.size(), 1000);
#if defined(__SANITIZE_ADDRESS__)
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(RecordAllocation, IgnoreFree) != 0;
    ASSERT_TRUE(hooked);
    g_largestAllocation = 0;
    g_recordAllocations = true;
#endif
    QImage picture(3, 3, QImage::Format_RGB32);
    EXPECT_FALSE(DecodeJpeg(bytes, picture));
    EXPECT_EQ(picture.size(), QSize(3, 3));
#if defined(__SANITIZE_ADDRESS__)
    g_recordAllocations = false;
    EXPECT_LT(g_largestAllocation, 1u << 20);
#endif
    // The same picture with its own size still decodes.
    EXPECT_TRUE(DecodeJpeg(EncodeTestJpeg(16, 16, qRgb(10, 20, 30), true), picture));
    EXPECT_EQ(picture.size(), QSize(16, 16));
}

// A small PNG whose text chunk claims 1.8 GB: libpng would take that much before reading the
// chunk. Pictures that claim more pixels than any the program uses are refused as well.
TEST(HostilePng, AChunkLongerThanTheFileOrAHugePictureIsRefusedUnread)
{
    QByteArray good;
    {
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(qRgb(1, 2, 3));
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    ASSERT_FALSE(DecodePng(good).isNull());
    const qsizetype iend = good.indexOf("IEND") - 4;
    ASSERT_GT(iend, 8);
    QByteArray oversizedText = good.left(iend) + QByteArray("\x70\x00\x00\x00tEXtHotSpotX\0" "3", 18) + good.mid(iend);
    QByteArray hugePicture = good;
    hugePicture[16] = '\x40';  // the header's width, 4, gains 2^30
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a text chunk longer than the file", oversizedText},
        {"a header claiming a picture a thousand million pixels wide", hugePicture},
        {"cut inside a chunk", good.left(good.size() - 6)},
        {"no PNG at all", QByteArray("GIF89a")},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(DecodePng(c.bytes).isNull()) << c.what;
}

TEST_F(PictureFiles, LibraryLookupsFailCleanly)
{
    const std::string library = std::string(QV_BIN_DIR) + "/" + kMainLibraryFile;
    QImage bitmap(2, 2, QImage::Format_RGB32);
    EXPECT_FALSE(LoadJpegFromLibrary(bitmap, "B101", library));  // a bitmap, not raw data
    EXPECT_FALSE(LoadBitmapFromLibrary(bitmap, "NO_SUCH_PICTURE", library));
    EXPECT_FALSE(LoadBitmapFromLibrary(bitmap, "CB001H", Data("missing.rgf")));
    EXPECT_EQ(bitmap.size(), QSize(2, 2));
    EXPECT_TRUE(LoadBitmapFromLibrary(bitmap, "cb001h", library));
    EXPECT_EQ(bitmap.size(), QSize(355, 288));

    QByteArray stream("old");
    EXPECT_TRUE(LoadResourceToStream(library, "Won", ResourceKind::Wave, stream));
    EXPECT_TRUE(stream.startsWith("RIFF"));
    EXPECT_FALSE(LoadResourceToStream(library, "Won", ResourceKind::RawData, stream));
    EXPECT_TRUE(stream.isEmpty());

    // A file that is not a library is refused; nothing stays open.
    WriteBytes(Data("fake.rgf"), "not a resource file");
    EXPECT_EQ(LoadResourceLibrary(Data("fake.rgf")), 0);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST(ResourceLibraryHandles, CountUsesAndForgetTheMainLibraryWhenFreed)
{
    const std::string library = std::string(QV_BIN_DIR) + "/" + kMainLibraryFile;
    const int first = LoadResourceLibrary(library);
    const int second = LoadResourceLibrary(library);
    ASSERT_NE(first, 0);
    EXPECT_EQ(first, second);
    SetResourceLibrary(first);
    QImage image;
    EXPECT_TRUE(LoadImageResource(image, "JOKER_B"));
    FreeResourceLibrary(second);
    EXPECT_TRUE(FindLibraryResource(first, ResourceKind::Bitmap, "JOKER_B"));
    FreeResourceLibrary(first);
    EXPECT_FALSE(FindLibraryResource(first, ResourceKind::Bitmap, "JOKER_B"));
    EXPECT_EQ(GetResourceLibrary(), 0);
    EXPECT_FALSE(LoadImageResource(image, "JOKER_B"));
    FreeResourceLibrary(first);  // freeing again is harmless
}

}  // namespace

namespace {

// A Windows bitmap's bytes: the file and info headers, a grey palette for 8 bits or fewer, and
// `dataBytes` zero bytes of pixels (for run-length codes, ends of lines).
QByteArray BmpBytes(int width, int height, int bitsPerPixel, int compression, int dataBytes)
{
    const int paletteBytes = bitsPerPixel <= 8 ? 4 * (1 << bitsPerPixel) : 0;
    const int offset = 14 + 40 + paletteBytes;
    QByteArray bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    bytes.append("BM");
    put(static_cast<std::uint32_t>(offset + dataBytes), 4);
    put(0, 4);
    put(static_cast<std::uint32_t>(offset), 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(bitsPerPixel), 2);
    put(static_cast<std::uint32_t>(compression), 4);
    put(static_cast<std::uint32_t>(dataBytes), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int i = 0; i < paletteBytes / 4; ++i)
        put(static_cast<std::uint32_t>(0x010101 * (i * 255 / std::max(1, paletteBytes / 4 - 1))), 4);
    bytes.append(QByteArray(dataBytes, '\0'));
    return bytes;
}

}  // namespace

// A bitmap's header can claim any size and a few bytes of run-length codes can fill it: refused
// before anything is decoded, like a JPEG or a PNG that claims more than its bytes hold. Real
// pictures of every depth still load.
TEST_F(PictureFiles, ABitmapClaimingMorePixelsThanItsBytesHoldIsRefusedBeforeDecoding)
{
    constexpr int BI_RGB = 0;
    constexpr int BI_RLE8 = 1;
    const struct {
        const char* what;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"126 bytes claiming 4900 x 4900 one-bit pixels", BmpBytes(4900, 4900, 1, BI_RGB, 64), false},
        {"run-length codes claiming 8000 x 3000 pixels", BmpBytes(8000, 3000, 8, BI_RLE8, 200), false},
        {"a header claiming 65535 x 65535 pixels", BmpBytes(65535, 65535, 24, BI_RGB, 3000), false},
        {"more pixels than any picture of the program", BmpBytes(9000, 8000, 1, BI_RGB, 9000 / 8 * 8000), false},
        {"a whole one-bit picture of 800 x 600", BmpBytes(800, 600, 1, BI_RGB, 800 / 8 * 600), true},
        {"a whole 24-bit picture of 300 x 200", BmpBytes(300, 200, 24, BI_RGB, 300 * 3 * 200), true},
        {"run-length codes of a small picture", BmpBytes(64, 64, 8, BI_RLE8, 200), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Data("claim.bmp"), c.bytes);
#if defined(__SANITIZE_ADDRESS__)
        static const bool hooked = __sanitizer_install_malloc_and_free_hooks(RecordAllocation, IgnoreFree) != 0;
        ASSERT_TRUE(hooked);
        g_largestAllocation = 0;
        g_recordAllocations = true;
#endif
        const QImage picture = ReadPictureFile(Data("claim.bmp"));
#if defined(__SANITIZE_ADDRESS__)
        g_recordAllocations = false;
        if (!c.loads) {
            EXPECT_LT(g_largestAllocation, 64u << 20) << "nothing of the claimed size was allocated";
        }
#endif
        EXPECT_EQ(!picture.isNull(), c.loads);
    }
    EXPECT_TRUE(BmpSizeAllowed(QSize(7680, 4320), 7680 * 4320 * 3)) << "a full 8K background";
    EXPECT_FALSE(BmpSizeAllowed(QSize(0, 10), 1000));
}
