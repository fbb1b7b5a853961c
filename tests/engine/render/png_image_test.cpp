/*
 * Builds PNG files in memory from raw samples and checks what the engine's decoder makes of them.
 * A picture's samples are packed and filtered into rows, the rows compressed, and the result
 * wrapped in chunks with right check values; the same samples also go through a plain conversion
 * to the expected pixels, so decoder and expectation meet only in the comparison. Damaged files
 * come from changing a finished file or from handing the writer a bad compressed stream. Textures
 * hold the bottom row first while samples hold the top row first, so expected pixels are listed
 * from the bottom. The limits on input are shared state, and the test that lowers one puts it
 * back.
 */
#include "engine/render/png_image.h"

#include <zlib.h>

#include "engine/render/image_file.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PngImageTest = EngineTest;

/// A PNG file made sample by sample, so that each colour type, bit depth, filter and row layout can be shown.
struct PngPicture {
    // The height defaults to 1, so a case that gives only a width is a single row. The samples
    // must number width times height times the samples of a pixel, because the helpers index them
    // without a check.
    int width = 1, height = 1, bitDepth = 8, colorType = 6;
    bool interlaced = false;
    /// Each pixel's samples, the top row first.
    std::vector<unsigned> samples;
    /// Every row under this filter; below 0, the rows take the five in turn.
    int filter = -1;
    // The palette has three bytes an entry. The transparency is the finished body of its chunk,
    // whose layout depends on the colour type. An empty string leaves the chunk out of the file.
    std::string palette, transparency;
};

// Samples a pixel has: three for colour, two for grey with alpha, four for colour with alpha. Grey
// and palette images have one, and so does an invalid colour type.
int Samples(int colorType) {
    return colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
}

// The fourth PNG filter's predictor: the neighbour nearest to left + up - upLeft. With left 10, up
// 20 and upLeft 12 the estimate is 18, the distances are 8, 2 and 6, and up is chosen. Ties go to
// left first and then to up; another order would give bytes that a decoder does not undo.
int PaethOf(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}

/// One row packed at the bit depth and filtered, its filter byte first.
std::string FilteredRow(const std::vector<unsigned>& samples, int bitDepth, int step, int filter,
                        const std::string& above) {
    std::string raw;
    // Bits used so far in the row, counted just for depths below 8. A multiple of 8 means that the
    // last byte is full and a new one must be opened.
    int bits = 0;
    for (const unsigned sample : samples) {
        if (bitDepth == 16) {
            raw += static_cast<char>(sample >> 8);
            raw += static_cast<char>(sample & 0xFF);
        } else if (bitDepth == 8) {
            raw += static_cast<char>(sample);
        } else {
            if (bits % 8 == 0) {
                raw += '\0';
            }
            // Samples fill a byte from its high end. At 2 bits, 1, 2 and 3 are shifted by 6, 4 and
            // 2 and give 0x6C; the bits left over at the end of a row stay zero.
            raw.back() = static_cast<char>(raw.back() | sample << (8 - bitDepth - bits % 8));
            bits += bitDepth;
        }
    }
    std::string row(1, static_cast<char>(filter));
    // Reads a byte as 0 to 255. Where char is signed, a plain read would give negative neighbours
    // and spoil the average and the Paeth estimate.
    const auto byte = [](const std::string& text, std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    for (std::size_t at = 0; at < raw.size(); ++at) {
        // The byte one step back belongs to the same sample of the pixel to the left. The first
        // step bytes of a row have no such pixel and are predicted from zero.
        const int left = at >= std::size_t(step) ? byte(raw, at - step) : 0;
        // An empty row above stands for the first row of a pass, whose upper neighbours count as
        // zero.
        const int up = above.empty() ? 0 : byte(above, at);
        const int upLeft = above.empty() || at < std::size_t(step) ? 0 : byte(above, at - step);
        // A filter number outside 1 to 4 predicts zero. So filter 0 leaves the bytes as they are,
        // and so does the invalid filter 5, whose row is wrong only in its first byte.
        const int predicted = filter == 1   ? left
                              : filter == 2 ? up
                              : filter == 3 ? (left + up) / 2
                              : filter == 4 ? PaethOf(left, up, upLeft)
                                            : 0;
        // The difference wraps at 256: a byte of 5 predicted as 10 is stored as 251, and adding 10
        // again gives 5.
        row += static_cast<char>(byte(raw, at) - predicted);
    }
    return row;
}

// Lays out length, type, data and check value, the numbers with their high byte first. A chunk is
// therefore 12 bytes longer than its data, which the offsets in the tests below count on.
std::string Chunk(std::string_view type, std::string_view data) {
    std::string chunk;
    for (const int shift : {24, 16, 8, 0}) {
        chunk += static_cast<char>(data.size() >> shift);
    }
    chunk.append(type).append(data);
    // The check value covers the type and the data but not the length, hence the four bytes
    // skipped.
    const auto check = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4)));
    for (const int shift : {24, 16, 8, 0}) {
        chunk += static_cast<char>(check >> shift);
    }
    return chunk;
}

