/*
 * Sets up a small status project in memory and builds the value changes that tests run against it.
 * The constructor fills the setting lists, a test may adjust them, and StartProject then writes
 * them out as settings files and starts the framework from those files. Because the lists are read
 * only at that moment, every adjustment, FireTakes included, has to come before StartProject.
 * Afterwards, Change or FireChange builds a change and Amount asks it for its number between a
 * user and a target. Status and attribute IDs are positions in these lists, so the order of
 * insertion matters throughout.
 */
#pragma once

#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/bonus_display.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_attribute_change.h"
#include "framework/combatants/status/status_value_distribution.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status/value_change.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"
#include "support/framework_test.h"

namespace QarnFramework {

// The status values of the test project, by ID.
constexpr int kHealthMax = 0;
constexpr int kHealth = 1;
constexpr int kShieldMax = 2;
constexpr int kShield = 3;
constexpr int kStrength = 4;

/// A project with health behind a shield, a plain strength value, and attack attributes whose first sub-attribute is
/// fire. The one kind of combatant starts with 100 health, 30 shield and 10 strength.
class ChangePipelineTest : public StatusCombatantTest {
protected:
    // Indexed by status ID: entry 1 must be the setting that kHealth refers to. New values belong
    // at the end, or the constants and startValues shift out of step.
    List<Ref<StatusValueSetting>> values;
    List<Ref<AttackAttributeSetting>> attackAttributes;
    /// The stored fields of the kind of combatant; its record reads the registries, so it is made by the project.
    Ref<DataObject> kind = Make<DataObject>();
    // Stays empty unless FireTakes is called, in which case each call adds one entry.
    List<Ref<DataObject>> attackStarts;
    // One entry per status ID. The 100 and 30 belong to the two maximum values and the 10 to
    // strength; the consumable health and shield hold 0 here and refer to their maximum through
    // maxStatusID.
    List<int> startValues = {100, 0, 30, 0, 10};

    ChangePipelineTest() {
        values.Add(Normal("Health max", 0, 9999));
        values.Add(Consumable("Health", kHealthMax, StatusValueDeathType::OnMinimum));
        values.Add(Normal("Shield max", 0, 9999));
        values.Add(Consumable("Shield", kShieldMax, StatusValueDeathType::None));
        // Strength has no practical upper limit, unlike the maximum values capped at 9999, so
        // large results are not cut off at that cap.
        values.Add(Normal("Strength", 0, kMaxInt));
        // Needs the health setting to be in the list already. The barrier names shield by ID,
        // which ties the two values together.
        values[kHealth]->barrier.Add(Barrier(kShield, /*fullConsume=*/false));
        attackAttributes.Add(Element("Element"));
        kind->Set("noStatusDevelopment", true);
    }

    static Ref<StatusValueSetting> Normal(const std::string& name, int minimum, int maximum) {
        auto setting = Make<StatusValueSetting>(name);
        setting->minValue = minimum;
        setting->maxValue = maximum;
        return setting;
    }

    // Leaves minValue and maxValue at their defaults; the upper bound is given by another status
    // value, named by its ID.
    static Ref<StatusValueSetting> Consumable(const std::string& name, int maxStatusID, StatusValueDeathType death) {
        auto setting = Make<StatusValueSetting>(name);
        setting->type = StatusValueType::Consumable;
        setting->maxStatusID = maxStatusID;
        setting->deathOn = death;
        return setting;
    }

    static Ref<BarrierStatusValue> Barrier(int statusID, bool fullConsume) {
        auto barrier = Make<BarrierStatusValue>();
        barrier->statusID = statusID;
        barrier->fullConsume = fullConsume;
        return barrier;
    }

    static Ref<AttackAttributeSetting> Element(const std::string& name) {
        auto attribute = Make<AttackAttributeSetting>(name);
        // The order fixes the sub-attribute indices: fire is 0 and water is 1. FireTakes and
        // FireChange both rely on it.
        attribute->attribute = {Make<AttackSubAttribute>("Fire"), Make<AttackSubAttribute>("Water")};
        return attribute;
    }

    /// The target takes `percent` of what fire deals to it.
    void FireTakes(int attributeID, float percent) {
        // The percentages follow the sub-attribute order, so FireTakes(0, 50.0f) stores {50, 100}:
        // fire at half, water unchanged.
        auto start = Make<DataObject>();
        start->Set("attributeID", attributeID);
        start->Set("startValue", List<float>{percent, 100.0f});
        attackStarts.Add(start);
    }

    template <class Entry>
    void SetEntries(SettingsKind settingsKind, const List<Ref<Entry>>& entries) {
        List<Ref<DataObject>> stored;
        // Keeps the list order, so an entry's position here remains its ID in the stored data.
        for (auto entry : entries) {
            stored.Add(entry->GetData());
        }
        SetEntryData(settingsKind, stored);
    }

    void SetEntryData(SettingsKind settingsKind, const List<Ref<DataObject>>& stored) {
        auto data = Make<DataObject>();
        data->Set("data", stored);
        // The same key names both the data file and the slot it is stored under.
        const std::string key = FileKey(settingsKind);
        SetFile(key, data->GetDataFile(key));
    }

    void StartProject() {
        // All settings files must be in place before Start. The combatant's start lists are copied
        // into its data here rather than in the constructor, so that a test's edits to them are
        // included.
        SetEntries(SettingsKind::StatusValuesSettings, values);
        SetEntries(SettingsKind::AttackAttributesSettings, attackAttributes);
        kind->Set("startValue", startValues);
        kind->Set("atkAttrStart", attackStarts);
        SetEntryData(SettingsKind::CombatantsSettings, {kind});
        Start();
        // The game handler's own start is not written yet; it would make the combatant handler so.
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
    }

    static Ref<ValueChange> Change(SimpleOperator op, int statusID, int amount) {
        auto change = Make<ValueChange>();
        change->simpleOperator = op;
        change->statusID = statusID;
        change->value = amount;
        // Display output is switched off, leaving the change to its numbers.
        change->showFlyingText = false;
        change->showConsole = false;
        return change;
    }

    /// A change that carries fire of each of the first `count` attack attributes.
    static Ref<ValueChange> FireChange(SimpleOperator op, int statusID, int amount, AttributeCalculationType type,
                                       int count = 1) {
        auto change = Change(op, statusID, amount);
        change->useAttributeChanges = true;
        change->attributeChanges = Make<StatusValueAttributeChange>();
        change->attributeChanges->atkCalculationType = type;
        for (int attribute = 0; attribute < count; ++attribute) {
            // Selects sub-attribute 0, fire, of each attribute. The constructor adds one attack
            // attribute, so a count of 2 needs a second one added to attackAttributes before
            // StartProject.
            change->attributeChanges->atkAttribute.Add(Make<AttackAttributeSelection>(attribute, 0));
        }
        return change;
    }

    static int Amount(Ref<ValueChange> change, Ref<Combatant> user, Ref<Combatant> target) {
        return change->GetChange(user, target, 1.0f, 1.0f, {}, {}, {}, /*showImmunityNotification=*/false);
    }
};

}  // namespace QarnFramework
