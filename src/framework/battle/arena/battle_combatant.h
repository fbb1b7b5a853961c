#pragma once

#include "engine/assets/storage_hooks.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A group to fight: a group template or a single combatant, under a condition.
class BattleCombatant : public BaseData, public virtual IStorageHooks {
    QARN_DECLARE(BattleCombatant);

public:
    int factionID = 0;
    bool useGroup = true;
    int id = 0;
    Ref<CombatantInit> member = MakeDefault();
    Ref<CombatantGroupMemberRequirement> requirement = MakeDefault();
    Ref<QarnDataFile> serialize_settings;

    void OnBeforeStore() override;
    void OnLoaded() override;

    bool CheckRequirements();
    void JoinGroup(Ref<Group> group, bool allowLevelZone, const Vector3& position);
    /// Nothing when the requirement fails.
    Ref<Group> GetGroup(bool allowLevelZone, const Vector3& position);
    Ref<Group> GetGroup(Ref<CombatantSpawner> spawner, int spawnerIndex, bool respawn, float despawnTime,
                        const Vector3& position);
    std::string GetInfoText();
};

}  // namespace QarnFramework
