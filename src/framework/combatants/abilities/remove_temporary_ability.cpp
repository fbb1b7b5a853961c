/*
 * Ties a temporary ability to a countdown and takes it from its combatant when told to.
 * `ReduceTurn` and `ReduceTime` only report that the time has run out; the caller must then call
 * `Remove`. Saving keeps the ability's GUID, by which the loading constructor looks it up in the
 * owner.
 */
#include "framework/combatants/abilities/remove_temporary_ability.h"

#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/items/shortcuts/ability_shortcut.h"

namespace QarnFramework {

QARN_CLASS(RemoveTemporaryAbility, Managed) {
    QARN_HOLDS(ability);
}

// The saved record finds its instance again among the combatant's and its group's; one that is gone or no longer
// temporary leaves the record empty.
RemoveTemporaryAbility::RemoveTemporaryAbility(Ref<Combatant> owner, Ref<DataObject> data) {
    if (!data || !owner) {
        return;
    }
    data->Get("time", time);
    data->Get("endType", endType);
    auto found = owner->Abilities()->Get(data->GetOr("guid", ""));
    if (found && found->IsTemporary()) {
        ability = found;
    }
}

Ref<DataObject> RemoveTemporaryAbility::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("guid", ability ? ability->GUID() : std::string());
    data->Set("time", time);
    data->Set("endType", endType);
    return data;
}

// Restores the countdown alone. The ability stays as it is, because looking up a GUID takes an
// owner, which only the constructor gets.
void RemoveTemporaryAbility::LoadGame(Ref<DataObject> data) {
    if (data) {
        data->Get("time", time);
        data->Get("endType", endType);
    }
}

// With `EndAfter::Turn` and a time of 2, the first call gives false and the second true.
bool RemoveTemporaryAbility::ReduceTurn() {
    if (endType == EndAfter::Turn) {
        time -= 1;
    }
    return time <= 0;
}

bool RemoveTemporaryAbility::ReduceTime(float deltaTime) {
    if (endType == EndAfter::Time) {
        time -= deltaTime;
    }
    return time <= 0;
}

void RemoveTemporaryAbility::Remove(Ref<Combatant> combatant) {
    if (combatant && ability) {
        combatant->Abilities()->RemoveTemporaryAbility(ability);
    }
}

}  // namespace QarnFramework
