#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/menu/core/menu_enums.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// What a menu does with the selected shortcut.
class MenuActionSetting : public BaseData {
    QARN_DECLARE(MenuActionSetting);

public:
    MenuActionType type = MenuActionType::Use;
    Ref<QuantityCall> quantity;
    bool ownSelection = false;
    int selectionID = 0;
    Ref<AssetSource<QarnGameEvent>> gameEvent;
    Ref<AssignShortcutMenu> shortcutMenu;

    void SetData(Ref<DataObject> data) override;
    bool CanUse(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part) const;
    /// False when nothing happened, or when a dialogue has opened that reports back by itself.
    bool Use(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part, Ref<SubMenu> subMenu, bool useAction);

private:
    bool UseShortcut(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part, Ref<Combatant> user, bool useAction);
    /// Asks how many to remove, drop or put on the crafting list.
    void CallQuantity(Ref<IShortcut> shortcut, Ref<BaseMenuPart> part, Ref<Combatant> user);
    void LevelUp(Ref<IShortcut> shortcut, Ref<Combatant> user);
};

/// The rules that the menu actions and the sub menus that list them share.
namespace MenuActionRules {

/// The combatant of the part's screen, or none.
Ref<Combatant> MenuUser(Ref<BaseMenuPart> part);
/// Whether the user could use the shortcut now, costs included and use time left out.
bool UserCanUse(Ref<IShortcut> shortcut, Ref<Combatant> user);
/// Whether the user can spend what the shortcut's next level costs.
bool CanLevelUp(Ref<IShortcut> shortcut, Ref<Combatant> user);

}  // namespace MenuActionRules

}  // namespace QarnFramework
