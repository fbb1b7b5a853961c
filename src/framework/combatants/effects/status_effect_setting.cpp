#include "framework/combatants/effects/status_effect_setting.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/display/flying_text_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/content_limits.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectSetting, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
    QARN_STORED(priority, hidden, saveGame, stackable, endStackOnDuration, recastOnStack, setMaxStack, maxStack,
                useHitChance, hitChance, blockAllActions, stopMovement, forceAIControlled, autoAttack, attackAllies,
                blockAttack, blockDefend, blockEscape, blockEquipmentChange, blockCommand, reflectAbilities,
                noTurnOrderChange, noTurnRemove, blockAbilities, blockAbilityUse, blockItems, blockItemUse,
                setAtkAttribute, setDefAttribute, endAfter);
    QARN_STORED(endAfterDuration, endAfterTimeInBattle, endAfterTimeInField, endUserExtraTurn, endChance, effectRecast,
                endWithBattle, endOnAttack, endOnDeath, endOnAbilities, endOnAbilityUse, endOnItems, endOnItemUse,
                endCast, useEndAction, endActionChange, endAction, endActionBlockBattleCamera, condition, effectEvent,
                blockChangesAttacks, blockChangesAbilities, blockAbilityChanges, blockChangesItems, blockItemChanges,
                bonus, autoEffects, autoApply, applyNeeded, applyRequirement);
    QARN_STORED(autoRemove, removeNeeded, removeRequirement, model, ownAnims, ownAnimsBattle, ownFlyingText, flyingText,
                ownConsoleApply, consoleApply, ownConsoleReapply, consoleReapply, ownConsoleMiss, consoleMiss,
                ownConsoleRemove, consoleRemove);
}

QARN_CLASS(StatusEffectType, BaseLanguageData) {}

namespace {

/// A duration that older data stored as a plain number, or else as a record of its own.
Ref<FloatValue> OlderDuration(Ref<DataObject> data, const char* numberKey, const char* recordKey, bool whole) {
    if (whole) {
        if (auto turns = data->Find<int>(numberKey)) {
            return Make<FloatValue>(static_cast<float>(*turns));
        }
    } else if (auto seconds = data->Find<float>(numberKey)) {
        return Make<FloatValue>(*seconds);
    }
    auto duration = Make<FloatValue>();
    if (auto record = data->GetFile(recordKey)) {
        duration->SetData(record);
    }
    return duration;
}

}  // namespace

void StatusEffectSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    UpgradeEnd(data);
    UpgradeLimits(data);
    if (auto stopMove = data->Find<bool>("stopMove")) {
        blockAllActions = *stopMove;
    }
    UpgradeFlyingTexts(data);
    if (data->ContainsArray<Ref<DataObject>>("setAttackAttribute")) {
        setAtkAttribute = AttackAttributeSelection::UpgradeData(data, "setAttackAttribute");
        setDefAttribute = DefenceAttributeSelection::UpgradeData(data, "setDefenceAttribute");
    }
}

void StatusEffectSetting::UpgradeEnd(Ref<DataObject> data) {
    auto end = data->Find<int>("end");
    if (!end) {
        return;
    }
    if (*end == 0) {
        endAfter = EndAfterType::None;
    } else if (*end == 1) {
        endAfter = EndAfterType::TurnStart;
        if (auto chance = data->Find<int>("endChance")) {
            endChance = static_cast<float>(*chance);
        }
        endAfterDuration = OlderDuration(data, "endAfterTurns", "endTurnCalc", /*whole=*/true);
    } else if (*end == 2) {
        endAfter = EndAfterType::Time;
        endAfterDuration = OlderDuration(data, "endTime", "endTimeCalc", /*whole=*/false);
    }
}

void StatusEffectSetting::UpgradeLimits(Ref<DataObject> data) {
    auto upgrade = [&](bool all, auto limit, const char* typeKey, const char* idKey) {
        if (!all && data->ContainsArray<int>(typeKey)) {
            limit->UpdateData(data, typeKey, idKey);
        }
    };
    upgrade(blockAbilities, blockAbilityUse, "blockUseAbilityType", "blockUseAbility");
    upgrade(blockItems, blockItemUse, "blockUseItemType", "blockUseItem");
    upgrade(endOnAbilities, endOnAbilityUse, "endOnAbilityType", "endOnAbility");
    upgrade(endOnItems, endOnItemUse, "endOnItemType", "endOnItem");
    upgrade(blockChangesAbilities, blockAbilityChanges, "blockChangesAbilityType", "blockChangesAbility");
    upgrade(blockChangesItems, blockItemChanges, "blockChangesItemType", "blockChangesItem");
}

