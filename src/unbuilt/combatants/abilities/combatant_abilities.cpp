/*
 * Supplies the CombatantAbilities members for saving, learning, lookup, attacks, effects and
 * equipment, with almost no logic in any of them. Apart from the two effect checks, a call goes
 * directly to Unbuilt::Result with the member's declared return type and a label, and the value
 * that comes back is returned unchanged. CanApplyEffect and CanRemoveEffect instead warn and
 * answer true. The members do not call one another and touch no fields here, so these bodies
 * impose no order of calls. Overloads share one label, so the label alone does not tell which
 * overload was reached.
 */
#include "framework/combatants/abilities/combatant_abilities.h"

#include "unbuilt/unbuilt.h"

// The data object in a0 is not read, so this body restores nothing from it and leaves the
// combatant's abilities as they were, whether a0 is empty or full.
auto QarnFramework::CombatantAbilities::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("CombatantAbilities.LoadGame");
}

// With no parameters, the type expression is just the call on a declval object. That expression
// sits in class scope, after the qualified method name, so it would compile even if the member
// were not public.
auto QarnFramework::CombatantAbilities::SaveGame()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().SaveGame())>(
        "CombatantAbilities.SaveGame");
}

// The return type follows the header: if the declaration there changes, this definition changes
// with it and needs no edit, provided Unbuilt::Result can produce the new type.
auto QarnFramework::CombatantAbilities::CheckAbilityChanges()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().CheckAbilityChanges()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().CheckAbilityChanges())>(
        "CombatantAbilities.CheckAbilityChanges");
}

// The group is taken by value as a Ref and is not looked at, so this body makes no distinction
// between one group and another.
auto QarnFramework::CombatantAbilities::GroupAbilitiesChanged(Foundation::Ref<QarnFramework::Group> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GroupAbilitiesChanged(
        std::declval<Foundation::Ref<QarnFramework::Group>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GroupAbilitiesChanged(
        std::declval<Foundation::Ref<QarnFramework::Group>>()))>("CombatantAbilities.GroupAbilitiesChanged");
}

// One of two Has overloads. The single AbilityShortcut argument in the decltype selects this one;
// the other takes two ints. Dropping the argument from the expression would leave the compiler
// without the intended match.
auto QarnFramework::CombatantAbilities::Has(Foundation::Ref<QarnFramework::AbilityShortcut> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().Has(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().Has(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>()))>("CombatantAbilities.Has");
}

// Does not call ResetEquipmentAttacks or any other member, so nothing is prepared here that the
// attack getters below could rely on.
auto QarnFramework::CombatantAbilities::InitAttacks()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().InitAttacks()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().InitAttacks())>(
        "CombatantAbilities.InitAttacks");
}

// Independent of ResetEquipmentAttacks: neither body calls the other, so a caller wanting both has
// to make both calls.
auto QarnFramework::CombatantAbilities::ResetEquipmentAbilities()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().ResetEquipmentAbilities()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().ResetEquipmentAbilities())>(
        "CombatantAbilities.ResetEquipmentAbilities");
}

auto QarnFramework::CombatantAbilities::ResetEquipmentAttacks()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().ResetEquipmentAttacks()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().ResetEquipmentAttacks())>(
        "CombatantAbilities.ResetEquipmentAttacks");
}

// a0 is not read, so no timer moves in this body, for zero or negative steps as much as for
// positive ones. An int argument converts silently, so a call with 1 arrives as 1.0f.
auto QarnFramework::CombatantAbilities::TickBaseAttackTimeout(float a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().TickBaseAttackTimeout(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().TickBaseAttackTimeout(
        std::declval<float>()))>("CombatantAbilities.TickBaseAttackTimeout");
}

auto QarnFramework::CombatantAbilities::UpdateClassAbility()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().UpdateClassAbility()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().UpdateClassAbility())>(
        "CombatantAbilities.UpdateClassAbility");
}

