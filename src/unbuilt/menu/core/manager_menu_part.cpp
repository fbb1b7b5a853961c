/*
 * Two types are served here: ManagerMenuItem, whose methods are given the BaseMenuPart they act
 * for, and ManagerMenuPart, which takes GUIBox callbacks, combatant changes and open or close
 * requests. Their bodies do not call each other; each one passes its return type and a label to
 * Unbuilt::Result and returns the outcome. The parameters serve overload selection and the
 * interface, and do not influence the call. No member is read or written, so these bodies impose
 * no order of calls among themselves.
 */
#include "framework/menu/core/manager_menu_part.h"

#include "unbuilt/unbuilt.h"

// a1 and a2 have the same type, ContentLayout, so the compiler cannot notice if a caller swaps
// them; their order is part of the contract with the header.
auto QarnFramework::ManagerMenuItem::CreateButton(Foundation::Ref<QarnFramework::BaseMenuPart> a0,
                                                  Foundation::Ref<QarnFramework::ContentLayout> a1,
                                                  Foundation::Ref<QarnFramework::ContentLayout> a2)
    -> decltype(std::declval<QarnFramework::ManagerMenuItem&>().CreateButton(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(),
        std::declval<Foundation::Ref<QarnFramework::ContentLayout>>(),
        std::declval<Foundation::Ref<QarnFramework::ContentLayout>>())) {
    // The template argument repeats the trailing return type word for word. The two must stay
    // equal, because the value made here is returned directly as the method's result.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ManagerMenuItem&>().CreateButton(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(),
        std::declval<Foundation::Ref<QarnFramework::ContentLayout>>(),
        std::declval<Foundation::Ref<QarnFramework::ContentLayout>>()))>("ManagerMenuItem.CreateButton");
}

// The owning part is passed in on the call, not taken from the item, and this body does not store
// it.
auto QarnFramework::ManagerMenuItem::GetSlotShortcut(Foundation::Ref<QarnFramework::BaseMenuPart> a0)
    -> decltype(std::declval<QarnFramework::ManagerMenuItem&>().GetSlotShortcut(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ManagerMenuItem&>().GetSlotShortcut(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>()))>("ManagerMenuItem.GetSlotShortcut");
}

// The bool has no default in this definition; if there is one, it belongs to the header
// declaration, since a default may not be given twice.
auto QarnFramework::ManagerMenuItem::Selected(Foundation::Ref<QarnFramework::BaseMenuPart> a0, bool a1)
    -> decltype(std::declval<QarnFramework::ManagerMenuItem&>().Selected(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ManagerMenuItem&>().Selected(
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>()))>(
        "ManagerMenuItem.Selected");
}

// a0 is taken by value as a Ref, so the parameter is a handle of its own for the length of the
// call and reassigning it would not affect the caller's handle.
auto QarnFramework::Menu::Parts::ManagerMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ManagerMenuPart.Canceled");
}

// The combatant is not stored, so Refresh and ShowFirstDescription below have no new combatant to
// pick up from this call. Neither of them is triggered from here either.
auto QarnFramework::Menu::Parts::ManagerMenuPart::ChangeCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().ChangeCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().ChangeCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ManagerMenuPart.ChangeCombatant");
}

// a3 is a non-const reference, the one parameter here through which a result could reach the
// caller. This body does not assign it, so the caller's variable keeps the value it had before the
// call; initialise it before calling.
auto QarnFramework::Menu::Parts::ManagerMenuPart::ChoiceDropped(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                                Foundation::Ref<QarnFramework::DragInfo> a2,
                                                                QarnFramework::GUIBoxAudioType& a3)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().ChoiceDropped(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<QarnFramework::GUIBoxAudioType&>())) {
    // declval is given GUIBoxAudioType with the ampersand on purpose: it then yields an lvalue,
    // which can bind to the non-const reference parameter. Without the ampersand it would yield an
    // rvalue and the expression would not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().ChoiceDropped(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<QarnFramework::GUIBoxAudioType&>()))>(
        "ManagerMenuPart.ChoiceDropped");
}

