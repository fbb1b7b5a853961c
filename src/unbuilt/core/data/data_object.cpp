/*
 * Defines the read and write calls of DataObject: Get and Set overloads for each value type, asset
 * and file lookups, and specializations for the engine's vector, color and rect types. The bodies
 * use neither the key nor the value. They pass a label to Unbuilt::Result, or for the tuple
 * writers to WarnNotSupported. A Set followed by a Get with the same key therefore does not carry
 * the value across, and output variables keep what they held. Overloads of one name share one
 * label, so the label does not show which value type was requested.
 */
#include "framework/core/data/data_object.h"

#include "unbuilt/unbuilt.h"

// The member is const, and the lookup uses a const DataObject to match. On a const object only
// const members take part in overload resolution, so the type found is that of the reader a const
// caller would reach.
auto QarnFramework::DataObject::Get(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::List<bool>& a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<bool>&>())) {
    // The list is neither cleared nor appended to: one that holds three entries before the call
    // still holds three after it.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<bool>&>()))>("DataObject.Get");
}

// The type of the output variable selects the overload. A non-const reference does not bind to a
// converted temporary, so a List<float> cannot end up in the List<bool> reader.
auto QarnFramework::DataObject::Get(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::List<float>& a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<float>&>())) {
    // The & in the List<float> operand is needed: without it declval yields an rvalue, which this
    // output parameter cannot accept, and the lookup would not resolve to this overload.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<float>&>()))>("DataObject.Get");
}

// Lists of int and of float are unrelated types, so numbers are not converted between them when a
// reader is chosen.
auto QarnFramework::DataObject::Get(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::List<int>& a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<Foundation::List<int>&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<Foundation::List<int>&>()))>(
        "DataObject.Get");
}

// The element type is std::string in its full spelling. Such a list owns its characters, so its
// entries do not depend on the lifetime of the key or of any other text.
auto QarnFramework::DataObject::Get(
    std::basic_string_view<char, std::char_traits<char>> a0,
    Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>>& a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<
            Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>>&>())) {
    // The long element type has to agree with the parameter list above, since a different string
    // type would select another overload or none.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<
            Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>>&>()))>(
        "DataObject.Get");
}

// bool& binds to a bool variable and not to an int, so an int output goes to the int reader
// instead of being narrowed.
auto QarnFramework::DataObject::Get(std::basic_string_view<char, std::char_traits<char>> a0, bool& a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<bool&>())) {
    // a1 is left as it was passed in, so a default assigned before the call survives it. An
    // uninitialized variable likewise stays uninitialized.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<bool&>()))>(
        "DataObject.Get");
}

// A double variable does not bind to float&. The caller has to read into a float and widen it
// afterwards.
auto QarnFramework::DataObject::Get(std::basic_string_view<char, std::char_traits<char>> a0, float& a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<float&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<float&>()))>(
        "DataObject.Get");
}

// An enum variable does not bind to int& either, so an enum value is read through a temporary int
// and then cast.
auto QarnFramework::DataObject::Get(std::basic_string_view<char, std::char_traits<char>> a0, int& a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<int&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<int&>()))>("DataObject.Get");
}

// The output is an owning std::string, while the matching Set takes a view. A reader that filled a
// view would leave the caller dependent on storage it does not control.
auto QarnFramework::DataObject::Get(std::basic_string_view<char, std::char_traits<char>> a0,
                                    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a1)
    const -> decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    // The string is not emptied here, so its earlier text remains after the call.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().Get(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "DataObject.Get");
}

// The handle is typed as the general Managed and passed by non-const reference. The caller needs a
// variable of that handle type, because a handle converted on the spot is a temporary and does not
// bind.
auto QarnFramework::DataObject::GetAsset(QarnFramework::DataKind a0,
                                         std::basic_string_view<char, std::char_traits<char>> a1,
                                         Foundation::Ref<Foundation::Managed>& a2) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().GetAsset(
        std::declval<QarnFramework::DataKind>(), std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::Ref<Foundation::Managed>&>())) {
    // a2 is not reset to null. A handle that was set before the call still refers to the same
    // object after it.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().GetAsset(
        std::declval<QarnFramework::DataKind>(), std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::Ref<Foundation::Managed>&>()))>("DataObject.GetAsset");
}

// Unlike its neighbours, this takes a std::string by const reference. A literal converts
// implicitly, but a string_view does not, so a caller holding a view has to build a string first.
auto QarnFramework::DataObject::GetDataFile(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0, bool a1) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().GetDataFile(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().GetDataFile(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<bool>()))>("DataObject.GetDataFile");
}

// There is no output parameter, so the result travels only through the return value.
auto QarnFramework::DataObject::GetFile(std::basic_string_view<char, std::char_traits<char>> a0) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().GetFile(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().GetFile(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>()))>("DataObject.GetFile");
}

// The parameters equal those of GetFile. Overloads cannot differ in return type alone, which is
// why the two need separate names.
auto QarnFramework::DataObject::GetFileArray(std::basic_string_view<char, std::char_traits<char>> a0) const
    -> decltype(std::declval<const QarnFramework::DataObject&>().GetFileArray(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DataObject&>().GetFileArray(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>()))>("DataObject.GetFileArray");
}

// Writers are non-const, so the lookup uses a plain DataObject&. A const object would not be able
// to call them, and the expression would fail to compile.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::List<Foundation::Ref<QarnFramework::DataObject>> const& a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::DataObject>> const&>())) {
    // The list arrives by const reference and is not iterated, so an empty list or one with null
    // handles is handled no differently.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::DataObject>> const&>()))>("DataObject.Set");
}

// The const& in the operand reproduces the parameter exactly. It also lets callers pass a
// temporary list, which the Get overloads do not accept.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::List<bool> const& a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<bool> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<bool> const&>()))>("DataObject.Set");
}

