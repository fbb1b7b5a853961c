/*
 * Defines the MultiHUDContent methods for creating objects, showing, resizing and updating
 * shortcuts. Each returns Unbuilt::Result for its declared return type and a label, without using
 * its arguments. They do not call one another, so Show does not create objects and RecalculateSize
 * does not refresh shortcuts.
 */
#include "framework/hud/core/multi_hud_content.h"

#include "unbuilt/unbuilt.h"

// Both parameters are handles but to different types, GUIBox and WorldObject, so their order is
// normally checked at compile time.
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

// Both rectangles have the same type and come by value: a swapped pair compiles, and the caller's
// rectangles stay unchanged.
auto QarnFramework::MultiHUDContent::RecalculateSize(Engine::Rect a0, Engine::Rect a1)
    -> decltype(std::declval<QarnFramework::MultiHUDContent&>().RecalculateSize(std::declval<Engine::Rect>(),
                                                                                std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiHUDContent&>().RecalculateSize(
        std::declval<Engine::Rect>(), std::declval<Engine::Rect>()))>("MultiHUDContent.RecalculateSize");
}

// The five declval types repeat the parameters in order, and adding or removing a parameter means
// editing three places: the list, the trailing return type and the template argument below.
auto QarnFramework::MultiHUDContent::UpdateShortcut(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                    Foundation::Ref<QarnFramework::IShortcut> a1,
                                                    Foundation::Ref<QarnFramework::Combatant> a2, Engine::Rect a3,
                                                    Engine::Rect a4)
    -> decltype(std::declval<QarnFramework::MultiHUDContent&>().UpdateShortcut(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Rect>(),
        std::declval<Engine::Rect>())) {
    // Only the type of this call expression is used; the handles and rectangles inside it are not
    // created at run time.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MultiHUDContent&>().UpdateShortcut(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Rect>(),
        std::declval<Engine::Rect>()))>("MultiHUDContent.UpdateShortcut");
}
