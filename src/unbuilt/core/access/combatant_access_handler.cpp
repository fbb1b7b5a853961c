/*
 * Exposes operations on combatants, from status values and equipment to abilities, AI, placement
 * and research, as methods that end in one labelled Unbuilt::Result call apiece. An existing
 * combatant comes in as a Ref argument, not from handler state, while the research pair takes a
 * ResearchItem and CreateInstance starts from an int and a Group. CreateInstance, LearnAbility and
 * Unequip are overloaded, and their overloads are told apart by parameter types, not by label. The
 * bodies do not chain, so paired operations such as Equip and Unequip are independent of each
 * other here.
 */
#include "framework/core/access/combatant_access_handler.h"

#include "unbuilt/unbuilt.h"

// Nothing in the braces binds the handler to a particular combatant.
QARN_CLASS(QarnFramework::CombatantAccessHandler, Managed) {}

// Two ints follow the combatant, so the argument lists (c, 3, 10) and (c, 10, 3) are equally valid
// to the compiler and callers must keep the declared order. No range test is applied to either
// number.
auto QarnFramework::CombatantAccessHandler::AddBaseStatusValue(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                               int a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().AddBaseStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    // declval<int>() supplies a type, not a number. It may be used only in an unevaluated context
    // such as this decltype; moving it into the runtime argument list would not build.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().AddBaseStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "CombatantAccessHandler.AddBaseStatusValue");
}

// Six flags sit between the ints and the StatusValueChangeSource, at a3 to a8. Setting only the
// fourth one means a6: (c, 1, 5, false, false, false, true, false, false, s). Count from the int
// pair when editing a call, as the compiler cannot notice a flag set in the wrong place.
auto QarnFramework::CombatantAccessHandler::AddStatusValue(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
                                                           bool a3, bool a4, bool a5, bool a6, bool a7, bool a8,
                                                           Foundation::Ref<QarnFramework::StatusValueChangeSource> a9)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().AddStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::StatusValueChangeSource>>())) {
    // Does not go through AddBaseStatusValue or SetStatusValue, so a check added to one of them
    // would not cover this path.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().AddStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::StatusValueChangeSource>>()))>(
        "CombatantAccessHandler.AddStatusValue");
}

// Takes no combatant: the ResearchItem alone identifies the request. There is no test that
// StartResearch was called for it first.
auto QarnFramework::CombatantAccessHandler::CancelResearch(Foundation::Ref<QarnFramework::ResearchItem> a0)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CancelResearch(
        std::declval<Foundation::Ref<QarnFramework::ResearchItem>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CancelResearch(
        std::declval<Foundation::Ref<QarnFramework::ResearchItem>>()))>("CombatantAccessHandler.CancelResearch");
}

// a0 and a2 are both combatants, with the AggressionType between them, so exchanging the two
// compiles while reversing their roles. a1 is not branched on in this body.
auto QarnFramework::CombatantAccessHandler::CheckAggressive(Foundation::Ref<QarnFramework::Combatant> a0,
                                                            QarnFramework::AggressionType a1,
                                                            Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CheckAggressive(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::AggressionType>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CheckAggressive(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::AggressionType>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAccessHandler.CheckAggressive");
}

// Takes one combatant, where RemoveAttackedBy also names a second, and does not work by repeating
// calls to RemoveAttackedBy.
auto QarnFramework::CombatantAccessHandler::ClearAttackedBy(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().ClearAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().ClearAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAccessHandler.ClearAttackedBy");
}

// This four-parameter overload does not fill in values and forward to the longer one. The two
// bodies are separate, so behaviour added to one is not inherited by the other.
auto QarnFramework::CombatantAccessHandler::CreateInstance(int a0, Foundation::Ref<QarnFramework::Group> a1, bool a2,
                                                           bool a3)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CreateInstance(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(),
        std::declval<bool>())) {
    // The listed types have to select this same overload. If they matched the longer form instead,
    // the return type used here would be taken from that form.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CreateInstance(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(),
        std::declval<bool>()))>("CombatantAccessHandler.CreateInstance");
}

