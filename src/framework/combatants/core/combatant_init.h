#pragma once

#include "engine/scene/fwd.h"
#include "framework/combatants/core/combatant_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A rule for choosing the level, or the class level, of a new combatant. The result is at least 1.
class LevelInitSettings : public BaseData {
    QARN_DECLARE(LevelInitSettings);

public:
    CombatantLevelInitType type = CombatantLevelInitType::Default;
    bool onlyBattle = false;
    int minOffset = -5;
    int maxOffset = 5;
    int minRandom = 1;
    int maxRandom = 99;
    std::string key;
    int formulaID = 0;
    float formulaInitialValue = 0.0f;

    int GetLevel(int startLevel);
    int GetClassLevel(int startLevel);
};

/// Which combatant to create, at what levels and with what belongings.
class CombatantInit : public BaseData {
    QARN_DECLARE(CombatantInit);

public:
    int id = 0;
    bool learnAbilities = true;
    bool useStartInventory = true;
    bool useStartEquipment = true;
    bool useInitEvent = true;
    bool blockConditionalModels = false;

    bool useLevelZone = true;
    CombatantLevelInitType levelInit = CombatantLevelInitType::Default;
    bool levelOnlyBattle = false;
    int levelMinOffset = -5;
    int levelMaxOffset = 5;
    int levelMinRandom = 1;
    int levelMaxRandom = 99;
    std::string levelKey;
    int levelFormulaID = 0;
    float levelFormulaInitialValue = 0.0f;

    bool classUseLevelZone = true;
    CombatantLevelInitType classInit = CombatantLevelInitType::Default;
    bool classOnlyBattle = false;
    int classMinOffset = -5;
    int classMaxOffset = 5;
    int classMinRandom = 1;
    int classMaxRandom = 99;
    std::string classKey;
    int classFormulaID = 0;
    float classFormulaInitialValue = 0.0f;

    /// The position only serves to find a level zone. Nothing for an unknown `id`.
    Ref<Combatant> Create(Ref<Group> group, bool allowLevelZone, const Vector3& position);
    /// The combatant whose model `object` becomes, made at its position with level zones allowed. Nothing for an
    /// unknown `id`, with a warning that names the object.
    Ref<Combatant> CreateOn(Ref<WorldObject> object, Ref<Group> group);
    std::string GetInfoText();
};

}  // namespace QarnFramework
