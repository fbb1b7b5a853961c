/*
 * Defines the methods of a group of event steps in two patterns. Execute, Info, the node and
 * branch queries and the next-step accessors each make one Unbuilt::Result call, giving it the
 * return type declared in the header and a label. The SetData methods instead pass their
 * DataObject to BaseEventStep::SetData. Execute receives the BaseEvent as a parameter, and no body
 * here stores that reference or any other state. The labels hold the bare class name without the
 * Events::Steps namespace, so they stay clear only while step names are unique.
 */
#include "framework/events/core/base_steps.h"

#include "unbuilt/unbuilt.h"

// declval<Ref<BaseEvent>>() yields an rvalue, which suits the by-value parameter a0. The
// expression is never evaluated, so no Ref is created or copied by it.
auto QarnFramework::Events::Steps::CallBattleEventStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CallBattleEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallBattleEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CallBattleEventStep.Execute");
}

// Lookup starts in the class named inside declval, so the type comes from the declaration of Info
// in CallBattleEventStep and not from the one in BaseEventStep.
auto QarnFramework::Events::Steps::CallBattleEventStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CallBattleEventStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallBattleEventStep&>().Info())>(
        "CallBattleEventStep.Info");
}

auto QarnFramework::Events::Steps::CallBattleEventStep::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CallBattleEventStep&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The explicit BaseEventStep:: turns off virtual dispatch for this call. Unqualified, it would
    // come back to this method and never end.
    BaseEventStep::SetData(a0);
}

// Has the same parameter list as the other Execute methods in these steps; keep them alike,
// because callers that hold a base type depend on matching signatures.
auto QarnFramework::Events::Steps::CallGlobalEventStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CallGlobalEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallGlobalEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CallGlobalEventStep.Execute");
}

auto QarnFramework::Events::Steps::CallGlobalEventStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CallGlobalEventStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallGlobalEventStep&>().Info())>(
        "CallGlobalEventStep.Info");
}

// The label must name this class. A body copied from CallBattleEventStep or CallGlobalEventStep
// would compile with the old text, since the string is not checked, but would report the wrong
// step.
auto QarnFramework::Events::Steps::CallMoveEventStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CallMoveEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallMoveEventStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CallMoveEventStep.Execute");
}

auto QarnFramework::Events::Steps::CallMoveEventStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CallMoveEventStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallMoveEventStep&>().Info())>(
        "CallMoveEventStep.Info");
}

auto QarnFramework::Events::Steps::CallMoveEventStep::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CallMoveEventStep&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // a0 goes to the base as it came, with no test for an empty Ref, so BaseEventStep::SetData is
    // the one that receives such a value.
    BaseEventStep::SetData(a0);
}

// a0 is not touched in this body: the event is neither advanced nor stopped from here.
auto QarnFramework::Events::Steps::CallPluginStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CallPluginStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallPluginStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CallPluginStep.Execute");
}

// BaseEventStep defines GetNodeDetails too. This version answers for CallPluginStep under its own
// label and does not call the base one.
auto QarnFramework::Events::Steps::CallPluginStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::CallPluginStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallPluginStep&>().GetNodeDetails())>(
        "CallPluginStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::CallPluginStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CallPluginStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CallPluginStep&>().Info())>(
        "CallPluginStep.Info");
}

// Stands apart from GetNextCount: neither method calls the other, so a change to one does not
// carry over.
auto QarnFramework::Events::Steps::ChanceForkStep::BranchCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().BranchCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().BranchCount())>(
        "ChanceForkStep.BranchCount");
}

// The index is not compared with BranchCount. BranchExit(0) and BranchExit(99) both end in the
// Result call labelled "ChanceForkStep.BranchExit".
auto QarnFramework::Events::Steps::ChanceForkStep::BranchExit(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().BranchExit(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().BranchExit(
        std::declval<int>()))>("ChanceForkStep.BranchExit");
}

// Takes an index like BranchExit but has its own return type, which decltype reads separately; the
// two need not agree.
auto QarnFramework::Events::Steps::ChanceForkStep::BranchText(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().BranchText(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().BranchText(
        std::declval<int>()))>("ChanceForkStep.BranchText");
}

// Does not consult BranchCount, BranchExit or BranchText, so no branch is selected in this body.
auto QarnFramework::Events::Steps::ChanceForkStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChanceForkStep.Execute");
}

auto QarnFramework::Events::Steps::ChanceForkStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChanceForkStep&>().Info())>(
        "ChanceForkStep.Info");
}

// The parameter type is written three times: in the signature, in the trailing return type and in
// the template argument. All three must change together, or the lookup of Execute fails to compile
// or finds another overload.
auto QarnFramework::Events::Steps::ChangeTimeScaleStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeTimeScaleStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeTimeScaleStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ChangeTimeScaleStep.Execute");
}

// Because the return type is deduced from the header, a change there to a type that Result cannot
// be instantiated for shows up as a compile error at this definition.
auto QarnFramework::Events::Steps::ChangeTimeScaleStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::ChangeTimeScaleStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ChangeTimeScaleStep&>().Info())>(
        "ChangeTimeScaleStep.Info");
}

