/*
 * Defines RangeValue's range queries, its constructor and SetData. A query sends a fixed
 * class-and-method label to Unbuilt::Result and returns the outcome, without reading its arguments
 * or a field and without calling another query. Overloads take points, combatants or a mix, and
 * the argument types inside the decltype pick the return type of the exact form being defined.
 * Overloads of one name share one label. Only SetData passes its argument on, to the base class.
 */
#include "framework/battle/targeting/range_value.h"

#include "unbuilt/unbuilt.h"

// Form for two points. a3 is a non-const reference, so the caller has to supply a bool variable
// and cannot pass a literal. This body does not assign it, so a value the caller put there
// beforehand is left as it was.
auto QarnFramework::RangeValue::CheckInRangeStatus(Engine::Vector3 const& a0, Engine::Vector3 const& a1, bool a2,
                                                   bool& a3)
    -> decltype(std::declval<QarnFramework::RangeValue&>().CheckInRangeStatus(std::declval<Engine::Vector3 const&>(),
                                                                              std::declval<Engine::Vector3 const&>(),
                                                                              std::declval<bool>(),
                                                                              std::declval<bool&>())) {
    // declval<bool&>() gives an lvalue, which a3 needs. declval<bool>() would give an rvalue that
    // cannot bind to a non-const reference, and the expression would no longer match this
    // overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().CheckInRangeStatus(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>(), std::declval<bool>(),
        std::declval<bool&>()))>("RangeValue.CheckInRangeStatus");
}

// Mixed form: the point comes first and the combatant second. No overload defined in this file
// takes them the other way round, and that also holds for InRange and OutOfRange.
auto QarnFramework::RangeValue::CheckInRangeStatus(Engine::Vector3 const& a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool& a3)
    -> decltype(std::declval<QarnFramework::RangeValue&>().CheckInRangeStatus(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<bool&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().CheckInRangeStatus(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<bool&>()))>("RangeValue.CheckInRangeStatus");
}

// Both ends are combatants of the same type, so the compiler cannot notice swapped arguments. Keep
// the order of a0 and a1 the same at the call sites if the direction matters to them.
auto QarnFramework::RangeValue::CheckInRangeStatus(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1, bool a2, bool& a3)
    -> decltype(std::declval<QarnFramework::RangeValue&>().CheckInRangeStatus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool&>())) {
    // This label is shared by the three CheckInRangeStatus overloads. It is a plain literal that
    // the compiler does not compare with the method name, so renaming the method means editing it
    // by hand in all three.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().CheckInRangeStatus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool&>()))>(
        "RangeValue.CheckInRangeStatus");
}

// float and bool convert to each other implicitly, so swapping a1 and a2 still compiles. For
// example, passing (true, 45.0f) for the pair would arrive as a1 = 1.0f and a2 = true, and the 45
// would be lost.
auto QarnFramework::RangeValue::GetAngledPosition(Foundation::Ref<QarnFramework::Combatant> a0, float a1, bool a2,
                                                  QarnFramework::HorizontalPlaneType a3)
    -> decltype(std::declval<QarnFramework::RangeValue&>().GetAngledPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>(), std::declval<bool>(),
        std::declval<QarnFramework::HorizontalPlaneType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().GetAngledPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<float>(), std::declval<bool>(),
        std::declval<QarnFramework::HorizontalPlaneType>()))>("RangeValue.GetAngledPosition");
}

// This is a separate name and not an overload of InRange, so its return type is looked up on its
// own and can differ from what the InRange forms return.
auto QarnFramework::RangeValue::GetInRange(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::RangeValue&>().GetInRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().GetInRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("RangeValue.GetInRange");
}

// Its label begins with the full text of the GetInRange label, so a prefix search for
// "RangeValue.GetInRange" finds both methods. Match the whole string to tell them apart.
auto QarnFramework::RangeValue::GetInRangeDistance(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::RangeValue&>().GetInRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().GetInRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("RangeValue.GetInRangeDistance");
}

// The result is not derived from GetInRange, by negation or otherwise. The two are independent
// calls, so a change to one does not carry over to the other.
auto QarnFramework::RangeValue::GetOutOfRange(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::RangeValue&>().GetOutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().GetOutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("RangeValue.GetOutOfRange");
}

