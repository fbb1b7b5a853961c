/*
 * Answers each BaseEvent method defined here with a single call to Unbuilt::Result. The return
 * type is taken from the header by decltype and used twice, once as the method's own type and once
 * as Result's template argument, so the value goes back without conversion. The string handed to
 * Result names the class and method. No method here reads or writes a member of the event or calls
 * another one, so these bodies impose no order of calls.
 */
#include "framework/events/core/base_event.h"

#include "unbuilt/unbuilt.h"

// The call inside decltype is an unevaluated operand: the compiler only looks up its type, so
// AddGUIBox does not call itself. If the header changes the return type, this definition follows
// without an edit; if it changes the parameters, the definition no longer matches and fails to
// compile.
auto QarnFramework::BaseEvent::AddGUIBox(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().AddGUIBox(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().AddGUIBox(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("BaseEvent.AddGUIBox");
}

// Engine::WorldObject has to stay qualified here. BaseEvent has a method that is also called
// WorldObject, and inside the class scope the bare name would find that method instead of the
// type.
auto QarnFramework::BaseEvent::ChangeFoundObjects(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a1, QarnFramework::ListChangeType a2)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().ChangeFoundObjects(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>(),
        std::declval<QarnFramework::ListChangeType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().ChangeFoundObjects(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>(),
        std::declval<QarnFramework::ListChangeType>()))>("BaseEvent.ChangeFoundObjects");
}

// If the header declares this as void, the return statement is still valid, because C++ lets a
// void function return an expression of type void.
auto QarnFramework::BaseEvent::CloseAllGUIBoxes()
    -> decltype(std::declval<QarnFramework::BaseEvent&>().CloseAllGUIBoxes()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().CloseAllGUIBoxes())>(
        "BaseEvent.CloseAllGUIBoxes");
}

// a0 and a1 are both int, so a caller that swaps them still compiles. An int passed for a2 is
// converted to float without a cast.
auto QarnFramework::BaseEvent::DestroyModel(int a0, int a1, float a2)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().DestroyModel(std::declval<int>(), std::declval<int>(),
                                                                       std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().DestroyModel(
        std::declval<int>(), std::declval<int>(), std::declval<float>()))>("BaseEvent.DestroyModel");
}

auto QarnFramework::BaseEvent::DontDestroy() -> decltype(std::declval<QarnFramework::BaseEvent&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().DontDestroy())>("BaseEvent.DontDestroy");
}

auto QarnFramework::BaseEvent::EventEnded() -> decltype(std::declval<QarnFramework::BaseEvent&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().EventEnded())>("BaseEvent.EventEnded");
}

// The label is plain text that the compiler does not compare with the method name. When renaming,
// change it by hand, and keep it distinct from "BaseEvent.ExecuteNextStepStop", which differs only
// in its ending.
auto QarnFramework::BaseEvent::ExecuteNextStep()
    -> decltype(std::declval<QarnFramework::BaseEvent&>().ExecuteNextStep()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().ExecuteNextStep())>(
        "BaseEvent.ExecuteNextStep");
}

auto QarnFramework::BaseEvent::ExecuteNextStepStop()
    -> decltype(std::declval<QarnFramework::BaseEvent&>().ExecuteNextStepStop()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().ExecuteNextStepStop())>(
        "BaseEvent.ExecuteNextStepStop");
}

// a0 is not range checked in this body: GetAudioClip(0) and GetAudioClip(-1) both lead to the same
// Result call with the label "BaseEvent.GetAudioClip".
auto QarnFramework::BaseEvent::GetAudioClip(int a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetAudioClip(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetAudioClip(std::declval<int>()))>(
        "BaseEvent.GetAudioClip");
}

auto QarnFramework::BaseEvent::GetCamera() -> decltype(std::declval<QarnFramework::BaseEvent&>().GetCamera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetCamera())>("BaseEvent.GetCamera");
}

// One of two overloads. The single argument inside decltype selects this one, so its return type
// is found separately from that of the overload that also takes a list.
auto QarnFramework::BaseEvent::GetFoundObjects(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetFoundObjects(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetFoundObjects(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "BaseEvent.GetFoundObjects");
}

// declval<List&>() keeps the ampersand because it must yield an lvalue; without it the expression
// would be an rvalue, which cannot bind to the non-const reference a1. This body leaves the
// caller's list as it was. The label is the same as in the other overload, so the text alone does
// not tell the two apart.
auto QarnFramework::BaseEvent::GetFoundObjects(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::List<Foundation::Ref<Engine::WorldObject>>& a1)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetFoundObjects(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetFoundObjects(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>>&>()))>("BaseEvent.GetFoundObjects");
}

