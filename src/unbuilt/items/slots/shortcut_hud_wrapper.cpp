/*
 * Routes the two HUD wrapper calls to Unbuilt::Result, passing a text label that names the member
 * called. The return types are taken from the class declaration through decltype, so a changed
 * return type there is followed here without an edit. Changed parameter types are not: they are
 * spelled out in the signature, the trailing type and the body.
 */
#include "framework/items/slots/shortcut_hud_wrapper.h"

#include "unbuilt/unbuilt.h"

// a2 is the caller's own variable and is not assigned here: a caller that passes in true still
// holds true afterwards, so it must be set before the call.
auto QarnFramework::ShortcutHUDWrapper::CheckClick(Engine::Vector2 a0, float a1, bool& a2)
    -> decltype(std::declval<QarnFramework::ShortcutHUDWrapper&>().CheckClick(std::declval<Engine::Vector2>(),
                                                                              std::declval<float>(),
                                                                              std::declval<bool&>())) {
    // The CheckClick call inside decltype is an unevaluated operand, used just for its type, so
    // this does not recurse.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShortcutHUDWrapper&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>()))>(
        "ShortcutHUDWrapper.CheckClick");
}

// a3 is a non-const reference, hence declval<Engine::Rect&>: a plain declval<Engine::Rect> gives
// an rvalue, which cannot bind to it. The rectangle keeps the caller's values.
auto QarnFramework::ShortcutHUDWrapper::CreateHUDContent(Foundation::Ref<QarnFramework::GUIBox> a0, bool a1, bool a2,
                                                         Engine::Rect& a3)
    -> decltype(std::declval<QarnFramework::ShortcutHUDWrapper&>().CreateHUDContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Engine::Rect&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ShortcutHUDWrapper&>().CreateHUDContent(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Engine::Rect&>()))>("ShortcutHUDWrapper.CreateHUDContent");
}