// The element type decides between the list writers. A List<int> is not converted to a List<float>
// element by element.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::List<float> const& a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<float> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<float> const&>()))>("DataObject.Set");
}

// No element is read, so the length of the list has no influence on the time or outcome of this
// body.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::List<int> const& a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<int> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<int> const&>()))>("DataObject.Set");
}

// This overload needs a list of owning strings. A list of string views is a different type and
// does not match it.
auto QarnFramework::DataObject::Set(
    std::basic_string_view<char, std::char_traits<char>> a0,
    Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const& a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<
            std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::List<
            std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const&>()))>(
        "DataObject.Set");
}

// The handle is passed by value, and null is not singled out. Passing an object to its own Set
// creates no cycle here, as the handle is not stored.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0,
                                    Foundation::Ref<QarnFramework::DataObject> a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("DataObject.Set");
}

// Between this overload and the int one, a double has no better match, because both conversions
// rank equally. Writing 1.5f selects this one exactly.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0, float a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<float>()))>(
        "DataObject.Set");
}

// Of the float and int overloads, a bool prefers this one, since bool to int is a promotion and
// bool to float is only a conversion. The value true arrives as 1.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0, int a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(), std::declval<int>()))>("DataObject.Set");
}

// Key and value have the same type, so swapping them compiles. Literals and std::string both
// convert to the view without a copy of the text.
auto QarnFramework::DataObject::Set(std::basic_string_view<char, std::char_traits<char>> a0,
                                    std::basic_string_view<char, std::char_traits<char>> a1)
    -> decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<std::basic_string_view<char, std::char_traits<char>>>())) {
    // Neither view is kept, so the text behind both may go away as soon as the call returns.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().Set(
        std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<std::basic_string_view<char, std::char_traits<char>>>()))>("DataObject.Set");
}

// The DataKind comes before the key, as in GetAsset, but the handle is passed by value here. A
// temporary or converted handle is therefore acceptable, where the reader needs a variable.
auto QarnFramework::DataObject::SetAsset(QarnFramework::DataKind a0,
                                         std::basic_string_view<char, std::char_traits<char>> a1,
                                         Foundation::Ref<Foundation::Managed> a2)
    -> decltype(std::declval<QarnFramework::DataObject&>().SetAsset(
        std::declval<QarnFramework::DataKind>(), std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    // a0 is not checked against the actual type of the object in a2, so a mismatch between kind
    // and asset passes unnoticed through this body.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataObject&>().SetAsset(
        std::declval<QarnFramework::DataKind>(), std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("DataObject.SetAsset");
}

namespace QarnFramework {

// T does not appear in the body. It exists so that the FloatTuple constraint is checked at compile
// time for every type the specializations pass in. The static keyword keeps the helper local to
// this source file.
template <FloatTuple T>
static void UnbuiltTupleSet() {
    WarnNotSupported("DataObject.Set");
}

// This is a specialization of a member template and not a further overload. It has to be declared
// before any use that would instantiate the general template, and as it is not inline it may be
// defined in one source file only.
template <>
void DataObject::Set<Engine::Vector2>(std::string_view, Engine::Vector2) {
    UnbuiltTupleSet<Engine::Vector2>();
}
template <>
void DataObject::Set<Engine::Vector3>(std::string_view, Engine::Vector3) {
    // The helper returns nothing and neither does this writer, so a caller cannot learn from the
    // call itself that the value was not stored.
    UnbuiltTupleSet<Engine::Vector3>();
}
// Specializations are chosen by exact type, so a Vector4 is not handled by the Vector3 version
// with a component dropped.
template <>
void DataObject::Set<Engine::Vector4>(std::string_view, Engine::Vector4) {
    UnbuiltTupleSet<Engine::Vector4>();
}
// Color has its own entry even though the body has the same form as the others, since a
// specialization for one type does not serve another.
template <>
void DataObject::Set<Engine::Color>(std::string_view, Engine::Color) {
    UnbuiltTupleSet<Engine::Color>();
}
// The tuple writers cover the same five types as the tuple readers below. A new tuple type needs
// an entry in both groups to stay readable and writable.
template <>
void DataObject::Set<Engine::Rect>(std::string_view, Engine::Rect) {
    UnbuiltTupleSet<Engine::Rect>();
}
// The reader has a bool to return, so it goes through Unbuilt::Result<bool> and not through the
// void helper that the tuple writers use.
template <>
bool DataObject::Get<Engine::Vector2>(std::string_view, Engine::Vector2&) const {
    return Unbuilt::Result<bool>("DataObject.Get");
}
template <>
bool DataObject::Get<Engine::Vector3>(std::string_view, Engine::Vector3&) const {
    // The output vector is not assigned, whatever the returned bool says, so its components are
    // those the caller put there.
    return Unbuilt::Result<bool>("DataObject.Get");
}
template <>
bool DataObject::Get<Engine::Vector4>(std::string_view, Engine::Vector4&) const {
    return Unbuilt::Result<bool>("DataObject.Get");
}
// The result type is written as bool directly. The decltype lookup used for the ordinary overloads
// is not needed when the signature already states it.
template <>
bool DataObject::Get<Engine::Color>(std::string_view, Engine::Color&) const {
    return Unbuilt::Result<bool>("DataObject.Get");
}
template <>
bool DataObject::Get<Engine::Rect>(std::string_view, Engine::Rect&) const {
    return Unbuilt::Result<bool>("DataObject.Get");
}

}  // namespace QarnFramework

// The line comes after the namespace block has closed, hence the qualified name. The braces leave
// the macro's body empty.
QARN_CLASS(QarnFramework::DataObject, Managed) {}
