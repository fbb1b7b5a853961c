/*
 * Two kinds of body sit side by side here. CombatantTriggerCheck::SetData hands its data object to
 * BaseData, while each CombatantTriggerComponent method returns what Unbuilt::Result gives for its
 * return type and a "Class.Method" label. The component methods don't call one another: the enter
 * and exit handlers, for instance, don't go through AddCombatant or RemoveCombatant. No member of
 * either class is read or written directly in these bodies.
 */
#include "framework/combatants/scene/combatant_trigger.h"

#include "unbuilt/unbuilt.h"

// Loading is left wholly to the base class, so a0 goes on unchanged and nothing is read from it at
// this level.
auto QarnFramework::CombatantTriggerCheck::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerCheck&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData qualifier is essential: an unqualified SetData(a0) would find this same method
    // again and recurse without end. It also turns off virtual dispatch for the call.
    BaseData::SetData(a0);
}

// a0 is a by-value Ref, so reassigning it in the body would leave the caller's handle as it was.
// The value returned comes from Unbuilt::Result, not from any lookup in the component.
auto QarnFramework::CombatantTriggerComponent::AddCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().AddCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().AddCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantTriggerComponent.AddCombatant");
}

// The long parameter type is std::string as libstdc++ spells it under its newer ABI. Definition
// and declaration must name the same type; a std::string in the header matches this one only when
// built with that ABI.
auto QarnFramework::CombatantTriggerComponent::CheckTag(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().CheckTag(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().CheckTag(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CombatantTriggerComponent.CheckTag");
}

// Both the list and the Needed value appear as declval operands, in declaration order, so that the
// call inside decltype resolves to this signature. The list is taken by const reference, so it
// can't be altered through a0.
auto QarnFramework::CombatantTriggerComponent::CheckTags(
    Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const& a0,
    QarnFramework::Needed a1)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().CheckTags(
        std::declval<
            Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const&>(),
        std::declval<QarnFramework::Needed>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().CheckTags(
        std::declval<
            Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const&>(),
        std::declval<QarnFramework::Needed>()))>("CombatantTriggerComponent.CheckTags");
}

// Membership isn't worked out from a stored list here; the answer is whatever Unbuilt::Result
// produces for the declared return type.
auto QarnFramework::CombatantTriggerComponent::Contains(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().Contains(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().Contains(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantTriggerComponent.Contains");
}

// One of two GetInTrigger overloads. The operand is declval of List&, an lvalue, because a
// non-const reference parameter can't bind to a temporary; dropping the ampersand would make the
// decltype call fail to match. Nothing is added to or cleared from the caller's list in this body.
auto QarnFramework::CombatantTriggerComponent::GetInTrigger(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().GetInTrigger(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().GetInTrigger(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>()))>(
        "CombatantTriggerComponent.GetInTrigger");
}

// The four operands select this overload: a list alone resolves to the version above, while a
// list, two floats and a ValueCheckType resolve to this one. The two can have different return
// types, so their decltype expressions must not be swapped.
auto QarnFramework::CombatantTriggerComponent::GetInTrigger(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0, float a1, float a2,
    QarnFramework::ValueCheckType a3)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().GetInTrigger(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<float>(),
        std::declval<float>(), std::declval<QarnFramework::ValueCheckType>())) {
    // The label is the same text as in the one-argument overload, so the string alone doesn't tell
    // which of the two was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().GetInTrigger(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(), std::declval<float>(),
        std::declval<float>(), std::declval<QarnFramework::ValueCheckType>()))>(
        "CombatantTriggerComponent.GetInTrigger");
}

// Takes its return type from the declaration, so the unit or numeric type of the result is set in
// the header and not here. No clock or stored time is read in this body.
auto QarnFramework::CombatantTriggerComponent::GetTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().GetTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().GetTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantTriggerComponent.GetTime");
}

// Takes no combatant, unlike Contains, and doesn't use Contains or GetInTrigger to reach its
// result.
auto QarnFramework::CombatantTriggerComponent::InTrigger()
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().InTrigger()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().InTrigger())>(
        "CombatantTriggerComponent.InTrigger");
}

auto QarnFramework::CombatantTriggerComponent::IsActive()
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().IsActive()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().IsActive())>(
        "CombatantTriggerComponent.IsActive");
}

// Leaves the component's state as it is: no RemoveCombatant call is made from here, so code
// relying on a disabled trigger being emptied can't count on this body for it.
auto QarnFramework::CombatantTriggerComponent::OnDisabled()
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnDisabled())>(
        "CombatantTriggerComponent.OnDisabled");
}

auto QarnFramework::CombatantTriggerComponent::OnFrame()
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnFrame())>(
        "CombatantTriggerComponent.OnFrame");
}

// The 3D handler takes an Engine::Collider and the 2D one an Engine::Collider2D. They have
// separate names as well as types, so each has its own label and a change to one doesn't affect
// the other.
auto QarnFramework::CombatantTriggerComponent::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("CombatantTriggerComponent.OnTriggerEnter");
}

auto QarnFramework::CombatantTriggerComponent::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("CombatantTriggerComponent.OnTriggerEnter2D");
}

// Counterpart of OnTriggerEnter with the same parameter type. The pair shares no bookkeeping in
// these bodies, so neither depends on the other having run first.
auto QarnFramework::CombatantTriggerComponent::OnTriggerExit(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("CombatantTriggerComponent.OnTriggerExit");
}

auto QarnFramework::CombatantTriggerComponent::OnTriggerExit2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("CombatantTriggerComponent.OnTriggerExit2D");
}

// Has the same parameter shape as AddCombatant and keeps no record of earlier adds, so an unknown
// or repeated combatant takes the same path as a known one.
auto QarnFramework::CombatantTriggerComponent::RemoveCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantTriggerComponent.RemoveCombatant");
}

// Doesn't store a0, so the handle passed in is released when the parameter goes out of scope, and
// no ownership link is made here.
auto QarnFramework::CombatantTriggerComponent::SetOwner(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().SetOwner(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantTriggerComponent&>().SetOwner(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantTriggerComponent.SetOwner");
}
