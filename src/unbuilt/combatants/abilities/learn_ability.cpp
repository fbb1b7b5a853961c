/*
 * Passes loaded data on to the base class for LearnAbility and routes the LearnAbilitySetting
 * operations through Unbuilt::Result. Those operations hand the helper their return type and a
 * "Class.Method" label, not their arguments, so its behaviour cannot depend on the combatant or
 * the flag. No field is touched directly here, and these definitions impose no call order.
 */
#include "framework/combatants/abilities/learn_ability.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LearnAbility::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LearnAbility&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier turns off virtual dispatch. A plain SetData(a0) would find this
    // same method again and recurse without end.
    BaseData::SetData(a0);
}

// The return type is read from the class's own declaration through decltype. That operand is
// unevaluated, so naming Init inside its own signature does not call it.
auto QarnFramework::LearnAbilitySetting::Init(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::LearnAbilitySetting&>().Init(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnAbilitySetting&>().Init(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>("LearnAbilitySetting.Init");
}

// Takes the same parameters as Init, so the compiler cannot notice the two being mixed up at a
// call site.
auto QarnFramework::LearnAbilitySetting::Forget(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::LearnAbilitySetting&>().Forget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnAbilitySetting&>().Forget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "LearnAbilitySetting.Forget");
}

// Unlike Init and Forget, this takes no flag, so the declval list holds one argument. It must
// match the parameter list exactly, or the expression no longer resolves to this method.
auto QarnFramework::LearnAbilitySetting::Learn(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::LearnAbilitySetting&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LearnAbilitySetting&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("LearnAbilitySetting.Learn");
}
