/*
 * Filters and picks combatants from lists of candidates, and switches the highlight of a single
 * combatant on and off. The checks for enemies, death and battle share one rule for a three-way
 * setting, and the pickers apply the death check before they choose the first, a random or the
 * nearest candidate. The pickers hold no state and return nothing when no candidate passes.
 * Highlighting does hold state: a list shared by the whole program records who is highlighted,
 * while the blinker and the cursor stay on the combatant for the next time.
 */
#include "framework/battle/targeting/target_helper.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/reset_hook.h"
#include "framework/events/movers/color_fader.h"
#include "framework/game/scenes/mount_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

namespace {

// Defined before the hook, so the list is constructed before the hook that refers to it.
List<Ref<Combatant>> highlightedCombatants;
const ResetHook kResetTargetHighlights([] { highlightedCombatants = {}; });

/// The shared rule of the three considerations.
bool TargetHelperConsider(Consider consider, bool holds) {
    // Compares what is wanted with what is so. For `Yes`, a dead target gives true == true and
    // passes the death check, while a living one gives true == false and fails. For a value that
    // is neither `Yes` nor `Ignore` the results are reversed.
    return consider == Consider::Ignore || (consider == Consider::Yes) == holds;
}

List<Ref<Combatant>> TargetHelperLiving(const List<Ref<Combatant>>& candidates, Consider isDead, bool needObject) {
    List<Ref<Combatant>> passed;
    for (auto candidate : candidates) {
        // With `needObject` the result holds only combatants that have a scene object, so the
        // caller can use the object without another test. Empty entries fail `CheckDeath` in
        // either case.
        if (TargetHelper::CheckDeath(candidate, isDead) && (!needObject || candidate->WorldObject())) {
            passed.Add(candidate);
        }
    }
    return passed;
}

}  // namespace

bool TargetHelper::CheckEnemy(Ref<Combatant> user, Ref<Combatant> target, Consider isEnemy) {
    // An empty user or target fails even with `Ignore`, which otherwise lets everyone pass.
    if (!user || !target) {
        return false;
    }
    // `Ignore` is tested here although the shared rule covers it too, because the argument
    // `IsEnemy` would be worked out before that rule is called.
    return isEnemy == Consider::Ignore || TargetHelperConsider(isEnemy, user->IsEnemy(target));
}

bool TargetHelper::CheckDeath(const Ref<Combatant>& target, Consider isDead) {
    // Other methods here rely on this test to drop empty entries before they use a candidate.
    if (!target) {
        return false;
    }
    return isDead == Consider::Ignore || TargetHelperConsider(isDead, target->Status()->IsDead());
}

bool TargetHelper::CheckInBattle(const Ref<Combatant>& target, Consider inBattle) {
    if (!target) {
        return false;
    }
    return inBattle == Consider::Ignore || TargetHelperConsider(inBattle, target->Battle()->InBattle());
}

Ref<Combatant> TargetHelper::GetAutoTarget(const List<Ref<Combatant>>& candidates,
                                           Ref<SimpleCombatantRequirement> requirement, Consider isDead) {
    // The order of the list is the priority: the first candidate that passes is taken and the rest
    // are not looked at. An empty requirement counts as met.
    for (auto candidate : candidates) {
        if (CheckDeath(candidate, isDead) && (!requirement || requirement->Check(candidate))) {
            return candidate;
        }
    }
    return {};
}

Ref<Combatant> TargetHelper::GetRandomTarget(const List<Ref<Combatant>>& candidates, Consider isDead) {
    // Filtering comes before the draw, so a dead or empty entry is never drawn and no second try
    // is needed.
    auto passed = TargetHelperLiving(candidates, isDead, /*needObject=*/false);
    // An empty list has no valid index to draw.
    if (passed.IsEmpty()) {
        return {};
    }
    return passed[EngineWrapper::Range(0, passed.Count())];
}

Ref<WorldObject> TargetHelper::GetRandomTargetObject(const List<Ref<Combatant>>& candidates, Consider isDead) {
    auto passed = TargetHelperLiving(candidates, isDead, /*needObject=*/true);
    if (passed.IsEmpty()) {
        return {};
    }
    return passed[EngineWrapper::Range(0, passed.Count())]->WorldObject();
}

