/*
 * Turns one entry of an enemy list into combatants, either from a registered combatant group or
 * from the single member, provided its requirement holds. GetGroup makes a new group of the
 * entry's faction, while JoinGroup adds to a group that the caller has made. The requirement is
 * stored by way of serialize_settings, which one storage hook fills and the other reads and
 * empties.
 */
#include "framework/battle/arena/battle_combatant.h"

#include "framework/combatants/core/combatant_group.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(BattleCombatant, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED_WITH(id, Id(QarnDataType::CombatantGroup));
    QARN_STORED(useGroup, member, requirement, serialize_settings);
    QARN_MEANS(factionID, "The faction of the group made.");
    QARN_MEANS(useGroup, "Makes the members of the combatant group `id`, in place of the one combatant of `member`.");
    QARN_MEANS(id, "With `useGroup`, the combatant group whose members are made.");
    QARN_MEANS(member, "Without `useGroup`, the combatant made and how it is set up.");
    QARN_MEANS(requirement, "The conditions that must hold for the combatants to be made at all.");
    QARN_MEANS(
        serialize_settings,
        "Written from `requirement` when the data is stored and read back into it on load; a designer leaves it out.");
}

void BattleCombatant::OnBeforeStore() {
    const auto data = Make<DataObject>();
    data->Set("requirement", requirement->GetData());
    serialize_settings = data->GetDataFile("settings", /*encrypt=*/false);
}

void BattleCombatant::OnLoaded() {
    if (!serialize_settings) {
        return;
    }
    Ref<DataObject> stored;
    // Data without a stored requirement leaves the present one as it is.
    if (serialize_settings->ToDataObject()->Get("requirement", stored)) {
        requirement->SetData(stored);
    }
    // Dropped once read, so another OnLoaded without a store in between does not put old data over
    // the requirement.
    serialize_settings = {};
}

bool BattleCombatant::CheckRequirements() {
    // Having no requirement counts as meeting it.
    return !requirement || requirement->Check();
}

// The given group keeps its faction; factionID is not used here, so a caller has to pick the group
// by it, as BattleComponent does.
void BattleCombatant::JoinGroup(Ref<Group> group, bool allowLevelZone, const Vector3& position) {
    if (!CheckRequirements()) {
        return;
    }
    if (useGroup) {
        Qarn::CombatantGroups()->Get(id)->Join(group, allowLevelZone, position);
    } else if (member) {
        member->Create(group, allowLevelZone, position);
    }
}

// The result is also empty without useGroup when there is no member, so callers must test it.
Ref<Group> BattleCombatant::GetGroup(bool allowLevelZone, const Vector3& position) {
    if (!CheckRequirements()) {
        return {};
    }
    if (useGroup) {
        return Qarn::CombatantGroups()->Get(id)->CreateGroup(factionID, allowLevelZone, position);
    }
    if (!member) {
        return {};
    }
    const auto group = Make<Group>(factionID);
    member->Create(group, allowLevelZone, position);
    return group;
}

// Makes the group as above, with the level zone allowed, and then ties it to its spawner. A failed
// requirement gives an empty result and no origin.
Ref<Group> BattleCombatant::GetGroup(Ref<CombatantSpawner> spawner, int spawnerIndex, bool respawn, float despawnTime,
                                     const Vector3& position) {
    const auto group = GetGroup(/*allowLevelZone=*/true, position);
    if (group) {
        group->SetSpawnOrigin(Make<SpawnOrigin>(group, spawner, spawnerIndex, respawn, despawnTime));
    }
    return group;
}

std::string BattleCombatant::GetInfoText() {
    return useGroup ? Qarn::CombatantGroups()->GetName(id) : member->GetInfoText();
}

}  // namespace QarnFramework
