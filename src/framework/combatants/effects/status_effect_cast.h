#pragma once

#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Adds, removes or toggles a status effect, or every effect of a type.
class StatusEffectCast : public BaseData {
    QARN_DECLARE(StatusEffectCast);

public:
    EffectCast effectCast = EffectCast::None;
    bool switchUserTarget = false;
    bool useType = false;
    int typeID = 0;
    int effectID = 0;
    EffectTypeRemoveType typeRemoveType = EffectTypeRemoveType::All;
    bool ownHitChance = false;
    bool useHitChance = false;
    Ref<FloatValue> hitChance;
    bool force = false;
    bool removeSingle = false;
    RequirementTargetType requirementType = RequirementTargetType::None;
    Ref<SimpleCombatantRequirement> requirement;

    void ChangeEffect(Ref<Combatant> user, Ref<Combatant> target, bool isAuto, Ref<Managed> source,
                      Ref<VariableHandler> requirementVariables, Ref<VariableHandler> localVariables,
                      Ref<SelectedDataHandler> selectedData);
    void Change(int id, Ref<Combatant> user, Ref<Combatant> target, bool isAuto, Ref<Managed> source,
                Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    /// Undoes an adding cast.
    void RemoveEffect(Ref<Combatant> target, Ref<Managed> source);
    bool CheckRequirements(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> requirementVariables);
    bool CheckHit(Ref<Combatant> user, Ref<Combatant> target);

    /// While always on, a removing cast wards the effect off and an adding one keeps it on.
    bool CanApplyEffect(Ref<Combatant> combatant, int id, Ref<VariableHandler> requirementVariables);
    bool CanRemoveEffect(Ref<Combatant> combatant, int id, Ref<VariableHandler> requirementVariables);
    void GetBonus(Ref<StatusPreviewInformation> info);

private:
    /// Whether the cast works on that effect, by its ID or by its type.
    bool Names(int id);
    /// The play trace's line of a cast on `target` that its requirement holds back.
    void TraceRequirementFails(Ref<Combatant> target);
};

/// The casts that something grants: always on, on the targets of attacks, and on attackers.
class AutoEffects : public BaseData {
    QARN_DECLARE(AutoEffects);

public:
    List<Ref<StatusEffectCast>> effect;
    List<Ref<StatusEffectCast>> attackEffect;
    List<Ref<StatusEffectCast>> defenceEffect;

    bool CanApplyEffect(Ref<Combatant> combatant, int effectID, Ref<VariableHandler> requirementVariables);
    bool CanRemoveEffect(Ref<Combatant> combatant, int effectID, Ref<VariableHandler> requirementVariables);
    void ChangeEffects(Ref<Combatant> user, Ref<Combatant> target, Ref<Managed> source,
                       Ref<VariableHandler> requirementVariables, Ref<VariableHandler> localVariables,
                       Ref<SelectedDataHandler> selectedData);
    void RemoveEffects(Ref<Combatant> target, Ref<Managed> source);
    void UseAttackEffects(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> requirementVariables,
                          Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    void UseDefenceEffects(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> requirementVariables,
                           Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData);
    void GetBonus(Ref<StatusPreviewInformation> info);
};

}  // namespace QarnFramework