// The first four of the thirteen parameters match the short overload; then come ints a4 to a6 and
// bools a7 to a12. A bool passed for a6 becomes 0 or 1, and an int passed for a7 becomes true
// unless it is 0, so even -1 counts as true.
auto QarnFramework::CombatantAccessHandler::CreateInstance(int a0, Foundation::Ref<QarnFramework::Group> a1, bool a2,
                                                           bool a3, int a4, int a5, int a6, bool a7, bool a8, bool a9,
                                                           bool a10, bool a11, bool a12)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CreateInstance(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>())) {
    // The label is the same text as in the short overload, so it cannot show which of the two ran.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().CreateInstance(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::Group>>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<int>(), std::declval<int>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantAccessHandler.CreateInstance");
}

// Because a0 is a value parameter, assigning to it in this body would not clear the caller's Ref.
auto QarnFramework::CombatantAccessHandler::DestroyModel(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().DestroyModel(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().DestroyModel(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAccessHandler.DestroyModel");
}

// a0, a3 and a4 are all combatants. Their type cannot tell them apart, so position gives each its
// role: a0 stands before the int a1, while a3 and a4 come after the EquipShortcut.
auto QarnFramework::CombatantAccessHandler::Equip(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                  Foundation::Ref<QarnFramework::EquipShortcut> a2,
                                                  Foundation::Ref<QarnFramework::Combatant> a3,
                                                  Foundation::Ref<QarnFramework::Combatant> a4, bool a5)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Equip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    // The two neighbouring Combatant entries are not a duplicate: they stand for a3 and a4, and
    // leaving one out would put the bool in a combatant's place.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Equip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantAccessHandler.Equip");
}

// Takes two ints and three flags, against one int and two flags in UnequipAIBehaviour, so the same
// argument list cannot serve for both.
auto QarnFramework::CombatantAccessHandler::EquipAIBehaviour(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                             int a2, bool a3, bool a4, bool a5)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().EquipAIBehaviour(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().EquipAIBehaviour(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>("CombatantAccessHandler.EquipAIBehaviour");
}

// The parameter types match EquipAIBehaviour one for one. The ints are plain numbers, with nothing
// in their type to tie them to rulesets rather than behaviours.
auto QarnFramework::CombatantAccessHandler::EquipAIRuleset(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
                                                           bool a3, bool a4, bool a5)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().EquipAIRuleset(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().EquipAIRuleset(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>()))>("CombatantAccessHandler.EquipAIRuleset");
}

// The bool a1 comes before the int a2, and reversing them is accepted by implicit conversion: with
// false and 7 intended, the swapped arguments arrive as a1 = true and a2 = 0.
auto QarnFramework::CombatantAccessHandler::ForgetAbility(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, int a2,
                                                          bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().ForgetAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().ForgetAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>()))>("CombatantAccessHandler.ForgetAbility");
}

// Here the int comes directly after the combatant, unlike in ForgetAbility, where a bool stands
// between them. ForgetAbility is not called from here, so logic placed there does not apply to a
// whole tree.
auto QarnFramework::CombatantAccessHandler::ForgetAbilityTree(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                              bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().ForgetAbilityTree(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().ForgetAbilityTree(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>()))>(
        "CombatantAccessHandler.ForgetAbilityTree");
}

// The AbilityShortcut in third place separates this overload from the one that takes two ints
// there. It must stay in both type lists, since it steers the lookup to this declaration.
auto QarnFramework::CombatantAccessHandler::LearnAbility(Foundation::Ref<QarnFramework::Combatant> a0, bool a1,
                                                         Foundation::Ref<QarnFramework::AbilityShortcut> a2, bool a3,
                                                         bool a4)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().LearnAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().LearnAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::AbilityShortcut>>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantAccessHandler.LearnAbility");
}

