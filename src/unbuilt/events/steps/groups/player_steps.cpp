/*
 * Routes six event-step methods on the player to a shared helper, Unbuilt::Result, which gets the
 * method's own return type as template argument and a "Class.Method" label as its runtime
 * argument. No state is kept here and none of the methods calls another, so these bodies impose no
 * order of calls. The event handle is accepted to match the declared signature but is not read, so
 * control goes from the caller to the helper and straight back.
 */
#include "framework/events/steps/groups/player_steps.h"

#include "unbuilt/unbuilt.h"

// A decltype over a declval call takes the return type from the class declaration, so a new return
// type in the header flows through with no edit here. The parameter type does not: it is spelled
// out in the parameter list, the trailing type and the template argument, and all three have to
// change together.
auto QarnFramework::Events::Steps::CheckPlayerStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckPlayerStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckPlayerStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckPlayerStep.Holds");
}

auto QarnFramework::Events::Steps::DestroyPlayerStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DestroyPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // The call inside decltype is unevaluated, so naming Apply within Apply does not recurse and
    // no step object is created.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DestroyPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("DestroyPlayerStep.Apply");
}

auto QarnFramework::Events::Steps::SetPlayerStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // The label is an ordinary string that the compiler does not check against the method, so a
    // rename of the class or of Apply leaves it as it stands unless it is edited by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetPlayerStep.Apply");
}

auto QarnFramework::Events::Steps::SpawnPlayerStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SpawnPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SpawnPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SpawnPlayerStep.Apply");
}

auto QarnFramework::Events::Steps::SwitchPlayerStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SwitchPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SwitchPlayerStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SwitchPlayerStep.Apply");
}

// Defines Execute where its neighbours define Holds or Apply. The method name occurs four times in
// such a definition: in the qualified name, in both decltype expressions and in the label.
auto QarnFramework::Events::Steps::TeleportToStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::TeleportToStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::TeleportToStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("TeleportToStep.Execute");
}
