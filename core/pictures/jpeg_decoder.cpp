// own
#include "core/pictures/jpeg_decoder.h"

// std
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoder, which then cleans up. Warnings are counted, and a premature end of the data makes
// the picture invalid.
struct JpegErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool endedEarly;
};

void JpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->jump, 1); }

void JpegEmitMessage(j_common_ptr info, int level)
{
    auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
    // The data ending, or a scan running into a marker before its blocks are all there: either
    // way libjpeg fills the rest with grey, and the picture is damaged.
    if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER))
        trap->endedEarly = true;
}

void JpegOutputMessage(j_common_ptr) {}

// Everything that lives across setjmp is kept out of the decoding function's locals.
bool DecodeJpegInto(const QByteArray& data, QImage& out, jpeg_decompress_struct& info, JpegErrorTrap& trap)
{
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // The header's size is checked before jpeg_start_decompress: for a progressive picture that
    // call allocates and clears the whole coefficient buffer, however short the data behind it.
    const long long headerPixels = static_cast<long long>(info.image_width) * info.image_height;
    if (headerPixels <= 0 || headerPixels > kMaxJpegPixels ||
        headerPixels > kMaxJpegPixelsPerByte * static_cast<long long>(data.size()) + kJpegPixelsWithoutRatio) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Whatever the header claims, libjpeg stays within the memory a picture of the largest
    // accepted size needs; past that it fails instead of allocating.
    info.mem->max_memory_to_use = kMaxJpegDecoderMemory;
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    const long long pixels = static_cast<long long>(info.output_width) * info.output_height;
    if (info.output_components != 3 || pixels <= 0 || pixels > kMaxJpegPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (out.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (trap.endedEarly)
            break;
    }
    if (!trap.endedEarly)
        jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !trap.endedEarly;
}

}  // namespace

bool DecodeJpeg(const QByteArray& data, QImage& picture)
{
    if (data.isEmpty())
        return false;
    jpeg_decompress_struct info{};
    JpegErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JpegErrorExit;
    trap.manager.emit_message = JpegEmitMessage;
    trap.manager.output_message = JpegOutputMessage;
    QImage decoded;
    if (!DecodeJpegInto(data, decoded, info, trap))
        return false;
    picture = decoded.convertToFormat(QImage::Format_RGB32);
    return true;
}
