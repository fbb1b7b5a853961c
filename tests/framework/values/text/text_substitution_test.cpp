/*
 * Checks TextHelper::ReplaceSpecials against a small started project: codes for variables, items,
 * factions and areas, and the project's own custom codes. Each test calls StartProject() first,
 * which registers the settings, starts the framework and fills the variable handler that is passed
 * along with each text. Expected texts are in English, the first language. Other tests cover the
 * order of replacement, codes that contain codes, the limit on length and the numbered counters.
 */
#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// The contents follow the order of the project's languages, English at 0 and German at 1, since a
// name is found by the index of its language.
template <class Entry>
Ref<Entry> Named(const std::string& english, const std::string& german) {
    auto entry = Make<Entry>();
    entry->languageInfo = {Make<LanguageContent>(english), Make<LanguageContent>(german)};
    return entry;
}

/// An entry with an English short name and description, in a project of two languages.
template <class Entry>
Ref<Entry> Described(const std::string& name, const std::string& shortName, const std::string& description) {
    auto entry = Named<Entry>(name, name);
    entry->languageInfo[0]->shortName = shortName;
    entry->languageInfo[0]->description = description;
    return entry;
}

/// A project in English and German with two items of two types, two areas of two types and a custom code, and the
/// factions of a new project, which are foes.
class TextSubstitutionTest : public FrameworkTest {
protected:
    // The settings are put in place before Start() and the variables are made after it. Tests that
    // change limits or add custom codes do so after this call.
    void StartProject() {
        auto languages = Make<LanguagesSettings>();
        languages->data = {Make<Language>("English"), Make<Language>("Deutsch")};
        SetData(SettingsKind::LanguagesSettings, languages);

        auto itemTypes = Make<ItemTypesSettings>();
        itemTypes->data = {Described<ItemType>("Misc", "M", "Odds and ends"),
                           Described<ItemType>("Potions", "P", "Things to drink")};
        SetData(SettingsKind::ItemTypesSettings, itemTypes);
        auto items = Make<ItemsSettings>();
        items->data = {Named<Item>("Potion", "Trank"), Named<Item>("Ether", "Äther")};
        // Makes Ether a potion, so that the type codes of item 1 differ from those of type 0,
        // which also serves as the fallback.
        items->data[1]->itemType = 1;
        SetData(SettingsKind::ItemsSettings, items);

        auto areaTypes = Make<AreaTypesSettings>();
        areaTypes->data = {Described<AreaType>("Wilds", "W", "Untamed"), Described<AreaType>("Town", "T", "Walled")};
        SetData(SettingsKind::AreaTypesSettings, areaTypes);
        auto areas = Make<AreasSettings>();
        areas->data = {Described<Area>("Moor", "Mo", "Wet"), Described<Area>("Oakvale", "Oak", "Quiet")};
        // Oakvale becomes a Town; Moor keeps the default type.
        areas->data[1]->typeID = 1;
        SetData(SettingsKind::AreasSettings, areas);

        auto codes = Make<TextCodeSettings>();
        auto hero = Make<CustomTextCode>();
        hero->textCode = "[hero]";
        // One value for each language, in their order; the tests see "Ann".
        hero->value = {"Ann", "Anna"};
        codes->textCode = {hero};
        SetData(SettingsKind::TextCodeSettings, codes);

        Start();
        variables = Make<VariableHandler>();
        // The fraction tells the number codes apart: the whole number form gives 12, and the one
        // with the format 0.00 gives 12.75.
        variables->Set("gold", 12.75f);
        variables->Set("town", std::string("Oakvale"));
        variables->Set("open", true);
    }

    Ref<VariableHandler> variables;
};

TEST_F(TextSubstitutionTest, ReplacesVariableItemFactionAndCustomCodes) {
    StartProject();
    const std::string text =
        "[hero] of #faction.name0# (#faction.sympathy0#1#) brings #item.name1# to #varstringtown# for #varifloatgold# "
        "coins "
        "(#varcfloatgold#0.00#, #varboolopen#, #varvector3none#), 50#percent off #item.name7#";
    // There is no item 7, so the expected text asks the item list for the name it gives in that
    // case. The vector was never set either and reads as zeros.
    EXPECT_EQ(TextHelper::ReplaceSpecials(text, variables),
              "Ann of Player (-1000) brings Ether to Oakvale for 12 coins (12.75, True, (0.0, 0.0, 0.0)), 50% off " +
                  Qarn::Items()->GetName(7));
}

