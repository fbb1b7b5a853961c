#include "framework/hud/core/multi_hud_content.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::MultiHUDContent::CreateObjects(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                   Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::MultiHUDContent&>().CreateObjects(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiHUDContent&>().CreateObjects(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "MultiHUDContent.CreateObjects");
}

auto QarnFramework::MultiHUDContent::Show() -> decltype(std::declval<QarnFramework::MultiHUDContent&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiHUDContent&>().Show())>("MultiHUDContent.Show");
}
