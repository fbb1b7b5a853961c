#include "engine/assets/asset_file.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/model/model_test_file.h"
#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_file_reading.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/project_check.h"
#include "framework/events/core/game_event.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/text/per_language.h"
#include "support/framework_test.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// Messages about a game's files name the file from the game folder, and the line and column where the text has them.
class FilePlacesTest : public FrameworkTest {
protected:
    void WriteGame(std::string_view items, std::string_view kind = "items") const {
        WriteGameFile("game.json", R"({"title": "Test", "scenes": ["scenes/first.scene"]})");
        WriteGameFile("scenes/first.scene", R"({"objects": [{"name": "Game", "components": [
            {"class": "GameStarter", "project": "data/project.asset"}]}]})");
        WriteGameFile("data/project.asset", R"({"class": "QarnProjectAsset", "keys": [")" + std::string(kind) +
                                                R"("], "data": ["data/items.xml"]})");
        WriteGameFile("data/items.xml", items);
    }

    void OpenGame(std::string_view items, std::string_view kind = "items") {
        WriteGame(items, kind);
        OpenGameAnew();
        runtime.Start();
        Step();
    }

    /// Each text written into the first item of the items, with the one warning that it is told with.
    void ExpectToldInAnItem(std::span<const std::pair<std::string, std::string>> cases) {
        for (const auto& [written, told] : cases) {
            OpenGame("<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n" + written +
                     "\n\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n</items>\n");
            ASSERT_TRUE(Qarn::Initialized());
            EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{told}) << written;
        }
    }
};

// A misspelt opening tag is told once at each place: by its closing tag where that cause is new, and otherwise as a key
// that no class reads, but not both.
TEST_F(FilePlacesTest, AClosingTagOfAnotherNameIsWarnedOnceForEachCauseAndAnUnreadKeyAtEachOtherPlace) {
    OpenGame(
        "<items>\n\t<_subarrays>\n\t\t<data>\n"
        "\t\t\t<0>\n\t\t\t\t<buyPriseValue>\n\t\t\t\t</buyPriceValue>\n\t\t\t</0>\n"
        "\t\t\t<1>\n\t\t\t\t<buyPriseValue>\n\t\t\t\t</buyPriceValue>\n\t\t\t</1>\n"
        "\t\t</data>\n\t</_subarrays>\n</items>\n");
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(TestLog::TakeWarnings(),
              (List<std::string>{
                  "data/items.xml:6:5: the closing tag </buyPriceValue> ends <buyPriseValue>",
                  "data/items.xml:9:5: no class reads the key buyPriseValue; did you mean buyPriceValue?",
              }));
}

TEST_F(FilePlacesTest, AnUnreadKeyInAnotherSectionThanItsClassStoresItInNamesWhereItBelongs) {
    const std::pair<std::string, List<std::string>> cases[] = {
        {"<_Float value=\"20\" />", {"data/items.xml:7:7: no class reads the key _Float; did you mean _float?"}},
        // A tag of values whose second letter is an asset section's is read as that section, as its asset.
        {"<_floats value=\"20\" />",
         {"data/items.xml:7:16: <_floats value=\"20\"> names no asset: the file's look-up holds 0 of that kind",
          "data/items.xml:7:16: no class reads the key value"}},
        {"<_textures icon=\"0\" />",
         {"data/items.xml:7:18: <_textures icon=\"0\"> names no asset: the file's look-up holds 0 of that kind",
          "data/items.xml:7:18: no class reads the key icon"}},
        {"<_int value=\"20\" />",
         {"data/items.xml:7:7: no class reads the key _int; <_int> is read as an object: a whole number is written in "
          "the tag of the object that holds it, here <buyPriceValue>"}},
        // A section of lists with a list in its own tag is an object of that name.
        {"<_intarrays ids=\"1\" />",
         {"data/items.xml:7:7: no class reads the key _intarrays; <_intarrays> with values in its tag is read as an "
          "object of that name: each list stands in a tag of its own inside the section, as "
          "<_intarrays><ids 1 2 3 /></_intarrays>"}},
        {"<_floatarrays>\n</_floatarrays>", {}},
        // A key that every class stores as another kind than it is written as.
        {"<_float statusID=\"1\" />",
         {"data/items.xml:7:15: no class reads the key statusID as a number, in a _float section; where a class "
          "stores statusID, it is a whole number, in its object's tag"}},
        {"<_string>\n<sellable><![CDATA[True]]></sellable>\n</_string>",
         {"data/items.xml:8:1: no class reads the key sellable as a text, in a _string section, in <buyPriceValue>; "
          "PriceSettings, which reads <price> around it, takes sellable as a flag, in a _bool section"}},
        // A key that some class stores as it is written is told by the kind that the class which reads its object
        // takes it as.
        {"<_bool value=\"True\" />",
         {"data/items.xml:7:14: no class reads the key value as a flag, in a _bool section; FloatValue, which reads "
          "<buyPriceValue>, takes value as a number, in a _float section"}},
        {"<_string>\n<value><![CDATA[20]]></value>\n</_string>",
         {"data/items.xml:8:1: no class reads the key value as a text, in a _string section; FloatValue, which reads "
          "<buyPriceValue>, takes value as a number, in a _float section"}},
        {"<_floatarrays>\n<value 20 />\n</_floatarrays>",
         {"data/items.xml:8:1: no class reads the key value as a list of numbers, in a _floatarrays section; "
          "FloatValue, which reads <buyPriceValue>, takes value as a number, in a _float section"}},
        // The class reads no key of that name: the nearest is told.
        {"<_float valeu=\"20\" />", {"data/items.xml:7:15: no class reads the key valeu; did you mean value?"}},
    };
    for (const auto& [written, told] : cases) {
        OpenGame(
            "<items>\n\t<_subarrays>\n\t\t<data>\n"
            "\t\t\t<0>\n\t\t\t\t<price>\n\t\t\t\t\t<buyPriceValue>\n\t\t\t\t\t\t" +
            written +
            "\n\t\t\t\t\t</buyPriceValue>\n\t\t\t\t</price>\n\t\t\t</0>\n"
            "\t\t</data>\n\t</_subarrays>\n</items>\n");
        ASSERT_TRUE(Qarn::Initialized());
        EXPECT_EQ(TestLog::TakeWarnings(), told) << written;
    }
}

