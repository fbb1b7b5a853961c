/*
 * Answers the calls on a combatant's effects, from saving and timing to adding and removing,
 * through Unbuilt::Result. Control takes the same path in each method: the return type is derived
 * from the header's declaration, then Unbuilt::Result is called with that type and a label.
 * Arguments are not forwarded, so the label is what tells one call from another. The bodies share
 * no state and do not call each other, so no order between them is required here.
 */
#include "framework/combatants/effects/combatant_effects.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantEffects::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The Ref type serves to select the overload; the object behind a0 is not read in this body.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantEffects.LoadGame");
}

auto QarnFramework::CombatantEffects::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().SaveGame()) {
    // Whatever Unbuilt::Result yields goes straight back to the caller as the save result, with no
    // field of this object consulted on the way.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().SaveGame())>(
        "CombatantEffects.SaveGame");
}

auto QarnFramework::CombatantEffects::CheckTime(float a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().CheckTime(std::declval<float>())) {
    // declval<float>() makes a float parameter an exact match, so an added CheckTime(double) or
    // CheckTime(int) overload would not change the type chosen here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().CheckTime(std::declval<float>()))>(
        "CombatantEffects.CheckTime");
}

auto QarnFramework::CombatantEffects::FireChecks()
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().FireChecks()) {
    // Returning the call directly fits any declared type, void included, since C++ lets a void
    // function return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().FireChecks())>(
        "CombatantEffects.FireChecks");
}

auto QarnFramework::CombatantEffects::SetStartEffects()
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().SetStartEffects()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().SetStartEffects())>(
        "CombatantEffects.SetStartEffects");
}

auto QarnFramework::CombatantEffects::GetAttackAttributes(Foundation::List<int>& a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().GetAttackAttributes(
        std::declval<Foundation::List<int>&>())) {
    // a0 is the caller's own list, taken by reference, and this body neither clears nor appends to
    // it; entries already present are left as they are.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().GetAttackAttributes(
        std::declval<Foundation::List<int>&>()))>("CombatantEffects.GetAttackAttributes");
}

auto QarnFramework::CombatantEffects::GetStatusChanges(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().GetStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    // The type is deduced from an rvalue Ref. If the header took a non-const lvalue reference
    // instead, this operand would no longer compile, and the declval would need an &.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().GetStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>(
        "CombatantEffects.GetStatusChanges");
}

auto QarnFramework::CombatantEffects::IsApplied(int a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().IsApplied(std::declval<int>())) {
    // The int is not checked for range, so zero, negative and unknown values all take the same
    // path.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().IsApplied(std::declval<int>()))>(
        "CombatantEffects.IsApplied");
}

auto QarnFramework::CombatantEffects::ResetChange(bool a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().ResetChange(std::declval<bool>())) {
    // declval<bool>() matches a bool parameter exactly; writing declval<int>() would still compile
    // through conversion, but could select a different overload if one were added.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().ResetChange(
        std::declval<bool>()))>("CombatantEffects.ResetChange");
}

auto QarnFramework::CombatantEffects::UseAttackEffects(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().UseAttackEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Differs from UseDefenceEffects in the method name and label alone. When copying one to the
    // other, change the name in the signature, in both decltype operands and in the label; the
    // compiler does not check the string.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().UseAttackEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantEffects.UseAttackEffects");
}

auto QarnFramework::CombatantEffects::UseDefenceEffects(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().UseDefenceEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().UseDefenceEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantEffects.UseDefenceEffects");
}

auto QarnFramework::CombatantEffects::GetStackedCount(int a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().GetStackedCount(std::declval<int>())) {
    // Shares its signature with GetTypeAppliedCount, so a decltype naming the wrong one would
    // still compile if both return the same type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().GetStackedCount(
        std::declval<int>()))>("CombatantEffects.GetStackedCount");
}

auto QarnFramework::CombatantEffects::GetTypeAppliedCount(int a0)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().GetTypeAppliedCount(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().GetTypeAppliedCount(
        std::declval<int>()))>("CombatantEffects.GetTypeAppliedCount");
}

// a3 and a4 are adjacent bools, so a caller that swaps them gets no compiler error: passing true,
// false sets a3 to true and a4 to false, and the reverse order builds just as quietly. Check call
// sites by hand when the parameter order changes.
auto QarnFramework::CombatantEffects::Add(int a0, Foundation::Ref<QarnFramework::Combatant> a1,
                                          Foundation::Ref<QarnFramework::StatusEffectCast> a2, bool a3, bool a4,
                                          Foundation::Ref<Foundation::Managed> a5,
                                          Foundation::Ref<QarnFramework::VariableHandler> a6,
                                          Foundation::Ref<QarnFramework::SelectedDataHandler> a7)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().Add(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusEffectCast>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>())) {
    // The eight argument types are spelled out here and in the trailing return type. A change to
    // the parameters has to be made in both lists as well as in the signature and the header
    // declaration.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().Add(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::StatusEffectCast>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Foundation::Managed>>(),
        std::declval<Foundation::Ref<QarnFramework::VariableHandler>>(),
        std::declval<Foundation::Ref<QarnFramework::SelectedDataHandler>>()))>("CombatantEffects.Add");
}

// int and bool convert to each other implicitly, so misplaced arguments can compile. For example,
// Remove(true, 3, false, ref) arrives as a0 = 1, a1 = true, a2 = false, and the 3 is lost.
auto QarnFramework::CombatantEffects::Remove(int a0, bool a1, bool a2, Foundation::Ref<Foundation::Managed> a3)
    -> decltype(std::declval<QarnFramework::CombatantEffects&>().Remove(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantEffects&>().Remove(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("CombatantEffects.Remove");
}
