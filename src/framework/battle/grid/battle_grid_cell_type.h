#pragma once

#include "framework/settings/base_language_data.h"
#include "framework/settings/language_registry.h"

namespace QarnFramework {

/// What a kind of terrain is like, and what it costs to step on.
class BattleGridCellTypeSingle : public BaseData {
    QARN_DECLARE(BattleGridCellTypeSingle);

public:
    /// False when moving here from the type of that cell is blocked.
    bool CanMoveFrom(Ref<BattleGridCellComponent> cellMovedFrom);
    float GetMoveCost(Ref<Combatant> user, Ref<BattleGridCellComponent> cell,
                      Ref<BattleGridCellComponent> cellMovedFrom);
    float GetActionCost(Ref<Combatant> user, Ref<BattleGridCellComponent> cell,
                        Ref<BattleGridCellComponent> cellMovedFrom);
};

/// A kind of terrain on the battle grid.
class BattleGridCellType : public BaseLanguageData {
    QARN_DECLARE(BattleGridCellType);

public:
    std::string GetIconTextCode() override;
};

/// The project's cell types.
class BattleGridCellTypesSettings : public LanguageRegistry<BattleGridCellType> {
    QARN_DECLARE(BattleGridCellTypesSettings);

public:
    BattleGridCellTypesSettings() : LanguageRegistry({.file = "battleGridCellTypes"}) {}
};

}  // namespace QarnFramework
