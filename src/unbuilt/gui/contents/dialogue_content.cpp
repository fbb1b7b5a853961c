/*
 * DialogueContent answers each of its methods with a single call to Unbuilt::Result, given a
 * "DialogueContent.X" label, and returns the outcome in the type found by decltype from the
 * header. The constructor stores nothing explicitly, and no method reads or writes a member, so
 * selection, tabs and closing are not linked through state in this code. No method calls another
 * either, which means the order of Init, Tick, Show and close calls is left to the caller.
 */
#include "framework/gui/contents/dialogue_content.h"

#include "unbuilt/unbuilt.h"

// The flag does not select a branch: true and false both lead to the same label.
auto QarnFramework::DialogueContent::CancelPressed(bool a0)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().CancelPressed(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().CancelPressed(
        std::declval<bool>()))>("DialogueContent.CancelPressed");
}

// The two bool references are not assigned. If a caller starts with true and false, it still has
// true and false afterwards, so both need a value before the call.
auto QarnFramework::DialogueContent::CheckClick(Engine::Vector2 a0, float a1, bool& a2, bool& a3)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().CheckClick(std::declval<Engine::Vector2>(),
                                                                           std::declval<float>(), std::declval<bool&>(),
                                                                           std::declval<bool&>())) {
    // The bool& forms are needed to look up the type: declval<bool>() is an rvalue and cannot bind
    // to a non-const bool&.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().CheckClick(
        std::declval<Engine::Vector2>(), std::declval<float>(), std::declval<bool&>(), std::declval<bool&>()))>(
        "DialogueContent.CheckClick");
}

// The audio type is also passed by reference and left unassigned, so the caller keeps the value it
// set before the call.
auto QarnFramework::DialogueContent::CheckDrop(Foundation::Ref<QarnFramework::DragInfo> a0, Engine::Vector2 a1,
                                               QarnFramework::GUIBoxAudioType& a2)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().CheckDrop(
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<Engine::Vector2>(),
        std::declval<QarnFramework::GUIBoxAudioType&>()))>("DialogueContent.CheckDrop");
}

auto QarnFramework::DialogueContent::Closed() -> decltype(std::declval<QarnFramework::DialogueContent&>().Closed()) {
    // Returning the call directly also works when the declared type is void, because a void
    // function may return a void expression. That lets methods with and without a result share one
    // form.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().Closed())>(
        "DialogueContent.Closed");
}

auto QarnFramework::DialogueContent::CreateNewUI()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().CreateNewUI()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().CreateNewUI())>(
        "DialogueContent.CreateNewUI");
}

auto QarnFramework::DialogueContent::ExternalOk()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().ExternalOk()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().ExternalOk())>(
        "DialogueContent.ExternalOk");
}

auto QarnFramework::DialogueContent::FocusGained()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().FocusGained()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().FocusGained())>(
        "DialogueContent.FocusGained");
}

// decltype applied to a call keeps references and const, where a plain auto return would drop
// them. If the header returns a reference, this definition does too.
auto QarnFramework::DialogueContent::GetDragOnPosition(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().GetDragOnPosition(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().GetDragOnPosition(
        std::declval<Engine::Vector2>()))>("DialogueContent.GetDragOnPosition");
}

auto QarnFramework::DialogueContent::GetSelectedTooltip()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().GetSelectedTooltip()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().GetSelectedTooltip())>(
        "DialogueContent.GetSelectedTooltip");
}

// This takes a position, while GetSelectedTooltip takes none; neither calls the other, so the two
// results are obtained separately.
auto QarnFramework::DialogueContent::GetTooltip(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().GetTooltip(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().GetTooltip(
        std::declval<Engine::Vector2>()))>("DialogueContent.GetTooltip");
}

// The owning box is not stored by this body, and no other method here checks that Init has run.
auto QarnFramework::DialogueContent::Init(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().Init(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("DialogueContent.Init");
}

auto QarnFramework::DialogueContent::MouseOverSelection(Engine::Vector2 a0)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().MouseOverSelection(std::declval<Engine::Vector2>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().MouseOverSelection(
        std::declval<Engine::Vector2>()))>("DialogueContent.MouseOverSelection");
}

auto QarnFramework::DialogueContent::OkPressed(bool a0)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().OkPressed(std::declval<bool>())) {
    // The label is plain text that the compiler does not check. Renaming the method breaks the
    // build at the signature, but a stale label still compiles and must be updated by hand.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().OkPressed(std::declval<bool>()))>(
        "DialogueContent.OkPressed");
}