TEST_F(TextSubstitutionTest, LongerPartWordsAreReplacedBeforeTheirBeginnings) {
    StartProject();
    // Makes Oakvale the current area, which the codes starting with #area.current read.
    Qarn::Game()->SetArea(1, /*show=*/false);
    struct Case {
        std::string text, expected;
    };
    // The area codes have no closing mark, so order matters: if #area.current went first,
    // "#area.currenttypedesc" would turn into "Oakvaletypedesc". For a missing item the name and
    // description say that it was not found, while its type falls back to type 0, Misc.
    for (const auto& [text, expected] : {
             Case{"#item.typedesc1#|#item.shorttype1#|#item.type1#|#item.shortname1#",
                  "Things to drink|P|Potions|Ether"},
             Case{"#item.name-1#|#item.desc9#|#item.type-1#|#item.typedesc9#",
                  "Item -1 not found|Item 9 not found|Misc|Odds and ends"},
             Case{"#area.currenttypedesc|#area.currenttype|#area.currentshorttype", "Walled|Town|T"},
             Case{"#area.currentdesc|#area.shortcurrent|#area.current|#area.name0#", "Quiet|Oak|Oakvale|Moor"},
         }) {
        EXPECT_EQ(TextHelper::ReplaceSpecials(text, variables), expected) << text;
    }
}

TEST_F(TextSubstitutionTest, LeavesBrokenCodesAsTyped) {
    StartProject();
    struct Case {
        std::string text, expected;
    };
    // The broken codes miss a closing mark, an argument or a second argument, or have a number in
    // a form that is not accepted. In the last case a valid code behind a broken one is still
    // replaced.
    for (const auto& [text, expected] : {
             Case{"#item.name1", "#item.name1"},
             Case{"#item.name01# #item.name 1# #item.name-2#", "#item.name01# #item.name 1# #item.name-2#"},
             Case{"#varstring# #varcfloatgold#0.0", "#varstring# #varcfloatgold#0.0"},
             Case{"#date.utc# #faction.sympathy0#", "#date.utc# #faction.sympathy0#"},
             Case{"#text.color2#bold#!", "#text.color2#bold#!"},
             Case{"#item.icon1# #item.name1#", "#item.icon1# Ether"},
         }) {
        EXPECT_EQ(TextHelper::ReplaceSpecials(text, variables), expected) << text;
    }
    // Kept apart from the table because a word in place of the index also leaves a warning, which
    // has to be taken.
    EXPECT_EQ(TextHelper::ReplaceSpecials("#item.nameone#", variables), "#item.nameone#");
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #item.name"));
}

TEST_F(TextSubstitutionTest, AVariableThatHoldsItsOwnCodeIsExpandedOnce) {
    StartProject();
    // If the inserted value were scanned again, each pass would double the codes.
    variables->Set("name", std::string("#varstringname##varstringname#"));
    EXPECT_EQ(TextHelper::ReplaceSpecials("I am #varstringname#.", variables), "I am #varstringname##varstringname#.");
}

TEST_F(TextSubstitutionTest, TextsWithoutCodesStillGetCustomCodes) {
    StartProject();
    EXPECT_EQ(TextHelper::ReplaceSpecials("Hello [hero]", variables), "Hello Ann");
    // A float that was never set reads as 0 and a string as empty; the bar at the end makes the
    // empty one visible.
    EXPECT_EQ(TextHelper::ReplaceSpecials("#varfloatmissing# #varstringmissing#|", variables), "0 |");
}

