/*
 * Defines the vector helpers as thin forwards: each passes its own label to Unbuilt::Result and
 * returns the result in the type the header declares. The bodies do no arithmetic on their
 * arguments and share no state, so none depends on another having run first. A change to a
 * parameter type has to be made in the parameter list, in the trailing decltype and in the
 * template argument of Result.
 */
#include "framework/core/helpers/vector_helper.h"

#include "unbuilt/unbuilt.h"

// The two points have the same type, so swapping them at a call site still compiles. The bool
// takes part in overload lookup only; true and false follow the same path.
auto QarnFramework::VectorHelper::Distance(Engine::Vector3 a0, Engine::Vector3 a1, bool a2)
    -> decltype(std::declval<QarnFramework::VectorHelper&>().Distance(std::declval<Engine::Vector3>(),
                                                                      std::declval<Engine::Vector3>(),
                                                                      std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VectorHelper&>().Distance(
        std::declval<Engine::Vector3>(), std::declval<Engine::Vector3>(), std::declval<bool>()))>(
        "VectorHelper.Distance");
}

// std::declval<bool>() has to stay in the list even though a1 is not read, because the decltype
// call must match the declared parameters.
auto QarnFramework::VectorHelper::WorldToScreenPosition(Engine::Vector3 a0, bool a1)
    -> decltype(std::declval<QarnFramework::VectorHelper&>().WorldToScreenPosition(std::declval<Engine::Vector3>(),
                                                                                   std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VectorHelper&>().WorldToScreenPosition(
        std::declval<Engine::Vector3>(), std::declval<bool>()))>("VectorHelper.WorldToScreenPosition");
}

// a0 is a non-const reference while a1 is a copy, so only a0 could carry a change back to the
// caller. This body leaves it as it was.
auto QarnFramework::VectorHelper::UseOperator(Engine::Vector3& a0, Engine::Vector3 a1,
                                              QarnFramework::Vector3Operator a2)
    -> decltype(std::declval<QarnFramework::VectorHelper&>().UseOperator(
        std::declval<Engine::Vector3&>(), std::declval<Engine::Vector3>(),
        std::declval<QarnFramework::Vector3Operator>())) {
    // The & in declval<Engine::Vector3&> is needed here as well as in the trailing type; without
    // it the call has no lvalue to bind to a0.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VectorHelper&>().UseOperator(
        std::declval<Engine::Vector3&>(), std::declval<Engine::Vector3>(),
        std::declval<QarnFramework::Vector3Operator>()))>("VectorHelper.UseOperator");
}

// Both transforms are of one type, so the compiler cannot catch swapped arguments; keep a0 and a1
// in the header's order.
auto QarnFramework::VectorHelper::GetOrientation(Foundation::Ref<Engine::Transform> a0,
                                                 Foundation::Ref<Engine::Transform> a1,
                                                 QarnFramework::HorizontalPlaneType a2)
    -> decltype(std::declval<QarnFramework::VectorHelper&>().GetOrientation(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<QarnFramework::HorizontalPlaneType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VectorHelper&>().GetOrientation(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<QarnFramework::HorizontalPlaneType>()))>("VectorHelper.GetOrientation");
}

// Unlike GetOrientation, the second argument is a plain Vector3 and not a transform reference, so
// the two declval lists are not interchangeable.
auto QarnFramework::VectorHelper::HorizontalAngle(Foundation::Ref<Engine::Transform> a0, Engine::Vector3 a1,
                                                  QarnFramework::HorizontalPlaneType a2)
    -> decltype(std::declval<QarnFramework::VectorHelper&>().HorizontalAngle(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Engine::Vector3>(),
        std::declval<QarnFramework::HorizontalPlaneType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VectorHelper&>().HorizontalAngle(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Engine::Vector3>(),
        std::declval<QarnFramework::HorizontalPlaneType>()))>("VectorHelper.HorizontalAngle");
}

// The parameter list equals that of GetOrientation, which leaves the name and the label as the
// only things that tell the two bodies apart. Take care to change both when copying one.
auto QarnFramework::VectorHelper::HorizontalDirectionAngle(Foundation::Ref<Engine::Transform> a0,
                                                           Foundation::Ref<Engine::Transform> a1,
                                                           QarnFramework::HorizontalPlaneType a2)
    -> decltype(std::declval<QarnFramework::VectorHelper&>().HorizontalDirectionAngle(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<QarnFramework::HorizontalPlaneType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VectorHelper&>().HorizontalDirectionAngle(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<QarnFramework::HorizontalPlaneType>()))>("VectorHelper.HorizontalDirectionAngle");
}
