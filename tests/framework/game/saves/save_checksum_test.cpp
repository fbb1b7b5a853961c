#include "framework/game/saves/save_checksum.h"

#include <gtest/gtest.h>

namespace QarnFramework {
namespace {

// The sums were computed by zip's own CRC-32 over the root's head and the first `length` bytes of the text after it,
// across the lengths at which the sum switches between whole words and single bytes.
TEST(SaveChecksumTest, TheChecksumIsZipsCrcOfTheTextAtEveryLength) {
    const std::string body = "Hütte\n\t<gold>12</gold> and the forty-two steps of the crystal";
    struct Case {
        std::size_t length;
        int sum;
    };
    for (const auto [length, sum] :
         {Case{0, -1712621819}, Case{1, -621397545}, Case{4, -1590928282}, Case{7, 1013622506}, Case{8, -348309783},
          Case{9, 609285344}, Case{15, -824360356}, Case{16, 2026274448}, Case{17, 219858480}, Case{31, -711014650},
          Case{33, 601282363}, Case{62, 515718494}}) {
        const std::string text = body.substr(0, length);
        const std::string sealed = SaveChecksum::Seal("<s >" + text);
        EXPECT_EQ(sealed, "<s checksum=\"" + ToString(sum) + "\" >" + text) << length;
        EXPECT_EQ(SaveChecksum::Check(sealed), SaveChecksum::State::Whole) << length;
        WrittenText inPlace("<s >" + text);
        SaveChecksum::Seal(inPlace);
        EXPECT_EQ(inPlace.View(), sealed) << length;
    }
}

// The space that the writer puts before a head's end is given to a head without one, and summed with it.
TEST(SaveChecksumTest, AHeadWithoutItsClosingSpaceIsSealedAsIfItHadOne) {
    for (const std::string head : {"<s", "<s a=\"1\"", "<"}) {
        for (const std::string text : {"", "x", "\n\t<gold>12</gold> and more than one word of eight bytes"}) {
            const std::string sealed = SaveChecksum::Seal(head + ">" + text);
            EXPECT_EQ(sealed, SaveChecksum::Seal(head + " >" + text)) << head << text;
            WrittenText inPlace(head + ">" + text);
            SaveChecksum::Seal(inPlace);
            EXPECT_EQ(inPlace.View(), sealed) << head << text;
            EXPECT_EQ(SaveChecksum::Check(sealed), SaveChecksum::State::Whole) << head << text;
        }
    }
}

}  // namespace
}  // namespace QarnFramework