// A value written in its object's tag where the class takes a child of its own, and the reverse, reads as a key that
// the class does not ask for: it is told as what the class takes it as, and where that stands.
TEST_F(FilePlacesTest, AValueWrittenAsAnAttributeWhereAChildIsWantedAndTheReverseIsToldAsWhatTheClassTakes) {
    const std::pair<std::string, std::string> cases[] = {
        // A number of a nested record written in the tag of the record.
        {"<price>\n<buyPriceValue value=\"20\" >\n</buyPriceValue>\n</price>",
         "data/items.xml:6:16: no class reads the key value as a whole number, in its object's tag; FloatValue, "
         "which reads <buyPriceValue>, takes value as a number, in a _float section"},
        // A nested record written as a number in the tag of the record that holds it.
        {"<price buyPriceValue=\"20\" >\n</price>",
         "data/items.xml:5:8: no class reads the key buyPriceValue as a whole number, in its object's tag; "
         "PriceSettings, which reads <price>, takes buyPriceValue as an object of its own, under its key, with its "
         "keys inside"},
        // A whole number of the tag written as an object of its own.
        {"<targetSettings>\n<targetType value=\"1\" />\n</targetSettings>",
         "data/items.xml:6:1: no class reads the key targetType as an object of its own, under its key, with its "
         "keys inside; TargetSettings, which reads <targetSettings>, takes targetType as a whole number, in its "
         "object's tag"},
        // A whole number of the tag written in a section.
        {"<targetSettings>\n<_float targetType=\"1\" />\n</targetSettings>",
         "data/items.xml:6:9: no class reads the key targetType as a number, in a _float section; TargetSettings, "
         "which reads <targetSettings>, takes targetType as a whole number, in its object's tag"},
        // A flag written as a list, and a list of records written as one record.
        {"<price>\n<_boolarrays>\n<sellable True />\n</_boolarrays>\n</price>",
         "data/items.xml:7:1: no class reads the key sellable as a list of flags, in a _boolarrays section; "
         "PriceSettings, which reads <price>, takes sellable as a flag, in a _bool section"},
        {"<_subarrays>\n<targetChange>\n<0>\n<consume>\n</consume>\n</0>\n</targetChange>\n</_subarrays>",
         "data/items.xml:8:1: no class reads the key consume as an object of its own, under its key, with its keys "
         "inside; TargetStatusChange, which reads <0>, takes consume as a list of objects, in a _subarrays section"},
    };
    ExpectToldInAnItem(cases);
}

// A key written in an object whose record takes no key of its name, inside one whose record takes it, or the reverse,
// is told where it belongs.
TEST_F(FilePlacesTest, AKeyWrittenInsideAnotherObjectThanTheOneWhoseRecordTakesItIsToldWhereItBelongs) {
    const std::pair<std::string, std::string> cases[] = {
        {"<price>\n<buyPriceValue>\n<_bool sellable=\"True\" />\n</buyPriceValue>\n</price>",
         "data/items.xml:7:8: no class reads the key sellable in <buyPriceValue>; PriceSettings, which reads <price> "
         "around it, takes sellable as a flag, in a _bool section"},
        // Two objects down: a list of the item's records written inside its price's value.
        {"<price>\n<buyPriceValue>\n<_subarrays>\n<targetChange>\n</targetChange>\n</_subarrays>\n</buyPriceValue>\n"
         "</price>",
         "data/items.xml:8:1: no class reads the key targetChange in <buyPriceValue>; Item, which reads <0> around it, "
         "takes targetChange as a list of objects, in a _subarrays section"},
        {"<price>\n<_bool overrideInventoryAddType=\"True\" />\n</price>",
         "data/items.xml:6:8: no class reads the key overrideInventoryAddType in <price>; Item, which reads <0> around "
         "it, takes overrideInventoryAddType as a flag, in a _bool section"},
    };
    ExpectToldInAnItem(cases);
}

TEST_F(FilePlacesTest, TwoClosingTagsSwappedAreOneMistakeToldAtTheFirst) {
    OpenGame(
        "<items>\n\t<_subarrays>\n\t\t<data>\n"
        "\t\t\t<0>\n\t\t\t\t<price>\n\t\t\t\t\t<buyPriceValue>\n\t\t\t\t\t</sellPriceValue>\n"
        "\t\t\t\t\t<sellPriceValue>\n\t\t\t\t\t</buyPriceValue>\n\t\t\t\t</price>\n\t\t\t</0>\n"
        "\t\t</data>\n\t</_subarrays>\n</items>\n");
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"data/items.xml:7:6: the closing tag </sellPriceValue> ends <buyPriceValue>"})
        << "the second names the same two tags the other way round";
}

// Each warning used to copy the text and count its lines from the start.
TEST_F(FilePlacesTest, WarningsOfManyClosingTagsTakeTimeInProportionToThemAndNameEachPlace) {
    Ref<QarnDataFile> file;
    const double growth = Growth(
        400, 8,
        [&](int size) {
            std::string text = "<items>\n";
            for (int i = 0; i < size; ++i) {
                text += "\t<a" + ToString(i) + ">\n\t<_float \xC3\xA9=\"1\" /></b" + ToString(i) + ">\n";
            }
            file = Make<QarnDataFile>("items", /*encrypted=*/false);
            file->SetXML(text + "</items>\n");
            TestLog::TakeWarnings();
        },
        [&] { file->ToDataObject(); });
    const auto warnings = TestLog::TakeWarnings();
    ASSERT_EQ(warnings.Count(), 3200);
    EXPECT_EQ(warnings.First(), "items:3:18: the closing tag </b0> ends <a0>") << "a column counts characters";
    EXPECT_EQ(warnings.Last(), "items:6401:18: the closing tag </b3199> ends <a3199>");
    EXPECT_LT(growth, 24) << "8 times the warnings";
}

/// A data file of `size` keys that no class reads, each in an object of its own kind: in the head of the root, as
/// sections of their own one a line, or as sub objects. Their names are longer than any that a class stores, so
/// that looking for their meaning costs little.
std::string UnreadKeysText(std::string_view layout, int size) {
    std::string head;
    std::string body;
    for (int i = 0; i < size; ++i) {
        const std::string key = "strayKeyOfANameLongerThanAnyThatAClassStoresForItsFieldsOrEverWill" + ToString(i);
        if (layout == "head") {
            head += " " + key + "=\"1\"";
        } else if (layout == "bools") {
            body += "\t<_bool " + key + "=\"True\" />\n";
        } else {
            body += "\t<" + key + ">\n\t</" + key + ">\n";
        }
    }
    return "<items" + head + " >\n" + body + "</items>\n";
}

