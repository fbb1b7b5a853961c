#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/out_of_step.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/data/xml_writer.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

constexpr std::string_view kExample =
    "<example level=\"3\" gold=\"-20\" >\n"
    "\t<_float speed=\"1.5\" scale=\"0.3333333\" />\n"
    "\t<_bool active=\"True\" />\n"
    "\t<_intarrays>\n"
    "\t\t<ids 1 2 3 />\n"
    "\t\t<empty />\n"
    "\t</_intarrays>\n"
    "\t<_floatarrays>\n"
    "\t\t<position 0 1.5 -2 />\n"
    "\t</_floatarrays>\n"
    "\t<_boolarrays>\n"
    "\t\t<flags True False />\n"
    "\t</_boolarrays>\n"
    "\t<_string>\n"
    "\t\t<title><![CDATA[5 < 6 & 7 > 2]]></title>\n"
    "\t</_string>\n"
    "\t<_stringarrays>\n"
    "\t\t<names>\n"
    "\t\t\t<0><![CDATA[a]]></0>\n"
    "\t\t\t<1><![CDATA[b c]]></1>\n"
    "\t\t</names>\n"
    "\t</_stringarrays>\n"
    "\t<_texture2d icon=\"0\" />\n"
    "\t<_audioclip hitSound=\"0\" />\n"
    "\t<_eventasset onUse=\"0\" />\n"
    "\t<stats hp=\"10\" >\n"
    "\t\t<_float regen=\"0.25\" />\n"
    "\t</stats>\n"
    "\t<_subarrays>\n"
    "\t\t<slots>\n"
    "\t\t\t<0>\n"
    "\t\t\t\t<_string>\n"
    "\t\t\t\t\t<item><![CDATA[Sword]]></item>\n"
    "\t\t\t\t</_string>\n"
    "\t\t\t</0>\n"
    "\t\t\t<1></1>\n"
    "\t\t</slots>\n"
    "\t</_subarrays>\n"
    "</example>\n";

struct ExampleAssets {
    Ref<Texture> icon = Make<Texture>();
    Ref<AudioClip> hitSound = Make<AudioClip>();
    Ref<QarnGameEvent> onUse = Make<QarnGameEvent>();
};

Ref<DataObject> Example(const ExampleAssets& assets) {
    auto data = Make<DataObject>();
    data->Set("level", 3);
    data->Set("gold", -20);
    data->Set("speed", 1.5F);
    data->Set("scale", 1.0F / 3);
    data->Set("active", true);
    data->Set("ids", List<int>{1, 2, 3});
    data->Set("empty", List<int>());
    data->Set("position", List<float>{0, 1.5F, -2});
    data->Set("flags", List<bool>{true, false});
    data->Set("title", "5 < 6 & 7 > 2");
    data->Set("names", List<std::string>{"a", "b c"});
    data->Set("icon", assets.icon);
    data->Set("hitSound", assets.hitSound);
    data->Set("onUse", assets.onUse);
    auto stats = Make<DataObject>();
    stats->Set("hp", 10);
    stats->Set("regen", 0.25F);
    data->Set("stats", stats);
    auto sword = Make<DataObject>();
    sword->Set("item", "Sword");
    data->Set("slots", List<Ref<DataObject>>{sword, nullptr});
    return data;
}

std::string WithoutAssetLines(std::string_view text) {
    std::string kept;
    for (const std::string& line : Text::Split(text, '\n')) {
        if (!line.starts_with("\t<_texture2d") && !line.starts_with("\t<_audioclip") &&
            !line.starts_with("\t<_eventasset")) {
            kept += line + "\n";
        }
    }
    return kept.substr(0, kept.size() - 1);
}

Ref<DataObject> Read(std::string_view text, Ref<AssetLookUp> lookUp = {}) {
    return XMLParser(text, lookUp).Parse();
}

TEST(XMLTextTest, TheWriterKeepsItsLayoutToTheByte) {
    const ExampleAssets assets;
    auto file = Example(assets)->GetDataFile("example", /*encrypt=*/false);
    EXPECT_EQ(file->xmlData, kExample);
    EXPECT_EQ(file->name, "example");
    EXPECT_EQ(file->lookUp->textures, (List<Ref<Texture>>{assets.icon}));
    EXPECT_EQ(file->lookUp->audioClips, (List<Ref<AudioClip>>{assets.hitSound}));
    EXPECT_EQ(file->lookUp->eventAssets.Count(), 1);
    EXPECT_EQ(Example(assets)->ToXML("example"), WithoutAssetLines(kExample));
}

/// Each line of the text a number of tabs further in.
std::string Indented(std::string_view text, int tabs) {
    std::string indented;
    for (const std::string& line : Text::Split(text, '\n')) {
        if (!line.empty()) {
            indented += std::string(static_cast<std::size_t>(tabs), '\t') + line + "\n";
        }
    }
    return indented;
}

// The writer lays out objects of one shape alike, so each element of a list must still come out as it does written
// alone: with its own values, its own kinds and order of keys, at its own depth.
TEST(XMLTextTest, EachObjectIsWrittenAsItIsAloneWhateverWasWrittenBeforeIt) {
    const auto element = [](auto... fill) {
        auto data = Make<DataObject>();
        (fill(*data), ...);
        return data;
    };
    const auto number = [](std::string key, auto value) { return [=](DataObject& data) { data.Set(key, value); }; };
    const auto text = [](std::string key, std::string value) {
        return [=](DataObject& data) { data.Set(key, std::string_view(value)); };
    };
    const auto child = [](std::string key, Ref<DataObject> value) {
        return [=](DataObject& data) { data.Set(key, value); };
    };
    const auto like = [&](int n, const std::string& t) { return element(number("n", n), text("t", t)); };
    List<Ref<DataObject>> inner{like(7, "in"), like(8, "]]>"), nullptr};
    const List<Ref<DataObject>> elements{
        like(1, "a"),
        like(2, "b]]>c"),
        element(number("n", 3.5F), text("t", "float")),
        element(text("t", "order"), number("n", 4)),
        element(number("n", true), text("t", "bool")),
        element(number("n", 5), text("t", "more"), child("c", like(6, "child"))),
        nullptr,
        Make<DataObject>(),
        element(number("n", 9), [&](DataObject& data) { data.Set("inner", inner); }),
        like(10, "again"),
        element(number("n", 11), text("t", "x"),
                [](DataObject& data) {
                    data.Set("ids", List<int>{1, 2});
                }),
        like(12, ""),
    };
    // Past a megabyte of layouts, a shape not seen yet is laid out for its object alone.
    List<Ref<DataObject>> many = elements;
    for (int i = 0; i < 3000; ++i) {
        many.Add(element(number(std::string(300, 'k') + ToString(i), i), text("t", ToString(i))));
        many.Add(like(i, "after " + ToString(i)));
    }
    for (const auto& list : {elements, many}) {
        auto whole = Make<DataObject>();
        whole->Set("list", list);
        std::string expected = "<x>\n\t<_subarrays>\n\t\t<list>\n";
        for (int i = 0; i < list.Count(); ++i) {
            const std::string name = ToString(i);
            expected += list[i] ? Indented(list[i]->ToXML(name), 3) : "\t\t\t<" + name + "></" + name + ">\n";
        }
        expected += "\t\t</list>\n\t</_subarrays>\n</x>\n";
        EXPECT_EQ(whole->ToXML("x"), expected) << list.Count();
    }
}

TEST(XMLTextTest, AWrittenTextTakesPiecesIntoTheRoomBeforeItAndNoMore) {
    WrittenText text(std::string_view("<a>b"));
    text.Insert(2, " k=\"1\" ");
    text.Insert(0, "x");
    text.Insert(text.View().size(), "!");
    EXPECT_EQ(text.View(), "x<a k=\"1\" >b!");
    const std::string tooLong(XMLWriter::kRoomBefore, 'y');
    EXPECT_THROW(text.Insert(0, tooLong), Error);
    EXPECT_THROW(text.Insert(text.View().size() + 1, "z"), Error);
    EXPECT_EQ(text.View(), "x<a k=\"1\" >b!");
}

TEST(XMLTextTest, TheExampleReadsBackWithAndWithoutItsAssets) {
    const ExampleAssets assets;
    auto file = Example(assets)->GetDataFile("example", /*encrypt=*/false);
    auto read = file->ToDataObject();
    EXPECT_FALSE(file->IsDamaged());
    EXPECT_EQ(read->ToXML("example"),
              Text::Replace(WithoutAssetLines(kExample), "\t\t\t<1></1>\n", "\t\t\t<1>\n\t\t\t</1>\n"));
    EXPECT_EQ(read->GetOr("scale", 0.0F), 0.3333333F);
    Ref<Texture> icon;
    EXPECT_TRUE(read->Get("icon", icon));
    EXPECT_EQ(icon, assets.icon);
    const auto slots = read->GetFileArray("slots");
    ASSERT_EQ(slots.Count(), 2);
    EXPECT_TRUE(slots[1] && slots[1]->IsEmpty()) << "a missing entry comes back empty";
    EXPECT_EQ(read->GetFile("stats")->GetOr("regen", 0.0F), 0.25F);
    EXPECT_EQ(file->ToDataObject(), read) << "read once and shared";

    auto bare = Read(kExample);
    for (const auto kind : {DataKind::Texture, DataKind::AudioClip, DataKind::EventAsset}) {
        EXPECT_TRUE(bare->Keys(kind).IsEmpty());
    }
    auto unresolved = Read(kExample, Make<AssetLookUp>());
    Ref<Texture> missing = Make<Texture>();
    EXPECT_TRUE(unresolved->Get("icon", missing));
    EXPECT_TRUE(missing.IsNull());
}

TEST(XMLTextTest, FloatsAreWrittenWithSevenDigits) {
    struct Case {
        float value;
        std::string_view text;
    };
    for (auto [value, text] : {Case{1.5F, "1.5"}, Case{1.0F / 3, "0.3333333"}, Case{12345678, "1.234568E+07"},
                               Case{0.0001F, "0.0001"}, Case{0.00001F, "1E-05"}, Case{0.000015F, "1.5E-05"},
                               Case{-2, "-2"}, Case{std::numeric_limits<float>::infinity(), "Infinity"}}) {
        auto data = Make<DataObject>();
        data->Set("v", value);
        EXPECT_EQ(data->ToXML("x"), "<x>\n\t<_float v=\"" + std::string(text) + "\" />\n</x>\n");
        EXPECT_EQ(Read(data->ToXML("x"))->GetOr("v", 0.0F), ParseFloat(text).value()) << text;
    }
}

/// A list `v` of `elements`, parted by spaces, tabs, line breaks and runs of them in turn, so that an element of any
/// form stands before each kind of end.
std::string ListOf(std::string_view kind, const List<std::string>& elements) {
    static constexpr std::string_view kParts[] = {" ", "\t", "  ", "\n", " \r\n"};
    std::string text = "<x>\n\t<" + std::string(kind) + ">\n\t\t<v ";
    for (int i = 0; i < elements.Count(); ++i) {
        text += elements[i] + std::string(kParts[i % std::size(kParts)]);
    }
    return text + "/>\n\t</" + std::string(kind) + ">\n</x>\n";
}

/// `texts` read in float lists give what the general parser gives for each, bit for bit: all in one list, and each
/// first in a list of its own, before an element that any reader takes.
void ExpectFloatListAsParsed(const List<std::string>& texts) {
    const auto expectBits = [](const List<std::string>& elements, const List<float>& expected) {
        const List<float> read = Read(ListOf("_floatarrays", elements))->GetOr("v", List<float>());
        ASSERT_EQ(read.Count(), expected.Count()) << elements[0];
        for (int i = 0; i < expected.Count(); ++i) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read[i]), std::bit_cast<std::uint32_t>(expected[i])) << elements[i];
        }
    };
    List<std::string> elements;
    List<float> expected;
    for (const std::string& each : texts) {
        if (const auto value = ParseFloat(each)) {
            elements.Add(each);
            expected.Add(*value);
            expectBits({each, "2"}, {*value, 2});
        }
    }
    expectBits(elements, expected);
}

TEST(XMLTextTest, WholeNumberFloatsReadToTheSameBitsAsAnyOther) {
    const List<std::string> texts{"0", "-0", "7", "-60", "0012", "16777217", "-999999999", "1234567890"};
    for (const std::string& text : texts) {
        const float read = Read("<x>\n\t<_float v=\"" + text + "\" />\n</x>\n")->GetOr("v", 1.0F);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(ParseFloat(text).value())) << text;
    }
    ExpectFloatListAsParsed(texts);
}

/// Ints in a head and in a list read as the general parser reads them, around nine digits and with signs.
TEST(XMLTextTest, IntsReadAsTheGeneralParserReadsThem) {
    const List<std::string> texts{"0",          "-0",         "7",          "-60",         "0012",       "123456789",
                                  "-123456789", "999999999",  "1234567890", "-2147483648", "2147483647", "+5",
                                  "000000001",  "0000000001", "-000000007", "-1234567890"};
    std::string head = "<x ";
    List<int> expected;
    for (int i = 0; i < texts.Count(); ++i) {
        head += "v" + ToString(i) + "=\"" + texts[i] + "\" ";
        expected.Add(ParseInt(texts[i]).value());
    }
    const auto read = Read(head + ">\n</x>\n");
    for (int i = 0; i < texts.Count(); ++i) {
        EXPECT_EQ(read->GetOr("v" + ToString(i), 99), expected[i]) << texts[i];
    }
    EXPECT_EQ(Read(ListOf("_intarrays", texts))->GetOr("v", List<int>()), expected);
    for (int i = 0; i < texts.Count(); ++i) {
        EXPECT_EQ(Read(ListOf("_intarrays", {texts[i], "2"}))->GetOr("v", List<int>()), (List<int>{expected[i], 2}))
            << texts[i];
    }
}

TEST(XMLTextTest, FractionsReadToTheSameBitsAsTheGeneralParserGives) {
    List<std::string> texts{"0.1", "-0.0", "0.5", "-0.25", "1.5", "0.3333333", "9999.999", "1234.567", "0.0000001",
                            "00.50", "1.", ".5", "1.5E-05", "-1.234568E+07", "12345.678", "0.33333333", "-.5",
                            // Eight digits are more than a float holds, and two points are no number.
                            "1677721.7", "167772.73", "1.2.3", "1..5",
                            // Where the digits, signs and points of a value end, around nine characters.
                            "123456789", "-123456789", "1234567890", "123456.7", "-123456.7", "1234567.", "12.345678",
                            "1.5.", "1.5-", "1-2", "--1", "-", ".", "-.", "0.", "-0.5", "5-", "-0", "00000000.1"};
    // Every fraction of up to four digits, and a spread of seven-digit ones: a rounding that differs shows in some.
    for (int whole = 0; whole < 10000; ++whole) {
        const std::string digits = ToString(whole);
        texts.Add("0." + digits);
        texts.Add(digits.substr(0, 1) + "." + digits);
    }
    for (int whole = 1; whole < 10000000; whole += 9973) {
        const std::string digits = ToString(whole);
        texts.Add(digits.substr(0, digits.size() / 2) + "." + digits.substr(digits.size() / 2));
        texts.Add("-0." + digits);
    }
    std::string text = "<x>\n\t<_float ";
    List<float> expected;
    for (const std::string& each : texts) {
        if (const auto value = ParseFloat(each)) {
            text += "v" + ToString(expected.Count()) + "=\"" + each + "\" ";
            expected.Add(*value);
        } else {
            EXPECT_FALSE(Read("<x>\n\t<_float v=\"" + each + "\" />\n</x>\n")->Contains<float>("v")) << each;
            EXPECT_TRUE(TestLog::TakeError("Error while parsing XML data: ")) << each;
        }
    }
    text += "/>\n</x>\n";
    auto read = Read(text);
    for (int i = 0; i < expected.Count(); ++i) {
        const float got = read->GetOr("v" + ToString(i), 99.0F);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected[i])) << i;
    }
    ExpectFloatListAsParsed(texts);
}

