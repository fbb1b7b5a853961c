/*
 * Defines what a status effect stores, loads it and answers questions about it for a combatant.
 * SetData fills the fields through the base class, then moves older keys into the current ones, so
 * the later methods deal with one layout. The query methods only read those fields, while
 * UseEndAction and CheckAuto act on the combatant passed in, through its actions or its applied
 * effects. OnStatusChanged merely marks that automatic effects need checking; the adding and
 * removing happens in CheckAuto. The definition itself keeps no record of who carries the effect.
 */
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

// Each field is registered as stored and also given a text that explains it, so a new field needs
// an entry in both groups. The texts refer to other fields by name, which means that renaming a
// field also calls for a search through these strings.
QARN_CLASS(StatusEffectSetting, BaseLanguageData) {
    // Fields that hold ids are registered one by one together with the data type their ids belong
    // to, unlike the plain values and records listed in groups further down.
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
    QARN_MEANS(typeID,
               "The status effect type it belongs to, by which menus, HUDs and other effects pick effects out.");
    QARN_MEANS(addEquipmentPart, "Equipment parts the combatant gains while the effect lasts.");
    QARN_MEANS(blockedEquipmentPart, "Equipment parts the combatant cannot equip while the effect lasts.");
    QARN_MEANS(animationID, "With `ownAnims`, the animations the combatant plays while the effect lasts.");
    QARN_MEANS(animationBattleID, "With `ownAnimsBattle`, the animations played in battle while the effect lasts.");
    QARN_MEANS(priority, "Orders the combatant's effects; the lower number comes first, as in HUDs.");
    QARN_MEANS(hidden, "Leaves it out of HUDs and menus that list effects.");
    QARN_MEANS(saveGame, "The effect is kept in saved games.");
    QARN_MEANS(stackable,
               "Whether it can be on a combatant more than once: never, any number of times, or once for each one who "
               "cast it.");
    QARN_MEANS(endStackOnDuration, "When one of a stack runs out, the whole stack ends.");
    QARN_MEANS(recastOnStack, "A new one cast on a stack casts the others again, renewing them by `effectRecast`.");
    QARN_MEANS(setMaxStack, "Stacks no more than `maxStack`.");
    QARN_MEANS(maxStack, "The most of it that can be on one combatant, with `setMaxStack`.");
    QARN_MEANS(useHitChance, "Casting it hits only by `hitChance`.");
    QARN_MEANS(hitChance, "The chance that casting it hits, worked out for the caster and the target.");
    QARN_MEANS(blockAllActions, "The combatant can take no action while the effect lasts.");
    QARN_MEANS(stopMovement, "The combatant cannot move while the effect lasts.");
    QARN_MEANS(forceAIControlled,
               "The battle AI chooses the combatant's actions, the player's too, while the effect lasts.");
    QARN_MEANS(autoAttack, "The combatant attacks by itself while the effect lasts.");
    QARN_MEANS(attackAllies, "The combatant's attacks go at its allies while the effect lasts.");
    QARN_MEANS(blockAttack, "The combatant cannot use its base attack while the effect lasts.");
    QARN_MEANS(blockDefend, "The combatant cannot defend while the effect lasts.");
    QARN_MEANS(blockEscape, "The combatant cannot flee while the effect lasts.");
    QARN_MEANS(blockEquipmentChange, "The combatant's equipment cannot be changed while the effect lasts.");
    QARN_MEANS(blockCommand, "The combatant cannot command other combatants in battle while the effect lasts.");
    QARN_MEANS(reflectAbilities, "Abilities that can be reflected turn back on their users while the effect lasts.");
    QARN_MEANS(noTurnOrderChange,
               "Abilities and items cannot move the combatant in the turn order while the effect lasts.");
    QARN_MEANS(noTurnRemove, "The combatant cannot be taken out of the turn order while the effect lasts.");
    QARN_MEANS(blockAbilities, "Blocks the use of the abilities that `blockAbilityUse` names.");
    QARN_MEANS(blockAbilityUse, "Which abilities `blockAbilities` blocks: all, or some by type or by name.");
    QARN_MEANS(blockItems, "Blocks the use of the items that `blockItemUse` names.");
    QARN_MEANS(blockItemUse, "Which items `blockItems` blocks: all, or some by type or by name.");
    QARN_MEANS(setAtkAttribute, "Attack attributes the combatant has while the effect lasts.");
    QARN_MEANS(setDefAttribute, "Defence attributes the combatant has while the effect lasts.");
    QARN_MEANS(endAfter,
               "When it runs out: never by itself, after a number of turns counted at their start or at their end, or "
               "after a time.");
    QARN_MEANS(endAfterDuration, "How many turns or seconds it lasts, with `endAfter`.");
    QARN_MEANS(endAfterTimeInBattle, "A duration in seconds runs down in battle.");
    QARN_MEANS(endAfterTimeInField, "A duration in seconds runs down in the field.");
    QARN_MEANS(endUserExtraTurn,
               "Counting at turn ends, an effect that the combatant cast on itself counts one more turn.");
    QARN_MEANS(endChance,
               "The chance that it ends once its duration is over; otherwise it goes on and is tested again.");
    QARN_MEANS(effectRecast,
               "What casting it again on a combatant that has it does: adds the duration, starts the duration over, or "
               "leaves it.");
    QARN_MEANS(endWithBattle, "It ends when the battle ends.");
    QARN_MEANS(endOnAttack, "It ends when a base attack reaches the combatant.");
    QARN_MEANS(endOnDeath, "It ends when the combatant dies.");
    QARN_MEANS(endOnAbilities, "It ends when one of the abilities `endOnAbilityUse` names reaches the combatant.");
    QARN_MEANS(endOnAbilityUse, "Which abilities end it, with `endOnAbilities`.");
    QARN_MEANS(endOnItems, "It ends when one of the items `endOnItemUse` names is used on the combatant.");
    QARN_MEANS(endOnItemUse, "Which items end it, with `endOnItems`.");
    QARN_MEANS(endCast, "Effects cast on or removed from the combatant when it ends.");
    QARN_MEANS(useEndAction, "The combatant takes `endAction` when the effect ends.");
    QARN_MEANS(endActionChange,
               "How `endAction` joins the combatant's next actions: first, last, or in place of them.");
    QARN_MEANS(endAction, "The action taken when the effect ends, with `useEndAction`.");
    QARN_MEANS(endActionBlockBattleCamera, "The battle camera does not follow `endAction`.");
    QARN_MEANS(
        condition,
        "Changes to status values while it lasts: when it is cast, each turn or after a time, and when it ends.");
    QARN_MEANS(effectEvent, "Events run while it lasts: when cast, each turn or after a time, and when it ends.");
    QARN_MEANS(blockChangesAttacks, "Base attacks change nothing on the combatant while the effect lasts.");
    QARN_MEANS(blockChangesAbilities,
               "The abilities `blockAbilityChanges` names change nothing on the combatant while the effect lasts.");
    QARN_MEANS(blockAbilityChanges, "Which abilities `blockChangesAbilities` holds off.");
    QARN_MEANS(blockChangesItems,
               "The items `blockItemChanges` names change nothing on the combatant while the effect lasts.");
    QARN_MEANS(blockItemChanges, "Which items `blockChangesItems` holds off.");
    QARN_MEANS(bonus, "Status bonuses the combatant gets while the effect lasts.");
    QARN_MEANS(autoEffects, "Other effects put on or taken off the combatant by conditions while this one lasts.");
    QARN_MEANS(autoApply, "The effect is put on a combatant by itself whenever `applyRequirement` is met.");
    QARN_MEANS(applyNeeded, "Whether all of `applyRequirement` or one of them must be met.");
    QARN_MEANS(applyRequirement, "The status requirements of `autoApply`.");
    QARN_MEANS(autoRemove, "The effect ends by itself whenever `removeRequirement` is met.");
    QARN_MEANS(removeNeeded, "Whether all of `removeRequirement` or one of them must be met.");
    QARN_MEANS(removeRequirement, "The status requirements of `autoRemove`.");
    QARN_MEANS(model, "A model shown on the combatant while the effect lasts.");
    QARN_MEANS(ownAnims, "The combatant plays the animations of `animationID` while the effect lasts.");
    QARN_MEANS(ownAnimsBattle,
               "In battle, the combatant plays the animations of `animationBattleID` while the effect lasts.");
    QARN_MEANS(ownFlyingText, "Shows `flyingText` in place of the battle texts' flying texts when it is cast or ends.");
    QARN_MEANS(flyingText, "The flying texts shown when it is cast, missed or ends, with `ownFlyingText`.");
    QARN_MEANS(ownConsoleApply, "Writes `consoleApply` when it is cast, in place of the console settings' line.");
    QARN_MEANS(consoleApply, "The console line when it is cast, with `ownConsoleApply`.");
    QARN_MEANS(ownConsoleReapply,
               "Writes `consoleReapply` when it is cast again, in place of the console settings' line.");
    QARN_MEANS(consoleReapply, "The console line when it is cast again, with `ownConsoleReapply`.");
    QARN_MEANS(ownConsoleMiss, "Writes `consoleMiss` when casting it misses, in place of the console settings' line.");
    QARN_MEANS(consoleMiss, "The console line when casting it misses, with `ownConsoleMiss`.");
    QARN_MEANS(ownConsoleRemove, "Writes `consoleRemove` when it ends, in place of the console settings' line.");
    QARN_MEANS(consoleRemove, "The console line when it ends, with `ownConsoleRemove`.");
}

