#include "framework/battle/core/battle_bonuses.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(BattleBonuses, BaseData) {
    QARN_STORED(startSetter, startEffect, turnSetter, turnEffect, endSetter, endEffect, reviveAfterBattle, reviveSetter,
                reviveEffect);
}

QARN_CLASS(GroupAdvantage, BaseData) {
    QARN_STORED(firstMove, firstMoveRounds, setTimebar, timebar, firstPhase, firstPhaseRounds, status, effect);
}

QARN_CLASS(BattleAdvantage, BaseData) {
    QARN_STORED(enabled, blockEscape, chanceValue, playerGroupCondition, enemyGroupCondition);
}

namespace {

void CastOnItself(Ref<Combatant> combatant, const List<Ref<StatusEffectCast>>& effects) {
    for (auto effect : effects) {
        effect->ChangeEffect(combatant, combatant, /*isAuto=*/false, {}, {}, {}, {});
    }
}

}  // namespace

void BattleBonuses::AddBonus(Ref<Combatant> combatant, const List<Ref<StatusValueSetter>>& bonus,
                             const List<Ref<StatusEffectCast>>& effect) {
    if (!combatant || combatant->Status()->IsDead()) {
        return;
    }
    for (auto setter : bonus) {
        setter->Change(combatant);
    }
    CastOnItself(combatant, effect);
    combatant->Status()->MarkStatusBoundsCheck();
}

void BattleBonuses::StartBonus(Ref<Combatant> combatant) {
    AddBonus(combatant, startSetter, startEffect);
}

void BattleBonuses::TurnBonus(Ref<Combatant> combatant) {
    AddBonus(combatant, turnSetter, turnEffect);
}

void BattleBonuses::EndBonus(Ref<Combatant> combatant) {
    AddBonus(combatant, endSetter, endEffect);
}

void BattleBonuses::ReviveBonus(Ref<Combatant> combatant) {
    if (!reviveAfterBattle || !combatant || !combatant->Status()->IsDead() ||
        !combatant->Group()->IsPlayerControlled()) {
        return;
    }
    combatant->Status()->SetDeathState(CombatantDeathState::Alive);
    AddBonus(combatant, reviveSetter, reviveEffect);
}

void GroupAdvantage::Apply(Ref<Combatant> combatant) {
    auto battle = Qarn::Battle();
    if (battle->IsActiveTime()) {
        combatant->Battle()->SetActionBar(std::min(timebar, battle->SystemSettings()->activeTime->maxTimebar));
    }
    for (auto setter : status) {
        setter->Change(combatant);
    }
    if (!status.IsEmpty()) {
        combatant->Status()->MarkStatusBoundsCheck();
    }
    CastOnItself(combatant, effect);
}

void BattleAdvantage::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    float chance = 0.0f;
    if (data->Get("chance", chance)) {
        chanceValue = Make<FloatValue>(chance);
    }
}

}  // namespace QarnFramework
