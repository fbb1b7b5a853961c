/*
 * Defines methods for four input classes, BoolValueInput, ButtonValueInput, PopupValueInput and
 * StringValueInput, and routes each one to Unbuilt::Result. Every call carries the method's
 * declared return type as a template argument and a label such as "BoolValueInput.OkPressed" as
 * its argument. No data passes between the classes or between methods of one class, and parameters
 * are left unread. The sets differ: ButtonValueInput, for one, has SetPosition here while the
 * other three do not, so adding or removing a method means checking each class against its own
 * declaration.
 */
#include "framework/gui/inputs/simple_value_inputs.h"

#include "unbuilt/unbuilt.h"

// The return type sits after the parameter list, where names are looked up and access is checked
// as for a member of the class. The decltype call can therefore name CreateField even if the class
// declares it protected or private.
auto QarnFramework::BoolValueInput::CreateField(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1, float a2,
                                                float& a3, float& a4)
    -> decltype(std::declval<QarnFramework::BoolValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>())) {
    // Only the label goes to Unbuilt::Result, so a3 and a4 are out of its reach through this call
    // and keep whatever the caller put there as far as this body goes.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BoolValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>()))>("BoolValueInput.CreateField");
}

// Foundation::Callback<void(int)> describes a callable that takes an int and returns nothing. The
// body does not call it, so a caller gets no notification through a3 from this statement.
auto QarnFramework::BoolValueInput::CreateObject(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                 Foundation::Ref<Engine::WorldObject> a2,
                                                 Foundation::Callback<void(int)> a3)
    -> decltype(std::declval<QarnFramework::BoolValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BoolValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "BoolValueInput.CreateObject");
}

// The amount is not turned into a true or false value here: 1, 0 and -1 all lead to the same
// labelled call.
auto QarnFramework::BoolValueInput::HorizontalChange(int a0)
    -> decltype(std::declval<QarnFramework::BoolValueInput&>().HorizontalChange(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BoolValueInput&>().HorizontalChange(
        std::declval<int>()))>("BoolValueInput.HorizontalChange");
}

// Has no parameter and does not go through HorizontalChange, so the two are independent entry
// points with separate labels.
auto QarnFramework::BoolValueInput::OkPressed()
    -> decltype(std::declval<QarnFramework::BoolValueInput&>().OkPressed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BoolValueInput&>().OkPressed())>(
        "BoolValueInput.OkPressed");
}

// The label identifies the method but carries none of the arguments, so ShowField with index 0 and
// with index 3 give Unbuilt::Result identical input.
auto QarnFramework::BoolValueInput::ShowField(Foundation::Ref<QarnFramework::GUIBox> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::BoolValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BoolValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>()))>(
        "BoolValueInput.ShowField");
}

// Touches no member, so whatever state the input held before the call is not cleared by this body.
auto QarnFramework::BoolValueInput::ToPool() -> decltype(std::declval<QarnFramework::BoolValueInput&>().ToPool()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BoolValueInput&>().ToPool())>("BoolValueInput.ToPool");
}

// The type passed to Unbuilt::Result and the function's own return type come from the same
// expression, which keeps the returned value and the signature in step when the header changes.
auto QarnFramework::BoolValueInput::UpdateObjectInput()
    -> decltype(std::declval<QarnFramework::BoolValueInput&>().UpdateObjectInput()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BoolValueInput&>().UpdateObjectInput())>(
        "BoolValueInput.UpdateObjectInput");
}

// Engine::Rect is taken by value, so even code added here that changed a1 would leave the caller's
// rectangle alone; results meant for the caller can go out just through a3, a4 or the return
// value.
auto QarnFramework::ButtonValueInput::CreateField(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1, float a2,
                                                  float& a3, float& a4)
    -> decltype(std::declval<QarnFramework::ButtonValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ButtonValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>()))>("ButtonValueInput.CreateField");
}

// a3 is a by-value callback that ends with the call. A body that needs it later has to store it in
// the object first, as nothing here keeps it.
auto QarnFramework::ButtonValueInput::CreateObject(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                   Foundation::Ref<Engine::WorldObject> a2,
                                                   Foundation::Callback<void(int)> a3)
    -> decltype(std::declval<QarnFramework::ButtonValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ButtonValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "ButtonValueInput.CreateObject");
}

// Selected by its single Vector2 argument. If an overload with more parameters is added to the
// class, this expression still resolves to the one-argument form, unless the extra parameters have
// defaults and make the call ambiguous.
auto QarnFramework::ButtonValueInput::SetPosition(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::ButtonValueInput&>().SetPosition(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ButtonValueInput&>().SetPosition(
        std::declval<Engine::Vector2>()))>("ButtonValueInput.SetPosition");
}

// The bool is part of the lookup as a type, not a value: std::declval<bool>() stands for neither
// true nor false, and the return type is fixed at compile time.
auto QarnFramework::ButtonValueInput::ShowField(Foundation::Ref<QarnFramework::GUIBox> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::ButtonValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ButtonValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>()))>(
        "ButtonValueInput.ShowField");
}