// Each key used to be looked for from the start of its object, and each column counted from the start of its line.
TEST_F(FilePlacesTest, WarningsOfManyUnreadKeysTakeTimeInProportionToThemAndNameEachPlace) {
    struct Case {
        const char* layout;
        const char* first;
        const char* last;
    };
    const std::string told =
        ": no class reads the key strayKeyOfANameLongerThanAnyThatAClassStoresForItsFieldsOrEverWill";
    for (const Case c : {
             Case{"head", "1:8", "1:238823"},
             Case{"bools", "2:9", "3201:9"},
             Case{"objects", "2:2", "6400:2"},
         }) {
        Ref<QarnDataFile> file;
        const double growth = Growth(
            400, 8,
            [&](int size) {
                file = Make<QarnDataFile>("items", /*encrypted=*/false);
                file->SetXML(UnreadKeysText(c.layout, size));
                file->ToDataObject();
                TestLog::TakeWarnings();
            },
            [&] { DataFileReading reading(file); });
        const auto warnings = TestLog::TakeWarnings();
        ASSERT_EQ(warnings.Count(), 3200) << c.layout;
        EXPECT_EQ(warnings.First(), "items:" + std::string(c.first) + told + "0") << c.layout;
        EXPECT_EQ(warnings.Last(), "items:" + std::string(c.last) + told + "3199") << c.layout;
        EXPECT_LT(growth, 24) << c.layout << ": 8 times the keys";
    }
}

// Each record on the way to an object with a key left unread is kept once, however many such objects it holds.
TEST_F(FilePlacesTest, KeysLeftUnreadInManyRecordsAreToldInTimeInProportionToThem) {
    Ref<QarnDataFile> file;
    const double growth = Growth(
        400, 8,
        [&](int size) {
            std::string text = "<items>\n<_subarrays>\n<data>\n";
            for (int i = 0; i < size; ++i) {
                text += "<" + ToString(i) +
                        ">\n<price>\n<buyPriceValue>\n<_bool sellable=\"True\" />\n</buyPriceValue>\n" +
                        "</price>\n</" + ToString(i) + ">\n";
            }
            file = Make<QarnDataFile>("items", /*encrypted=*/false);
            file->SetXML(text + "</data>\n</_subarrays>\n</items>\n");
            file->ToDataObject();
            TestLog::TakeWarnings();
        },
        [&] {
            const DataFileReading reading(file);
            Make<ItemsSettings>()->SetData(file->ToDataObject());
        });
    const auto warnings = TestLog::TakeWarnings();
    ASSERT_EQ(warnings.Count(), 3200);
    const std::string told =
        ": no class reads the key sellable in <buyPriceValue>; PriceSettings, which reads <price> "
        "around it, takes sellable as a flag, in a _bool section";
    EXPECT_EQ(warnings.First(), "items:7:8" + told);
    EXPECT_EQ(warnings.Last(), "items:22400:8" + told);
    EXPECT_LT(growth, 24) << "8 times the records";
}

TEST_F(FilePlacesTest, KeysThatNoClassReadsPastTheLimitAreCountedInOneWarning) {
    const Engine::InputLimits before = Engine::Limits();
    Engine::Limits().unreadKeysTold = 2;
    auto file = Make<QarnDataFile>("items", /*encrypted=*/false);
    file->SetXML(UnreadKeysText("bools", 5));
    file->ToDataObject();
    { DataFileReading reading(file); }
    Engine::Limits() = before;
    EXPECT_EQ(
        TestLog::TakeWarnings(),
        (List<std::string>{
            "items:2:9: no class reads the key strayKeyOfANameLongerThanAnyThatAClassStoresForItsFieldsOrEverWill0",
            "items:3:9: no class reads the key strayKeyOfANameLongerThanAnyThatAClassStoresForItsFieldsOrEverWill1",
            "items: 3 more keys that no class reads are not told (unreadKeysTold is 2)"}));
}

// Each text keeps a string for each language, so that a file of many thousands would take the machine's memory.
TEST_F(FilePlacesTest, LanguagesPastTheLimitAreLeftOutWithAnErrorAtTheFirstOfThem) {
    const Engine::InputLimits before = Engine::Limits();
    Engine::Limits().languages = 3;
    std::string languages = "<languagesSettings>\n\t<_subarrays>\n\t\t<data>\n";
    for (int i = 0; i < 5; ++i) {
        const std::string tag = ToString(i);
        languages += "\t\t\t<" + tag + "><_string><name><![CDATA[L" + tag + "]]></name></_string></" + tag + ">\n";
    }
    OpenGame(languages + "\t\t</data>\n\t</_subarrays>\n</languagesSettings>\n", "languagesSettings");
    Engine::Limits() = before;
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(
        TestLog::TakeErrors(),
        (List<std::string>{"data/items.xml:7:4: language 3 and the 1 after it are left out, since each text keeps "
                           "one string for each language (languages is 3)"}));
    EXPECT_EQ(Qarn::Languages()->GetNames(false), (List<std::string>{"L0", "L1", "L2"}));
    EXPECT_EQ(PerLanguage("").Count(), 3);
}

TEST_F(FilePlacesTest, AMissingClosingTagIsToldOnceAtTheTagThatEndedItsObjectInstead) {
    // Without its </0>, the first item takes the second for a member and ends at </data>; every object after it is
    // read one level off, which tells nothing more.
    OpenGame(
        "<items>\n\t<_subarrays>\n\t\t<data>\n"
        "\t\t\t<0>\n\t\t\t\t<price>\n\t\t\t\t</price>\n"
        "\t\t\t<1>\n\t\t\t\t<price>\n\t\t\t\t</price>\n\t\t\t</1>\n"
        "\t\t</data>\n\t</_subarrays>\n</items>\n");
    List<std::string> told = TestLog::TakeWarnings();
    told.AddRange(TestLog::TakeErrors());
    ASSERT_EQ(told.Count(), 1) << Text::Join(told, "\n");
    EXPECT_THAT(told.First(), testing::HasSubstr("data/items.xml:11:3: the closing tag </data> ends <0>, which opens "
                                                 "at line 4, column 4: its own closing tag is most likely missing "
                                                 "between the two"));
}

