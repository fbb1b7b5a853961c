#include "framework/battle/turns/battle_action_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleActionHandler::Add(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.Add");
}

auto QarnFramework::BattleActionHandler::Unshift(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::BattleActionHandler&>().Unshift(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleActionHandler&>().Unshift(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("BattleActionHandler.Unshift");
}
