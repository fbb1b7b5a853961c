/*
 * Attack and defence attribute values with their save and load methods. OnConstructed passes on to
 * Managed; the other methods return Unbuilt::Result for their declared type and a label. Start
 * values and preview values aren't linked here: GetPreviewValues doesn't use GetStartValue.
 */
#include "framework/combatants/status/attribute_values.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AttackAttribute::GetPreviewValues()
    -> decltype(std::declval<QarnFramework::AttackAttribute&>().GetPreviewValues()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttackAttribute&>().GetPreviewValues())>(
        "AttackAttribute.GetPreviewValues");
}

// a0 isn't used to look anything up, so no range applies to it in this body.
auto QarnFramework::AttackAttribute::GetStartValue(int a0)
    -> decltype(std::declval<QarnFramework::AttackAttribute&>().GetStartValue(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttackAttribute&>().GetStartValue(
        std::declval<int>()))>("AttackAttribute.GetStartValue");
}

// Leaves the held values as they were; nothing is taken from a0.
auto QarnFramework::AttributeValues::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AttributeValues&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttributeValues&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AttributeValues.LoadGame");
}

auto QarnFramework::AttributeValues::OnConstructed()
    -> decltype(std::declval<QarnFramework::AttributeValues&>().OnConstructed()) {
    // Runs the Managed step explicitly, since an override replaces the base version and C++
    // doesn't chain the two. Dropping the qualifier would make the method call itself.
    Managed::OnConstructed();
}

auto QarnFramework::AttributeValues::SaveGame()
    -> decltype(std::declval<QarnFramework::AttributeValues&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttributeValues&>().SaveGame())>(
        "AttributeValues.SaveGame");
}

auto QarnFramework::DefenceAttribute::GetPreviewValues()
    -> decltype(std::declval<QarnFramework::DefenceAttribute&>().GetPreviewValues()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefenceAttribute&>().GetPreviewValues())>(
        "DefenceAttribute.GetPreviewValues");
}

// Same signature as the attack version but resolved against DefenceAttribute, so each class can
// declare its own return type.
auto QarnFramework::DefenceAttribute::GetStartValue(int a0)
    -> decltype(std::declval<QarnFramework::DefenceAttribute&>().GetStartValue(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefenceAttribute&>().GetStartValue(
        std::declval<int>()))>("DefenceAttribute.GetStartValue");
}
