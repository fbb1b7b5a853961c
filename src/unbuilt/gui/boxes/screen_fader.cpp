/*
 * ScreenFader methods each return Unbuilt::Result for their own label, with the type read from the
 * header. They share no state in these bodies, so Tick does not depend on an earlier FadeScreen or
 * CreateObject.
 */
#include "framework/gui/boxes/screen_fader.h"

#include "unbuilt/unbuilt.h"

QarnFramework::ScreenFader::ScreenFader() {}

// Unlike ImageFader::Tick, this one takes no float, so the two cannot be called in the same way.
auto QarnFramework::ScreenFader::Tick() -> decltype(std::declval<QarnFramework::ScreenFader&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ScreenFader&>().Tick())>("ScreenFader.Tick");
}

auto QarnFramework::ScreenFader::FadeScreen(Foundation::Ref<QarnFramework::FadeColorSettings> a0)
    -> decltype(std::declval<QarnFramework::ScreenFader&>().FadeScreen(
        std::declval<Foundation::Ref<QarnFramework::FadeColorSettings>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ScreenFader&>().FadeScreen(
        std::declval<Foundation::Ref<QarnFramework::FadeColorSettings>>()))>("ScreenFader.FadeScreen");
}

// The declval argument repeats the parameter type, so a change to the parameter must be made in
// the signature, the trailing type and the body.
auto QarnFramework::ScreenFader::CreateObject(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ScreenFader&>().CreateObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ScreenFader&>().CreateObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ScreenFader.CreateObject");
}

auto QarnFramework::ScreenFader::ShowGUI() -> decltype(std::declval<QarnFramework::ScreenFader&>().ShowGUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ScreenFader&>().ShowGUI())>("ScreenFader.ShowGUI");
}
