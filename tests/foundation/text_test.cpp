/*
 * Pins down the exact results of the number, text and spelling helpers, mostly through tables of
 * an input and its expected output. Numbers are converted, divided, printed and formatted by
 * pattern; dates and parsed values follow the same manner. Spelling suggestions are also compared
 * with a slow but plain edit count over random words. The UTF-8 tests cover both whole characters
 * and broken bytes.
 */
#include <random>

#include "foundation/spelling.h"

namespace {

constexpr float kInfinite = std::numeric_limits<float>::infinity();

TEST(NumbersTest, ConversionsSaturateAndDivisionIsChecked) {
    EXPECT_EQ(ToInt(-2.9), -2);
    // Values out of range stop at the nearest limit, and a NaN becomes 0; a plain C++ cast would
    // be undefined for them.
    EXPECT_EQ(ToInt(kInfinite), kMaxInt);
    EXPECT_EQ(ToInt(-1e20), kMinInt);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The patterns of
    // FormatNumber round halves away from zero instead.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // The true quotient is one above kMaxInt, and C++ leaves the plain division undefined, so this
    // case has to be caught before dividing; it yields kMinInt, with remainder 0.
    EXPECT_EQ(Divide(kMinInt, -1), kMinInt);
    EXPECT_EQ(Remainder(kMinInt, -1), 0);
    EXPECT_THROW(Divide(1, 0), Error);
    EXPECT_EQ(SaturatingMultiply(kMaxInt, -2), kMinInt);
}

TEST(FormatTest, FloatsKeepSevenDigits) {
    // The exponent form starts at 1E+07 and below 0.0001, and is chosen after rounding to seven
    // digits: 9.9999999e-5 rounds up to 0.0001 and is written plainly. 12345678 has eight digits,
    // so it becomes 1.234568E+07. Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {{1.5F, "1.5"},
                                                   {1.0F / 3, "0.3333333"},
                                                   {12345678.0F, "1.234568E+07"},
                                                   {9999999.0F, "9999999"},
                                                   {-9999999.0F, "-9999999"},
                                                   {-1e7F, "-1E+07"},
                                                   {1e7F, "1E+07"},
                                                   {0.0001F, "0.0001"},
                                                   {0.00001F, "1E-05"},
                                                   {-0.000015F, "-1.5E-05"},
                                                   {0.99999999F, "1"},
                                                   {-0.0F, "0"},
                                                   {-kInfinite, "-Infinity"},
                                                   {100.25F, "100.25"},
                                                   {9.9999999e-5F, "0.0001"},
                                                   // Exact decimals of up to seven digits, and the first beyond.
                                                   {0.0078125F, "0.0078125"},
                                                   {-2.5F, "-2.5"},
                                                   {999999.5F, "999999.5"},
                                                   {1999999.5F, "2000000"},
                                                   {4194303.5F, "4194304"},
                                                   // Rounded from seventeen digits worked out exactly.
                                                   {9.990133F, "9.990133"},
                                                   {0.00012345678F, "0.0001234568"},
                                                   {-7654.3215F, "-7654.321"},
                                                   {999999.94F, "999999.9"}};
    for (auto [value, text] : cases) {
        EXPECT_EQ(ToString(value), text);
    }
}

