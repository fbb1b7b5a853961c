/*
 * Gives FloatValueInput and IntValueInput matching sets of methods, each of which returns
 * Unbuilt::Result for its own declared return type and a label naming the class and method. The
 * two classes share no code or state here, and neither set calls the other, so a signature change
 * in one has to be repeated by hand in the other if they are to stay alike. Arguments and members
 * play no part in the bodies; just the label and the return type differ from one call to the next.
 */
#include "framework/gui/inputs/number_value_inputs.h"

#include "unbuilt/unbuilt.h"

// The class type appears in the qualified name, in the trailing return type and in the template
// argument. All three have to name FloatValueInput: with another class in a decltype, the return
// type would follow that class's declaration and could stop matching this one.
auto QarnFramework::FloatValueInput::AlignField(Foundation::Ref<QarnFramework::GUIBox> a0, float a1, float a2)
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>())) {
    // The label is plain text that the compiler does not compare with the method name, so renaming
    // the method leaves it unchanged unless it is edited too.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>()))>(
        "FloatValueInput.AlignField");
}

// The two trailing float references are possible outputs by their type, but nothing is written to
// them here. A caller should give both variables a value before the call, since this body won't
// initialize them.
auto QarnFramework::FloatValueInput::CreateField(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1, float a2,
                                                 float& a3, float& a4)
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>()))>("FloatValueInput.CreateField");
}

// The decltype argument list repeats the parameter order: int, box, world object, callback.
// Swapping two entries in just one place would make the lookup fail or select a different
// overload.
auto QarnFramework::FloatValueInput::CreateObject(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                  Foundation::Ref<Engine::WorldObject> a2,
                                                  Foundation::Callback<void(int)> a3)
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "FloatValueInput.CreateObject");
}

// The int takes no part in a branch, so HorizontalChange(1) and HorizontalChange(-1) run the same
// statement with the same label.
auto QarnFramework::FloatValueInput::HorizontalChange(int a0)
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().HorizontalChange(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().HorizontalChange(
        std::declval<int>()))>("FloatValueInput.HorizontalChange");
}

// std::declval<Engine::Vector2>() is used because it needs no constructor call: it yields the type
// in an unevaluated context, so the lookup does not depend on Vector2 being default constructible.
auto QarnFramework::FloatValueInput::SetPosition(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().SetPosition(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().SetPosition(
        std::declval<Engine::Vector2>()))>("FloatValueInput.SetPosition");
}

// Both values of a2 follow one path, and a1 is not range checked, so a negative or very large
// index reaches no lookup in this body.
auto QarnFramework::FloatValueInput::ShowField(Foundation::Ref<QarnFramework::GUIBox> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>()))>(
        "FloatValueInput.ShowField");
}

// The return statement works even where the declared type is void, because C++ lets a void
// function return an expression of type void. One body shape therefore fits methods with and
// without a result.
auto QarnFramework::FloatValueInput::ToPool() -> decltype(std::declval<QarnFramework::FloatValueInput&>().ToPool()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().ToPool())>(
        "FloatValueInput.ToPool");
}

// Reads no member, so the call has no dependence on SetPosition or AlignField having run before
// it.
auto QarnFramework::FloatValueInput::UpdateObjectBounds()
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().UpdateObjectBounds()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().UpdateObjectBounds())>(
        "FloatValueInput.UpdateObjectBounds");
}

// Calls none of the other FloatValueInput methods, so HorizontalChange and this method are not
// linked through any code here.
auto QarnFramework::FloatValueInput::UpdateObjectInput()
    -> decltype(std::declval<QarnFramework::FloatValueInput&>().UpdateObjectInput()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::FloatValueInput&>().UpdateObjectInput())>(
        "FloatValueInput.UpdateObjectInput");
}

// Mirrors the float version but takes its return type from IntValueInput's declaration, so the two
// may differ in return type without any change to the body's form.
auto QarnFramework::IntValueInput::AlignField(Foundation::Ref<QarnFramework::GUIBox> a0, float a1, float a2)
    -> decltype(std::declval<QarnFramework::IntValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>()))>(
        "IntValueInput.AlignField");
}

// As in the float class, a3 and a4 need lvalue types in both decltype expressions. If the header
// changed them to plain float, the std::declval<float&>() arguments would still convert, but the
// parameter list above would no longer match the declaration.
auto QarnFramework::IntValueInput::CreateField(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1, float a2,
                                               float& a3, float& a4)
    -> decltype(std::declval<QarnFramework::IntValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>()))>("IntValueInput.CreateField");
}

// a1, a2 and a3 arrive by value, so the parameters are this call's own objects and are destroyed
// when the call ends; the body keeps no copy of them in the input.
auto QarnFramework::IntValueInput::CreateObject(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                Foundation::Ref<Engine::WorldObject> a2,
                                                Foundation::Callback<void(int)> a3)
    -> decltype(std::declval<QarnFramework::IntValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "IntValueInput.CreateObject");
}

// Zero is not a special case: HorizontalChange(0) takes the same single step as any other amount.
auto QarnFramework::IntValueInput::HorizontalChange(int a0)
    -> decltype(std::declval<QarnFramework::IntValueInput&>().HorizontalChange(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().HorizontalChange(
        std::declval<int>()))>("IntValueInput.HorizontalChange");
}

// The Vector2 is not stored, so a later IntValueInput::UpdateObjectBounds has no position from
// this body to work with.
auto QarnFramework::IntValueInput::SetPosition(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::IntValueInput&>().SetPosition(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().SetPosition(
        std::declval<Engine::Vector2>()))>("IntValueInput.SetPosition");
}

// The box in a0 is not dereferenced, so this body makes no null check and needs none for its own
// statement.
auto QarnFramework::IntValueInput::ShowField(Foundation::Ref<QarnFramework::GUIBox> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::IntValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>()))>(
        "IntValueInput.ShowField");
}

// Returns no resource and resets no member itself; its sole action is the labelled call.
auto QarnFramework::IntValueInput::ToPool() -> decltype(std::declval<QarnFramework::IntValueInput&>().ToPool()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().ToPool())>("IntValueInput.ToPool");
}

// decltype of a function call keeps a reference in the declared return type, so a method declared
// to return a reference would ask Unbuilt::Result for that reference type and not for a copied
// value.
auto QarnFramework::IntValueInput::UpdateObjectBounds()
    -> decltype(std::declval<QarnFramework::IntValueInput&>().UpdateObjectBounds()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().UpdateObjectBounds())>(
        "IntValueInput.UpdateObjectBounds");
}

// The "IntValueInput." prefix is the part of the label that separates this call from the float
// class's method of the same name.
auto QarnFramework::IntValueInput::UpdateObjectInput()
    -> decltype(std::declval<QarnFramework::IntValueInput&>().UpdateObjectInput()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::IntValueInput&>().UpdateObjectInput())>(
        "IntValueInput.UpdateObjectInput");
}
