/*
 * Answers a status effect's display getters, identifiers, save calls and status checks through
 * Unbuilt::Result. Each method takes its return type from the header, so changing a type there
 * needs no edit here as long as Unbuilt::Result can be instantiated for it. The label is a
 * hand-written string and must be kept in step with renames. No body reads the effect's fields or
 * calls another method of the class.
 */
#include "framework/combatants/effects/status_effect.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusEffect::GetContent() -> decltype(std::declval<QarnFramework::StatusEffect&>().GetContent()) {
    // decltype keeps the declared type exactly, so a reference return stays a reference, where
    // plain auto deduction would drop it and copy.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetContent())>(
        "StatusEffect.GetContent");
}

auto QarnFramework::StatusEffect::GetDescription()
    -> decltype(std::declval<QarnFramework::StatusEffect&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetDescription())>(
        "StatusEffect.GetDescription");
}

auto QarnFramework::StatusEffect::GetIcon() -> decltype(std::declval<QarnFramework::StatusEffect&>().GetIcon()) {
    // The object in the operand comes from declval, so no StatusEffect is constructed and the
    // class needs no default constructor for this to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetIcon())>("StatusEffect.GetIcon");
}

auto QarnFramework::StatusEffect::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::StatusEffect&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetIconTextCode())>(
        "StatusEffect.GetIconTextCode");
}

auto QarnFramework::StatusEffect::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::StatusEffect&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The combatant in a0 does not influence the result: two different combatants lead to the same
    // Unbuilt::Result call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("StatusEffect.GetInfo");
}

auto QarnFramework::StatusEffect::GetName() -> decltype(std::declval<QarnFramework::StatusEffect&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetName())>("StatusEffect.GetName");
}

auto QarnFramework::StatusEffect::GetShortName()
    -> decltype(std::declval<QarnFramework::StatusEffect&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetShortName())>(
        "StatusEffect.GetShortName");
}

auto QarnFramework::StatusEffect::GetTypeContent()
    -> decltype(std::declval<QarnFramework::StatusEffect&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetTypeContent())>(
        "StatusEffect.GetTypeContent");
}

auto QarnFramework::StatusEffect::ID() -> decltype(std::declval<QarnFramework::StatusEffect&>().ID()) {
    // The empty argument list makes this the overload that takes no parameters; adding one with a
    // defaulted parameter would make the call ambiguous and stop the build.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().ID())>("StatusEffect.ID");
}

auto QarnFramework::StatusEffect::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusEffect&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Nothing is copied from a0 into the effect here, so its fields are the same before and after
    // this body's own steps.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("StatusEffect.LoadGame");
}

auto QarnFramework::StatusEffect::SaveGame() -> decltype(std::declval<QarnFramework::StatusEffect&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().SaveGame())>("StatusEffect.SaveGame");
}

auto QarnFramework::StatusEffect::TypeID() -> decltype(std::declval<QarnFramework::StatusEffect&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().TypeID())>("StatusEffect.TypeID");
}

auto QarnFramework::StatusEffect::CanChangeStatusValue(int a0, int a1)
    -> decltype(std::declval<QarnFramework::StatusEffect&>().CanChangeStatusValue(std::declval<int>(),
                                                                                  std::declval<int>())) {
    // Both parameters are int, so swapped arguments compile unnoticed: calling with 2, 5 gives a0
    // = 2 and a1 = 5, while 5, 2 is accepted just as readily.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().CanChangeStatusValue(
        std::declval<int>(), std::declval<int>()))>("StatusEffect.CanChangeStatusValue");
}

auto QarnFramework::StatusEffect::GetEffectAbsorb(int a0, int a1)
    -> decltype(std::declval<QarnFramework::StatusEffect&>().GetEffectAbsorb(std::declval<int>(),
                                                                             std::declval<int>())) {
    // Has the same two-int shape as CanChangeStatusValue, so the method name inside decltype is
    // what ties the result to this method's declared type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusEffect&>().GetEffectAbsorb(
        std::declval<int>(), std::declval<int>()))>("StatusEffect.GetEffectAbsorb");
}