// Reads a four byte number with its high byte first. All four bytes must lie within the text,
// since the indexing is not checked.
std::size_t ReadBigEndianOf(std::string_view bytes, std::size_t at) {
    std::size_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
    }
    return value;
}

// Compresses into a buffer of the largest size that zlib may need, then trims it to the size that
// compress2 writes back. Without the trim, zero bytes would follow the stream.
std::string Packed(const std::string& rows) {
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), 9);
    packed.resize(size);
    return packed;
}

/// The rows of every pass, each row's filter byte first.
std::string Rows(const PngPicture& picture) {
    const int samples = Samples(picture.colorType);
    // Bytes from one pixel to the next, as the filters count them: 6 for colour of 16 bits. Depths
    // below 8 would give zero for a grey image, and the format then uses 1, so that the filter
    // looks at the previous byte.
    const int step = std::max(1, samples * picture.bitDepth / 8);
    // The seven passes of PNG interlacing as first column, first row, column step and row step. A
    // 5 by 3 image gives the passes 1, 1, 0, 1, 3, 4 and 5 pixels, 15 together.
    constexpr int kInterlaced[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    constexpr int kWhole[1][4] = {{0, 0, 1, 1}};
    std::string rows;
    // Counts on across the passes, so that an interlaced picture whose filters take turns does not
    // start each pass with filter 0.
    int rowNumber = 0;
    for (const auto& [column, firstRow, columnStep, rowStep] :
         picture.interlaced ? std::span<const int[4]>(kInterlaced) : std::span<const int[4]>(kWhole)) {
        // A pass is filtered as an image of its own, so its first row must not see the last row of
        // the pass before.
        std::string above;
        for (int y = firstRow; y < picture.height; y += rowStep) {
            std::vector<unsigned> line;
            for (int x = column; x < picture.width; x += columnStep) {
                for (int sample = 0; sample < samples; ++sample) {
                    line.push_back(picture.samples[(y * picture.width + x) * samples + sample]);
                }
            }
            // A pass without columns adds nothing, not even filter bytes. At width 1 the second
            // pass starts at column 4 and is empty; a stray filter byte here would shift the rows
            // that follow.
            if (line.empty()) {
                break;
            }
            // A filter of 0 or more is passed on unchecked, which is how the invalid filter 5
            // reaches a file.
            const int filter = picture.filter >= 0 ? picture.filter : rowNumber++ % 5;
            const std::string row = FilteredRow(line, picture.bitDepth, step, filter, above);
            rows += row;
            // The next row's filter reads this one as it was before filtering.
            above = FilteredRow(line, picture.bitDepth, step, 0, "").substr(1);
        }
    }
    return rows;
}

// Gives the 13 bytes of the header chunk. In a finished file they start at byte 16, after the
// signature and the chunk's length and type: width at 16, height at 20, bit depth at 24, colour
// type at 25 and interlacing at 28. The tests patch these places directly.
std::string HeaderOf(const PngPicture& picture) {
    std::string header;
    for (const int side : {picture.width, picture.height}) {
        for (const int shift : {24, 16, 8, 0}) {
            header += static_cast<char>(side >> shift);
        }
    }
    header += static_cast<char>(picture.bitDepth);
    header += static_cast<char>(picture.colorType);
    // The compression and filter methods, for which PNG defines only zero.
    header += std::string(2, '\0');
    header += static_cast<char>(picture.interlaced ? 1 : 0);
    return header;
}

// Takes the compressed stream from the caller, so that a test can put a damaged one under a chunk
// whose own check value is right. The palette must come before the transparency, and both before
// the data, as the format orders them.
std::string Written(const PngPicture& picture, const std::string& packed) {
    std::string file(kPngSignature);
    file += Chunk("IHDR", HeaderOf(picture));
    if (!picture.palette.empty()) {
        file += Chunk("PLTE", picture.palette);
    }
    if (!picture.transparency.empty()) {
        file += Chunk("tRNS", picture.transparency);
    }
    return file + Chunk("IDAT", packed) + Chunk("IEND", "");
}

std::string Written(const PngPicture& picture) {
    return Written(picture, Packed(Rows(picture)));
}

/// Samples that vary across the image and reach both ends of their range.
std::vector<unsigned> SamplesFor(int width, int height, int bitDepth, int samples, unsigned paletteSize) {
    // For a palette image the range is the palette's size and not what the depth could hold, so
    // that no index points past the palette.
    const unsigned range = paletteSize > 0 ? paletteSize : 1u << bitDepth;
    std::vector<unsigned> values;
    for (int at = 0; at < width * height * samples; ++at) {
        // Unsigned arithmetic that may wrap without harm. For 8 bit grey the sample at 1 is (40503
        // + 977) % 256 = 8.
        const unsigned varying = static_cast<unsigned>(at * 40503u + at / samples * 977u);
        // The test for 7 comes first, so sample 0 is the largest value, and so is sample 77, which
        // 11 divides too. A picture of one grey pixel therefore holds the largest value.
        values.push_back(at % 7 == 0 ? range - 1 : at % 11 == 0 ? 0 : varying % range);
    }
    return values;
}

/// The pixel that the format gives for a sample: grey samples of 1 to 4 bits spread over 0 to 255, samples of 16 bits
/// keep their high byte.
std::uint8_t Eight(unsigned sample, int bitDepth) {
    // A 2 bit sample of 1 gives 255 / 3 = 85 and a 4 bit one gives 17, while 8 bit samples come
    // out unchanged. At 16 bits 0x1234 gives 0x12.
    return static_cast<std::uint8_t>(bitDepth == 16 ? sample >> 8 : sample * 255 / ((1u << bitDepth) - 1));
}

/// The pixels that a picture without a transparent colour shows, the bottom row first.
std::vector<Pixel> PixelsOf(const PngPicture& picture) {
    const int samples = Samples(picture.colorType);
    std::vector<Pixel> pixels;
    // Runs the rows backwards because the texture this is compared with has its bottom row first.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto sample = [&](int index) { return picture.samples[(y * picture.width + x) * samples + index]; };
            const auto eight = [&](int index) { return Eight(sample(index), picture.bitDepth); };
            switch (picture.colorType) {
                case 0:
                    pixels.push_back({eight(0), eight(0), eight(0), 255});
                    break;
                case 2:
                    pixels.push_back({eight(0), eight(1), eight(2), 255});
                    break;
                case 3: {
                    // A palette image's sample is an index and is not spread over 0 to 255: entry
                    // 2 starts at byte 6 of the palette.
                    const auto colour = [&](int channel) {
                        return static_cast<std::uint8_t>(picture.palette[sample(0) * 3 + channel]);
                    };
                    pixels.push_back({colour(0), colour(1), colour(2), 255});
                    break;
                }
                case 4:
                    pixels.push_back({eight(0), eight(0), eight(0), eight(1)});
                    break;
                default:
                    pixels.push_back({eight(0), eight(1), eight(2), eight(3)});
            }
        }
    }
    return pixels;
}

