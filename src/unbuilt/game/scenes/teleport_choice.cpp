/*
 * Defines how TeleportChoice takes in data, is shown, and receives callbacks that carry a GUIBox.
 * Setting data is passed to BaseData, while showing and the box callbacks return through
 * Unbuilt::Result. No callback invokes another one here, so closing, cancelling and selecting
 * remain separate entry points.
 */
#include "framework/game/scenes/teleport_choice.h"

#include "unbuilt/unbuilt.h"

// Does not call Closed, so any handling common to both has to be reached from each of them.
auto QarnFramework::TeleportChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::TeleportChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TeleportChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("TeleportChoice.Canceled");
}

// The int comes before the box, unlike the other box callbacks, where the box is the first and
// only argument.
auto QarnFramework::TeleportChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::TeleportChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TeleportChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("TeleportChoice.ChoiceSelected");
}

auto QarnFramework::TeleportChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::TeleportChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TeleportChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("TeleportChoice.Closed");
}

auto QarnFramework::TeleportChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TeleportChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Explicitly names the BaseData version; without the qualifier this method would call itself
    // endlessly.
    BaseData::SetData(a0);
}

// Takes no box argument, so nothing in this signature ties the call to the box that the callbacks
// receive.
auto QarnFramework::TeleportChoice::Show() -> decltype(std::declval<QarnFramework::TeleportChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TeleportChoice&>().Show())>("TeleportChoice.Show");
}

QarnFramework::TeleportChoice::TeleportChoice() {}

// Has the same parameter list as Canceled and Closed, so a mix-up between the three would not be
// caught by argument types.
auto QarnFramework::TeleportChoice::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::TeleportChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TeleportChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("TeleportChoice.Tick");
}
