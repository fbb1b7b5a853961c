/*
 * Routes the flying text callbacks and the colour setter to Unbuilt::Result, passing a label that
 * names the method. None of them touches a member of the object, so an earlier SetColor has no
 * effect on what OnDrawGUI does here.
 */
#include "framework/gui/pointer/flying_text.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::FlyingText::EventEnded() -> decltype(std::declval<QarnFramework::FlyingText&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingText&>().EventEnded())>("FlyingText.EventEnded");
}

// The return type is taken from the class declaration through decltype, so a change of type there
// carries over without an edit here.
auto QarnFramework::FlyingText::OnDestroyed() -> decltype(std::declval<QarnFramework::FlyingText&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingText&>().OnDestroyed())>(
        "FlyingText.OnDestroyed");
}

auto QarnFramework::FlyingText::OnDrawGUI() -> decltype(std::declval<QarnFramework::FlyingText&>().OnDrawGUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingText&>().OnDrawGUI())>("FlyingText.OnDrawGUI");
}

auto QarnFramework::FlyingText::OnFrame() -> decltype(std::declval<QarnFramework::FlyingText&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingText&>().OnFrame())>("FlyingText.OnFrame");
}

auto QarnFramework::FlyingText::SetColor(Engine::Color a0)
    -> decltype(std::declval<QarnFramework::FlyingText&>().SetColor(std::declval<Engine::Color>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FlyingText&>().SetColor(
        std::declval<Engine::Color>()))>("FlyingText.SetColor");
}
