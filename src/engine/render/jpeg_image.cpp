#include "engine/render/jpeg_image.h"

// The library's header needs the size type and the file type declared before it.
#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "engine/render/image_file.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

/// Why the library stopped reading a file.
enum class JpegFailure { Damaged, CutShort };

/// One reading of a file: the library's state, and where it goes back to when it gives up. The library is written in
/// C, so it leaves a failure by a jump back into `ReadPixels`, never by an exception through its own frames.
struct JpegReading {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    JpegFailure failure = JpegFailure::Damaged;

    JpegReading() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = Fail;
        errors.emit_message = Warn;
        info.client_data = this;
    }
    /// Frees what the library made, if it was made at all.
    ~JpegReading() { jpeg_destroy_decompress(&info); }
    JpegReading(const JpegReading&) = delete;
    JpegReading& operator=(const JpegReading&) = delete;

    static JpegReading& Of(j_common_ptr info) { return *static_cast<JpegReading*>(info->client_data); }

    [[noreturn]] static void Stop(j_common_ptr info, JpegFailure failure) {
        JpegReading& reading = Of(info);
        reading.failure = failure;
        std::longjmp(reading.failed, 1);
    }

    [[noreturn]] static void Fail(j_common_ptr info) { Stop(info, JpegFailure::Damaged); }

    /// A warning is a damaged file, but for bytes between its segments and metadata that the pixels do not depend on;
    /// a file whose data end early is told apart.
    static void Warn(j_common_ptr info, int level) {
        if (level >= 0) {
            return;  // A trace message.
        }
        switch (info->err->msg_code) {
            case JWRN_EXTRANEOUS_DATA:
            case JWRN_JFIF_MAJOR:
            case JWRN_ADOBE_XFORM:
            case JWRN_BOGUS_ICC:
                return;
            case JWRN_HIT_MARKER:
            case JWRN_JPEG_EOF:
                Stop(info, JpegFailure::CutShort);
            default:
                Stop(info, JpegFailure::Damaged);
        }
    }
};

/// Turns a row of four inks into colours. A file keeps them inverted, 255 for none, as the tools that write such files
/// do, so a colour is its ink's value times its black's.
void ReadInkRow(Pixel* row, std::size_t width) {
    for (Pixel& pixel : std::span(row, width)) {
        const auto channel = [black = pixel.a](std::uint8_t ink) {
            return static_cast<std::uint8_t>((ink * black + 127) / 255);
        };
        pixel = {channel(pixel.r), channel(pixel.g), channel(pixel.b), 255};
    }
}

/// Reads the header, checks the image's size, hands it to `checkSize` and decodes its rows, the top one first, into
/// `pixels`. Returns false when the library gave up, with its reason in `reading.failure`. Nothing here lives past a
/// jump but `pixels`, which the caller holds.
bool ReadPixels(JpegReading& reading, std::string_view bytes, std::vector<Pixel>& pixels, ImageSizeCheck checkSize) {
    jpeg_decompress_struct& info = reading.info;
    if (setjmp(reading.failed) != 0) {
        return false;
    }
    jpeg_create_decompress(&info);  // Which may fail too, when memory runs out.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    CheckImageSize(info.image_width, info.image_height);
    if (info.arith_code) {
        throw Error("the image is refused: its data are coded arithmetically, which the player does not read");
    }
    checkSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t width = info.output_width;
    pixels.reserve(width * info.output_height);
    while (info.output_scanline < info.output_height) {
        pixels.resize(pixels.size() + width);
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&pixels[pixels.size() - width]);
        jpeg_read_scanlines(&info, &row, 1);
        if (inks) {
            ReadInkRow(&pixels[pixels.size() - width], width);
        }
    }
    return true;
}

/// The most scans that the decoder can find: each begins with a byte 0xFF and the marker 0xDA, and nothing else that it
/// reads, between segments, within them or in coded data, is counted as one, so the pairs of those bytes anywhere in
/// the file bound them.
std::size_t MostScans(std::string_view bytes) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find("\xFF\xDA"); at != std::string_view::npos; at = bytes.find("\xFF\xDA", at + 2)) {
        ++count;
    }
    return count;
}

}  // namespace

Ref<Texture> DecodeJpeg(std::string_view bytes) {
    return DecodeJpeg(bytes, [](int, int) {});
}

Ref<Texture> DecodeJpeg(std::string_view bytes, ImageSizeCheck checkSize) {
    static_assert(sizeof(Pixel) == 4);
    if (const int limit = Limits().jpegScans; MostScans(bytes) > static_cast<std::size_t>(limit)) {
        throw Error("the image is refused: it has more than " + ToString(limit) +
                    " scans, the most that an image may be read in");
    }
    JpegReading reading;
    std::vector<Pixel> pixels;
    if (!ReadPixels(reading, bytes, pixels, checkSize)) {
        const int scan = reading.info.input_scan_number;
        switch (reading.failure) {
            case JpegFailure::CutShort:
                throw Error(scan == 0
                                ? std::string("the image is damaged: its data end before its first scan")
                                : "the image is damaged: its data end before its scan " + ToString(scan) + " does");
            case JpegFailure::Damaged:
                throw Error("the image is damaged");
        }
    }
    const auto width = static_cast<int>(reading.info.output_width),
               height = static_cast<int>(reading.info.output_height);
    FlipRows(pixels, width);
    return Make<Texture>(width, height, std::move(pixels));
}

}  // namespace Engine
