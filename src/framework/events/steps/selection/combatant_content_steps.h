/*
 * Declares event steps that gather combatants, their abilities, attacks, equipment, items and
 * shortcut slots, or loot. The public fields are a step's settings. Select receives the running
 * event, and the private helpers, where a step has them, return lists or fill one passed in, so no
 * field declared here carries results from one run to the next. LeavesSelectionUnused tells by
 * field name whether an object setting has no effect under the present settings, and the overrides
 * here widen the base's answer.
 */
#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/events/steps/selection/selection_step.h"
#include "framework/items/fwd.h"
#include "framework/values/formulas/formulas_enums.h"
#include "framework/values/fwd.h"

// The selection steps that read combatants and what they hold.

namespace QarnFramework::Events::Steps {

class SelectCombatantStep : public BaseSelectionStep {
    QARN_DECLARE(SelectCombatantStep);

public:
    bool allCombatants = false;
    // Starts at Current, as in the other steps here that have a scope.
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    bool useRandom = false;
    Ref<SelectCombatantSettings> selectCombatant = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useRequirements = false;
    Consider isEnemy = Consider::Ignore;
    // Null until set, unlike `usedObject`, which starts with a default object. It counts only with
    // `useRequirements` on and `isEnemy` at something other than Ignore.
    Ref<EventObjectSetting> enemyObject;
    Ref<SimpleCombatantRequirement> requirement;

    EventStepInfo Info() override;
    /// The enemies or allies of `enemyObject` are kept only under requirements that consider them.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        // The base is asked first, so this can add to the unused settings but never take one back.
        // With `useRequirements` on and `isEnemy` at Ignore, "enemyObject" gives true; with
        // `isEnemy` at another value the base's answer stands. The text must match the field's
        // name, so renaming the field means changing it here too.
        return BaseSelectionStep::LeavesSelectionUnused(selection) ||
               (selection == "enemyObject" && (!useRequirements || isEnemy == Consider::Ignore));
    }

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;

private:
    // Gets no event, so whatever depends on the running event must be worked out by the caller.
    bool Meets(Ref<Combatant> combatant);
    List<Ref<Combatant>> Found(Ref<BaseEvent> event);
};

class SelectAbilityStep : public BaseSelectionStep {
    QARN_DECLARE(SelectAbilityStep);

public:
    // Switches the step from searching combatants to making an ability, which is why `usedObject`
    // then counts as unused.
    bool createAbility = false;
    bool allAbilities = false;
    UseableIn useableIn = UseableIn::Both;
    IncludeCheckType addTemporary = IncludeCheckType::Yes;
    bool limitAbilityType = false;
    int abilityTypeID = 0;
    bool useSubTypes = true;
    Ref<AbilitySelection> ability = MakeDefault();
    bool allCombatants = false;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;
    /// A new ability is made, not looked for among a combatant's.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        // With `createAbility` on, "usedObject" gives true, while "ability" still gets the base's
        // answer.
        return BaseSelectionStep::LeavesSelectionUnused(selection) || (selection == "usedObject" && createAbility);
    }

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;

private:
    // The entries are typed as Managed, the common type in which selected data takes abilities,
    // items and other content alike.
    List<Ref<Managed>> AbilitiesOf(Ref<Combatant> combatant);
};

class SelectBaseAttackStep : public BaseSelectionStep {
    QARN_DECLARE(SelectBaseAttackStep);

public:
    BaseAttackScope attackScope = BaseAttackScope::Current;
    // Null until set, so code that reads it must allow for a missing value.
    Ref<EventInteger> attackIndex;
    bool allCombatants = false;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;

private:
    // Takes the event besides the combatant, because event values such as `attackIndex` are read
    // against the running event.
    List<Ref<Managed>> AttacksOf(Ref<BaseEvent> event, Ref<Combatant> combatant);
};

class SelectCounterAttackStep : public BaseSelectionStep {
    QARN_DECLARE(SelectCounterAttackStep);

public:
    bool allCombatants = false;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;
};

// Has two sources: world objects through SelectFromObjects, or combatants through EquipmentOf.
// `fromObject` belongs to the first and starts out null, `usedObject` to the second.
class SelectEquipmentStep : public BaseSelectionStep {
    QARN_DECLARE(SelectEquipmentStep);

public:
    bool fromWorldObject = false;
    Ref<EventObjectSetting> fromObject;
    bool selectViewerObject = false;
    bool allEquipment = false;
    int equipmentPartID = 0;
    bool limitItemType = false;
    int itemTypeID = 0;
    bool useSubTypes = true;
    bool allCombatants = false;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useFilter = false;
    Ref<VariableCondition> condition;

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;

private:
    void SelectFromObjects(Ref<BaseEvent> event);
    List<Ref<EquipShortcut>> EquipmentOf(Ref<Combatant> combatant);
    // Sees what was taken so far, so its answer can depend on the order in which equipment is
    // offered.
    bool Takes(Ref<EquipShortcut> equipment, const List<Ref<EquipShortcut>>& taken);
    void StoreEquipment(Ref<BaseEvent> event, const List<Ref<EquipShortcut>>& equipment, bool single);
};

class SelectItemStep : public BaseSelectionStep {
    QARN_DECLARE(SelectItemStep);

public:
    bool createItem = false;
    bool allItems = false;
    Ref<InventoryAccessSettings> inventoryAccess = MakeDefault();
    bool limitItemType = false;
    int itemTypeID = 0;
    bool useSubTypes = true;
    List<Ref<EventItemGain>> item;
    bool allCombatants = false;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useFilter = false;
    Ref<VariableCondition> condition;

    SelectItemStep();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;
    /// A new item is made, not looked for in an inventory.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        // Only "usedObject" is added to the base's answer, and only while `createItem` is on; the
        // inventory settings are not reported here.
        return BaseSelectionStep::LeavesSelectionUnused(selection) || (selection == "usedObject" && createItem);
    }

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;

private:
    List<Ref<Inventory>> Inventories(Ref<BaseEvent> event);
    // Adds to the caller's list instead of returning one, so the content of several inventories
    // can be collected in a single list.
    void AddContent(Ref<BaseEvent> event, Ref<Inventory> inventory, List<Ref<Managed>>& entries);
    bool PassesFilter(Ref<Managed> entry);
};

class SelectShortcutSlotStep : public BaseSelectionStep {
    QARN_DECLARE(SelectShortcutSlotStep);

public:
    bool isGroupShortcut = false;
    Ref<EventFloat> listIndex = MakeDefault();
    Ref<EventFloat> startIndex = MakeDefault();
    Ref<EventFloat> endIndex = MakeDefault();
    bool allCombatants = false;
    MenuCombatantScope combatantScope = MenuCombatantScope::Current;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;

private:
    // The list and its bounds arrive as whole numbers, so the EventFloat settings must be read and
    // converted before the call. Slots go into the caller's list, which lets several combatants
    // share it.
    void AddSlots(Ref<Combatant> combatant, int list, int from, int to, List<Ref<Managed>>& entries);
};

// Has no combatant scope: the looter and the source of the loot are two separate object settings,
// both with a default object from the start.
class SelectLootStep : public BaseSelectionStep {
    QARN_DECLARE(SelectLootStep);

public:
    Ref<EventObjectSetting> looterObject = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useLoot = false;
    int lootID = 0;

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;
};

}  // namespace QarnFramework::Events::Steps