void StatusEffectSetting::UpgradeFlyingTexts(Ref<DataObject> data) {
    const bool ownNotification = data->Contains<bool>("ownNotification");
    if (!ownNotification && !data->Contains<bool>("useAddFlyingText")) {
        return;
    }
    auto group = Make<FlyingTextGroup<StatusEffectFlyingTextSettings>>();
    auto texts = group->settings;
    texts->SetData(data);
    if (ownNotification) {
        ownFlyingText = data->GetOr("ownNotification", false);
        texts->useAddFlyingText = data->GetOr("useNotification", false);
        texts->useMissFlyingText = data->GetOr("useMissNotification", false);
        texts->useRemoveFlyingText = data->GetOr("useRemoveNotification", false);
        if (texts->useAddFlyingText) {
            if (auto textSettings = data->GetFile("textSettings")) {
                texts->addTextSettings = Make<FlyingTextSettings>();
                texts->addTextSettings->SetData(textSettings);
            }
        }
    }
    flyingText = {group};
}

std::string StatusEffectSetting::GetDescription() {
    std::string text = BaseLanguageData::GetDescription();
    if (text.find("%bonus") == std::string::npos) {
        return text;
    }
    auto info = Make<StatusPreviewInformation>();
    bonus->GetBonus(info);
    autoEffects->GetBonus(info);
    return info->GetBonusTexts(text);
}

std::string StatusEffectSetting::GetIconTextCode() {
    return "#statuseffect.icon" + std::to_string(RealID()) + "#";
}

int StatusEffectSetting::TypeID() {
    return typeID;
}

Ref<IContentSimple> StatusEffectSetting::GetTypeContent() {
    return Qarn::StatusEffectTypes()->Get(typeID);
}

std::string StatusEffectSetting::GetInfo(Ref<Combatant>) {
    return {};
}

bool StatusEffectSetting::IsAbilityTypeBlocked(int abilityTypeID) {
    return blockAbilities || blockAbilityUse->ContainsType(abilityTypeID);
}

bool StatusEffectSetting::IsAbilityUseBlocked(int abilityID, int abilityTypeID) {
    return blockAbilities || blockAbilityUse->Contains(abilityID, abilityTypeID);
}

bool StatusEffectSetting::IsAbilityChangesBlocked(int abilityID, int abilityTypeID) {
    return blockChangesAbilities || blockAbilityChanges->Contains(abilityID, abilityTypeID);
}

bool StatusEffectSetting::EndOnAbility(int abilityID, int abilityTypeID) {
    return endOnAbilities || endOnAbilityUse->Contains(abilityID, abilityTypeID);
}

bool StatusEffectSetting::IsItemTypeBlocked(int itemTypeID) {
    return blockItems || blockItemUse->ContainsType(itemTypeID);
}

bool StatusEffectSetting::IsItemUseBlocked(int itemID, int itemTypeID) {
    return blockItems || blockItemUse->Contains(itemID, itemTypeID);
}

bool StatusEffectSetting::IsItemChangesBlocked(int itemID, int itemTypeID) {
    return blockChangesItems || blockItemChanges->Contains(itemID, itemTypeID);
}

bool StatusEffectSetting::EndOnItem(int itemID, int itemTypeID) {
    return endOnItems || endOnItemUse->Contains(itemID, itemTypeID);
}

void StatusEffectSetting::GetDefenceAttributeIDs(List<int>& ids) {
    for (auto selection : setDefAttribute) {
        if (ids.HasIndex(selection->index)) {
            ids[selection->index] = selection->subIndex;
        }
    }
}

void StatusEffectSetting::GetUnmodifiedChanges(List<int>& changes, Ref<Combatant> user, Ref<Combatant> target,
                                               Ref<StatusValueChangeSource> source, Ref<VariableHandler> localVariables,
                                               Ref<SelectedDataHandler> selectedData) {
    for (auto entry : condition) {
        entry->GetUnmodifiedChange(changes, user, target, source, localVariables, selectedData);
    }
}

void StatusEffectSetting::UseEndAction(Ref<Combatant> user) {
    if (!useEndAction || !endAction || !user) {
        return;
    }
    auto action = endAction->GetAction(user, /*checkTime=*/false, /*checkUseCosts=*/true, /*checkCanUse=*/true,
                                       endActionBlockBattleCamera);
    if (action) {
        user->Actions()->AddNextAction(action, endActionChange);
    }
}

bool StatusEffectSetting::AutoRemove(Ref<Combatant> combatant) {
    return autoRemove && StatusRequirement::Check(combatant, removeRequirement, removeNeeded);
}

void StatusEffectSetting::CheckAuto(Ref<Combatant> combatant) {
    auto effects = combatant->Status()->Effects();
    if (autoRemove && StatusRequirement::Check(combatant, removeRequirement, removeNeeded)) {
        if (effects->IsApplied(RealID())) {
            effects->Remove(RealID(), /*force=*/false, /*single=*/false, {});
        }
        return;
    }
    if (autoApply && !effects->IsApplied(RealID()) &&
        StatusRequirement::Check(combatant, applyRequirement, applyNeeded)) {
        effects->Add(RealID(), combatant, {}, /*force=*/false, /*isAuto=*/true, {}, {}, {});
    }
}

void StatusEffectSetting::OnStatusChanged(Ref<Combatant> combatant) {
    if (combatant) {
        combatant->Status()->Effects()->MarkAutoEffectCheck();
    }
}

std::string StatusEffectType::GetIconTextCode() {
    return "#statuseffecttype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
