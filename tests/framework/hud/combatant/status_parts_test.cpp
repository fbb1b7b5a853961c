/*
 * Builds a project with one attack attribute of three sub-attributes, spawns a combatant and
 * checks the labels that attribute parts create for it: which entries appear, where they stand,
 * what their codes write and what tooltip they carry. A part fills a list of labels, which is then
 * flattened into texts with their tops. The last test needs no combatant and formats a chance
 * directly.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/combatant/attribute_status_parts.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {
namespace {

/// One kind of combatant, and an attack attribute "Element" of fire, ice and wind.
class StatusPartsTest : public StatusCombatantTest {
protected:
    StatusPartsTest() {
        auto element = Make<AttackAttributeSetting>("Element");
        element->attribute = {Make<AttackSubAttribute>("Fire"), Make<AttackSubAttribute>("Ice"),
                              Make<AttackSubAttribute>("Wind")};
        auto data = Make<DataObject>();
        data->Set("data", List<Ref<DataObject>>{element->GetData()});
        // The file is set before Start, so that the attribute is there when Spawn makes the
        // combatant whose values the tests read.
        SetFile(FileKey(SettingsKind::AttackAttributesSettings),
                data->GetDataFile(FileKey(SettingsKind::AttackAttributesSettings)));
        Start();
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        combatant = Spawn();
    }

    /// The texts of the labels, with the top of each.
    static List<std::pair<std::string, float>> Texts(const List<Ref<BaseLabel>>& labels) {
        List<std::pair<std::string, float>> texts;
        for (auto label : labels) {
            // A tooltip label wraps other labels, so its own are read by recursion, in order; a
            // label that is neither kind, such as an image, is left out.
            if (auto group = As<TooltipLabel>(label)) {
                texts.AddRange(Texts(group->label));
            } else if (auto text = As<TextLabel>(label)) {
                texts.Add({text->text, text->bounds.y});
            }
        }
        return texts;
    }

    Ref<Combatant> combatant;
};

TEST_F(StatusPartsTest, AnAttributeListClosesTheGapOfAHiddenEntryUnlessItKeepsThePlaces) {
    // Only Ice, at index 1, leaves the 100 that the other two show, so it is the one entry that
    // the check below rejects.
    combatant->Status()->GetAttackAttribute(0)->SetValue(1, 50);
    for (const bool keep : {false, true}) {
        auto part = Make<AtkAttrHUD>();
        part->list = true;
        part->text->text = PerLanguage("%n %");
        part->checkAttributeValue = true;
        part->listCheck = Make<ValueCheck>(100.0f);
        part->keepListPosition = keep;
        List<Ref<BaseLabel>> labels;
        part->CreateLabels({}, labels, combatant, /*isBestiary=*/false, Rect(0, 0, 300, 20));
        const auto texts = Texts(labels);
        ASSERT_EQ(texts.Count(), 2) << "ice, at 50, fails the check";
        EXPECT_EQ(texts[0].first, "Fire 100");
        EXPECT_EQ(texts[1].first, "Wind 100");
        // Rows are 30 apart. Wind is the third entry: keeping the places puts it two rows below
        // Fire, at 60, while closing the gap moves it up into Ice's row, at 30.
        EXPECT_FLOAT_EQ(texts[1].second - texts[0].second, keep ? 60 : 30) << "keep " << keep;
    }
}

TEST_F(StatusPartsTest, AnAttributeEntryCarriesItsSubAttributeAsTooltip) {
    auto part = Make<AtkAttrHUD>();
    part->subIndex = 2;
    part->enableTooltip = true;
    part->text->text = PerLanguage("%tn: %n");
    List<Ref<BaseLabel>> labels;
    part->CreateLabels({}, labels, combatant, /*isBestiary=*/false, Rect(0, 0, 300, 20));
    ASSERT_EQ(labels.Count(), 1);
    auto group = As<TooltipLabel>(labels[0]);
    ASSERT_TRUE(group);
    EXPECT_EQ(Texts(labels)[0].first, "Element: Wind");
    EXPECT_EQ(group->tooltip->GetName(), "Wind");
}

TEST_F(StatusPartsTest, AnAttributePartWritesItsCodesByMode) {
    struct Case {
        bool groupInfo;
        int subIndex;
        bool useCustomFormat;
        std::string text;
    };
    // With groupInfo the entry stands for the whole attribute: %n and %sn give its name, while
    // %tn, %c and the value stay blank although subIndex is 1. Without it they describe the
    // sub-attribute, and the custom format "0.0" turns 100 into 100.0.
    const Case cases[] = {
        {true, 1, false, "Element||Element|||"},
        {false, 1, false, "Ice|Element|Ice|0||100"},
        {false, 0, true, "Fire|Element|Fire|0||100.0"},
    };
    for (const auto& [groupInfo, subIndex, useCustomFormat, text] : cases) {
        auto part = Make<AtkAttrHUD>();
        part->groupInfo = groupInfo;
        part->subIndex = subIndex;
        part->useCustomFormat = useCustomFormat;
        part->valueFormat = "0.0";
        part->text->text = PerLanguage("%n|%tn|%sn|%c|%ti|%");
        List<Ref<BaseLabel>> labels;
        part->CreateLabels({}, labels, combatant, /*isBestiary=*/false, Rect(0, 0, 1000, 20));
        std::string written;
        // A line may come as several labels, so they are joined before comparing; a top other than
        // 0 would mean that the text had wrapped.
        for (const auto& [line, top] : Texts(labels)) {
            EXPECT_FLOAT_EQ(top, 0) << text;
            written += line;
        }
        EXPECT_EQ(written, text);
    }
}

TEST_F(StatusPartsTest, AChanceIsHeldWithinItsBoundsAndWrittenInThreePrecisions) {
    struct Case {
        bool hasChance;
        float chance;
        bool showNoChance;
        std::string text;
    };
    // The bounds are 5 and 90: 3.456 is raised to 5 and 120 lowered to 90. 42.25 lies exactly
    // between two one-decimal values and has to round up to 42.3. Without a chance the text is
    // empty unless showNoChance is set.
    const Case cases[] = {
        {true, 3.456f, false, "5.00 5.0 5"},    {true, 120, false, "90.00 90.0 90"},
        {true, 42.25f, false, "42.25 42.3 42"}, {false, 42, false, ""},
        {false, 42, true, "42.00 42.0 42"},
    };
    for (const auto& [hasChance, chance, showNoChance, text] : cases) {
        auto display = Make<ChanceDisplay>("%2 %1 %");
        display->useMinChance = true;
        display->minChance = 5;
        display->useMaxChance = true;
        display->maxChance = 90;
        display->showNoChance = showNoChance;
        EXPECT_EQ(display->GetValueText(hasChance, chance), text) << chance;
    }
}

}  // namespace
}  // namespace QarnFramework