Ref<Combatant> TargetHelper::GetNearestTarget(Ref<Combatant> origin, const List<Ref<Combatant>>& candidates,
                                              Consider isDead, bool ignoreHeight, bool ignoreRadius) {
    if (!origin || !origin->WorldObject()) {
        return {};
    }
    const auto plane = Qarn::GameSettings()->horizontalPlane;
    Ref<Combatant> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (auto candidate : candidates) {
        if (!CheckDeath(candidate, isDead) || !candidate->WorldObject()) {
            continue;
        }
        const float distance = origin->Object()->DistanceTo(candidate, ignoreHeight, ignoreRadius, plane);
        // A strict comparison keeps the earlier of two equals: distances of 4, 2 and 2 return the
        // second candidate. The test for an empty `nearest` takes the first valid candidate
        // whatever its distance.
        if (nearest.IsNull() || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

Ref<WorldObject> TargetHelper::GetNearestTargetObject(Ref<Combatant> origin, const List<Ref<Combatant>>& candidates,
                                                      Consider isDead) {
    if (!origin || !origin->WorldObject()) {
        return {};
    }
    const Vector3 from = origin->WorldObject()->GetTransform()->Position();
    Ref<WorldObject> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (auto candidate : candidates) {
        if (!CheckDeath(candidate, isDead) || !candidate->WorldObject()) {
            continue;
        }
        // Straight distance between the two positions, with height and without radii, so the
        // choice can differ from `GetNearestTarget`. A candidate 3 away on the ground and 4 higher
        // counts as 5 here, but as 3 where height and radii are ignored.
        const float distance = Vector3::Distance(from, candidate->WorldObject()->GetTransform()->Position());
        if (nearest.IsNull() || distance < best) {
            nearest = candidate->WorldObject();
            best = distance;
        }
    }
    return nearest;
}

List<Ref<Combatant>> TargetHelper::GetCombatantsInRange(Ref<Combatant> origin, const List<Ref<Combatant>>& candidates) {
    auto range = Range::Battle();
    // The origin is the same for all candidates, so it is worked out once before the loop.
    const Range::Origin from = range->OriginOf(origin);
    List<Ref<Combatant>> inRange;
    inRange.Reserve(candidates.Count());
    for (auto candidate : candidates) {
        // Empty entries are skipped and the order of the candidates is kept.
        if (candidate && range->InRange(from, candidate)) {
            inRange.Add(candidate);
        }
    }
    return inRange;
}

bool TargetHelper::IsHighlighted(Ref<Combatant> combatant) {
    return highlightedCombatants.Contains(combatant);
}

// Switching on may be repeated: the combatant is listed once, and an existing cursor or blinker is
// used again instead of making another.
void TargetHelper::Blink(Ref<Combatant> combatant, bool on) {
    if (!combatant || !combatant->WorldObject()) {
        return;
    }
    auto settings = Qarn::TargetSettings();
    auto object = combatant->WorldObject();
    auto blinker = object->GetComponent<TargetBlinker>();
    if (!on) {
        highlightedCombatants.Remove(combatant);
        if (settings->useBlinkHUD) {
            combatant->UI()->StopFade();
        }
        // Blinker and cursor are stopped if they exist, without asking the settings, so they also
        // end when their options were turned off in the meantime.
        if (blinker) {
            blinker->StopBlink();
        }
        if (auto cursor = combatant->Object()->Cursor()) {
            // The cursor is hidden, not destroyed, so that the next highlight can show the same
            // one.
            cursor->SetActive(false);
        }
        return;
    }
    // A combatant is entered once, so a single removal is enough to end its highlight.
    if (!highlightedCombatants.Contains(combatant)) {
        highlightedCombatants.Add(combatant);
    }
    if (settings->useTargetCursor) {
        if (auto model = AssetOf(settings->cursorModel)) {
            if (!combatant->Object()->Cursor()) {
                combatant->Object()->SetCursor(EngineWrapper::Instantiate(model));
            }
            // Asked for again because it may have been created just above, and the variable covers
            // both cases.
            if (auto cursor = combatant->Object()->Cursor()) {
                cursor->SetActive(true);
                settings->cursorMount->MountTo(object->GetTransform(), cursor->GetTransform());
            }
        }
    }
    if (settings->useBlink && settings->blink) {
        // Added on the first blink and found again by `GetComponent` on later calls.
        if (!blinker) {
            blinker = object->AddComponent<TargetBlinker>();
        }
        blinker->Blink(settings->blink, settings->blinkChildren);
    }
    // Independent of the blinking of the object: either can be on without the other, and this one
    // needs both its switch and its fade settings.
    if (settings->useBlinkHUD && settings->blinkHUD) {
        combatant->UI()->StartFade(settings->blinkHUD, /*blink=*/true);
    }
}

}  // namespace QarnFramework
