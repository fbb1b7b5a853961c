/*
 * Defines the methods of BaseInteraction and InteractionForwarder, each as a single return of
 * Unbuilt::Result with the method's own result type and a text label. Control goes from the caller
 * into the method, then to Unbuilt::Result, and its result goes straight back. Arguments shape the
 * signature and select the overload inside decltype, while the label is the one value handed on.
 * The bodies of the two classes do not call each other, and no state is read or written in them,
 * so each method can be followed by itself.
 */
#include "framework/game/interactions/base_interaction.h"

#include "unbuilt/unbuilt.h"

// The trailing return type imitates a call with one std::declval per parameter, in parameter
// order. When a parameter is added, removed or retyped, the signature, this decltype and the one
// in the body must change together, or the lookup fails or picks another overload.
auto QarnFramework::BaseInteraction::CanInteract(QarnFramework::EventStartType a0,
                                                 Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    // std::declval may appear only in unevaluated code such as this decltype. Moving one of these
    // expressions out into an ordinary statement would not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "BaseInteraction.CanInteract");
}

// Takes the same parameter list as CanInteract but looks up its own name, so the return types of
// the two methods can differ without affecting each other.
auto QarnFramework::BaseInteraction::ContactInteract(QarnFramework::EventStartType a0,
                                                     Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().ContactInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    // Neither a0 nor a1 is passed on, so the label is the same for every start type and every
    // object given.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().ContactInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "BaseInteraction.ContactInteract");
}

// a0 is a by-value Ref, so the method has its own Ref object, which is destroyed when the call
// ends. The DragInfo handle is not stored here.
auto QarnFramework::BaseInteraction::DropInteract(Foundation::Ref<QarnFramework::DragInfo> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().DropInteract(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    // declval of a plain Ref type yields an rvalue, which can initialise the by-value parameter of
    // DropInteract just as a temporary passed by a caller would.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().DropInteract(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("BaseInteraction.DropInteract");
}

// std::declval<BaseInteraction&>() stands for a non-const lvalue without needing a constructor, so
// the lookup works even if the class cannot be default constructed.
auto QarnFramework::BaseInteraction::Interact()
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().Interact()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().Interact())>(
        "BaseInteraction.Interact");
}

auto QarnFramework::BaseInteraction::KeyPress()
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().KeyPress()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().KeyPress())>(
        "BaseInteraction.KeyPress");
}

// The collision comes in by const reference, so it is not copied and cannot be changed through a0.
// The reference is not kept after the return, so the caller's object has to live only as long as
// the call.
auto QarnFramework::BaseInteraction::OnCollisionEnter(Engine::Collision const& a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionEnter(
        std::declval<Engine::Collision const&>())) {
    // The const& in the declval type makes the imitated argument a const lvalue, the same form as
    // a0. An overload taking a non-const reference could therefore not be chosen by this lookup.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionEnter(
        std::declval<Engine::Collision const&>()))>("BaseInteraction.OnCollisionEnter");
}

// The 2D variant has its own name and is not an overload of OnCollisionEnter. Engine::Collision2D
// has to appear in the parameter and in both decltypes, since mixing in Engine::Collision would
// look up a call with the wrong argument type.
auto QarnFramework::BaseInteraction::OnCollisionEnter2D(Engine::Collision2D const& a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionEnter2D(
        std::declval<Engine::Collision2D const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionEnter2D(
        std::declval<Engine::Collision2D const&>()))>("BaseInteraction.OnCollisionEnter2D");
}

// Has the same parameter type as OnCollisionEnter, so the compiler would accept a body copied from
// there without complaint if the return types agree. The method name inside decltype and the label
// are what tie this body to the exit case.
auto QarnFramework::BaseInteraction::OnCollisionExit(Engine::Collision const& a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionExit(
        std::declval<Engine::Collision const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionExit(
        std::declval<Engine::Collision const&>()))>("BaseInteraction.OnCollisionExit");
}

auto QarnFramework::BaseInteraction::OnCollisionExit2D(Engine::Collision2D const& a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionExit2D(
        std::declval<Engine::Collision2D const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionExit2D(
        std::declval<Engine::Collision2D const&>()))>("BaseInteraction.OnCollisionExit2D");
}

// Nothing is remembered between calls: repeated calls with the same or different collisions run
// the same single statement, with no link to an earlier enter or a later exit.
auto QarnFramework::BaseInteraction::OnCollisionStay(Engine::Collision const& a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionStay(
        std::declval<Engine::Collision const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionStay(
        std::declval<Engine::Collision const&>()))>("BaseInteraction.OnCollisionStay");
}

auto QarnFramework::BaseInteraction::OnCollisionStay2D(Engine::Collision2D const& a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionStay2D(
        std::declval<Engine::Collision2D const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnCollisionStay2D(
        std::declval<Engine::Collision2D const&>()))>("BaseInteraction.OnCollisionStay2D");
}

// This body does not undo anything done in OnEnabled, because neither method changes a member.
// Work added to one of them may need its counterpart in the other.
auto QarnFramework::BaseInteraction::OnDisabled()
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnDisabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnDisabled())>(
        "BaseInteraction.OnDisabled");
}

auto QarnFramework::BaseInteraction::OnEnabled()
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnEnabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnEnabled())>(
        "BaseInteraction.OnEnabled");
}

auto QarnFramework::BaseInteraction::OnFirstFrame()
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnFirstFrame())>(
        "BaseInteraction.OnFirstFrame");
}

