#include "framework/menu/dialogues/quantity_selection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::QuantityButtons::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuantityButtons&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::QuantitySelection::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuantitySelection&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuantitySelection.Canceled");
}

auto QarnFramework::QuantitySelection::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::QuantitySelection&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "QuantitySelection.ChoiceSelected");
}

auto QarnFramework::QuantitySelection::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuantitySelection&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuantitySelection.Closed");
}

auto QarnFramework::QuantitySelection::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuantitySelection&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuantitySelection.FocusGained");
}

auto QarnFramework::QuantitySelection::FocusLost(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuantitySelection&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuantitySelection.FocusLost");
}

auto QarnFramework::QuantitySelection::Show() -> decltype(std::declval<QarnFramework::QuantitySelection&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().Show())>(
        "QuantitySelection.Show");
}

auto QarnFramework::QuantitySelection::Show(Foundation::Ref<QarnFramework::QuantityData> a0)
    -> decltype(std::declval<QarnFramework::QuantitySelection&>().Show(
        std::declval<Foundation::Ref<QarnFramework::QuantityData>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().Show(
        std::declval<Foundation::Ref<QarnFramework::QuantityData>>()))>("QuantitySelection.Show");
}

auto QarnFramework::QuantitySelection::ChangeQuantity(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::QuantitySelection&>().ChangeQuantity(std::declval<int>(),
                                                                                 std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantitySelection&>().ChangeQuantity(
        std::declval<int>(), std::declval<bool>()))>("QuantitySelection.ChangeQuantity");
}
