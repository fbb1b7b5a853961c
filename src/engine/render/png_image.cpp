#include "engine/render/png_image.h"

#include <zlib.h>

#include "engine/storage/input_limits.h"

namespace Engine {
namespace {

[[noreturn]] void RefuseDamaged() {
    throw Error("the image is damaged");
}

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
    }
    return value;
}

/// What a PNG's header says of its pixels.
struct PngHeader {
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
    bool interlaced = false;

    /// Samples a pixel has in the file; a palette's index is one.
    int Samples() const { return colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1; }
    /// Bytes of a row of `columns` pixels, without the filter byte that begins it.
    std::size_t RowBytes(std::uint32_t columns) const {
        return static_cast<std::size_t>((std::uint64_t{columns} * Samples() * bitDepth + 7) / 8);
    }
    /// The byte distance at which a row's filter finds the pixel to the left: a whole pixel, at least a byte.
    int FilterStep() const { return std::max(1, Samples() * bitDepth / 8); }
};

/// One pass over the image: all of it, or one of the seven of an interlaced image, as the first column and row that it
/// holds and the steps between its columns and rows.
struct PngPass {
    std::uint32_t column, row, columnStep, rowStep;
    std::uint32_t columns, rows;
};

List<PngPass> PassesOf(const PngHeader& header) {
    if (!header.interlaced) {
        return {PngPass{0, 0, 1, 1, header.width, header.height}};
    }
    constexpr std::uint32_t kInterlaced[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                 {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const auto count = [](std::uint32_t size, std::uint32_t first, std::uint32_t step) {
        return size > first ? (size - first + step - 1) / step : 0;
    };
    List<PngPass> passes;
    for (const auto& [column, row, columnStep, rowStep] : kInterlaced) {
        const PngPass pass{column,
                           row,
                           columnStep,
                           rowStep,
                           count(header.width, column, columnStep),
                           count(header.height, row, rowStep)};
        if (pass.columns > 0 && pass.rows > 0) {
            passes.Add(pass);
        }
    }
    return passes;
}

/// The bytes that a PNG's pixel data unpack to: every row of every pass, with the filter byte that begins each.
std::uint64_t UnpackedSize(const PngHeader& header) {
    std::uint64_t total = 0;
    for (const PngPass& pass : PassesOf(header)) {
        total += std::uint64_t{pass.rows} * (1 + header.RowBytes(pass.columns));
    }
    return total;
}

/// What the chunks of a PNG file say, besides the header: the colours and the pixel data.
struct PngContents {
    PngHeader header;
    /// The pixel data of every data chunk, in the order of the file.
    std::string packed;
    /// The variant of the format whose stream has no zlib header.
    bool headerless = false;
    /// An index that the palette does not hold reads as opaque black.
    std::array<Pixel, 256> palette;
    int paletteSize = 0;
    /// The colour that stands for a transparent pixel, for a grey or colour image without alpha: samples of 16 bits
    /// as the file has them, and smaller ones as they read once brought to 8 bits.
    std::optional<std::array<std::uint16_t, 3>> transparent;
};

/// What a grey sample of 1, 2 or 4 bits is multiplied by to span 0 to 255.
int GreyScale(int bitDepth) {
    return bitDepth == 1 ? 0xFF : bitDepth == 2 ? 0x55 : bitDepth == 4 ? 0x11 : 1;
}

std::string SizeText(const PngHeader& header) {
    return ToString(static_cast<std::int64_t>(header.width)) + " by " +
           ToString(static_cast<std::int64_t>(header.height)) + " pixels";
}

void ReadHeaderChunk(std::string_view data, PngHeader& header) {
    if (data.size() != 13) {
        RefuseDamaged();
    }
    header.width = ReadBigEndian(data, 0);
    header.height = ReadBigEndian(data, 4);
    if (const auto side = static_cast<std::uint32_t>(Limits().textureSide);
        header.width > side || header.height > side) {
        throw Error("the image is too large: it is " + ToString(static_cast<std::int64_t>(header.width)) + " by " +
                    ToString(static_cast<std::int64_t>(header.height)) + " pixels, and a texture is at most " +
                    ToString(Limits().textureSide) + " a side");
    }
    header.bitDepth = static_cast<std::uint8_t>(data[8]);
    header.colorType = static_cast<std::uint8_t>(data[9]);
    const int compression = static_cast<std::uint8_t>(data[10]), filtering = static_cast<std::uint8_t>(data[11]),
              interlacing = static_cast<std::uint8_t>(data[12]);
    header.interlaced = interlacing == 1;
    const int depth = header.bitDepth, type = header.colorType;
    const bool knownDepth = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    const bool knownType = type == 0 || type == 2 || type == 4 || type == 6 || (type == 3 && depth != 16);
    constexpr std::uint32_t kLargestSide = 1 << 24;
    if (!knownDepth || !knownType || compression != 0 || filtering != 0 || interlacing > 1 || header.width == 0 ||
        header.height == 0 || header.width > kLargestSide || header.height > kLargestSide) {
        RefuseDamaged();
    }
    // A sample of each channel that the image is read into, a palette's colours counted whole, within 2^30.
    const std::uint32_t channels = type == 3 ? 4 : header.Samples();
    if ((std::uint32_t{1} << 30) / header.width / channels < header.height) {
        RefuseDamaged();
    }
}

void ReadPaletteChunk(std::string_view data, PngContents& contents) {
    if (data.size() > 256 * 3 || data.size() % 3 != 0) {
        RefuseDamaged();
    }
    contents.paletteSize = static_cast<int>(data.size() / 3);
    for (int index = 0; index < contents.paletteSize; ++index) {
        contents.palette[index] = {static_cast<std::uint8_t>(data[index * 3]),
                                   static_cast<std::uint8_t>(data[index * 3 + 1]),
                                   static_cast<std::uint8_t>(data[index * 3 + 2]), 255};
    }
}

void ReadTransparencyChunk(std::string_view data, PngContents& contents) {
    const PngHeader& header = contents.header;
    if (!contents.packed.empty()) {
        RefuseDamaged();
    }
    if (header.colorType == 3) {
        if (contents.paletteSize == 0 || std::cmp_greater(data.size(), contents.paletteSize)) {
            RefuseDamaged();
        }
        for (std::size_t index = 0; index < data.size(); ++index) {
            contents.palette[index].a = static_cast<std::uint8_t>(data[index]);
        }
        return;
    }
    const int samples = header.Samples();
    if (samples % 2 == 0 || std::cmp_not_equal(data.size(), samples * 2)) {
        RefuseDamaged();  // An image with alpha has no transparent colour, and the colour has a value per sample.
    }
    std::array<std::uint16_t, 3> colour{};
    for (int sample = 0; sample < samples; ++sample) {
        const auto value = static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[sample * 2]) << 8 |
                                                      static_cast<std::uint8_t>(data[sample * 2 + 1]));
        colour[sample] =
            header.bitDepth == 16 ? value : static_cast<std::uint8_t>((value & 0xFF) * GreyScale(header.bitDepth));
    }
    contents.transparent = colour;
}