// The one statement has no branch or early exit, so a call made before OnFirstFrame takes the same
// path as one made after it.
auto QarnFramework::BaseInteraction::OnFrame() -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnFrame())>(
        "BaseInteraction.OnFrame");
}

// Unlike the collision methods, which take a const reference, the trigger methods take a Ref to a
// collider by value. The declval type therefore has no const& here.
auto QarnFramework::BaseInteraction::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    // a0 is not dereferenced in this body, so an empty Ref takes the same path as one that refers
    // to a collider.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("BaseInteraction.OnTriggerEnter");
}

// Uses Collider2D in the signature and in both type lookups. The 3D and 2D trigger methods are
// separate functions, so a change made to one does not reach the other.
auto QarnFramework::BaseInteraction::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("BaseInteraction.OnTriggerEnter2D");
}

auto QarnFramework::BaseInteraction::OnTriggerExit(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("BaseInteraction.OnTriggerExit");
}

// The 2D suffix is part of the label too, which keeps this method's text distinct from that of
// OnTriggerExit.
auto QarnFramework::BaseInteraction::OnTriggerExit2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("BaseInteraction.OnTriggerExit2D");
}

auto QarnFramework::BaseInteraction::OnTriggerStay(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerStay(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerStay(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("BaseInteraction.OnTriggerStay");
}

auto QarnFramework::BaseInteraction::OnTriggerStay2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerStay2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().OnTriggerStay2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("BaseInteraction.OnTriggerStay2D");
}

auto QarnFramework::BaseInteraction::TouchInteract()
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().TouchInteract()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().TouchInteract())>(
        "BaseInteraction.TouchInteract");
}

// The third argument, a2, is what sets this call's shape apart from CanInteract and
// ContactInteract. It needs its own std::declval<bool>() at the end of both lookups; without it
// the imitated call would pass two arguments rather than three.
auto QarnFramework::BaseInteraction::TriggerInteract(QarnFramework::EventStartType a0,
                                                     Foundation::Ref<Engine::WorldObject> a1, bool a2)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().TriggerInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>())) {
    // The value of a2 does not select a path: true and false lead to the same statement and the
    // same label.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().TriggerInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>()))>("BaseInteraction.TriggerInteract");
}

// One of two UIStart overloads. The empty argument list inside decltype selects this one, so its
// return type is resolved separately from that of the overload taking a WorldObject.
auto QarnFramework::BaseInteraction::UIStart() -> decltype(std::declval<QarnFramework::BaseInteraction&>().UIStart()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().UIStart())>(
        "BaseInteraction.UIStart");
}

auto QarnFramework::BaseInteraction::UIStart(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::BaseInteraction&>().UIStart(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    // Passes the same text, "BaseInteraction.UIStart", as the overload without parameters, so the
    // label alone does not tell which of the two was called.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInteraction&>().UIStart(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BaseInteraction.UIStart");
}

// The lookup goes through InteractionForwarder& and not BaseInteraction&, so the return type comes
// from what name lookup finds in InteractionForwarder. Keep the class name the same in the
// qualifier, both decltypes and the label.
auto QarnFramework::InteractionForwarder::CanInteract(QarnFramework::EventStartType a0,
                                                      Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().CanInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "InteractionForwarder.CanInteract");
}

auto QarnFramework::InteractionForwarder::ContactInteract(QarnFramework::EventStartType a0,
                                                          Foundation::Ref<Engine::WorldObject> a1)
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().ContactInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().ContactInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>()))>(
        "InteractionForwarder.ContactInteract");
}

// The Ref to the drag data ends with this call; the body does not hand it to another interaction.
auto QarnFramework::InteractionForwarder::DropInteract(Foundation::Ref<QarnFramework::DragInfo> a0)
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().DropInteract(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().DropInteract(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("InteractionForwarder.DropInteract");
}

auto QarnFramework::InteractionForwarder::Interact()
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().Interact()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().Interact())>(
        "InteractionForwarder.Interact");
}

auto QarnFramework::InteractionForwarder::TouchInteract()
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().TouchInteract()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().TouchInteract())>(
        "InteractionForwarder.TouchInteract");
}

// Repeats the three-part argument list of BaseInteraction::TriggerInteract. If the two are meant
// to stay callable in the same way, a change to one parameter list has to be made in the other as
// well.
auto QarnFramework::InteractionForwarder::TriggerInteract(QarnFramework::EventStartType a0,
                                                          Foundation::Ref<Engine::WorldObject> a1, bool a2)
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().TriggerInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().TriggerInteract(
        std::declval<QarnFramework::EventStartType>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<bool>()))>("InteractionForwarder.TriggerInteract");
}

// Type takes no arguments, and its result type is whatever the class declares. The decltype names
// the method through an object expression, which keeps Type a function call here and not the name
// of a type.
auto QarnFramework::InteractionForwarder::Type()
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().Type()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().Type())>(
        "InteractionForwarder.Type");
}

auto QarnFramework::InteractionForwarder::UIStart()
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().UIStart()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().UIStart())>(
        "InteractionForwarder.UIStart");
}

// C++ hides base-class overloads once a derived class declares the same name. Defining both
// UIStart forms for this class keeps both reachable through an InteractionForwarder expression.
auto QarnFramework::InteractionForwarder::UIStart(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::InteractionForwarder&>().UIStart(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InteractionForwarder&>().UIStart(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("InteractionForwarder.UIStart");
}
