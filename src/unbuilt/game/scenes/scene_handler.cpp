/*
 * Forwards SceneHandler's save, lookup, zone and drop calls to Unbuilt::Result. In each method the
 * trailing decltype reads the return type from the class declaration, the same expression is
 * repeated as the template argument, and a "Class.Method" string goes along as the only runtime
 * argument. The methods do not call one another and touch no member state here, so these bodies
 * impose no call order among themselves.
 */
#include "framework/game/scenes/scene_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SceneHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The template argument repeats the signature's decltype expression. Change a parameter type
    // in one and the other must follow, or the two may resolve to different overloads or fail to
    // compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("SceneHandler.LoadGame");
}

// Not const-qualified, so this overload cannot be called through a const SceneHandler.
auto QarnFramework::SceneHandler::SaveGame() -> decltype(std::declval<QarnFramework::SceneHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().SaveGame())>("SceneHandler.SaveGame");
}

// The key is taken by const reference, so literals and temporaries are accepted. The std::__cxx11
// spelling is libstdc++'s name for std::string under its newer ABI, which ties this definition to
// that library.
auto QarnFramework::SceneHandler::GetObjectSelectedData(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().GetObjectSelectedData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().GetObjectSelectedData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SceneHandler.GetObjectSelectedData");
}

// This getter makes no call to ObjectVariablesExist, so a caller that needs an existence test has
// to make it separately.
auto QarnFramework::SceneHandler::GetObjectVariables(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().GetObjectVariables(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().GetObjectVariables(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SceneHandler.GetObjectVariables");
}

auto QarnFramework::SceneHandler::GetScenePosition(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().GetScenePosition(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // declval of a const reference type gives a const lvalue, which matches how a0 is declared and
    // so selects this same overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().GetScenePosition(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SceneHandler.GetScenePosition");
}

// Takes the same kind of key as GetObjectVariables, but the two bodies share no lookup code; a
// change to one does not carry over to the other.
auto QarnFramework::SceneHandler::ObjectVariablesExist(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().ObjectVariablesExist(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().ObjectVariablesExist(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SceneHandler.ObjectVariablesExist");
}

// The vector comes in by value, so the caller's copy cannot be altered through a0.
auto QarnFramework::SceneHandler::GetLevelZone(Engine::Vector3 a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().GetLevelZone(std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().GetLevelZone(
        std::declval<Engine::Vector3>()))>("SceneHandler.GetLevelZone");
}

// Counterpart by name and key type to GetObjectSelectedData, with the same independence: neither
// body calls the other.
auto QarnFramework::SceneHandler::ObjectSelectedDataExist(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().ObjectSelectedDataExist(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().ObjectSelectedDataExist(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SceneHandler.ObjectSelectedDataExist");
}

// a1 and a2 have the same type, so swapping them at a call site compiles without a diagnostic.
// Keep the argument order in step with the class declaration.
auto QarnFramework::SceneHandler::Drop(Foundation::Ref<QarnFramework::IShortcut> a0, Engine::Vector3 a1,
                                       Engine::Vector3 a2, float a3)
    -> decltype(std::declval<QarnFramework::SceneHandler&>().Drop(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<Engine::Vector3>(),
        std::declval<Engine::Vector3>(), std::declval<float>())) {
    // The four declval operands must stay in parameter order, because overload resolution matches
    // them by position: shortcut, vector, vector, float.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SceneHandler&>().Drop(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<Engine::Vector3>(),
        std::declval<Engine::Vector3>(), std::declval<float>()))>("SceneHandler.Drop");
}
