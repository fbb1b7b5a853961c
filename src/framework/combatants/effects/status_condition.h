#pragma once

#include "framework/combatants/effects/effect_timer.h"
#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/save_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The running state of one condition of an applied effect.
class StatusCondition : public Managed, public virtual ISaveData {
    QARN_DECLARE(StatusCondition);

public:
    StatusCondition(Ref<StatusEffect> parent, Ref<StatusConditionSetting> setting) : setting(setting), parent(parent) {}

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    Ref<StatusConditionSetting> Setting() const { return setting; }
    bool IsSetOn(StatusConditionSetOn moment);
    bool OnApply() { return IsSetOn(StatusConditionSetOn::Apply); }
    bool OnRemove() { return IsSetOn(StatusConditionSetOn::Remove); }
    bool OnTurnStart() { return IsSetOn(StatusConditionSetOn::TurnStart); }
    bool OnTurnEnd() { return IsSetOn(StatusConditionSetOn::TurnEnd); }
    bool OnTime() { return IsSetOn(StatusConditionSetOn::Time); }
    /// Neither a block nor an absorb.
    bool IsChangeStatus();
    /// Seconds until a timed condition fires; below 0 it is spent.
    float SetAfter() const { return setAfter.Get(); }
    void SetSetAfter(float value) { setAfter.Set(value); }
    EffectTimer& Timer() { return setAfter; }

    int GetChange(Ref<Combatant> user, Ref<Combatant> target, Ref<StatusValueChangeSource> source,
                  Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    void SetChange(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                   Ref<SelectedDataHandler> selectedData);
    void ResetChange(Ref<Combatant> carrier, bool combined);
    void PlayDamageAnimation(Ref<Combatant> target);
    /// Sets the time until a timed condition changes its value again.
    void ArmTimer(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                  Ref<SelectedDataHandler> selectedData);

private:
    /// The source of the next change. Each change has its own, but one that nobody kept from the last change is the
    /// same as a new one, and is used again.
    Ref<StatusValueChangeSource> NextChangeSource(Ref<Combatant> user);

    // What every frame reads comes first.
    Ref<StatusConditionSetting> setting;
    EffectTimer setAfter;

    Ref<StatusEffect> parent;
    int changeDone = 0;
    float overflow = 0.0f;
    bool changed = false;
    Ref<StatusValueChangeSource> lastSource;
};

}  // namespace QarnFramework