// The two floats have the same type, so the compiler can't detect a caller that swaps them; the
// order a1, a2 has to be kept by hand at each call.
auto QarnFramework::PopupValueInput::AlignField(Foundation::Ref<QarnFramework::GUIBox> a0, float a1, float a2)
    -> decltype(std::declval<QarnFramework::PopupValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PopupValueInput&>().AlignField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<float>(), std::declval<float>()))>(
        "PopupValueInput.AlignField");
}

// Needs a caller to pass two float variables, as a literal can't bind to a3 or a4.
// CreateField(box, rect, 1.0f, 2.0f, 3.0f) would not compile against this signature.
auto QarnFramework::PopupValueInput::CreateField(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1, float a2,
                                                 float& a3, float& a4)
    -> decltype(std::declval<QarnFramework::PopupValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PopupValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>()))>("PopupValueInput.CreateField");
}

// The first argument is a plain int with no bounds test, and the Ref arguments are not tested for
// null, so this body puts no precondition of its own on them.
auto QarnFramework::PopupValueInput::CreateObject(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                  Foundation::Ref<Engine::WorldObject> a2,
                                                  Foundation::Callback<void(int)> a3)
    -> decltype(std::declval<QarnFramework::PopupValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PopupValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "PopupValueInput.CreateObject");
}

// Does not open or change anything through OkPressed or ShowField; each PopupValueInput method
// reaches Unbuilt::Result directly.
auto QarnFramework::PopupValueInput::HorizontalChange(int a0)
    -> decltype(std::declval<QarnFramework::PopupValueInput&>().HorizontalChange(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PopupValueInput&>().HorizontalChange(
        std::declval<int>()))>("PopupValueInput.HorizontalChange");
}

// Repeated calls behave alike as far as this body goes, since it keeps no flag or counter between
// them.
auto QarnFramework::PopupValueInput::OkPressed()
    -> decltype(std::declval<QarnFramework::PopupValueInput&>().OkPressed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PopupValueInput&>().OkPressed())>(
        "PopupValueInput.OkPressed");
}

// The member call in the trailing type goes through PopupValueInput&, so lookup starts in that
// class and its ShowField hides any base-class method of the same name.
auto QarnFramework::PopupValueInput::ShowField(Foundation::Ref<QarnFramework::GUIBox> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::PopupValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PopupValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>()))>(
        "PopupValueInput.ShowField");
}

// The std::declval<float>() for a2 and std::declval<float&>() for a3 and a4 mirror by-value and
// by-reference parameters. Keeping that difference in both expressions is what lets them resolve
// to the declared CreateField.
auto QarnFramework::StringValueInput::CreateField(Foundation::Ref<QarnFramework::GUIBox> a0, Engine::Rect a1, float a2,
                                                  float& a3, float& a4)
    -> decltype(std::declval<QarnFramework::StringValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StringValueInput&>().CreateField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<Engine::Rect>(), std::declval<float>(),
        std::declval<float&>(), std::declval<float&>()))>("StringValueInput.CreateField");
}

// Creates no object in its own statements: a2 is not assigned and no member is set, so
// StringValueInput::ShowField can't rely on anything prepared here.
auto QarnFramework::StringValueInput::CreateObject(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                   Foundation::Ref<Engine::WorldObject> a2,
                                                   Foundation::Callback<void(int)> a3)
    -> decltype(std::declval<QarnFramework::StringValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StringValueInput&>().CreateObject(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Foundation::Callback<void(int)>>()))>(
        "StringValueInput.CreateObject");
}

// The empty argument list matters if an overload is added: OkPressed() would go on selecting the
// version without parameters, and so its return type.
auto QarnFramework::StringValueInput::OkPressed()
    -> decltype(std::declval<QarnFramework::StringValueInput&>().OkPressed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StringValueInput&>().OkPressed())>(
        "StringValueInput.OkPressed");
}

// Takes the box as a Ref by value, so reassigning a0 inside the body would change the local Ref
// and not the caller's variable.
auto QarnFramework::StringValueInput::ShowField(Foundation::Ref<QarnFramework::GUIBox> a0, int a1, bool a2)
    -> decltype(std::declval<QarnFramework::StringValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StringValueInput&>().ShowField(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<bool>()))>(
        "StringValueInput.ShowField");
}

// Does no cleanup in its own statements, so text or callbacks held by the input are not released
// here.
auto QarnFramework::StringValueInput::ToPool() -> decltype(std::declval<QarnFramework::StringValueInput&>().ToPool()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StringValueInput&>().ToPool())>(
        "StringValueInput.ToPool");
}

// Reads no text from the object, so the call is the same whether the input is empty or filled.
auto QarnFramework::StringValueInput::UpdateObjectInput()
    -> decltype(std::declval<QarnFramework::StringValueInput&>().UpdateObjectInput()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StringValueInput&>().UpdateObjectInput())>(
        "StringValueInput.UpdateObjectInput");
}
