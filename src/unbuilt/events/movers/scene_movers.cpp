/*
 * CameraEventMover's methods for setting a target, moving and stopping each forward to
 * Unbuilt::Result, passing a return type and a label. The SetTargetData overloads do not store the
 * target in these bodies, so nothing set there is available to Move, and Stop clears nothing. The
 * three operations share no state here and may be called in any order as far as this level goes.
 */
#include "framework/events/movers/scene_movers.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CameraEventMover::Move(float a0)
    -> decltype(std::declval<QarnFramework::CameraEventMover&>().Move(std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEventMover&>().Move(std::declval<float>()))>(
        "CameraEventMover.Move");
}

// Takes the target as separate position, rotation and float values, six arguments in all, where
// the other overload takes five and starts with a CameraPosition. Of the two floats, a2 stands
// before the Transform and a5 comes last; sharing a type, they can be swapped unnoticed by the
// compiler.
auto QarnFramework::CameraEventMover::SetTargetData(Engine::Vector3 a0, Engine::Quaternion a1, float a2,
                                                    Foundation::Ref<Engine::Transform> a3, QarnFramework::EaseType a4,
                                                    float a5)
    -> decltype(std::declval<QarnFramework::CameraEventMover&>().SetTargetData(
        std::declval<Engine::Vector3>(), std::declval<Engine::Quaternion>(), std::declval<float>(),
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<QarnFramework::EaseType>(),
        std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEventMover&>().SetTargetData(
        std::declval<Engine::Vector3>(), std::declval<Engine::Quaternion>(), std::declval<float>(),
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<QarnFramework::EaseType>(),
        std::declval<float>()))>("CameraEventMover.SetTargetData");
}

// The CameraPosition is not unpacked into a vector and a rotation to reuse the six-argument
// overload; each version reaches Result separately. a1 and a2 are both Transform references, so
// their order matters to the caller but is not checked by the type system.
auto QarnFramework::CameraEventMover::SetTargetData(Foundation::Ref<QarnFramework::CameraPosition> a0,
                                                    Foundation::Ref<Engine::Transform> a1,
                                                    Foundation::Ref<Engine::Transform> a2, QarnFramework::EaseType a3,
                                                    float a4)
    -> decltype(std::declval<QarnFramework::CameraEventMover&>().SetTargetData(
        std::declval<Foundation::Ref<QarnFramework::CameraPosition>>(),
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<QarnFramework::EaseType>(), std::declval<float>())) {
    // Both overloads send "CameraEventMover.SetTargetData", so the text does not say which form of
    // target was given.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEventMover&>().SetTargetData(
        std::declval<Foundation::Ref<QarnFramework::CameraPosition>>(),
        std::declval<Foundation::Ref<Engine::Transform>>(), std::declval<Foundation::Ref<Engine::Transform>>(),
        std::declval<QarnFramework::EaseType>(), std::declval<float>()))>("CameraEventMover.SetTargetData");
}

auto QarnFramework::CameraEventMover::Stop() -> decltype(std::declval<QarnFramework::CameraEventMover&>().Stop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEventMover&>().Stop())>("CameraEventMover.Stop");
}
