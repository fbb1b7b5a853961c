#include "engine/render/image_file.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using JpegImageTest = EngineTest;

/// A grey JPEG of one component, coded in codes of one bit: each block's first coefficient differs from the last by
/// nothing, and its others end at once. A block takes two bits in a sequential scan and one in each progressive one.
class GreyJpeg {
public:
    GreyJpeg(int width, int height, bool progressive) : progressive(progressive) {
        bytes = "\xFF\xD8";
        Segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));
        Segment(progressive ? 0xC2 : 0xC0,
                Bytes({8, height >> 8, height & 255, width >> 8, width & 255, 1, 1, 0x11, 0}));
        const std::string oneCode = std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
        Segment(0xC4, std::string(1, '\x00') + oneCode);
        Segment(0xC4, std::string(1, '\x10') + oneCode);
        blocks = ((width + 7) / 8) * ((height + 7) / 8);
    }

    /// A scan of the first coefficients, or of all in a sequential image; then one of the others.
    GreyJpeg& Scan(bool first, std::size_t codedBytes) {
        Segment(0xDA, Bytes({1, 1, 0, first ? 0 : 1, progressive && first ? 0 : 63, 0}));
        bytes += std::string(codedBytes, '\0');
        return *this;
    }
    /// The coded bytes that a scan takes.
    std::size_t Whole() const { return (blocks * (progressive ? 1 : 2) + 7) / 8; }
    GreyJpeg& WholeScan(bool first) { return Scan(first, Whole()); }

    /// A zero byte between the tables and the frame, which the decoder passes over.
    GreyJpeg& Padded() {
        bytes.insert(kAfterTables, 1, '\0');
        return *this;
    }

    std::string Ended() const { return bytes + "\xFF\xD9"; }
    std::string Unended() const { return bytes; }

private:
    static std::string Bytes(std::initializer_list<int> values) {
        std::string text;
        for (const int value : values) {
            text += static_cast<char>(value);
        }
        return text;
    }

    void Segment(int marker, const std::string& body) {
        bytes +=
            Bytes({0xFF, marker, static_cast<int>((body.size() + 2) >> 8), static_cast<int>((body.size() + 2) & 255)});
        bytes += body;
    }

    /// The start of the image and the table of 64 values.
    static constexpr std::size_t kAfterTables = 2 + 4 + 65;

    bool progressive;
    std::size_t blocks = 0;
    std::string bytes;
};

TEST_F(JpegImageTest, SequentialAndProgressiveImagesDecodeWhole) {
    const Pixel grey{128, 128, 128, 255};
    struct Case {
        std::string bytes;
        int width, height;
    };
    GreyJpeg sequential(20, 9, /*progressive=*/false);
    GreyJpeg progressive(24, 16, /*progressive=*/true);
    progressive.WholeScan(/*first=*/true);
    for (int scan = 0; scan < 9; ++scan) {
        progressive.WholeScan(/*first=*/false);
    }
    for (const auto& [bytes, width, height] : {
             Case{sequential.WholeScan(true).Ended(), 20, 9},
             Case{progressive.Ended(), 24, 16},
         }) {
        const auto texture = DecodeImage(bytes);
        EXPECT_EQ(texture->Size(), Vector2(width, height));
        EXPECT_TRUE(std::ranges::all_of(texture->Pixels(), [&](Pixel pixel) { return pixel == grey; }));
    }
}

/// The picture that the encoded files in tests/engine/render/jpeg/ were made from, 40 by 24 pixels, its top row first.
Pixel Encoded(int x, int y) {
    return {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 10), static_cast<std::uint8_t>((x ^ y) * 8),
            255};
}

TEST_F(JpegImageTest, FilesThatAnEncoderWroteDecodeToTheirPictureTheRightWayUp) {
    // Each file, with how far from the picture its pixels may be on average in any channel (turned upside down, they
    // are 120 from it in green alone): every way of sampling the colours, progressive and sequential, restart markers,
    // optimised tables, colours unconverted, and a grey image.
    for (const auto& [file, grey, most] :
         {std::tuple{"baseline", false, 8.0}, std::tuple{"progressive", false, 8.0},
          std::tuple{"restarts444", false, 5.0}, std::tuple{"optimized422", false, 7.0}, std::tuple{"rgb", false, 4.0},
          std::tuple{"grey", true, 4.0}}) {
        const auto texture =
            DecodeImage(Files::Read(SourcePath("tests/engine/render/jpeg/" + std::string(file) + ".jpg")));
        ASSERT_EQ(texture->Size(), Vector2(40, 24)) << file;
        double off = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Pixel seen = texture->Pixels()[(23 - y) * 40 + x];
                Pixel wanted = Encoded(x, y);
                if (grey) {
                    const auto luma =
                        static_cast<std::uint8_t>(std::lround(0.299 * wanted.r + 0.587 * wanted.g + 0.114 * wanted.b));
                    wanted = {luma, luma, luma, 255};
                }
                EXPECT_EQ(seen.a, 255);
                off += std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b);
            }
        }
        EXPECT_LT(off / (40 * 24 * 3), most) << file;
    }
    // Four inks, cyan across and black down, kept inverted: each colour is its ink times the black, as the library's
    // own tools show them.
    const auto inks = DecodeImage(Files::Read(SourcePath("tests/engine/render/jpeg/cmyk.jpg")));
    ASSERT_EQ(inks->Size(), Vector2(16, 8));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Pixel seen = inks->Pixels()[(7 - y) * 16 + x];
            EXPECT_NEAR(seen.r, x * 16 * y * 32 / 255, 3) << x << ", " << y;
            EXPECT_LE(seen.g + seen.b, 4) << x << ", " << y;
            EXPECT_EQ(seen.a, 255);
        }
    }
    // Arithmetic codes can hold a huge image in a few bytes, and are not read.
    EXPECT_EQ(ErrorOf([] { DecodeImage(Files::Read(SourcePath("tests/engine/render/jpeg/arithmetic.jpg"))); }),
              "the image is refused: its data are coded arithmetically, which the player does not read");
}

