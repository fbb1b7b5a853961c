/*
 * Checks that an attack attribute keeps its values inside the bounds of its setting, whichever way
 * they are changed. The constructor supplies the attribute as a settings file and starts the
 * framework; each case then sets the bounds, spawns a combatant and sets, adds or resets the
 * value.
 */
#include "framework/combatants/status/attribute_values.h"

#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/data/data_object.h"
#include "framework/settings/registries/attribute_registries.h"

namespace QarnFramework {
namespace {

/// One kind of combatant and an attack attribute "Element" with a single sub-attribute, starting at 0.
class AttributeValuesTest : public StatusCombatantTest {
protected:
    AttributeValuesTest() {
        auto element = Make<AttackAttributeSetting>("Element");
        element->attribute = {Make<AttackSubAttribute>("Fire")};
        auto data = Make<DataObject>();
        data->Set("data", List<Ref<DataObject>>{element->GetData()});
        // The file is put in place before Start(), so the framework finds the attribute when it
        // loads its settings.
        SetFile(FileKey(SettingsKind::AttackAttributesSettings),
                data->GetDataFile(FileKey(SettingsKind::AttackAttributesSettings)));
        Start();
    }

    /// The element of a new combatant, made while the setting has these bounds.
    static Ref<AttackAttribute> ElementWithin(float minValue, float maxValue) {
        // The setting is shared, so the new bounds replace those of the previous case. They are
        // set before Spawn(), which lets the new element start under them.
        auto setting = Qarn::AttackAttributes()->Get(0);
        setting->minValue = minValue;
        setting->maxValue = maxValue;
        return Spawn()->Status()->GetAttackAttribute(0);
    }
};

TEST_F(AttributeValuesTest, EveryChangeStaysWithinTheBoundsAndBoundsTheWrongWayRoundHoldTheMinimum) {
    struct Case {
        float minValue;
        float maxValue;
        float value;
        float expected;
    };
    // With bounds 10..0, capping 20 at the maximum gives 0, and raising that to the minimum gives
    // 10. The minimum has the last word.
    const Case cases[] = {
        {-500, 500, 20, 20}, {-500, 500, 600, 500}, {-500, 500, -600, -500}, {5, 5, 7, 5},
        {10, 0, 5, 10},      {10, 0, 20, 10},       {10, 0, -3, 10},         {10, 0, 10, 10},
    };
    for (const Case& c : cases) {
        const auto where = testing::Message() << "bounds " << c.minValue << ".." << c.maxValue << ", value " << c.value;
        auto element = ElementWithin(c.minValue, c.maxValue);
        element->SetValue(0, c.value);
        EXPECT_EQ(element->GetValue(0), c.expected) << where << ", set";
        element->SetBaseValue(0, c.value);
        EXPECT_EQ(element->GetBaseValue(0), c.expected) << where << ", base";

        element = ElementWithin(c.minValue, c.maxValue);
        // The new element may not start at 0 under these bounds, so the difference to its present
        // value is added to aim at c.value.
        element->AddValue(0, c.value - element->GetValue(0));
        EXPECT_EQ(element->GetValue(0), c.expected) << where << ", added";
        element->Set({0.0f}, {0.0f});
        // Base and bonus were just set to 0, so c.value comes in through the reset alone.
        element->ResetValues(List<float>{c.value});
        EXPECT_EQ(element->GetValue(0), c.expected) << where << ", base and bonus";
    }
}

}  // namespace
}  // namespace QarnFramework
