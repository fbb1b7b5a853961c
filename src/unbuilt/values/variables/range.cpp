/*
 * Answers range questions about points and combatants through Unbuilt::Result, and gives its
 * settings data to BaseData::SetData. The queries do no geometry themselves: each asks for a value
 * of its declared return type under a label such as "Range.InRange". They do not call one another,
 * so a change to InRange leaves OutOfRange as it was. Overloads share one label, which tells the
 * method that was called but not the kinds of its arguments.
 */
#include "framework/values/variables/range.h"

#include "unbuilt/unbuilt.h"

// Takes both places as points. The declval list repeats the parameter types so that decltype
// selects this overload among those of the same name; a changed parameter has to be changed in the
// header and in both lists here.
auto QarnFramework::Range::CheckInRangeStatus(Engine::Vector3 const& a0, Engine::Vector3 const& a1, bool a2, bool& a3)
    -> decltype(std::declval<QarnFramework::Range&>().CheckInRangeStatus(std::declval<Engine::Vector3 const&>(),
                                                                         std::declval<Engine::Vector3 const&>(),
                                                                         std::declval<bool>(), std::declval<bool&>())) {
    // Only the label is passed on and a3 is not assigned, so the caller's flag keeps the value it
    // had before the call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().CheckInRangeStatus(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>(), std::declval<bool>(),
        std::declval<bool&>()))>("Range.CheckInRangeStatus");
}

// Takes a point and a combatant. The Ref is passed by value and not read, so an empty one makes no
// difference in this body.
auto QarnFramework::Range::CheckInRangeStatus(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1,
                                              bool a2, bool& a3)
    -> decltype(std::declval<QarnFramework::Range&>().CheckInRangeStatus(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<bool&>())) {
    // With the label shared, this request differs from the two-point overload's only if the header
    // gives the two different return types.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().CheckInRangeStatus(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<bool&>()))>("Range.CheckInRangeStatus");
}

// Takes two combatants. Swapping a0 and a1 compiles, as their types are equal, and changes nothing
// here because neither is passed on.
auto QarnFramework::Range::CheckInRangeStatus(Foundation::Ref<QarnFramework::Combatant> a0,
                                              Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool& a3)
    -> decltype(std::declval<QarnFramework::Range&>().CheckInRangeStatus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool&>())) {
    // declval<bool&>() yields an lvalue, which the non-const reference a3 needs; declval<bool>()
    // would yield an rvalue that cannot bind to it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().CheckInRangeStatus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool&>()))>(
        "Range.CheckInRangeStatus");
}

// The plane type, the float and the flag are not read, so two calls that differ only in these make
// the same request.
auto QarnFramework::Range::GetAngledPosition(Foundation::Ref<QarnFramework::Combatant> a0, float a1, bool a2,
                                             QarnFramework::HorizontalPlaneType a3)
    -> decltype(std::declval<QarnFramework::Range&>().GetAngledPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>(), std::declval<bool>(),
        std::declval<QarnFramework::HorizontalPlaneType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().GetAngledPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>(), std::declval<bool>(),
        std::declval<QarnFramework::HorizontalPlaneType>()))>("Range.GetAngledPosition");
}

// Makes a request of its own and does not ask InRange, in spite of the similar name.
auto QarnFramework::Range::GetInRange(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Range&>().GetInRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().GetInRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Range.GetInRange");
}

// Not computed from GetInRange's result, so the two agree only as far as Unbuilt::Result makes
// them.
auto QarnFramework::Range::GetInRangeDistance(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Range&>().GetInRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().GetInRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Range.GetInRangeDistance");
}

// The counterpart of GetInRange in signature, with a separate label; neither is derived from the
// other.
auto QarnFramework::Range::GetOutOfRange(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Range&>().GetOutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().GetOutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Range.GetOutOfRange");
}

// Has the same parameter as GetInRangeDistance, so only the label, and the return type if the
// header makes it differ, sets the two requests apart.
auto QarnFramework::Range::GetOutOfRangeDistance(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Range&>().GetOutOfRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().GetOutOfRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Range.GetOutOfRangeDistance");
}

// The InRange call inside decltype is unevaluated: it supplies a type and never runs, so the
// method does not recurse.
auto QarnFramework::Range::InRange(Engine::Vector3 const& a0, Engine::Vector3 const& a1)
    -> decltype(std::declval<QarnFramework::Range&>().InRange(std::declval<Engine::Vector3 const&>(),
                                                              std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>()))>("Range.InRange");
}

// The three-argument overload must not get a default for its float in the header, or this
// two-argument expression would be ambiguous.
auto QarnFramework::Range::InRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Range&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "Range.InRange");
}

// The flag comes before the float, and the compiler does not catch a swap, since bool and float
// convert to each other: InRange(p, c, 1.5f, true) arrives with a2 true and a3 1.0f.
auto QarnFramework::Range::InRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1, bool a2,
                                   float a3)
    -> decltype(std::declval<QarnFramework::Range&>().InRange(std::declval<Engine::Vector3 const&>(),
                                                              std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
                                                              std::declval<bool>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<float>()))>("Range.InRange");
}

// A bool in third place converts to float, so InRange(p, c, true) arrives here with a2 1.0f,
// unless the header gives the last parameter of the four-argument overload a default.
auto QarnFramework::Range::InRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1, float a2)
    -> decltype(std::declval<QarnFramework::Range&>().InRange(std::declval<Engine::Vector3 const&>(),
                                                              std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
                                                              std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<float>()))>("Range.InRange");
}

// Takes combatants on both sides, without turning either into a point and passing it to another
// overload.
auto QarnFramework::Range::InRange(Foundation::Ref<QarnFramework::Combatant> a0,
                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Range&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Range.InRange");
}

// Reads no member of the Range, so data given to SetData beforehand has no bearing on the request.
auto QarnFramework::Range::IsInfinity() -> decltype(std::declval<QarnFramework::Range&>().IsInfinity()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().IsInfinity())>("Range.IsInfinity");
}

// Not written as the negation of InRange: code that relies on exactly one of the two being true
// gets no such promise from these bodies.
auto QarnFramework::Range::OutOfRange(Engine::Vector3 const& a0, Engine::Vector3 const& a1)
    -> decltype(std::declval<QarnFramework::Range&>().OutOfRange(std::declval<Engine::Vector3 const&>(),
                                                                 std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>()))>("Range.OutOfRange");
}

// The argument types alone choose between this and the two-point overload, so both lists must keep
// the Ref in second place.
auto QarnFramework::Range::OutOfRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Range&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "Range.OutOfRange");
}

// Takes the float straight after the combatant, as the three-argument InRange does; here too a
// bool would convert to 0.0f or 1.0f without an error.
auto QarnFramework::Range::OutOfRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1, float a2)
    -> decltype(std::declval<QarnFramework::Range&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<float>()))>("Range.OutOfRange");
}

// Follows the two-combatant InRange in its parameters, so a change of signature there usually
// calls for the same one here.
auto QarnFramework::Range::OutOfRange(Foundation::Ref<QarnFramework::Combatant> a0,
                                      Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::Range&>().OutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Range&>().OutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Range.OutOfRange");
}

// The body returns nothing, so the declared type has to stay void; the trailing decltype takes
// over whatever the header says.
auto QarnFramework::Range::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Range&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Naming BaseData keeps the call from coming back to Range::SetData, which an unqualified call
    // would do endlessly.
    BaseData::SetData(a0);
}