// Entry 0 is 1, 255, 0 and entry 1 is 6, 254, 97. The middle channel differs between any two
// entries up to a size of 256, so a wrong index shows in the pixel even where the first channel
// wraps.
std::string PaletteOf(unsigned size) {
    std::string palette;
    for (unsigned entry = 0; entry < size; ++entry) {
        for (const unsigned channel : {entry * 5 + 1, 255 - entry, entry * 97 % 256}) {
            palette += static_cast<char>(channel);
        }
    }
    return palette;
}

TEST_F(PngImageTest, EveryColourTypeAndBitDepthDecodesToItsPixelsUnderEveryFilterAndRowLayout) {
    struct Case {
        int colorType;
        std::vector<int> depths;
    };
    struct Size {
        int width, height;
    };
    int decoded = 0;
    for (const auto& [colorType, depths] :
         {Case{0, {1, 2, 4, 8, 16}}, Case{2, {8, 16}}, Case{3, {1, 2, 4, 8}}, Case{4, {8, 16}}, Case{6, {8, 16}}}) {
        for (const int depth : depths) {
            // Thirteen by 9 is larger than the 8 by 8 tile of interlacing, so all seven passes
            // have pixels. One by 6 leaves passes without columns, and 9 by 1 leaves passes
            // without rows. Widths such as 5 and 13 end within a byte at the low depths.
            for (const auto [width, height] : {Size{1, 1}, Size{5, 3}, Size{13, 9}, Size{1, 6}, Size{9, 1}}) {
                for (const bool interlaced : {false, true}) {
                    for (const int filter : {0, 1, 2, 3, 4, -1}) {
                        PngPicture picture{.width = width,
                                           .height = height,
                                           .bitDepth = depth,
                                           .colorType = colorType,
                                           .interlaced = interlaced,
                                           .filter = filter};
                        // Eight bits could index 256 entries, but the palette stops at 200, so a
                        // palette shorter than its depth allows is covered as well.
                        const unsigned paletteSize = colorType == 3 ? std::min(1u << depth, 200u) : 0;
                        picture.palette = PaletteOf(paletteSize);
                        picture.samples = SamplesFor(width, height, depth, Samples(colorType), paletteSize);
                        const Ref<Texture> texture = DecodePng(Written(picture));
                        // Checked before the pixels, so that a wrong size stops the test here and
                        // is not reported as wrong colours.
                        ASSERT_EQ(texture->Size(), Vector2(width, height));
                        EXPECT_TRUE(std::ranges::equal(texture->Pixels(), PixelsOf(picture)))
                            << "colour type " << colorType << ", " << depth << " bits, " << width << " by " << height
                            << (interlaced ? ", interlaced" : "") << ", filter " << filter;
                        ++decoded;
                    }
                }
            }
        }
    }
    // Fifteen allowed pairs of colour type and depth (5 + 2 + 4 + 2 + 2), 5 sizes, 2 row layouts
    // and 6 filter choices: 900 pictures. The count fails if a loop is cut short.
    EXPECT_EQ(decoded, 15 * 5 * 2 * 6);
}

