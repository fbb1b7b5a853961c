/*
 * Defines a Create taking an Engine::Rect for several layout settings types in the UI namespace.
 * The bodies share one shape: the return type is deduced from the class's own Create and given to
 * Unbuilt::Result along with a label. The types do not call one another, so a change to one Create
 * has no effect on the rest.
 */
#include "framework/gui/layouts/gui_layout_settings.h"

#include "unbuilt/unbuilt.h"

// The object expression in decltype compiles for static and non-static members alike, so whether
// Create needs an instance is settled by the class declaration.
auto QarnFramework::UI::GUICircleLayoutSettings::Create(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::UI::GUICircleLayoutSettings&>().Create(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::GUICircleLayoutSettings&>().Create(
        std::declval<Engine::Rect>()))>("GUICircleLayoutSettings.Create");
}

auto QarnFramework::UI::GUIColumnLayoutSettings::Create(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::UI::GUIColumnLayoutSettings&>().Create(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::GUIColumnLayoutSettings&>().Create(
        std::declval<Engine::Rect>()))>("GUIColumnLayoutSettings.Create");
}

// The class name stands in the qualifier, in both decltype expressions and in the label. The
// compiler checks all but the label, so a rename has to update that string by hand.
auto QarnFramework::UI::GUIGridLayoutSettings::Create(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::UI::GUIGridLayoutSettings&>().Create(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::GUIGridLayoutSettings&>().Create(
        std::declval<Engine::Rect>()))>("GUIGridLayoutSettings.Create");
}

auto QarnFramework::UI::GUIListLayoutSettings::Create(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::UI::GUIListLayoutSettings&>().Create(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::GUIListLayoutSettings&>().Create(
        std::declval<Engine::Rect>()))>("GUIListLayoutSettings.Create");
}

auto QarnFramework::UI::GUIOffsetLayoutSettings::Create(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::UI::GUIOffsetLayoutSettings&>().Create(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::GUIOffsetLayoutSettings&>().Create(
        std::declval<Engine::Rect>()))>("GUIOffsetLayoutSettings.Create");
}

// The rectangle's contents do not affect the path taken: an empty one leads to the same call as
// any other.
auto QarnFramework::UI::GUIRowLayoutSettings::Create(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::UI::GUIRowLayoutSettings&>().Create(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::GUIRowLayoutSettings&>().Create(
        std::declval<Engine::Rect>()))>("GUIRowLayoutSettings.Create");
}
