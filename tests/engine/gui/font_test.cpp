/*
 * Checks that a font with extreme metrics still loads and that a warning tells of it. The test
 * reads an installed font, and WithMetrics overwrites two numbers in a copy of its bytes, finding
 * their tables through TableAt. Each altered copy is written as a game file and loaded through the
 * assets, and the logged warnings are compared.
 */
#include "engine/gui/text/font.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/gui/text/font_face.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/test_log.h"

namespace Engine {
namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A negative value is stored in two's complement: -200 becomes the bytes FF 38.
void PutBigEndian16(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>((value >> 8) & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

std::size_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the cast a byte above 7F could be negative, and its sign would overwrite the
        // bytes already gathered.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

/// Where the font's table of that tag begins, from the font's table directory.
std::size_t TableAt(const std::string& font, std::string_view tag) {
    const std::size_t tables = (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
    // Records of 16 bytes follow a header of 12, each with its tag first and the table's offset 8
    // bytes in; with two tables they begin at 12 and 28.
    for (std::size_t record = 12; record < 12 + tables * 16; record += 16) {
        if (font.compare(record, 4, tag) == 0) {
            return BigEndian32(font, record + 8);
        }
    }
    throw Error("the font has no table " + std::string(tag));
}

/// The font as a file that says other metrics: its units per em in the header, its ascender in the horizontal header.
std::string WithMetrics(std::string font, int unitsPerEm, int ascender) {
    PutBigEndian16(font, TableAt(font, "head") + 18, unitsPerEm);
    PutBigEndian16(font, TableAt(font, "hhea") + 4, ascender);
    return font;
}

using FontTest = EngineTest;

TEST_F(FontTest, AFontWhoseTextWouldLieOutOfSightLoadsAndIsSaid) {
    if (!std::filesystem::exists(kSystemFont)) {
        GTEST_SKIP() << kSystemFont << " is not installed";
    }
    const std::string font = Files::Read(kSystemFont);
    struct Case {
        int unitsPerEm, ascender;
        std::string warning;
    };
    // The ascent in em is the ascender over the units: 32767 / 16 = 2047.9375 and -200 / 2048 =
    // -0.09765625 are warned of, 1901 / 2048, about 0.93, is not.
    for (const auto& [unitsPerEm, ascender, warning] : {
             Case{2048, 1901, ""},
             Case{16, 32767, "fonts/font.ttf: the font's ascent of 2047.938 em and line height of 2017.875 em"},
             Case{2048, -200, "fonts/font.ttf: the font's ascent of -0.09765625 em"},
         }) {
        WriteGameFile("fonts/font.ttf", WithMetrics(font, unitsPerEm, ascender));
        // All cases share one path, so the font loaded for the case before must go, or Load could
        // return it instead of reading the new file.
        Assets::UnloadUnused();
        const auto loaded = As<Font>(Assets::Load("fonts/font.ttf"));
        ASSERT_TRUE(loaded) << ascender;
        const auto warnings = TestLog::TakeWarnings();
        if (warning.empty()) {
            EXPECT_TRUE(warnings.IsEmpty()) << ascender;
        } else {
            // The count must stop the test here, since the next lines read the first warning.
            ASSERT_EQ(warnings.Count(), 1) << ascender;
            EXPECT_TRUE(warnings[0].starts_with(warning)) << warnings[0];
            EXPECT_TRUE(warnings[0].ends_with("put its text out of sight")) << warnings[0];
        }
    }
}

}  // namespace
}  // namespace Engine