TEST(FormatTest, NumberPatterns) {
    // A pattern may have sections for positive, negative and zero values, parted by semicolons: -4
    // takes "(0)" and shows no minus. Quoted or backslashed characters stand as they are, and a
    // lone backslash at the end is dropped. The float nearest to 1.005 lies slightly below it, so
    // "1.01" comes out only because rounding starts from its short decimal form. A value that
    // rounds to zero, such as -0.4 under "0", loses its sign.
    const std::tuple<float, const char*, const char*> cases[] = {{2.5F, "0", "3"},
                                                                 {-2.5F, "0", "-3"},
                                                                 {-0.4F, "0", "0"},
                                                                 {7, "00", "07"},
                                                                 {123, "00", "123"},
                                                                 {0.05F, "0.0", "0.1"},
                                                                 {1.005F, "0.00", "1.01"},
                                                                 {99.96F, "0.0", "100.0"},
                                                                 {0, "#", ""},
                                                                 {0.5F, "#.##", ".5"},
                                                                 {3, "0.##", "3"},
                                                                 {1234567, "#,##0", "1,234,567"},
                                                                 {0.256F, "0%", "26%"},
                                                                 {-4, "+0;(0);none", "(4)"},
                                                                 {0, "+0;(0);none", "none"},
                                                                 {5, "'#'0 \\0\\", "#5 0"},
                                                                 {1234.5F, "N2", "1,234.50"},
                                                                 {1230, "00:00", "12:30"},
                                                                 {0.004F, "0.00", "0.00"},
                                                                 {1.25F, "", "1.25"}};
    for (auto [value, pattern, text] : cases) {
        EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    }
    // An int keeps all ten of its digits, more than the seven that a float is written with.
    EXPECT_EQ(FormatNumber(kMinInt, "0.0"), "-2147483648.0");
}

TEST(FormatTest, EnumeratorsAreNamedAndOtherValuesNumbered) {
    EXPECT_EQ(EnumName(LogLevel::Warning), "Warning");
    // Numbers on either side of the named range are written as numbers, so a damaged value can
    // still be printed.
    EXPECT_EQ(EnumName(static_cast<LogLevel>(7)), "7");
    EXPECT_EQ(EnumName(static_cast<LogLevel>(-1)), "-1");
}

// An enumeration's count, which sizes the tables of its values, stops at the first number that it does not name.
enum class Gapped : int { First, Second, Fourth = 3 };
enum Unscoped : int { UnscopedFirst, UnscopedSecond, UnscopedThird };
enum class Nameless : int {};
static_assert(EnumCount<Gapped>() == 2);
static_assert(EnumCount<Unscoped>() == 3);
// Counting starts at 0, so an enumeration that does not name 0 counts none.
static_assert(EnumCount<Nameless>() == 0);
static_assert(EnumCount<LogLevel>() == 3);

TEST(SpellingTest, AMisspeltNameFindsTheNearestCandidateOnlyWhenItIsNearlyTheSame) {
    const List<std::string> keys{"buyPriceValue", "sellPriceValue", "position", "id", "ids", "name"};
    // The edits allowed grow with the word, a third of its length but at least one:
    // "buyPriseValue" has 13 letters and may differ by four, while "pos" may differ by one and is
    // five away from "position". "ids" gets no answer although "id" is one edit away, because it
    // is itself a candidate.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"buyPriseValue", "buyPriceValue"},  // one letter
        {"BUYPRICEVALUE", "buyPriceValue"},  // letter case aside, yet not the same
        {"postion", "position"},             // one left out
        {"positoin", "position"},            // two neighbours swapped count as one edit
        {"nmae", "name"},                    // so a short word swapped is still near
        {"pos", std::nullopt},               // too far
        {"ix", "id"},                        // a short word allows one edit
        {"xy", std::nullopt},
        {"ids", std::nullopt},  // the candidate itself is no suggestion
    };
    for (const auto& [word, nearest] : cases) {
        EXPECT_EQ(NearestSpelling(word, keys), nearest) << word;
    }
}

/// The edits from one word to another, letter case aside, counted in full: a letter added, taken, changed, or swapped
/// with its neighbour.
int EditsBetween(std::string_view a, std::string_view b) {
    // edits[i][j] holds the edits between the first i letters of `a` and the first j of `b`. Rows
    // are filled from the shortest beginnings up, so the entries that a step reads are already
    // there.
    std::vector<std::vector<int>> edits(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                // With one side empty, every letter of the other has to be added or taken, and the
                // sum is that length.
                edits[i][j] = static_cast<int>(i + j);
                continue;
            }
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
            const bool same = lower(a[i - 1]) == lower(b[j - 1]);
            // The three choices are to take a letter from `a`, to add one from `b`, or to match
            // the last two letters, which is free when they are the same.
            edits[i][j] = std::min({edits[i - 1][j] + 1, edits[i][j - 1] + 1, edits[i - 1][j - 1] + (same ? 0 : 1)});
            // Two crossed letters cost one edit on top of what came before both. For "nmae" and
            // "name" this makes edits[3][3] 1 instead of 2. The check on i and j keeps the look
            // two places back inside the table.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1])) {
                edits[i][j] = std::min(edits[i][j], edits[i - 2][j - 2] + 1);
            }
        }
    }
    return edits[a.size()][b.size()];
}

