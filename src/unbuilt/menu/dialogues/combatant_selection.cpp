#include "framework/menu/dialogues/combatant_selection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CombatantChoiceLayout::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantChoiceLayout&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::CombatantSelection::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("CombatantSelection.Canceled");
}

auto QarnFramework::CombatantSelection::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "CombatantSelection.ChoiceSelected");
}

auto QarnFramework::CombatantSelection::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("CombatantSelection.Closed");
}

auto QarnFramework::CombatantSelection::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "CombatantSelection.SelectionChanged");
}

auto QarnFramework::CombatantSelection::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}

auto QarnFramework::CombatantSelection::Show() -> decltype(std::declval<QarnFramework::CombatantSelection&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().Show())>(
        "CombatantSelection.Show");
}

auto QarnFramework::CombatantSelection::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("CombatantSelection.Tick");
}

auto QarnFramework::CombatantSelection::ShowUse(Foundation::Ref<QarnFramework::IShortcut> a0,
                                                Foundation::Ref<QarnFramework::BaseMenuPart> a1, bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().ShowUse(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().ShowUse(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>(), std::declval<bool>(), std::declval<bool>()))>(
        "CombatantSelection.ShowUse");
}

auto QarnFramework::CombatantSelection::ShowSelect(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const& a0,
    Foundation::Callback<void(Foundation::Ref<QarnFramework::Combatant>)> a1, bool a2)
    -> decltype(std::declval<QarnFramework::CombatantSelection&>().ShowSelect(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::Combatant>)>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantSelection&>().ShowSelect(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>> const&>(),
        std::declval<Foundation::Callback<void(Foundation::Ref<QarnFramework::Combatant>)>>(), std::declval<bool>()))>(
        "CombatantSelection.ShowSelect");
}

auto QarnFramework::CombatantChoiceLayout::GetChoiceContent(Foundation::Ref<QarnFramework::Combatant> a0) const
    -> decltype(std::declval<const QarnFramework::CombatantChoiceLayout&>().GetChoiceContent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::CombatantChoiceLayout&>().GetChoiceContent(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("CombatantChoiceLayout.GetChoiceContent");
}
