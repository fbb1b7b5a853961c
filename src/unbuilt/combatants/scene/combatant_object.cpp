#include "framework/combatants/scene/combatant_object.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantObject::CheckSpawnedModel()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().CheckSpawnedModel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().CheckSpawnedModel())>(
        "CombatantObject.CheckSpawnedModel");
}

auto QarnFramework::CombatantObject::SpawnAtLastPosition()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().SpawnAtLastPosition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().SpawnAtLastPosition())>(
        "CombatantObject.SpawnAtLastPosition");
}

auto QarnFramework::CombatantObject::BattleSpot()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().BattleSpot()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().BattleSpot())>(
        "CombatantObject.BattleSpot");
}

auto QarnFramework::CombatantObject::BoxRadius()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().BoxRadius()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().BoxRadius())>(
        "CombatantObject.BoxRadius");
}

auto QarnFramework::CombatantObject::DistanceTo(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2,
                                                QarnFramework::HorizontalPlaneType a3)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().DistanceTo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<QarnFramework::HorizontalPlaneType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().DistanceTo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<QarnFramework::HorizontalPlaneType>()))>("CombatantObject.DistanceTo");
}

auto QarnFramework::CombatantObject::LoadData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().LoadData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().LoadData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantObject.LoadData");
}

auto QarnFramework::CombatantObject::LoadPosition(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().LoadPosition(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().LoadPosition(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantObject.LoadPosition");
}

auto QarnFramework::CombatantObject::SetWorldObject(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().SetWorldObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().SetWorldObject(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("CombatantObject.SetWorldObject");
}

auto QarnFramework::CombatantObject::StoreData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().StoreData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().StoreData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantObject.StoreData");
}

auto QarnFramework::CombatantObject::UpdateFormationBattleSpot()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().UpdateFormationBattleSpot()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().UpdateFormationBattleSpot())>(
        "CombatantObject.UpdateFormationBattleSpot");
}

auto QarnFramework::CombatantObject::UpdateWorldObjectName()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().UpdateWorldObjectName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().UpdateWorldObjectName())>(
        "CombatantObject.UpdateWorldObjectName");
}

auto QarnFramework::CombatantObject::SetBlockConditionalModels(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().SetBlockConditionalModels(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().SetBlockConditionalModels(
        std::declval<bool>()))>("CombatantObject.SetBlockConditionalModels");
}

auto QarnFramework::CombatantObject::UpdateMoveSpeed()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().UpdateMoveSpeed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().UpdateMoveSpeed())>(
        "CombatantObject.UpdateMoveSpeed");
}

auto QarnFramework::CombatantObject::DestroyModel()
    -> decltype(std::declval<QarnFramework::CombatantObject&>().DestroyModel()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().DestroyModel())>(
        "CombatantObject.DestroyModel");
}

auto QarnFramework::CombatantObject::PlaceAt(Engine::Vector3 const& a0, bool a1, float a2, bool a3,
                                             Engine::Vector3 const& a4)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().PlaceAt(std::declval<Engine::Vector3 const&>(),
                                                                        std::declval<bool>(), std::declval<float>(),
                                                                        std::declval<bool>(),
                                                                        std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().PlaceAt(
        std::declval<Engine::Vector3 const&>(), std::declval<bool>(), std::declval<float>(), std::declval<bool>(),
        std::declval<Engine::Vector3 const&>()))>("CombatantObject.PlaceAt");
}

auto QarnFramework::CombatantObject::Spawn(Engine::Vector3 const& a0, bool a1, float a2, bool a3,
                                           Engine::Vector3 const& a4)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().Spawn(std::declval<Engine::Vector3 const&>(),
                                                                      std::declval<bool>(), std::declval<float>(),
                                                                      std::declval<bool>(),
                                                                      std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().Spawn(
        std::declval<Engine::Vector3 const&>(), std::declval<bool>(), std::declval<float>(), std::declval<bool>(),
        std::declval<Engine::Vector3 const&>()))>("CombatantObject.Spawn");
}

auto QarnFramework::CombatantObject::GetMoveSpeed(QarnFramework::MoveSpeedType a0)
    -> decltype(std::declval<QarnFramework::CombatantObject&>().GetMoveSpeed(
        std::declval<QarnFramework::MoveSpeedType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantObject&>().GetMoveSpeed(
        std::declval<QarnFramework::MoveSpeedType>()))>("CombatantObject.GetMoveSpeed");
}
