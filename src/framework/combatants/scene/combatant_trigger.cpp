/*
 * Tracks which combatants are inside a trigger volume and for how long, and answers questions
 * about that. The engine's enter and exit callbacks, in 3D and 2D, turn a collider into a
 * combatant and add it to or remove it from one ordered map, whose seconds the frame callback
 * raises. The check class filters triggers by activity and tags, then reads that map either for
 * plain presence or for a comparison on the time. Disabling the component empties the map, so no
 * time inside survives it.
 */
#include "framework/combatants/scene/combatant_trigger.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(CombatantTriggerComponent, Component) {
    QARN_STORED(tags);
    QARN_HOLDS(owner, combatants);
    QARN_MEANS(tags,
               "The trigger's tags, which the checks and steps that ask for combatants in triggers of certain tags "
               "match; a trigger without tags counts only where no tags are asked for.");
}

QARN_CLASS(CombatantTriggerCheck, BaseData) {
    QARN_STORED(checkTime, check, needed, tags);
    QARN_MEANS(checkTime,
               "`check` is made on how many seconds the combatant has been inside the trigger; off, being inside is "
               "enough.");
    QARN_MEANS(check, "The comparison the seconds inside must pass, with `checkTime`.");
    QARN_MEANS(needed, "Whether the trigger must have one of `tags` or all of them.");
    QARN_MEANS(tags, "The tags a trigger must have to be tested; none, every trigger is.");
}

// Who is inside

void CombatantTriggerComponent::SetOwner(Ref<Combatant> value) {
    if (owner != value) {
        owner = value;
        // A combatant never counts as inside its own trigger.
        RemoveCombatant(owner);
    }
}

// The component and its object's whole hierarchy must be on. The checks pass over a trigger that
// fails this before they look at its tags or its contents.
bool CombatantTriggerComponent::IsActive() {
    return IsEnabled() && Object()->IsActiveInHierarchy();
}

void CombatantTriggerComponent::AddCombatant(Ref<Combatant> combatant) {
    // A combatant already inside keeps its time instead of starting again at 0. Null and the owner
    // are refused here, so the callbacks can pass on whatever their lookup gives.
    if (combatant && combatant != owner && !combatants.Contains(combatant)) {
        combatants[combatant] = 0;
    }
}

void CombatantTriggerComponent::RemoveCombatant(Ref<Combatant> combatant) {
    if (combatant) {
        combatants.Remove(combatant);
    }
}

bool CombatantTriggerComponent::Contains(Ref<Combatant> combatant) {
    return combatant && combatants.Contains(combatant);
}

float CombatantTriggerComponent::GetTime(Ref<Combatant> combatant) {
    // -1 marks absence and stays apart from the 0 of a combatant that has just entered.
    return Contains(combatant) ? combatants[combatant] : -1.0f;
}

List<Ref<Combatant>> CombatantTriggerComponent::InTrigger() {
    return combatants.Keys();
}

void CombatantTriggerComponent::GetInTrigger(List<Ref<Combatant>>& list) {
    for (auto combatant : combatants.Keys()) {
        // Adding only what is new lets a caller gather from several triggers into one list without
        // naming a combatant twice.
        list.AddUnique(combatant);
    }
}

void CombatantTriggerComponent::GetInTrigger(List<Ref<Combatant>>& list, float checkFor, float checkFor2,
                                             ValueCheckType check) {
    for (auto combatant : combatants.Keys()) {
        if (ValueHelper::CheckValue(combatants[combatant], checkFor, checkFor2, check)) {
            list.AddUnique(combatant);
        }
    }
}

bool CombatantTriggerComponent::CheckTag(const std::string& tag) {
    return tags.Contains(tag);
}