TEST_F(FilePlacesTest, ADamagedSettingsFileIsNamedOnceWithTheLineAndTheCause) {
    OpenGame("<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 inventoryAddType=\"x\" >\n");
    EXPECT_EQ(TestLog::TakeErrors(),
              List<std::string>{"The data file 'items' is damaged; the object at the damage keeps what comes before "
                                "it, and what follows is not read as written. (data/items.xml:4:7: "
                                "inventoryAddType=\"x\": \"x\" is not a number; inventoryAddType is written as one of "
                                "(InventoryAddType: 0 Add, 1 AutoStack, 2 AutoSplit))"})
        << "the reader's failure is told with its place, not also without";
}

// What a hand writes that the format does not read fails the check at its line and column, with what is wrong there.
TEST_F(FilePlacesTest, WhatTheFormatDoesNotReadFailsTheCheckAtItsPlace) {
    const std::string items =
        "<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 inventoryAddType=\"1\" "
        ">\n\t\t\t\t<price>\n\t\t\t\t\t<buyPriceValue>\n"
        "\t\t\t\t\t\t<_float value=\"20\" />\n\t\t\t\t\t</buyPriceValue>\n\t\t\t\t</price>\n\t\t\t\t<_subarrays>\n"
        "\t\t\t\t\t<languageInfo>\n"
        "\t\t\t\t\t\t<0>\n\t\t\t\t\t\t\t<_string>\n\t\t\t\t\t\t\t\t<name><![CDATA[Herb]]></name>\n"
        "\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t</0>\n\t\t\t\t\t</languageInfo>\n\t\t\t\t</_subarrays>\n\t\t\t</0>\n"
        "\t\t</data>\n\t</_subarrays>\n</items>\n";
    struct Case {
        std::string_view from;
        std::string_view to;
        std::string_view told;
    };
    for (auto [from, to, told] : {
             Case{"", "", ""},
             Case{"<name><![CDATA[Herb]]></name>", "<name>Herb</name>",
                  "data/items.xml:14:15: the text of name is not in a section"},
             Case{"value=\"20\" />", "value=\"20 />", "data/items.xml:7:21: the value of value has no closing quote"},
             Case{"\t\t\t\t\t\t<_float", "\t\t\t\t\t\t<!-- cheap -->\n\t\t\t\t\t\t<_float",
                  "data/items.xml:7:7: data files hold no comments"},
             Case{"</items>\n", "</items>\n<0 inventoryAddType=\"2\" >\n",
                  "data/items.xml:23:1: a data file holds one object, which ends at </items>"},
         }) {
        WriteGame(from.empty() ? items : Text::Replace(items, from, to));
        OpenGameAnew();
        const std::string findings = Text::Join(ProjectCheck::Run(), "\n");
        if (told.empty()) {
            EXPECT_THAT(findings, testing::Not(testing::HasSubstr("data/items.xml"))) << findings;
        } else {
            EXPECT_THAT(findings, testing::HasSubstr("[error] The data file 'items' is damaged")) << to;
            EXPECT_THAT(findings, testing::HasSubstr(std::string(told))) << findings;
        }
        TestLog::TakeErrors();
        TestLog::TakeWarnings();
    }
}

// An editor may begin a file with a byte-order mark, which it does not show: the file reads as without it, and its
// lines and columns count as the editor shows them. Anywhere else the mark is refused where it stands.
TEST_F(FilePlacesTest, AByteOrderMarkBeginningAFileIsNoTextAndElsewhereIsRefusedAtItsPlace) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string items =
        "<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 inventoryAddType=\"1\" >\n\t\t\t</0>\n"
        "\t\t</data>\n\t</_subarrays>\n</items>\n";
    const auto findings = [&](const std::string& text) {
        WriteGame(text);
        OpenGameAnew();
        const std::string found = Text::Join(ProjectCheck::Run(), "\n");
        TestLog::TakeErrors();
        TestLog::TakeWarnings();
        return found;
    };
    EXPECT_EQ(findings(mark), findings("")) << "a mark alone is an empty file";
    EXPECT_EQ(findings(mark + items), findings(items));
    EXPECT_THAT(findings(mark + items), testing::Not(testing::HasSubstr("data/items.xml")));

    // One cut short after the mark is told at the line and column of the editor, which shows no mark.
    EXPECT_THAT(findings(mark + "<items>\n\t<0 inventoryAddType=\"x\" >\n"),
                testing::HasSubstr("data/items.xml:2:5: inventoryAddType=\"x\""));
    for (auto [text, told] : {
             std::pair{mark + mark + items, "data/items.xml:1:1: data files hold no byte-order mark"},
             std::pair{"\n" + mark + items, "data/items.xml:2:1: data files hold no byte-order mark"},
             std::pair{Text::Replace(items, "\t\t</data>", "\t\t" + mark + "</data>"),
                       "data/items.xml:6:3: data files hold no byte-order mark (U+FEFF, which an editor does not show) "
                       "but at their very start: the one before \"</data>\" is not read"},
         }) {
        const std::string found = findings(text);
        EXPECT_THAT(found, testing::HasSubstr("[error] The data file 'items' is damaged")) << found;
        EXPECT_THAT(found, testing::HasSubstr(told)) << found;
    }

    // An enciphered file is Base64 on disk, which holds no mark: its bytes are kept as they are, for the cipher to
    // refuse.
    WriteGameFile("data/items.xml", mark + "AAAA");
    WriteGameFile("data/items.xml.json", R"({"encrypted": true})");
    OpenGameAnew();
    const auto file = Make<QarnDataFile>();
    Engine::Assets::Library()->Open("data/items.xml", [&](const Engine::AssetFile& bytes) { file->ReadFile(bytes); });
    EXPECT_TRUE(file->encrypted);
    EXPECT_EQ(file->xmlData, mark + "AAAA");
}

