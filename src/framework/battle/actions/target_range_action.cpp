/*
 * Chooses whom a shortcut-based action acts on, and tells whether those targets can be reached and
 * the action used. The subclass supplies the shortcut and its target settings, and nearly every
 * method starts by asking for one of them, so a missing one has a defined answer in each.
 * Automatic, forced and random choice all end in AutoTarget, which hands the candidate lists to
 * the settings, while remembered choices go through SetTarget or SetTargets. The result is kept in
 * `target`, which the use check and the status change records then read.
 */
#include "framework/battle/actions/target_range_action.h"

#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(TargetRangeAction, BaseAction) {}

namespace {

// An empty list becomes nullopt, so the settings are told that there is no preference rather than
// given a preference for nobody.
std::optional<List<Ref<Combatant>>> RangePreferred(const List<Ref<Combatant>>& preferred) {
    if (preferred.IsEmpty()) {
        return std::nullopt;
    }
    return preferred;
}

/// Those in battle range of the user, dead or alive, in battle or not, that are (or are not) its enemies.
List<Ref<Combatant>> RangeCandidates(Ref<Combatant> user, Consider isEnemy) {
    return Qarn::Game()->Combatants()->Get(user, /*addPlayerGroup=*/true, Range::Battle(), isEnemy, Consider::Ignore,
                                           Consider::Ignore, {});
}

}  // namespace

// The range, taken from the shortcut.

bool TargetRangeAction::IsNoneTarget() {
    return targetRange == TargetRange::None;
}

bool TargetRangeAction::IsSingleTarget() {
    return targetRange == TargetRange::Single;
}

bool TargetRangeAction::IsGroupTarget() {
    return targetRange == TargetRange::Group;
}

bool TargetRangeAction::ToggleTargetRange() {
    // The range comes from the shortcut, so there is nothing to switch here.
    return false;
}

// A null source, or one that answers to none of the three questions, leaves the present range as
// it is.
void TargetRangeAction::SetTargetRange(Ref<ITargetRange> source) {
    if (!source) {
        return;
    }
    if (source->IsNoneTarget()) {
        targetRange = TargetRange::None;
    } else if (source->IsSingleTarget()) {
        targetRange = TargetRange::Single;
    } else if (source->IsGroupTarget()) {
        targetRange = TargetRange::Group;
    }
}

// Targets.

void TargetRangeAction::SetTarget(Ref<Combatant> combatant) {
    target = {combatant};
    CheckNoneTarget(combatant, GetTargetSettings());
}

void TargetRangeAction::SetTargets(const List<Ref<Combatant>>& list) {
    // The action keeps a copy: its range updates and its affect range change it while its events walk it, and they
    // must not change the list that a battle menu entry goes on offering, nor the targets on which a cell's next
    // event runs after the ability of the one before.
    target = list;
    auto settings = GetTargetSettings();
    // CheckNoneTarget is asked for each combatant in turn until one answer is true; the settings
    // are fetched once for the whole walk.
    for (auto combatant : list) {
        if (CheckNoneTarget(combatant, settings)) {
            break;
        }
    }
}

bool TargetRangeAction::AutoTarget(const List<Ref<Combatant>>& preferredTargets, const List<Ref<Combatant>>& allies,
                                   const List<Ref<Combatant>>& enemies) {
    auto settings = GetTargetSettings();
    if (!settings) {
        return false;
    }
    const bool attackAllies = user && user->Status()->Effects()->AttackAllies();
    // While the user's effects make it attack allies, the allies are passed in both places, so a
    // search for enemies is given its own side. With allies {A, B} and enemies {C}, the settings
    // receive {A, B} twice and C is not offered.
    return settings->SetAutoTargets(this, RangePreferred(preferredTargets), allies, attackAllies ? allies : enemies);
}

// Limits the choice to the preferred targets by passing them in place of the side that the
// settings aim at. For settings that target enemies, preferred {C} and enemies {C, D} reach
// AutoTarget with {C} as the enemies. The other side is passed unchanged, and settings that target
// the user itself get both real lists. The tests run in order, so self wins over enemy, ally and
// all.
bool TargetRangeAction::ForceFoundTargets(const List<Ref<Combatant>>& preferredTargets,
                                          const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies) {
    auto settings = GetTargetSettings();
    if (!settings) {
        return false;
    }
    if (settings->TargetSelf()) {
        return AutoTarget(preferredTargets, allies, enemies);
    }
    if (settings->TargetEnemy()) {
        return AutoTarget(preferredTargets, allies, preferredTargets);
    }
    if (settings->TargetAlly()) {
        return AutoTarget(preferredTargets, preferredTargets, enemies);
    }
    if (settings->TargetAll()) {
        return AutoTarget(preferredTargets, preferredTargets, preferredTargets);
    }
    return false;
}

bool TargetRangeAction::SetGroupTarget() {
    return SetRememberedTarget(user ? user->Group()->SelectedTargets() : nullptr);
}

bool TargetRangeAction::SetIndividualTarget() {
    return SetRememberedTarget(user ? user->SelectedTargets() : nullptr);
}

bool TargetRangeAction::SetRememberedTarget(Ref<SelectedTargets> remembered) {
    auto shortcut = Shortcut();
    // Without a user the callers pass null for `remembered`, and a missing shortcut ends the same
    // way: nothing is chosen and `target` stays untouched.
    auto chosen = remembered && shortcut ? remembered->GetShortcutTarget(user, shortcut) : nullptr;
    if (!chosen) {
        return false;
    }
    auto range = As<ITargetRange>(shortcut);
    if (range && range->IsGroupTarget()) {
        auto possible = shortcut->GetPossibleTargets(user, std::nullopt);
        // For a group range the remembered combatant only points out the group: if B is remembered
        // and {A, B, C} are possible, all three become targets.
        if (possible.Contains(chosen)) {
            SetTargets(possible);
            return true;
        }
    }
    SetTarget(chosen);
    return true;
}

