/*
 * Hands a battle menu's data object on to BaseIndexData::SetData and does nothing more with it.
 */
#include "framework/battle/menu/battle_menu.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleMenu::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleMenu&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}