// Registers no fields of its own; what a type stores comes from BaseLanguageData.
QARN_CLASS(StatusEffectType, BaseLanguageData) {}

namespace {

/// A duration that older data stored as a plain number, or else as a record of its own.
Ref<FloatValue> OlderDuration(Ref<DataObject> data, const char* numberKey, const char* recordKey, bool whole) {
    // The flag selects the type of the lookup as well as the kind of duration: turns are looked up
    // as an int, seconds as a float. A stored 3 under the turn key returns a FloatValue made from
    // 3.0f, and the record key is then not looked at.
    if (whole) {
        if (auto turns = data->Find<int>(numberKey)) {
            return Make<FloatValue>(static_cast<float>(*turns));
        }
    } else if (auto seconds = data->Find<float>(numberKey)) {
        return Make<FloatValue>(*seconds);
    }
    // Reached when the number key gave nothing. Without a record either, the caller gets a default
    // FloatValue rather than null, so the field it assigns is replaced in every case.
    auto duration = Make<FloatValue>();
    if (auto record = data->GetFile(recordKey)) {
        duration->SetData(record);
    }
    return duration;
}

}  // namespace

// The base call has to come first: the upgrade steps overwrite loaded fields, and UpgradeLimits
// reads the loaded flags to decide what to do. Each later step acts only when it finds its older
// key, so data without such keys keeps the values that the base call gave it.
void StatusEffectSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    UpgradeEnd(data);
    UpgradeLimits(data);
    // The older key sets blockAllActions and leaves stopMovement as loaded. Its presence is what
    // counts, so a stored false also overwrites the flag.
    if (auto stopMove = data->Find<bool>("stopMove")) {
        blockAllActions = *stopMove;
    }
    UpgradeFlyingTexts(data);
    // The attack array decides for both lists: when it is present, attack and defence selections
    // are both replaced by upgraded ones, and when it is absent, neither is touched.
    if (data->ContainsArray<Ref<DataObject>>("setAttackAttribute")) {
        setAtkAttribute = AttackAttributeSelection::UpgradeData(data, "setAttackAttribute");
        setDefAttribute = DefenceAttributeSelection::UpgradeData(data, "setDefenceAttribute");
    }
}

