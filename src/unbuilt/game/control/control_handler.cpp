#include "framework/game/control/control_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ControlHandler::AddCameraControl(Foundation::Ref<Engine::Component> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().AddCameraControl(
        std::declval<Foundation::Ref<Engine::Component>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().AddCameraControl(
        std::declval<Foundation::Ref<Engine::Component>>()))>("ControlHandler.AddCameraControl");
}

auto QarnFramework::ControlHandler::AddCameraEvent(Foundation::Ref<QarnFramework::CameraEvent> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().AddCameraEvent(
        std::declval<Foundation::Ref<QarnFramework::CameraEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().AddCameraEvent(
        std::declval<Foundation::Ref<QarnFramework::CameraEvent>>()))>("ControlHandler.AddCameraEvent");
}

auto QarnFramework::ControlHandler::AddPlayerControl(Foundation::Ref<Engine::Component> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().AddPlayerControl(
        std::declval<Foundation::Ref<Engine::Component>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().AddPlayerControl(
        std::declval<Foundation::Ref<Engine::Component>>()))>("ControlHandler.AddPlayerControl");
}

auto QarnFramework::ControlHandler::Blocked() -> decltype(std::declval<QarnFramework::ControlHandler&>().Blocked()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().Blocked())>(
        "ControlHandler.Blocked");
}

auto QarnFramework::ControlHandler::CameraBlocked()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().CameraBlocked()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().CameraBlocked())>(
        "ControlHandler.CameraBlocked");
}

auto QarnFramework::ControlHandler::CameraControlType()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().CameraControlType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().CameraControlType())>(
        "ControlHandler.CameraControlType");
}

auto QarnFramework::ControlHandler::CanInteract()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().CanInteract()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().CanInteract())>(
        "ControlHandler.CanInteract");
}

auto QarnFramework::ControlHandler::CheckInteractionController(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().CheckInteractionController(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().CheckInteractionController(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ControlHandler.CheckInteractionController");
}

auto QarnFramework::ControlHandler::Clear() -> decltype(std::declval<QarnFramework::ControlHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().Clear())>("ControlHandler.Clear");
}

auto QarnFramework::ControlHandler::ClearCameraEvents()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().ClearCameraEvents()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().ClearCameraEvents())>(
        "ControlHandler.ClearCameraEvents");
}

auto QarnFramework::ControlHandler::ClearInBattle()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().ClearInBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().ClearInBattle())>(
        "ControlHandler.ClearInBattle");
}

auto QarnFramework::ControlHandler::EnableCameraControls(bool a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().EnableCameraControls(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().EnableCameraControls(
        std::declval<bool>()))>("ControlHandler.EnableCameraControls");
}

auto QarnFramework::ControlHandler::EnablePlayerControls(bool a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().EnablePlayerControls(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().EnablePlayerControls(
        std::declval<bool>()))>("ControlHandler.EnablePlayerControls");
}

auto QarnFramework::ControlHandler::InitCursor()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().InitCursor()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().InitCursor())>(
        "ControlHandler.InitCursor");
}

auto QarnFramework::ControlHandler::InteractionController()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().InteractionController()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().InteractionController())>(
        "ControlHandler.InteractionController");
}

auto QarnFramework::ControlHandler::InteractionsAvailable(
    QarnFramework::InteractionType a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().InteractionsAvailable(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().InteractionsAvailable(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ControlHandler.InteractionsAvailable");
}

auto QarnFramework::ControlHandler::IsCameraTargetTransition()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().IsCameraTargetTransition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().IsCameraTargetTransition())>(
        "ControlHandler.IsCameraTargetTransition");
}

auto QarnFramework::ControlHandler::MenuBlocked()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().MenuBlocked()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().MenuBlocked())>(
        "ControlHandler.MenuBlocked");
}

auto QarnFramework::ControlHandler::PlayerControlType()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().PlayerControlType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().PlayerControlType())>(
        "ControlHandler.PlayerControlType");
}

auto QarnFramework::ControlHandler::RemoveCameraControl(Foundation::Ref<Engine::Component> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().RemoveCameraControl(
        std::declval<Foundation::Ref<Engine::Component>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().RemoveCameraControl(
        std::declval<Foundation::Ref<Engine::Component>>()))>("ControlHandler.RemoveCameraControl");
}

auto QarnFramework::ControlHandler::RemoveCameraEvent(Foundation::Ref<QarnFramework::CameraEvent> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().RemoveCameraEvent(
        std::declval<Foundation::Ref<QarnFramework::CameraEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().RemoveCameraEvent(
        std::declval<Foundation::Ref<QarnFramework::CameraEvent>>()))>("ControlHandler.RemoveCameraEvent");
}

auto QarnFramework::ControlHandler::RemovePlayerControl(Foundation::Ref<Engine::Component> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().RemovePlayerControl(
        std::declval<Foundation::Ref<Engine::Component>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().RemovePlayerControl(
        std::declval<Foundation::Ref<Engine::Component>>()))>("ControlHandler.RemovePlayerControl");
}

auto QarnFramework::ControlHandler::ResetCameraControlTarget(
    Foundation::Ref<QarnFramework::CameraControlTargetTransition> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().ResetCameraControlTarget(
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().ResetCameraControlTarget(
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>()))>(
        "ControlHandler.ResetCameraControlTarget");
}