/// A list's numbers are kept a few at a time: lists of every length around that read back whole, each beside the
/// others and the texts kept between them.
TEST(XMLTextTest, NumberListsOfAnyLengthReadBackWhole) {
    auto data = Make<DataObject>();
    for (int length = 0; length <= 40; ++length) {
        List<int> ints;
        List<float> floats;
        List<bool> bools;
        for (int i = 0; i < length; ++i) {
            ints.Add(length * 100 - i);
            floats.Add(static_cast<float>(length) + static_cast<float>(i) / 4);
            bools.Add((length + i) % 3 == 0);
        }
        const std::string named = ToString(length);
        data->Set("i" + named, ints);
        data->Set("f" + named, floats);
        data->Set("b" + named, bools);
        data->Set("t" + named, "text " + named);
    }
    const auto read = Read(data->ToXML("x"));
    for (int length = 0; length <= 40; ++length) {
        const std::string named = ToString(length);
        EXPECT_EQ(read->GetOr("i" + named, List<int>()), data->GetOr("i" + named, List<int>())) << length;
        EXPECT_EQ(read->GetOr("f" + named, List<float>()), data->GetOr("f" + named, List<float>())) << length;
        EXPECT_EQ(read->GetOr("b" + named, List<bool>()), data->GetOr("b" + named, List<bool>())) << length;
        EXPECT_EQ(read->GetOr("t" + named, ""), "text " + named) << length;
    }
}

/// A text's end mark is looked for many characters at a time: texts of every length around that, full of brackets
/// and of the mark itself, read back whole in the writer's layout and in another, and one without its mark has no end
/// wherever it is cut.
TEST(XMLTextTest, TextsOfAnyLengthReadBackWhole) {
    for (int length = 0; length <= 72; ++length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            text += "ab]]c]>]]]>d"[(i * 5 + length) % 12];
        }
        auto data = Make<DataObject>();
        data->Set("t", text);
        data->Set("u", "]" + text + "]");
        const std::string written = data->ToXML("x");
        auto read = Read(written);
        EXPECT_EQ(read->GetOr("t", ""), text) << length;
        EXPECT_EQ(read->GetOr("u", ""), "]" + text + "]") << length;

        std::string spaced = written;
        for (std::size_t at = 0; (at = spaced.find("<t>", at)) != std::string::npos;) {
            spaced.replace(at, 3, "<t a=\"1\" >");
        }
        EXPECT_EQ(Read(spaced)->GetOr("t", ""), text) << length;

        const std::string cut = text.substr(0, text.find("]]>"));
        const std::string unended =
            "<x>\n<_string>\n<t><![CDATA[" + cut + "\n</_string>\n</x>\n" + std::string(40, ' ');
        XMLParser parser(unended);
        parser.Quiet();
        parser.Parse();
        ASSERT_TRUE(parser.Damage()) << length;
        EXPECT_EQ(parser.Damage()->offset, static_cast<std::ptrdiff_t>(unended.find("<![CDATA"))) << length;
        EXPECT_THAT(parser.Damage()->cause, testing::HasSubstr("A text has no end")) << length;
    }
}

TEST(XMLTextTest, TheReaderAcceptsWhatTheLayoutAllows) {
    auto data = Read(
        "<x>\n<_bool a=\"true\" b=\"FALSE\" />\n<_float f=\"1.5E-05\" />\n<_stringarrays>\n<list>\n"
        "<5><![CDATA[first]]></5>\n<9><![CDATA[second]]></9>\n<2><![CDATA[third]]></2>\n</list>\n"
        "</_stringarrays>\n<_other n=\"4\" >\n</_other>\n<_float g=\"2\" />\n</x>\n");
    EXPECT_EQ(data->GetOr("a", false), true);
    EXPECT_EQ(data->GetOr("b", true), false);
    EXPECT_EQ(data->GetOr("f", 0.0F), 1.5E-05F);
    EXPECT_EQ(data->GetOr("g", 0.0F), 2) << "a kind may have several sections";
    EXPECT_EQ(data->GetOr("list", List<std::string>()), (List<std::string>{"first", "second", "third"}));
    EXPECT_EQ(data->GetFile("_other")->GetOr("n", 0), 4);

    auto empty = Read(Make<DataObject>()->ToXML("x"));
    EXPECT_EQ(Make<DataObject>()->ToXML("x"), "<x>\n</x>\n");
    EXPECT_TRUE(empty->IsEmpty());

    // Longer numbers and signs are read too.
    auto head = Read("<x a=\"-20\" b=\"1234567890\" d=\"+5\" e=\"-0\" >\n</x>\n");
    EXPECT_EQ(head->ToXML("x"), "<x a=\"-20\" b=\"1234567890\" d=\"5\" e=\"0\" >\n</x>\n");
}

/// What a hand writes where the writer puts one space, read as the writer's text would be: a value or a list's element
/// followed by '>', "/>", a tab, a line break or several spaces, attributes on lines of their own, spaces around '=',
/// and an object or a section that closes itself.
TEST(XMLTextTest, WhatAHandWritesForTheLayoutReadsAsTheWriterMeansIt) {
    struct Case {
        std::string_view text;
        std::string_view read;  // as the writer puts it
    };
    for (auto [text, read] : {
             Case{"<x>\n<0 statusID=\"1\" value=\"30\">\n</0>\n</x>\n",
                  "<x>\n\t<0 statusID=\"1\" value=\"30\" >\n\t</0>\n</x>\n"},
             Case{"<x>\n<_float value=\"25\"/>\n<_bool a=\"True\"/>\n</x>\n",
                  "<x>\n\t<_float value=\"25\" />\n\t<_bool a=\"True\" />\n</x>\n"},
             Case{"<x>\n<_intarrays>\n<ids 1 2 3/>\n<none/>\n<more 4>\n</_intarrays>\n</x>\n",
                  "<x>\n\t<_intarrays>\n\t\t<ids 1 2 3 />\n\t\t<none />\n\t\t<more 4 />\n\t</_intarrays>\n</x>\n"},
             Case{"<x>\n<_floatarrays>\n<position 3 0 -3>\n</_floatarrays>\n</x>\n",
                  "<x>\n\t<_floatarrays>\n\t\t<position 3 0 -3 />\n\t</_floatarrays>\n</x>\n"},
             Case{"<x\ta=\"1\"\tb=\"2\"\t>\n<_intarrays>\n<ids\t1\t2\t/>\n<more 3\n  4\r\n5   6 "
                  "/>\n</_intarrays>\n</x>\n",
                  "<x a=\"1\" b=\"2\" >\n\t<_intarrays>\n\t\t<ids 1 2 />\n\t\t<more 3 4 5 6 "
                  "/>\n\t</_intarrays>\n</x>\n"},
             Case{"<x>\n\t<_float\n\t\tspeed=\"1.5\"\n\t\tscale = "
                  "\"2\"\n\t/>\n\t<stats\n\t\thp=\"10\"\n\t>\n\t</stats>\n</x>\n",
                  "<x>\n\t<_float speed=\"1.5\" scale=\"2\" />\n\t<stats hp=\"10\" >\n\t</stats>\n</x>\n"},
             Case{"<x>\n<_texture2d/>\n<_eventasset/>\n<_float f=\"1\"/>\n<_other/>\n</x>\n",
                  "<x>\n\t<_float f=\"1\" />\n\t<_other>\n\t</_other>\n</x>\n"},
             Case{"<x>\n<stats/>\n<more n=\"1\" />\n<_intarrays/>\n<_bool b=\"False\" />\n</x>\n",
                  "<x>\n\t<_bool b=\"False\" />\n\t<stats>\n\t</stats>\n\t<more n=\"1\" >\n\t</more>\n</x>\n"},
             Case{"<x>\r\n<_string>\r\n<t>\r\n<![CDATA[a b]]>\r\n</t>\r\n</_string>\r\n</x>\r\n",
                  "<x>\n\t<_string>\n\t\t<t><![CDATA[a b]]></t>\n\t</_string>\n</x>\n"},
             // An editor that ends its lines in two characters ends a text's lines so too; the writer's file keeps
             // them as they are.
             Case{"<x>\r\n<_string>\r\n<t><![CDATA[Gains:\r\n%m\r\n]]></t>\r\n<u><![CDATA[a]]]]><![CDATA[>\r\nb]]>"
                  "</u>\r\n</_string>\r\n<_stringarrays>\r\n<l>\r\n<0><![CDATA[c\r\nd\re]]></0>\r\n</l>\r\n"
                  "</_stringarrays>\r\n</x>\r\n",
                  "<x>\n\t<_string>\n\t\t<t><![CDATA[Gains:\n%m\n]]></t>\n\t\t<u><![CDATA[a]]]]><![CDATA[>\nb]]></u>\n"
                  "\t</_string>\n\t<_stringarrays>\n\t\t<l>\n\t\t\t<0><![CDATA[c\nd\re]]></0>\n\t\t</l>\n"
                  "\t</_stringarrays>\n</x>\n"},
             Case{"<x>\n\t<_string>\n\t\t<t><![CDATA[a\r\nb]]></t>\n\t</_string>\n</x>\n",
                  "<x>\n\t<_string>\n\t\t<t><![CDATA[a\r\nb]]></t>\n\t</_string>\n</x>\n"},
             // A section's name with spaces after it, as an object's may have, is the section's.
             Case{
                 "<x>\n<_intarrays />\n<_string />\n<_subarrays />\n<_floatarrays />\n<_boolarrays />\n<_texture2d />\n"
                 "<stats hp=\"1\" />\n</x>\n",
                 "<x>\n\t<stats hp=\"1\" >\n\t</stats>\n</x>\n"},
             Case{"<x>\n<_floatarrays >\n<f 1.5 />\n</_floatarrays>\n<_boolarrays\t>\n<b True "
                  "/>\n</_boolarrays>\n</x>\n",
                  "<x>\n\t<_floatarrays>\n\t\t<f 1.5 />\n\t</_floatarrays>\n\t<_boolarrays>\n\t\t<b True />\n"
                  "\t</_boolarrays>\n</x>\n"},
             Case{"<x>\n<_intarrays >\n<ids 1 2 />\n</_intarrays >\n<_string\n>\n<t ><![CDATA[a]]></t "
                  ">\n</_string>\n</x>\n",
                  "<x>\n\t<_intarrays>\n\t\t<ids 1 2 "
                  "/>\n\t</_intarrays>\n\t<_string>\n\t\t<t><![CDATA[a]]></t>\n\t</_string>\n</x>\n"},
             // A tag that holds all it says, written as a pair with nothing between, as an empty element may be.
             Case{"<x>\n<_float value=\"25\"></_float>\n<_bool a=\"True\" >\n</_bool >\n<_intarrays>\n"
                  "<ids 1 2 3></ids>\n<none></none>\n<more 4 />\n</_intarrays>\n</x>\n",
                  "<x>\n\t<_float value=\"25\" />\n\t<_bool a=\"True\" />\n\t<_intarrays>\n\t\t<ids 1 2 3 />\n"
                  "\t\t<none />\n\t\t<more 4 />\n\t</_intarrays>\n</x>\n"},
             // An object's closing tag after its head is its own, whose name may begin as a section's does.
             Case{
                 "<x>\n<_q ></_q>\n<_float f=\"1\" />\n<_r >\n</_r>\n<_ints a=\"1\" ></_ints>\n</x>\n",
                 "<x>\n\t<_float f=\"1\" />\n\t<_q>\n\t</_q>\n\t<_r>\n\t</_r>\n\t<_ints a=\"1\" >\n\t</_ints>\n</x>\n"},
         }) {
        XMLParser parser(text);
        const auto data = parser.Parse();
        EXPECT_TRUE(parser.IsComplete()) << text << (parser.Damage() ? parser.Damage()->cause : "");
        EXPECT_EQ(data->ToXML("x"), read) << text;
    }
}

/// Whatever else departs from the layout is refused at its place, with what the format does not read: the file is
/// not complete, and the object keeps what came before.
/// A text that the reader refuses, the text at the place where it says the damage stands, and what it says of it.
struct Refusal {
    std::string_view text;
    std::string_view at;
    std::string_view cause;
};

/// Reads the text and expects it refused at the offset given, with the cause.
void ExpectRefusedAt(std::string_view text, std::size_t place, std::string_view cause) {
    XMLParser parser(text);
    parser.Quiet();
    parser.Parse();
    EXPECT_FALSE(parser.IsComplete()) << text;
    ASSERT_TRUE(parser.Damage()) << text;
    EXPECT_EQ(parser.Damage()->offset, static_cast<std::ptrdiff_t>(place)) << text;
    EXPECT_THAT(parser.Damage()->cause, testing::HasSubstr(std::string(cause))) << text;
}

/// Expects each text refused where its `at` first stands, or, where the cause is what follows the object, where it
/// first stands after the object.
void ExpectEachRefusedAtItsPlace(std::initializer_list<Refusal> cases) {
    for (const auto& [text, at, cause] : cases) {
        const bool follows = cause.starts_with("a data file holds one object");
        ExpectRefusedAt(text, text.find(at, follows ? text.find("</x>") + 4 : 0), cause);
    }
}