// Words of few letters, some of them the same but for case, so that many are near each other, anagrams among them.
TEST(SpellingTest, TheNearestCandidatesAreThoseFewestEditsAwayInTheirOrder) {
    // The seed is fixed and the standard defines this generator's numbers, so a failing round can
    // be run again with the same words.
    std::mt19937 draw(7);
    const auto word = [&] {
        std::string letters;
        // Gives zero to eight letters, so empty words are tried too. The size is drawn once,
        // before the letters.
        for (auto size = draw() % 9; size > 0; --size) {
            letters += "abcAB"[draw() % 5];
        }
        return letters;
    };
    for (int round = 0; round < 300; ++round) {
        List<std::string> candidates;
        for (int i = 0; i < 40; ++i) {
            candidates.Add(word());
        }
        const std::string written = word();
        List<std::string> expected;
        // A word that is itself a candidate, in the same letter case, expects no suggestions.
        if (!candidates.Contains(written)) {
            // Starts at the most edits allowed, 1 for words of up to five letters and 2 for six to
            // eight, and only falls from there. If no candidate is that near, none equals `best`
            // below and the expected list stays empty.
            int best = std::max(1, static_cast<int>(written.size()) / 3);
            for (const std::string& candidate : candidates.Span()) {
                best = std::min(best, EditsBetween(written, candidate));
            }
            for (const std::string& candidate : candidates.Span()) {
                // A candidate drawn more than once is expected once, at its first place.
                if (EditsBetween(written, candidate) == best && !expected.Contains(candidate)) {
                    expected.Add(candidate);
                }
            }
        }
        EXPECT_EQ(NearestSpellings(written, candidates), expected) << written;
    }
}

TEST(SpellingTest, AnEnumerationWrittenAsANameIsToldItsNumberOrItsChoices) {
    const TypeInfo& type = TypeOf<LogLevel>();
    // Letter case is ignored in finding the number, as it is for suggestions.
    EXPECT_EQ(EnumNumberNamed(type, "warning"), 1);
    EXPECT_EQ(EnumMistake(type, "Warning"),
              "\"Warning\" is written as its number, 1 (LogLevel: 0 Info, 1 Warning, 2 Error)");
    EXPECT_EQ(EnumMistake(type, "Loud"),
              "\"Loud\" is no LogLevel; write one of its numbers (0 Info, 1 Warning, 2 Error)");
    // Two swapped letters are near enough for a suggestion, while "Loud" above is too far from
    // each of the names and gets only the choices.
    EXPECT_EQ(EnumMistake(type, "Warnign"),
              "\"Warnign\" is no LogLevel; did you mean Warning, written as its number, 1? (LogLevel: 0 Info, 1 "
              "Warning, 2 Error)");
}

TEST(FormatTest, DatePatterns) {
    // Seconds since the start of 1970 in UTC, falling on a leap day. The quarter second is exact
    // in a double, so the way back can be compared for equality.
    const auto time = CalendarTime::FromSeconds(1709211909.25);
    EXPECT_EQ(FormatDate(time, "yyyy-MM-dd HH:mm:ss.ff"), "2024-02-29 13:05:09.25");
    // Quoted letters are copied, so the first yy stays as text while the second becomes 24. A
    // single h counts to twelve, which turns 13 into 1 with PM.
    EXPECT_EQ(FormatDate(time, "dddd, MMM d 'yy' yy, h tt"), "Thursday, Feb 29 yy 24, 1 PM");
    EXPECT_EQ(time.ToSeconds(), 1709211909.25);
}

