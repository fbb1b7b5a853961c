#include "framework/core/data/data_object.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

template <class Entry>
Ref<Entry> Named(const std::string& english, const std::string& german) {
    auto entry = Make<Entry>();
    entry->languageInfo = {Make<LanguageContent>(english), Make<LanguageContent>(german)};
    return entry;
}

/// A project in English and German with two items and a custom code, and the factions of a new project, which are foes.
class TextSubstitutionTest : public FrameworkTest {
protected:
    void StartProject() {
        auto languages = Make<LanguagesSettings>();
        languages->data = {Make<Language>("English"), Make<Language>("Deutsch")};
        SetData(SettingsKind::LanguagesSettings, languages);

        auto items = Make<ItemsSettings>();
        items->data = {Named<Item>("Potion", "Trank"), Named<Item>("Ether", "Äther")};
        SetData(SettingsKind::ItemsSettings, items);

        auto codes = Make<TextCodeSettings>();
        auto hero = Make<CustomTextCode>();
        hero->textCode = "[hero]";
        hero->value = {"Ann", "Anna"};
        codes->textCode = {hero};
        SetData(SettingsKind::TextCodeSettings, codes);

        Start();
        variables = Make<VariableHandler>();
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
    EXPECT_EQ(TextHelper::ReplaceSpecials(text, variables),
              "Ann of Player (-1000) brings Ether to Oakvale for 12 coins (12.75, True, (0.0, 0.0, 0.0)), 50% off " +
                  Qarn::Items()->GetName(7));
}

TEST_F(TextSubstitutionTest, LeavesBrokenCodesAsTyped) {
    StartProject();
    struct Case {
        std::string text, expected;
    };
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
    EXPECT_EQ(TextHelper::ReplaceSpecials("#item.nameone#", variables), "#item.nameone#");
    EXPECT_TRUE(TestLog::TakeWarning("Wrong use of text code: #item.name"));
}

TEST_F(TextSubstitutionTest, AVariableThatHoldsItsOwnCodeIsExpandedOnce) {
    StartProject();
    variables->Set("name", std::string("#varstringname##varstringname#"));
    EXPECT_EQ(TextHelper::ReplaceSpecials("I am #varstringname#.", variables), "I am #varstringname##varstringname#.");
}

TEST_F(TextSubstitutionTest, TextsWithoutCodesStillGetCustomCodes) {
    StartProject();
    EXPECT_EQ(TextHelper::ReplaceSpecials("Hello [hero]", variables), "Hello Ann");
    EXPECT_EQ(TextHelper::ReplaceSpecials("#varfloatmissing# #varstringmissing#|", variables), "0 |");
}

TEST_F(TextSubstitutionTest, ATextWithoutCodesGetsOnlyTheCustomCodes) {
    StartProject();
    auto share = Make<CustomTextCode>();
    share->textCode = "[share]";
    share->value = {"50#percent", "50#percent"};
    Qarn::TextCodes()->textCode.Add(share);
    EXPECT_EQ(TextHelper::ReplaceSpecials("a [share] cut", variables), "a 50#percent cut");
    EXPECT_EQ(TextHelper::ReplaceSpecials("#item.name0#: a [share] cut", variables), "Potion: a 50% cut");
}

TEST_F(TextSubstitutionTest, NumberedCountersUseTheIntegerFormat) {
    StartProject();
    EXPECT_EQ(TextHelper::GetCounter(EnemyCounting::Numbers, 4), "5");
    Qarn::TextDisplaySettings()->numberFormatting->intNumberFormat = "00";
    EXPECT_EQ(TextHelper::GetCounter(EnemyCounting::Numbers, 4), "05");
}

}  // namespace
}  // namespace QarnFramework