TEST(XMLTextTest, WhatTheLayoutDoesNotHoldIsRefusedAtItsPlace) {
    using Case = Refusal;
    ExpectEachRefusedAtItsPlace({
        Case{"<x>\n<_string>\n<title>Hello</title>\n<name><![CDATA[Bob]]></name>\n</_string>\n</x>\n", "Hello",
             "the text of title is not in a section: \"Hello</title>\" is not read; write "
             "<title><![CDATA[text]]></title>"},
        Case{"<x>\n<_string>\n<title/>\n</_string>\n</x>\n", "</_string>",
             "the text of title is not in a section: none stands before \"</_string>\"; an empty text is "
             "written <title><![CDATA[]]></title>"},
        Case{"<x>\n<_string>\n<t></t>\n</_string>\n</x>\n", "</t>",
             "the text of t is not in a section: none stands before \"</t>\";"},
        Case{"<x>\n<_string>\n<t><![CDATA[a]]>b</t>\n</_string>\n</x>\n", "b</t>",
             "after the text of t comes \"b</t>\" where its closing tag </t> belongs"},
        Case{"<x>\n<_stringarrays>\n<l>\n<0>one</0>\n</l>\n</_stringarrays>\n</x>\n", "one",
             "the text of 0 is not in a section"},
        Case{"<x>\n<_float f=\"1\" />\nloose words\n</x>\n", "loose", "data files hold no text between tags"},
        Case{"<x>\n<_float f=\"1\">2</_float>\n</x>\n", "2</", "data files hold no text between tags"},
        Case{"\xEF\xBB\xBF<x>\n</x>\n", "\xEF", "data files hold no byte-order mark (U+FEFF, which an editor"},
        Case{"\xFF\xFE<x>\n</x>\n", "\xFF",
             "data files are read as UTF-8, and this one is in UTF-16 (it begins with the bytes FF FE"},
        // The same bytes past the file's start are no mark of its encoding.
        Case{"<x>\n\xFF\xFE<_float f=\"1\" />\n</x>\n", "\xFF", "data files hold no text between tags"},
        Case{"<x>\n\t\xEF\xBB\xBF<_float f=\"1\" />\n</x>\n", "\xEF",
             "but at their very start: the one before \"<_float f=\"1\" />\" is not read"},
        Case{"<x>\n<_float f=\"1\" />>\n<_bool b=\"True\" />\n</x>\n", ">\n<_bool",
             "a '>' stands between tags, where it ends no tag: \">\" is not read"},
        Case{"<x>\n</x>\n<x>\n</x>\n", "<x>", "a data file holds one object, which ends at </x>: \"<x>\""},
        Case{"<x>\n</x>\n<0 id=\"5\" >\n", "<0", "a data file holds one object"},
        Case{"<x>\n</x>\n>", ">", "a data file holds one object"},
        Case{"<x a=\"1\" >\n</x> b=\"2\" >\n", "b=", "a data file holds one object"},
        Case{"<x gold=\"120 >\n</x>\n", "\"120", "the value of gold has no closing quote"},
        Case{"<x>\n<_float speed=\"1.5 />\n</x>\n", "\"1.5", "the value of speed has no closing quote"},
        Case{"<x a=\"1 b=\"2\" >\n</x>\n", "\"1", "the value of a has no closing quote"},
        Case{"<x>\n<_float f=\"1\" g=2 />\n</x>\n", "2 />", "the value of g has no opening quote"},
        Case{"<x>\n<_bool t=True />\n</x>\n", "True", "the value of t has no opening quote"},
        Case{"<x a='1' >\n</x>\n", "'1'", "the value of a is in single quotes"},
        Case{"<x a=\"1\"b=\"2\" >\n</x>\n", "b=", "after the value of a comes \"b=\"2\" >\""},
        Case{"<x a=\"1\" b >\n</x>\n", "b >", "the attribute b has no value"},
        Case{"<x =\"1\" >\n</x>\n", "=", "an attribute has no name"},
        Case{"<x>\n<_float f=\"1 2\" />\n</x>\n", "f=", "\"1 2\""},
        Case{"<x type=\"x\">\n</x>\n", "type=", "type=\"x\": \"x\" is not a number"},
        Case{"<x>\n<!-- a note -->\n<_float f=\"1\" />\n</x>\n", "<!--",
             "data files hold no comments: \"<!-- a note -->\" is not read"},
        Case{"<!-- a note -->\n<x>\n</x>\n", "<!--", "data files hold no comments"},
        Case{"<x>\n</x>\n<!-- the end -->\n", "<!--", "data files hold no comments: \"<!-- the end -->\""},
        Case{"<?xml version=\"1.0\"?>\n<x>\n</x>\n", "<?xml", "data files hold no declarations"},
        Case{"<!DOCTYPE doc>\n<x>\n</x>\n", "<!DOCTYPE", "data files hold no DOCTYPE"},
        Case{"<x>\n<![CDATA[a]]>\n</x>\n", "<![CDATA", "a text section stands only after the tag of its key"},
        Case{"<x a=\"&#49;\" >\n</x>\n", "a=", "data files hold no entities such as &amp;: \"&#49;\""},
        Case{"<x>\n<_intarrays>\n<ids 1 &amp; 2 />\n</_intarrays>\n</x>\n", "<ids", "data files hold no entities"},
        Case{"<x>\n<b\n<_float v=\"1\" />\n</b>\n</x>\n", "<b", "the tag <b has no '>' before the next tag"},
    });

    // A refusal is told where the reading has lost the place of the tag too.
    XMLParser lost("<><0>><0><0><!>");
    lost.Quiet();
    EXPECT_NO_THROW(lost.Parse());
    EXPECT_FALSE(lost.IsComplete());

    // What came before the place is kept.
    XMLParser parser("<x a=\"1\" >\n<_float f=\"2\" />\n<!-- note -->\n<_float g=\"3\" />\n</x>\n");
    parser.Quiet();
    const auto data = parser.Parse();
    EXPECT_EQ(data->GetOr("a", 0), 1);
    EXPECT_EQ(data->GetOr("f", 0.0F), 2);
}

// A value written as a hand writes a number or a flag, but not in the format's form, is refused at its attribute with
// its key and the form to write; a section's tag in other letters is read as an object, whose values are whole numbers.
TEST(XMLTextTest, AValueInAFormTheFormatDoesNotReadIsRefusedWithItsKeyAndTheFormToWrite) {
    using Case = Refusal;
    ExpectEachRefusedAtItsPlace({
        Case{"<x>\n<_float price=\"1,5\" />\n</x>\n", "price",
             "price=\"1,5\": \"1,5\" is no number: a fraction is written after a point, as 1.5"},
        Case{"<x>\n<_float rate=\"10%\" />\n</x>\n", "rate",
             "rate=\"10%\": \"10%\" is no number: write the number alone, without the %"},
        // A key given twice in a tag, or in an object, is refused at its second place.
        Case{"<x>\n<0 value=\"30\" value=\"40\" >\n</0>\n</x>\n", "value=\"40",
             "the key value is given again in its object, where each key is given once: the object keeps its first "
             "value"},
        Case{"<x>\n<_bool a=\"True\" />\n<_bool a=\"False\" />\n</x>\n", "a=\"False", "the key a is given again"},
        Case{"<x>\n<_string>\n<t><![CDATA[a]]></t>\n<t><![CDATA[b]]></t>\n</_string>\n</x>\n", "</t>\n</_string",
             "the key t is given again"},
        Case{"<x>\n<_float delay=\"2s\" />\n</x>\n", "delay",
             "delay=\"2s\": \"2s\" is no number: write the number alone, without its unit, as 2"},
        Case{"<x width=\"10 px\" >\n</x>\n", "width",
             "\"10 px\" is no whole number: write the number alone, without its unit, as 10"},
        Case{"<x>\n<_float angle=\"90\xc2\xb0\" />\n</x>\n", "angle", "without its unit, as 90"},
        Case{"<x gold=\"1_000\" >\n</x>\n", "gold",
             "gold=\"1_000\": \"1_000\" is no whole number: write the digits without separators, as 1000"},
        Case{"<x>\n<_float f=\"1 000\" />\n</x>\n", "f=",
             "\"1 000\" is no number: write the digits without "
             "separators, as 1000"},
        Case{"<x mask=\"0x10\" >\n</x>\n", "mask",
             "\"0x10\" is no whole number: numbers are written in decimal digits: 0x10 is 16"},
        Case{"<x level=\"3.0\" >\n</x>\n", "level",
             "level=\"3.0\": \"3.0\" is no whole number: a whole number has no point or exponent: write 3"},
        Case{"<x level=\"1e3\" >\n</x>\n", "level", "a whole number has no point or exponent: write 1000"},
        Case{"<x level=\"2.5\" >\n</x>\n", "level", "the value holds a fraction, where a whole number belongs"},
        Case{"<x level=\"1.5e9\" >\n</x>\n", "level", "no point or exponent: write 1500000000"},
        Case{"<x gold=\"10000000000\" >\n</x>\n", "gold",
             "\"10000000000\" is no whole number: whole numbers run from -2147483648 to 2147483647"},
        Case{"<x gold=\"-2147483649\" >\n</x>\n", "gold", "whole numbers run from -2147483648 to 2147483647"},
        Case{"<x level=\"\" >\n</x>\n", "level", "\"\" is no whole number: the value is empty"},
        Case{"<x>\n<_float f=\"fast\" />\n</x>\n", "f=", "f=\"fast\": \"fast\" is no number"},
        Case{"<x>\n<_float f=\"1e40\" />\n</x>\n",
             "f=", "f=\"1e40\": \"1e40\" is no number: numbers run from -3.4e38 to 3.4e38"},
        Case{"<x>\n<_floatarrays>\n<position 1 -2e39 0 />\n</_floatarrays>\n</x>\n", "<position",
             "\"-2e39\" is no number: numbers run from -3.4e38 to 3.4e38"},
        Case{"<x>\n<_bool sellable=\"yes\" />\n</x>\n", "sellable",
             "sellable=\"yes\": \"yes\" is no flag: a flag is written True or False"},
        Case{"<x>\n<_bool sellable=\"1\" />\n</x>\n", "sellable", "\"1\" is no flag"},
        Case{"<x>\n<_Bool sellable=\"True\" />\n</x>\n", "sellable",
             "sellable=\"True\": \"True\" is no whole number; <_Bool> is read as an object, whose tag's values "
             "are whole numbers: did you mean <_bool>?"},
        Case{"<x>\n<_FLOAT value=\"1.5\" />\n</x>\n", "value", "did you mean <_float>?"},
        // A flag, a text or an entry's name written in an object's tag, among its whole numbers, where a class
        // stores the key so, is told where it stands or how it is written.
        Case{"<x blockPlayer=\"True\" >\n</x>\n", "blockPlayer",
             "blockPlayer=\"True\": \"True\" is no whole number; a flag is written in a _bool section, as <_bool "
             "blockPlayer=\"True\" />"},
        Case{"<x name=\"Potion\" >\n</x>\n", "name",
             "name=\"Potion\": \"Potion\" is no whole number; a text is written in a _string section, as "
             "<_string><name><![CDATA[Potion]]></name></_string>"},
        Case{"<x statusID=\"Health\" >\n</x>\n", "statusID",
             "statusID=\"Health\": \"Health\" is no whole number; statusID is an index into a registry, written as "
             "the number of its entry, counted from 0, and not as the entry's name"},
    });
    // The forms that the format reads besides the writer's are kept.
    XMLParser parser("<x a=\"+2\" b=\" 3\" >\n<_float f=\".5\" g=\"1e3\" h=\"-0\" />\n<_bool t=\"true\" />\n</x>\n");
    const auto data = parser.Parse();
    EXPECT_TRUE(parser.IsComplete());
    EXPECT_EQ(data->GetOr("a", 0), 2);
    EXPECT_EQ(data->GetOr("b", 0), 3);
    EXPECT_EQ(data->GetOr("f", 0.0F), 0.5F);
    EXPECT_EQ(data->GetOr("g", 0.0F), 1000.0F);
    EXPECT_TRUE(data->GetOr("t", false));
}

// A list's entries are read in the order they stand: an entry whose tag says another index, as a hand numbers them
// from 1, in another order or with one left out, is read as that order says and warned of, once in each list.
TEST(XMLTextTest, AListEntryWhoseTagIsNotItsIndexIsWarnedOfOnceInItsList) {
    const auto told = [](std::string_view text) {
        XMLParser parser(text);
        const auto data = parser.Parse();
        EXPECT_TRUE(parser.IsComplete()) << text;
        List<std::string> found;
        for (const XMLFault& mismatch : parser.Mismatches()) {
            found.Add(ToString(static_cast<int>(mismatch.offset)) + ": " + mismatch.cause);
        }
        return found;
    };
    const auto at = [](std::string_view text, std::string_view part) {
        return ToString(static_cast<int>(text.find(part))) + ": ";
    };
    const std::string rest =
        "a list's entries are read in the order they stand, counted from 0, whatever their tags say";
    for (auto [text, first, cause] : {
             std::tuple{"<x>\n<_subarrays>\n<l>\n<0 n=\"1\" >\n</0>\n<1>\n</1>\n</l>\n</_subarrays>\n</x>\n", "", ""},
             std::tuple{"<x>\n<_subarrays>\n<l>\n<1 n=\"1\" >\n</1>\n<2>\n</2>\n</l>\n</_subarrays>\n</x>\n", "<1 n",
                        "the entry <1> of l is read as its entry 0: "},
             std::tuple{"<x>\n<_subarrays>\n<l>\n<0>\n</0>\n<2>\n</2>\n<3>\n</3>\n</l>\n</_subarrays>\n</x>\n", "<2>",
                        "the entry <2> of l is read as its entry 1: "},
             std::tuple{"<x>\n<_subarrays>\n<l>\n<00>\n</00>\n</l>\n</_subarrays>\n</x>\n", "<00>",
                        "the entry <00> of l is read as its entry 0: "},
             std::tuple{"<x>\n<_stringarrays>\n<m>\n<1><![CDATA[Hello]]></1>\n<0><![CDATA[Hallo]]></0>\n</m>\n"
                        "</_stringarrays>\n</x>\n",
                        "<1>", "the entry <1> of m is read as its entry 0: "},
         }) {
        const std::string_view written = text;
        EXPECT_EQ(told(written),
                  first[0] == '\0' ? List<std::string>{} : List<std::string>{at(written, first) + cause + rest});
    }
    // Read as they stand.
    const auto data = Read(
        "<x>\n<_stringarrays>\n<m>\n<1><![CDATA[Hello]]></1>\n<0><![CDATA[Hallo]]></0>\n</m>\n"
        "</_stringarrays>\n</x>\n");
    EXPECT_THAT(data->ToXML("x"), testing::HasSubstr("<0><![CDATA[Hello]]></0>"));
    TestLog::TakeWarnings();
}

TEST(XMLTextTest, AnErrorEndsOnlyTheObjectItOccursIn) {
    struct Case {
        std::string_view text;
        std::string_view keptKey;
        std::string_view lostKey;
    };
    for (auto [text, kept, lost] : {
             Case{"<x a=\"1\" >\n<_intarrays>\n<ids 1 x 2 />\n<more 3 />\n</_intarrays>\n</x>\n", "a", "ids"},
             Case{"<x a=\"1\" >\n<_float a=\"1\" b=\"1\" b=\"2\" />\n<_bool c=\"True\" />\n</x>\n", "a", "c"},
             Case{"<x a=\"1\" >\n<_bool c=\"yes\" />\n</x>\n", "a", "c"},
             Case{"<x a=\"1\" >\n<_bool c d=\"True\" />\n</x>\n", "a", "d"},
         }) {
        XMLParser parser(text);
        auto data = parser.Parse();
        EXPECT_TRUE(TestLog::TakeError("Error while parsing XML data: ")) << text;
        EXPECT_FALSE(parser.IsComplete()) << text;
        EXPECT_TRUE(data->Contains<int>(kept)) << text;
        EXPECT_FALSE(data->Contains<int>(lost) || data->ContainsArray<int>(lost) || data->Contains<bool>(lost)) << text;
    }

    auto nested = Read("<x>\n<inner a=\"1\" >\n<_bool b=\"maybe\" />\n</inner>\n<_bool c=\"True\" />\n</x>\n");
    EXPECT_TRUE(TestLog::TakeError("Error while parsing XML data: "));
    EXPECT_EQ(nested->GetFile("inner")->GetOr("a", 0), 1) << "the parent keeps what its child had";
}

