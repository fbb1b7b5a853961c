#include "framework/gui/boxes/gui_box_content.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBoxContent::CheckClick(Engine::Vector2 a0, float a1, bool& a2, bool& a3)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckClick(std::declval<Engine::Vector2>(),
                                                                         std::declval<float>(), std::declval<bool&>(),
                                                                         std::declval<bool&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>(), std::declval<bool&>()))>(
        "GUIBoxContent.CheckClick");
}

auto QarnFramework::GUIBoxContent::CheckDrop(Foundation::Ref<QarnFramework::DragInfo> a0, Engine::Vector2 a1,
                                             QarnFramework::GUIBoxAudioType& a2)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>()))>("GUIBoxContent.CheckDrop");
}

auto QarnFramework::GUIBoxContent::CheckScrollKey()
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckScrollKey()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckScrollKey())>(
        "GUIBoxContent.CheckScrollKey");
}

auto QarnFramework::GUIBoxContent::CheckUnfocusedClick()
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckUnfocusedClick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().CheckUnfocusedClick())>(
        "GUIBoxContent.CheckUnfocusedClick");
}

auto QarnFramework::GUIBoxContent::Clear() -> decltype(std::declval<QarnFramework::GUIBoxContent&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().Clear())>("GUIBoxContent.Clear");
}

auto QarnFramework::GUIBoxContent::Closed() -> decltype(std::declval<QarnFramework::GUIBoxContent&>().Closed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().Closed())>("GUIBoxContent.Closed");
}

auto QarnFramework::GUIBoxContent::FocusGained()
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().FocusGained()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().FocusGained())>(
        "GUIBoxContent.FocusGained");
}

auto QarnFramework::GUIBoxContent::FocusLost() -> decltype(std::declval<QarnFramework::GUIBoxContent&>().FocusLost()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().FocusLost())>(
        "GUIBoxContent.FocusLost");
}

auto QarnFramework::GUIBoxContent::GetInBoxPosition(Engine::Vector2& a0)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().GetInBoxPosition(std::declval<Engine::Vector2&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().GetInBoxPosition(
        std::declval<Engine::Vector2&>()))>("GUIBoxContent.GetInBoxPosition");
}

auto QarnFramework::GUIBoxContent::GetOutOfBoxPosition(Engine::Vector2& a0)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().GetOutOfBoxPosition(std::declval<Engine::Vector2&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().GetOutOfBoxPosition(
        std::declval<Engine::Vector2&>()))>("GUIBoxContent.GetOutOfBoxPosition");
}

auto QarnFramework::GUIBoxContent::GetTabTooltip(Engine::Vector2 a0, QarnFramework::TabRow const& a1)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().GetTabTooltip(
        std::declval<Engine::Vector2>(), std::declval<QarnFramework::TabRow const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().GetTabTooltip(
        std::declval<Engine::Vector2>(), std::declval<QarnFramework::TabRow const&>()))>("GUIBoxContent.GetTabTooltip");
}

auto QarnFramework::GUIBoxContent::InBox(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().InBox(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().InBox(
        std::declval<Engine::Vector2>()))>("GUIBoxContent.InBox");
}

auto QarnFramework::GUIBoxContent::InContentBounds(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().InContentBounds(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().InContentBounds(
        std::declval<Engine::Vector2>()))>("GUIBoxContent.InContentBounds");
}

auto QarnFramework::GUIBoxContent::InitTabs(QarnFramework::TabRow& a0, Engine::Rect& a1, float& a2)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().InitTabs(std::declval<QarnFramework::TabRow&>(),
                                                                       std::declval<Engine::Rect&>(),
                                                                       std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().InitTabs(
        std::declval<QarnFramework::TabRow&>(), std::declval<Engine::Rect&>(), std::declval<float&>()))>(
        "GUIBoxContent.InitTabs");
}

auto QarnFramework::GUIBoxContent::IsContentVisible(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().IsContentVisible(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().IsContentVisible(
        std::declval<Engine::Rect>()))>("GUIBoxContent.IsContentVisible");
}

auto QarnFramework::GUIBoxContent::IsInterfaceTick()
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().IsInterfaceTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().IsInterfaceTick())>(
        "GUIBoxContent.IsInterfaceTick");
}

auto QarnFramework::GUIBoxContent::OutOfBoxClick(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().OutOfBoxClick(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().OutOfBoxClick(
        std::declval<Engine::Vector2>()))>("GUIBoxContent.OutOfBoxClick");
}

auto QarnFramework::GUIBoxContent::StartTextTyping()
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().StartTextTyping()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().StartTextTyping())>(
        "GUIBoxContent.StartTextTyping");
}

auto QarnFramework::GUIBoxContent::TextTypingFinished()
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().TextTypingFinished()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().TextTypingFinished())>(
        "GUIBoxContent.TextTypingFinished");
}

auto QarnFramework::GUIBoxContent::TextTypingTick(Foundation::Ref<QarnFramework::MultiContent> a0)
    -> decltype(std::declval<QarnFramework::GUIBoxContent&>().TextTypingTick(
        std::declval<Foundation::Ref<QarnFramework::MultiContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().TextTypingTick(
        std::declval<Foundation::Ref<QarnFramework::MultiContent>>()))>("GUIBoxContent.TextTypingTick");
}

auto QarnFramework::GUIBoxContent::Tick() -> decltype(std::declval<QarnFramework::GUIBoxContent&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBoxContent&>().Tick())>("GUIBoxContent.Tick");
}