// Two ints take the place of the shortcut, making six parameters against five. No AbilityShortcut
// is built from them and handed to the other overload, so the two paths stay apart.
auto QarnFramework::CombatantAccessHandler::LearnAbility(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, int a2,
                                                         int a3, bool a4, bool a5)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().LearnAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(), std::declval<bool>(), std::declval<bool>())) {
    // Both LearnAbility overloads pass this same label, so a search for the text leads to two
    // bodies.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().LearnAbility(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<int>(),
        std::declval<int>(), std::declval<bool>(), std::declval<bool>()))>("CombatantAccessHandler.LearnAbility");
}

// The parameter types equal those of ForgetAbilityTree. What was learned before is not consulted:
// a second call with the same values runs the same statement again.
auto QarnFramework::CombatantAccessHandler::LearnAbilityTree(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                             bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().LearnAbilityTree(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().LearnAbilityTree(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>()))>(
        "CombatantAccessHandler.LearnAbilityTree");
}

// a1 and a5 are both Vector3, with a bool, a float and a bool between them. Within that middle
// group a swap is hidden by conversion: 0.25f and true passed for a2 and a3 arrive as true and
// 1.0f.
auto QarnFramework::CombatantAccessHandler::PlaceAt(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector3 a1,
                                                    bool a2, float a3, bool a4, Engine::Vector3 a5)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().PlaceAt(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>(), std::declval<float>(), std::declval<bool>(), std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().PlaceAt(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>(), std::declval<float>(), std::declval<bool>(), std::declval<Engine::Vector3>()))>(
        "CombatantAccessHandler.PlaceAt");
}

// Handles one request for one combatant; no loop or timer here repeats it.
auto QarnFramework::CombatantAccessHandler::Regenerate(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Regenerate(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Regenerate(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantAccessHandler.Regenerate");
}

// a0 and a1 have the same type and are not tested for being the same combatant. Exchanging them
// compiles, so keeping the order is up to the caller.
auto QarnFramework::CombatantAccessHandler::RemoveAttackedBy(Foundation::Ref<QarnFramework::Combatant> a0,
                                                             Foundation::Ref<QarnFramework::Combatant> a1, bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().RemoveAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().RemoveAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantAccessHandler.RemoveAttackedBy");
}

// Has the same parameter types as RemoveAttackedBy and, like it, keeps no list in the handler.
// Setting a pair twice therefore creates no duplicate here, and removing a pair that was not set
// meets no error branch.
auto QarnFramework::CombatantAccessHandler::SetAttackedBy(Foundation::Ref<QarnFramework::Combatant> a0,
                                                          Foundation::Ref<QarnFramework::Combatant> a1, bool a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetAttackedBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "CombatantAccessHandler.SetAttackedBy");
}

// The parameter list equals that of AddBaseStatusValue, so exchanging one name for the other
// compiles with no further edit. Neither is built on the other.
auto QarnFramework::CombatantAccessHandler::SetBaseStatusValue(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                               int a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetBaseStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetBaseStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>()))>(
        "CombatantAccessHandler.SetBaseStatusValue");
}

// Has no trailing bool, unlike SetAttackedBy, and does not call it; a caller that wants both
// recorded has to make two calls.
auto QarnFramework::CombatantAccessHandler::SetKilledBy(Foundation::Ref<QarnFramework::Combatant> a0,
                                                        Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetKilledBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetKilledBy(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAccessHandler.SetKilledBy");
}

// Has four flags, a3 to a6, against six in AddStatusValue, and the source sits at a7 rather than
// a9. When changing a call from one method to the other, match the flags by position: dropping the
// wrong two leaves a list that still compiles.
auto QarnFramework::CombatantAccessHandler::SetStatusValue(Foundation::Ref<QarnFramework::Combatant> a0, int a1, int a2,
                                                           bool a3, bool a4, bool a5, bool a6,
                                                           Foundation::Ref<QarnFramework::StatusValueChangeSource> a7)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::StatusValueChangeSource>>())) {
    // a7 is neither tested nor read, so a null source follows the same route as a set one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SetStatusValue(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Ref<QarnFramework::StatusValueChangeSource>>()))>(
        "CombatantAccessHandler.SetStatusValue");
}