void TargetRangeAction::SetRandomTarget() {
    List<Ref<Combatant>> preferred;
    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    if (forceFoundTargets) {
        // With `forceFoundTargets` the new choice is drawn from the targets the action already
        // had, including those set aside as out of range. Both lists must be copied before they
        // are cleared below. If there are no settings, or they name no side, the method returns
        // with both lists empty.
        preferred.AddRange(target);
        preferred.AddRange(outOfRange);
        target = {};
        outOfRange = {};
        auto settings = GetTargetSettings();
        if (!settings) {
            return;
        }
        if (settings->TargetSelf() || settings->TargetAll()) {
            allies = preferred;
            enemies = preferred;
        } else if (settings->TargetEnemy()) {
            enemies = preferred;
            // Only the side aimed at is limited to the former targets; the other is filled from
            // battle range. AutoTarget still needs the allies here, since it uses them as enemies
            // when the user attacks allies.
            allies = RangeCandidates(user, Consider::No);
        } else if (settings->TargetAlly()) {
            allies = preferred;
            enemies = RangeCandidates(user, Consider::Yes);
        } else {
            return;
        }
    } else {
        // `preferred` stays empty on this path, so the settings receive no preference and choose
        // from everyone in battle range.
        allies = RangeCandidates(user, Consider::No);
        enemies = RangeCandidates(user, Consider::Yes);
    }
    AutoTarget(preferred, allies, enemies);
}

bool TargetRangeAction::CanTarget(Ref<Combatant> combatant) {
    // A user that attacks allies may target anyone, so this is tested before the shortcut, whose
    // own rules could refuse an ally.
    if (user && user->Status()->Effects()->AttackAllies()) {
        return true;
    }
    auto shortcut = Shortcut();
    return shortcut && shortcut->CanTarget(user, combatant);
}

bool TargetRangeAction::TargetNone() {
    // Asks the shortcut directly, whereas IsNoneTarget reads the `targetRange` field, which starts
    // as None and changes only when SetTargetRange is called.
    auto range = As<ITargetRange>(Shortcut());
    return range && range->IsNoneTarget();
}

// Range.

bool TargetRangeAction::InRange(Ref<Combatant> combatant) {
    // A missing combatant or user counts as in range, but missing settings count as out of range.
    // RangeMiss keeps the same cases, so change the two together.
    if (!combatant || !user) {
        return true;
    }
    auto settings = GetTargetSettings();
    return settings && settings->InUseRange(user, combatant, As<IVariableSource>(Shortcut()));
}

// Null means that the combatant is in range; otherwise the text says why it is not.
const char* TargetRangeAction::RangeMiss(Ref<Combatant> combatant) {
    if (!combatant || !user) {
        return nullptr;
    }
    auto settings = GetTargetSettings();
    return settings ? settings->UseRangeMiss(user, combatant, As<IVariableSource>(Shortcut()))
                    : "cannot be reached, since the action has no target settings";
}

bool TargetRangeAction::InRange(const Vector3& position) {
    if (!user) {
        return true;
    }
    auto settings = GetTargetSettings();
    return settings && settings->InUseRange(user, position, As<IVariableSource>(Shortcut()));
}

void TargetRangeAction::ClampToRange(Vector3& position) {
    auto settings = GetTargetSettings();
    // The position is changed in place, and stays as it was when there is no user or no settings
    // to measure by.
    if (user && settings) {
        settings->ClampToUseRange(user, position, As<IVariableSource>(Shortcut()));
    }
}

// Use.

bool TargetRangeAction::CanUse() {
    // Built on UseHindrance, so the yes or no and the reason given cannot disagree.
    return UseHindrance() == nullptr;
}

const char* TargetRangeAction::UseHindrance() {
    // Comes before every other test, so with `ignoreCanUse` even a dead user or an empty target
    // list does not hinder the action.
    if (ignoreCanUse) {
        return nullptr;
    }
    if (!user || user->Status()->IsDead()) {
        return "its user is dead";
    }
    auto shortcut = Shortcut();
    if (!shortcut) {
        return "it uses no ability or item";
    }
    // Once the user's costs are consumed they are not checked again. Otherwise a user with 12
    // points who has just paid 10 would be refused for holding only 2.
    const bool checkUseCosts = !userConsumeDone;
    // Abilities and items explain themselves through Hindrance; any other shortcut only answers
    // yes or no and gets a general text.
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        if (const char* why = ability->Hindrance(user, /*checkTime=*/false, checkUseCosts)) {
            return why;
        }
    } else if (auto item = As<ItemShortcut>(shortcut)) {
        if (const char* why = item->Hindrance(user, /*checkTime=*/false, checkUseCosts)) {
            return why;
        }
    } else if (!shortcut->CanUse(user, /*checkTime=*/false, checkUseCosts)) {
        return "what it uses cannot be used now";
    }
    // An empty target list hinders only a shortcut that needs targets.
    return TargetNone() || !target.IsEmpty() ? nullptr : kNoTargetLeft;
}

void TargetRangeAction::CreateStatusChangeInfos() {
    if (target.IsEmpty()) {
        return;
    }
    auto shortcut = Shortcut();
    for (auto combatant : target) {
        // Existing records are kept, so calling this again after the targets change adds only the
        // missing ones. Null entries in `target` are skipped.
        if (combatant && !statusChangesTarget.Contains(combatant)) {
            statusChangesTarget.Set(combatant, Make<StatusChangeInformation>(shortcut, user, combatant));
        }
    }
}

}  // namespace QarnFramework
