/*
 * GUIBox methods pass their label to Unbuilt::Result and return its outcome in the type the header
 * declares; no box state is read or changed in these bodies.
 */
#include "framework/gui/boxes/gui_box.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBox::LayoutAnchor() -> decltype(std::declval<QarnFramework::GUIBox&>().LayoutAnchor()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBox&>().LayoutAnchor())>("GUIBox.LayoutAnchor");
}

auto QarnFramework::GUIBox::SetLayoutPosition(float a0, float a1)
    -> decltype(std::declval<QarnFramework::GUIBox&>().SetLayoutPosition(std::declval<float>(),
                                                                         std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBox&>().SetLayoutPosition(
        std::declval<float>(), std::declval<float>()))>("GUIBox.SetLayoutPosition");
}

// With no initialiser list, bases and members start from their default constructors or in-class
// initialisers.
QarnFramework::GUIBox::GUIBox(Foundation::Ref<QarnFramework::GUIBoxSetting> a0) {}

auto QarnFramework::GUIBox::InitOut() -> decltype(std::declval<QarnFramework::GUIBox&>().InitOut()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBox&>().InitOut())>("GUIBox.InitOut");
}

// The const inside declval mirrors the const on the method. Without it, a non-const overload, if
// one were declared, would be picked and could give a different return type.
auto QarnFramework::GUIBox::IsClosed() const -> decltype(std::declval<const QarnFramework::GUIBox&>().IsClosed()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUIBox&>().IsClosed())>("GUIBox.IsClosed");
}

auto QarnFramework::GUIBox::IsClosing() const -> decltype(std::declval<const QarnFramework::GUIBox&>().IsClosing()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::GUIBox&>().IsClosing())>("GUIBox.IsClosing");
}
