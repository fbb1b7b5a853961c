/*
 * Builds a small project in memory for ability tests and starts the framework on it. The
 * constructor fills the settings objects, a test may still change them, and StartProject hands
 * them over before starting; Hero then spawns combatants from the one stored kind. Ids are
 * positions in the lists filled here, so the constants, the lists and the start values have to
 * keep the same order. Tests that change a definition after the start reach it through
 * Qarn::Abilities() or the shortcut's active level.
 */
#pragma once

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_value_attribute_change.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status/value_change.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A project of abilities: health behind a shield, an experience value, fire as an attack attribute that the one kind
/// of combatant is weak to (150 %), a poison that takes 40 health a second for 3 seconds, and these abilities:
/// a plain attack, fire (60 fire damage and the poison), a passive trait that gives 5 experience as a bonus, and a
/// three-level spell that levels by use.
class AbilitiesTest : public StatusCombatantTest {
protected:
    // Positions in values->data and in startValues. Inserting a status value in the constructor
    // shifts these ids and the start values with it.
    static constexpr int kHealthMax = 0;
    static constexpr int kHealth = 1;
    static constexpr int kShieldMax = 2;
    static constexpr int kShield = 3;
    static constexpr int kExperience = 4;

    // Positions in abilities->data, in the order the constructor lists them.
    static constexpr int kAttack = 0;
    static constexpr int kFire = 1;
    static constexpr int kTrait = 2;
    static constexpr int kSpell = 3;

    // Position in effects->data. A test that appends an effect of its own before StartProject gets
    // the next id, 1.
    static constexpr int kPoison = 0;

    Ref<StatusValuesSettings> values = Make<StatusValuesSettings>();
    Ref<StatusEffectsSettings> effects = Make<StatusEffectsSettings>();
    Ref<AbilitiesSettings> abilities = Make<AbilitiesSettings>();
    Ref<AbilityTreesSettings> trees = Make<AbilityTreesSettings>();
    List<Ref<AttackAttributeSetting>> attackAttributes;
    Ref<DataObject> kind = Make<DataObject>();
    // One number for each status value in id order. The two consumables stand at 0 here, yet a
    // fresh hero is expected to hold 100 health and 30 shield, the values of their maximums.
    List<int> startValues = {100, 0, 30, 0, 0};

    AbilitiesTest() {
        // Only health kills at its minimum. The shield has no death type, so it can be emptied
        // without ending the combatant.
        values->data = {Normal("Health max"), Consumable("Health", kHealthMax, StatusValueDeathType::OnMinimum),
                        Normal("Shield max"), Consumable("Shield", kShieldMax, StatusValueDeathType::None),
                        Normal("Experience")};
        // Damage to health is taken from the shield first: of 90 damage the shield absorbs its 30
        // and health loses the other 60.
        auto barrier = Make<BarrierStatusValue>();
        barrier->statusID = kShield;
        values->data[kHealth]->barrier = {barrier};

        // Fire is sub-attribute 0 of attribute 0, the pair that FireChange selects and the first
        // entry of the weakness list below.
        auto element = Make<AttackAttributeSetting>("Element");
        element->attribute = {Make<AttackSubAttribute>("Fire"), Make<AttackSubAttribute>("Water")};
        attackAttributes = {element};

        auto poison = Make<StatusEffectSetting>("Poison");
        poison->endAfter = EndAfterType::Time;
        // Three seconds with one tick a second make three ticks, 120 health in all, which is more
        // than the 100 a hero starts with.
        poison->endAfterDuration = Make<FloatValue>(3.0f);
        auto condition = Make<StatusConditionSetting>();
        condition->statusID = kHealth;
        condition->simpleOperator = SimpleOperator::Sub;
        condition->setter = ValueSetter::Value;
        condition->value = Make<FloatValue>(40.0f);
        condition->setOn = StatusConditionSetOn::Time;
        // Keeps the poison from acting at the moment it is applied, so health read right after the
        // fire shows the fire damage alone.
        condition->timeInitialUse = false;
        condition->setEvery = Make<FloatValue>(1.0f);
        condition->showText = false;
        condition->showConsole = false;
        poison->condition = {condition};
        effects->data = {poison};

        abilities->data = {Make<Ability>("Attack"), FireAbility(), Trait(), Spell()};
        // The second tree hangs below the first: its parentTreeID 0 is the position of "Magic" in
        // this list.
        trees->data = {Make<AbilityTree>(), Make<AbilityTree>()};
        trees->data[0]->SetLanguageName("Magic");
        trees->data[1]->SetLanguageName("Fire magic");
        trees->data[1]->isSubTree = true;
        trees->data[1]->parentTreeID = 0;

        kind->Set("noStatusDevelopment", true);
        auto weakness = Make<DataObject>();
        weakness->Set("attributeID", 0);
        // Percentages in the order of the sub-attributes, fire and then water. 60 fire damage
        // becomes 90, while water damage would keep its size.
        weakness->Set("startValue", List<float>{150.0f, 100.0f});
        kind->Set("atkAttrStart", List<Ref<DataObject>>{weakness});
    }

    static Ref<StatusValueSetting> Normal(const std::string& name) {
        auto setting = Make<StatusValueSetting>(name);
        setting->maxValue = 9999;
        return setting;
    }

