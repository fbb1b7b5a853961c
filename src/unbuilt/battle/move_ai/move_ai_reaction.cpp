/*
 * Gives the caution, flee, hunting and protection movement reactions their use, target, check and
 * data methods. Data objects travel up the class chain: MoveAIFlee passes them to MoveAIReaction,
 * MoveAIHunting to MoveAIApproach. The remaining methods, constructors aside, return what
 * Unbuilt::Result yields for their declared type and name, without consulting the component or
 * combatants they are given. Use does not call GetTargetPosition or ReachedTarget, so no order
 * among them is fixed here. The definitions are not fully grouped by class: the two-combatant
 * checks stand together at the end.
 */
#include "framework/battle/move_ai/move_ai_reaction.h"

#include "unbuilt/unbuilt.h"

// The type of the position comes from MoveAICaution's declaration. MoveAIHunting's method of the
// same name is looked up on its own class, so nothing in these two definitions forces the types to
// match.
auto QarnFramework::MoveAICaution::GetTargetPosition(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAICaution&>().GetTargetPosition(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAICaution&>().GetTargetPosition(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAICaution.GetTargetPosition");
}

// Because this constructor is user-provided, MoveAICaution() does not zero the object first: in a
// local object, a scalar member without a default initializer starts indeterminate, not 0.
QarnFramework::MoveAICaution::MoveAICaution() {}

auto QarnFramework::MoveAICaution::ReachedTarget(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAICaution&>().ReachedTarget(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAICaution&>().ReachedTarget(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAICaution.ReachedTarget");
}

auto QarnFramework::MoveAICaution::Use(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAICaution&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAICaution&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAICaution.Use");
}

// The body returns no value, so it fits only a void declaration. With any other declared type,
// control would run off the end of a value-returning function, and that is undefined behaviour in
// C++.
auto QarnFramework::MoveAIFlee::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoveAIFlee&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    MoveAIReaction::SetData(a0);
}

auto QarnFramework::MoveAIFlee::Use(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAIFlee&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIFlee&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAIFlee.Use");
}

auto QarnFramework::MoveAIHunting::GetTargetPosition(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAIHunting&>().GetTargetPosition(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIHunting&>().GetTargetPosition(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAIHunting.GetTargetPosition");
}

auto QarnFramework::MoveAIHunting::ReachedTarget(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAIHunting&>().ReachedTarget(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIHunting&>().ReachedTarget(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAIHunting.ReachedTarget");
}

auto QarnFramework::MoveAIHunting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::MoveAIHunting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Goes to MoveAIApproach, not straight to MoveAIReaction as MoveAIFlee does. Naming a class
    // further up the chain here would skip whatever MoveAIApproach does with the data.
    MoveAIApproach::SetData(a0);
}

// The class part of the name string matters here, since MoveAICaution, MoveAIFlee and
// MoveAIProtection have a Use as well.
auto QarnFramework::MoveAIHunting::Use(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAIHunting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIHunting&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAIHunting.Use");
}

// The empty body leaves member set-up to base constructors and default member initializers, which
// run before it.
QarnFramework::MoveAIProtection::MoveAIProtection() {}

auto QarnFramework::MoveAIProtection::Use(Foundation::Ref<QarnFramework::MoveAIComponent> a0)
    -> decltype(std::declval<QarnFramework::MoveAIProtection&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIProtection&>().Use(
        std::declval<Foundation::Ref<QarnFramework::MoveAIComponent>>()))>("MoveAIProtection.Use");
}

// The object-and-dot form in decltype works for static and non-static members alike, and an
// out-of-class definition does not repeat the word static, so only the declaration tells whether
// IsCautious needs an instance.
auto QarnFramework::MoveAICaution::IsCautious(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::MoveAICaution&>().IsCautious(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAICaution&>().IsCautious(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAICaution.IsCautious");
}

// The return type is taken from the declaration and not spelled as bool, so the name alone is no
// guarantee of it.
auto QarnFramework::MoveAIFlee::IsFlee(Foundation::Ref<QarnFramework::Combatant> a0,
                                       Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::MoveAIFlee&>().IsFlee(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIFlee&>().IsFlee(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAIFlee.IsFlee");
}

// Use does not call this check, so a caller cannot rely on Use to test for hunting first.
auto QarnFramework::MoveAIHunting::IsHunting(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::MoveAIHunting&>().IsHunting(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::MoveAIHunting&>().IsHunting(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("MoveAIHunting.IsHunting");
}
