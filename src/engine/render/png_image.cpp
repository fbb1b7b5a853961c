#include "engine/render/png_image.h"

#include <spng.h>

#include "engine/render/image_file.h"
#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

/// Throws the library's reason for a refusal, unless `status` is a success.
void Check(int status) {
    if (status != 0) {
        throw Error(std::string("the image is damaged: ") + spng_strerror(status));
    }
}

/// Decodes the rows of an image that is not interlaced one at a time, so that what a file cut short or damaged costs
/// grows only with the rows that it holds.
void DecodeRows(spng_ctx* png, std::vector<Pixel>& pixels, std::size_t width, std::size_t height) {
    Check(spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));
    pixels.reserve(width * height);
    for (int status = 0; status != SPNG_EOI;) {
        pixels.resize(pixels.size() + width);
        status = spng_decode_row(png, &pixels[pixels.size() - width], width * sizeof(Pixel));
        if (status != SPNG_EOI) {
            Check(status);
        }
    }
}

/// Bytes of the pixel data of the chunks after the header, up to the end chunk or the file's end.
std::uint64_t PixelDataBytes(std::string_view bytes) {
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t index = at; index < at + 4; ++index) {
            value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
        }
        return value;
    };
    std::uint64_t total = 0;
    for (std::size_t at = kPngSignature.size(); bytes.size() - at >= 12;) {
        const std::uint32_t length = word(at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IEND" || length > bytes.size() - at - 12) {
            break;
        }
        total += type == "IDAT" ? length : 0;
        at += std::size_t{12} + length;
    }
    return total;
}

/// Refuses pixel data longer or shorter than any stream of the rows that the header gives could be, however it packs
/// them, before the pixels are made: a file that says it is small and holds far more is not read as its first rows, and
/// one that says it is large and holds next to nothing costs nothing. Twice the rows, each with its filter byte and
/// every pass's rows again for an interlaced image, is more than the longest such stream, whose blocks are stored; the
/// shortest copies 258 bytes in two bits.
void CheckPixelDataBytes(std::string_view bytes, const spng_ihdr& header) {
    const int samples = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR         ? 3
                        : header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ? 2
                        : header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ? 4
                                                                               : 1;
    const std::uint64_t rowBits = std::uint64_t{header.width} * samples * header.bit_depth;
    const std::uint64_t rowBytes = (rowBits + 7) / 8 + 1;
    const std::uint64_t rows = std::uint64_t{header.height} * (header.interlace_method == SPNG_INTERLACE_NONE ? 1 : 2);
    const std::uint64_t packed = PixelDataBytes(bytes);
    const bool longer = packed > 2 * rows * rowBytes + 1024;
    if (longer || (packed + 16) * 1032 < header.height * (rowBits / 8)) {
        throw Error(std::string("the image is damaged: its pixel data are ") + (longer ? "longer" : "shorter") +
                    " than its " + ToString(static_cast<std::int64_t>(header.width)) + " by " +
                    ToString(static_cast<std::int64_t>(header.height)) + " pixels could take");
    }
}

}  // namespace

Ref<Texture> DecodePng(std::string_view bytes) {
    return DecodePng(bytes, [](int, int) {});
}

Ref<Texture> DecodePng(std::string_view bytes, ImageSizeCheck checkSize) {
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> context(spng_ctx_new(0), spng_ctx_free);
    if (!context) {
        throw std::bad_alloc();
    }
    spng_ctx* png = context.get();
    Check(spng_set_png_buffer(png, bytes.data(), bytes.size()));
    // A chunk whose check value does not match refuses the file, whether or not its pixels depend on it.
    Check(spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_ERROR));
    // What a chunk holds, and what a compressed text or colour profile in it unpacks to, which may well be more than
    // the whole file, is held to a game file's limit, and so is what all of them keep together.
    Check(spng_set_chunk_limits(png, Limits().gameFileBytes, Limits().gameFileBytes));
    spng_ihdr header{};
    Check(spng_get_ihdr(png, &header));
    CheckImageSize(header.width, header.height);
    CheckPixelDataBytes(bytes, header);
    checkSize(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::size_t width = header.width, height = header.height;
    std::vector<Pixel> pixels;
    if (header.interlace_method == SPNG_INTERLACE_NONE) {
        DecodeRows(png, pixels, width, height);
    } else {
        pixels.resize(width * height);
        Check(spng_decode_image(png, pixels.data(), pixels.size() * sizeof(Pixel), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    }
    // The chunks after the pixel data, up to the end chunk, are checked too.
    Check(spng_decode_chunks(png));
    FlipRows(pixels, static_cast<int>(width));
    return Make<Texture>(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace Engine
