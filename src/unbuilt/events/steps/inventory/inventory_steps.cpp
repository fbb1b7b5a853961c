/*
 * Gives the inventory and money steps their bodies, each a single call to Unbuilt::Result that
 * carries a label and the method's return type. Three shapes occur: Apply on an event, Holds on an
 * event, and the fork step's set of BranchCount, BranchExit, BranchText and Execute. The bodies
 * hold no inventory or money state of their own and touch no fields, so what a caller gets back is
 * decided by the helper. No method relies on another having run first.
 */
#include "framework/events/steps/inventory/inventory_steps.h"

#include "unbuilt/unbuilt.h"

// An empty event handle takes the same path as a filled one, because a0 is not dereferenced in
// this body.
auto QarnFramework::Events::Steps::AddToInventoryStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::AddToInventoryStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // The template argument repeats the trailing return type. If the two named different methods,
    // the helper could yield a type that does not convert to what Apply returns.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::AddToInventoryStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("AddToInventoryStep.Apply");
}

auto QarnFramework::Events::Steps::CapMoneyQuantityLimitStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CapMoneyQuantityLimitStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // C++ lets a void function return an expression of type void, so this one form serves an Apply
    // that returns nothing as well as one that returns a value, as long as the helper's return
    // type is its template argument.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CapMoneyQuantityLimitStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CapMoneyQuantityLimitStep.Apply");
}

// Apply is not const-qualified here, so the in-class declaration has to be non-const as well.
// Adding const on one side alone leaves this definition matching no member.
auto QarnFramework::Events::Steps::ClearInventoryStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ClearInventoryStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ClearInventoryStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ClearInventoryStep.Apply");
}

auto QarnFramework::Events::Steps::DropItemsStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DropItemsStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // Labels leave out the namespace and use a dot, so a text search for DropItemsStep::Apply does
    // not find this string, while DropItemsStep.Apply does.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DropItemsStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("DropItemsStep.Apply");
}

// Does not consult SetExchangeRateStep or CapMoneyQuantityLimitStep. The money steps share no rate
// or limit in these bodies, so their order makes no difference on this side of the helper call.
auto QarnFramework::Events::Steps::ExchangeInventoryMoneyStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ExchangeInventoryMoneyStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ExchangeInventoryMoneyStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ExchangeInventoryMoneyStep.Apply");
}

// Takes neither an event nor an index, so no argument can make the count vary from call to call.
// The declval call has an empty argument list for the same reason.
auto QarnFramework::Events::Steps::HasInInventoryForkStep::BranchCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>().BranchCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>()
                                        .BranchCount())>("HasInInventoryForkStep.BranchCount");
}

// The helper gets the label but not the index, and the index is not compared with BranchCount.
// BranchExit(0), BranchExit(7) and BranchExit(-1) therefore all make the same call, with the label
// HasInInventoryForkStep.BranchExit.
auto QarnFramework::Events::Steps::HasInInventoryForkStep::BranchExit(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>().BranchExit(std::declval<int>())) {
    // declval<int>() stands for an int argument in an unevaluated call, so overload resolution
    // still picks this int version if BranchExit gains other overloads.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>().BranchExit(
        std::declval<int>()))>("HasInInventoryForkStep.BranchExit");
}

// Has the same parameter list as BranchExit, so only the method name tells the two apart. A wrong
// one of the two names inside the decltype would still compile whenever their return types agree.
auto QarnFramework::Events::Steps::HasInInventoryForkStep::BranchText(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>().BranchText(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>().BranchText(
        std::declval<int>()))>("HasInInventoryForkStep.BranchText");
}

// The branch is not picked in this body: Execute calls none of BranchCount, BranchExit and
// BranchText, and returns what the helper gives it.
auto QarnFramework::Events::Steps::HasInInventoryForkStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("HasInInventoryForkStep.Execute");
}

// Stands apart from HasInInventoryForkStep despite the close name: this class gets Holds and no
// branch methods here, and neither class calls the other.
auto QarnFramework::Events::Steps::HasInInventoryStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HasInInventoryStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("HasInInventoryStep.Holds");
}

// The trailing return type comes after the qualified name and is therefore looked up in class
// scope, so the decltype may name Holds even if the class declares it protected or private.
auto QarnFramework::Events::Steps::IsCastingItemStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsCastingItemStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsCastingItemStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("IsCastingItemStep.Holds");
}

// declval on a reference type yields an lvalue of the step without needing a constructor, so the
// expression also compiles for a class that is abstract or has no default constructor.
auto QarnFramework::Events::Steps::IsInventoryFullStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::IsInventoryFullStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::IsInventoryFullStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("IsInventoryFullStep.Holds");
}

// Shares no routine with RemoveItemTypeStep, so a change to how one of them removes things is not
// picked up by the other.
auto QarnFramework::Events::Steps::RemoveFromInventoryStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RemoveFromInventoryStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RemoveFromInventoryStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RemoveFromInventoryStep.Apply");
}

auto QarnFramework::Events::Steps::RemoveItemTypeStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RemoveItemTypeStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RemoveItemTypeStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RemoveItemTypeStep.Apply");
}

auto QarnFramework::Events::Steps::SetExchangeRateStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetExchangeRateStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // Apply methods with equal return types pass the same template argument, so at run time the
    // label is what tells this step's call from those of the other steps.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetExchangeRateStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetExchangeRateStep.Apply");
}

// The handle is taken by value, so assigning to a0 inside this body would leave the caller's own
// handle variable as it was.
auto QarnFramework::Events::Steps::SetInventoryMoneyStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetInventoryMoneyStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetInventoryMoneyStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetInventoryMoneyStep.Apply");
}
