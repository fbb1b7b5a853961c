/*
 * The method bodies here all have one form: a fixed "PlayerHandler.X" label goes to
 * Unbuilt::Result, and what comes back is returned. Return types are not spelled out; both the
 * signature and the template argument use decltype to ask for the type the header declares, so a
 * return type changed in the header carries over without an edit. No method calls another, reads a
 * member or uses the value of an argument, so these bodies impose no call order.
 */
#include "framework/game/state/player_handler.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is an unevaluated operand, so naming Init in its own signature causes
// no recursion and only reads its type. This needs the header to state the return type outright,
// since a deduced auto has no type before its definition.
auto QarnFramework::PlayerHandler::Init() -> decltype(std::declval<QarnFramework::PlayerHandler&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().Init())>("PlayerHandler.Init");
}

auto QarnFramework::PlayerHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("PlayerHandler.LoadGame");
}

auto QarnFramework::PlayerHandler::SaveGame() -> decltype(std::declval<QarnFramework::PlayerHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().SaveGame())>(
        "PlayerHandler.SaveGame");
}

auto QarnFramework::PlayerHandler::ChangePlayer(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::PlayerHandler&>().ChangePlayer(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().ChangePlayer(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PlayerHandler.ChangePlayer");
}

auto QarnFramework::PlayerHandler::IsPlayerGroup(Foundation::Ref<QarnFramework::Group> a0)
    -> decltype(std::declval<QarnFramework::PlayerHandler&>().IsPlayerGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().IsPlayerGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>()))>("PlayerHandler.IsPlayerGroup");
}

auto QarnFramework::PlayerHandler::SetPlayer(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::PlayerHandler&>().SetPlayer(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().SetPlayer(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>("PlayerHandler.SetPlayer");
}

// The argument types listed in decltype select the overload. With these five the type comes from
// this SpawnPlayer, with a lone int from the other one, so the list must stay in step with the
// parameters.
auto QarnFramework::PlayerHandler::SpawnPlayer(Engine::Vector3 a0, bool a1, float a2, bool a3, Engine::Vector3 a4)
    -> decltype(std::declval<QarnFramework::PlayerHandler&>().SpawnPlayer(std::declval<Engine::Vector3>(),
                                                                          std::declval<bool>(), std::declval<float>(),
                                                                          std::declval<bool>(),
                                                                          std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().SpawnPlayer(
        std::declval<Engine::Vector3>(), std::declval<bool>(), std::declval<float>(), std::declval<bool>(),
        std::declval<Engine::Vector3>()))>("PlayerHandler.SpawnPlayer");
}

auto QarnFramework::PlayerHandler::SpawnPlayer(int a0)
    -> decltype(std::declval<QarnFramework::PlayerHandler&>().SpawnPlayer(std::declval<int>())) {
    // Both SpawnPlayer overloads pass the same label, so the label alone does not tell which one
    // was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlayerHandler&>().SpawnPlayer(std::declval<int>()))>(
        "PlayerHandler.SpawnPlayer");
}
