/*
 * Gives the simple loot dialogue the same split as the layout screen one: a choice class with box
 * callbacks and a settings class that closes, collects and takes data. Settings data goes to the
 * shared base class, and the remaining methods return what Unbuilt::Result yields for their type
 * and name.
 */
#include "framework/battle/end/simple_loot_dialogue.h"

#include "unbuilt/unbuilt.h"

// The signature matches the layout screen choice's method of the same name, so the two classes
// have to change together if the form of this callback changes.
auto QarnFramework::UI::SimpleLootDialogueChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::UI::SimpleLootDialogueChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::SimpleLootDialogueChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "SimpleLootDialogueChoice.ChoiceSelected");
}

auto QarnFramework::UI::SimpleLootDialogueChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::UI::SimpleLootDialogueChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The box is not inspected here, so a null reference makes no difference to this body.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::SimpleLootDialogueChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SimpleLootDialogueChoice.Closed");
}

auto QarnFramework::UI::SimpleLootDialogueChoice::Show()
    -> decltype(std::declval<QarnFramework::UI::SimpleLootDialogueChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::SimpleLootDialogueChoice&>().Show())>(
        "SimpleLootDialogueChoice.Show");
}

// Takes no argument, so a caller cannot say which box or choice it wants closed.
auto QarnFramework::UI::SimpleLootDialogueSettings::Close()
    -> decltype(std::declval<QarnFramework::UI::SimpleLootDialogueSettings&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::SimpleLootDialogueSettings&>().Close())>(
        "SimpleLootDialogueSettings.Close");
}

// The const reference means the caller's request cannot be changed through a0 without a cast.
auto QarnFramework::UI::SimpleLootDialogueSettings::CollectGains(QarnFramework::UI::GainsRequest const& a0)
    -> decltype(std::declval<QarnFramework::UI::SimpleLootDialogueSettings&>().CollectGains(
        std::declval<QarnFramework::UI::GainsRequest const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::SimpleLootDialogueSettings&>().CollectGains(
        std::declval<QarnFramework::UI::GainsRequest const&>()))>("SimpleLootDialogueSettings.CollectGains");
}

auto QarnFramework::UI::SimpleLootDialogueSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::UI::SimpleLootDialogueSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Qualifying the call switches off virtual dispatch, so exactly the base version runs, even
    // for an object of a further derived class.
    BaseLootDialogueSettings::SetData(a0);
}