// Makes no random draw and reads no field; control goes directly to Result.
auto QarnFramework::Events::Steps::CheckChanceStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckChanceStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckChanceStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CheckChanceStep.Execute");
}

// Takes no arguments, so the decltype expression needs only the object. declval supplies it
// without a constructor, which means CheckChanceStep need not be default constructible.
auto QarnFramework::Events::Steps::CheckChanceStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckChanceStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckChanceStep&>().GetNodeDetails())>(
        "CheckChanceStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::CheckChanceStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CheckChanceStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CheckChanceStep&>().Info())>(
        "CheckChanceStep.Info");
}

// Follows the same path as the other Execute methods; being a CommentStep gives it no shortcut
// here.
auto QarnFramework::Events::Steps::CommentStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::CommentStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CommentStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("CommentStep.Execute");
}

// The result type is found through a non-const CommentStep&. The definition has no const
// qualifier, so the header must declare the method without one as well.
auto QarnFramework::Events::Steps::CommentStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::CommentStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CommentStep&>().GetNodeDetails())>(
        "CommentStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::CommentStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::CommentStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::CommentStep&>().Info())>(
        "CommentStep.Info");
}

// Writes no output itself; the only text in this body is the label passed to Result.
auto QarnFramework::Events::Steps::DebugStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DebugStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DebugStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("DebugStep.Execute");
}

auto QarnFramework::Events::Steps::DebugStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::DebugStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DebugStep&>().GetNodeDetails())>(
        "DebugStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::DebugStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::DebugStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::DebugStep&>().Info())>("DebugStep.Info");
}

// Adds nothing to the base behaviour. Any field that DebugStep needs to fill from the DataObject
// belongs after the base call, so that the shared step data is in place first.
auto QarnFramework::Events::Steps::DebugStep::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::DebugStep&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseEventStep::SetData(a0);
}

// Does not call GetNext or GetNextCount of this class, so no following step is picked in this
// body.
auto QarnFramework::Events::Steps::RandomStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("RandomStep.Execute");
}

// RandomStep has its own GetNext, GetNextCount, GetNextName and SetNext. They hide the
// BaseEventStep versions of the same names when called on a RandomStep, so a change in the base
// does not reach them.
auto QarnFramework::Events::Steps::RandomStep::GetNext(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().GetNext(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().GetNext(
        std::declval<int>()))>("RandomStep.GetNext");
}

// Reports under "RandomStep.GetNextCount"; the loop bound a caller takes from here is independent
// of what GetNext and GetNextName accept, as neither checks it.
auto QarnFramework::Events::Steps::RandomStep::GetNextCount()
    -> decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().GetNextCount()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().GetNextCount())>(
        "RandomStep.GetNextCount");
}

// A negative index is accepted by the signature and is not filtered out here.
auto QarnFramework::Events::Steps::RandomStep::GetNextName(int a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().GetNextName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().GetNextName(
        std::declval<int>()))>("RandomStep.GetNextName");
}

auto QarnFramework::Events::Steps::RandomStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().Info())>(
        "RandomStep.Info");
}

// Has the two-int form of BaseEventStep::SetNext. Neither value is stored in this body, so GetNext
// is not affected by an earlier SetNext.
auto QarnFramework::Events::Steps::RandomStep::SetNext(int a0, int a1)
    -> decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().SetNext(std::declval<int>(),
                                                                                  std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::RandomStep&>().SetNext(
        std::declval<int>(), std::declval<int>()))>("RandomStep.SetNext");
}

// Does not call BaseEvent::GetFoundObjects or ChangeFoundObjects, so the lists of the event passed
// as a0 are left alone here.
auto QarnFramework::Events::Steps::ReFindObjectsStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::ReFindObjectsStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ReFindObjectsStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("ReFindObjectsStep.Execute");
}

auto QarnFramework::Events::Steps::ReFindObjectsStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::ReFindObjectsStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::ReFindObjectsStep&>().Info())>(
        "ReFindObjectsStep.Info");
}

// Starts no timer and does not block by itself; control passes to Result at once.
auto QarnFramework::Events::Steps::WaitStep::Execute(Foundation::Ref<QarnFramework::BaseEvent> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::WaitStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::WaitStep&>().Execute(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>()))>("WaitStep.Execute");
}

// The member access inside the trailing return type is checked as if from within WaitStep, because
// the qualified name comes before it. This therefore compiles for protected and private
// declarations too.
auto QarnFramework::Events::Steps::WaitStep::GetNodeDetails()
    -> decltype(std::declval<QarnFramework::Events::Steps::WaitStep&>().GetNodeDetails()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::WaitStep&>().GetNodeDetails())>(
        "WaitStep.GetNodeDetails");
}

auto QarnFramework::Events::Steps::WaitStep::Info()
    -> decltype(std::declval<QarnFramework::Events::Steps::WaitStep&>().Info()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Events::Steps::WaitStep&>().Info())>("WaitStep.Info");
}

// Exists as a separate definition because the class declares its own SetData; the work is left to
// the base, as in DebugStep.
auto QarnFramework::Events::Steps::WaitStep::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Events::Steps::WaitStep&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseEventStep::SetData(a0);
}