TEST_F(PngImageTest, ATransparentColourClearsOnlyThePixelsThatMatchItInEverySample) {
    // For grey and colour images the chunk holds two bytes a sample at any depth, so the 8 bit
    // value 7 is written as 0 and 7. The palette case below does not use this: it has one byte of
    // alpha for an entry.
    const auto transparency = [](std::initializer_list<unsigned> samples) {
        std::string bytes;
        for (const unsigned sample : samples) {
            bytes += static_cast<char>(sample >> 8);
            bytes += static_cast<char>(sample & 0xFF);
        }
        return bytes;
    };
    struct Case {
        PngPicture picture;
        std::vector<std::uint8_t> alphas;  // The top row first.
    };
    for (const auto& [picture, alphas] : {
             // The transparent colour is given in the image's own depth. In the 2 bit case it is
             // 2, the stored sample, and not the 170 that the sample is spread to. The pictures
             // are one row high, so the texture's row order does not matter here.
             Case{{.width = 3, .bitDepth = 8, .colorType = 0, .samples = {7, 8, 7}, .transparency = transparency({7})},
                  {0, 255, 0}},
             // Sixteen bits are compared whole: the middle pixel differs from the colour in its low byte only.
             Case{{.width = 3,
             .bitDepth = 16,
             .colorType = 0,
             .samples = {0x1234, 0x1235, 0x1234},
             .transparency = transparency({0x1234})},
                  {0, 255, 0}},
             Case{{.width = 4,
             .bitDepth = 2,
             .colorType = 0,
             .samples = {0, 1, 2, 3},
             .transparency = transparency({2})},
                  {255, 255, 0, 255}},
             Case{{.width = 3,
             .bitDepth = 8,
             .colorType = 2,
             .samples = {1, 2, 3, 1, 2, 4, 1, 2, 3},
             .transparency = transparency({1, 2, 3})},
                  {0, 255, 0}},
             Case{{.width = 2,
             .bitDepth = 16,
             .colorType = 2,
             .samples = {1, 2, 0x303, 1, 2, 0x304},
             .transparency = transparency({1, 2, 0x303})},
                  {0, 255}},
             // A palette's alphas stop short of its end: the entries after them are opaque.
             Case{{.width = 3,
             .bitDepth = 8,
             .colorType = 3,
             .samples = {0, 1, 2},
             .palette = PaletteOf(3),
             .transparency = std::string("\x10\x80", 2)},
                  {0x10, 0x80, 255}},
         }) {
        const Ref<Texture> texture = DecodePng(Written(picture));
        std::vector<std::uint8_t> seen;
        for (const Pixel& pixel : texture->Pixels()) {
            seen.push_back(pixel.a);
        }
        EXPECT_EQ(seen, alphas) << "colour type " << picture.colorType << ", " << picture.bitDepth << " bits";
    }
}

