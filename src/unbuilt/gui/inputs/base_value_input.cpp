/*
 * Answers each BaseValueInput method here with one call to Unbuilt::Result, giving it the method's
 * return type as the template argument and a "Class.Method" text label as the only runtime value.
 * The return type is taken by decltype from the class's own declaration, so a return type changed
 * in the header carries through without an edit here. The bodies read no parameter or member and
 * don't call one another, so this code sets no call order among them.
 */
#include "framework/gui/inputs/base_value_input.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is never evaluated, so naming AlignField in its own return type causes
// no recursion. Its std::declval arguments only supply types for overload lookup; a parameter type
// changed in the header has to be changed in the parameter list and in both decltype expressions.
auto QarnFramework::BaseValueInput::AlignField(Foundation::Ref<QarnFramework::GUIBox> a0, float a1, float a2)
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>()))>(
        "BaseValueInput.AlignField");
}

// a3 and a4 are non-const references, which is why the type expressions use
// std::declval<float&>(): plain std::declval<float>() gives an rvalue that could not bind to them.
// The body assigns neither, so a caller's 10 and 20 are not altered by any statement here.
auto QarnFramework::BaseValueInput::CreateField(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1, float a2,
                                                float& a3, float& a4)
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>()))>("BaseValueInput.CreateField");
}

// The callback in a3 is neither invoked nor stored by this body, and a1 and a2 are not touched, so
// the outcome depends on Unbuilt::Result alone and not on the index or objects passed.
auto QarnFramework::BaseValueInput::CreateObject(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                 Foundation::Ref<Engine::WorldObject> a2,
                                                 Foundation::Callback<void(int)> a3)
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "BaseValueInput.CreateObject");
}

auto QarnFramework::BaseValueInput::MoveX(float a0)
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().MoveX(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().MoveX(std::declval<float>()))>(
        "BaseValueInput.MoveX");
}

// One of two SetPosition overloads. The single Vector2 in the decltype argument list is what picks
// this one; without the exact argument list the return type could be read from the other overload
// or fail to resolve.
auto QarnFramework::BaseValueInput::SetPosition(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().SetPosition(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().SetPosition(
        std::declval<Engine::Vector2>()))>("BaseValueInput.SetPosition");
}

auto QarnFramework::BaseValueInput::SetPosition(Engine::Vector2 a0, QarnFramework::AnchorPoint a1)
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().SetPosition(
        std::declval<Engine::Vector2>(), std::declval<QarnFramework::AnchorPoint>())) {
    // Passes the same label as the one-argument overload, so the text alone can't tell which of
    // the two was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().SetPosition(
        std::declval<Engine::Vector2>(), std::declval<QarnFramework::AnchorPoint>()))>("BaseValueInput.SetPosition");
}

auto QarnFramework::BaseValueInput::ShowField(Foundation::Ref<QarnFramework::GUIBox> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>()))>(
        "BaseValueInput.ShowField");
}

// With no parameters, the object type alone selects the declaration whose return type is used.
auto QarnFramework::BaseValueInput::UpdateObjectBounds()
    -> decltype(std::declval<QarnFramework::BaseValueInput&>().UpdateObjectBounds()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseValueInput&>().UpdateObjectBounds())>(
        "BaseValueInput.UpdateObjectBounds");
}