TEST(XMLTextTest, ACutTextGivesWhatCameBeforeTheCutAndSaysSo) {
    const ExampleAssets assets;
    const std::string whole = Example(assets)->ToXML("example");
    for (const std::size_t cut : {whole.find("<stats") + 3, whole.find("Sword"), whole.size() - 4}) {
        XMLParser parser(std::string_view(whole).substr(0, cut));
        auto data = parser.Parse();
        EXPECT_FALSE(parser.IsComplete()) << cut;
        EXPECT_EQ(data->GetOr("level", 0), 3) << cut;
        EXPECT_EQ(data->GetOr("title", ""), "5 < 6 & 7 > 2") << cut;
    }
    XMLParser whole_parser(whole);
    whole_parser.Parse();
    EXPECT_TRUE(whole_parser.IsComplete());
}

TEST(XMLTextTest, TheFirstDamageIsKeptWithItsPlaceAndCause) {
    using Case = Refusal;
    ExpectEachRefusedAtItsPlace({
        Case{"<x a=\"1\" >\n<_bool c=\"yes\" />\n<_bool d=\"no\" />\n</x>\n", "c=\"yes", "\"yes\""},
        Case{"<x>\n<_string>\n<t><![CDATA[open\n</_string>\n</x>\n", "<![CDATA", "A text has no end"},
        Case{"<x>\n<inner a=\"1\" >\n<_float b=\"2\" />\n", "<inner", "<inner> is not closed"},
        Case{"<x>\n<inner a=\"1\" >\n<_float b=\"2\"", "<_float", "a tag has no '>'"},
        Case{"not a tag at all", "not", "data files hold no text between tags"},
        Case{"<x a=\"1\" >\n> <_bool c=\"True\" />\n</x>\n", "> <_bool", "a '>' stands between tags"},
        Case{"<x>\n<_string>\n<t><![CDATA[open>", "<![CDATA", "A text has no end"},
        Case{"<x>\n<_string>\n<t><![CDATA[open", "<![CDATA", "a tag has no '>'"},
    });
    XMLParser whole("<x a=\"1\" >\n</x>\n");
    whole.Parse();
    EXPECT_FALSE(whole.Damage());
}

TEST(XMLTextTest, AClosingTagOfAnotherNameIsToldAndReadAsAnyClosingTag) {
    struct Case {
        std::string_view text;
        std::string_view same;
        std::string_view at;
        std::string_view cause;
    };
    for (auto [text, same, at, cause] : {
             Case{"<x>\n<b v=\"1\" >\n</c>\n<d w=\"2\" >\n</d>\n</x>\n",
                  "<x>\n<b v=\"1\" >\n</b>\n<d w=\"2\" >\n</d>\n</x>\n", "</c>", "the closing tag </c> ends <b>"},
             Case{"<x>\n<b>\n<_float v=\"1\" />\n</d>\n</x>\n", "<x>\n<b>\n<_float v=\"1\" />\n</b>\n</x>\n", "</d>",
                  "the closing tag </d> ends <b>"},
             Case{"<x>\n<_subarrays>\n<l>\n<0>\n</0>\n</k>\n</_subarrays>\n</x>\n", "", "</k>",
                  "the closing tag </k> ends <l>"},
             // A section ends at a closing tag of another name as an object does, and does not read it as a list.
             Case{"<x>\n<_subarrays>\n<l>\n<0 a=\"1\" >\n</0>\n</l>\n</_subarray>\n<_float f=\"2\" />\n</x>\n",
                  "<x>\n<_subarrays>\n<l>\n<0 a=\"1\" >\n</0>\n</l>\n</_subarrays>\n<_float f=\"2\" />\n</x>\n",
                  "</_subarray>", "the closing tag </_subarray> ends <_subarrays>"},
             Case{"<x>\n<_stringarrays>\n<m>\n<0><![CDATA[a]]></0>\n</m>\n</_stringarray>\n<_float f=\"2\" />\n</x>\n",
                  "<x>\n<_stringarrays>\n<m>\n<0><![CDATA[a]]></0>\n</m>\n</_stringarrays>\n<_float f=\"2\" />\n"
                  "</x>\n",
                  "</_stringarray>", "the closing tag </_stringarray> ends <_stringarrays>"},
         }) {
        XMLParser parser(text);
        const auto data = parser.Parse();
        TestLog::TakeErrors();
        ASSERT_FALSE(parser.Mismatches().empty()) << text;
        EXPECT_EQ(parser.Mismatches()[0].offset, static_cast<std::ptrdiff_t>(text.find(at))) << text;
        EXPECT_EQ(parser.Mismatches()[0].cause, cause) << text;
        if (!same.empty()) {
            EXPECT_TRUE(parser.IsComplete()) << text;
            EXPECT_EQ(data->ToXML("x"), Read(same)->ToXML("x")) << text;
        }
    }
    XMLParser matched(kExample);
    matched.Parse();
    EXPECT_TRUE(matched.Mismatches().empty());
}

TEST(XMLTextTest, AClosingTagOneTooManyIsLeftOutWithOneWarningAndTheTextReadAsWritten) {
    struct Case {
        std::string_view text;
        std::string_view without;
        std::string_view at;
    };
    for (auto [text, without, at] : {
             // Left behind in an object, in a list between its entries, in a section of lists between two lists.
             Case{"<x>\n<b>\n<_float v=\"1\" />\n</y>\n<c>\n</c>\n</b>\n<d>\n</d>\n</x>\n",
                  "<x>\n<b>\n<_float v=\"1\" />\n<c>\n</c>\n</b>\n<d>\n</d>\n</x>\n", "</y>"},
             Case{"<x>\n<_subarrays>\n<l>\n<0 a=\"1\" >\n</0>\n</y>\n<1 a=\"2\" >\n</1>\n</l>\n</_subarrays>\n</x>\n",
                  "<x>\n<_subarrays>\n<l>\n<0 a=\"1\" >\n</0>\n<1 a=\"2\" >\n</1>\n</l>\n</_subarrays>\n</x>\n",
                  "</y>"},
             Case{
                 "<x>\n<_subarrays>\n<l>\n<0>\n</0>\n</l>\n</y>\n<m>\n<0 a=\"1\" >\n</0>\n</m>\n</_subarrays>\n<_float "
                 "f=\"2\" />\n</x>\n",
                 "<x>\n<_subarrays>\n<l>\n<0>\n</0>\n</l>\n<m>\n<0 a=\"1\" >\n</0>\n</m>\n</_subarrays>\n<_float "
                 "f=\"2\" />\n</x>\n",
                 "</y>"},
             Case{"<x>\n<_stringarrays>\n<l>\n<0><![CDATA[a]]></0>\n</l>\n</y>\n<m>\n<0><![CDATA[b]]></0>\n</m>\n</"
                  "_stringarrays>\n</x>\n",
                  "<x>\n<_stringarrays>\n<l>\n<0><![CDATA[a]]></0>\n</l>\n<m>\n<0><![CDATA[b]]></0>\n</m>\n</"
                  "_stringarrays>\n</x>\n",
                  "</y>"},
             // In a section of values, which ends at any other closing tag.
             Case{"<x>\n<_string>\n<a><![CDATA[1]]></a>\n</y>\n<b><![CDATA[2]]></b>\n</_string>\n</x>\n",
                  "<x>\n<_string>\n<a><![CDATA[1]]></a>\n<b><![CDATA[2]]></b>\n</_string>\n</x>\n", "</y>"},
             Case{"<x>\n<_floatarrays>\n<p 1 2 />\n</y>\n<q 3 />\n</_floatarrays>\n</x>\n",
                  "<x>\n<_floatarrays>\n<p 1 2 />\n<q 3 />\n</_floatarrays>\n</x>\n", "</y>"},
             // Written twice: the closing tag of an element that has just closed, or of one around it, which closes
             // further on.
             Case{"<x>\n<b>\n<c>\n</c>\n</c>\n</b>\n<d>\n</d>\n</x>\n", "<x>\n<b>\n<c>\n</c>\n</b>\n<d>\n</d>\n</x>\n",
                  "</c>\n</b>"},
             Case{"<x>\n<_subarrays>\n<l>\n<0>\n<b>\n</b>\n</_subarrays>\n</0>\n</l>\n</_subarrays>\n<_float f=\"2\" "
                  "/>\n</x>\n",
                  "<x>\n<_subarrays>\n<l>\n<0>\n<b>\n</b>\n</0>\n</l>\n</_subarrays>\n<_float f=\"2\" />\n</x>\n",
                  "</_subarrays>"},
         }) {
        XMLParser parser(text);
        const auto data = parser.Parse();
        TestLog::TakeErrors();
        EXPECT_TRUE(parser.IsComplete()) << text;
        ASSERT_EQ(parser.Mismatches().size(), 1U) << text;
        EXPECT_TRUE(parser.Mismatches()[0].leftOut) << text;
        EXPECT_EQ(parser.Mismatches()[0].offset, static_cast<std::ptrdiff_t>(text.find(at))) << text;
        EXPECT_EQ(data->ToXML("x"), Read(without)->ToXML("x")) << text;
        EXPECT_FALSE(FirstOutOfStep(text, parser.Mismatches())) << text;
    }
    XMLParser once("<x>\n<b>\n</y>\n</b>\n</x>\n");
    once.Parse();
    ASSERT_EQ(once.Mismatches().size(), 1U);
    EXPECT_EQ(once.Mismatches()[0].cause,
              "the closing tag </y> is one too many, as <b>, which it stands in, is closed further on: it is left out");
    // Not one too many: two closing tags swapped, and one misspelt, each end the element that they stand in, as before.
    for (const std::string_view ends : {"<x>\n<a>\n<b>\n</a>\n</b>\n</x>\n", "<x>\n<a>\n<b>\n</bb>\n</a>\n</x>\n",
                                        "<x>\n<a>\n<_string>\n<t><![CDATA[1]]></t>\n</_strings>\n</a>\n</x>\n"}) {
        XMLParser parser(ends);
        parser.Parse();
        for (const XMLFault& mismatch : parser.Mismatches()) {
            EXPECT_FALSE(mismatch.leftOut) << ends;
        }
        EXPECT_TRUE(parser.IsComplete()) << ends;
    }
    // A section of values ends at a misspelt closing tag without a word, as it always has.
    EXPECT_EQ(Read("<x>\n<a>\n<_string>\n<t><![CDATA[1]]></t>\n</_strings>\n</a>\n</x>\n")->ToXML("x"),
              Read("<x>\n<a>\n<_string>\n<t><![CDATA[1]]></t>\n</_string>\n</a>\n</x>\n")->ToXML("x"));
}

TEST(XMLTextTest, TheLookAheadsForClosingTagsOneTooManyReadNoMoreThanTheirSettingGives) {
    // Each stray is followed by all the rest of the text before its element's own closing tag, so that looking ahead
    // of each would read the rest: the square of them in all.
    constexpr int kStrays = 20;
    std::string text = "<x>\n";
    std::string without = "<x>\n";
    for (int stray = 0; stray < kStrays; ++stray) {
        text += "<e>\n</s>\n";
        without += "<e>\n";
    }
    for (int stray = 0; stray < kStrays; ++stray) {
        text += "</e>\n";
        without += "</e>\n";
    }
    text += "</x>\n";
    without += "</x>\n";
    const Engine::InputLimits before = Engine::Limits();
    for (const auto& [lookAhead, leftOut] : {std::pair{std::size_t{0}, 0}, std::pair{std::size_t{kStrays}, kStrays}}) {
        Engine::Limits().closingTagLookAhead = lookAhead;
        XMLParser parser(text);
        const auto data = parser.Parse();
        TestLog::TakeErrors();
        EXPECT_EQ(std::ranges::count_if(parser.Mismatches(), [](const XMLFault& fault) { return fault.leftOut; }),
                  leftOut)
            << lookAhead;
        if (leftOut == kStrays) {
            EXPECT_EQ(data->ToXML("x"), Read(without)->ToXML("x"));
        }
    }
    Engine::Limits() = before;
}

TEST(XMLTextTest, AClosingTagThatDiffersFromItsHeadInOneCharacterIsTold) {
    // Names of every length up to twenty, changed at the first, the last and each character between.
    for (std::size_t length = 1; length <= 20; ++length) {
        const std::string head = "k" + std::string(length - 1, 'n');
        for (std::size_t changed = 0; changed <= length; ++changed) {
            std::string closing = head;
            if (changed < length) {
                closing[changed] = 'z';
            }
            const std::string text = "<x>\n<" + head + ">\n<_float v=\"1\" />\n</" + closing + ">\n</x>\n";
            XMLParser parser(text);
            parser.Parse();
            TestLog::TakeErrors();
            EXPECT_EQ(parser.Mismatches().size(), changed < length ? 1U : 0U) << text;
            EXPECT_TRUE(parser.IsComplete()) << text;
        }
    }
}

/// What a reading tells of its text, in one line: whether it is complete, and its damage and mismatches with their
/// places.
std::string Told(const XMLParser& parser) {
    std::string told = parser.IsComplete() ? "complete" : "incomplete";
    if (const auto& damage = parser.Damage()) {
        told += "; damage " + ToString(static_cast<int>(damage->offset)) + (damage->atEnd ? " at end" : "") + ": " +
                damage->cause;
    }
    for (const XMLFault& mismatch : parser.Mismatches()) {
        told += "; mismatch " + ToString(static_cast<int>(mismatch.offset)) + ": " + mismatch.cause;
        if (mismatch.opening >= 0) {
            told += " (opened " + ToString(static_cast<int>(mismatch.opening)) + ": " + mismatch.swapped + ")";
        }
    }
    return told;
}

// Tags whose attributes are cut, whose quotes or '>' are lost or stray, closing tags of other names and texts cut
// short: each reads to the same tree and tells the same faults at the same places, however the reader walks a tag.
/// A text's closing tag in the writer's layout is compared with the text's tag apart from other closing tags: names of
/// every length up to twelve, changed at the first, the last and each character between, to a letter or to a '>' that
/// ends the tag early, read and told as in another layout, whose tag holds an attribute, and near the text's end.
TEST(XMLTextTest, ATextsClosingTagThatDiffersFromItsTagInOneCharacterIsTold) {
    // The faults told, with the places after the text's tag moved back by `shift`.
    const auto told = [](const XMLParser& parser, std::ptrdiff_t after, std::ptrdiff_t shift) {
        const auto place = [&](std::ptrdiff_t at) { return ToString(static_cast<int>(at > after ? at - shift : at)); };
        std::string faults = parser.IsComplete() ? "complete" : "incomplete";
        if (const auto& damage = parser.Damage()) {
            faults += "; damage " + place(damage->offset) + (damage->atEnd ? " at end" : "") + ": " + damage->cause;
        }
        for (const XMLFault& mismatch : parser.Mismatches()) {
            faults += "; mismatch " + place(mismatch.offset) + ": " + mismatch.cause + " (opened " +
                      place(mismatch.opening) + ": " + mismatch.swapped + ")";
        }
        return faults;
    };
    const std::string attribute = " a=\"1\" ";
    for (std::size_t length = 1; length <= 12; ++length) {
        const std::string tag = "k" + std::string(length - 1, 'n');
        std::vector<std::string> closings{tag};
        for (std::size_t changed = 0; changed < length; ++changed) {
            for (const char to : {'z', '>'}) {
                closings.push_back(tag);
                closings.back()[changed] = to;
            }
        }
        for (const std::string& closing : closings) {
            for (const std::string end : {"\n</_string>\n</x>\n", "\n</_string>\n</x>", ""}) {
                const std::string head = "<x>\n<_string>\n<" + tag;
                const std::string rest = "><![CDATA[v]]></" + closing + ">" + end;
                const std::string text = head + rest;
                const std::string otherText = head + attribute + rest;
                XMLParser parser(text);
                parser.Quiet();
                const auto data = parser.Parse();
                XMLParser other(otherText);
                other.Quiet();
                const auto otherData = other.Parse();
                const auto after = static_cast<std::ptrdiff_t>(head.size());
                EXPECT_EQ(told(parser, after, 0), told(other, after, static_cast<std::ptrdiff_t>(attribute.size())))
                    << text;
                EXPECT_EQ(data->ToXML("x"), otherData->ToXML("x")) << text;
            }
        }
    }
}