auto QarnFramework::ControlHandler::ResetCameraControlType()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().ResetCameraControlType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().ResetCameraControlType())>(
        "ControlHandler.ResetCameraControlType");
}

auto QarnFramework::ControlHandler::ResetControlledPlayer()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().ResetControlledPlayer()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().ResetControlledPlayer())>(
        "ControlHandler.ResetControlledPlayer");
}

auto QarnFramework::ControlHandler::ResetPlayerControlType()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().ResetPlayerControlType()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().ResetPlayerControlType())>(
        "ControlHandler.ResetPlayerControlType");
}

auto QarnFramework::ControlHandler::RestoreControl()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().RestoreControl()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().RestoreControl())>(
        "ControlHandler.RestoreControl");
}

auto QarnFramework::ControlHandler::SceneLoaded()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SceneLoaded())>(
        "ControlHandler.SceneLoaded");
}

auto QarnFramework::ControlHandler::SetBlockCamera(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockCamera(std::declval<int>(),
                                                                              std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockCamera(
        std::declval<int>(), std::declval<bool>()))>("ControlHandler.SetBlockCamera");
}

auto QarnFramework::ControlHandler::SetBlockControl(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockControl(std::declval<int>(),
                                                                               std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockControl(
        std::declval<int>(), std::declval<bool>()))>("ControlHandler.SetBlockControl");
}

auto QarnFramework::ControlHandler::SetBlockControlMaps(int a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockControlMaps(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockControlMaps(
        std::declval<int>()))>("ControlHandler.SetBlockControlMaps");
}

auto QarnFramework::ControlHandler::SetBlockMoveAI(int a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockMoveAI(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockMoveAI(
        std::declval<int>()))>("ControlHandler.SetBlockMoveAI");
}

auto QarnFramework::ControlHandler::SetBlockPlayer(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockPlayer(std::declval<int>(),
                                                                              std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetBlockPlayer(
        std::declval<int>(), std::declval<bool>()))>("ControlHandler.SetBlockPlayer");
}

auto QarnFramework::ControlHandler::SetCameraControlTarget(
    Foundation::Ref<Engine::WorldObject> a0, Foundation::Ref<QarnFramework::CameraControlTargetTransition> a1)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetCameraControlTarget(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetCameraControlTarget(
        std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Foundation::Ref<QarnFramework::CameraControlTargetTransition>>()))>(
        "ControlHandler.SetCameraControlTarget");
}

auto QarnFramework::ControlHandler::SetCameraControlType(QarnFramework::CameraControlType a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetCameraControlType(
        std::declval<QarnFramework::CameraControlType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetCameraControlType(
        std::declval<QarnFramework::CameraControlType>()))>("ControlHandler.SetCameraControlType");
}

auto QarnFramework::ControlHandler::SetChangingScene(int a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetChangingScene(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetChangingScene(
        std::declval<int>()))>("ControlHandler.SetChangingScene");
}

auto QarnFramework::ControlHandler::SetControlledPlayer(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetControlledPlayer(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetControlledPlayer(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ControlHandler.SetControlledPlayer");
}

auto QarnFramework::ControlHandler::SetEventBlock(int a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetEventBlock(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetEventBlock(std::declval<int>()))>(
        "ControlHandler.SetEventBlock");
}

auto QarnFramework::ControlHandler::SetInBattle(int a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetInBattle(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetInBattle(std::declval<int>()))>(
        "ControlHandler.SetInBattle");
}

auto QarnFramework::ControlHandler::SetMenuBlock(int a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetMenuBlock(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetMenuBlock(std::declval<int>()))>(
        "ControlHandler.SetMenuBlock");
}

auto QarnFramework::ControlHandler::SetPlayerControlType(QarnFramework::PlayerControlType a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetPlayerControlType(
        std::declval<QarnFramework::PlayerControlType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetPlayerControlType(
        std::declval<QarnFramework::PlayerControlType>()))>("ControlHandler.SetPlayerControlType");
}

auto QarnFramework::ControlHandler::SetShopBlock(int a0)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SetShopBlock(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SetShopBlock(std::declval<int>()))>(
        "ControlHandler.SetShopBlock");
}

auto QarnFramework::ControlHandler::SwitchBattleMenu(int a0, Foundation::Ref<QarnFramework::Combatant> a1, bool a2,
                                                     bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SwitchBattleMenu(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SwitchBattleMenu(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>()))>("ControlHandler.SwitchBattleMenu");
}

auto QarnFramework::ControlHandler::SwitchMember(int a0, Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::ControlHandler&>().SwitchMember(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().SwitchMember(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<bool>()))>("ControlHandler.SwitchMember");
}

auto QarnFramework::ControlHandler::Tick() -> decltype(std::declval<QarnFramework::ControlHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().Tick())>("ControlHandler.Tick");
}

auto QarnFramework::ControlHandler::UpdateMousePosition()
    -> decltype(std::declval<QarnFramework::ControlHandler&>().UpdateMousePosition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlHandler&>().UpdateMousePosition())>(
        "ControlHandler.UpdateMousePosition");
}
