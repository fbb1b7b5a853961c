#include "framework/journal/bestiary/bestiary_handler.h"

#include "unbuilt/unbuilt.h"

QarnFramework::BestiaryHandler::BestiaryHandler() {}

auto QarnFramework::BestiaryHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BestiaryHandler.LoadGame");
}

auto QarnFramework::BestiaryHandler::SaveGame()
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().SaveGame())>(
        "BestiaryHandler.SaveGame");
}

auto QarnFramework::BestiaryHandler::CreateKey(Foundation::Ref<QarnFramework::Combatant> a0) const
    -> decltype(std::declval<const QarnFramework::BestiaryHandler&>().CreateKey(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BestiaryHandler&>().CreateKey(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BestiaryHandler.CreateKey");
}

auto QarnFramework::BestiaryHandler::GetEntry(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0) const
    -> decltype(std::declval<const QarnFramework::BestiaryHandler&>().GetEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BestiaryHandler&>().GetEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BestiaryHandler.GetEntry");
}

auto QarnFramework::BestiaryHandler::SetAttackAttribute(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().SetAttackAttribute(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().SetAttackAttribute(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "BestiaryHandler.SetAttackAttribute");
}

auto QarnFramework::BestiaryHandler::SetDefenceAttribute(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().SetDefenceAttribute(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().SetDefenceAttribute(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "BestiaryHandler.SetDefenceAttribute");
}

auto QarnFramework::BestiaryHandler::Clear() -> decltype(std::declval<QarnFramework::BestiaryHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().Clear())>("BestiaryHandler.Clear");
}

auto QarnFramework::BestiaryHandler::SetComplete(Foundation::Ref<QarnFramework::Combatant> a0,
                                                 Foundation::List<int> const& a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().SetComplete(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::List<int> const&>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().SetComplete(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::List<int> const&>(),
        std::declval<bool>(), std::declval<bool>()))>("BestiaryHandler.SetComplete");
}

auto QarnFramework::BestiaryHandler::UseInBattleAI() const
    -> decltype(std::declval<const QarnFramework::BestiaryHandler&>().UseInBattleAI()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BestiaryHandler&>().UseInBattleAI())>(
        "BestiaryHandler.UseInBattleAI");
}

auto QarnFramework::BestiaryHandler::Attack(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().Attack(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().Attack(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BestiaryHandler.Attack");
}

auto QarnFramework::BestiaryHandler::AttackedBy(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().AttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().AttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BestiaryHandler.AttackedBy");
}

auto QarnFramework::BestiaryHandler::Encounter(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().Encounter(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().Encounter(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BestiaryHandler.Encounter");
}

auto QarnFramework::BestiaryHandler::Killed(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BestiaryHandler&>().Killed(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryHandler&>().Killed(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BestiaryHandler.Killed");
}