// The StatusPreviewInformation handle is not passed on, so this body writes nothing into the
// object behind it.
auto QarnFramework::CombatantAbilities::GetStatusChanges(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetStatusChanges(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>(
        "CombatantAbilities.GetStatusChanges");
}

// Int and bool convert into each other without a cast, so argument order is the caller's duty.
// Forget(5, true, false) gives a0 = 5 and a1 = true, while Forget(true, 5, false) also compiles
// and gives a0 = 1 and a1 = true.
auto QarnFramework::CombatantAbilities::Forget(int a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().Forget(std::declval<int>(), std::declval<bool>(),
                                                                          std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().Forget(
        std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("CombatantAbilities.Forget");
}

// Has one bool where Forget has two, so a call cannot be moved from one to the other by changing
// the name alone.
auto QarnFramework::CombatantAbilities::ForgetTree(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().ForgetTree(std::declval<int>(),
                                                                              std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().ForgetTree(
        std::declval<int>(), std::declval<bool>()))>("CombatantAbilities.ForgetTree");
}

// The shortcut form of Learn, with three arguments. The decltype spells out all of them, so the
// overload is settled by their types and does not depend on default arguments in the header.
auto QarnFramework::CombatantAbilities::Learn(Foundation::Ref<QarnFramework::AbilityShortcut> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().Learn(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantAbilities.Learn");
}

// The form of Learn that takes two ints and two bools. Learn(3, 1, true, false) lands here with a0
// = 3 and a1 = 1, whereas a shortcut followed by two bools lands in the overload above. The two do
// not forward to each other, so a change to one has to be repeated in the other if both should
// behave alike.
auto QarnFramework::CombatantAbilities::Learn(int a0, int a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().Learn(std::declval<int>(), std::declval<int>(),
                                                                         std::declval<bool>(), std::declval<bool>())) {
    // Both Learn overloads pass this same label, so a search for it finds two places; use the
    // argument types in the template argument to tell them apart.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().Learn(
        std::declval<int>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantAbilities.Learn");
}

// Same parameter shape as ForgetTree, an int and a bool. It does not go through Learn, so a change
// made to Learn has no effect here.
auto QarnFramework::CombatantAbilities::LearnTree(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().LearnTree(std::declval<int>(),
                                                                             std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().LearnTree(
        std::declval<int>(), std::declval<bool>()))>("CombatantAbilities.LearnTree");
}

// std::declval stands in for both enum arguments, so no enumerator has to be picked just to name
// the return type. The actual a0 and a1 do not influence the call.
auto QarnFramework::CombatantAbilities::GetAbilities(QarnFramework::UseableIn a0, QarnFramework::IncludeCheckType a1)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetAbilities(
        std::declval<QarnFramework::UseableIn>(), std::declval<QarnFramework::IncludeCheckType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetAbilities(
        std::declval<QarnFramework::UseableIn>(), std::declval<QarnFramework::IncludeCheckType>()))>(
        "CombatantAbilities.GetAbilities");
}

// a0 is neither range-checked nor used as an index here, so a negative or very large number takes
// the same path as 0.
auto QarnFramework::CombatantAbilities::GetBaseAttack(int a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetBaseAttack(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetBaseAttack(
        std::declval<int>()))>("CombatantAbilities.GetBaseAttack");
}

// The ampersand inside std::declval matters: it yields an lvalue, which a non-const reference can
// bind to. Without it the expression would be an rvalue and the call in the decltype would not
// compile.
auto QarnFramework::CombatantAbilities::GetBaseAttacks(
    Foundation::List<Foundation::Ref<QarnFramework::AbilityShortcut>>& a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetBaseAttacks(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::AbilityShortcut>>&>())) {
    // The caller's list is neither cleared nor appended to here. A list that comes in with two
    // entries still has those two after this body, so its size says nothing about base attacks
    // found.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetBaseAttacks(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::AbilityShortcut>>&>()))>(
        "CombatantAbilities.GetBaseAttacks");
}

// The eight-argument GetByType. The int is second, between bools, and because int and bool convert
// silently, putting it first would still compile: GetByType(4, true, ...) would give a0 = true and
// a1 = 1.
auto QarnFramework::CombatantAbilities::GetByType(bool a0, int a1, bool a2, bool a3, bool a4, bool a5, bool a6,
                                                  QarnFramework::IncludeCheckType a7)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetByType(
        std::declval<bool>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<QarnFramework::IncludeCheckType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetByType(
        std::declval<bool>(), std::declval<int>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<QarnFramework::IncludeCheckType>()))>(
        "CombatantAbilities.GetByType");
}

// The four-argument GetByType, in which the int comes first and IncludeCheckType is third,
// followed by a bool. In the longer overload IncludeCheckType is last, so arguments cannot be
// carried over by position.
auto QarnFramework::CombatantAbilities::GetByType(int a0, QarnFramework::UseableIn a1,
                                                  QarnFramework::IncludeCheckType a2, bool a3)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetByType(
        std::declval<int>(), std::declval<QarnFramework::UseableIn>(), std::declval<QarnFramework::IncludeCheckType>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetByType(
        std::declval<int>(), std::declval<QarnFramework::UseableIn>(), std::declval<QarnFramework::IncludeCheckType>(),
        std::declval<bool>()))>("CombatantAbilities.GetByType");
}

// decltype keeps a reference if the header declares one, where a plain auto would drop it and no
// longer match the declaration.
auto QarnFramework::CombatantAbilities::GetCounterAttack()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetCounterAttack()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetCounterAttack())>(
        "CombatantAbilities.GetCounterAttack");
}

// Does not go through GetBaseAttack or GetBaseAttacks, so the three results are not tied to one
// another by this code.
auto QarnFramework::CombatantAbilities::GetCurrentBaseAttack()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetCurrentBaseAttack()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetCurrentBaseAttack())>(
        "CombatantAbilities.GetCurrentBaseAttack");
}

