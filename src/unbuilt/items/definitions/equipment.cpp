#include "framework/items/definitions/equipment.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Armor::CanCombatantEquip(int a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Armor&>().CanCombatantEquip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Armor&>().CanCombatantEquip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Armor.CanCombatantEquip");
}

auto QarnFramework::Armor::FormatLevel(int a0)
    -> decltype(std::declval<QarnFramework::Armor&>().FormatLevel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Armor&>().FormatLevel(std::declval<int>()))>(
        "Armor.FormatLevel");
}

auto QarnFramework::Armor::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::Armor&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Armor&>().FormatQuantity(std::declval<int>()))>(
        "Armor.FormatQuantity");
}

auto QarnFramework::Armor::GetIconTextCode() -> decltype(std::declval<QarnFramework::Armor&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Armor&>().GetIconTextCode())>("Armor.GetIconTextCode");
}

QarnFramework::Equipment::Equipment() {}

auto QarnFramework::Equipment::GetDescription()
    -> decltype(std::declval<QarnFramework::Equipment&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Equipment&>().GetDescription())>(
        "Equipment.GetDescription");
}

auto QarnFramework::Equipment::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Equipment&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    GoodsDefinition::SetData(a0);
}

auto QarnFramework::Weapon::CanCombatantEquip(int a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Weapon&>().CanCombatantEquip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Weapon&>().CanCombatantEquip(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Weapon.CanCombatantEquip");
}

auto QarnFramework::Weapon::FormatLevel(int a0)
    -> decltype(std::declval<QarnFramework::Weapon&>().FormatLevel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Weapon&>().FormatLevel(std::declval<int>()))>(
        "Weapon.FormatLevel");
}

auto QarnFramework::Weapon::FormatQuantity(int a0)
    -> decltype(std::declval<QarnFramework::Weapon&>().FormatQuantity(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Weapon&>().FormatQuantity(std::declval<int>()))>(
        "Weapon.FormatQuantity");
}

auto QarnFramework::Weapon::GetIconTextCode() -> decltype(std::declval<QarnFramework::Weapon&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Weapon&>().GetIconTextCode())>(
        "Weapon.GetIconTextCode");
}

auto QarnFramework::Equipment::IsEquipableOn(int a0)
    -> decltype(std::declval<QarnFramework::Equipment&>().IsEquipableOn(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Equipment&>().IsEquipableOn(std::declval<int>()))>(
        "Equipment.IsEquipableOn");
}

auto QarnFramework::Equipment::GetName(int a0)
    -> decltype(std::declval<QarnFramework::Equipment&>().GetName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Equipment&>().GetName(std::declval<int>()))>(
        "Equipment.GetName");
}

auto QarnFramework::Equipment::GetShortName(int a0)
    -> decltype(std::declval<QarnFramework::Equipment&>().GetShortName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Equipment&>().GetShortName(std::declval<int>()))>(
        "Equipment.GetShortName");
}