/// Walks the chunks up to the end chunk. Every chunk before it must be whole; an ancillary chunk that is not known is
/// passed over, and a critical one refused.
PngContents ReadChunks(std::string_view bytes) {
    PngContents contents;
    contents.palette.fill(Pixel{0, 0, 0, 255});
    bool headerSeen = false;
    for (std::size_t at = kPngSignature.size();;) {
        if (bytes.size() - at < 8) {
            RefuseDamaged();
        }
        const std::uint32_t length = ReadBigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        at += 8;
        if (type == "IEND") {
            if (!headerSeen || contents.packed.empty()) {
                RefuseDamaged();
            }
            return contents;
        }
        if (length > bytes.size() - at || bytes.size() - at - length < 4) {
            RefuseDamaged();
        }
        const std::string_view data = bytes.substr(at, length);
        at += std::size_t{length} + 4;  // The check value that follows is not read.
        if (type == "CgBI") {
            contents.headerless = true;
        } else if (type == "IHDR") {
            if (headerSeen) {
                RefuseDamaged();
            }
            headerSeen = true;
            ReadHeaderChunk(data, contents.header);
        } else if (!headerSeen) {
            RefuseDamaged();
        } else if (type == "PLTE") {
            ReadPaletteChunk(data, contents);
        } else if (type == "tRNS") {
            ReadTransparencyChunk(data, contents);
        } else if (type == "IDAT") {
            if ((contents.header.colorType == 3 && contents.paletteSize == 0) ||
                contents.packed.size() + length > std::size_t{std::numeric_limits<std::int32_t>::max()}) {
                RefuseDamaged();
            }
            contents.packed.append(data);
        } else if ((type[0] & 0x20) == 0) {
            RefuseDamaged();  // A critical chunk that is not known.
        }
    }
}

