/*
 * Declares static functions over combatants: yes/no checks, pickers that take one target out of a
 * candidate list, a range filter that returns a list, and a pair for the highlight. The class
 * declares no fields, so a call depends on what is passed in. Two of the pickers hand back a
 * `WorldObject` in place of the `Combatant`.
 */
#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Small rules for filtering, picking and highlighting targets.
class TargetHelper {
public:
    // These checks take a `Consider` and not a bool, so besides `Yes` and `No` a caller can pass
    // `Ignore`.
    static bool CheckEnemy(Ref<Combatant> user, Ref<Combatant> target, Consider isEnemy);
    static bool CheckDeath(const Ref<Combatant>& target, Consider isDead);
    static bool CheckInBattle(const Ref<Combatant>& target, Consider inBattle);

    static Ref<Combatant> GetAutoTarget(const List<Ref<Combatant>>& candidates,
                                        Ref<SimpleCombatantRequirement> requirement, Consider isDead);
    static Ref<Combatant> GetRandomTarget(const List<Ref<Combatant>>& candidates, Consider isDead);
    static Ref<WorldObject> GetRandomTargetObject(const List<Ref<Combatant>>& candidates, Consider isDead);
    static Ref<Combatant> GetNearestTarget(Ref<Combatant> origin, const List<Ref<Combatant>>& candidates,
                                           Consider isDead, bool ignoreHeight = false, bool ignoreRadius = false);
    static Ref<WorldObject> GetNearestTargetObject(Ref<Combatant> origin, const List<Ref<Combatant>>& candidates,
                                                   Consider isDead);
    static List<Ref<Combatant>> GetCombatantsInRange(Ref<Combatant> origin, const List<Ref<Combatant>>& candidates);

    static bool IsHighlighted(Ref<Combatant> combatant);
    static void Blink(Ref<Combatant> combatant, bool on);
};

}  // namespace QarnFramework
