/*
 * Forwards GameHandler's session, timing, scene and query calls to Unbuilt::Result. Each
 * definition takes its return type from the class declaration and adds a "GameHandler.Method"
 * label; the parameters serve to pick the overload. No method calls another, so sequences such as
 * initializing, starting a game and ticking are not chained in these bodies and are left to
 * callers.
 */
#include "framework/game/state/game_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The call inside decltype is unevaluated, so nothing is loaded as a result of writing it
    // there.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GameHandler.LoadGame");
}

// Makes no call to LoadGame and shares no key names with it in these bodies.
auto QarnFramework::GameHandler::SaveGame() -> decltype(std::declval<QarnFramework::GameHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().SaveGame())>("GameHandler.SaveGame");
}

auto QarnFramework::GameHandler::ActiveGroup() -> decltype(std::declval<QarnFramework::GameHandler&>().ActiveGroup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().ActiveGroup())>(
        "GameHandler.ActiveGroup");
}

// Resolved apart from DeltaTime; neither value is computed from the other here.
auto QarnFramework::GameHandler::DeltaBattleTime()
    -> decltype(std::declval<QarnFramework::GameHandler&>().DeltaBattleTime()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().DeltaBattleTime())>(
        "GameHandler.DeltaBattleTime");
}

auto QarnFramework::GameHandler::DeltaTime() -> decltype(std::declval<QarnFramework::GameHandler&>().DeltaTime()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().DeltaTime())>("GameHandler.DeltaTime");
}

// The argument is an int, so a floating-point value passed by a caller is truncated toward zero
// first: 2.9 arrives as 2.
auto QarnFramework::GameHandler::GetExchangeRate(int a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().GetExchangeRate(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().GetExchangeRate(std::declval<int>()))>(
        "GameHandler.GetExchangeRate");
}

auto QarnFramework::GameHandler::GetPlayer() -> decltype(std::declval<QarnFramework::GameHandler&>().GetPlayer()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().GetPlayer())>("GameHandler.GetPlayer");
}

// Takes a float, so a double argument is narrowed to float precision before it arrives.
auto QarnFramework::GameHandler::GetTimeString(float a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().GetTimeString(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().GetTimeString(std::declval<float>()))>(
        "GameHandler.GetTimeString");
}

// A bare bool parameter accepts pointers and integers through implicit conversion; for example,
// Clear(2) arrives as true.
auto QarnFramework::GameHandler::Clear(bool a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().Clear(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().Clear(std::declval<bool>()))>(
        "GameHandler.Clear");
}

// Does not call Clear, so initialization here does not include a reset through that method.
auto QarnFramework::GameHandler::Init() -> decltype(std::declval<QarnFramework::GameHandler&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().Init())>("GameHandler.Init");
}

// Does not go through SceneLoaded or SceneNameLoaded; those are separate entry points.
auto QarnFramework::GameHandler::LoadAllActiveScenes()
    -> decltype(std::declval<QarnFramework::GameHandler&>().LoadAllActiveScenes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().LoadAllActiveScenes())>(
        "GameHandler.LoadAllActiveScenes");
}

auto QarnFramework::GameHandler::SceneLoaded() -> decltype(std::declval<QarnFramework::GameHandler&>().SceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().SceneLoaded())>(
        "GameHandler.SceneLoaded");
}

// Unlike SceneLoaded, it receives a name, by const reference, so the caller's string is neither
// copied nor modifiable through a0.
auto QarnFramework::GameHandler::SceneNameLoaded(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().SceneNameLoaded(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().SceneNameLoaded(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "GameHandler.SceneNameLoaded");
}

// No range check is made on the int here, so an out-of-range value is not rejected at this point.
auto QarnFramework::GameHandler::SetLanguage(int a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().SetLanguage(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().SetLanguage(std::declval<int>()))>(
        "GameHandler.SetLanguage");
}

// Takes no elapsed time, and this body does not read DeltaTime or DeltaBattleTime either.
auto QarnFramework::GameHandler::Tick() -> decltype(std::declval<QarnFramework::GameHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().Tick())>("GameHandler.Tick");
}

auto QarnFramework::GameHandler::LoadMainMenuScene()
    -> decltype(std::declval<QarnFramework::GameHandler&>().LoadMainMenuScene()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().LoadMainMenuScene())>(
        "GameHandler.LoadMainMenuScene");
}

// Calls neither Clear nor Init, so a caller cannot assume from this body that either has run.
auto QarnFramework::GameHandler::NewGame(bool a0)
    -> decltype(std::declval<QarnFramework::GameHandler&>().NewGame(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().NewGame(std::declval<bool>()))>(
        "GameHandler.NewGame");
}

// Within GameHandler's scope the plain name Camera finds this method first, so a type with the
// same name must be written with its namespace.
auto QarnFramework::GameHandler::Camera() -> decltype(std::declval<QarnFramework::GameHandler&>().Camera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().Camera())>("GameHandler.Camera");
}

// Three bools in a row are easy to swap: PauseGame(true, false, false) and PauseGame(false, true,
// false) both compile. Check the order against the class declaration at each call.
auto QarnFramework::GameHandler::PauseGame(bool a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GameHandler&>().PauseGame(std::declval<bool>(), std::declval<bool>(),
                                                                      std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().PauseGame(
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>("GameHandler.PauseGame");
}

// Not triggered by NewGame or SceneLoaded in these bodies; it runs when called directly.
auto QarnFramework::GameHandler::CallStartEvent()
    -> decltype(std::declval<QarnFramework::GameHandler&>().CallStartEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GameHandler&>().CallStartEvent())>(
        "GameHandler.CallStartEvent");
}
