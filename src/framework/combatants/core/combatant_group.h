#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Decides by difficulty and variables whether a member is created.
class CombatantGroupMemberRequirement : public BaseData {
    QARN_DECLARE(CombatantGroupMemberRequirement);

public:
    bool checkDifficulty = false;
    Ref<DifficultyCheck> difficultyCheck;
    Ref<VariableCondition> variableCondition = MakeDefault();

    bool Check();
    /// Why `Check` fails, for the play trace: the difficulty, or the variable test that fails first.
    std::string Failure();
};

/// One member of a group template.
class CombatantGroupMember : public BaseData {
    QARN_DECLARE(CombatantGroupMember);

public:
    Ref<CombatantInit> combatant = MakeDefault();
    Ref<CombatantGroupMemberRequirement> requirement = MakeDefault();
    bool ownBattleSpot = false;
    Ref<GroupSpots> battleSpot;

    void SetData(Ref<DataObject> data) override;
    Ref<Combatant> Create(Ref<Group> group, bool allowLevelZone, const Vector3& position);
};

/// A template for a group: its members, its loot and its formation.
class CombatantGroup : public BaseIndexData {
    QARN_DECLARE(CombatantGroup);

public:
    std::string name;
    bool useFormation = false;
    int formationID = 0;
    List<Ref<CombatantGroupMember>> member = {Make<CombatantGroupMember>()};
    List<int> money;
    List<Ref<ItemGain>> itemDrop;

    CombatantGroup();
    explicit CombatantGroup(const std::string& name);

    Ref<Group> CreateGroup(int factionID, bool allowLevelZone, const Vector3& position);
    void Join(Ref<Group> group, bool allowLevelZone, const Vector3& position);
};

}  // namespace QarnFramework