// The int is not looked up in this body, so an unknown number gets no separate treatment from a
// known one.
auto QarnFramework::CombatantAbilities::GetLearned(int a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetLearned(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetLearned(
        std::declval<int>()))>("CombatantAbilities.GetLearned");
}

// The two-int form of Has. It does not combine HasLearned and HasTemporary; each of the three asks
// Unbuilt::Result under its own label.
auto QarnFramework::CombatantAbilities::Has(int a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().Has(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().Has(
        std::declval<int>(), std::declval<int>()))>("CombatantAbilities.Has");
}

auto QarnFramework::CombatantAbilities::HasLearned(int a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().HasLearned(std::declval<int>(),
                                                                              std::declval<int>())) {
    // When copying this pattern, change the method name in the signature, in both decltypes and in
    // the label. A stale name in the label still compiles, since it is only a string.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().HasLearned(
        std::declval<int>(), std::declval<int>()))>("CombatantAbilities.HasLearned");
}

auto QarnFramework::CombatantAbilities::HasTemporary(int a0, int a1)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().HasTemporary(std::declval<int>(),
                                                                                std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().HasTemporary(
        std::declval<int>(), std::declval<int>()))>("CombatantAbilities.HasTemporary");
}

// Get has two one-argument overloads, so the argument's type, not the count, makes the choice.
// This one is for an AbilityShortcut handle.
auto QarnFramework::CombatantAbilities::Get(Foundation::Ref<QarnFramework::AbilityShortcut> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().Get(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().Get(
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>()))>("CombatantAbilities.Get");
}

// The spelled-out type is what libstdc++ calls std::string under its __cxx11 ABI, so this
// signature needs a standard library with that namespace. The const reference also accepts
// temporaries, and an empty string takes the same path as a filled one.
auto QarnFramework::CombatantAbilities::Get(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().Get(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().Get(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CombatantAbilities.Get");
}

// Until abilities can refuse an effect, none does.
bool QarnFramework::CombatantAbilities::CanApplyEffect(int) {
    // The warning comes before the return so that each call reaches it. The int parameter is
    // unnamed because it plays no part in the answer: 0, -1 and 7 all give true.
    WarnNotSupported("CombatantAbilities.CanApplyEffect");
    // True is the permissive answer; false would tell callers that the abilities block the effect.
    return true;
}

// Until abilities can refuse an effect, none does.
bool QarnFramework::CombatantAbilities::CanRemoveEffect(int) {
    // Uses its own label so that a warning about removal can be told from one about applying.
    WarnNotSupported("CombatantAbilities.CanRemoveEffect");
    // Kept in step with CanApplyEffect: if only one of the two answered false, an effect could be
    // allowed on and then not allowed off, or the reverse.
    return true;
}

// Takes no filter, unlike GetAbilities, and does not call it; the two results are obtained
// separately.
auto QarnFramework::CombatantAbilities::GetAll()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().GetAll()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().GetAll())>(
        "CombatantAbilities.GetAll");
}

// C++ lets a void function return a void expression, so the same one-line body fits members with a
// result and members without one.
auto QarnFramework::CombatantAbilities::SetStartEffects()
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().SetStartEffects()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().SetStartEffects())>(
        "CombatantAbilities.SetStartEffects");
}

// The combatant in a0 is not touched, so no effect reaches it from this body.
auto QarnFramework::CombatantAbilities::UseAttackEffects(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().UseAttackEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().UseAttackEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAbilities.UseAttackEffects");
}

// The counterpart of UseAttackEffects with an identical parameter, so calling the wrong one of the
// pair compiles without complaint; only the name and label differ.
auto QarnFramework::CombatantAbilities::UseDefenceEffects(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().UseDefenceEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().UseDefenceEffects(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAbilities.UseDefenceEffects");
}

// The trailing int has no counterpart in RemoveEquipmentAbility, which identifies its target by
// the shortcut and the ability alone.
auto QarnFramework::CombatantAbilities::AddEquipmentAbility(Foundation::Ref<QarnFramework::EquipShortcut> a0,
                                                            Foundation::Ref<QarnFramework::EquipmentAbility> a1, int a2)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().AddEquipmentAbility(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::EquipmentAbility>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().AddEquipmentAbility(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::EquipmentAbility>>(), std::declval<int>()))>(
        "CombatantAbilities.AddEquipmentAbility");
}

// Nothing is compared with what AddEquipmentAbility was given, so removing an ability that was not
// added, or removing it twice, takes the same path as a first removal.
auto QarnFramework::CombatantAbilities::RemoveEquipmentAbility(Foundation::Ref<QarnFramework::EquipShortcut> a0,
                                                               Foundation::Ref<QarnFramework::EquipmentAbility> a1)
    -> decltype(std::declval<QarnFramework::CombatantAbilities&>().RemoveEquipmentAbility(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::EquipmentAbility>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAbilities&>().RemoveEquipmentAbility(
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::EquipmentAbility>>()))>(
        "CombatantAbilities.RemoveEquipmentAbility");
}
