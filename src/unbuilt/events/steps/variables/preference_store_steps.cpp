/*
 * Gives the Holds and Apply methods of the preference and value-check steps their bodies, each a
 * single call to Unbuilt::Result. That call gets two things: the method's own return type as the
 * template argument and a "Type.Method" label. The event handed in is not read, and no step calls
 * another or shares state with it here, so these bodies need no order of calls. Return types come
 * from the class declarations through decltype, so they follow the header.
 */
#include "framework/events/steps/variables/preference_store_steps.h"

#include "unbuilt/unbuilt.h"

// The Holds call inside decltype is never evaluated. It only yields a type, so the method does not
// call itself.
auto QarnFramework::Events::Steps::CheckValueStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckValueStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // Spelling the type out again keeps the template argument equal to the declared return type. A
    // change of parameter type has to be made in the signature, in the trailing decltype and in
    // this expression together.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckValueStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckValueStep.Holds");
}

auto QarnFramework::Events::Steps::HasPreferenceStoreStep::Holds(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::HasPreferenceStoreStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::HasPreferenceStoreStep&>().Holds(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("HasPreferenceStoreStep.Holds");
}

auto QarnFramework::Events::Steps::RemovePreferenceStoreStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RemovePreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    // The label is a plain string that the compiler does not check against the method name, so a
    // rename has to update it by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RemovePreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RemovePreferenceStoreStep.Apply");
}

// Only the event arrives as an argument. The float is not a parameter, and the same goes for the
// value in the int and string versions below.
auto QarnFramework::Events::Steps::SetFloatPreferenceStoreStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetFloatPreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetFloatPreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetFloatPreferenceStoreStep.Apply");
}

auto QarnFramework::Events::Steps::SetIntPreferenceStoreStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetIntPreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetIntPreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetIntPreferenceStoreStep.Apply");
}

auto QarnFramework::Events::Steps::SetStringPreferenceStoreStep::Apply(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::SetStringPreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::SetStringPreferenceStoreStep&>().Apply(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("SetStringPreferenceStoreStep.Apply");
}