auto QarnFramework::DialogueContent::SetChoiceTimeout()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().SetChoiceTimeout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().SetChoiceTimeout())>(
        "DialogueContent.SetChoiceTimeout");
}

// No range check is made: SetSelection(-1) and SetSelection(0) take the same path.
auto QarnFramework::DialogueContent::SetSelection(int a0)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().SetSelection(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().SetSelection(std::declval<int>()))>(
        "DialogueContent.SetSelection");
}

// The list is a const reference, so tabs cannot be added or removed through it. The int is not
// compared with the list size; an index of 3 with two tabs is passed over just like an index of 1.
auto QarnFramework::DialogueContent::SetTabs(Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>> const& a0,
                                             int a1)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().SetTabs(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>> const&>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().SetTabs(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>> const&>(), std::declval<int>()))>(
        "DialogueContent.SetTabs");
}

auto QarnFramework::DialogueContent::ShowAfter()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().ShowAfter()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().ShowAfter())>(
        "DialogueContent.ShowAfter");
}

// ShowBefore and ShowAfter are independent calls. Nothing here records that one has run, so
// pairing them around other drawing is up to the caller.
auto QarnFramework::DialogueContent::ShowBefore()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().ShowBefore()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().ShowBefore())>(
        "DialogueContent.ShowBefore");
}

auto QarnFramework::DialogueContent::ShowSelectionIcon()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().ShowSelectionIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().ShowSelectionIcon())>(
        "DialogueContent.ShowSelectionIcon");
}

auto QarnFramework::DialogueContent::ShowWindow()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().ShowWindow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().ShowWindow())>(
        "DialogueContent.ShowWindow");
}

// StartClosing does not call Closed, so one call does not lead to the other from here.
auto QarnFramework::DialogueContent::StartClosing()
    -> decltype(std::declval<QarnFramework::DialogueContent&>().StartClosing()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().StartClosing())>(
        "DialogueContent.StartClosing");
}

// Tick takes no elapsed time, and it does not call SetChoiceTimeout or any other method of this
// class.
auto QarnFramework::DialogueContent::Tick() -> decltype(std::declval<QarnFramework::DialogueContent&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().Tick())>("DialogueContent.Tick");
}

// The optional separates two cases that a plain list would merge: no list given, and a list that
// is present but empty. The parameter order differs from Update, since here an IChoice comes
// before the int, which makes the int the fifth argument.
QarnFramework::DialogueContent::DialogueContent(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>> a2,
    Foundation::Ref<QarnFramework::IChoice> a3, int a4, Foundation::Ref<QarnFramework::IPortrait> a5) {}

// Update takes no IChoice, so its int is the fourth argument and the portrait the fifth, followed
// by a bool. Calls cannot be copied from the constructor unchanged. As an example, (title, text,
// std::nullopt, 0, portrait, true) fits this list, with std::nullopt meaning that no choices are
// given.
auto QarnFramework::DialogueContent::Update(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>> a2, int a3,
    Foundation::Ref<QarnFramework::IPortrait> a4, bool a5)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().Update(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>>>(),
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<bool>())) {
    // The declval types have to follow the parameter list item by item. If one of them no longer
    // fits, the lookup fails to compile, or picks another Update overload where one matches.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().Update(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>>>(),
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<bool>()))>(
        "DialogueContent.Update");
}

// Only the float is passed by reference; the rectangle is by value, so changes to a2 could never
// reach the caller. GUIBoxContent::InitTabs differs in this, as it takes its rectangle by
// reference too.
auto QarnFramework::DialogueContent::CreateDataContent(QarnFramework::HUDWrapperPlacement a0, float& a1,
                                                       Engine::Rect a2)
    -> decltype(std::declval<QarnFramework::DialogueContent&>().CreateDataContent(
        std::declval<QarnFramework::HUDWrapperPlacement>(), std::declval<float&>(), std::declval<Engine::Rect>())) {
    // The float keeps the caller's value, because just the label is passed on: 12.5 before the
    // call is 12.5 after it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DialogueContent&>().CreateDataContent(
        std::declval<QarnFramework::HUDWrapperPlacement>(), std::declval<float&>(), std::declval<Engine::Rect>()))>(
        "DialogueContent.CreateDataContent");
}