    // The upper bound is another status value, named by its id, so health follows "Health max" and
    // the shield follows "Shield max".
    static Ref<StatusValueSetting> Consumable(const std::string& name, int maxStatusID, StatusValueDeathType death) {
        auto setting = Make<StatusValueSetting>(name);
        setting->type = StatusValueType::Consumable;
        setting->maxStatusID = maxStatusID;
        setting->deathOn = death;
        return setting;
    }

    /// 60 fire damage to health, and the poison.
    static Ref<StatusChange> FireChange(bool forTargets) {
        // FireAbility casts the result to TargetStatusChange, so a change meant for targets has to
        // be created as that derived type. The plain type serves as a user change.
        Ref<StatusChange> change = forTargets ? Make<TargetStatusChange>() : Make<StatusChange>();
        auto damage = Make<ValueChange>();
        damage->simpleOperator = SimpleOperator::Sub;
        damage->statusID = kHealth;
        damage->value = 60;
        damage->showFlyingText = false;
        damage->showConsole = false;
        // Lets the selected attack attribute scale the 60, which is how the target's weakness
        // enters the result.
        damage->useAttributeChanges = true;
        damage->attributeChanges = Make<StatusValueAttributeChange>();
        damage->attributeChanges->atkCalculationType = AttributeCalculationType::Continuously;
        damage->attributeChanges->atkAttribute = {Make<AttackAttributeSelection>(0, 0)};
        change->consume = {damage};
        auto cast = Make<StatusEffectCast>();
        cast->effectCast = EffectCast::Add;
        cast->effectID = kPoison;
        change->effect = {cast};
        return change;
    }

    static Ref<Ability> FireAbility() {
        // The percent sign in the name is replaced by the level number, so level 3 reads "Fire 3".
        auto fire = Make<Ability>("Fire %");
        // Only the target change is filled. Using fire leaves its user alone until a test sets up
        // userChange as well.
        fire->level[0]->active->targetChange = {As<TargetStatusChange>(FireChange(/*forTargets=*/true))};
        return fire;
    }

    static Ref<Ability> Trait() {
        auto trait = Make<Ability>("Trait");
        // Makes the ability passive: it can't be used, and its effect is the bonus of its level
        // while it is held.
        trait->useableIn = UseableIn::None;
        auto bonus = Make<StatusValueBonus>();
        bonus->statusID = kExperience;
        bonus->bonus = 5;
        auto passive = trait->level[0]->passive->bonus;
        passive->useCustomBonus = true;
        passive->custom = Make<StatusBonusSetting>();
        passive->custom->statusBonus = {bonus};
        return trait;
    }

    static Ref<Ability> Spell() {
        auto spell = Make<Ability>("Spell");
        spell->lvlType = LevelUpType::Uses;
        spell->allowLvlChange = true;
        // The list counts from 0 while shortcuts count levels from 1, so the entry with 0 points
        // is level 1.
        spell->level = {SpellLevel(0), SpellLevel(2), SpellLevel(5)};
        return spell;
    }

    static Ref<AbilityLevel> SpellLevel(int points) {
        auto level = Make<AbilityLevel>();
        level->lvlPoints = points;
        return level;
    }

    // Everything has to be stored before Start runs, so tests change the fixture's members first
    // and call this afterwards. The start values are written into the kind here and not in the
    // constructor, which lets a test replace them.
    void StartProject() {
        SetData(SettingsKind::StatusValuesSettings, values);
        SetData(SettingsKind::StatusEffectsSettings, effects);
        SetData(SettingsKind::AbilitiesSettings, abilities);
        SetData(SettingsKind::AbilityTreesSettings, trees);
        List<Ref<DataObject>> stored;
        for (auto attribute : attackAttributes) {
            stored.Add(attribute->GetData());
        }
        SetEntries(SettingsKind::AttackAttributesSettings, stored);
        kind->Set("startValue", startValues);
        SetEntries(SettingsKind::CombatantsSettings, {kind});
        Start();
        // A combatant handler that exists after the start is kept; one is created only when there
        // is none.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
    }

    /// The kind's base attacks, a chain of these abilities in this order.
    void SetBaseAttacks(const List<int>& ids) {
        // The chain becomes part of the kind's stored data, so it has to be set before
        // StartProject stores the kind.
        List<Ref<DataObject>> chain;
        for (int id : ids) {
            auto selection = Make<ActiveAbilitySelection>();
            selection->abilityID = id;
            chain.Add(selection->GetData());
        }
        kind->Set("baseAttack", chain);
    }

    // Wraps the entries in an object with a "data" list and stores it as the file of that settings
    // kind. An entry's position in the list is its id.
    void SetEntries(SettingsKind settingsKind, const List<Ref<DataObject>>& stored) {
        auto data = Make<DataObject>();
        data->Set("data", stored);
        const std::string key = FileKey(settingsKind);
        SetFile(key, data->GetDataFile(key));
    }

    /// A combatant of the project's kind with its own base and counter attacks, alone in a group of its own.
    static Ref<Combatant> Hero() {
        // Needs a started project, because the combatant is made from the stored kind.
        auto combatant = Spawn();
        combatant->Abilities()->InitAttacks();
        return combatant;
    }
};

}  // namespace QarnFramework
