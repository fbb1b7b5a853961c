/*
 * Declares the record of what one use does to a combatant, and its variant for targets. The same
 * record serves in two roles: as an effect through `Use`, and as a price through `CanUse` and the
 * cost texts, where the user is also the target. Neither `Use` asks `CanUse` first, so a caller
 * that wants the test must make it beforehand.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Everything that one use does to one combatant: value changes, effect casts, a sound and an event.
class StatusChange : public BaseData {
    QARN_DECLARE(StatusChange);

public:
    // Takes effect only if the change isn't blocked, and before any value is changed.
    bool cancelCasts = false;
    // A block stops everything except the sound, the block text and `blockedGameEvent`.
    bool blockable = false;
    // Of the two events at most one starts in a use: this one after a change that went through,
    // the other after a block.
    Ref<AssetSource<QarnGameEvent>> gameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> blockedGameEvent = MakeDefault();
    Ref<PlayAudioCombatant> audioSetting = MakeDefault();
    // Processed in list order, with later entries seeing what earlier ones did. The same entries
    // are the costs when the record serves as a price.
    List<Ref<ValueChange>> consume;
    bool useAttackEffects = false;
    bool useDefenceEffects = false;
    // Applied after `consume` and after the attack and defence effects.
    List<Ref<StatusEffectCast>> effect;

    void SetData(Ref<DataObject> data) override;

    // Takes the selected data before the local variables, the reverse of `Use`; the order matters
    // when overriding or calling it.
    virtual void StartGameEvent(Ref<QarnGameEvent> eventAsset, Ref<Combatant> user, Ref<Combatant> target,
                                Ref<SelectedDataHandler> selectedData, Ref<VariableHandler> localVariables);
    // `damageFactor` and `damageMultiplier` go unchanged to each value change; the cost and
    // preview methods use 1 for both.
    virtual void Use(Ref<Combatant> user, Ref<Combatant> target, Ref<WorldObject> flyingTextTargetObject,
                     float damageFactor, float damageMultiplier, Ref<IStatusValueChangeSource> changeSource,
                     Ref<ActionResults> results, bool isCritical, Ref<DamageType> damageType,
                     Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    virtual void ApplyEffects(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                              Ref<SelectedDataHandler> selectedData);

    // As a use cost
    virtual bool CanUse(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                        Ref<SelectedDataHandler> selectedData);
    // The item version has the same parts except for the use count, which only abilities show.
    virtual std::string GetAbilityCostText(Ref<Combatant> user, Ref<AbilityShortcut> ability, float actionCost,
                                           Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    virtual std::string GetItemCostText(Ref<Combatant> user, Ref<ItemShortcut> item, float actionCost,
                                        Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);

    // Previews
    virtual bool GetChangeInfo(Ref<StatusValueChangeInformation> information, Ref<Combatant> user,
                               Ref<Combatant> target, Ref<VariableHandler> localVariables,
                               Ref<SelectedDataHandler> selectedData);
    // Reports signed sums against the real values, while `GetChangeInfo` carries a minimum and a
    // maximum forward from change to change.
    virtual void GetUnmodifiedChanges(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                      Ref<SelectedDataHandler> selectedData, List<int>& changes);
    virtual List<int> GetStatusEffectChanges(EffectCast castType);
    // Appends to `list` without duplicates; the version above starts from an empty one.
    virtual void GetStatusEffectChanges(EffectCast castType, List<int>& list);

private:
    /// The action cost and the value changes, in the order that the display asks for.
    void AddCosts(std::string& text, Ref<Combatant> user, float actionCost, Ref<VariableHandler> localVariables,
                  Ref<SelectedDataHandler> selectedData);
};

/// A change for the targets of a use, which may be meant for one side only or turn back on the user.
class TargetStatusChange : public StatusChange {
    QARN_DECLARE(TargetStatusChange);

public:
    // Only the two-argument `CanUse` reads this, so `Use` called directly affects either side.
    Consider isEnemy = Consider::Ignore;
    // Only `Use` honours the swap; the inherited previews and cost texts take their combatants as
    // given.
    bool switchUserTarget = false;

    void Use(Ref<Combatant> user, Ref<Combatant> target, Ref<WorldObject> flyingTextTargetObject, float damageFactor,
             float damageMultiplier, Ref<IStatusValueChangeSource> changeSource, Ref<ActionResults> results,
             bool isCritical, Ref<DamageType> damageType, Ref<VariableHandler> localVariables,
             Ref<SelectedDataHandler> selectedData) override;
    using StatusChange::CanUse;
    // This overload would hide the inherited cost test of the same name, so the using declaration
    // above keeps both callable. The arguments tell them apart: two combatants ask about sides,
    // one combatant with its variables asks about costs.
    virtual bool CanUse(Ref<Combatant> user, Ref<Combatant> target);
};

}  // namespace QarnFramework