/// A stream of fixed codes: the literal bytes, then a copy of three bytes from `distanceCode`'s distance, then the end,
/// and the check value of what a copy from one of the first four distance codes unpacks to.
std::string FixedCodes(std::string_view literals, int distanceCode) {
    std::string bytes;
    int bits = 0;
    // Deflate fills a byte from its low bit upwards. Plain numbers go in with their low bit first
    // but Huffman codes with their high bit first, which is what reversed selects; a code put in
    // the wrong way round would be read as another code.
    const auto put = [&](unsigned value, int count, bool reversed) {
        for (int bit = 0; bit < count; ++bit) {
            if (bits % 8 == 0) {
                bytes += '\0';
            }
            const unsigned next = reversed ? value >> (count - 1 - bit) & 1 : value >> bit & 1;
            bytes.back() = static_cast<char>(bytes.back() | next << bits % 8);
            ++bits;
        }
    };
    put(1, 1, false);  // The last block,
    put(1, 2, false);  // of fixed codes.
    for (const char literal : literals) {
        // Literal 0 has the code 0x30, and the ones after it count on from there. A literal of 144
        // or more has nine bits and must not be passed in.
        put(0x30 + static_cast<std::uint8_t>(literal), 8, true);  // Literals 0 to 143 have eight bits.
    }
    put(1, 7, true);             // Length code 257: three bytes,
    put(distanceCode, 5, true);  // from this distance code,
    put(0, 7, true);             // and the end of the block.
    std::string unpacked(literals);
    // Distance codes 0 to 3 mean distances of 1 to 4. The text grows while it is copied, so a copy
    // may read what it has just written: 0 1 2 with code 1 becomes 0 1 2 1 2 1. There must be at
    // least as many literals as the distance.
    for (int copied = 0; copied < 3 && distanceCode < 4; ++copied) {
        unpacked += unpacked[unpacked.size() - 1 - distanceCode];
    }
    const auto check = static_cast<std::uint32_t>(
        adler32(1, reinterpret_cast<const Bytef*>(unpacked.data()), static_cast<uInt>(unpacked.size())));
    // The two bytes of the zlib header, with the length given as for the other raw byte strings
    // here.
    bytes.insert(0, "\x78\x01", 2);
    for (const int shift : {24, 16, 8, 0}) {
        bytes += static_cast<char>(check >> shift);
    }
    return bytes;
}

