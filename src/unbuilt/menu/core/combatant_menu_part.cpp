#include "framework/menu/core/combatant_menu_part.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Menu::Parts::CombatantMenuPart::NewPage()
    -> decltype(std::declval<QarnFramework::Menu::Parts::CombatantMenuPart&>().NewPage()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::CombatantMenuPart&>().NewPage())>(
        "CombatantMenuPart.NewPage");
}

auto QarnFramework::Menu::Parts::CombatantMenuPart::StartCombatantSelection(
    Foundation::Ref<QarnFramework::ButtonListMenuItem> a0, Foundation::Ref<QarnFramework::BaseMenuPart> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::CombatantMenuPart&>().StartCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::ButtonListMenuItem>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::CombatantMenuPart&>().StartCombatantSelection(
            std::declval<Foundation::Ref<QarnFramework::ButtonListMenuItem>>(),
            std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>()))>(
        "CombatantMenuPart.StartCombatantSelection");
}

auto QarnFramework::Menu::Parts::CombatantMenuPart::UpdatePage(Foundation::Ref<QarnFramework::DialogueContent> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::CombatantMenuPart&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::CombatantMenuPart&>().UpdatePage(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>()))>("CombatantMenuPart.UpdatePage");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("PagedCombatantMenuPart.Canceled");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::ChoiceSelected(int a0,
                                                                        Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "PagedCombatantMenuPart.ChoiceSelected");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::Close(bool a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Close(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Close(
        std::declval<bool>()))>("PagedCombatantMenuPart.Close");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("PagedCombatantMenuPart.Closed");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::IsFocused()
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().IsFocused()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().IsFocused())>(
        "PagedCombatantMenuPart.IsFocused");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::IsOpened()
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().IsOpened()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().IsOpened())>(
        "PagedCombatantMenuPart.IsOpened");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::NotControlableTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>()
                                        .NotControlableTick(std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "PagedCombatantMenuPart.NotControlableTick");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::Refresh()
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Refresh()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Refresh())>(
        "PagedCombatantMenuPart.Refresh");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::Show()
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Show())>(
        "PagedCombatantMenuPart.Show");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::Show(Foundation::Ref<QarnFramework::MenuScreen> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Show(
        std::declval<Foundation::Ref<QarnFramework::MenuScreen>>()))>("PagedCombatantMenuPart.Show");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("PagedCombatantMenuPart.Tick");
}

auto QarnFramework::Menu::Parts::PagedCombatantMenuPart::UnfocusedTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::PagedCombatantMenuPart&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("PagedCombatantMenuPart.UnfocusedTick");
}

auto QarnFramework::Menu::Parts::SelectingCombatantMenuPart::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SelectingCombatantMenuPart.Canceled");
}

auto QarnFramework::Menu::Parts::SelectingCombatantMenuPart::ChoiceDragSort(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                                            int a1, int a2)
    -> decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().ChoiceDragSort(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<int>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().ChoiceDragSort(
            std::declval<Foundation::Ref<QarnFramework::GUIBox>>(), std::declval<int>(), std::declval<int>()))>(
        "SelectingCombatantMenuPart.ChoiceDragSort");
}

auto QarnFramework::Menu::Parts::SelectingCombatantMenuPart::ChoiceSelected(int a0,
                                                                            Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().ChoiceSelected(
            std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "SelectingCombatantMenuPart.ChoiceSelected");
}

auto QarnFramework::Menu::Parts::SelectingCombatantMenuPart::PageShown(
    Foundation::Ref<QarnFramework::DialogueContent> a0)
    -> decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().PageShown(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().PageShown(
        std::declval<Foundation::Ref<QarnFramework::DialogueContent>>()))>("SelectingCombatantMenuPart.PageShown");
}

auto QarnFramework::Menu::Parts::SelectingCombatantMenuPart::SelectionChanged(int a0,
                                                                              Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().SelectionChanged(
            std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "SelectingCombatantMenuPart.SelectionChanged");
}

auto QarnFramework::Menu::Parts::SelectingCombatantMenuPart::StartCombatantSelection(
    Foundation::Ref<QarnFramework::ButtonListMenuItem> a0, Foundation::Ref<QarnFramework::BaseMenuPart> a1)
    -> decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().StartCombatantSelection(
        std::declval<Foundation::Ref<QarnFramework::ButtonListMenuItem>>(),
        std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>())) {
    return Unbuilt::Result<
        decltype(std::declval<QarnFramework::Menu::Parts::SelectingCombatantMenuPart&>().StartCombatantSelection(
            std::declval<Foundation::Ref<QarnFramework::ButtonListMenuItem>>(),
            std::declval<Foundation::Ref<QarnFramework::BaseMenuPart>>()))>(
        "SelectingCombatantMenuPart.StartCombatantSelection");
}
