/*
 * Serves the item collection dialog and its animation data. Both SetData methods load through
 * BaseData, while the dialog callbacks and button queries go to Unbuilt::Result with a label. The
 * callbacks keep nothing between calls, so each can run without another having run first.
 */
#include "framework/items/trade/item_collection_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ItemCollectionAnimation::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemCollectionAnimation&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The base result is not returned, which fits a SetData declared as void. A non-void
    // declaration would need a return statement here.
    BaseData::SetData(a0);
}

// Does not lead on to Closed. Code that depends on both events must receive both calls.
auto QarnFramework::ItemCollectionChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemCollectionChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollectionChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemCollectionChoice.Canceled");
}

// Neither the index a0 nor the box a1 is examined, so there is no bounds check to rely on here.
auto QarnFramework::ItemCollectionChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::ItemCollectionChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollectionChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "ItemCollectionChoice.ChoiceSelected");
}

// Does not release or reset a0. The parameter is a by-value Ref, so reassigning it here would not
// alter the caller's own handle.
auto QarnFramework::ItemCollectionChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemCollectionChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollectionChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemCollectionChoice.Closed");
}

// With no initializer list, members start from their default member initializers, or from default
// construction where they have none. Saved settings arrive later through SetData.
QarnFramework::ItemCollectionChoice::ItemCollectionChoice() {}

auto QarnFramework::ItemCollectionChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ItemCollectionChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Qualified for the same reason as in the animation type: it reaches the base implementation
    // instead of re-entering this override.
    BaseData::SetData(a0);
}

// The answer does not depend on which box asks, since a0 is not consulted.
auto QarnFramework::ItemCollectionChoice::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemCollectionChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollectionChoice&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemCollectionChoice.ShowCancelButton");
}

auto QarnFramework::ItemCollectionChoice::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::ItemCollectionChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The trailing return type and this template argument are the same expression. Keeping them
    // identical means the returned value needs no conversion.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ItemCollectionChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("ItemCollectionChoice.ShowOKButton");
}