void StatusEffectSetting::UpgradeEnd(Ref<DataObject> data) {
    // Presence and value are separate questions here. A missing key means there is nothing to
    // convert, while a stored 0 is a real choice that sets the type to None.
    auto end = data->Find<int>("end");
    if (!end) {
        return;
    }
    // The older number maps to the enum as 0 for None, 1 for TurnStart and 2 for Time.
    // TurnEnd-style counting has no number here, and any other value leaves endAfter and the
    // duration as they were loaded.
    if (*end == 0) {
        endAfter = EndAfterType::None;
    } else if (*end == 1) {
        endAfter = EndAfterType::TurnStart;
        // The older chance is a whole number, so it is looked up as an int and converted, 75
        // becoming 75.0f. This happens only for durations counted in turns; the other branches
        // leave endChance alone.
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
    // The limit parameter is a copied handle, so UpdateData works on the same record that the
    // field refers to. The lists are converted only while the flag is off, because the query
    // methods don't ask the limit when the flag is on. The type array alone is tested, though both
    // keys are handed over.
    auto upgrade = [&](bool all, auto limit, const char* typeKey, const char* idKey) {
        if (!all && data->ContainsArray<int>(typeKey)) {
            limit->UpdateData(data, typeKey, idKey);
        }
    };
    // Each call pairs a flag with the limit that the matching query joins to it:
    // IsAbilityUseBlocked, for one, reads blockAbilities and blockAbilityUse. Keep these pairs the
    // same in both places, or converted lists end up behind the wrong question.
    upgrade(blockAbilities, blockAbilityUse, "blockUseAbilityType", "blockUseAbility");
    upgrade(blockItems, blockItemUse, "blockUseItemType", "blockUseItem");
    upgrade(endOnAbilities, endOnAbilityUse, "endOnAbilityType", "endOnAbility");
    upgrade(endOnItems, endOnItemUse, "endOnItemType", "endOnItem");
    upgrade(blockChangesAbilities, blockAbilityChanges, "blockChangesAbilityType", "blockChangesAbility");
    upgrade(blockChangesItems, blockItemChanges, "blockChangesItemType", "blockChangesItem");
}

void StatusEffectSetting::UpgradeFlyingTexts(Ref<DataObject> data) {
    // Tests that the key exists, not that it is true. Data that stores false here still goes
    // through the conversion, which then sets ownFlyingText to false.
    const bool ownNotification = data->Contains<bool>("ownNotification");
    if (!ownNotification && !data->Contains<bool>("useAddFlyingText")) {
        return;
    }
    // The texts handle refers to the settings inside the group, so everything written through it
    // below is already part of the group that is stored at the end.
    auto group = Make<FlyingTextGroup<StatusEffectFlyingTextSettings>>();
    auto texts = group->settings;
    // Reads from the effect's own data, not from a nested record, since this layout keeps the text
    // flags at the same level as the effect's other keys. Data that has useAddFlyingText but no
    // ownNotification needs nothing beyond this call.
    texts->SetData(data);
    // Runs after SetData so that the notification keys win over what it read. A missing key counts
    // as false, and ownFlyingText is changed in this branch alone.
    if (ownNotification) {
        ownFlyingText = data->GetOr("ownNotification", false);
        texts->useAddFlyingText = data->GetOr("useNotification", false);
        texts->useMissFlyingText = data->GetOr("useMissNotification", false);
        texts->useRemoveFlyingText = data->GetOr("useRemoveNotification", false);
        // The text settings are taken over only for the add text, and only if its flag is on and
        // the record exists. Otherwise addTextSettings stays as SetData left it.
        if (texts->useAddFlyingText) {
            if (auto textSettings = data->GetFile("textSettings")) {
                texts->addTextSettings = Make<FlyingTextSettings>();
                texts->addTextSettings->SetData(textSettings);
            }
        }
    }
    // Replaces the whole list, so converted data ends up with exactly one group.
    flyingText = {group};
}

std::string StatusEffectSetting::GetDescription() {
    std::string text = BaseLanguageData::GetDescription();
    // Leaves early when the placeholder is absent, which spares collecting bonuses that the text
    // would not show.
    if (text.find("%bonus") == std::string::npos) {
        return text;
    }
    // Both sources add to one collector before the text is built, so the bonuses of the effect and
    // those of its automatic effects are presented together.
    auto info = Make<StatusPreviewInformation>();
    bonus->GetBonus(info);
    autoEffects->GetBonus(info);
    return info->GetBonusTexts(text);
}

// The id sits directly before the closing mark: an effect with RealID 5 gives
// "#statuseffect.icon5#". StatusEffectType uses a different prefix, which keeps an effect and a
// type with the same id apart.
std::string StatusEffectSetting::GetIconTextCode() {
    return "#statuseffect.icon" + std::to_string(RealID()) + "#";
}

int StatusEffectSetting::TypeID() {
    return typeID;
}

Ref<IContentSimple> StatusEffectSetting::GetTypeContent() {
    return Qarn::StatusEffectTypes()->Get(typeID);
}

// The text is empty for every combatant, so the parameter is left unnamed.
std::string StatusEffectSetting::GetInfo(Ref<Combatant>) {
    return {};
}

// In this query and the ones that follow, the flag alone answers yes for everything, and the limit
// is asked only while the flag is off. This one knows just a type, so it can't take single
// abilities into account; IsAbilityUseBlocked passes both ids.
bool StatusEffectSetting::IsAbilityTypeBlocked(int abilityTypeID) {
    return blockAbilities || blockAbilityUse->ContainsType(abilityTypeID);
}

bool StatusEffectSetting::IsAbilityUseBlocked(int abilityID, int abilityTypeID) {
    return blockAbilities || blockAbilityUse->Contains(abilityID, abilityTypeID);
}

bool StatusEffectSetting::IsAbilityChangesBlocked(int abilityID, int abilityTypeID) {
    return blockChangesAbilities || blockAbilityChanges->Contains(abilityID, abilityTypeID);
}

// Answers the question only; the effect is not ended here, so the caller has to act on a true
// result.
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

// Writes into a list the caller has already sized, where the position is the attribute and the
// value its chosen sub-entry. With ids {0, 0, 0}, a selection of index 1 and subIndex 4 gives {0,
// 4, 0}. Positions without a selection keep their value, and of two selections for one index the
// later wins.
void StatusEffectSetting::GetDefenceAttributeIDs(List<int>& ids) {
    for (auto selection : setDefAttribute) {
        // The list is never extended, so a selection with index 3 is skipped when the list holds
        // three entries.
        if (ids.HasIndex(selection->index)) {
            ids[selection->index] = selection->subIndex;
        }
    }
}

// All conditions work on the same list in their stored order, so a later one sees what earlier
// ones wrote. The list is not cleared first, and whatever the caller put in it is still there when
// the first condition runs.
void StatusEffectSetting::GetUnmodifiedChanges(List<int>& changes, Ref<Combatant> user, Ref<Combatant> target,
                                               Ref<StatusValueChangeSource> source, Ref<VariableHandler> localVariables,
                                               Ref<SelectedDataHandler> selectedData) {
    for (auto entry : condition) {
        entry->GetUnmodifiedChange(changes, user, target, source, localVariables, selectedData);
    }
}

void StatusEffectSetting::UseEndAction(Ref<Combatant> user) {
    // The flag can be on without an action being set, so both are tested, and a missing user ends
    // the call quietly too.
    if (!useEndAction || !endAction || !user) {
        return;
    }
    // The time check is switched off for this action, while the checks for use costs and for
    // whether it can be used stay on. No action may come back, in which case nothing is queued.
    auto action = endAction->GetAction(user, /*checkTime=*/false, /*checkUseCosts=*/true, /*checkCanUse=*/true,
                                       endActionBlockBattleCamera);
    if (action) {
        user->Actions()->AddNextAction(action, endActionChange);
    }
}

// The flag is tested first, so the requirements are not evaluated for an effect without automatic
// removal. CheckAuto makes the same test inline; a change to the rule has to be made in both.
bool StatusEffectSetting::AutoRemove(Ref<Combatant> combatant) {
    return autoRemove && StatusRequirement::Check(combatant, removeRequirement, removeNeeded);
}

// Expects a combatant, as it is dereferenced at once; OnStatusChanged is the one that accepts
// null.
void StatusEffectSetting::CheckAuto(Ref<Combatant> combatant) {
    auto effects = combatant->Status()->Effects();
    // Removal is decided before applying and ends the method even if the effect was not on the
    // combatant. When both sets of requirements are met, the effect therefore stays off, instead
    // of being added in one check and removed in the next.
    if (autoRemove && StatusRequirement::Check(combatant, removeRequirement, removeNeeded)) {
        if (effects->IsApplied(RealID())) {
            effects->Remove(RealID(), /*force=*/false, /*single=*/false, {});
        }
        return;
    }
    // The test for an applied effect keeps repeated checks from adding another copy while the
    // requirements stay met, and this holds for stackable effects too. It also comes before the
    // requirements, so those are not evaluated for an effect already in place.
    if (autoApply && !effects->IsApplied(RealID()) &&
        StatusRequirement::Check(combatant, applyRequirement, applyNeeded)) {
        effects->Add(RealID(), combatant, {}, /*force=*/false, /*isAuto=*/true, {}, {}, {});
    }
}

// Does not call CheckAuto itself: it leaves a mark on the combatant's effects, so several status
// changes in a row don't each add or remove effects from within the change.
void StatusEffectSetting::OnStatusChanged(Ref<Combatant> combatant) {
    if (combatant) {
        combatant->Status()->Effects()->MarkAutoEffectCheck();
    }
}

std::string StatusEffectType::GetIconTextCode() {
    return "#statuseffecttype.icon" + std::to_string(RealID()) + "#";
}

}  // namespace QarnFramework
