/*
 * Defines conversions between flat float lists and engine types, in both directions: the Get
 * members take a List<float>, and the ToArray overloads take a curve or a list of engine values.
 * The bodies convert nothing themselves; they pass a label to Unbuilt::Result and return its
 * value. Input is taken by const reference and left unchanged, and no call depends on another.
 */
#include "framework/core/helpers/array_helper.h"

#include "unbuilt/unbuilt.h"

// All the Get members accept the same List<float> const&, so overloading could not separate them.
// The target type is part of the name instead.
auto QarnFramework::ArrayHelper::GetAnimationCurve(Foundation::List<float> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().GetAnimationCurve(
        std::declval<Foundation::List<float> const&>())) {
    // The list is not inspected, so an empty one is passed over in the same way as a full one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().GetAnimationCurve(
        std::declval<Foundation::List<float> const&>()))>("ArrayHelper.GetAnimationCurve");
}

// The caller chooses how the floats are to be understood: the same list is accepted by
// GetRectArray and GetVector4Array without a type error.
auto QarnFramework::ArrayHelper::GetColorArray(Foundation::List<float> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().GetColorArray(
        std::declval<Foundation::List<float> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().GetColorArray(
        std::declval<Foundation::List<float> const&>()))>("ArrayHelper.GetColorArray");
}

auto QarnFramework::ArrayHelper::GetRectArray(Foundation::List<float> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().GetRectArray(
        std::declval<Foundation::List<float> const&>())) {
    // No grouping of floats takes place here, so a length that leaves a remainder is not detected.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().GetRectArray(
        std::declval<Foundation::List<float> const&>()))>("ArrayHelper.GetRectArray");
}

// Seven floats, which cannot be split evenly into pairs, are accepted by this signature just as
// eight are.
auto QarnFramework::ArrayHelper::GetVector2Array(Foundation::List<float> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().GetVector2Array(
        std::declval<Foundation::List<float> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().GetVector2Array(
        std::declval<Foundation::List<float> const&>()))>("ArrayHelper.GetVector2Array");
}

auto QarnFramework::ArrayHelper::GetVector3Array(Foundation::List<float> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().GetVector3Array(
        std::declval<Foundation::List<float> const&>())) {
    // The label carries the full member name, so unlike the ToArray calls, the Get calls can be
    // told apart by it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().GetVector3Array(
        std::declval<Foundation::List<float> const&>()))>("ArrayHelper.GetVector3Array");
}

// A temporary list may be passed, because the const reference keeps it alive until the full call
// expression ends.
auto QarnFramework::ArrayHelper::GetVector4Array(Foundation::List<float> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().GetVector4Array(
        std::declval<Foundation::List<float> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().GetVector4Array(
        std::declval<Foundation::List<float> const&>()))>("ArrayHelper.GetVector4Array");
}

// This is the one ToArray overload that takes a single object and not a list. Here the input types
// differ, so one name can serve every source type.
auto QarnFramework::ArrayHelper::ToArray(Engine::AnimationCurve const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(std::declval<Engine::AnimationCurve const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Engine::AnimationCurve const&>()))>("ArrayHelper.ToArray");
}

// The element type selects the overload. A List<Color> and a List<Vector4> are unrelated types, so
// neither is accepted in place of the other.
auto QarnFramework::ArrayHelper::ToArray(Foundation::List<Engine::Color> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Color> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Color> const&>()))>("ArrayHelper.ToArray");
}

auto QarnFramework::ArrayHelper::ToArray(Foundation::List<Engine::Rect> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Rect> const&>())) {
    // Overloads may return different types, so the operand type has to be repeated exactly for the
    // lookup to find this one's result.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Rect> const&>()))>("ArrayHelper.ToArray");
}

// A braced list of values with no stated type could fit several of these overloads, so callers
// should pass a typed List.
auto QarnFramework::ArrayHelper::ToArray(Foundation::List<Engine::Vector2> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Vector2> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Vector2> const&>()))>("ArrayHelper.ToArray");
}

auto QarnFramework::ArrayHelper::ToArray(Foundation::List<Engine::Vector3> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Vector3> const&>())) {
    // The label is the same for every ToArray overload and does not reveal that Vector3 values
    // were passed.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Vector3> const&>()))>("ArrayHelper.ToArray");
}

// Another element type needs its own declaration in the class as well as a definition here,
// because an out-of-class definition cannot introduce a new member.
auto QarnFramework::ArrayHelper::ToArray(Foundation::List<Engine::Vector4> const& a0)
    -> decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Vector4> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ArrayHelper&>().ToArray(
        std::declval<Foundation::List<Engine::Vector4> const&>()))>("ArrayHelper.ToArray");
}