// A text that a hand saved in Latin-1 reads, each character of it shown as U+FFFD, and the first is told at its place.
TEST_F(FilePlacesTest, ADataFileSavedInAnotherEncodingThanUtf8IsToldAtItsFirstByteOfIt) {
    const auto items = [](const std::string& name) {
        return "<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<languageInfo>\n"
               "\t\t\t\t\t\t<0>\n\t\t\t\t\t\t\t<_string>\n\t\t\t\t\t\t\t\t<name><![CDATA[" +
               name +
               "]]></name>\n\t\t\t\t\t\t\t</_string>\n\t\t\t\t\t\t</0>\n\t\t\t\t\t</languageInfo>\n"
               "\t\t\t\t</_subarrays>\n\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n</items>\n";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"Gr\xFC\xDF"
         "e",
         "data/items.xml:9:26: the byte FC is no UTF-8, as which data files are read; the file was most "
         "likely saved in Latin-1 or Windows-1252, where FC is \"ü\": save it as UTF-8"},
        {"Grüße", ""},
        {"\xEF\xBF\xBD", ""},
    };
    for (const auto& [name, told] : cases) {
        OpenGame(items(name));
        ASSERT_TRUE(Qarn::Initialized());
        EXPECT_EQ(TestLog::TakeWarnings(), told.empty() ? List<std::string>{} : List<std::string>{told}) << name;
    }
    // A file saved in UTF-16 is damaged at its start, which names the encoding; no warning guesses at another.
    std::string wide;
    for (const char character : items("Gold")) {
        wide += std::string{character, '\0'};
    }
    OpenGame("\xFF\xFE" + wide);
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{});
    EXPECT_THAT(Text::Join(TestLog::TakeErrors(), "\n"), testing::HasSubstr("this one is in UTF-16"));
    // A file that the game writes of its own data, as a component's stored settings are each time its object is
    // copied, is the writer's, and its text was told where a hand wrote it.
    auto data = Make<DataObject>();
    data->Set("name", std::string_view("schlie\xDF"
                                       "t"));
    EXPECT_EQ(data->GetDataFile("settings", /*encrypt=*/false)->ToDataObject()->GetOr("name", ""), "schlie\xDFt");
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{});
}

TEST_F(FilePlacesTest, AnEventAssetCutShortIsDamagedAndNamed) {
    OpenGame("<items>\n</items>\n");
    const std::string whole =
        "<event startIndex=\"0\" >\n\t<_subarrays>\n\t\t<step>\n\t\t\t<0>\n\t\t\t\t<_string>\n"
        "\t\t\t\t\t<_type><![CDATA[WaitStep]]></_type>\n\t\t\t\t</_string>\n\t\t\t</0>\n\t\t</step>\n"
        "\t</_subarrays>\n</event>\n";
    WriteGameFile("events/talk.asset", R"({"class": "QarnGameEvent", "data": "events/talk.xml"})");
    WriteGameFile("events/talk.xml", whole.substr(0, whole.find("</_string>")));
    const auto asset = As<QarnEventAsset>(Engine::Assets::Load("events/talk.asset"));
    ASSERT_TRUE(asset);
    Make<GameEvent>()->Load(asset);
    EXPECT_EQ(TestLog::TakeErrors(),
              List<std::string>{"The data file 'talk' is damaged; the object at the damage keeps what comes before it, "
                                "and what follows is not read as written. "
                                "(events/talk.xml:4:4: <0> is not closed before the text ends)"});
    Make<GameEvent>()->Load(asset);
    EXPECT_TRUE(TestLog::TakeErrors().IsEmpty()) << "a file is read once, and said to be damaged once";
}

// Its keys, and those of the objects it holds, would only repeat that no class is known.
TEST_F(FilePlacesTest, AnUnknownStepClassIsNamedWithItsEventFileOnceAndNotItsKeys) {
    OpenGame("<items>\n</items>\n");
    WriteGameFile("events/talk.asset", R"({"class": "QarnGameEvent", "data": "events/talk.xml"})");
    WriteGameFile("events/talk.xml",
                  "<event startIndex=\"0\" >\n\t<_subarrays>\n\t\t<step>\n\t\t\t<0 next=\"1\" >\n\t\t\t\t<_string>\n"
                  "\t\t\t\t\t<_type><![CDATA[TintObjetStep]]></_type>\n\t\t\t\t</_string>\n"
                  "\t\t\t\t<color r=\"1\" >\n\t\t\t\t\t<fade time=\"2\" >\n\t\t\t\t\t</fade>\n\t\t\t\t</color>\n"
                  "\t\t\t</0>\n\t\t</step>\n\t</_subarrays>\n</event>\n");
    const auto asset = As<QarnEventAsset>(Engine::Assets::Load("events/talk.asset"));
    Make<GameEvent>()->Load(asset);
    Make<GameEvent>()->Load(asset);
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"No class named TintObjetStep is known as a BaseEventStep (events/talk.xml:6:13)"});
}

// A step's class written in other letters, misspelt or without the word that every step's class ends in is told with
// the class meant; a name near none is told without one.
TEST_F(FilePlacesTest, AnUnknownStepClassIsToldWithTheStepClassItIsNearest) {
    OpenGame("<items>\n</items>\n");
    for (auto [written, meant] : {
             std::pair{"waitStep", "; did you mean WaitStep?"},
             std::pair{"Wait", "; did you mean WaitStep?"},
             std::pair{"WAITSTEP", "; did you mean WaitStep?"},
             std::pair{"ShowDialog", "; did you mean ShowDialogueStep?"},
             std::pair{"CheckGameVariablesStep", "; did you mean CheckGameVariableStep?"},
             std::pair{"Step", ""},
             std::pair{"TintObjetStep", ""},
         }) {
        const std::string name = written;
        WriteGameFile("events/" + name + ".asset",
                      R"({"class": "QarnGameEvent", "data": "events/)" + name + R"(.xml"})");
        WriteGameFile("events/" + name + ".xml",
                      "<event startIndex=\"0\" >\n\t<_subarrays>\n\t\t<step>\n\t\t\t<0>\n\t\t\t\t<_string>\n"
                      "\t\t\t\t\t<_type><![CDATA[" +
                          name +
                          "]]></_type>\n\t\t\t\t</_string>\n\t\t\t</0>\n\t\t</step>\n\t</_subarrays>\n</event>\n");
        Make<GameEvent>()->Load(As<QarnEventAsset>(Engine::Assets::Load("events/" + name + ".asset")));
        EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{"No class named " + name + " is known as a BaseEventStep" +
                                                             meant + " (events/" + name + ".xml:6:13)"});
    }
}

