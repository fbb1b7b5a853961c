#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The settings of one kind of battle menu entry.
class BaseBattleMenuItem : public BaseTypeData {
    QARN_DECLARE(BaseBattleMenuItem);

public:
    Ref<PlaceCustomChoiceSkin> customSkin = MakeDefault();

    std::string GetTypeNamespace() override { return "UI."; }
    virtual bool IsMenuItemType(BMItemType type) = 0;
    virtual void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                           Ref<BattleMenuItem> parent) = 0;
};

/// One entry of a battle menu's definition.
class BattleMenuItem : public BaseData {
    QARN_DECLARE(BattleMenuItem);

public:
    BMItemType type = BMItemType::Attack;
    Ref<BaseBattleMenuItem> settings;  ///< Starts as those of an attack.
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirements;

    BattleMenuItem();

    void SetData(Ref<DataObject> data) override;
    void EditorAutoSetup(const std::string& fieldName) override;
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu);
};

}  // namespace QarnFramework
