#pragma once

#include "framework/battle/actions/actions_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// How often a calculation hit, hit critically, missed and was blocked.
class ActionResultCounts : public Managed {
    QARN_DECLARE(ActionResultCounts);

public:
    int hit = 0;
    int critical = 0;
    int miss = 0;
    int block = 0;

    /// The most frequent result. Ties go to critical, miss, block and hit, in that order.
    BattleActionResult GetResult();
};

/// What a calculation did, and who will counter it.
class ActionResults : public ActionResultCounts {
    QARN_DECLARE(ActionResults);

public:
    void AddCounter(Ref<Combatant> combatant);
    void GetCounter(List<Ref<Combatant>>& list);

private:
    List<Ref<Combatant>> counter;
};

/// A result for each target, decided before the calculation.
class ActionResultsPredetermined : public ActionResultCounts {
    QARN_DECLARE(ActionResultsPredetermined);

public:
    bool useOnce = true;

    virtual void Clear();
    virtual void Add(Ref<Combatant> combatant, CombatantBattleActionResult result);
    virtual void Change(CombatantBattleActionResult result, int change);
    virtual bool HasResult(Ref<Combatant> combatant);
    using ActionResultCounts::GetResult;
    virtual CombatantBattleActionResult GetResult(Ref<Combatant> combatant);
    CombatantBattleActionResult GetResult(const List<Ref<Combatant>>& list);

private:
    OrderedMap<Ref<Combatant>, CombatantBattleActionResult> combatantResult;
};

}  // namespace QarnFramework