TEST_F(TextSubstitutionTest, ATextWithoutCodesGetsOnlyTheCustomCodes) {
    StartProject();
    auto share = Make<CustomTextCode>();
    share->textCode = "[share]";
    // The value itself holds a built-in code, which shows whether those are still replaced after
    // the custom ones.
    share->value = {"50#percent", "50#percent"};
    Qarn::TextCodes()->textCode.Add(share);
    // The text has no built-in code when it comes in, so they are skipped and the one from the
    // custom value stays. In the next text the item code makes them run, and #percent becomes a
    // percent sign there too.
    EXPECT_EQ(TextHelper::ReplaceSpecials("a [share] cut", variables), "a 50#percent cut");
    EXPECT_EQ(TextHelper::ReplaceSpecials("#item.name0#: a [share] cut", variables), "Potion: a 50% cut");
}

TEST_F(TextSubstitutionTest, CodesThatNameEachOtherStopAtTheLengthLimitAndAreWarnedOfOnce) {
    StartProject();
    const Engine::InputLimits before = Engine::Limits();
    // Small enough to be passed at the fourth code. The limits are shared, so the old ones are put
    // back at the end.
    Engine::Limits().textCodeBytes = 4096;
    // Each code stands for eight of the next, so six of them would make one "[a]" 8^5 * 3 bytes long.
    for (const char* code : {"[a]", "[b]", "[c]", "[d]", "[e]", "[f]"}) {
        auto grows = Make<CustomTextCode>();
        grows->textCode = code;
        // Gives the name of the following code by raising the letter, so "[a]" is followed by
        // "[b]". The last one yields plain text of the same three bytes, which ends the chain.
        const std::string next = code[1] == 'f' ? "fff" : std::string{'[', static_cast<char>(code[1] + 1), ']'};
        std::string value;
        for (int copy = 0; copy < 8; ++copy) {
            value += next;
        }
        grows->value = {value, value};
        // The codes are added from a to f, so each one's result is there when the next is
        // replaced.
        Qarn::TextCodes()->textCode.Add(grows);
    }
    // "[a]" to "[c]" grow one code to 8^3 * 3 = 1536 bytes; "[d]" would make it 12,288.
    const std::string text = TextHelper::ReplaceSpecials("[a] [hero]", variables);
    // The 1536 bytes of "[d]" codes plus the 4 of " Ann": the refused code stays in the text, and
    // the unrelated "[hero]" is still replaced.
    EXPECT_EQ(text.size(), 8 * 8 * 8 * 3 + 4);
    EXPECT_TRUE(text.starts_with("[d][d]")) << text.substr(0, 20);
    EXPECT_TRUE(text.ends_with(" Ann"));
    EXPECT_EQ(TextHelper::ReplaceSpecials("[a]", variables).size(), 8 * 8 * 8 * 3);
    // Both calls above ran into the limit at "[d]", yet there is a single warning. "[e]" and "[f]"
    // do not occur in the text, so they are not warned of.
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{"textCodes: the text code \"[d]\" would make a text longer "
                                                         "than 4096 bytes, so it is not replaced there"});

    // A text already past the limit still gets the codes that do not lengthen it.
    const std::string longText = std::string(5000, '.') + "[hero][f]";
    // "[hero]" shrinks from 6 bytes to 3 and is replaced, while "[f]" would grow from 3 to 24 and
    // stays.
    EXPECT_EQ(TextHelper::ReplaceSpecials(longText, variables), std::string(5000, '.') + "Ann" + "[f]");
    // The earlier warning was for "[d]", so "[f]" still gets one of its own.
    EXPECT_TRUE(TestLog::TakeWarning("\"[f]\" would make a text longer"));
    Engine::Limits() = before;
}

TEST_F(TextSubstitutionTest, NumberedCountersUseTheIntegerFormat) {
    StartProject();
    // Counts start at 0 but are shown from 1, so 4 gives "5".
    EXPECT_EQ(TextHelper::GetCounter(EnemyCounting::Numbers, 4), "5");
    // Two digits at least. The format is read when the counter is made, so the change applies at
    // once.
    Qarn::TextDisplaySettings()->numberFormatting->intNumberFormat = "00";
    EXPECT_EQ(TextHelper::GetCounter(EnemyCounting::Numbers, 4), "05");
}

}  // namespace
}  // namespace QarnFramework