// Like GetInRangeDistance, this takes a single combatant and does not build on the shorter-named
// method beside it. The decltype keeps a reference or const reference return type intact, which a
// plain auto would drop.
auto QarnFramework::RangeValue::GetOutOfRangeDistance(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::RangeValue&>().GetOutOfRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().GetOutOfRangeDistance(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("RangeValue.GetOutOfRangeDistance");
}

// Both points are const references, so temporaries are accepted, as in InRange(Engine::Vector3(),
// position). A temporary lives only until the end of the calling expression, so code added here
// must not keep its address.
auto QarnFramework::RangeValue::InRange(Engine::Vector3 const& a0, Engine::Vector3 const& a1)
    -> decltype(std::declval<QarnFramework::RangeValue&>().InRange(std::declval<Engine::Vector3 const&>(),
                                                                   std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>()))>("RangeValue.InRange");
}

// The two-argument mixed form does not forward to the longer ones with filled-in values. Behaviour
// added to a longer form therefore has to be added here as well if the two are to agree.
auto QarnFramework::RangeValue::InRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "RangeValue.InRange");
}

// The bool comes before the float, so the third argument has a different type from the one in the
// three-argument form below. Moving a float from third to fourth place when adding the flag is
// easy to forget, and the compiler would convert the misplaced values silently.
auto QarnFramework::RangeValue::InRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1,
                                        bool a2, float a3)
    -> decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<bool>(), std::declval<float>()))>("RangeValue.InRange");
}

// The third argument is a float, whereas the four-argument form has a bool in that place. Because
// bool converts to float, a flag passed alone could arrive as 1.0f for true or 0.0f for false.
// Check which form a three-argument call resolves to before changing either signature.
auto QarnFramework::RangeValue::InRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1,
                                        float a2)
    -> decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<float>()))>("RangeValue.InRange");
}

// Form for two combatants. It does not reduce them to positions and call the point form; it goes
// straight to Unbuilt::Result, so the overloads stay independent of one another.
auto QarnFramework::RangeValue::InRange(Foundation::Ref<QarnFramework::Combatant> a0,
                                        Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().InRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("RangeValue.InRange");
}

// With no parameters there is nothing to choose between by argument type, so the decltype needs
// only the object. declval supplies one without constructing it, which is why RangeValue needs no
// default constructor for this expression.
auto QarnFramework::RangeValue::IsInfinity() -> decltype(std::declval<QarnFramework::RangeValue&>().IsInfinity()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().IsInfinity())>("RangeValue.IsInfinity");
}

// This is not written as !InRange(a0, a1). It carries its own label and return type, so the two
// can give answers that are not opposites, and callers should not swap one for the negation of the
// other without checking.
auto QarnFramework::RangeValue::OutOfRange(Engine::Vector3 const& a0, Engine::Vector3 const& a1)
    -> decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(std::declval<Engine::Vector3 const&>(),
                                                                      std::declval<Engine::Vector3 const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Engine::Vector3 const&>()))>("RangeValue.OutOfRange");
}

// The parameter types mirror the mixed InRange form, which lets a caller switch between the two
// names without reordering arguments.
auto QarnFramework::RangeValue::OutOfRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>(
        "RangeValue.OutOfRange");
}

// OutOfRange has this float form but no counterpart to the four-argument InRange with the extra
// bool. A call that uses that flag therefore cannot be turned into an OutOfRange call by changing
// the name alone.
auto QarnFramework::RangeValue::OutOfRange(Engine::Vector3 const& a0, Foundation::Ref<QarnFramework::Combatant> a1,
                                           float a2)
    -> decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(
        std::declval<Engine::Vector3 const&>(), std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<float>()))>("RangeValue.OutOfRange");
}

// The argument types match the two-combatant InRange, but only the name in the decltype decides
// the return type, so edit that name in both decltypes, as well as the label, when copying this
// definition.
auto QarnFramework::RangeValue::OutOfRange(Foundation::Ref<QarnFramework::Combatant> a0,
                                           Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::RangeValue&>().OutOfRange(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("RangeValue.OutOfRange");
}

// The body is empty and there is no member initialiser list, so none of the four arguments is
// stored by this constructor. Fields start from the initialisers in their declarations, and the
// base part is default constructed.
QarnFramework::RangeValue::RangeValue(float a0, bool a1, bool a2, float a3) {}

auto QarnFramework::RangeValue::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::RangeValue&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The explicit BaseData:: keeps the call from resolving to RangeValue::SetData again. The base
    // result is not returned, which fits a SetData declared void.
    BaseData::SetData(a0);
}