TEST(XMLTextTest, DamagedTagsTellTheirFaultsAtTheirPlaces) {
    struct Case {
        std::string_view text;
        std::string_view told;
        std::string_view read;
    };
    for (auto [text, told, read] : {
             Case{"<x a=\"1\" b=\"2", "incomplete; damage 0: the text holds no tag", "<x>\n</x>\n"},
             Case{"<x a=\"1\" b=\"2\" ", "incomplete; damage 0: the text holds no tag", "<x>\n</x>\n"},
             Case{"<x a=\"1\" b=\"2\" >\n<_float f=\"1.5\" g=\"2", "incomplete; damage 17: a tag has no '>'",
                  "<x a=\"1\" b=\"2\" >\n</x>\n"},
             Case{"<x a=\"1\" b=\"2\" >\n<_float f=\"1.5\" g=\"2\" /", "incomplete; damage 17: a tag has no '>'",
                  "<x a=\"1\" b=\"2\" >\n</x>\n"},
             Case{"<x a=\"1\" >\n<_bool t=\"True\" u=\"Fal", "incomplete; damage 11: a tag has no '>'",
                  "<x a=\"1\" >\n</x>\n"},
             Case{"<x a=\"1 >\n</x>\n", "incomplete; damage 5: the value of a has no closing quote", "<x>\n</x>\n"},
             Case{"<x a=\"1 b=\"2\" >\n</x>\n", "incomplete; damage 5: the value of a has no closing quote",
                  "<x>\n</x>\n"},
             Case{"<x>\n<_float f=\"1.5 />\n<_bool t=\"True\" />\n</x>\n",
                  "incomplete; damage 14: the value of f has no closing quote", "<x>\n</x>\n"},
             Case{"<x>\n<_bool t=\"True />\n<_float f=\"2\" />\n</x>\n",
                  "incomplete; damage 13: the value of t has no closing quote", "<x>\n</x>\n"},
             Case{"<x>\n<_bool t=\"True u=\"False\" />\n</x>\n",
                  "incomplete; damage 13: the value of t has no closing quote", "<x>\n</x>\n"},
             Case{"<x a=\"1\" \n<_float f=\"2\" />\n</x>\n",
                  "incomplete; damage 0: the tag <x has no '>' before the next tag", "<x a=\"1\" >\n</x>\n"},
             Case{"<x>\n<_float f=\"2\" \n<_bool t=\"True\" />\n</x>\n",
                  "incomplete; damage 4: the tag <_float has no '>' before the next tag",
                  "<x>\n\t<_float f=\"2\" />\n</x>\n"},
             Case{"<x>\n<_intarrays>\n<ids 1 2 3 \n</_intarrays>\n</x>\n",
                  "incomplete; damage 17: the tag <ids has no '>' before the next tag", "<x>\n</x>\n"},
             Case{"<x>\n<y a=\"1\" \n</y>\n</x>\n", "incomplete; damage 4: the tag <y has no '>' before the next tag",
                  "<x>\n\t<y a=\"1\" >\n\t</y>\n</x>\n"},
             Case{"<x a=\"1>\" b=\"2\" >\n</x>\n", "incomplete; damage 5: the value of a has no closing quote",
                  "<x>\n</x>\n"},
             Case{"<x a=\"1\" >\n> <_float f=\"2\" />\n</x>\n",
                  "incomplete; damage 11: a '>' stands between tags, where it ends no tag: \"> <_float f=\"2\" />\" is "
                  "not read",
                  "<x a=\"1\" >\n</x>\n"},
             Case{"<x>\n<_float f=\"1>5\" g=\"2\" />\n</x>\n",
                  "incomplete; damage 14: the value of f has no closing quote", "<x>\n</x>\n"},
             Case{"<x>\n<_bool t=\"True>\" u=\"False\" />\n</x>\n",
                  "incomplete; damage 13: the value of t has no closing quote", "<x>\n</x>\n"},
             Case{"<x>\n<_intarrays>\n<ids 1 2> 3 />\n</_intarrays>\n</x>\n",
                  "incomplete; damage 27: data files hold no text between tags: \"3 />\" is not read; a text is "
                  "written in a _string section, as <key><![CDATA[text]]></key>",
                  "<x>\n\t<_intarrays>\n\t\t<ids 1 2 />\n\t</_intarrays>\n</x>\n"},
             Case{"<x>\n<_floatarrays>\n<v 1.5 >2 />\n</_floatarrays>\n</x>\n",
                  "incomplete; damage 27: data files hold no text between tags: \"2 />\" is not read; a text is "
                  "written in a _string section, as <key><![CDATA[text]]></key>",
                  "<x>\n\t<_floatarrays>\n\t\t<v 1.5 />\n\t</_floatarrays>\n</x>\n"},
             Case{"<x>\n<_texture2d icon=\"0>\" />\n</x>\n",
                  "incomplete; damage 21: the value of icon has no closing quote", "<x>\n</x>\n"},
             Case{"<x a=\"1\" >\n<b c=\"2\" >\n</d>\n</x>\n",
                  "complete; mismatch 22: the closing tag </d> ends <b> (opened 11: the closing tag </b> ends <d>)",
                  "<x a=\"1\" >\n\t<b c=\"2\" >\n\t</b>\n</x>\n"},
             Case{"<x a=\"1\" >\n<b c=\"2\" >\n</b e=\"3\" >\n</x>\n", "complete",
                  "<x a=\"1\" >\n\t<b c=\"2\" >\n\t</b>\n</x>\n"},
             Case{"<x>\n<_subarrays>\n<l>\n<0 n=\"1\" >\n</0>\n<1 n=\"2\" >\n</k>\n</_subarrays>\n</x>\n",
                  "incomplete; damage 0 at end: <x> is not closed before the text ends; mismatch 48: the closing tag "
                  "</k> ends <1> (opened 37: the closing tag </1> ends <k>); mismatch 53: the closing tag "
                  "</_subarrays> ends <l> (opened 17: the closing tag </l> ends <_subarrays>); mismatch 67: the "
                  "closing tag </x> ends </_subarrays> (opened 53: the closing tag <//_subarrays> ends <x>)",
                  "<x>\n\t<_subarrays>\n\t\t<l>\n\t\t\t<0 n=\"1\" >\n\t\t\t</0>\n\t\t\t<1 n=\"2\" "
                  ">\n\t\t\t</1>\n\t\t\t<2>\n\t\t\t</2>\n\t\t</l>\n\t</_subarrays>\n</x>\n"},
             Case{"<x>\n<_subarrays>\n<l>\n<0 n=\"1\" >\n</0>\n<1 n=\"2\"\n</l>\n</_subarrays>\n</x>\n",
                  "incomplete; damage 37: the tag <1 has no '>' before the next tag; mismatch 51: the closing tag "
                  "</_subarrays> ends <l> (opened 17: the closing tag </l> ends <_subarrays>); mismatch 65: the "
                  "closing tag </x> ends </_subarrays> (opened 51: the closing tag <//_subarrays> ends <x>)",
                  "<x>\n\t<_subarrays>\n\t\t<l>\n\t\t\t<0 n=\"1\" >\n\t\t\t</0>\n\t\t\t<1 n=\"2\" "
                  ">\n\t\t\t</1>\n\t\t\t<2>\n\t\t\t</2>\n\t\t</l>\n\t</_subarrays>\n</x>\n"},
             Case{"<x>\n<_string>\n<t><![CDATA[ab", "incomplete; damage 17: a tag has no '>'", "<x>\n</x>\n"},
             Case{"<x>\n<_string>\n<t><![CDATA[ab]]", "incomplete; damage 17: a tag has no '>'", "<x>\n</x>\n"},
             Case{"<x>\n<_string>\n<t><![CDATA[ab]]>",
                  "incomplete; damage 0 at end: <x> is not closed before the text ends",
                  "<x>\n\t<_string>\n\t\t<t><![CDATA[ab]]></t>\n\t</_string>\n</x>\n"},
             Case{"<x>\n<_string>\n<t><![CDATA[ab]]></t", "incomplete; damage 31: a tag has no '>'",
                  "<x>\n\t<_string>\n\t\t<t><![CDATA[ab]]></t>\n\t</_string>\n</x>\n"},
             Case{"<x>\n<_string>\n<t><![CDATA[a>b", "incomplete; damage 17: A text has no end", "<x>\n</x>\n"},
             Case{"<x>\n<_string>\n<t a=\"1\"><![CDATA[ab]]></t>\n</_string>\n</x>\n", "complete",
                  "<x>\n\t<_string>\n\t\t<t><![CDATA[ab]]></t>\n\t</_string>\n</x>\n"},
             Case{"<x>\n<_string>\n<t a=\"1\" ><![CDATA[ab]]></t>\n<u><![CDATA[c]]></u>\n</_string>\n</x>\n",
                  "complete",
                  "<x>\n\t<_string>\n\t\t<t><![CDATA[ab]]></t>\n\t\t<u><![CDATA[c]]></u>\n\t</_string>\n</x>\n"},
             Case{"<x>\n<_stringarrays>\n<l>\n<0><![CDATA[a]]></0>\n<1><![CDATA[b\n</_stringarrays>\n</x>\n",
                  "incomplete; damage 48: A text has no end", "<x>\n</x>\n"},
             Case{"<x>\n<_stringarrays>\n<l a=\"1\" >\n<0><![CDATA[a]]></0>\n</l>\n</_stringarrays>\n</x>\n",
                  "complete",
                  "<x>\n\t<_stringarrays>\n\t\t<l>\n\t\t\t<0><![CDATA[a]]></0>\n\t\t</l>\n\t</_stringarrays>\n</x>\n"},
             Case{"<x a=\"1\" b >\n</x>\n", "incomplete; damage 9: the attribute b has no value: write b=\"...\"",
                  "<x a=\"1\" >\n</x>\n"},
             Case{"<x a >\n</x>\n", "incomplete; damage 3: the attribute a has no value: write a=\"...\"",
                  "<x>\n</x>\n"},
             Case{"<x a=\"1\" <_float f=\"2\" />\n</x>\n",
                  "incomplete; damage 0: the tag <x has no '>' before the next tag", "<x a=\"1\" >\n</x>\n"},
             Case{"<x>\n<_float f=\"1.5\" <_bool t=\"True\" />\n</x>\n",
                  "incomplete; damage 4: the tag <_float has no '>' before the next tag",
                  "<x>\n\t<_float f=\"1.5\" />\n</x>\n"},
             Case{"<x>\n<_bool t=True u=\"False\" />\n</x>\n",
                  "incomplete; damage 13: the value of t has no opening quote: write t=\"...\"", "<x>\n</x>\n"},
             Case{"<x>\n<_float f= g=\"2\" />\n</x>\n",
                  "incomplete; damage 15: the value of f has no opening quote: write f=\"...\"", "<x>\n</x>\n"},
             Case{"<x>\n<_float f=\"2\"/>\n<_float g=\"3\" />\n</x>\n", "complete",
                  "<x>\n\t<_float f=\"2\" g=\"3\" />\n</x>\n"},
             Case{"<x a=\"1\"b=\"2\" >\n</x>\n",
                  "incomplete; damage 8: after the value of a comes \"b=\"2\" >\" where a space, a line break or the "
                  "tag's end belongs",
                  "<x>\n</x>\n"},
             Case{"<x  a=\"1\" >\n</x>\n", "complete", "<x a=\"1\" >\n</x>\n"},
             Case{"<x a=\"1\"  >\n</x>\n", "complete", "<x a=\"1\" >\n</x>\n"},
             Case{"<x>\n<_intarrays>\n<ids 1 2 3/>\n<more  4 />\n</_intarrays>\n</x>\n", "complete",
                  "<x>\n\t<_intarrays>\n\t\t<ids 1 2 3 />\n\t\t<more 4 />\n\t</_intarrays>\n</x>\n"},
             Case{"<x>\n<_intarrays>\n<ids 1 2 3 />\n<more 4 5", "incomplete; damage 31: a tag has no '>'",
                  "<x>\n\t<_intarrays>\n\t\t<ids 1 2 3 />\n\t</_intarrays>\n</x>\n"},
             Case{"<x>\n<_boolarrays>\n<f True False />\n</_boolarrays>\n<_intarrays>\n<i 1 2 3 /",
                  "incomplete; damage 63: a tag has no '>'",
                  "<x>\n\t<_boolarrays>\n\t\t<f True False />\n\t</_boolarrays>\n</x>\n"},
             Case{"<x>\n</x a=\"1\" >\n", "complete", "<x>\n</x>\n"},
             Case{"<x a=\"1\" >\n</x>\n>",
                  "incomplete; damage 16: a data file holds one object, which ends at </x>: \">\" after it is not read",
                  "<x a=\"1\" >\n</x>\n"},
             Case{"<x a=\"1\" >\n</x> b=\"2\" >\n",
                  "incomplete; damage 16: a data file holds one object, which ends at </x>: \"b=\"2\" >\" after it is "
                  "not read",
                  "<x a=\"1\" >\n</x>\n"},
             // The same far from the text's end, where a tag's '>' lies further on.
             Case{"<x a=\"1\" b=\"2\" \n<_float f=\"1.5\" g=\"2.5\" h=\"3.5\" i=\"4.5\" j=\"5.5\" />\n<_bool "
                  "t=\"True\" />\n</x>\n",
                  "incomplete; damage 0: the tag <x has no '>' before the next tag", "<x a=\"1\" b=\"2\" >\n</x>\n"},
             Case{"<x>\n<_bool t=\"True\" u=\"False\" \n<_float f=\"1.5\" g=\"2.5\" h=\"3.5\" i=\"4.5\" j=\"5.5\" "
                  "/>\n<_float k=\"2\" />\n</x>\n",
                  "incomplete; damage 4: the tag <_bool has no '>' before the next tag",
                  "<x>\n\t<_bool t=\"True\" u=\"False\" />\n</x>\n"},
             Case{"<x>\n<_intarrays>\n<ids 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 />\n<more 1 2 3 4 5 6 7 "
                  "8 9 10 11 12 13 14 15 16 17 18 19 20 \n</_intarrays>\n</x>\n",
                  "incomplete; damage 76: the tag <more has no '>' before the next tag",
                  "<x>\n\t<_intarrays>\n\t\t<ids 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 "
                  "/>\n\t</_intarrays>\n</x>\n"},
             Case{"<x a=\"1\" b=\"22\" c=\"333\" d=\"4444\" e=\"55555>\" f=\"6\" >\n<_float g=\"2\" />\n</x>\n",
                  "incomplete; damage 35: the value of e has no closing quote",
                  "<x a=\"1\" b=\"22\" c=\"333\" d=\"4444\" >\n</x>\n"},
             Case{"<x>\n<y a=\"1\" b=\"22\" c=\"333\" d=\"4444\" e=\"55555\" f=\"666666\" g=\"7777777\" h=\"8\" "
                  ">\n</y>\n<z a=\"1\" b=\"22\" c=\"333\" d=\"4444\" e=\"55555\" f=\"666666\" g=\"7777777\" h=\"8\"",
                  "incomplete; damage 83: a tag has no '>'",
                  "<x>\n\t<y a=\"1\" b=\"22\" c=\"333\" d=\"4444\" e=\"55555\" f=\"666666\" g=\"7777777\" h=\"8\" "
                  ">\n\t</y>\n</x>\n"},
         }) {
        XMLParser parser(text);
        parser.Quiet();
        const auto data = parser.Parse();
        EXPECT_EQ(Told(parser), told) << text;
        EXPECT_EQ(data->ToXML("x"), read) << text;
    }
}

