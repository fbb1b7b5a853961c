/*
 * Gathers the camera event's start and end, its camera queries, its frame and destroy callbacks,
 * and its trigger callbacks for 3D and 2D colliders. Each method returns Unbuilt::Result for its
 * own return type and label. The callbacks do not themselves call StartEvent or EndEvent, and no
 * running state is kept between calls here, so an end without a start takes the same path as one
 * after it.
 */
#include "framework/game/cameras/camera_event.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CameraEvent::EndEvent() -> decltype(std::declval<QarnFramework::CameraEvent&>().EndEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().EndEvent())>("CameraEvent.EndEvent");
}

auto QarnFramework::CameraEvent::GetCamera() -> decltype(std::declval<QarnFramework::CameraEvent&>().GetCamera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().GetCamera())>("CameraEvent.GetCamera");
}

auto QarnFramework::CameraEvent::OnDestroyed() -> decltype(std::declval<QarnFramework::CameraEvent&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().OnDestroyed())>(
        "CameraEvent.OnDestroyed");
}

// Takes no time argument, and the body reads no clock, so the length of a frame plays no part
// here.
auto QarnFramework::CameraEvent::OnFrame() -> decltype(std::declval<QarnFramework::CameraEvent&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().OnFrame())>("CameraEvent.OnFrame");
}

// The collider is not examined: no tag, name or null test picks out which objects count, so any
// collider leads to the same call.
auto QarnFramework::CameraEvent::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("CameraEvent.OnTriggerEnter");
}

// Collider2D is a separate parameter type and the method has its own name, so this is not an
// overload of OnTriggerEnter. A change made to one of the pair has to be carried over to the other
// by hand.
auto QarnFramework::CameraEvent::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("CameraEvent.OnTriggerEnter2D");
}

auto QarnFramework::CameraEvent::OnTriggerExit(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("CameraEvent.OnTriggerExit");
}

// The exit callback does not check that an enter came first; a repeated exit makes the same call
// again.
auto QarnFramework::CameraEvent::OnTriggerExit2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("CameraEvent.OnTriggerExit2D");
}

auto QarnFramework::CameraEvent::StartEvent() -> decltype(std::declval<QarnFramework::CameraEvent&>().StartEvent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().StartEvent())>(
        "CameraEvent.StartEvent");
}

// Independent of GetCamera: the body fetches no camera before it returns.
auto QarnFramework::CameraEvent::UseCamPos() -> decltype(std::declval<QarnFramework::CameraEvent&>().UseCamPos()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CameraEvent&>().UseCamPos())>("CameraEvent.UseCamPos");
}