/// A file with one byte of it changed, the check value of the chunk it stands in left as it was.
std::string WithByte(std::string file, std::size_t at, char value) {
    file[at] = value;
    return file;
}

/// A file whose chunk of this type has the check value of other data.
std::string WithWrongCheck(std::string file, std::string_view type) {
    // Takes the first place where the type's letters occur, so the chunk must be in the file. For
    // the header that is byte 12; its length is 13, and so the byte changed is 29, the first of
    // its check value.
    const std::size_t at = file.find(type);
    const std::size_t length = ReadBigEndianOf(file, at - 4);
    file[at + 4 + length] = static_cast<char>(file[at + 4 + length] ^ 1);
    return file;
}

TEST_F(PngImageTest, FilesThatBreakTheFormatOrWhoseCheckValuesDoNotMatchAreRefused) {
    // With the filters in turn, its rows are 0 1 2 and 1 3 1: the first unfiltered, the second as
    // differences from the left. The cases below change these six bytes or their compressed form.
    const PngPicture grey{.width = 2, .height = 2, .bitDepth = 8, .colorType = 0, .samples = {1, 2, 3, 4}};
    const std::string rows = Rows(grey);
    const std::string packed = Packed(rows);
    const std::string file = Written(grey);
    PngPicture badFilter = grey;
    badFilter.filter = 5;
    PngPicture noPalette = grey;
    noPalette.colorType = 3;
    std::string unknownCritical = file;
    // Byte 33 is where the header chunk ends: 8 bytes of signature and 25 of chunk. A capital
    // first letter marks a chunk as critical, so a decoder that does not know it must refuse the
    // file.
    unknownCritical.insert(33, Chunk("ABCD", "x"));
    std::string cutChunk = file;
    cutChunk.resize(cutChunk.size() - 12 - 2);  // Into the check value of the data chunk: the end chunk is gone.
    std::string textAfterTheData = file;
    // The last 12 bytes are the end chunk, which has no data, so this lands right before it. The
    // explicit length keeps the zero byte between keyword and text.
    textAfterTheData.insert(textAfterTheData.size() - 12, Chunk("tEXt", std::string("Title\0Grey", 10)));
    std::string wrongAdler = packed;
    // The last byte of the stream belongs to the check value of the unpacked bytes. The chunk is
    // written around the changed stream, so its own check value matches and just the inner one is
    // wrong.
    wrongAdler.back() = static_cast<char>(wrongAdler.back() ^ 1);
    // The pairs of colour type and bit depth that the format forbids, each with samples that its rows can hold.
    const auto pair = [&](int colorType, int bitDepth) {
        PngPicture picture = grey;
        picture.colorType = colorType;
        picture.bitDepth = bitDepth;
        // Zeros for four pixels, since zero fits any depth.
        picture.samples.assign(4 * Samples(colorType), 0);
        picture.palette = colorType == 3 ? PaletteOf(2) : "";
        return Written(picture);
    };
    const std::string signature(kPngSignature);
    const std::string afterSignature = file.substr(signature.size());

    const std::string badCheck = "the image is damaged: invalid chunk checksum",
                      badDepth = "the image is damaged: invalid bit depth",
                      tooShort = "the image is damaged: IDAT stream too short";
    struct Case {
        const char* what;
        std::string file;
        std::string message;
    };
    // After the corrupt files of the public suite of test images, and the faults that a decoder of its own must catch.
    for (const auto& [what, bytes, message] : {
             Case{"a signature of another first byte", WithByte(file, 0, '\x09'), "not a PNG or JPEG image"},
             Case{"a signature of another second byte", WithByte(file, 1, 'Q'), "not a PNG or JPEG image"},
             Case{"a signature of another fifth byte", WithByte(file, 4, '\x0A'), "the image is damaged"},
             Case{"a signature of another eighth byte", WithByte(file, 7, '\x0D'), "the image is damaged"},
             Case{"a signature whose line ends were turned into two bytes", "\x89PNG\r\r\n\x1A\r\n" + afterSignature,
                  "the image is damaged"},
             Case{"a signature whose carriage returns were turned into line ends", "\x89PNG\n\n\x1A\n" + afterSignature,
                  "the image is damaged"},
             Case{"a header of another check value", WithWrongCheck(file, "IHDR"), badCheck},
             Case{"a data chunk of another check value", WithWrongCheck(file, "IDAT"), badCheck},
             Case{"an end chunk of another check value", WithWrongCheck(file, "IEND"), badCheck},
             Case{"a text after the data of another check value", WithWrongCheck(textAfterTheData, "tEXt"), badCheck},
             Case{"pixel data of another check value", Written(grey, wrongAdler),
                  "the image is damaged: IDAT stream error"},
             Case{"colour type 1", WithByte(pair(0, 8), 8 + 8 + 9, '\1'), "the image is damaged: invalid color type"},
             Case{"colour type 9", WithByte(pair(2, 8), 8 + 8 + 9, '\x09'), "the image is damaged: invalid color type"},
             Case{"bit depth 0", WithByte(pair(2, 8), 8 + 8 + 8, '\0'), badDepth},
             Case{"bit depth 3", WithByte(pair(2, 8), 8 + 8 + 8, '\3'), badDepth},
             Case{"bit depth 99", WithByte(pair(2, 8), 8 + 8 + 8, '\x63'), badDepth},
             Case{"colour of 2 bits", pair(2, 2), badDepth},
             Case{"grey and alpha of 4 bits", pair(4, 4), badDepth},
             Case{"colour and alpha of 1 bit", pair(6, 1), badDepth},
             Case{"a palette of 16 bits", pair(3, 16), badDepth},
             Case{"no data chunk", file.substr(0, 33) + Chunk("IEND", ""),
                  "the image is damaged: invalid chunk position"},
             Case{"a byte short", Written(grey, Packed(rows.substr(1))), tooShort},
             Case{"a stream cut short", Written(grey, packed.substr(0, 8)), tooShort},
             Case{"a filter that is not one of the five", Written(badFilter),
                  "the image is damaged: invalid scanline filter"},
             // Distance codes 30 and 31 never occur in a valid stream.
             Case{"a copy from distance code 30", Written(grey, FixedCodes(std::string("\0\1\2", 3), 30)),
                  "the image is damaged: IDAT stream error"},
             Case{"a palette image without its palette", Written(noPalette),
                  "the image is damaged: missing PLTE for indexed image"},
             Case{"a critical chunk that is not known", unknownCritical,
                  "the image is damaged: unknown critical chunk"},
             Case{"a chunk cut short", cutChunk, "the image is damaged: end of stream"},
         }) {
        EXPECT_EQ(ErrorOf([&] { DecodeImage(bytes); }), message) << what;
    }
    // What decodes, in the same neighbourhood: the rows exactly, a copy from a valid distance, an ancillary chunk that
    // is not known and one after the data, a stream that holds more than the rows, read up to them, and one whose check
    // value is cut off.
    std::string unknownAncillary = file;
    // The same place as the unknown critical chunk, but a small first letter marks this one as
    // ancillary, which a decoder may skip.
    unknownAncillary.insert(33, Chunk("abCD", "x"));
    // 0 1 2, then three bytes from two back, 1 2 1: the second row is filtered by its left, and reads 2 3.
    const std::string copied = FixedCodes(std::string("\0\1\2", 3), 1);
    // The reds are listed with the bottom row first, so the samples 1 2 3 4 read back as 3 4 1 2.
    for (const auto& [bytes, pixels] :
         {std::pair{file, std::vector<std::uint8_t>{3, 4, 1, 2}},
          std::pair{unknownAncillary, std::vector<std::uint8_t>{3, 4, 1, 2}},
          std::pair{textAfterTheData, std::vector<std::uint8_t>{3, 4, 1, 2}},
          std::pair{Written(grey, Packed(rows + '\0')), std::vector<std::uint8_t>{3, 4, 1, 2}},
          std::pair{Written(grey, copied), std::vector<std::uint8_t>{2, 3, 1, 2}}}) {
        std::vector<std::uint8_t> seen;
        for (const Pixel& pixel : DecodePng(bytes)->Pixels()) {
            seen.push_back(pixel.r);
        }
        EXPECT_EQ(seen, pixels);
    }
}