// A text cut inside a tag with attributes reads as the text cut before that tag, and tells that the tag has no '>'
// at its '<'; the root's head, cut so, leaves no tag at all. Each cut stands in memory of just its length.
TEST(XMLTextTest, ATextCutInsideATagsAttributesReadsAsOneCutBeforeTheTag) {
    const std::string text =
        "<x a=\"1\" b=\"-2\" >\n\t<_float f=\"1.5\" g=\"2\" />\n\t<_bool t=\"True\" u=\"False\" />\n"
        "\t<_intarrays>\n\t\t<ids 1 22 -3 />\n\t</_intarrays>\n\t<_floatarrays>\n\t\t<v 0.5 -2 />\n"
        "\t</_floatarrays>\n\t<inner n=\"12345\" m=\"-6\" >\n\t\t<_bool k=\"False\" />\n\t</inner>\n\t<_subarrays>\n"
        "\t\t<l>\n\t\t\t<0 n=\"7\" >\n\t\t\t</0>\n\t\t</l>\n\t</_subarrays>\n</x>\n";
    const auto readCut = [&](std::size_t cut, std::string* told = nullptr) {
        const auto chars = std::make_unique<char[]>(cut);
        std::memcpy(chars.get(), text.data(), cut);
        XMLParser parser(std::string_view(chars.get(), cut));
        parser.Quiet();
        const std::string read = parser.Parse()->ToXML("x");
        if (told) {
            *told = Told(parser);
        }
        return read;
    };
    int tags = 0;
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (text.find(' ', open) > close) {
            continue;
        }
        ++tags;
        const std::string before = readCut(open);
        for (std::size_t cut = open + 1; cut <= close; ++cut) {
            std::string told;
            const std::string read = readCut(cut, &told);
            const std::string shown = text.substr(0, cut);
            if (open == 0) {
                EXPECT_EQ(told, "incomplete; damage 0: the text holds no tag") << shown;
                EXPECT_EQ(read, "<x>\n</x>\n") << shown;
            } else {
                EXPECT_EQ(told, "incomplete; damage " + ToString(static_cast<int>(open)) + ": a tag has no '>'")
                    << shown;
                EXPECT_EQ(read, before) << shown;
            }
        }
    }
    EXPECT_EQ(tags, 8);
}

TEST(XMLTextTest, TextsHoldingTheEndMarkReadBackUnchanged) {
    // The mark at the head, the middle and the end of texts short and long, and a text that ends just short of it.
    const List<std::string> texts{"a]]>b",
                                  "]]>",
                                  "x]]]]>>y]]>",
                                  "]]",
                                  "plain <![CDATA[ text",
                                  std::string(29, 'p') + "]]>",
                                  std::string(30, 'p') + "]]>",
                                  "]]>" + std::string(40, 'q'),
                                  std::string(40, 'q') + "]]"};
    auto data = Make<DataObject>();
    for (int i = 0; i < texts.Count(); ++i) {
        data->Set("t" + ToString(i), texts[i]);
    }
    data->Set("all", texts);
    auto read = Read(data->ToXML("x"));
    for (int i = 0; i < texts.Count(); ++i) {
        EXPECT_EQ(read->GetOr("t" + ToString(i), ""), texts[i]);
    }
    EXPECT_EQ(read->GetOr("all", List<std::string>()), texts);

    auto plain = Make<DataObject>();
    plain->Set("t", "]] > ]>");
    EXPECT_EQ(plain->ToXML("x"), "<x>\n\t<_string>\n\t\t<t><![CDATA[]] > ]>]]></t>\n\t</_string>\n</x>\n");
}

/// The end mark is looked for sixteen places at a time: texts of every length around that, ending in the mark or in a
/// near miss of it, read back whole, whether more text follows them or the file ends right after them.
TEST(XMLTextTest, TheEndMarkIsFoundWhereverItFalls) {
    for (int length = 0; length < 40; ++length) {
        for (const std::string_view ending : {"", "]", "]]", "]>", "]]]", "] ]>", "]]>", "]]]>", "]]>]]>"}) {
            const std::string value = std::string(static_cast<std::size_t>(length), '.') + std::string(ending);
            const std::string shown = ToString(length) + " + " + std::string(ending);
            auto data = Make<DataObject>();
            data->Set("t", value);
            data->Set("all", List<std::string>{value, value});
            const std::string written = data->ToXML("x");
            XMLParser whole(written);
            const auto read = whole.Parse();
            EXPECT_TRUE(whole.IsComplete()) << shown;
            EXPECT_EQ(read->GetOr("t", ""), value) << shown;
            EXPECT_EQ(read->GetOr("all", List<std::string>()), (List<std::string>{value, value})) << shown;
            if (value.find("]]>") != std::string::npos) {
                continue;
            }
            const std::string ended = "<x>\n<_string>\n<t><![CDATA[" + value + "]]>";
            XMLParser last(ended);
            const auto cut = last.Parse();
            TestLog::TakeErrors();
            EXPECT_FALSE(last.IsComplete()) << shown;
            EXPECT_EQ(cut->GetOr("t", "none"), value) << shown;
        }
    }
}

/// A text is mostly laid out as the writer lays it out, its tag, its section and its closing tag side by side; any
/// other layout that the reader takes reads the same, for keys of every length, whether the text is a single one or an
/// item of a list, and a text cut anywhere keeps its value once its end mark is in. Each text stands in memory of just
/// its length, so that a look past its end shows under the sanitizers.
TEST(XMLTextTest, TextsReadTheSameHoweverTheirTagsAreLaidOut) {
    struct Case {
        std::string_view shown;
        std::string_view head;
        std::string_view between;
        std::string_view closing;
        std::string_view read;
    };
    const auto inOwnMemory = [](const std::string& text) {
        auto chars = std::make_unique<char[]>(text.size());
        std::memcpy(chars.get(), text.data(), text.size());
        return chars;
    };
    for (std::size_t length = 1; length <= 20; ++length) {
        const std::string key(length, 'k');
        for (const auto& [shown, head, between, closing, read] : {
                 Case{"the writer's", "", "]]></", ">", "v"},
                 Case{"another closing name", "", "]]></", "z>", "v"},
                 Case{"a space in the closing tag", "", "]]></", " >", "v"},
                 Case{"a space before the closing tag", "", "]]> </", ">", "v"},
                 Case{"two sections", "", "]]><![CDATA[w]]></", ">", "vw"},
                 Case{"an attribute", " a=\"1\" ", "]]></", ">", "v"},
             }) {
            const std::string entry = "<" + key + std::string(head) + "><![CDATA[" + std::string(length, 'v') +
                                      std::string(between) + key + std::string(closing);
            const std::string text =
                "<x>\n\t<_string>\n\t\t" + entry + "\n\t\t<n><![CDATA[next]]></n>\n\t</_string>\n</x>\n";
            const std::string expected = std::string(length, 'v') + std::string(read.substr(1));
            const auto chars = inOwnMemory(text);
            XMLParser parser(std::string_view(chars.get(), text.size()));
            const auto data = parser.Parse();
            EXPECT_TRUE(parser.IsComplete()) << shown << ": " << text;
            EXPECT_EQ(data->GetOr(key, "none"), expected) << shown << ": " << text;
            EXPECT_EQ(data->GetOr("n", "none"), "next") << shown << ": " << text;

            const std::string list = "<x>\n\t<_stringarrays>\n\t\t<list>\n\t\t\t" + entry +
                                     "\n\t\t\t<n><![CDATA[next]]></n>\n\t\t</list>\n\t</_stringarrays>\n</x>\n";
            const auto listChars = inOwnMemory(list);
            XMLParser listParser(std::string_view(listChars.get(), list.size()));
            const auto listData = listParser.Parse();
            EXPECT_TRUE(listParser.IsComplete()) << shown << ": " << list;
            EXPECT_EQ(listData->GetOr("list", List<std::string>()), (List<std::string>{expected, "next"}))
                << shown << ": " << list;

            if (read.size() > 1) {
                continue;
            }
            // Cut anywhere from the text's end mark on, alone or in a list.
            const std::size_t marked = text.find("]]>") + 3;
            for (std::size_t cut = marked - 3; cut < text.rfind("</x>"); ++cut) {
                const auto part = inOwnMemory(text);
                XMLParser cutParser(std::string_view(part.get(), cut));
                const auto cutData = cutParser.Parse();
                TestLog::TakeErrors();
                EXPECT_FALSE(cutParser.IsComplete()) << shown << ", cut at " << cut << ": " << text;
                EXPECT_EQ(cutData->GetOr(key, "none"), cut >= marked ? expected : "none")
                    << shown << ", cut at " << cut << ": " << text;
            }
            const std::size_t listMarked = list.find("]]>") + 3;
            for (std::size_t cut = listMarked - 3; cut < list.find("<n>"); ++cut) {
                const auto part = inOwnMemory(list);
                XMLParser cutParser(std::string_view(part.get(), cut));
                const auto cutData = cutParser.Parse();
                TestLog::TakeErrors();
                EXPECT_FALSE(cutParser.IsComplete()) << shown << ", cut at " << cut << ": " << list;
                EXPECT_EQ(cutData->GetOr("list", List<std::string>{"none"}),
                          cut >= listMarked ? List<std::string>{expected} : List<std::string>())
                    << shown << ", cut at " << cut << ": " << list;
            }
        }
    }
}

/// Objects read from one text share its storage; each must still outlive the others and change on its own.
TEST(XMLTextTest, ObjectsReadFromATextOutliveItAndChangeOnTheirOwn) {
    struct Case {
        int ints;
        int texts;
    };
    // Within an object's own room, beyond it, and beyond the size from which keys are indexed.
    for (auto [ints, texts] : {Case{2, 1}, Case{6, 3}, Case{40, 12}}) {
        const auto filled = [ints, texts] {
            auto part = Make<DataObject>();
            for (int i = 0; i < ints; ++i) {
                part->Set("n" + ToString(i), i * 7);
            }
            for (int i = 0; i < texts; ++i) {
                part->Set("t" + ToString(i), "a text of some length " + ToString(i));
            }
            part->Set("list", List<int>{1, 2, 3});
            return part;
        };
        auto whole = Make<DataObject>();
        whole->Set("first", filled());
        whole->Set("second", filled());
        const std::string text = whole->ToXML("x");

        auto read = Read(text);
        auto first = read->GetFile("first");
        auto second = read->GetFile("second");
        read = nullptr;
        Heap::FreeUnreferenced();
        const std::string overwritten(text.size(), 'z');  // Whatever takes the freed memory.

        for (auto part : {first, second}) {
            EXPECT_EQ(part->ToXML("part"), filled()->ToXML("part")) << ints;
        }
        auto expected = filled();
        for (auto part : {first, expected}) {
            part->Remove<int>("n1");
            part->Set("added", 5);
            part->Set("more", "added after reading");
            part->Set("list2", List<int>{4, 5});
        }
        EXPECT_EQ(first->ToXML("part"), expected->ToXML("part")) << ints;
        EXPECT_EQ(second->ToXML("part"), filled()->ToXML("part")) << ints;
        first = nullptr;
        Heap::FreeUnreferenced();
        EXPECT_EQ(second->GetOr("n1", -1), 7) << ints;
    }
}

/// An element with a sub object and a list of its own.
Ref<DataObject> Element(int id) {
    auto element = Make<DataObject>();
    element->Set("id", id);
    auto stats = Make<DataObject>();
    stats->Set("hp", 10 * id);
    element->Set("stats", stats);
    List<Ref<DataObject>> parts;
    for (int i = 0; i < 3; ++i) {
        auto part = Make<DataObject>();
        part->Set("part", id + i);
        parts.Add(part);
    }
    element->Set("parts", parts);
    return element;
}

/// What is added to an element after it was made or read: more children than it had room for, and itself.
void GrowOn(Ref<DataObject> element) {
    List<Ref<DataObject>> more;
    for (int i = 0; i < 9; ++i) {
        more.Add(Element(100 + i));
    }
    element->Set("more", more);
    element->Set("one", Element(200));
    element->Set("self", element);
}

TEST(XMLTextTest, ChildrenReadFromATextOutliveTheirTreeAndAreSeenByTheCollector) {
    Heap::CollectCycles();
    const int live = Heap::LiveCount();
    {
        auto whole = Make<DataObject>();
        List<Ref<DataObject>> elements;
        for (int i = 0; i < 5; ++i) {
            elements.Add(Element(i));
        }
        whole->Set("elements", elements);
        const std::string text = whole->ToXML("x");
        whole = nullptr;

        // The tree goes but for one element; what is read next, from the same text, stands beside it.
        auto read = Read(text);
        auto kept = read->GetFileArray("elements")[2];
        read = nullptr;
        Heap::FreeUnreferenced();
        auto again = Read(text);
        EXPECT_EQ(kept->ToXML("e"), Element(2)->ToXML("e"));
        EXPECT_EQ(kept->GetFileArray("parts")[1]->GetOr("part", 0), 3);

        // Grown on, as a made one is; with a reference to itself, which the collector must see through its children.
        GrowOn(kept);
        auto expected = Element(2);
        GrowOn(expected);
        EXPECT_EQ(kept->GetFileArray("more").Count(), 9);
        const auto withoutSelf = [](Ref<DataObject> element) {
            element->Remove<DataObject>("self");
            return element->ToXML("e");
        };
        again = nullptr;
        Heap::FreeUnreferenced();
        EXPECT_EQ(kept->GetFile("self"), kept);
        EXPECT_EQ(withoutSelf(kept), withoutSelf(expected));
        EXPECT_EQ(Read(text)->ToXML("x"), text);
        kept->Set("self again", kept);
        expected->Set("self again", expected);
    }
    Heap::CollectCycles();
    EXPECT_EQ(Heap::LiveCount(), live) << "a cycle through an object's children was not collected";
}

