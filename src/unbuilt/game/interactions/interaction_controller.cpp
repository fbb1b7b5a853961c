/*
 * Answers each InteractionController call with Unbuilt::Result for the return type the class
 * declares, together with a label naming the method. The methods that take an interaction type and
 * a string share one parameter pattern, and Interact exists both with and without it. The trigger
 * methods and Remove take Ref handles by value. No list of interactions is read or changed in
 * these bodies, so adding, sorting, counting and removing have no effect on each other here.
 */
#include "framework/game/interactions/interaction_controller.h"

#include "unbuilt/unbuilt.h"

// The count is not worked out from a container here; the value is the one Unbuilt::Result returns
// for the declared type.
auto QarnFramework::InteractionController::AvailableCount()
    -> decltype(std::declval<QarnFramework::InteractionController&>().AvailableCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().AvailableCount())>(
        "InteractionController.AvailableCount");
}

// The long string type is how libstdc++ spells std::string under its C++11 ABI. The std::__cxx11
// name ties this definition to that library and ABI: with another standard library, or with the
// older ABI, the name is absent or differs from std::string.
auto QarnFramework::InteractionController::GetFirstAvailable(
    QarnFramework::InteractionType a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::InteractionController&>().GetFirstAvailable(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The string type must be written the same way in the parameter and in both lookups. Its
    // const& means no string is copied, and a temporary passed by the caller lives until the full
    // call expression ends.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().GetFirstAvailable(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "InteractionController.GetFirstAvailable");
}

// The overload without parameters. It does not forward to the two-argument Interact with default
// values, so a change to that one leaves this one as it is.
auto QarnFramework::InteractionController::Interact()
    -> decltype(std::declval<QarnFramework::InteractionController&>().Interact()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().Interact())>(
        "InteractionController.Interact");
}

// The two imitated arguments, an InteractionType and a const string reference, select this
// overload. Dropping both from either decltype would silently look up the parameterless Interact
// instead, which compiles whenever the two return types agree.
auto QarnFramework::InteractionController::Interact(
    QarnFramework::InteractionType a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::InteractionController&>().Interact(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // Shares the label "InteractionController.Interact" with the other overload, and neither a0
    // nor a1 is added to the text.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().Interact(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "InteractionController.Interact");
}

// Does not call GetFirstAvailable, though it takes the same two arguments. Any rule that should
// hold for both, such as how an empty string is treated, would have to be kept in step by hand.
auto QarnFramework::InteractionController::InteractionAvailable(
    QarnFramework::InteractionType a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::InteractionController&>().InteractionAvailable(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().InteractionAvailable(
        std::declval<QarnFramework::InteractionType>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "InteractionController.InteractionAvailable");
}

// The collider is not searched for an interaction or stored, so a matching OnTriggerExit call has
// no entry from here to take back.
auto QarnFramework::InteractionController::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("InteractionController.OnTriggerEnter");
}

// Takes Collider2D, so the 3D and 2D versions have separate signatures and must be changed one by
// one.
auto QarnFramework::InteractionController::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("InteractionController.OnTriggerEnter2D");
}

auto QarnFramework::InteractionController::OnTriggerExit(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("InteractionController.OnTriggerExit");
}

auto QarnFramework::InteractionController::OnTriggerExit2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("InteractionController.OnTriggerExit2D");
}

// Takes the handle by value: the caller's own Ref object is a separate one, and only the parameter
// is destroyed on return. Passing the same interaction twice follows the same path both times.
auto QarnFramework::InteractionController::Remove(Foundation::Ref<QarnFramework::BaseInteraction> a0)
    -> decltype(std::declval<QarnFramework::InteractionController&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::BaseInteraction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::BaseInteraction>>()))>("InteractionController.Remove");
}

// Has no input and changes no order here, so GetFirstAvailable does not rely on it having been
// called.
auto QarnFramework::InteractionController::SortInteractions()
    -> decltype(std::declval<QarnFramework::InteractionController&>().SortInteractions()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionController&>().SortInteractions())>(
        "InteractionController.SortInteractions");
}
