/*
 * Attack and defence attribute settings, their sub-attributes and the base classes for both. The
 * two SetData methods delegate upwards, but to different bases: BaseAttributeSetting to
 * BaseLanguageData and BaseSubAttribute to BaseData. The BaseSubAttribute constructor has an empty
 * body, and the remaining methods return Unbuilt::Result for their declared type and a label. The
 * text, icon and content getters don't build on one another.
 */
#include "framework/combatants/status/attribute_settings.h"

#include "unbuilt/unbuilt.h"

// Written out separately for attack and defence, so a change to the format here doesn't reach
// DefenceAttributeSetting.
auto QarnFramework::AttackAttributeSetting::DefaultValueFormat()
    -> decltype(std::declval<QarnFramework::AttackAttributeSetting&>().DefaultValueFormat()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttackAttributeSetting&>().DefaultValueFormat())>(
        "AttackAttributeSetting.DefaultValueFormat");
}

// The setting and its sub-attribute each define GetIconTextCode. This one doesn't ask
// AttackSubAttribute for its code, so neither result is derived from the other.
auto QarnFramework::AttackAttributeSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AttackAttributeSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttackAttributeSetting&>().GetIconTextCode())>(
        "AttackAttributeSetting.GetIconTextCode");
}

auto QarnFramework::AttackSubAttribute::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AttackSubAttribute&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttackSubAttribute&>().GetIconTextCode())>(
        "AttackSubAttribute.GetIconTextCode");
}

// Not called by BaseSubAttribute::GetContent, so changing the type content here doesn't alter what
// GetContent returns.
auto QarnFramework::AttackSubAttribute::GetTypeContent()
    -> decltype(std::declval<QarnFramework::AttackSubAttribute&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttackSubAttribute&>().GetTypeContent())>(
        "AttackSubAttribute.GetTypeContent");
}

auto QarnFramework::BaseAttributeSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseAttributeSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Goes to BaseLanguageData, not BaseData, unlike most other SetData methods nearby. Calling
    // BaseData::SetData here would skip whatever the language base does with the object. The
    // qualifier also prevents this method from calling itself.
    BaseLanguageData::SetData(a0);
}

// Doesn't assign a0 to a member, and doesn't check it for zero or negative values.
auto QarnFramework::BaseAttributeSetting::SetRealID(int a0)
    -> decltype(std::declval<QarnFramework::BaseAttributeSetting&>().SetRealID(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAttributeSetting&>().SetRealID(
        std::declval<int>()))>("BaseAttributeSetting.SetRealID");
}

// The string is not copied into a member here. As there is no initialiser list, the bases and
// members start from their defaults, and a later GetName does not read the text given to this
// constructor.
QarnFramework::BaseSubAttribute::BaseSubAttribute(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0) {}

// Doesn't assemble its result from GetName, GetDescription or GetIcon; each of those goes to
// Unbuilt::Result under its own label.
auto QarnFramework::BaseSubAttribute::GetContent()
    -> decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetContent())>(
        "BaseSubAttribute.GetContent");
}

auto QarnFramework::BaseSubAttribute::GetDescription()
    -> decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetDescription())>(
        "BaseSubAttribute.GetDescription");
}

auto QarnFramework::BaseSubAttribute::GetIcon()
    -> decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetIcon())>(
        "BaseSubAttribute.GetIcon");
}

// No language or fallback choice is made here, and an empty name isn't treated as a special case.
auto QarnFramework::BaseSubAttribute::GetName()
    -> decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetName())>(
        "BaseSubAttribute.GetName");
}

// Doesn't fall back to GetName when no short name is set.
auto QarnFramework::BaseSubAttribute::GetShortName()
    -> decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseSubAttribute&>().GetShortName())>(
        "BaseSubAttribute.GetShortName");
}

auto QarnFramework::BaseSubAttribute::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseSubAttribute&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // BaseSubAttribute delegates to BaseData directly, so the language handling reached through
    // BaseAttributeSetting::SetData isn't part of this call.
    BaseData::SetData(a0);
}

// Defence counterpart of the attack version. The return type is taken from this class's own
// declaration, so the two formats may differ in type without either definition changing.
auto QarnFramework::DefenceAttributeSetting::DefaultValueFormat()
    -> decltype(std::declval<QarnFramework::DefenceAttributeSetting&>().DefaultValueFormat()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefenceAttributeSetting&>().DefaultValueFormat())>(
        "DefenceAttributeSetting.DefaultValueFormat");
}

auto QarnFramework::DefenceAttributeSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::DefenceAttributeSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefenceAttributeSetting&>().GetIconTextCode())>(
        "DefenceAttributeSetting.GetIconTextCode");
}

auto QarnFramework::DefenceSubAttribute::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::DefenceSubAttribute&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefenceSubAttribute&>().GetIconTextCode())>(
        "DefenceSubAttribute.GetIconTextCode");
}

// Mirrors AttackSubAttribute::GetTypeContent, with a label that differs only in the class prefix.
auto QarnFramework::DefenceSubAttribute::GetTypeContent()
    -> decltype(std::declval<QarnFramework::DefenceSubAttribute&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefenceSubAttribute&>().GetTypeContent())>(
        "DefenceSubAttribute.GetTypeContent");
}

// The three operands follow parameter order: combatant, world object, then int. The first two are
// both Ref handles but of different element types, so each must be spelled out for the decltype
// call to resolve. No text is shown from this body, and a null handle takes the same path as a
// valid one.
auto QarnFramework::BaseAttributeSetting::ShowImmunityFlyingText(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                 Foundation::Ref<Engine::WorldObject> a1, int a2)
    -> decltype(std::declval<QarnFramework::BaseAttributeSetting&>().ShowImmunityFlyingText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAttributeSetting&>().ShowImmunityFlyingText(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<int>()))>("BaseAttributeSetting.ShowImmunityFlyingText");
}
