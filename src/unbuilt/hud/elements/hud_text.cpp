/*
 * Defines the same three operations for HUDText as HUDStatus has, with matching parameters but
 * separate labels. CheckClick and CreateLabels go to Unbuilt::Result; SetData goes to
 * HUDElement::SetData. HUDText does not call HUDStatus, so a signature change has to be made in
 * both classes to keep them alike.
 */
#include "framework/hud/elements/hud_text.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::HUDText::CheckClick(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector2 a1, float a2,
                                        bool& a3)
    -> decltype(std::declval<QarnFramework::HUDText&>().CheckClick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector2>(),
        std::declval<float>(), std::declval<bool&>())) {
    // The flag a3 stays as the caller set it, and the combatant, position and float are not
    // examined.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDText&>().CheckClick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector2>(),
        std::declval<float>(), std::declval<bool&>()))>("HUDText.CheckClick");
}

// The nested closing brackets belong to a List of Ref of BaseLabel; the & after them must be
// repeated in declval so that the list is treated as an lvalue.
auto QarnFramework::HUDText::CreateLabels(Foundation::Ref<QarnFramework::GUIBox> a0,
                                          Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                          Engine::Rect a2, Foundation::Ref<QarnFramework::Combatant> a3)
    -> decltype(std::declval<QarnFramework::HUDText&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDText&>().CreateLabels(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("HUDText.CreateLabels");
}

auto QarnFramework::HUDText::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HUDText&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Unqualified, this call would resolve to HUDText::SetData itself and recurse until the stack
    // runs out.
    HUDElement::SetData(a0);
}