TEST_F(JpegImageTest, AnImageWhoseDataEndBeforeItsScansDoIsRefused) {
    // 8192 by 8192 pixels in 150 bytes, where its one scan takes 262,144.
    GreyJpeg huge(8192, 8192, /*progressive=*/false);
    GreyJpeg paddedHuge(8192, 8192, /*progressive=*/false);
    paddedHuge.Padded();
    GreyJpeg oneShort(64, 64, /*progressive=*/false);
    GreyJpeg progressive(64, 64, /*progressive=*/true);
    progressive.WholeScan(/*first=*/true).Scan(/*first=*/true, 7);
    for (const auto& [bytes, scan] : std::initializer_list<std::pair<std::string, int>>{
             {huge.Scan(true, 2).Ended(), 1},
             {huge.Unended(), 1},
             {paddedHuge.Scan(true, 2).Ended(), 1},
             {GreyJpeg(64, 64, false).Unended(), 0},
             {oneShort.Scan(true, oneShort.Whole() - 1).Ended(), 1},
             {progressive.Ended(), 2},
         }) {
        EXPECT_EQ(ErrorOf([&] { DecodeImage(bytes); }),
                  scan == 0 ? "the image is damaged: its data end before its first scan"
                            : "the image is damaged: its data end before its scan " + ToString(scan) + " does")
            << bytes.size();
    }
}

TEST_F(JpegImageTest, AnImageOfMoreScansThanTheLimitIsRefusedBeforeItIsDecoded) {
    const InputLimits before = Limits();
    Limits().jpegScans = 4;
    GreyJpeg image(32, 32, /*progressive=*/true);
    image.WholeScan(/*first=*/true);
    for (int scan = 1; scan < 4; ++scan) {
        image.WholeScan(/*first=*/false);
    }
    EXPECT_EQ(DecodeImage(image.Ended())->Width(), 32);
    const std::string fifth = image.WholeScan(/*first=*/false).Ended();
    EXPECT_EQ(ErrorOf([&] { DecodeImage(fifth); }),
              "the image is refused: it has more than 4 scans, the most that an image may be read in");
    // A byte between two segments, which the decoder passes over, does not let the scans past it unread.
    GreyJpeg padded(32, 32, /*progressive=*/true);
    padded.Padded().WholeScan(/*first=*/true);
    for (int scan = 1; scan < 5; ++scan) {
        padded.WholeScan(/*first=*/false);
    }
    EXPECT_EQ(ErrorOf([&] { DecodeImage(padded.Ended()); }),
              "the image is refused: it has more than 4 scans, the most that an image may be read in");
    Limits() = before;
    EXPECT_EQ(DecodeImage(fifth)->Width(), 32);
}

TEST_F(JpegImageTest, AnImageLargerThanTheLimitsIsRefusedFromItsFrameHeaderBeforeItsScans) {
    // Neither holds the data of its scan, which would be told of as data that end before it: the size is checked first.
    EXPECT_EQ(ErrorOf([] { DecodeImage(GreyJpeg(9000, 8, /*progressive=*/false).Scan(true, 0).Unended()); }),
              "the image is too large: it is 9000 by 8 pixels, and a texture is at most 8192 a side");
    const InputLimits before = Limits();
    Limits().imagePixels = 64 * 64 - 1;
    EXPECT_EQ(ErrorOf([] { DecodeImage(GreyJpeg(64, 64, /*progressive=*/false).Scan(true, 0).Unended()); }),
              "the image is too large: it is 64 by 64 pixels, and an image is at most 4095 pixels");
    Limits().imagePixels = 64 * 64;
    GreyJpeg fits(64, 64, /*progressive=*/false);
    EXPECT_EQ(DecodeImage(fits.WholeScan(/*first=*/true).Ended())->Size(), Vector2(64, 64));
    Limits() = before;
    // A reader that bounds what many images make together is handed the size that fits, from the frame header too.
    const auto refuse = [](int width, int height) {
        throw Error("handed " + ToString(width) + " by " + ToString(height));
    };
    EXPECT_EQ(ErrorOf([&] { DecodeImage(GreyJpeg(64, 32, /*progressive=*/false).Scan(true, 0).Unended(), refuse); }),
              "handed 64 by 32");
}

// Under the sanitizers this shows that the decoder reads nothing past the file, however it is cut or damaged.
TEST_F(JpegImageTest, EveryCutAndEveryDamagedByteOfAnImageIsDecodedOrRefused) {
    GreyJpeg progressive(40, 24, /*progressive=*/true);
    const std::string image = progressive.WholeScan(true).WholeScan(false).WholeScan(false).Ended();
    int refused = 0;
    const auto decode = [&](const std::string& bytes) {
        try {
            const auto texture = DecodeImage(bytes);
            EXPECT_LE(texture->Width() * texture->Height(), 40 * 24);
        } catch (const Error&) {
            ++refused;
        }
    };
    for (std::size_t length = 0; length < image.size(); ++length) {
        decode(image.substr(0, length));
    }
    for (std::size_t at = 2; at < image.size(); ++at) {
        for (const char value : {'\x00', '\xFF', '\xDA'}) {
            std::string damaged = image;
            damaged[at] = value;
            decode(damaged);
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Engine
