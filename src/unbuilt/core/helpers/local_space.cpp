/*
 * Completes two data classes through QARN_CLASS and gives each a const method that returns what
 * Unbuilt::Result yields for its label.
 */
#include "framework/core/helpers/local_space.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::HorizontalPlaneOverride, BaseData) {}

QARN_CLASS(QarnFramework::LocalSpace, BaseData) {}

// declval names a const LocalSpace& because the method is const; a non-const object could select a
// different overload, and with it another return type.
auto QarnFramework::LocalSpace::GetOffsetPosition(Foundation::Ref<Engine::Transform> a0, Engine::Vector3 a1) const
    -> decltype(std::declval<const QarnFramework::LocalSpace&>().GetOffsetPosition(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LocalSpace&>().GetOffsetPosition(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Engine::Vector3>()))>(
        "LocalSpace.GetOffsetPosition");
}

auto QarnFramework::HorizontalPlaneOverride::Get() const
    -> decltype(std::declval<const QarnFramework::HorizontalPlaneOverride&>().Get()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::HorizontalPlaneOverride&>().Get())>(
        "HorizontalPlaneOverride.Get");
}