auto QarnFramework::BaseEvent::GetModel(int a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetModel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetModel(std::declval<int>()))>(
        "BaseEvent.GetModel");
}

// The int is passed over without a check against GetNextCount, so an index past the end takes the
// same path as a valid one.
auto QarnFramework::BaseEvent::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetNext(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetNext(std::declval<int>()))>(
        "BaseEvent.GetNext");
}

auto QarnFramework::BaseEvent::GetNextCount() -> decltype(std::declval<QarnFramework::BaseEvent&>().GetNextCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetNextCount())>(
        "BaseEvent.GetNextCount");
}

// Shares its index parameter with GetNext, but the two are answered separately, each under its own
// label.
auto QarnFramework::BaseEvent::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetNextName(std::declval<int>()))>(
        "BaseEvent.GetNextName");
}

auto QarnFramework::BaseEvent::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetNodeDetails())>(
        "BaseEvent.GetNodeDetails");
}

// BaseEventStep has a method of the same name. The class part of the label, "BaseEvent." against
// "BaseEventStep.", is what separates them.
auto QarnFramework::BaseEvent::GetNodeName() -> decltype(std::declval<QarnFramework::BaseEvent&>().GetNodeName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetNodeName())>("BaseEvent.GetNodeName");
}

// Takes two ints like DestroyModel, where GetModel takes one; the compiler cannot catch the two
// being passed in the wrong order.
auto QarnFramework::BaseEvent::GetSpawnedModel(int a0, int a1)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().GetSpawnedModel(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().GetSpawnedModel(
        std::declval<int>(), std::declval<int>()))>("BaseEvent.GetSpawnedModel");
}

auto QarnFramework::BaseEvent::IsRemovable() -> decltype(std::declval<QarnFramework::BaseEvent&>().IsRemovable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().IsRemovable())>("BaseEvent.IsRemovable");
}

// A reference return type survives as well: decltype of a call that returns T& is T&, so Result
// would be instantiated for T& and not for a copy of T.
auto QarnFramework::BaseEvent::OnSceneLoaded() -> decltype(std::declval<QarnFramework::BaseEvent&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().OnSceneLoaded())>(
        "BaseEvent.OnSceneLoaded");
}

auto QarnFramework::BaseEvent::PerformCamera() -> decltype(std::declval<QarnFramework::BaseEvent&>().PerformCamera()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().PerformCamera())>(
        "BaseEvent.PerformCamera");
}

// Takes the same parameter type as AddGUIBox, so only the method name and the label tell the two
// apart. An empty Ref is not tested for here.
auto QarnFramework::BaseEvent::RemoveGUIBox(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().RemoveGUIBox(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().RemoveGUIBox(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("BaseEvent.RemoveGUIBox");
}

// Both parameters are int, and for SetNext(0, 3) and SetNext(3, 0) this body does exactly the same
// thing, so it gives no hint of a swapped pair.
auto QarnFramework::BaseEvent::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().SetNext(std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("BaseEvent.SetNext");
}

auto QarnFramework::BaseEvent::SetNextStep(int a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().SetNextStep(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().SetNextStep(std::declval<int>()))>(
        "BaseEvent.SetNextStep");
}

// a1 and a2 have the same type, so their order is fixed by position alone and a swapped call
// compiles.
auto QarnFramework::BaseEvent::SpawnModel(int a0, Engine::Vector3 a1, Engine::Vector3 a2)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().SpawnModel(std::declval<int>(),
                                                                     std::declval<Engine::Vector3>(),
                                                                     std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().SpawnModel(
        std::declval<int>(), std::declval<Engine::Vector3>(), std::declval<Engine::Vector3>()))>(
        "BaseEvent.SpawnModel");
}

// The bool parameter also accepts ints and pointers through implicit conversion: StopEvent(2)
// compiles and arrives as true.
auto QarnFramework::BaseEvent::StopEvent(bool a0)
    -> decltype(std::declval<QarnFramework::BaseEvent&>().StopEvent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().StopEvent(std::declval<bool>()))>(
        "BaseEvent.StopEvent");
}

// Has the same name as the type Engine::WorldObject. Within BaseEvent the unqualified name means
// this method.
auto QarnFramework::BaseEvent::WorldObject() -> decltype(std::declval<QarnFramework::BaseEvent&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseEvent&>().WorldObject())>("BaseEvent.WorldObject");
}
