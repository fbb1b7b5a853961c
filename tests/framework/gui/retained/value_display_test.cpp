/*
 * Checks how text and slider displays turn a combatant's values into shown text and bar ranges.
 * The fixture stores two status values and one combatant entry as settings files, starts the
 * framework on them and then gives the game a combatant handler. A test that needs content calls
 * Leader, builds its display components on new objects, advances time with Step or StepSeconds,
 * and reads the result from the widget.
 */
#include "framework/gui/retained/value_display.h"

#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Index of the health in the stored list, where entry 0 is its maximum. The text codes use the
// same index, so %sv1% is the health.
constexpr int kHealth = 1;

/// A leader with 40 health of 100, shown by widgets of the scene.
class ValueDisplayTest : public FrameworkTest {
protected:
    ValueDisplayTest() {
        auto maximum = Make<StatusValueSetting>("Health max");
        maximum->maxValue = 9999;
        auto health = Make<StatusValueSetting>("Health");
        health->maxValue = 9999;
        health->type = StatusValueType::Consumable;
        // Ties the upper end of the health to the current value of entry 0. That is why the tests
        // see a maximum of 100 and not the 9999 of maxValue.
        health->maxStatusID = 0;
        SetEntries(SettingsKind::StatusValuesSettings, {maximum->GetData(), health->GetData()});
        auto kind = Make<DataObject>();
        kind->Set("noStatusDevelopment", true);
        // One number for each status value, in the order stored above: 100 for the maximum and 0
        // for the health, which Leader later sets to 40.
        kind->Set("startValue", List<int>{100, 0});
        SetEntries(SettingsKind::CombatantsSettings, {kind});
        Start();
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
    }

    // Wraps the entries in an object under "data" and stores it as the file of that settings kind.
    // The constructor calls this before Start, so the entries are in place when the framework
    // comes up.
    void SetEntries(SettingsKind settingsKind, const List<Ref<DataObject>>& stored) {
        auto data = Make<DataObject>();
        data->Set("data", stored);
        const std::string key = FileKey(settingsKind);
        SetFile(key, data->GetDataFile(key));
    }

    // The new combatant joins the active group, so a test may drop the returned reference and the
    // displays still find it. The health is set last because the steps before it set up the status
    // values and would otherwise decide what is shown.
    static Ref<Combatant> Leader(const std::string& name) {
        auto hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false,
                                               /*showConsole=*/false);
        hero->SetRenameableName(name);
        auto status = hero->Status();
        status->Init(1);
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        hero->Status()->Get(kHealth)->SetValue(40, /*isCritical=*/false, /*ignoreBarrier=*/true,
                                               /*showFlyingText=*/false, /*showConsole=*/false, {});
        return hero;
    }

    // The text widget sits on the same object as the display. The tests read it after a Step,
    // which fills in the template.
    static Ref<UpdateUIText> TextDisplay(const std::string& text) {
        auto object = NewObject("Display");
        auto display = object->AddComponent<UpdateUIText>();
        display->textComponent = object->AddComponent<Engine::TextWidget>();
        display->text = text;
        return display;
    }
};

TEST_F(ValueDisplayTest, AnyTemplateShowsTheLeadersValuesAndNames) {
    Leader("Aria");
    struct Case {
        std::string text, shown;
    };
    // The index is read as a number, so %sv01% means entry 1 and gives 40. There is no entry 7, so
    // %sv7% stays as written. The name code %n has no closing mark, which lets the colon follow it
    // directly.
    for (const auto& [text, shown] :
         {Case{"%sv1% of %sv.max1%", "40 of 100"}, Case{"%n: %sv.previewmax1%", "Aria: 100"},
          Case{"%sv.base0%, %sv7%, %sv01%", "100, %sv7%, 40"}, Case{"%sv.min1%", "0"}}) {
        auto display = TextDisplay(text);
        Step();
        EXPECT_EQ(display->textComponent->text, shown) << text;
    }
}

