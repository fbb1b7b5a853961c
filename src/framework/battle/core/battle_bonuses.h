#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What a battle system gives every combatant at the start, at each turn and at the end.
class BattleBonuses : public BaseData {
    QARN_DECLARE(BattleBonuses);

public:
    List<Ref<StatusValueSetter>> startSetter;
    List<Ref<StatusEffectCast>> startEffect;
    List<Ref<StatusValueSetter>> turnSetter;
    List<Ref<StatusEffectCast>> turnEffect;
    List<Ref<StatusValueSetter>> endSetter;
    List<Ref<StatusEffectCast>> endEffect;
    bool reviveAfterBattle = false;
    List<Ref<StatusValueSetter>> reviveSetter;
    List<Ref<StatusEffectCast>> reviveEffect;

    static void AddBonus(Ref<Combatant> combatant, const List<Ref<StatusValueSetter>>& bonus,
                         const List<Ref<StatusEffectCast>>& effect);
    void StartBonus(Ref<Combatant> combatant);
    void TurnBonus(Ref<Combatant> combatant);
    void EndBonus(Ref<Combatant> combatant);
    void ReviveBonus(Ref<Combatant> combatant);
};

/// How one side starts a battle in which somebody struck first.
class GroupAdvantage : public BaseData {
    QARN_DECLARE(GroupAdvantage);

public:
    bool firstMove = false;
    int firstMoveRounds = 1;
    bool setTimebar = false;
    float timebar = 0.0f;
    bool firstPhase = false;
    int firstPhaseRounds = 1;
    List<Ref<StatusValueSetter>> status;
    List<Ref<StatusEffectCast>> effect;

    void Apply(Ref<Combatant> combatant);
};

/// The chance that one side strikes first, and what that means for both.
class BattleAdvantage : public BaseData {
    QARN_DECLARE(BattleAdvantage);

public:
    bool enabled = false;
    bool blockEscape = false;
    Ref<FloatValue> chanceValue = MakeDefault();
    Ref<GroupAdvantage> playerGroupCondition = MakeDefault();
    Ref<GroupAdvantage> enemyGroupCondition = MakeDefault();

    void SetData(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
