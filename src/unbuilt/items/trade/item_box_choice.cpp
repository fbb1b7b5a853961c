/*
 * Connects the item box dialog's callbacks to Unbuilt::Result, each under a label made of the
 * class and method name. SetData is the exception and passes its data object to BaseData. The
 * callbacks share no state here and call none of the others, so this code imposes no order between
 * them. Arguments stop at the method they arrive in, because the label is the sole thing handed
 * on.
 */
#include "framework/items/trade/item_box_choice.h"

#include "unbuilt/unbuilt.h"

// Canceled and Closed are separate entry points with separate labels. Neither calls the other, so
// cancelling does not run the Closed path from here.
auto QarnFramework::ItemBoxChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemBoxChoice.Canceled");
}

// a3 is an in-out argument by its type, and it comes back unchanged: whatever audio type the
// caller chose before the drop is still in place afterwards.
auto QarnFramework::ItemBoxChoice::ChoiceDropped(int a0, Foundation::Ref<QarnFramework::GUIBox> a1,
                                                 Foundation::Ref<QarnFramework::DragInfo> a2,
                                                 QarnFramework::GUIBoxAudioType& a3)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().ChoiceDropped(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<QarnFramework::GUIBoxAudioType&>())) {
    // The template argument has to list the same four parameter types as the signature. It selects
    // the overload whose return type Result must produce, so a mismatch would fail to compile or
    // pick another overload.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().ChoiceDropped(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>(), std::declval<QarnFramework::GUIBoxAudioType&>()))>(
        "ItemBoxChoice.ChoiceDropped");
}

// a0 gets no range check and is not used as an index here, so -1 takes the same path as 0.
auto QarnFramework::ItemBoxChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemBoxChoice.ChoiceSelected");
}

auto QarnFramework::ItemBoxChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // Returning the call directly also compiles when the deduced type is void, since C++ lets a
    // void function return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemBoxChoice.Closed");
}

// Takes the target Combatant first and the drag second, and dereferences neither. The order
// matters to callers, and the two declval arguments must keep it for the overload to match.
auto QarnFramework::ItemBoxChoice::DroppedOnCombatant(Foundation::Ref<QarnFramework::Combatant> a0,
                                                      Foundation::Ref<QarnFramework::DragInfo> a1)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().DroppedOnCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().DroppedOnCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::DragInfo>>()))>("ItemBoxChoice.DroppedOnCombatant");
}

// Does not record that a0 has focus, so FocusLost cannot depend on anything set here.
auto QarnFramework::ItemBoxChoice::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemBoxChoice.FocusGained");
}

// Independent of FocusGained: a loss without an earlier gain, or two losses in a row, runs exactly
// the same statement.
auto QarnFramework::ItemBoxChoice::FocusLost(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemBoxChoice.FocusLost");
}

// Has the same parameter list as ChoiceSelected, so the compiler cannot catch a mix-up of the two.
// The label is what tells them apart.
auto QarnFramework::ItemBoxChoice::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ItemBoxChoice.SelectionChanged");
}

auto QarnFramework::ItemBoxChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Loading is left wholly to the base class, and this override reads no keys of its own from
    // a0. The explicit BaseData:: keeps the call from coming back to this override.
    BaseData::SetData(a0);
}

// Decided separately from ShowOKButton. The two do not consult each other, so neither answer
// constrains the other here.
auto QarnFramework::ItemBoxChoice::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemBoxChoice.ShowCancelButton");
}

auto QarnFramework::ItemBoxChoice::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemBoxChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The label is a plain string and not derived from the method, so renaming ShowOKButton means
    // editing this text by hand as well.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemBoxChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemBoxChoice.ShowOKButton");
}
