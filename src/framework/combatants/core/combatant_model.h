#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What is spawned for a combatant.
class CombatantModel : public BaseData {
    QARN_DECLARE(CombatantModel);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    std::string modelRoot;
    float boxRadius = 0.0f;
    Vector3 spawnOffset;

    void SetData(Ref<DataObject> data) override;
};

/// A model that takes the default one's place while its conditions hold.
class CombatantConditionalModel : public BaseData {
    QARN_DECLARE(CombatantConditionalModel);

public:
    Ref<CombatantModel> model = MakeDefault();
    bool useSpawnedScale = true;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req;
    bool useObjectVariable = false;
    Ref<VariableCondition> condition = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool Check(Ref<Combatant> combatant);
    bool CheckVariables(Ref<Combatant> combatant);
    void RegisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
    void UnregisterStatusChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener);
};

/// The portraits of one look of a combatant.
class CombatantPortraitSet : public BaseData {
    QARN_DECLARE(CombatantPortraitSet);

public:
    List<Ref<CombatantModelViewPortrait>> portrait;
};

}  // namespace QarnFramework
