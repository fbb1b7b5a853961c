/*
 * Gives QuestChoice its method bodies while the quest choice box is unbuilt. With one exception
 * they do no work on the box: they pass a "Class.Method" label to Unbuilt::Result, typed with the
 * method's own return type, and return what it yields. The exception is the Show overload that
 * takes an event, which also reports the step as finished so that the event can carry on. No body
 * here reads or writes a QuestChoice field.
 */
#include "framework/journal/quests/quest_choice.h"

#include "framework/events/core/base_event.h"
#include "unbuilt/unbuilt.h"

// The return type is taken from the class declaration: decltype looks up the call on a QuestChoice
// lvalue and uses the type it would return, references included. Nothing inside decltype is
// evaluated, so this neither calls the method again nor needs a real box. A change to the
// parameter list must be made in the class, here and in the declval arguments together.
auto QarnFramework::QuestChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The same call expression serves as the template argument, so the value handed back has the
    // type promised in the signature. If that type is void the line still compiles, because a void
    // function may return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.Canceled");
}

// The lookup takes the int first and the box second, as the parameters do. The body reads neither,
// so no range check is made on the number.
auto QarnFramework::QuestChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.ChoiceSelected");
}

// An event passed to Show has its step finished inside Show, so nothing here has to resume it.
auto QarnFramework::QuestChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.Closed");
}

auto QarnFramework::QuestChoice::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.FocusGained");
}

auto QarnFramework::QuestChoice::FocusLost(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.FocusLost");
}

// No button state is looked up; the answer is whatever Unbuilt::Result yields for this return
// type.
auto QarnFramework::QuestChoice::IsCancelButtonActive(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().IsCancelButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().IsCancelButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.IsCancelButtonActive");
}

auto QarnFramework::QuestChoice::IsOKButtonActive(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().IsOKButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().IsOKButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.IsOKButtonActive");
}

auto QarnFramework::QuestChoice::NotControlableTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.NotControlableTick");
}

auto QarnFramework::QuestChoice::OutOfBoxClick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().OutOfBoxClick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().OutOfBoxClick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.OutOfBoxClick");
}

// Has the same parameters as ChoiceSelected, so the label is what tells the two apart. Labels are
// plain strings that the compiler does not tie to the method name, so a rename has to change them
// by hand.
auto QarnFramework::QuestChoice::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.SelectionChanged");
}

// The empty argument list inside decltype picks this overload rather than the one taking an event
// and an int, so the two are free to differ in return type.
auto QarnFramework::QuestChoice::Show() -> decltype(std::declval<QarnFramework::QuestChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().Show())>("QuestChoice.Show");
}

// There is no return statement, so the declared return type has to be void; running off the end of
// a non-void function is undefined behaviour. The label equals that of the overload without
// arguments and does not show which one was called.
auto QarnFramework::QuestChoice::Show(Foundation::Ref<QarnFramework::BaseEvent> a0, int a1)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::BaseEvent>>(), std::declval<int>())) {
    // Without the quest box the event goes on as if the quest had been accepted, rather than waiting for ever.
    Unbuilt::Result<void>("QuestChoice.Show");
    // The event is dereferenced without a test, so the caller must pass one. The number goes
    // through unchanged: Show(event, 3) ends in StepFinished(3), before Show returns to its
    // caller.
    a0->StepFinished(a1);
}

auto QarnFramework::QuestChoice::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.ShowCancelButton");
}

auto QarnFramework::QuestChoice::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.ShowOKButton");
}

// Gets the box but no elapsed time, and has a label distinct from those of NotControlableTick and
// UnfocusedTick.
auto QarnFramework::QuestChoice::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.Tick");
}

auto QarnFramework::QuestChoice::UnfocusedTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuestChoice&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestChoice&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuestChoice.UnfocusedTick");
}
