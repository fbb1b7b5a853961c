#pragma once

#include "framework/settings/base_language_data.h"
#include "framework/settings/language_registry.h"

namespace QarnFramework {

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
