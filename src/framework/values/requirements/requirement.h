#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A named test of the game state, the variables, the active group and its possessions.
class Requirement : public BaseIndexData {
    QARN_DECLARE(Requirement);

public:
    std::string name;
    Ref<GameState> gameState = MakeDefault();
    Ref<VariableCondition> variables = MakeDefault();
    bool useGroupSize = false;
    int minGroupSize = 1;
    bool useBattleSize = false;
    int minBattleSize = 1;
    Needed needed = Needed::All;
    bool onlyBattle = true;
    List<Ref<StatusRequirement>> req;
    List<Ref<CombatantRequirement>> combatant;
    bool hasItems = false;
    bool hasEquipment = false;
    bool checkEquipped = false;
    bool knowsRecipes = false;
    bool knowsLogs = false;
    bool hasQuests = false;
    bool hasNotEndedQuests = false;
    bool hasEndedQuests = false;
    bool hasBestiaryEntries = false;
    List<Ref<ItemGain>> item;

    Requirement() = default;
    explicit Requirement(const std::string& name) : name(name) {}

    bool Check();
    bool CheckGroup();
    bool CheckCombatants();
    bool CheckGeneral();

private:
    bool HasEquipment(Ref<Inventory> inventory);
};

/// Asks for a certain member of the active group who meets status requirements.
class CombatantRequirement : public BaseData {
    QARN_DECLARE(CombatantRequirement);

public:
    int id = 0;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req;

    bool Check();
};

}  // namespace QarnFramework