// A key that another kind of step takes, written in a step of one kind, is told with the kinds that take it; a key
// that no step takes still gets the nearest spelling.
TEST_F(FilePlacesTest, AKeyOfAnotherKindOfStepIsToldWithTheKindsThatTakeIt) {
    OpenGame("<items>\n</items>\n");
    int number = 0;
    for (auto [written, told] : {
             std::pair{"<music id=\"1\" >\n</music>",
                       "8:1: no class reads the key music; StartBattleStep, which reads <0>, takes no music, where "
                       "ChangeMusicStep does, as an object of its own, under its key, with its keys inside"},
             // Many kinds take it, as an object of its own, where it is written as a number.
             std::pair{"<_float time=\"2\" />",
                       "8:9: no class reads the key time; StartBattleStep, which reads <0>, takes no time, where "
                       "AddForceRigidbodyStep, AddTorqueRigidbodyStep, ChangeCameraPositionStep and 23 more kinds do, "
                       "as an object of its own, under its key, with its keys inside"},
             std::pair{"<musik id=\"1\" >\n</musik>", "8:1: no class reads the key musik; did you mean music?"},
         }) {
        const std::string name = "talk" + ToString(number++);
        WriteGameFile("events/" + name + ".asset",
                      R"({"class": "QarnGameEvent", "data": "events/)" + name + R"(.xml"})");
        WriteGameFile("events/" + name + ".xml",
                      "<event startIndex=\"0\" >\n<_subarrays>\n<step>\n<0>\n<_string>\n"
                      "<_type><![CDATA[StartBattleStep]]></_type>\n</_string>\n" +
                          std::string(written) + "\n</0>\n</step>\n</_subarrays>\n</event>\n");
        Make<GameEvent>()->Load(As<QarnEventAsset>(Engine::Assets::Load("events/" + name + ".asset")));
        const auto warnings = TestLog::TakeWarnings();
        EXPECT_EQ(warnings, List<std::string>{"events/" + name + ".xml:" + told}) << written;
    }
}

TEST_F(FilePlacesTest, AKeyThatNoStepReadsIsNamedWithItsEventFileOnceHoweverOftenTheEventIsBuilt) {
    OpenGame("<items>\n</items>\n");
    WriteGameFile("events/talk.asset", R"({"class": "QarnGameEvent", "data": "events/talk.xml"})");
    WriteGameFile("events/talk.xml",
                  "<event startIndex=\"0\" >\n\t<_subarrays>\n\t\t<step>\n\t\t\t<0 tyme=\"1\" >\n\t\t\t\t<_string>\n"
                  "\t\t\t\t\t<_type><![CDATA[WaitStep]]></_type>\n\t\t\t\t</_string>\n\t\t\t</0>\n\t\t</step>\n"
                  "\t</_subarrays>\n</event>\n");
    const auto asset = As<QarnEventAsset>(Engine::Assets::Load("events/talk.asset"));
    for (int built = 0; built < 3; ++built) {
        Make<GameEvent>()->Load(asset);
    }
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"events/talk.xml:4:7: no class reads the key tyme; did you mean type or time?"});
}

// Each of these would leave a file unread, or a kind of settings with its defaults, without a word.
TEST_F(FilePlacesTest, AProjectsKeyOrFileThatIsReadAsNoKindOrAsTwoIsToldAtItsPlace) {
    struct Case {
        std::string keys;
        std::string data;
        List<std::string> errors;
        List<std::string> warnings = {};
    };
    const std::string items = R"("data/items.xml")";
    const std::string shops = R"("data/shops.xml")";
    const List<Case> cases = {
        {R"("items", "shops")", items + ", " + shops, {}},
        {R"("itemz")",
         items,
         {"data/project.asset:2:11: keys[0]: no kind of settings is called 'itemz', so data/items.xml is not read; "
          "did you mean 'items'?"}},
        // The game plays from the first files and the defaults, so a run of it is not failed for these.
        {R"("items", "items")",
         items + ", " + shops,
         {},
         {"data/project.asset:2:20: keys[1]: the kind 'items' is given again, first as keys[0], and is read from its "
          "first file alone, so data/shops.xml is not read"}},
        // The same file under the same kind again is read as written.
        {R"("items", "shops", "items")", items + ", " + shops + ", " + items, {}},
        {R"("items", "shops", "items")",
         items + ", " + shops,
         {},
         {"data/project.asset:2:29: keys[2]: the kind 'items' is given again, first as keys[0], and is read from its "
          "first file alone; it has no file, since data holds 2 and keys 3"}},
        {R"("items", "shops")",
         items,
         {},
         {"data/project.asset:2:20: keys[1]: the kind 'shops' has no file, since data holds 1 file and keys 2, each "
          "file in its key's place, so its settings are the defaults"}},
        {R"("items")",
         items + ", " + shops,
         {},
         {"data/project.asset:3:29: data[1]: data/shops.xml is of no kind, since keys holds 1 and data 2, each file "
          "in its key's place, so it is not read"}},
        {R"("items", "shops")",
         items + ", " + items,
         {},
         {"data/project.asset:3:29: data[1]: data/items.xml is read as 'shops' and, as data[0], as 'items' too: each "
          "kind of settings is written in a file of its own"}},
        // The files of two kinds in each other's places are each read as the other kind.
        {R"("shops", "items")",
         items + ", " + shops,
         {},
         {"data/project.asset:3:11: data[0]: data/items.xml is read as 'shops', but it begins <items>, as a file of "
          "'items' does: a kind's file is most likely given in another's place",
          "data/project.asset:3:29: data[1]: data/shops.xml is read as 'items', but it begins <shops>, as a file of "
          "'shops' does: a kind's file is most likely given in another's place"}},
        // The first tag is found past a byte-order mark and spaces.
        {R"("items", "shops")",
         items + ", " + R"("data/other.xml")",
         {},
         {"data/project.asset:3:29: data[1]: data/other.xml is read as 'shops', but it begins <items>, as a file of "
          "'items' does: a kind's file is most likely given in another's place"}},
        // A first tag that names no kind is read as written.
        {R"("items", "shops")", items + ", " + R"("data/stalls.xml")", {}},
    };
    for (const Case& project : cases) {
        WriteGame("<items>\n</items>\n");
        WriteGameFile("data/shops.xml", "<shops>\n</shops>\n");
        WriteGameFile("data/other.xml", "\xEF\xBB\xBF \n<items>\n</items>\n");
        WriteGameFile("data/stalls.xml", "<stalls>\n</stalls>\n");
        WriteGameFile("data/project.asset", "{\"class\": \"QarnProjectAsset\",\n \"keys\": [" + project.keys +
                                                "],\n \"data\": [" + project.data + "]}");
        OpenGameAnew();
        runtime.Start();
        Step();
        EXPECT_EQ(TestLog::TakeErrors(), project.errors) << project.keys << " of " << project.data;
        const List<std::string> warnings = TestLog::TakeWarnings().Filter(
            [](const std::string& warning) { return warning.starts_with("data/project.asset"); });
        EXPECT_EQ(warnings, project.warnings) << project.keys << " of " << project.data;
    }
}

