#include "framework/events/steps/status/combatant_status_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeClassStep, InstantStep) {
    QARN_STORED(usedObject, change);
}

QARN_CLASS(LevelUpStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, doClass);
}

QARN_CLASS(InitializeToLevelStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, learnAbilities, useStartInventory, useStartEquipment, useInitEvent,
                level, classLevel);
}

QARN_CLASS(RegenerateStep, InstantStep) {
    QARN_STORED(usedObject, reviveDead, wholeGroup, onlyBattle);
}

QARN_CLASS(ReviveStep, InstantStep) {
    QARN_STORED(wholeGroup, onlyBattle, useObject);
}

QARN_CLASS(ResetCombatantStatusStep, InstantStep) {
    QARN_STORED(immediately, useObject);
}

QARN_CLASS(BlockReuseStep, InstantStep) {
    QARN_STORED(useObject, useSelectedData, selectedData);
}

QARN_CLASS(BlockAbilityReuseStep, BlockReuseStep) {
    QARN_STORED(abilityID, reuseType, reuseScope, reuseAfter);
}

QARN_CLASS(BlockItemReuseStep, BlockReuseStep) {
    QARN_STORED(itemID, reuseType, reuseScope, reuseAfter);
}

QARN_CLASS(ClearReuseStep, InstantStep) {
    QARN_STORED(useObject);
}

QARN_CLASS(ClearAbilityReuseStep, ClearReuseStep) {}

QARN_CLASS(ClearItemReuseStep, ClearReuseStep) {}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void ChangeClassStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void LevelUpStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void InitializeToLevelStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void RegenerateStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void BlockReuseStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

UseBlockType BlockAbilityReuseStep::BlockType() const {
    return UseBlockType::Ability;
}

UseBlockType BlockItemReuseStep::BlockType() const {
    return UseBlockType::Item;
}

UseBlockType ClearAbilityReuseStep::BlockType() const {
    return UseBlockType::Ability;
}

UseBlockType ClearItemReuseStep::BlockType() const {
    return UseBlockType::Item;
}

}  // namespace QarnFramework::Events::Steps
