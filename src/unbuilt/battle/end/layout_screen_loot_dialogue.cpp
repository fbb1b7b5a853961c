/*
 * Holds the settings and choice methods behind a loot dialogue that is shown through layout
 * screens. Three SetData methods pass their object to a base class, while the choice callbacks and
 * the dialogue's closing and collecting go to Unbuilt::Result with their return type and name. The
 * callbacks take the GUI box as an argument and do not use it here. The choice and the settings
 * class do not refer to each other in these bodies.
 */
#include "framework/battle/end/layout_screen_loot_dialogue.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LayoutScreenCombatantNotificationSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LayoutScreenCombatantNotificationSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The data passes through two steps: CombatantGainsText::SetData first, which then calls
    // BaseData::SetData. Calling BaseData directly would skip the middle class and whatever is
    // added there.
    CombatantGainsText::SetData(a0);
}

auto QarnFramework::LayoutScreenLootNotificationSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LayoutScreenLootNotificationSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Goes straight to BaseData, one step fewer than the combatant settings above, so a change in
    // CombatantGainsText does not reach this class.
    BaseData::SetData(a0);
}

auto QarnFramework::UI::LayoutScreenLootDialogueChoice::BoxTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().BoxTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The name string leaves out the namespaces: QarnFramework::UI is not part of it, so a class
    // of the same name in another namespace would give the same text.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().BoxTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("LayoutScreenLootDialogueChoice.BoxTick");
}

// The index comes first and the box second. The index is not compared with any bounds here, so a
// value such as -1 is not treated apart.
auto QarnFramework::UI::LayoutScreenLootDialogueChoice::ChoiceSelected(int a0,
                                                                       Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "LayoutScreenLootDialogueChoice.ChoiceSelected");
}

auto QarnFramework::UI::LayoutScreenLootDialogueChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("LayoutScreenLootDialogueChoice.Closed");
}

// Asking whether the button is active and asking whether to show it are two separate methods with
// the same parameter; neither consults the other.
auto QarnFramework::UI::LayoutScreenLootDialogueChoice::IsOKButtonActive(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().IsOKButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().IsOKButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("LayoutScreenLootDialogueChoice.IsOKButtonActive");
}

auto QarnFramework::UI::LayoutScreenLootDialogueChoice::Show()
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().Show()) {
    // If Show is declared void, this return is still valid, because C++ lets a void function
    // return an expression of type void.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().Show())>(
        "LayoutScreenLootDialogueChoice.Show");
}

auto QarnFramework::UI::LayoutScreenLootDialogueChoice::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("LayoutScreenLootDialogueChoice.ShowOKButton");
}

// Does not go through the choice's Closed method; in this code the two have no link.
auto QarnFramework::UI::LayoutScreenLootDialogueSettings::Close()
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueSettings&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueSettings&>().Close())>(
        "LayoutScreenLootDialogueSettings.Close");
}

// The request arrives as one const reference, where BattleEndSettings::CollectGains takes eleven
// separate values, so named fields replace the order of arguments. A temporary may be passed, and
// it lives until the call ends.
auto QarnFramework::UI::LayoutScreenLootDialogueSettings::CollectGains(QarnFramework::UI::GainsRequest const& a0)
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueSettings&>().CollectGains(
        std::declval<QarnFramework::UI::GainsRequest const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueSettings&>().CollectGains(
        std::declval<QarnFramework::UI::GainsRequest const&>()))>("LayoutScreenLootDialogueSettings.CollectGains");
}

auto QarnFramework::UI::LayoutScreenLootDialogueSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::UI::LayoutScreenLootDialogueSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The same base method serves SimpleLootDialogueSettings, so a change to
    // BaseLootDialogueSettings::SetData affects both dialogue kinds.
    BaseLootDialogueSettings::SetData(a0);
}
