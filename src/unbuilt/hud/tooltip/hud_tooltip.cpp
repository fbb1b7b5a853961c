#include "framework/hud/tooltip/hud_tooltip.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::HUDTooltip::CreateLabelsEditor(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                   Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>& a1,
                                                   Engine::Rect a2, Foundation::Ref<QarnFramework::Combatant> a3)
    -> decltype(std::declval<QarnFramework::HUDTooltip&>().CreateLabelsEditor(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::HUDTooltip&>().CreateLabelsEditor(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BaseLabel>>&>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("HUDTooltip.CreateLabelsEditor");
}

auto QarnFramework::HUDTooltip::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HUDTooltip&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    HUDElement::SetData(a0);
}
