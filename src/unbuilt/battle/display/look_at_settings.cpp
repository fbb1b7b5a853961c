/*
 * Covers look-at behaviour: a block check for actions, and settings that check, assign and rotate
 * towards Transform targets. SetData delegates to BaseData; the other methods return what
 * Unbuilt::Result gives for their declared return type and label. Checking, assigning and rotating
 * are separate entry points that do not call one another, so a caller wanting a sequence has to
 * make each call itself.
 */
#include "framework/battle/display/look_at_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LookAtSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LookAtSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// This method belongs to LookAtActionBlock, not to the settings class around it. Being const, it
// can be asked through a const reference, and the decltype uses a const object to match.
auto QarnFramework::LookAtActionBlock::IsBlocked(Foundation::Ref<QarnFramework::BaseAction> a0) const
    -> decltype(std::declval<const QarnFramework::LookAtActionBlock&>().IsBlocked(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LookAtActionBlock&>().IsBlocked(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("LookAtActionBlock.IsBlocked");
}

auto QarnFramework::LookAtSettings::AssignTarget(Foundation::Ref<Engine::Transform> a0)
    -> decltype(std::declval<QarnFramework::LookAtSettings&>().AssignTarget(
        std::declval<Foundation::Ref<Engine::Transform>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LookAtSettings&>().AssignTarget(
        std::declval<Foundation::Ref<Engine::Transform>>()))>("LookAtSettings.AssignTarget");
}

auto QarnFramework::LookAtSettings::CheckCamPos() const
    -> decltype(std::declval<const QarnFramework::LookAtSettings&>().CheckCamPos()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LookAtSettings&>().CheckCamPos())>(
        "LookAtSettings.CheckCamPos");
}

// The two Transform references have the same type and can be swapped unnoticed, whereas the Camera
// in front cannot be confused with them unless a conversion between the reference types exists.
auto QarnFramework::LookAtSettings::CheckTarget(Foundation::Ref<Engine::Camera> a0,
                                                Foundation::Ref<Engine::Transform> a1,
                                                Foundation::Ref<Engine::Transform> a2) const
    -> decltype(std::declval<const QarnFramework::LookAtSettings&>().CheckTarget(
        std::declval<Foundation::Ref<Engine::Camera>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<Foundation::Ref<Engine::Transform>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LookAtSettings&>().CheckTarget(
        std::declval<Foundation::Ref<Engine::Camera>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<Foundation::Ref<Engine::Transform>>()))>("LookAtSettings.CheckTarget");
}

// The const covers only the settings object. The Transform comes in as a separate argument, so the
// signature by itself does not promise that it stays unchanged.
auto QarnFramework::LookAtSettings::Rotate(Foundation::Ref<Engine::Transform> a0) const
    -> decltype(std::declval<const QarnFramework::LookAtSettings&>().Rotate(
        std::declval<Foundation::Ref<Engine::Transform>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::LookAtSettings&>().Rotate(
        std::declval<Foundation::Ref<Engine::Transform>>()))>("LookAtSettings.Rotate");
}

// The last parameter is a non-const reference, so callers must pass a float variable of their own.
// A literal such as 0.5f, or a double variable, does not compile. The three Transform references
// before it are interchangeable to the compiler, so their order needs care.
auto QarnFramework::LookAtSettings::SetTarget(Foundation::Ref<Engine::Transform> a0,
                                              Foundation::Ref<Engine::Transform> a1,
                                              Foundation::Ref<Engine::Transform> a2, float& a3)
    -> decltype(std::declval<QarnFramework::LookAtSettings&>().SetTarget(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<float&>())) {
    // The reference in declval<float&> is essential: plain declval<float> would produce an rvalue,
    // which cannot bind to a non-const float reference, and the decltype would fail to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LookAtSettings&>().SetTarget(
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<float&>()))>("LookAtSettings.SetTarget");
}
