/*
 * Passes the data of a CallParameter on to BaseData, and answers the CallMethod and ChangeFields
 * methods through Unbuilt::Result. Result gets the method's return type as its template argument
 * and a "Class.Method" label as its only function argument. The methods share no state here and do
 * not call each other.
 */
#include "framework/events/calls/call_method.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CallParameter::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CallParameter&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// The string type is spelled with the libstdc++ inline namespace __cxx11, so this definition
// matches a std::string parameter only under that library's newer string ABI.
auto QarnFramework::CallMethod::GetReturnValueStatic(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::CallMethod&>().GetReturnValueStatic(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CallMethod&>().GetReturnValueStatic(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CallMethod.GetReturnValueStatic");
}

// ChangeFields stands between two CallMethod definitions; the order has no effect, since the
// headers have already declared them all.
auto QarnFramework::ChangeFields::Change(Foundation::Ref<Foundation::Managed> a0)
    -> decltype(std::declval<QarnFramework::ChangeFields&>().Change(
        std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ChangeFields&>().Change(
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("ChangeFields.Change");
}

auto QarnFramework::CallMethod::Call(Foundation::Ref<Foundation::Managed> a0)
    -> decltype(std::declval<QarnFramework::CallMethod&>().Call(std::declval<Foundation::Ref<Foundation::Managed>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CallMethod&>().Call(
        std::declval<Foundation::Ref<Foundation::Managed>>()))>("CallMethod.Call");
}

// Calling through declval<CallMethod&>() inside decltype compiles for a static member as well as
// for a non-static one, so the return type is found either way.
auto QarnFramework::CallMethod::CallStatic(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::CallMethod&>().CallStatic(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CallMethod&>().CallStatic(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "CallMethod.CallStatic");
}