// A file that a project names again, however its path is spelt, is read once, so that a list of many mentions of a
// long file costs a reference each and not the file's size.
TEST_F(FilePlacesTest, AFileThatTheProjectNamesAgainIsReadOnce) {
    WriteGame("<items>\n</items>\n");
    WriteGameFile("data/project.asset", R"({"class": "QarnProjectAsset", "keys": ["items", "itemz", "weapons"],
        "data": ["data/items.xml", "data/./items.xml", "data//items.xml"]})");
    OpenGameAnew();
    const auto project = As<QarnProjectAsset>(Engine::Assets::Load("data/project.asset"));
    ASSERT_EQ(project->data.Count(), 3);
    EXPECT_EQ(project->data[0].Get(), project->data[1].Get());
    EXPECT_EQ(project->data[0].Get(), project->data[2].Get());
    EXPECT_EQ(project->data[0]->Origin(), "data/items.xml");
}

// A track's path is looked up by the objects' names as written, and one that finds nothing moves nothing in play.
TEST_F(FilePlacesTest, TheCheckTellsOfAClipTrackWhosePathNamesNoObjectUnderItsPlayerAtThePath) {
    WriteGame("<items>\n</items>\n");
    WriteGameFile("scenes/first.scene", R"({"objects": [
        {"name": "Game", "components": [{"class": "GameStarter", "project": "data/project.asset"}]},
        {"name": "Door", "components": [
            {"class": "ClipPlayer", "defaultClip": "clips/door.clip", "clips": ["clips/door.clip", "clips/fan.clip"]}],
         "children": [{"name": "Hinge", "children": [{"name": "Panel"}]}]},
        {"name": "Back door", "components": [{"class": "ClipPlayer", "defaultClip": "clips/door.clip"}],
         "children": [{"name": "Hinge", "children": [{"name": "Panel"}]}]}]})");
    const std::string track = R"(, "property": 1, "times": [0, 1], "values": [[0, 0, 0], [0, 90, 0]]})";
    WriteGameFile("clips/door.clip", "{\"tracks\": [\n  {\"path\": \"Hinge\"" + track + ",\n  {\"path\": \"hinge\"" +
                                         track + ",\n  {\"path\": \"Hinge/Panel\"" + track + ",\n  {\"path\": \"\"" +
                                         track + "\n]}\n");
    WriteGameFile("clips/fan.clip", "{\"tracks\": [\n  {\"path\": \"Hinge/Pannel\"" + track +
                                        ",\n  {\"path\": \"Blades\"" + track + "\n]}\n");
    OpenGameAnew();
    EXPECT_EQ(ProjectCheck::Run(),
              (List<std::string>{
                  // Told once, though two doors play the clip.
                  "[warning] clips/door.clip:3:12: tracks[1].path: \"hinge\" names no object under \"Door\", which "
                  "plays the clip, so the track moves nothing; did you mean \"Hinge\"? (by way of scenes/first.scene)",
                  "[warning] clips/fan.clip:2:12: tracks[0].path: \"Hinge/Pannel\" names no object under \"Door\", "
                  "which plays the clip, so the track moves nothing; did you mean \"Hinge/Panel\"? (by way of "
                  "scenes/first.scene)",
                  "[warning] clips/fan.clip:3:12: tracks[1].path: \"Blades\" names no object under \"Door\", which "
                  "plays the clip, so the track moves nothing (by way of scenes/first.scene)",
                  "[warning] clips/door.clip:3:12: tracks[1].path: \"hinge\" names no object under \"Back door\", "
                  "which plays the clip, so the track moves nothing; did you mean \"Hinge\"? (by way of "
                  "scenes/first.scene)",
              }));
}

TEST_F(FilePlacesTest, TheCheckTellsOfWhatAModelFileHoldsThatIsNotDrawnAsItSaysWhereverTheFileLies) {
    WriteGame("<items>\n</items>\n");
    WriteGameFile("models/hero.glb", ModelTestFile().Binary());
    WriteGameFile("models/hero.glb.json",
                  "{\n  \"loopingClips\": [\"Nod\", \"nod\", \"Shake\"],\n  \"defaultClip\": \"Nods\"\n}\n");
    // No scene or model places these.
    WriteGameFile("models/props/eight.glb", MadeModelFile("eight_weights.glb"));
    WriteGameFile("models/props/lines.gltf",
                  ModelTestFile()
                      .With(R"("asset": {"version": "2.0"})",
                            R"("asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_sheen"])")
                      .With(R"("indices": 4, "material": 0})",
                            R"("indices": 4, "material": 0}, {"attributes": {"POSITION": 0}, "mode": 3})")
                      .Embedded());
    OpenGameAnew();
    EXPECT_EQ(
        ProjectCheck::Run(),
        (List<std::string>{
            "[warning] models/hero.glb.json:3:18: defaultClip: models/hero.glb has no clip called \"Nods\", so "
            "the object that places it starts with no clip; did you mean \"Nod\"? (its clips: Nod)",
            "[warning] models/hero.glb.json:2:27: loopingClips[1]: models/hero.glb has no clip called \"nod\", so "
            "the clip meant plays once; did you mean \"Nod\"? (its clips: Nod)",
            "[warning] models/hero.glb.json:2:34: loopingClips[2]: models/hero.glb has no clip called \"Shake\", "
            "so the clip meant plays once (its clips: Nod)",
            "[warning] models/props/eight.glb: meshes[0].primitives[0].attributes.JOINTS_1: a vertex has 8 "
            "weights; each vertex is moved by its four largest, which are scaled to add up to 1",
            "[warning] models/props/lines.gltf: extensionsUsed[0]: the extension KHR_materials_sheen is not "
            "read, so what it adds is not drawn",
            "[warning] models/props/lines.gltf: meshes[0].primitives[1].mode: the primitive is drawn as a line "
            "strip in the file, and not at all here: only triangles are drawn",
        }));
}

