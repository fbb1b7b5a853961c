/*
 * Answers the general registry operations, from adding and moving entries to looking up names and
 * loading a project, with a warning and a neutral value. No method here reads its arguments or
 * changes a member, so the contents and indices of the registry are the same before and after a
 * call. The methods do not build on one another either, so one call leads to one reported name.
 * Return types follow the header through `decltype`.
 */
#include "framework/settings/registry.h"

#include "unbuilt/unbuilt.h"

// Does not go through `NewEntry` or `Append`; code placed in those is not reached from here.
auto QarnFramework::BaseRegistry::Add() -> decltype(std::declval<QarnFramework::BaseRegistry&>().Add()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().Add())>("BaseRegistry.Add");
}

auto QarnFramework::BaseRegistry::AddDefaultEntries()
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().AddDefaultEntries()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().AddDefaultEntries())>(
        "BaseRegistry.AddDefaultEntries");
}

// a0 is not kept, so after the call the caller's own reference is still what holds the data.
auto QarnFramework::BaseRegistry::Append(Foundation::Ref<QarnFramework::BaseData> a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().Append(
        std::declval<Foundation::Ref<QarnFramework::BaseData>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().Append(
        std::declval<Foundation::Ref<QarnFramework::BaseData>>()))>("BaseRegistry.Append");
}

// Separate from `CopyEntry`: neither calls the other, and they report different names.
auto QarnFramework::BaseRegistry::Copy(int a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().Copy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().Copy(std::declval<int>()))>(
        "BaseRegistry.Copy");
}

auto QarnFramework::BaseRegistry::CopyEntry(int a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().CopyEntry(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().CopyEntry(std::declval<int>()))>(
        "BaseRegistry.CopyEntry");
}

auto QarnFramework::BaseRegistry::EntryName(Foundation::Ref<QarnFramework::BaseData> a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().EntryName(
        std::declval<Foundation::Ref<QarnFramework::BaseData>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().EntryName(
        std::declval<Foundation::Ref<QarnFramework::BaseData>>()))>("BaseRegistry.EntryName");
}

// The result is not derived from an entry, so it can't be used to tell whether the index exists. A
// string type would give an empty string for index 0 and for index 500 alike.
auto QarnFramework::BaseRegistry::GetName(int a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().GetName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().GetName(std::declval<int>()))>(
        "BaseRegistry.GetName");
}

// The flag has no influence on the result. With a container as return type the caller gets an
// empty one, so indexing into it without checking its size would go out of range.
auto QarnFramework::BaseRegistry::GetNames(bool a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().GetNames(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().GetNames(std::declval<bool>()))>(
        "BaseRegistry.GetNames");
}

// The project asset is not opened or read, and entries that were present before the call stay.
auto QarnFramework::BaseRegistry::LoadProject(Foundation::Ref<QarnFramework::QarnProjectAsset> a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().LoadProject(
        std::declval<Foundation::Ref<QarnFramework::QarnProjectAsset>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().LoadProject(
        std::declval<Foundation::Ref<QarnFramework::QarnProjectAsset>>()))>("BaseRegistry.LoadProject");
}

// No entry changes place in either direction, so indices held by callers still refer to the same
// entries.
auto QarnFramework::BaseRegistry::Move(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().Move(std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().Move(
        std::declval<int>(), std::declval<bool>()))>("BaseRegistry.Move");
}

auto QarnFramework::BaseRegistry::NewEntry(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().NewEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().NewEntry(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BaseRegistry.NewEntry");
}

// If the declared type is an lvalue reference, callers share one static object for that type, so
// compare its contents with care: it is no entry of this registry.
auto QarnFramework::BaseRegistry::NotFound(int a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().NotFound(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().NotFound(std::declval<int>()))>(
        "BaseRegistry.NotFound");
}

// Entries after a0 do not shift down, as none is taken out. A loop that removes entries until the
// registry is empty would not end by means of this call.
auto QarnFramework::BaseRegistry::Remove(int a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().Remove(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().Remove(std::declval<int>()))>(
        "BaseRegistry.Remove");
}

// IDs keep the values they had before the call.
auto QarnFramework::BaseRegistry::SetRealIDs() -> decltype(std::declval<QarnFramework::BaseRegistry&>().SetRealIDs()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().SetRealIDs())>(
        "BaseRegistry.SetRealIDs");
}

auto QarnFramework::BaseRegistry::TypePath(int a0)
    -> decltype(std::declval<QarnFramework::BaseRegistry&>().TypePath(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseRegistry&>().TypePath(std::declval<int>()))>(
        "BaseRegistry.TypePath");
}