bool CombatantTriggerComponent::CheckTags(const List<std::string>& wanted, Needed needed) {
    // Without this, an empty list would skip the loop and pass under All. A caller for whom no
    // tags means every trigger has to test that first, as FitsTags does.
    if (wanted.IsEmpty()) {
        return false;
    }
    // For a trigger tagged only a, the wanted tags a and b pass under One at a, and fail under All
    // at b.
    for (const auto& tag : wanted) {
        const bool found = CheckTag(tag);
        if (needed == Needed::One && found) {
            return true;
        }
        if (needed == Needed::All && !found) {
            return false;
        }
    }
    // Reached under All when each wanted tag was found, and under One when none was.
    return needed == Needed::All;
}

// Engine callbacks

void CombatantTriggerComponent::OnFrame() {
    // The seconds follow the game handler's battle time, not the engine's frame delta.
    const float delta = Qarn::Game()->DeltaBattleTime();
    for (auto combatant : combatants.Keys()) {
        combatants[combatant] += delta;
    }
}

void CombatantTriggerComponent::OnDisabled() {
    combatants.Clear();
}

void CombatantTriggerComponent::OnTriggerEnter(Ref<Collider> other) {
    AddCombatant(ComponentHelper::GetCombatant(other->Object()));
}

void CombatantTriggerComponent::OnTriggerExit(Ref<Collider> other) {
    RemoveCombatant(ComponentHelper::GetCombatant(other->Object()));
}

void CombatantTriggerComponent::OnTriggerEnter2D(Ref<Collider2D> other) {
    AddCombatant(ComponentHelper::GetCombatant(other->Object()));
}

void CombatantTriggerComponent::OnTriggerExit2D(Ref<Collider2D> other) {
    RemoveCombatant(ComponentHelper::GetCombatant(other->Object()));
}

// Asking a combatant's triggers

void CombatantTriggerCheck::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    check->UpgradeFloatValue(data, "check", "value", "value2");
}

bool CombatantTriggerCheck::FitsTags(Ref<CombatantTriggerComponent> trigger) {
    return tags.IsEmpty() || trigger->CheckTags(tags, needed);
}

bool CombatantTriggerCheck::Check(Ref<Combatant> combatant, Ref<CombatantTriggerComponent> trigger) {
    if (!combatant || !trigger || !trigger->IsActive() || !FitsTags(trigger)) {
        return false;
    }
    if (!checkTime) {
        return trigger->Contains(combatant);
    }
    const float time = trigger->GetTime(combatant);
    // A combatant that is not inside gives -1, which has to stop here, since a comparison such as
    // less than 5 would accept it. A time of 0 still goes on to the comparison.
    return time >= 0 && check->Check(time, combatant);
}

bool CombatantTriggerCheck::Check(Ref<Combatant> user, Ref<Combatant> combatant) {
    if (!user || !combatant || !user->WorldObject()) {
        return false;
    }
    for (auto trigger : user->Object()->Triggers()) {
        if (!trigger || !trigger->IsActive() || !FitsTags(trigger)) {
            continue;
        }
        if (!checkTime) {
            return trigger->Contains(combatant);
        }
        const float time = trigger->GetTime(combatant);
        return time >= 0 && check->Check(time, user, combatant);
    }
    return false;
}

void CombatantTriggerCheck::GetCombatants(Ref<Combatant> user, List<Ref<Combatant>>& list) {
    if (!user || !user->WorldObject()) {
        return;
    }
    float checkFor = 0;
    float checkFor2 = 0;
    // The limits are worked out once, with the user in both roles, and then serve for all triggers
    // and combatants of this call. A missing second value counts as 0.
    if (checkTime) {
        checkFor = check->value->GetValue(user, user);
        checkFor2 = check->value2 ? check->value2->GetValue(user, user) : 0;
    }
    for (auto trigger : user->Object()->Triggers()) {
        if (!trigger || !trigger->IsActive() || !FitsTags(trigger)) {
            continue;
        }
        // Each fitting trigger adds to the list, and each is compared by its own seconds. With a
        // check for more than 5, a combatant that is 2 seconds in one trigger and 6 in another is
        // listed through the second.
        if (checkTime) {
            trigger->GetInTrigger(list, checkFor, checkFor2, check->type);
        } else {
            trigger->GetInTrigger(list);
        }
    }
}

}  // namespace QarnFramework