/// Checks the two bytes that open a zlib stream and gives what follows them.
std::string_view AfterStreamHeader(std::string_view packed) {
    if (packed.size() <= 2) {
        RefuseDamaged();
    }
    const int method = static_cast<std::uint8_t>(packed[0]), flags = static_cast<std::uint8_t>(packed[1]);
    constexpr int kPresetDictionary = 0x20, kDeflate = 8;
    if ((method * 256 + flags) % 31 != 0 || (flags & kPresetDictionary) != 0 || (method & 0x0F) != kDeflate) {
        RefuseDamaged();
    }
    return packed.substr(2);
}

/// Unpacks the pixel data into exactly `rows.size()` bytes. A stream that would write one byte more is refused at that
/// byte, and one that stops short or is cut is damaged. What follows the stream's end, its check value among it, is not
/// read.
void Unpack(const PngContents& contents, std::span<std::uint8_t> rows) {
    const std::string_view stream =
        contents.headerless ? std::string_view(contents.packed) : AfterStreamHeader(contents.packed);
    z_stream inflater{};
    if (inflateInit2(&inflater, -MAX_WBITS) != Z_OK) {
        throw Error("the image cannot be unpacked");
    }
    const std::unique_ptr<z_stream, int (*)(z_stream*)> finish(&inflater, inflateEnd);
    // zlib counts in 32 bits; the stream and the rows are handed over in pieces that it can count.
    constexpr std::size_t kPiece = std::size_t{1} << 30;
    const auto* in = reinterpret_cast<const Bytef*>(stream.data());
    std::size_t givenIn = 0, givenOut = 0;
    // Once the rows are full, the stream may still end; a byte that it writes here is one too many.
    std::uint8_t pastTheRows = 0;
    bool rowsFull = false;
    int result = Z_OK;
    while (result == Z_OK && !(rowsFull && inflater.avail_out == 0)) {
        if (inflater.avail_in == 0 && givenIn < stream.size()) {
            inflater.next_in = const_cast<Bytef*>(in + givenIn);
            inflater.avail_in = static_cast<uInt>(std::min(stream.size() - givenIn, kPiece));
            givenIn += inflater.avail_in;
        }
        if (inflater.avail_out == 0 && givenOut < rows.size()) {
            inflater.next_out = rows.data() + givenOut;
            inflater.avail_out = static_cast<uInt>(std::min(rows.size() - givenOut, kPiece));
            givenOut += inflater.avail_out;
        } else if (inflater.avail_out == 0) {
            rowsFull = true;
            inflater.next_out = &pastTheRows;
            inflater.avail_out = 1;
        }
        result = inflate(&inflater, Z_NO_FLUSH);
    }
    if (rowsFull && inflater.avail_out == 0) {
        throw Error("the image is damaged: its pixel data unpack to more than its " + SizeText(contents.header));
    }
    const bool filled = rowsFull || (givenOut == rows.size() && inflater.avail_out == 0);
    if (result != Z_STREAM_END || !filled) {
        RefuseDamaged();
    }
}

int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

/// Undoes the filter of one row in place, given the row above it as it was before filtering (zeros above the first).
/// `step` is the distance to the byte of the pixel on the left.
void Unfilter(int filter, std::span<std::uint8_t> line, std::span<const std::uint8_t> above, std::size_t step) {
    const std::size_t size = line.size();
    const std::size_t first = std::min(step, size);
    switch (filter) {
        case 0:
            break;
        case 1:
            for (std::size_t at = step; at < size; ++at) {
                line[at] = static_cast<std::uint8_t>(line[at] + line[at - step]);
            }
            break;
        case 2:
            for (std::size_t at = 0; at < size; ++at) {
                line[at] = static_cast<std::uint8_t>(line[at] + above[at]);
            }
            break;
        case 3:
            for (std::size_t at = 0; at < first; ++at) {
                line[at] = static_cast<std::uint8_t>(line[at] + (above[at] >> 1));
            }
            for (std::size_t at = step; at < size; ++at) {
                line[at] = static_cast<std::uint8_t>(line[at] + ((line[at - step] + above[at]) >> 1));
            }
            break;
        case 4:
            for (std::size_t at = 0; at < first; ++at) {
                line[at] = static_cast<std::uint8_t>(line[at] + Paeth(0, above[at], 0));
            }
            for (std::size_t at = step; at < size; ++at) {
                line[at] = static_cast<std::uint8_t>(line[at] + Paeth(line[at - step], above[at], above[at - step]));
            }
            break;
        default:
            RefuseDamaged();
    }
}

/// The sample at `index` of an unfiltered row, as the file has it.
unsigned SampleAt(const std::uint8_t* line, std::size_t index, int bitDepth) {
    switch (bitDepth) {
        case 8:
            return line[index];
        case 16:
            return unsigned{line[index * 2]} << 8 | line[index * 2 + 1];
        default: {
            const std::size_t bit = index * bitDepth;
            const int shift = 8 - bitDepth - static_cast<int>(bit % 8);
            return (line[bit / 8] >> shift) & ((1u << bitDepth) - 1);
        }
    }
}

