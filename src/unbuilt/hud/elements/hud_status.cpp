/*
 * Defines click checking, label creation and data loading for HUDStatus. CheckClick and
 * CreateLabels return Unbuilt::Result, while SetData starts a chain: HUDElement::SetData, then
 * CoreHUDElement::SetData.
 */
#include "framework/hud/elements/hud_status.h"

#include "unbuilt/unbuilt.h"

// The bool reference comes last and needs bool& in declval, because an rvalue bool would not bind
// to it.
auto QarnFramework::HUDStatus::CheckClick(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector2 a1, float a2,
                                          bool& a3)
    -> decltype(std::declval<QarnFramework::HUDStatus&>().CheckClick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector2>(),
        std::declval<float>(), std::declval<bool&>())) {
    // a3 is not written, so a caller that starts with false still sees false.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDStatus&>().CheckClick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector2>(),
        std::declval<float>(), std::declval<bool&>()))>("HUDStatus.CheckClick");
}

// The label list is the one parameter taken by reference; the handles and the Rect come by value.
auto QarnFramework::HUDStatus::CreateLabels(Foundation::Ref<QarnFramework::GUIBox> a0,
                                            Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                            Engine::Rect a2, Foundation::Ref<QarnFramework::Combatant> a3)
    -> decltype(std::declval<QarnFramework::HUDStatus&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // No label is appended to a1, so callers must not assume that the list has grown after the
    // call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDStatus&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("HUDStatus.CreateLabels");
}

auto QarnFramework::HUDStatus::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HUDStatus&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Names the direct step to HUDElement; calling CoreHUDElement from here would skip anything
    // added to HUDElement::SetData.
    HUDElement::SetData(a0);
}
