#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A place relative to the leader.
class FormationPosition : public BaseData {
    QARN_DECLARE(FormationPosition);

public:
    Vector3 position;
    bool ignoreCombatantRadius = false;
    Ref<LocalSpace> localSpace = MakeDefault();

    Vector3 GetPosition(Ref<Transform> leaderTransform, float radius);
};

/// Where the followers of a group stand, in the field and in battle.
class Formation : public BaseIndexData {
    QARN_DECLARE(Formation);

public:
    std::string name;
    bool useGridFormation = false;
    int gridFormationID = 0;
    bool onGround = false;
    float distance = 100.0f;
    Engine::LayerMask layerMask = LayerMask(-1);
    float editorFieldDistance = 5.0f;
    List<Ref<FormationPosition>> fieldPosition;
    float editorBattleDistance = 5.0f;
    List<Ref<FormationPosition>> battlePosition;

    Formation() = default;
    explicit Formation(const std::string& name) : name(name) {}

    /// Drops the position onto the ground, if the formation asks for that.
    Vector3 Place(const Vector3& position);
};

}  // namespace QarnFramework