// The parameter types are the same as PlaceAt's, yet neither method calls the other. A change to
// how the position or the flags are handled has to be made in both.
auto QarnFramework::CombatantAccessHandler::Spawn(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector3 a1,
                                                  bool a2, float a3, bool a4, Engine::Vector3 a5)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Spawn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>(), std::declval<float>(), std::declval<bool>(), std::declval<Engine::Vector3>())) {
    // Both Vector3 entries are values, as in the header's declaration. If the header switched them
    // to const&, this definition would match no declaration and the build would stop here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Spawn(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>(), std::declval<float>(), std::declval<bool>(), std::declval<Engine::Vector3>()))>(
        "CombatantAccessHandler.Spawn");
}

// Takes no Vector3 and does not look one up to pass to Spawn; the combatant is the whole argument
// list.
auto QarnFramework::CombatantAccessHandler::SpawnAtLastPosition(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SpawnAtLastPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().SpawnAtLastPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAccessHandler.SpawnAtLastPosition");
}

// Takes the same parameter as CancelResearch. The two share no flag or queue in this code, so
// starting one item twice is not filtered out.
auto QarnFramework::CombatantAccessHandler::StartResearch(Foundation::Ref<QarnFramework::ResearchItem> a0)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().StartResearch(
        std::declval<Foundation::Ref<QarnFramework::ResearchItem>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().StartResearch(
        std::declval<Foundation::Ref<QarnFramework::ResearchItem>>()))>("CombatantAccessHandler.StartResearch");
}

// This overload has an EquipShortcut in second place, where the other has an int. It also has no
// flags, so the bools accepted by the other form cannot be passed here.
auto QarnFramework::CombatantAccessHandler::Unequip(Foundation::Ref<QarnFramework::Combatant> a0,
                                                    Foundation::Ref<QarnFramework::EquipShortcut> a1,
                                                    Foundation::Ref<QarnFramework::Combatant> a2)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Unequip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // Combatant appears on both sides of the shortcut because a0 and a2 are separate arguments.
    // Both entries are needed for the lookup to reach this overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Unequip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::EquipShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAccessHandler.Unequip");
}

// The int a1 is not resolved to an EquipShortcut and passed to the other overload. Code that must
// run for both ways of unequipping therefore has to be present in both bodies.
auto QarnFramework::CombatantAccessHandler::Unequip(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                    Foundation::Ref<QarnFramework::Combatant> a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Unequip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().Unequip(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantAccessHandler.Unequip");
}

// One int comes before the flags, not two as in EquipAIBehaviour. A call shortened from there can
// slip through: in (c, 2, 5, true) the 5 lands in the bool a2 and becomes true.
auto QarnFramework::CombatantAccessHandler::UnequipAIBehaviour(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                               bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().UnequipAIBehaviour(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().UnequipAIBehaviour(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("CombatantAccessHandler.UnequipAIBehaviour");
}

// a1 has no bounds test, so -1 takes the same path as any other number.
auto QarnFramework::CombatantAccessHandler::UnequipAIRuleset(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                             bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().UnequipAIRuleset(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().UnequipAIRuleset(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("CombatantAccessHandler.UnequipAIRuleset");
}

// Does not loop over either Unequip overload, so work added there for a single piece of equipment
// would not run from here.
auto QarnFramework::CombatantAccessHandler::UnequipAll(Foundation::Ref<QarnFramework::Combatant> a0,
                                                       Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::CombatantAccessHandler&>().UnequipAll(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // The function's return type and the helper's template argument come from the same decltype
    // expression, so the two cannot drift apart when the header's return type changes.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantAccessHandler&>().UnequipAll(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantAccessHandler.UnequipAll");
}
