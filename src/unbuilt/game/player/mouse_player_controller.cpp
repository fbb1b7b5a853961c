/*
 * Passes settings data on to a base class and routes the controller's cursor and frame methods to
 * Unbuilt::Result, each with its own Class.Method text. The controller bodies call neither one
 * another nor the settings class, so OnDisabled, for one, does not go through ClearCursor.
 */
#include "framework/game/player/mouse_player_controller.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MousePlayerControlSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MousePlayerControlSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier names the base version directly; a plain SetData(a0) would find
    // this class's own method first and call itself without end.
    BaseData::SetData(a0);
}

auto QarnFramework::MousePlayerController::ClearCursor()
    -> decltype(std::declval<QarnFramework::MousePlayerController&>().ClearCursor()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MousePlayerController&>().ClearCursor())>(
        "MousePlayerController.ClearCursor");
}

auto QarnFramework::MousePlayerController::OnDisabled()
    -> decltype(std::declval<QarnFramework::MousePlayerController&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MousePlayerController&>().OnDisabled())>(
        "MousePlayerController.OnDisabled");
}

auto QarnFramework::MousePlayerController::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::MousePlayerController&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MousePlayerController&>().OnFirstFrame())>(
        "MousePlayerController.OnFirstFrame");
}

auto QarnFramework::MousePlayerController::OnFrame()
    -> decltype(std::declval<QarnFramework::MousePlayerController&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MousePlayerController&>().OnFrame())>(
        "MousePlayerController.OnFrame");
}
