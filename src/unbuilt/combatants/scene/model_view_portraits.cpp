/*
 * Portrait classes in two styles of body. The two SetData methods pass their data object to
 * BasePortrait, and the other methods return Unbuilt::Result for their declared type and a label
 * naming class and method. Image, ModelView, Init, SetModel and Clear are not chained together:
 * calling one of them doesn't create, replace or release anything for another. The class name in
 * each label separates methods that share a name, such as the two CreateModelView definitions.
 */
#include "framework/combatants/scene/model_view_portraits.h"

#include "unbuilt/unbuilt.h"

// Defined separately from TypeModelViewPortrait::CreateModelView, with its own declaration to take
// a return type from, so the two may differ in what they return.
auto QarnFramework::CombatantModelViewPortrait::CreateModelView()
    -> decltype(std::declval<QarnFramework::CombatantModelViewPortrait&>().CreateModelView()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantModelViewPortrait&>().CreateModelView())>(
        "CombatantModelViewPortrait.CreateModelView");
}

// Inside the trailing return type, Image() is looked up as a member of ImagePortrait, so the
// decltype gives exactly what the class declares, including a reference if there is one.
auto QarnFramework::ImagePortrait::Image() -> decltype(std::declval<QarnFramework::ImagePortrait&>().Image()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ImagePortrait&>().Image())>("ImagePortrait.Image");
}

// Adds no image-specific loading: everything done with a0 happens in BasePortrait.
auto QarnFramework::ImagePortrait::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ImagePortrait&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Naming BasePortrait picks the base version directly; without it the call would come back to
    // this method and never end.
    BasePortrait::SetData(a0);
}

// Resets no member in this body, so calling it before or after SetModel makes no difference here.
auto QarnFramework::TypeModelViewPortrait::Clear()
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().Clear())>(
        "TypeModelViewPortrait.Clear");
}

auto QarnFramework::TypeModelViewPortrait::CreateModelView()
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().CreateModelView()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().CreateModelView())>(
        "TypeModelViewPortrait.CreateModelView");
}

auto QarnFramework::TypeModelViewPortrait::Image()
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().Image()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().Image())>(
        "TypeModelViewPortrait.Image");
}

// Doesn't call CreateModelView or SetData, so it sets up no state that the other portrait methods
// could rely on.
auto QarnFramework::TypeModelViewPortrait::Init()
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().Init())>(
        "TypeModelViewPortrait.Init");
}

// Same delegation as ImagePortrait::SetData. A field that belongs to this class alone would have
// to be read here, after the base call, to be filled from a0.
auto QarnFramework::TypeModelViewPortrait::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BasePortrait::SetData(a0);
}

// Takes the list of candidates as an argument in place of a member, by const reference, so it
// can't add or remove entries. The body examines neither the index nor the list, so an empty list
// gets no separate treatment.
auto QarnFramework::CombatantModelViewPortrait::GetPortrait(
    int a0, Foundation::List<Foundation::Ref<QarnFramework::CombatantModelViewPortrait>> const& a1)
    -> decltype(std::declval<QarnFramework::CombatantModelViewPortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::CombatantModelViewPortrait>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantModelViewPortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::CombatantModelViewPortrait>> const&>()))>(
        "CombatantModelViewPortrait.GetPortrait");
}

// The by-value Ref gives the method its own handle for the length of the call. It isn't stored, so
// ModelView doesn't return it.
auto QarnFramework::TypeModelViewPortrait::SetModel(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("TypeModelViewPortrait.SetModel");
}

// Differs from CombatantModelViewPortrait::GetPortrait in the element type of the list. That type
// appears in the parameter and in both decltype expressions, and all three must agree or the call
// inside decltype won't resolve.
auto QarnFramework::TypeModelViewPortrait::GetPortrait(
    int a0, Foundation::List<Foundation::Ref<QarnFramework::TypeModelViewPortrait>> const& a1)
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::TypeModelViewPortrait>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::TypeModelViewPortrait>> const&>()))>(
        "TypeModelViewPortrait.GetPortrait");
}

// a1 and a2 have the same type, so swapping them at a call site compiles without complaint; their
// order has to be checked by hand. The data object is neither read nor modified in this body.
auto QarnFramework::TypeModelViewPortrait::UpgradeData(
    Foundation::Ref<QarnFramework::DataObject> a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2)
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().UpgradeData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().UpgradeData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "TypeModelViewPortrait.UpgradeData");
}

// A plain accessor in form, but it doesn't call CreateModelView when there is no view yet, so it
// has no lazy creation to rely on.
auto QarnFramework::TypeModelViewPortrait::ModelView()
    -> decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().ModelView()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeModelViewPortrait&>().ModelView())>(
        "TypeModelViewPortrait.ModelView");
}
