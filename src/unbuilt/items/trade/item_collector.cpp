/*
 * Binds the item collector's interaction, lifecycle and query methods to Unbuilt::Result, one
 * label per method. None of them calls another, so the sequence in which they run is set by their
 * callers. The constructor has an empty body, and no method here changes a field.
 */
#include "framework/items/trade/item_collector.h"

#include "unbuilt/unbuilt.h"

// Both the start type and the starting object are accepted without inspection, so this body makes
// no distinction between one EventStartType and another.
auto QarnFramework::ItemCollector::CanInteract(QarnFramework::EventStartType a0,
                                               Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::ItemCollector&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "ItemCollector.CanInteract");
}

// ItemBoxCollectorInventory has a method of this name too. They are not linked here, so a change
// in one must be repeated in the other if they are to agree.
auto QarnFramework::ItemCollector::DontDestroy()
    -> decltype(std::declval<QarnFramework::ItemCollector&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().DontDestroy())>(
        "ItemCollector.DontDestroy");
}

// Does not undo anything done in StartEvent; the two share no running flag in this code.
auto QarnFramework::ItemCollector::EventEnded()
    -> decltype(std::declval<QarnFramework::ItemCollector&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().EventEnded())>(
        "ItemCollector.EventEnded");
}

// Leaves members at their defaults. None of the lifecycle methods is called from here, so
// constructing a collector does not enable it by itself.
QarnFramework::ItemCollector::ItemCollector() {}

// Does not call OnDisabled, so any cleanup put there is not repeated or triggered by destruction
// from this method.
auto QarnFramework::ItemCollector::OnDestroyed()
    -> decltype(std::declval<QarnFramework::ItemCollector&>().OnDestroyed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().OnDestroyed())>(
        "ItemCollector.OnDestroyed");
}

// Holds no matching teardown for OnEnabled. If one side later registers something, the other has
// to release it.
auto QarnFramework::ItemCollector::OnDisabled()
    -> decltype(std::declval<QarnFramework::ItemCollector&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().OnDisabled())>(
        "ItemCollector.OnDisabled");
}

// Can run repeatedly with the same effect, as it keeps no record of an earlier call.
auto QarnFramework::ItemCollector::OnEnabled() -> decltype(std::declval<QarnFramework::ItemCollector&>().OnEnabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().OnEnabled())>(
        "ItemCollector.OnEnabled");
}

// Separate from OnFrame, which does not test whether this has already run.
auto QarnFramework::ItemCollector::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::ItemCollector&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().OnFirstFrame())>(
        "ItemCollector.OnFirstFrame");
}

// Takes no time argument, so a step that depends on elapsed time would have to obtain it inside
// the body.
auto QarnFramework::ItemCollector::OnFrame() -> decltype(std::declval<QarnFramework::ItemCollector&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().OnFrame())>("ItemCollector.OnFrame");
}

// Does not call StartEvent, so loading a scene does not begin the collection from here.
auto QarnFramework::ItemCollector::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::ItemCollector&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().OnSceneLoaded())>(
        "ItemCollector.OnSceneLoaded");
}

// Does not call CanInteract first. Callers that need that condition must test it before starting
// the event.
auto QarnFramework::ItemCollector::StartEvent(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ItemCollector&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().StartEvent(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ItemCollector.StartEvent");
}

// Inside the class the name Type refers to this method, so a type with the same name would need
// qualifying.
auto QarnFramework::ItemCollector::Type() -> decltype(std::declval<QarnFramework::ItemCollector&>().Type()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().Type())>("ItemCollector.Type");
}

// The parameter types above are written Engine::WorldObject because this member hides the bare
// name in class scope.
auto QarnFramework::ItemCollector::WorldObject()
    -> decltype(std::declval<QarnFramework::ItemCollector&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().WorldObject())>(
        "ItemCollector.WorldObject");
}

// If the declared return type is a reference, decltype keeps it as a reference, so callers get
// exactly the declared kind of access and no added copy.
auto QarnFramework::ItemCollector::ItemList() -> decltype(std::declval<QarnFramework::ItemCollector&>().ItemList()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollector&>().ItemList())>(
        "ItemCollector.ItemList");
}
