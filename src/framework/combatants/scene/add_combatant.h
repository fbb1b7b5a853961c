#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/game/interactions/base_condition_component.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

/// Makes a model that was placed in the scene the model of a new, or a remembered, combatant.
class AddCombatant : public BaseConditionComponent {
    QARN_DECLARE(AddCombatant);

public:
    BattleSystemType battleType = BattleSystemType::TurnBased;
    bool rememberCombatant = false;
    std::string spawnerID;
    int factionID = 0;
    Ref<CombatantInit> combatantSetting = MakeDefault();
    Ref<WorldObject> battleComponentObject;
    bool setBCPos = false;
    bool setBCRot = false;
    bool useNearestArena = false;
    float arenaRange = 20.0f;
    bool blockMoveAI = false;
    bool ownMoveAI = false;
    int moveAIID = 0;
    bool randomWaypointOrder = false;
    List<Ref<WorldObject>> waypoints;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    virtual Ref<BattleComponent> GetBattleComponent(const Vector3& position, const Vector3& rotation,
                                                    Ref<AutoStartBattleSettings> autoStart);
    virtual void StoreSpawned();

private:
    /// The remembered combatant, when the scene data holds one.
    bool Restore();
    void Create();

    std::string sceneName;
    Ref<Combatant> combatant;
};

}  // namespace QarnFramework