TEST(XMLTextTest, NestedObjectsReadBack) {
    XMLParser parser("<a0>\n<a1>\n<a2 x=\"1\" >\n</a2>\n</a1>\n</a0>\n");
    auto data = parser.Parse();
    EXPECT_TRUE(parser.IsComplete());
    EXPECT_EQ(data->ToXML("a0"), "<a0>\n\t<a1>\n\t\t<a2 x=\"1\" >\n\t\t</a2>\n\t</a1>\n</a0>\n");
}

// Objects of one list are read one after another into the same room, so each must find its own keys whatever the sizes
// of those before it: large ones, whose keys are indexed, small ones after them, and one that a twin key ends early.
TEST(XMLTextTest, ObjectsReadOneAfterAnotherOfAnySizeFindTheirOwnKeys) {
    const List<int> sizes{300, 30, 5, 100, 26, 24, 300, 1, 70};
    const auto key = [](int k) { return "n" + ToString(k); };
    const auto value = [](int element, int k) { return static_cast<float>(element * 1000 + k); };
    auto whole = Make<DataObject>();
    List<Ref<DataObject>> elements;
    for (int element = 0; element < sizes.Count(); ++element) {
        auto part = Make<DataObject>();
        for (int k = 0; k < sizes[element]; ++k) {
            part->Set(key(k), value(element, k));
        }
        part->Set("done", true);
        elements.Add(part);
    }
    whole->Set("elements", elements);
    const std::string text = whole->ToXML("x");

    const auto expectRead = [&](Ref<DataObject> read, int twinIn, int twinAt) {
        const auto parts = read->GetFileArray("elements");
        ASSERT_EQ(parts.Count(), sizes.Count());
        for (int element = 0; element < sizes.Count(); ++element) {
            const int kept = element == twinIn ? twinAt + 1 : sizes[element];
            List<std::string> keys;
            for (int k = 0; k < kept; ++k) {
                keys.Add(key(k));
                ASSERT_EQ(parts[element]->GetOr(key(k), -1.0F), value(element, k)) << element << " " << k;
            }
            EXPECT_EQ(parts[element]->Keys(DataKind::Float), keys) << element;
            EXPECT_FALSE(parts[element]->Contains<float>(key(kept))) << element;
            EXPECT_EQ(parts[element]->Contains<bool>("done"), element != twinIn) << element;
            EXPECT_THROW(parts[element]->Set(key(kept - 1), 0.0F), Error) << element;
            parts[element]->Set(key(kept), 1.0F);
            EXPECT_EQ(parts[element]->GetOr(key(kept), -1.0F), 1.0F) << element;
        }
    };
    XMLParser whole_parser(text);
    auto read = whole_parser.Parse();
    EXPECT_TRUE(whole_parser.IsComplete());
    EXPECT_EQ(read->ToXML("x"), text);
    expectRead(read, -1, 0);

    // A key given twice in an object read after a larger one is found, wherever it stands.
    for (auto [size, twinAt] : {std::pair(100, 80), std::pair(100, 0), std::pair(30, 10)}) {
        auto pair = Make<DataObject>();
        for (const auto& [name, count] : {std::pair("large", 300), std::pair("twinned", size)}) {
            auto part = Make<DataObject>();
            for (int k = 0; k < count; ++k) {
                part->Set(key(k), static_cast<float>(k));
            }
            pair->Set(name, part);
        }
        std::string twinned = pair->ToXML("x");
        const std::string at = " " + key(twinAt) + "=\"" + ToString(twinAt) + "\"";
        const std::size_t found = twinned.find(at, twinned.find("<twinned"));
        ASSERT_NE(found, std::string::npos) << at;
        twinned.insert(found + at.size(), " " + key(twinAt) + "=\"7\"");
        auto damaged = Read(twinned);
        EXPECT_TRUE(TestLog::TakeError("the key " + key(twinAt) + " is given again in its object"));
        EXPECT_EQ(damaged->GetFile("large")->Keys(DataKind::Float).Count(), 300);
        const auto part = damaged->GetFile("twinned");
        ASSERT_TRUE(part);
        EXPECT_EQ(part->Keys(DataKind::Float).Count(), twinAt + 1) << size;
        EXPECT_EQ(part->GetOr(key(twinAt), -1.0F), static_cast<float>(twinAt)) << size;
    }
}

// A key given again where the objects before it make it the one expected next is still a key given twice: in objects
// read into room that has an index, after a large one, and in small ones that have none; for keys of every length
// that the guess compares its own way.
TEST(XMLTextTest, AKeyGivenTwiceWhereItIsExpectedIsFound) {
    for (const std::size_t length : {1, 4, 7, 8, 16, 17}) {
        const auto named = [&](char letter) { return std::string(length, letter); };
        const std::string a = named('a');
        const std::string b = named('b');
        for (const bool afterLarge : {true, false}) {
            std::string text = "<x>\n<_subarrays>\n<elements>\n";
            int item = 0;
            if (afterLarge) {
                text += "<" + ToString(item++);
                for (int k = 0; k < 30; ++k) {
                    text += " n" + ToString(k) + "=\"" + ToString(k) + "\"";
                }
                text += " >\n</0>\n";
            }
            for (int twice = 0; twice < 2; ++twice, ++item) {
                text += "<" + ToString(item) + " " + a + "=\"1\" " + b + "=\"2\" >\n</" + ToString(item) + ">\n";
            }
            const int twinned = item;
            text += "<" + ToString(twinned) + " " + a + "=\"1\" " + b + "=\"2\" " + a + "=\"3\" " + named('c') +
                    "=\"4\" >\n</" + ToString(twinned) + ">\n";
            text += "</elements>\n</_subarrays>\n</x>\n";

            XMLParser parser(text);
            auto read = parser.Parse();
            const std::string where = ToString(static_cast<int>(length)) + (afterLarge ? " after a large one" : "");
            EXPECT_TRUE(TestLog::TakeError("the key " + a + " is given again in its object")) << where;
            EXPECT_FALSE(parser.IsComplete());
            const auto parts = read->GetFileArray("elements");
            ASSERT_GT(parts.Count(), twinned) << where;
            EXPECT_EQ(parts[twinned]->Keys(DataKind::Int), (List<std::string>{a, b})) << where;
            EXPECT_EQ(parts[twinned]->GetOr(a, -1), 1) << where;
            EXPECT_EQ(parts[twinned - 1]->Keys(DataKind::Int), (List<std::string>{a, b})) << where;
        }
    }
}

// A key that differs in one character from the one that the objects before it make expected is a key of its own,
// whichever character it is, for keys of every length that the guess compares its own way.
TEST(XMLTextTest, AKeyThatDiffersFromTheExpectedOneInOneCharacterIsItsOwn) {
    for (const std::size_t length : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24}) {
        const std::string expected(length, 'k');
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = expected;
            other[at] = 'q';
            std::string text = "<x>\n<_subarrays>\n<elements>\n";
            for (int item = 0; item < 2; ++item) {
                text += "<" + ToString(item) + " first=\"1\" " + expected + "=\"2\" >\n</" + ToString(item) + ">\n";
            }
            text += "<2 first=\"1\" " + other + "=\"3\" >\n</2>\n</elements>\n</_subarrays>\n</x>\n";

            XMLParser parser(text);
            const auto parts = parser.Parse()->GetFileArray("elements");
            ASSERT_TRUE(parser.IsComplete()) << other;
            ASSERT_EQ(parts.Count(), 3) << other;
            EXPECT_EQ(parts[2]->Keys(DataKind::Int), (List<std::string>{"first", other}));
            EXPECT_EQ(parts[2]->GetOr(other, -1), 3) << other;
            EXPECT_EQ(parts[1]->GetOr(expected, -1), 2) << other;
        }
    }
}

// The writer's True and False are read without the general parser; every other spelling, and every value whose
// characters do not stand where the writer puts them, goes the general way. Each section is read as it stands, and
// again after an attribute that only the general way reads, so that the rest of it is read that way too: both must give
// the same values and the same failure, whole and cut at every length.
/// A section read the way the writer writes it, and what it is written back as.
struct SectionCase {
    std::string attributes;
    std::string read;  // the section as the writer puts it back
    bool fails = false;
};

/// Reads `<NAME ATTRIBUTES` beside the same with `general` before the attributes, in a form that the reader reads the
/// general way, as it then reads all that follows in the tag: both read the same, with the same damage, whole and cut
/// at every length. `generalRead` is how `general` is written back.
void ExpectReadTheGeneralWay(std::string_view name, std::string_view general, std::string_view generalRead,
                             const SectionCase& each) {
    const auto [attributes, read, fails] = each;
    const auto section = [&](std::string_view head) {
        return "<x>\n<" + std::string(name) + " " + std::string(head) + "\n</x>\n";
    };
    const std::string empty = "\t<" + std::string(name) + " />\n";
    const auto writtenBack = [&](const std::string& text) {
        XMLParser parser(text);
        std::string written = parser.Parse()->ToXML("x");
        TestLog::TakeErrors();
        if (const auto at = written.find(generalRead); at != std::string::npos) {
            written.erase(at, generalRead.size());
        }
        if (const auto at = written.find(empty); at != std::string::npos) {
            written.erase(at, empty.size());
        }
        return std::pair{written, parser.IsComplete()};
    };
    const std::string text = section(attributes);
    const std::string generalText = section(std::string(general) + std::string(attributes));
    XMLParser parser(text);
    const std::string whole = parser.Parse()->ToXML("x");
    const bool failed = !TestLog::TakeErrors().IsEmpty();
    EXPECT_EQ(failed, fails) << text;
    EXPECT_EQ(whole, read.empty() ? "<x>\n</x>\n" : "<x>\n\t" + std::string(read) + "\n</x>\n") << text;
    XMLParser generalParser(generalText);
    generalParser.Parse();
    TestLog::TakeErrors();
    ASSERT_EQ(parser.Damage().has_value(), generalParser.Damage().has_value()) << text;
    if (parser.Damage()) {
        // A place after the section's name lies further on by what was put before the attributes.
        const std::ptrdiff_t offset = parser.Damage()->offset;
        const auto shift =
            static_cast<std::ptrdiff_t>(offset > 5 + static_cast<std::ptrdiff_t>(name.size()) ? general.size() : 0);
        EXPECT_EQ(parser.Damage()->cause, generalParser.Damage()->cause) << text;
        EXPECT_EQ(offset + shift, generalParser.Damage()->offset) << text;
    }
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::size_t generalCut = cut < 5 + name.size() ? cut : cut + general.size();
        EXPECT_EQ(writtenBack(text.substr(0, cut)), writtenBack(generalText.substr(0, generalCut)))
            << text.substr(0, cut);
    }
}

/// `ExpectReadTheGeneralWay` for each of `cases`, for each of the attributes `refused`, which fail before any value is
/// read, and for the edges that every section's values share, shown with a `value` as the writer writes it: a value
/// followed by the tag's end or a line break rather than a space is read; one with a character after its quote, an
/// empty one, one without its opening quote, one without its closing quote and a key without a value fail.
void ExpectEachReadTheGeneralWay(std::string_view name, std::string_view general, std::string_view generalRead,
                                 const std::string& value, std::vector<SectionCase> cases,
                                 std::vector<std::string> refused) {
    const std::string quoted = "a=\"" + value + "\"";
    const std::string alone = "<" + std::string(name) + " " + quoted + " />";
    cases.push_back({quoted + "/>", alone});
    cases.push_back({quoted + ">", alone});
    cases.push_back({quoted + "\n\t/>", alone});
    cases.push_back({quoted + " b />", alone, true});
    refused.push_back("a=\"" + value + "x\" />");
    refused.push_back(quoted + "x />");
    refused.push_back("a=\"\" />");
    refused.push_back("a= " + value + "\" />");
    refused.push_back("a=\"" + value + " />");
    refused.push_back("a=" + value + " />");
    for (std::string& attributes : refused) {
        cases.push_back({std::move(attributes), "", true});
    }
    for (const SectionCase& each : cases) {
        ExpectReadTheGeneralWay(name, general, generalRead, each);
    }
}

TEST(XMLTextTest, BoolsReadTheSameWhicheverWayTheyAreRead) {
    ExpectEachReadTheGeneralWay(
        "_bool", "g=\"true\" ", "g=\"True\" ", "True",
        {
            SectionCase{"a=\"True\" b=\"False\" c=\"True\" />", "<_bool a=\"True\" b=\"False\" c=\"True\" />"},
            SectionCase{"a=\"False\" b=\"True\" >", "<_bool a=\"False\" b=\"True\" />"},
            SectionCase{"a=\"true\" b=\"FALSE\" c=\"false\" d=\"TRUE\" />",
                        "<_bool a=\"True\" b=\"False\" c=\"False\" d=\"True\" />"},
            SectionCase{"a=\"False\">", "<_bool a=\"False\" />"},
            // Spaces around a value within its quotes are no part of it.
            SectionCase{"a=\"False \" b=\" True\" />", "<_bool a=\"False\" b=\"True\" />"},
        },
        {"a=\"False\"x />", "a=\"Fals\" />", "a=\"False  />", "a=\"True  />", "a= False\" />",
         "a=xFalsex b=-True- />"});
}

// Floats as the writer writes them are read in the walk that finds their end; a value in any other form, and all after
// it in the tag, the general way. A value that does not parse is told without its key.
TEST(XMLTextTest, FloatsReadTheSameWhicheverWayTheyAreRead) {
    ExpectEachReadTheGeneralWay(
        "_float", "g=\"1E0\" ", "g=\"1\" ", "1.5",
        {
            SectionCase{"a=\"1.5\" b=\"-0.25\" c=\"3\" d=\"0.3333333\" />",
                        "<_float a=\"1.5\" b=\"-0.25\" c=\"3\" d=\"0.3333333\" />"},
            SectionCase{"a=\"-7\" b=\"123456789\" c=\"-1234.567\" >",
                        "<_float a=\"-7\" b=\"1.234568E+08\" c=\"-1234.567\" />"},
            // Forms that only the general parser reads, before and after the writer's own.
            SectionCase{"a=\"1E5\" b=\"2.5\" />", "<_float a=\"100000\" b=\"2.5\" />"},
            SectionCase{"a=\"2.5\" b=\"-0\" c=\"0.5\" />", "<_float a=\"2.5\" b=\"0\" c=\"0.5\" />"},
            SectionCase{"a=\"2.5\" b=\"12345678901\" c=\"1.23456789\" d=\"0.5\" />",
                        "<_float a=\"2.5\" b=\"1.234568E+10\" c=\"1.234568\" d=\"0.5\" />"},
            SectionCase{"a=\"00.50\" b=\"5.\" c=\".5\" d=\"-.5\" />",
                        "<_float a=\"0.5\" b=\"5\" c=\"0.5\" d=\"-0.5\" />"},
            SectionCase{"a=\"1.5 \" />", "<_float a=\"1.5\" />"},
        },
        {"a=\"1.2.3\" />", "a=\"--1\" />", "a=\"1-\" />", "a=\"-\" />", "a=\".\" />", "a=x2.5x b=-7- c=.1. />",
         "a=\"1.5  />"});
}

