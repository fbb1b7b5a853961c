/*
 * Declares the battle system that performs actions as they come in, with its settings and its
 * short answers to the base class about auto attacks and menus.
 */
#pragma once

#include "framework/battle/systems/base_battle.h"

namespace QarnFramework {

/// There are no turns: every action is performed as soon as it may be.
class RealTimeBattle : public BaseBattle {
    QARN_DECLARE(RealTimeBattle);

public:
    bool keyCloses = false;
    bool menuPause = true;
    bool canAutoAttack = true;
    bool blockAutoAttackMenu = false;
    bool leaveAreaCollectGains = false;
    Ref<CollectBattleGainsSettings> collectGainsLeaveArea;

    bool CanAutoAttack() override { return canAutoAttack; }
    bool MenuBlockAutoAttack() override { return blockAutoAttackMenu; }
    bool IsMenuBackAllowed() override { return true; }
    void Tick() override;
    bool DoCombatantTick() override;
    Ref<Combatant> SelectingCombatant() override;
    // Tries the queue at once instead of waiting for the next `Tick`; the action performed need
    // not be the one just added.
    void ActionAdded(Ref<BaseAction>) override { PerformNextAction3(); }
    void ActionUnshifted(Ref<BaseAction>) override { PerformNextAction3(); }
    void PerformNextAction3() override;
};

}  // namespace QarnFramework