TEST_F(ValueDisplayTest, WithoutAContentOnlyTheNameCodesGo) {
    auto display = TextDisplay("%defattr.min0% %sv0% %n!");
    display->contentOrigin = UIContentOrigin::Member;
    auto slider = NewObject("Bar")->AddComponent<UpdateUISlider>();
    slider->sliderComponent = slider->Object()->AddComponent<Engine::SliderWidget>();
    slider->contentOrigin = UIContentOrigin::Member;
    Step();
    // The name codes are two characters long and become nothing here. That takes "%d" from the
    // front of "%defattr" and "%n" from before the "!", while the value code %sv0% stays whole.
    EXPECT_EQ(display->textComponent->text, "efattr.min0% %sv0% !");
    EXPECT_EQ(slider->sliderComponent->MaxValue(), 0);
    EXPECT_EQ(slider->sliderComponent->Value(), 0);
}

TEST_F(ValueDisplayTest, ACodeWhoseNumberIsNoNumberWarnsWithItsStartAndStaysAsWritten) {
    Leader("Aria");
    struct Case {
        std::string text, warning;
    };
    // The warning quotes the code up to its first number. In the second text the 0 is a number and
    // the x is not, yet the quote still ends before the 0.
    for (const auto& [text, warning] : {Case{"%sv.maxx% %sv1%", "Wrong use of text code: %sv.max"},
                                        Case{"%atkattr.base0%x%", "Wrong use of text code: %atkattr.base"}}) {
        auto display = TextDisplay(text);
        Step();
        const auto warnings = TestLog::TakeWarnings();
        EXPECT_TRUE(warnings.Contains(warning)) << text;
        // Compares up to the first blank, since the valid %sv1% behind it is replaced. The second
        // text has no blank, so find gives npos and the whole text is compared.
        EXPECT_EQ(display->textComponent->text.substr(0, text.find(' ')), text.substr(0, text.find(' ')));
    }
}

TEST_F(ValueDisplayTest, ASliderOfAValueThatTheProjectLacksShowsAnEmptyBar) {
    Leader("Aria");
    struct Case {
        UINumberOrigin origin;
        int statusValueID, attributeID, subAttributeID;
    };
    // The stored status values have the indices 0 and 1, so 7 lies past the end and -1 before the
    // start. The fixture stores no attributes, so the attribute cases find no entry either.
    for (const auto& c :
         {Case{UINumberOrigin::StatusValue, 7, 0, 0}, Case{UINumberOrigin::StatusValue, -1, 0, 0},
          Case{UINumberOrigin::AttackAttribute, 0, 3, 0}, Case{UINumberOrigin::DefenceAttribute, 0, 5, 0},
          Case{UINumberOrigin::DefenceAttribute, 0, 0, 9}}) {
        auto slider = NewObject("Bar")->AddComponent<UpdateUISlider>();
        slider->sliderComponent = slider->Object()->AddComponent<Engine::SliderWidget>();
        slider->valueOrigin = c.origin;
        slider->statusValueID = c.statusValueID;
        slider->attributeID = c.attributeID;
        slider->subAttributeID = c.subAttributeID;
        Step();
        EXPECT_EQ(slider->sliderComponent->MaxValue(), 0) << static_cast<int>(c.origin) << " " << c.statusValueID;
        EXPECT_EQ(slider->sliderComponent->Value(), 0);
    }
}

TEST_F(ValueDisplayTest, ADisplayRefreshesOnItsTimerAndASliderShowsTheDisplayedValue) {
    auto hero = Leader("Aria");
    auto display = TextDisplay("%sv1%");
    display->updateTime = 0.5f;
    auto slider = NewObject("Bar")->AddComponent<UpdateUISlider>();
    slider->sliderComponent = slider->Object()->AddComponent<Engine::SliderWidget>();
    slider->statusValueID = kHealth;
    Step();
    EXPECT_EQ(display->textComponent->text, "40");
    EXPECT_EQ(slider->sliderComponent->MaxValue(), 100) << "the maximum of health is its maximum value";
    EXPECT_EQ(slider->sliderComponent->Value(), 40);
    hero->Status()->Get(kHealth)->SetValue(30, /*isCritical=*/false, /*ignoreBarrier=*/true,
                                           /*showFlyingText=*/false, /*showConsole=*/false, {});
    StepSeconds(0.25f);
    EXPECT_EQ(display->textComponent->text, "40") << "not yet";
    // The waits add up to 0.75 seconds. The first 0.25 is short of the update time of 0.5, so the
    // old 40 stays, and the second wait passes it.
    StepSeconds(0.5f);
    EXPECT_EQ(display->textComponent->text, "30");
}

}  // namespace
}  // namespace QarnFramework