// The reader looks at sixteen characters at a time: names and indents of every length put each character that it looks
// for at each place of its steps, and the text's end at each distance from the last whole step.
TEST(XMLTextTest, WhatIsReadDoesNotDependOnWhereItsCharactersFall) {
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string key(length, 'k');
        const std::string indent(length, '\t');
        const std::string text = "<x " + key + "=\"7\" >\n" + indent + "<_bool " + key + "=\"True\" b=\"False\" />\n" +
                                 indent + "<" + key + ">\n" + indent + "<_float f=\"2.5\" />\n" + indent + "</" + key +
                                 ">\n</x>";
        XMLParser parser(text);
        auto data = parser.Parse();
        EXPECT_TRUE(parser.IsComplete()) << text;
        EXPECT_EQ(data->GetOr(key, 0), 7) << text;
        EXPECT_EQ(data->GetOr(key, false), true) << text;
        EXPECT_EQ(data->GetOr("b", true), false) << text;
        ASSERT_TRUE(data->GetFile(key)) << text;
        EXPECT_EQ(data->GetFile(key)->GetOr("f", 0.0F), 2.5F) << text;
    }
}

// A list's values are found sixteen characters at a time too: keys of every length put each space at each place of a
// step, and a text cut right after the list puts its end at each distance from the last whole step. Each text stands in
// memory of just its length, so that a look past its end shows under the sanitizers.
TEST(XMLTextTest, ListValuesReadTheSameWhereverTheirSpacesFall) {
    const List<int> values{1, 22, 333, -4, 55555, 0};
    for (std::size_t length = 1; length <= 40; ++length) {
        const std::string key(length, 'k');
        const std::string list = "<" + key + " 1 22 333 -4 55555 0 />";
        for (const std::string& text :
             {"<x>\n\t<_intarrays>\n\t\t" + list + "\n\t</_intarrays>\n</x>\n", "<x>\n\t<_intarrays>\n\t\t" + list}) {
            const auto chars = std::make_unique<char[]>(text.size());
            std::memcpy(chars.get(), text.data(), text.size());
            XMLParser parser(std::string_view(chars.get(), text.size()));
            parser.Quiet();
            const auto data = parser.Parse();
            EXPECT_EQ(parser.IsComplete(), text.ends_with("</x>\n")) << text;
            EXPECT_EQ(data->GetOr(key, List<int>()), values) << text;
        }
    }
}

// Between two tags the reader looks at the characters after the last '>' at once: spaces there are no part of the next
// name, wherever the name and they fall, and a stray '>' there is refused at its place, as it is anywhere.
TEST(XMLTextTest, WhatLiesBetweenTagsIsReadTheSameWhereverItFalls) {
    for (std::size_t gap = 0; gap <= 20; ++gap) {
        for (std::size_t length = 1; length <= 20; ++length) {
            const std::string spaces(gap, ' ');
            const std::string key(length, 'k');
            const std::string text = "<x>" + spaces + "<_bool " + key + "=\"True\" />" + spaces + "<" + key + ">" +
                                     spaces + "</" + key + ">" + spaces + "<_float f=\"2.5\" />" + spaces + "</x>\n";
            XMLParser parser(text);
            auto data = parser.Parse();
            EXPECT_TRUE(parser.IsComplete()) << text;
            EXPECT_TRUE(parser.Mismatches().empty()) << text;
            EXPECT_EQ(data->GetOr(key, false), true) << text;
            EXPECT_TRUE(data->GetFile(key)) << text;
            EXPECT_EQ(data->GetOr("f", 0.0F), 2.5F) << text;

            const std::string stray =
                "<x>\n<" + key + ">\n</" + key + ">" + spaces + ">" + spaces + "<_float f=\"2.5\" />\n</x>\n";
            XMLParser strayParser(stray);
            strayParser.Quiet();
            auto cut = strayParser.Parse();
            EXPECT_FALSE(strayParser.IsComplete()) << stray;
            ASSERT_TRUE(strayParser.Damage()) << stray;
            EXPECT_EQ(strayParser.Damage()->offset, static_cast<std::ptrdiff_t>(stray.find(">" + spaces + "<_float")))
                << stray;
            EXPECT_TRUE(cut->GetFile(key)) << stray;
            EXPECT_FALSE(cut->Contains<float>("f")) << stray;
        }
    }
}

// An object's head is the tag whose name told its parent that an object opens there: its ints, and where its '>' is,
// are read from that tag once. Each text is read whole and cut at every length; a head counts only once its '>' is in.
TEST(XMLTextTest, HeadsOfObjectsReadTheirIntsWholeAndCutAtEveryLength) {
    struct Case {
        std::string_view text;
        std::string_view whole;  // the whole text read back, as the writer puts it
    };
    for (auto [text, whole] : {
             Case{"<x>\n<a n=\"1\" >\n<b m=\"-23\" k=\"123456789\" >\n</b>\n</a>\n</x>\n",
                  "<x>\n\t<a n=\"1\" >\n\t\t<b m=\"-23\" k=\"123456789\" >\n\t\t</b>\n\t</a>\n</x>\n"},
             // A section's name that names no section opens an object; an int that runs into the '>' is read too.
             Case{"<x>\n<_z n=\"4\" >\n<a n=\"12\">\n</a>\n</_z>\n</x>\n",
                  "<x>\n\t<_z n=\"4\" >\n\t\t<a n=\"12\" >\n\t\t</a>\n\t</_z>\n</x>\n"},
             Case{"<x>\n<_subarrays>\n<l>\n<0 n=\"7\" >\n</0>\n<1></1>\n</l>\n</_subarrays>\n</x>\n",
                  "<x>\n\t<_subarrays>\n\t\t<l>\n\t\t\t<0 n=\"7\" >\n\t\t\t</0>\n\t\t\t<1>\n\t\t\t</1>\n\t\t</l>\n"
                  "\t</_subarrays>\n</x>\n"},
         }) {
        XMLParser parser(text);
        EXPECT_EQ(parser.Parse()->ToXML("x"), whole) << text;
        EXPECT_TRUE(parser.IsComplete()) << text;
        for (std::size_t cut = 1; cut + 1 < text.size(); ++cut) {
            const std::string_view prefix = text.substr(0, cut);
            XMLParser cutParser(prefix);
            const std::string read = cutParser.Parse()->ToXML("x");
            TestLog::TakeErrors();
            EXPECT_FALSE(cutParser.IsComplete()) << prefix;
            EXPECT_TRUE(cutParser.Damage()) << prefix;
            // Each head whose '>' is within the cut is read with its ints, and no other.
            for (const std::string_view head :
                 {"<a n=\"1\" >", "<b m=\"-23\" k=\"123456789\" >", "<_z n=\"4\" >", "<0 n=\"7\" >"}) {
                const std::size_t at = text.find(head);
                if (at == std::string_view::npos) {
                    continue;
                }
                const bool within = at + head.size() <= cut;
                EXPECT_EQ(read.find(head) != std::string::npos, within) << prefix << "\n---\n" << read;
            }
        }
    }
}

// A tag of values is read as a section by its name's first letter, and as the font's or the skin's by its length: one
// whose name only begins as an asset section's is that section, not an object, and its closing tag ends the object
// that holds it, as any closing tag does.
TEST(XMLTextTest, ATagOfValuesThatBeginsAsAnAssetSectionIsReadAsThatSection) {
    struct Case {
        std::string_view tag;
        DataKind kind;
    };
    for (auto [tag, kind] :
         {Case{"_materials", DataKind::Material}, Case{"_flag", DataKind::Font}, Case{"_gui", DataKind::GeneralAsset},
          Case{"_guiskin", DataKind::GUISkin}, Case{"_tex", DataKind::Texture}, Case{"_audio", DataKind::AudioClip},
          Case{"_world", DataKind::WorldObject}, Case{"_events", DataKind::EventAsset}}) {
        const std::string text = "<x>\n<" + std::string(tag) + " a=\"0\" >\n<b n=\"1\" >\n</b>\n</" + std::string(tag) +
                                 ">\n<_float f=\"1\" />\n</x>\n";
        const auto bare = Read(text);
        EXPECT_TRUE(bare->Keys(kind).IsEmpty()) << text;
        EXPECT_FALSE(bare->GetFile(std::string(tag))) << text;
        const auto read = Read(text, Make<AssetLookUp>());
        EXPECT_EQ(read->Keys(kind), List<std::string>{"a"}) << text;
        EXPECT_FALSE(read->GetFile(std::string(tag))) << text;
        ASSERT_TRUE(read->GetFile("b")) << text;
        EXPECT_EQ(read->GetFile("b")->GetOr("n", 0), 1) << text;
        EXPECT_FALSE(read->Contains<float>("f")) << text;
        EXPECT_EQ(TestLog::TakeErrors().Count(), 2) << text;
        TestLog::TakeWarnings();
    }
}

// A head whose int does not parse ends its object there: the parent goes on after the head's '>' and takes the rest of
// the object's text as its own, up to the first closing tag.
TEST(XMLTextTest, AHeadThatFailsLeavesItsParentAfterItsEnd) {
    XMLParser parser("<x>\n<a n=\"1\" m=\"q\" >\n<_float f=\"1.5\" />\n</a>\n<b k=\"3\" >\n</b>\n</x>\n");
    const auto data = parser.Parse();
    EXPECT_TRUE(TestLog::TakeError("Error while parsing XML data: "));
    EXPECT_EQ(data->ToXML("x"), "<x>\n\t<_float f=\"1.5\" />\n\t<a n=\"1\" >\n\t</a>\n</x>\n");
    ASSERT_TRUE(parser.Damage());
    EXPECT_EQ(parser.Damage()->offset, 13) << "at the attribute that does not parse";
}

TEST(XMLTextTest, NestingDeeperThanTheCapIsAParseError) {
    std::string text;
    const int depth = Engine::Limits().dataDepth + 50;
    for (int i = 0; i < depth; ++i) {
        text += "<a" + ToString(i) + ">\n";
    }
    for (int i = depth - 1; i >= 0; --i) {
        text += "</a" + ToString(i) + ">\n";
    }
    XMLParser parser(text);
    auto data = parser.Parse();
    EXPECT_TRUE(TestLog::TakeError("nested"));
    EXPECT_FALSE(parser.IsComplete());
    int levels = 0;
    Ref<DataObject> deepest;
    for (auto level = data; level; level = level->GetFile("a" + ToString(levels))) {
        deepest = level;
        ++levels;
    }
    EXPECT_EQ(levels, Engine::Limits().dataDepth + 1) << "the level beyond the cap is left out";
    EXPECT_TRUE(deepest->IsEmpty());

    const std::size_t from = text.find("<a50>");
    const std::string allowedText = text.substr(from, text.find("</a49>") - from);
    XMLParser allowed(allowedText);
    allowed.Parse();
    EXPECT_TRUE(allowed.IsComplete());
}

// The reader and the writer go down the stack by a level for each level of objects, as deep as the setting lets a
// text be and no deeper than its ceiling, whatever the setting says; objects in lists take the most of it.
TEST(XMLTextTest, TheDepthOfObjectsIsASettingHeldWithinTheStack) {
    const auto nested = [](int levels, bool inLists) {
        std::string text = "<r>\n";
        for (int i = 1; i < levels; ++i) {
            text += inLists ? "<_subarrays>\n<l>\n<0 >\n" : "<a >\n";
        }
        text += "<_int n=\"1\" />\n";
        for (int i = 1; i < levels; ++i) {
            text += inLists ? "</0>\n</l>\n</_subarrays>\n" : "</a>\n";
        }
        return text + "</r>\n";
    };
    const Engine::InputLimits before = Engine::Limits();
    EXPECT_EQ(Engine::Limits().dataDepth, 200);
    for (const int setting : {3, 200, Engine::kMostDataDepth, Engine::kMostDataDepth * 1000}) {
        for (const bool inLists : {false, true}) {
            SCOPED_TRACE(ToString(setting) + (inLists ? " in lists" : ""));
            Engine::Limits().dataDepth = setting;
            const int depth = std::min(setting, Engine::kMostDataDepth);
            const std::string deepest = nested(depth, inLists);
            XMLParser at(deepest);
            const std::string written = at.Parse()->ToXML("r");
            EXPECT_TRUE(at.IsComplete());
            EXPECT_EQ(written, XMLParser(written).Parse()->ToXML("r"));

            const std::string tooDeep = nested(depth + 1, inLists);
            XMLParser past(tooDeep);
            past.Parse();
            EXPECT_FALSE(past.IsComplete());
            EXPECT_TRUE(TestLog::TakeError("Objects are nested more than " + ToString(depth) + " deep"));
        }
    }
    Engine::Limits() = before;
}

// Heads that the text never closes open one level each, as a sub object or as the item of a list. What is read of a
// text that goes too deep is written so that it reads back whole, to the same text.
TEST(XMLTextTest, WhatIsReadOfATextNestedTooDeepReadsBackWhole) {
    for (const std::string_view opens : {"<a >\n", "<_subarrays>\n<l>\n<0 >\n"}) {
        SCOPED_TRACE(opens);
        std::string text = "<r>\n";
        for (int i = 0; i <= Engine::Limits().dataDepth; ++i) {
            text += opens;
        }
        XMLParser parser(text);
        const std::string written = parser.Parse()->ToXML("r");
        EXPECT_TRUE(TestLog::TakeError("nested"));
        ASSERT_TRUE(parser.Damage());
        EXPECT_EQ(parser.Damage()->offset, static_cast<std::ptrdiff_t>(text.rfind('<'))) << "at the head too deep";

        XMLParser again(written);
        EXPECT_EQ(again.Parse()->ToXML("r"), written);
        EXPECT_TRUE(again.IsComplete()) << (again.Damage() ? again.Damage()->cause : "");
        EXPECT_FALSE(TestLog::TakeError("nested"));
    }
}

TEST(XMLTextTest, DataFilesCompareTheirTextAndAssets) {
    auto texture = Make<Texture>();
    auto data = Make<DataObject>();
    data->Set("a", texture);
    data->Set("b", texture);
    auto file = data->GetDataFile("x", false);
    EXPECT_EQ(file->lookUp->textures.Count(), 2);
    EXPECT_NE(file->xmlData.find("a=\"0\" b=\"1\""), std::string::npos);

    auto other = Make<DataObject>();
    other->Set("a", Make<Texture>());
    other->Set("b", texture);
    auto otherFile = other->GetDataFile("x", false);
    EXPECT_EQ(file->xmlData, otherFile->xmlData);
    EXPECT_FALSE(file->CompareTo(otherFile));
    EXPECT_TRUE(file->CompareTo(data->GetDataFile("x", false)));
    EXPECT_FALSE(file->CompareTo(nullptr));
    EXPECT_TRUE(Make<QarnDataFile>()->ToDataObject()->IsEmpty());
    EXPECT_TRUE(Make<QarnEventAsset>()->GetData()->IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
