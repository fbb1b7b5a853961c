#include "framework/core/access/group_access_handler.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::GroupAccessHandler, Managed) {}

auto QarnFramework::GroupAccessHandler::ChangeBattle(Foundation::Ref<QarnFramework::Group> a0,
                                                     Foundation::Ref<QarnFramework::Combatant> a1,
                                                     Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeBattle(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeBattle(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupAccessHandler.ChangeBattle");
}

auto QarnFramework::GroupAccessHandler::ChangeBattleReserve(Foundation::Ref<QarnFramework::Group> a0,
                                                            Foundation::Ref<QarnFramework::Combatant> a1,
                                                            Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeBattleReserve(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeBattleReserve(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupAccessHandler.ChangeBattleReserve");
}

auto QarnFramework::GroupAccessHandler::ChangeBattleSort(Foundation::Ref<QarnFramework::Group> a0,
                                                         Foundation::Ref<QarnFramework::Combatant> a1,
                                                         Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeBattleSort(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeBattleSort(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupAccessHandler.ChangeBattleSort");
}

auto QarnFramework::GroupAccessHandler::ChangeMemberSort(Foundation::Ref<QarnFramework::Group> a0,
                                                         Foundation::Ref<QarnFramework::Combatant> a1,
                                                         Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeMemberSort(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().ChangeMemberSort(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupAccessHandler.ChangeMemberSort");
}

auto QarnFramework::GroupAccessHandler::DestroyInstances(Foundation::Ref<QarnFramework::Group> a0, bool a1)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().DestroyInstances(
        std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().DestroyInstances(
        std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>()))>(
        "GroupAccessHandler.DestroyInstances");
}

auto QarnFramework::GroupAccessHandler::HideMember(Foundation::Ref<QarnFramework::Group> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().HideMember(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().HideMember(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "GroupAccessHandler.HideMember");
}

auto QarnFramework::GroupAccessHandler::Join(Foundation::Ref<QarnFramework::Group> a0,
                                             Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "GroupAccessHandler.Join");
}

auto QarnFramework::GroupAccessHandler::JoinBattle(Foundation::Ref<QarnFramework::Group> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().JoinBattle(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().JoinBattle(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupAccessHandler.JoinBattle");
}

auto QarnFramework::GroupAccessHandler::JoinBattleReserve(Foundation::Ref<QarnFramework::Group> a0,
                                                          Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().JoinBattleReserve(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().JoinBattleReserve(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GroupAccessHandler.JoinBattleReserve");
}

auto QarnFramework::GroupAccessHandler::Leave(Foundation::Ref<QarnFramework::Group> a0,
                                              Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().Leave(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().Leave(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("GroupAccessHandler.Leave");
}

auto QarnFramework::GroupAccessHandler::LeaveBattle(Foundation::Ref<QarnFramework::Group> a0,
                                                    Foundation::Ref<QarnFramework::Combatant> a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().LeaveBattle(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().LeaveBattle(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "GroupAccessHandler.LeaveBattle");
}

auto QarnFramework::GroupAccessHandler::LeaveBattleReserve(Foundation::Ref<QarnFramework::Group> a0,
                                                           Foundation::Ref<QarnFramework::Combatant> a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().LeaveBattleReserve(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().LeaveBattleReserve(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "GroupAccessHandler.LeaveBattleReserve");
}

auto QarnFramework::GroupAccessHandler::LockBattleMember(Foundation::Ref<QarnFramework::Group> a0,
                                                         Foundation::Ref<QarnFramework::Combatant> a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().LockBattleMember(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().LockBattleMember(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "GroupAccessHandler.LockBattleMember");
}

auto QarnFramework::GroupAccessHandler::Regenerate(Foundation::Ref<QarnFramework::Group> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().Regenerate(
        std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().Regenerate(
        std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(), std::declval<bool>()))>(
        "GroupAccessHandler.Regenerate");
}

auto QarnFramework::GroupAccessHandler::Remove(Foundation::Ref<QarnFramework::Group> a0,
                                               Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool a3, bool a4,
                                               bool a5)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>()))>("GroupAccessHandler.Remove");
}

auto QarnFramework::GroupAccessHandler::SetBattleGroup(
    Foundation::Ref<QarnFramework::Group> a0, Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a1,
    bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().SetBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().SetBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(), std::declval<bool>()))>(
        "GroupAccessHandler.SetBattleGroup");
}

auto QarnFramework::GroupAccessHandler::SetLeader(Foundation::Ref<QarnFramework::Group> a0,
                                                  Foundation::Ref<QarnFramework::Combatant> a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().SetLeader(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().SetLeader(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "GroupAccessHandler.SetLeader");
}

auto QarnFramework::GroupAccessHandler::SpawnGroup(Foundation::Ref<QarnFramework::Group> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().SpawnGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().SpawnGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(), std::declval<bool>()))>(
        "GroupAccessHandler.SpawnGroup");
}

auto QarnFramework::GroupAccessHandler::SwitchGroup(Foundation::Ref<QarnFramework::Group> a0,
                                                    Foundation::Ref<QarnFramework::Combatant> a1,
                                                    Foundation::Ref<QarnFramework::Combatant> a2,
                                                    Foundation::Ref<QarnFramework::Group> a3)
    -> decltype(std::declval<QarnFramework::GroupAccessHandler&>().SwitchGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Group>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GroupAccessHandler&>().SwitchGroup(
        std::declval<Foundation::Ref<QarnFramework::Group>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Group>>()))>("GroupAccessHandler.SwitchGroup");
}
