#include "framework/core/qarn.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Qarn::Game() -> decltype(std::declval<QarnFramework::Qarn&>().Game()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Game())>("Qarn.Game");
}

auto QarnFramework::Qarn::GameControls() -> decltype(std::declval<QarnFramework::Qarn&>().GameControls()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().GameControls())>("Qarn.GameControls");
}

auto QarnFramework::Qarn::GetNameFunction(QarnFramework::QarnDataType a0)
    -> decltype(std::declval<QarnFramework::Qarn&>().GetNameFunction(std::declval<QarnFramework::QarnDataType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().GetNameFunction(
        std::declval<QarnFramework::QarnDataType>()))>("Qarn.GetNameFunction");
}

auto QarnFramework::Qarn::Languages() -> decltype(std::declval<QarnFramework::Qarn&>().Languages()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().Languages())>("Qarn.Languages");
}

auto QarnFramework::Qarn::MenuSettings() -> decltype(std::declval<QarnFramework::Qarn&>().MenuSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().MenuSettings())>("Qarn.MenuSettings");
}

auto QarnFramework::Qarn::QuestSettings() -> decltype(std::declval<QarnFramework::Qarn&>().QuestSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().QuestSettings())>("Qarn.QuestSettings");
}

auto QarnFramework::Qarn::RegistryOf(QarnFramework::QarnDataType a0)
    -> decltype(std::declval<QarnFramework::Qarn&>().RegistryOf(std::declval<QarnFramework::QarnDataType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().RegistryOf(
        std::declval<QarnFramework::QarnDataType>()))>("Qarn.RegistryOf");
}

auto QarnFramework::Qarn::SaveGameMenu() -> decltype(std::declval<QarnFramework::Qarn&>().SaveGameMenu()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Qarn&>().SaveGameMenu())>("Qarn.SaveGameMenu");
}
