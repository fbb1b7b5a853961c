/*
 * Answers the GUIBaseLayout methods by handing a "Class.Method" label to Unbuilt::Result, with the
 * return type as its template argument. The trailing decltype forms a call to the very member
 * being defined, so the type comes from the class declaration, which the first include must supply
 * beforehand. No layout state passes between the calls, and the constructor stores nothing from
 * its arguments.
 */
#include "framework/gui/layouts/gui_base_layout.h"

#include "unbuilt/unbuilt.h"

// The declval argument has the same type as a0, so overload resolution inside decltype lands on
// this Add and not on a sibling overload.
auto QarnFramework::GUIBaseLayout::Add(Foundation::Ref<QarnFramework::IGUILayoutContent> a0)
    -> decltype(std::declval<QarnFramework::GUIBaseLayout&>().Add(
        std::declval<Foundation::Ref<QarnFramework::IGUILayoutContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBaseLayout&>().Add(
        std::declval<Foundation::Ref<QarnFramework::IGUILayoutContent>>()))>("GUIBaseLayout.Add");
}

// The declval object is const because the method is const; a non-const object could select a
// different overload if one were declared.
auto QarnFramework::GUIBaseLayout::MoveInterpolation() const
    -> decltype(std::declval<const QarnFramework::GUIBaseLayout&>().MoveInterpolation()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUIBaseLayout&>().MoveInterpolation())>(
        "GUIBaseLayout.MoveInterpolation");
}

auto QarnFramework::GUIBaseLayout::MoveTime() const
    -> decltype(std::declval<const QarnFramework::GUIBaseLayout&>().MoveTime()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUIBaseLayout&>().MoveTime())>(
        "GUIBaseLayout.MoveTime");
}

auto QarnFramework::GUIBaseLayout::Remove(Foundation::Ref<QarnFramework::IGUILayoutContent> a0)
    -> decltype(std::declval<QarnFramework::GUIBaseLayout&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IGUILayoutContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBaseLayout&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IGUILayoutContent>>()))>("GUIBaseLayout.Remove");
}

auto QarnFramework::GUIBaseLayout::UpdatePlacement()
    -> decltype(std::declval<QarnFramework::GUIBaseLayout&>().UpdatePlacement()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBaseLayout&>().UpdatePlacement())>(
        "GUIBaseLayout.UpdatePlacement");
}

auto QarnFramework::GUIBaseLayout::UseMove() const
    -> decltype(std::declval<const QarnFramework::GUIBaseLayout&>().UseMove()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUIBaseLayout&>().UseMove())>(
        "GUIBaseLayout.UseMove");
}

// With an empty body and no initializer list, bases and members get their default initialization,
// whatever a0, a1 and a2 hold.
QarnFramework::GUIBaseLayout::GUIBaseLayout(Foundation::Ref<QarnFramework::UI::GUIBaseLayoutSettings> a0,
                                            Engine::Rect a1, Engine::Vector4 a2) {}