TEST_F(PngImageTest, ATextOrColourProfileThatUnpacksToMoreThanTheFileIsReadUpToAGameFilesLimit) {
    const PngPicture grey{.width = 2, .height = 2, .bitDepth = 8, .colorType = 0, .samples = {1, 2, 3, 4}};
    // Both chunk types start with a name, a zero byte that ends it and a zero for the compression
    // method, followed by the zlib stream; the two zeros are written together.
    const auto withChunk = [&](std::string_view type, std::string_view name, std::size_t unpacked) {
        std::string file = Written(grey);
        file.insert(33, Chunk(type, std::string(name) + std::string(2, '\0') + Packed(std::string(unpacked, 'a'))));
        return file;
    };
    const InputLimits before = Limits();
    // Lies between the two sizes tried below, 90,000 and 210,000 bytes, so the limit alone decides
    // which file is refused.
    Limits().gameFileBytes = 200'000;
    for (const auto& [type, name] : {std::pair{"zTXt", "Comment"}, std::pair{"iCCP", "Profile"}}) {
        // Some bytes that unpack to hundreds of times the whole file, as a profile or a text may.
        const std::string fits = withChunk(type, name, 90'000);
        // Makes sure that the file is tiny beside what it unpacks to. Otherwise the case would not
        // show that the limit is independent of the file's size.
        ASSERT_LT(fits.size(), 1000) << type;
        EXPECT_EQ(DecodeImage(fits)->Size(), Vector2(2, 2)) << type;
        EXPECT_EQ(ErrorOf([&] { DecodeImage(withChunk(type, name, 210'000)); }),
                  "the image is damaged: reached chunk/cache limits")
            << type;
    }
    Limits() = before;
}

TEST_F(PngImageTest, TheSizeIsHandedToItsCheckBeforeAnyPixelIsUnpacked) {
    const PngPicture grey{.width = 3, .height = 2, .bitDepth = 8, .colorType = 0, .samples = {1, 2, 3, 4, 5, 6}};
    // A stream that fails once it is unpacked to its end. If the pixels were unpacked first, the
    // error would be about the stream and not the one thrown by the size check.
    std::string wrongAdler = Packed(Rows(grey));
    wrongAdler.back() = static_cast<char>(wrongAdler.back() ^ 1);
    const auto refuse = [](int width, int height) {
        throw Error("handed " + ToString(width) + " by " + ToString(height));
    };
    EXPECT_EQ(ErrorOf([&] { DecodePng(Written(grey, wrongAdler), refuse); }), "handed 3 by 2");
    EXPECT_EQ(ErrorOf([&] { DecodeImage(Written(grey), refuse); }), "handed 3 by 2");
    // A check that returns without throwing lets the decoding go on.
    EXPECT_EQ(DecodePng(Written(grey), [](int, int) {})->Size(), Vector2(3, 2));
}

TEST_F(PngImageTest, AnIndexPastThePaletteReadsAsOpaqueBlack) {
    // Two entries and the indices 0, 1 and 2. The file is accepted, and the last index has no
    // colour of its own.
    const PngPicture picture{.width = 3, .bitDepth = 8, .colorType = 3, .samples = {0, 1, 2}, .palette = PaletteOf(2)};
    const Ref<Texture> texture = DecodePng(Written(picture));
    EXPECT_EQ(texture->Pixels()[1], (Pixel{6, 254, 97, 255}));
    EXPECT_EQ(texture->Pixels()[2], (Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Engine