// Each state that names a missing clip was looked for among those found before it, and its place was found by reading
// the graph's file anew up to it.
TEST_F(FilePlacesTest, TheCheckTellsOfManyStatesThatNameAMissingClipInTimeInProportionToThem) {
    List<std::string> findings;
    const double growth = Growth(
        250, 8,
        [&](int size) {
            WriteGame("<items>\n</items>\n");
            WriteGameFile("models/hero.glb", ModelTestFile().Binary());
            std::string states;
            for (int i = 0; i < size; ++i) {
                states += std::string(i == 0 ? "" : ",") + "\n    {\"name\": \"S" + ToString(i) +
                          "\", \"clipName\": \"Nodd\"}";
            }
            WriteGameFile("models/hero.animator", "{\"layers\": [{\"states\": [" + states + "\n]}]}\n");
            WriteGameFile("models/hero.model", R"({"name": "Hero", "components": [
  {"class": "Animator", "graph": "models/hero.animator"}, {"class": "MeshRenderer", "model": "models/hero.glb"}]})");
            OpenGameAnew();
        },
        [&] { findings = ProjectCheck::Run(); });
    ASSERT_EQ(findings.Count(), 2000);
    const std::string told =
        ": models/hero.glb has no clip called \"Nodd\", so the state poses nothing; did you mean "
        "\"Nod\"? (its clips: Nod)";
    EXPECT_EQ(findings.First(), "[warning] models/hero.animator:2:32: layers[0].states \"S0\", clipName" + told);
    EXPECT_EQ(findings.Last(), "[warning] models/hero.animator:2001:35: layers[0].states \"S1999\", clipName" + told);
    EXPECT_LT(growth, 24) << "8 times the states";
}

// A file that nothing places is read by the check alone, which tells of it as the loading of a placed one would; one
// that a model places and cannot be read is told of there, by way of that model, and not read again.
TEST_F(FilePlacesTest, TheCheckNamesEachModelFileThatCannotBeReadOnceWhetherOrNotAnythingPlacesIt) {
    WriteGame("<items>\n</items>\n");
    const std::string binary = ModelTestFile().Binary();
    WriteGameFile("models/cut.glb", binary.substr(0, binary.size() / 2));
    WriteGameFile("models/props/unclosed.gltf", ModelTestFile().With(R"("scene": 0,)", R"("scene": 0,,)").Embedded());
    WriteGameFile("models/props/squeezed.gltf",
                  ModelTestFile()
                      .With(R"("asset": {"version": "2.0"})",
                            R"("asset": {"version": "2.0"}, "extensionsRequired": ["KHR_draco_mesh_compression"])")
                      .Embedded());
    WriteGameFile("models/placed.glb", MadeModelFile("compressed.glb"));
    WriteGameFile("models/placed.model",
                  R"({"components": [{"class": "MeshRenderer", "model": "models/placed.glb"}]})");
    OpenGameAnew();
    const List<std::string> findings = ProjectCheck::Run();
    ASSERT_EQ(findings.Count(), 4) << testing::PrintToString(findings);
    EXPECT_EQ(findings[0],
              "[error] models/placed.glb: extensionsRequired[0]: the file needs the extension "
              "KHR_draco_mesh_compression, which is not read (by way of models/placed.model)");
    EXPECT_EQ(findings.Slice(1, 3),
              (List<std::string>{
                  "[error] models/cut.glb: the file says it has 2264 bytes but has 1132 bytes",
                  "[error] models/props/squeezed.gltf:1:54: extensionsRequired[0]: the file needs the extension "
                  "KHR_draco_mesh_compression, which is not read",
                  "[error] models/props/unclosed.gltf: parse error at line 27, column 12: syntax error while parsing "
                  "object key - unexpected ','; expected string literal; two commas stand together, where one "
                  "parts two values: take one out",
              }));
}

TEST_F(FilePlacesTest, TheCheckListsWhatLoadingTellsOfAndIdsOutsideTheirRegistry) {
    WriteGame(
        "<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0>\n\t\t\t\t<_subarrays>\n\t\t\t\t\t<targetChange>\n"
        "\t\t\t\t\t\t<0>\n\t\t\t\t\t\t\t<_subarrays>\n\t\t\t\t\t\t\t\t<consume>\n"
        "\t\t\t\t\t\t\t\t\t<0 statusID=\"7\" valu=\"30\" >\n\t\t\t\t\t\t\t\t\t</0>\n"
        "\t\t\t\t\t\t\t\t</consume>\n\t\t\t\t\t\t\t</_subarrays>\n\t\t\t\t\t\t</0>\n"
        "\t\t\t\t\t</targetChange>\n\t\t\t\t</_subarrays>\n\t\t\t</0>\n\t\t</data>\n\t</_subarrays>\n</items>\n");
    OpenGameAnew();
    EXPECT_EQ(
        ProjectCheck::Run(),
        (List<std::string>{
            "[warning] data/items.xml:10:26: no class reads the key valu; did you mean value?",
            "[warning] data/items.xml:10:13: item 0 (Default), targetChange[0].consume[0].statusID 7 is out of range "
            "(1 status value)",
        }));
}

TEST_F(FilePlacesTest, TheCheckNamesAModelThatNeedsAnExtensionThatIsNotReadAndOneThatLosesWeights) {
    WriteGame("<items>\n</items>\n");
    WriteGameFile("models/compressed.glb", MadeModelFile("compressed.glb"));
    WriteGameFile("models/eight.glb", MadeModelFile("eight_weights.glb"));
    for (const std::string name : {"compressed", "eight"}) {
        WriteGameFile("models/" + name + ".model",
                      R"({"components": [{"class": "MeshRenderer", "model": "models/)" + name + R"(.glb"}]})");
    }
    OpenGameAnew();
    const List<std::string> findings = ProjectCheck::Run();
    ASSERT_EQ(findings.Count(), 2) << testing::PrintToString(findings);
    EXPECT_THAT(findings[0],
                testing::AllOf(testing::StartsWith("[error] "), testing::HasSubstr("models/compressed.glb"),
                               testing::HasSubstr("the file needs the extension "
                                                  "KHR_draco_mesh_compression, which is not read")));
    EXPECT_EQ(findings[1],
              "[warning] models/eight.glb: meshes[0].primitives[0].attributes.JOINTS_1: a vertex has 8 weights; each "
              "vertex is moved by its four largest, which are scaled to add up to 1");
}

}  // namespace
}  // namespace QarnFramework