TEST(TextTest, ParsingTakesWholeValuesOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("1.5E-05"), 1.5e-5F);
    EXPECT_EQ(ParseFloat("-Infinity"), -kInfinite);
    EXPECT_EQ(ParseBool("tRUE"), true);
    // The last number is one more than kMaxInt: parsing refuses it, where ToInt would stop at the
    // limit. Spaces around a number and a single plus sign are accepted.
    for (const char* bad : {"", "1.5", "1x", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(bad)) << bad;
    }
    EXPECT_FALSE(ParseFloat("1,5"));
}

TEST(TextTest, ReplacementsRunInOrderAndNeverRescanTheirOwnResult) {
    EXPECT_EQ(Text::Replace("a%b%", "%", "%%"), "a%%b%%");
    // Each pair works on the result of the pairs before it: "%n %" becomes "50% %", and then both
    // percent signs turn into "!". Within one pair, the text just put in is not searched again, or
    // the line above would never end.
    EXPECT_EQ(Text::Replace("%n %", {{"%n", "50%"}, {"%", "!"}}), "50! !");
    // An empty text to search for is passed over, as it would match everywhere.
    EXPECT_EQ(Text::Replace("a%b", {{"", "x"}, {"%", "-"}}), "a-b");
    EXPECT_THAT(Text::Split(",a,", ','), testing::ElementsAre("", "a", ""));
}

TEST(TextTest, CountsCharactersAndToleratesBrokenBytes) {
    // Characters of one, two, three and four bytes: ten bytes in all, but a length of 4, and
    // substrings are cut by character.
    const std::string text = "aé漢😀";
    EXPECT_EQ(Utf8::Length(text), 4);
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "é漢");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    // Each broken byte becomes one U+FFFD, and decoding goes on after it. C0 80 is an overlong
    // form of zero and E6 BC lacks its third byte, so each pair gives two.
    EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE6\xBC"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(Text::ToUpper(text), "AÉ漢😀");
}

// A text of another encoding is found at its first byte that is no UTF-8; a U+FFFD written as such is UTF-8.
TEST(TextTest, TheFirstByteThatIsNoUtf8IsFound) {
    // Positions count bytes, not characters: in the fifth case é takes bytes 0 and 1, so the stray
    // E9 is at 2. A sequence cut short is reported at its first byte, as are an overlong form (C0
    // AF) and an encoded surrogate (ED A0 80).
    const std::pair<std::string, std::optional<std::size_t>> cases[] = {
        {"plain", std::nullopt},
        {"aé漢😀", std::nullopt},
        {"\xEF\xBF\xBD", std::nullopt},
        {"schlie\xDFt", 6},
        {"é\xE9", 2},
        {"ab\xC3", 2},
        {"\xC0\xAF", 0},
        {"x\xED\xA0\x80", 1},
        {"\x80", 0},
    };
    for (const auto& [text, first] : cases) {
        EXPECT_EQ(Utf8::FirstMalformed(text), first) << text;
    }
    EXPECT_EQ(Utf8::MalformedNamed("schlie\xDFt", 6, "data files are read"),
              "the byte DF is no UTF-8, as which data files are read; the file was most likely saved in Latin-1 or "
              "Windows-1252, where DF is \"ß\": save it as UTF-8");
    // Below A0, Windows-1252 and Latin-1 part, and the character is not guessed.
    EXPECT_EQ(Utf8::MalformedNamed("\x80", 0, "JSON is read"),
              "the byte 80 is no UTF-8, as which JSON is read: save it as UTF-8");
}

TEST(TextTest, NamesAreOrderedForReaders) {
    List<std::string> names{"Zebra", "éclair", "apple", "Banana", "ember"};
    // Case is ignored and é is placed as e, so "éclair" comes before "ember". Plain byte order
    // would put "Banana" and "Zebra" first and "éclair" last.
    names.Sort(CompareNames);
    EXPECT_THAT(names, testing::ElementsAre("apple", "Banana", "éclair", "ember", "Zebra"));
}

}  // namespace