// ChoiceSelected takes the index and box but, unlike ChoiceDropped, has no audio reference, so its
// outcome can only travel through the return type.
auto QarnFramework::Menu::Parts::ManagerMenuPart::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ManagerMenuPart.ChoiceSelected");
}

// Close does not consult IsOpened first, so calling it twice, or before Show, runs the same
// statement each time.
auto QarnFramework::Menu::Parts::ManagerMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Close(
        std::declval<bool>()))>("ManagerMenuPart.Close");
}

// The box is not compared with one owned by the part, so the callback does not tell boxes apart.
auto QarnFramework::Menu::Parts::ManagerMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ManagerMenuPart.Closed");
}

// No box is passed and none is looked up; FocusGained is not called from here as a follow-up.
auto QarnFramework::Menu::Parts::ManagerMenuPart::FocusFirst()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().FocusFirst()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().FocusFirst())>(
        "ManagerMenuPart.FocusFirst");
}

// Like the other callbacks of this part, it is written so that the return type may be void:
// returning a void expression from a void function is legal C++, so the same return form works
// with or without a value.
auto QarnFramework::Menu::Parts::ManagerMenuPart::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ManagerMenuPart.FocusGained");
}

// The method is not const, and declval uses a non-const object to match; a caller holding a const
// ManagerMenuPart cannot use this query.
auto QarnFramework::Menu::Parts::ManagerMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().IsFocused())>(
        "ManagerMenuPart.IsFocused");
}

// The decltype of a call keeps references: if the header declares a reference return, both the
// signature and the Unbuilt::Result argument become that reference type and not a copy of the
// value.
auto QarnFramework::Menu::Parts::ManagerMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().IsOpened())>(
        "ManagerMenuPart.IsOpened");
}

// Kept apart from Tick and UnfocusedTick by name, not by a flag; the three share a parameter type,
// so a caller that picks the wrong one still compiles.
auto QarnFramework::Menu::Parts::ManagerMenuPart::NotControlableTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ManagerMenuPart.NotControlableTick");
}

// Refresh does not go through Close and Show, so it leaves no trace of a reopened part.
auto QarnFramework::Menu::Parts::ManagerMenuPart::Refresh()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Refresh()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Refresh())>(
        "ManagerMenuPart.Refresh");
}

// The arguments follow the order of ChoiceSelected, index first and box second. The tick callbacks
// take the box alone.
auto QarnFramework::Menu::Parts::ManagerMenuPart::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ManagerMenuPart.SelectionChanged");
}

// The definition must match one declaration in the class exactly, return type included. Taking
// that type from the declaration itself keeps the match when the header changes.
auto QarnFramework::Menu::Parts::ManagerMenuPart::Show()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Show())>(
        "ManagerMenuPart.Show");
}

// The screen a0 is not kept, so a later call to Show() without arguments cannot rely on a screen
// given here. Both overloads also use the same label text.
auto QarnFramework::Menu::Parts::ManagerMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("ManagerMenuPart.Show");
}

// Takes no index: whatever counts as first would have to come from the part, and this body reads
// nothing from it.
auto QarnFramework::Menu::Parts::ManagerMenuPart::ShowFirstDescription()
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().ShowFirstDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>()
                                        .ShowFirstDescription())>("ManagerMenuPart.ShowFirstDescription");
}

// A per-tick callback may run very often; this one adds no work of its own beyond copying nothing
// but the label pointer into the call.
auto QarnFramework::Menu::Parts::ManagerMenuPart::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ManagerMenuPart.Tick");
}

// Unfocused handling does not fall back to Tick, so code added to Tick would not run for an
// unfocused box unless it is called from here too.
auto QarnFramework::Menu::Parts::ManagerMenuPart::UnfocusedTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::ManagerMenuPart&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ManagerMenuPart.UnfocusedTick");
}