/// Turns an unfiltered row of `columns` pixels into pixels `step` apart from `out` on.
void ReadRow(const PngContents& contents, const std::uint8_t* line, std::uint32_t columns, Pixel* out,
             std::size_t step) {
    const int depth = contents.header.bitDepth, type = contents.header.colorType;
    if (type == 6 && depth == 8 && step == 1) {
        std::memcpy(out, line, std::size_t{columns} * sizeof(Pixel));
        return;
    }
    const auto& transparent = contents.transparent;
    // Samples of 16 bits keep their high byte; smaller grey samples are spread over 0 to 255, and other small
    // samples are kept as they are.
    const auto eight = [depth](unsigned value, int scale) {
        return static_cast<std::uint8_t>(depth == 16 ? value >> 8 : value * scale);
    };
    const int greyScale = GreyScale(depth);
    const int samples = contents.header.Samples();
    for (std::uint32_t column = 0; column < columns; ++column, out += step) {
        const std::size_t first = std::size_t{column} * samples;
        switch (type) {
            case 0: {
                const unsigned grey = SampleAt(line, first, depth);
                const std::uint8_t value = eight(grey, greyScale);
                const bool clear = transparent && (depth == 16 ? grey : value) == (*transparent)[0];
                *out = {value, value, value, static_cast<std::uint8_t>(clear ? 0 : 255)};
                break;
            }
            case 2: {
                const unsigned red = SampleAt(line, first, depth), green = SampleAt(line, first + 1, depth),
                               blue = SampleAt(line, first + 2, depth);
                *out = {eight(red, 1), eight(green, 1), eight(blue, 1), 255};
                if (transparent) {
                    const bool wide = depth == 16;
                    if ((wide ? red : out->r) == (*transparent)[0] && (wide ? green : out->g) == (*transparent)[1] &&
                        (wide ? blue : out->b) == (*transparent)[2]) {
                        out->a = 0;
                    }
                }
                break;
            }
            case 3:
                *out = contents.palette[SampleAt(line, first, depth)];
                break;
            case 4: {
                const std::uint8_t value = eight(SampleAt(line, first, depth), 1);
                *out = {value, value, value, eight(SampleAt(line, first + 1, depth), 1)};
                break;
            }
            default:
                *out = {eight(SampleAt(line, first, depth), 1), eight(SampleAt(line, first + 1, depth), 1),
                        eight(SampleAt(line, first + 2, depth), 1), eight(SampleAt(line, first + 3, depth), 1)};
                break;
        }
    }
}

}  // namespace

Ref<Texture> DecodePng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) {
        RefuseDamaged();
    }
    const PngContents contents = ReadChunks(bytes);
    const PngHeader& header = contents.header;
    const std::uint64_t unpackedSize = UnpackedSize(header);
    // Not cleared first: only what the stream writes is touched, so a short stream costs no more than it holds.
    const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(unpackedSize));
    Unpack(contents, std::span(rows.get(), static_cast<std::size_t>(unpackedSize)));
    if (header.bitDepth < 8 && header.Samples() * header.bitDepth > 8) {
        RefuseDamaged();  // Samples under a byte that make a pixel of more than a byte.
    }

    const auto width = static_cast<int>(header.width), height = static_cast<int>(header.height);
    Ref<Texture> texture = Make<Texture>(width, height);
    // The file's rows run from the top, the texture's from the bottom.
    std::vector<Pixel> pixels(std::size_t{header.width} * header.height);
    const auto step = static_cast<std::size_t>(header.FilterStep());
    std::size_t at = 0;
    for (const PngPass& pass : PassesOf(header)) {
        const std::size_t rowBytes = header.RowBytes(pass.columns);
        const std::vector<std::uint8_t> zeros(rowBytes);
        std::span<const std::uint8_t> above = zeros;
        for (std::uint32_t row = 0; row < pass.rows; ++row, at += 1 + rowBytes) {
            const std::span line(rows.get() + at + 1, rowBytes);
            Unfilter(rows[at], line, above, step);
            above = line;
            const std::size_t y = header.height - 1 - (pass.row + std::size_t{row} * pass.rowStep);
            ReadRow(contents, line.data(), pass.columns, &pixels[y * header.width + pass.column], pass.columnStep);
        }
    }
    texture->SetBlock(0, 0, width, pixels);
    return texture;
}

}  // namespace Engine
