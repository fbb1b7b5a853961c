#include "framework/hud/information/information_hud_content.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InformationHUDContent::CheckClick(Engine::Vector2 a0, float a1, bool& a2, bool& a3)
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>(), std::declval<bool&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>(), std::declval<bool&>()))>(
        "InformationHUDContent.CheckClick");
}

auto QarnFramework::InformationHUDContent::CheckDrop(Foundation::Ref<QarnFramework::DragInfo> a0, Engine::Vector2 a1,
                                                     QarnFramework::GUIBoxAudioType& a2)
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>()))>("InformationHUDContent.CheckDrop");
}

auto QarnFramework::InformationHUDContent::Clear()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().Clear())>(
        "InformationHUDContent.Clear");
}

auto QarnFramework::InformationHUDContent::Closed()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().Closed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().Closed())>(
        "InformationHUDContent.Closed");
}

auto QarnFramework::InformationHUDContent::CreateNewUI()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().CreateNewUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().CreateNewUI())>(
        "InformationHUDContent.CreateNewUI");
}

auto QarnFramework::InformationHUDContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InformationHUDContent.Init");
}

auto QarnFramework::InformationHUDContent::RegisterChanges()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().RegisterChanges()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().RegisterChanges())>(
        "InformationHUDContent.RegisterChanges");
}

auto QarnFramework::InformationHUDContent::ShowAfter()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().ShowAfter()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().ShowAfter())>(
        "InformationHUDContent.ShowAfter");
}

auto QarnFramework::InformationHUDContent::ShowBefore()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().ShowBefore()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().ShowBefore())>(
        "InformationHUDContent.ShowBefore");
}

auto QarnFramework::InformationHUDContent::ShowWindow()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().ShowWindow())>(
        "InformationHUDContent.ShowWindow");
}

auto QarnFramework::InformationHUDContent::Tick()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().Tick())>(
        "InformationHUDContent.Tick");
}

auto QarnFramework::InformationHUDContent::UnregisterChanges()
    -> decltype(std::declval<QarnFramework::InformationHUDContent&>().UnregisterChanges()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InformationHUDContent&>().UnregisterChanges())>(
        "InformationHUDContent.UnregisterChanges");
}
