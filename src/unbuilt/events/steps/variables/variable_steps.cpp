/*
 * Supplies the entry points of the variable steps, each a single return of what Unbuilt::Result
 * yields for the method's return type and label. Most steps have just Apply or Holds, which take
 * an event; two have Execute with further methods beside it. Arguments end at this layer: they
 * take part in choosing the method but are not passed on. Methods of one class do not call one
 * another, so GameVariableForkStep's branch queries and its Execute are independent here, as are
 * Execute and Tick of RaycastToVariableStep.
 */
#include "framework/events/steps/variables/variable_steps.h"

#include "unbuilt/unbuilt.h"

// a0 is a Ref taken by value, so the method has its own handle and the caller's handle cannot be
// reseated from here.
auto QarnFramework::Events::Steps::ChangeFloatObjectVariablesStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeFloatObjectVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeFloatObjectVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeFloatObjectVariablesStep.Apply");
}

// Result receives only a type and a label, so two ChangeGameVariableStep objects with different
// contents make the same call.
auto QarnFramework::Events::Steps::ChangeGameVariableStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeGameVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeGameVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeGameVariableStep.Apply");
}

// Both decltypes name Holds, so the return type is the one declared for Holds and does not depend
// on what Apply returns in the neighbouring steps.
auto QarnFramework::Events::Steps::CheckGameVariableStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckGameVariableStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckGameVariableStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckGameVariableStep.Holds");
}

auto QarnFramework::Events::Steps::ClearGameVariablesStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ClearGameVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // Nothing runs before or after this call, so the caller gets what Result returns, unaltered.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ClearGameVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ClearGameVariablesStep.Apply");
}

// std::declval with a reference type yields a non-const lvalue, so the lookup of Apply behaves as
// on an ordinary modifiable object. If const and non-const overloads stood side by side, the
// non-const one would supply the type.
auto QarnFramework::Events::Steps::FormulaToVariableStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::FormulaToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::FormulaToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("FormulaToVariableStep.Apply");
}

// Without parameters, the type expression needs a declval only for the object itself.
auto QarnFramework::Events::Steps::GameVariableForkStep::BranchCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().BranchCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().BranchCount())>(
        "GameVariableForkStep.BranchCount");
}

// The int is compared neither with BranchCount nor with zero: BranchExit(0), BranchExit(7) and
// BranchExit(-1) all lead to the same call.
auto QarnFramework::Events::Steps::GameVariableForkStep::BranchExit(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().BranchExit(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().BranchExit(
        std::declval<int>()))>("GameVariableForkStep.BranchExit");
}

// The method name occurs four times: in the definition, in both decltypes and in the label. As
// BranchExit also takes an int, a decltype left naming it after a copy would quietly pick up that
// method's return type.
auto QarnFramework::Events::Steps::GameVariableForkStep::BranchText(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().BranchText(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().BranchText(
        std::declval<int>()))>("GameVariableForkStep.BranchText");
}

// The entry point of this step is Execute, not Apply, and it does not consult the branch methods.
auto QarnFramework::Events::Steps::GameVariableForkStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::GameVariableForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("GameVariableForkStep.Execute");
}

auto QarnFramework::Events::Steps::InventoryToVariableStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::InventoryToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::InventoryToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("InventoryToVariableStep.Apply");
}

// LoadVariablesStep and StoreVariablesStep have matching signatures but no common data in these
// bodies, so neither relies on the other having run.
auto QarnFramework::Events::Steps::LoadVariablesStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::LoadVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::LoadVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("LoadVariablesStep.Apply");
}

// Execute takes the event alone, while Tick also takes a float and an int by reference. The method
// part of the label keeps the two calls apart.
auto QarnFramework::Events::Steps::RaycastToVariableStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RaycastToVariableStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RaycastToVariableStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RaycastToVariableStep.Execute");
}

// a2 is a non-const reference, so the caller has to pass an int variable and not a literal. The
// body does not write to it: an int that holds 3 on entry is not changed by this code.
auto QarnFramework::Events::Steps::RaycastToVariableStep::Tick(float a0, Foundation::Ref<QarnFramework::BaseEvent> a1,
                                                               int& a2)
    -> decltype(std::declval<QarnFramework::Events::Steps::RaycastToVariableStep&>().Tick(
        std::declval<float>(), std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int&>())) {
    // std::declval<int&>() gives an lvalue, which an int& parameter needs. With
    // std::declval<int>() the argument would be an rvalue and the expression would not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RaycastToVariableStep&>().Tick(
        std::declval<float>(), std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int&>()))>(
        "RaycastToVariableStep.Tick");
}

auto QarnFramework::Events::Steps::StoreVariablesStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::StoreVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::StoreVariablesStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("StoreVariablesStep.Apply");
}

// The event is the sole argument, so neither of the two variables is named in the call.
auto QarnFramework::Events::Steps::VariableToVariableStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::VariableToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::VariableToVariableStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("VariableToVariableStep.Apply");
}
