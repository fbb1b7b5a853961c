/*
 * Covers the notification base and its choice variant, whose methods nearly all end in a single
 * labelled call to Unbuilt::Result. SetData is the exception: it passes its data object on to
 * BaseData. Nothing is kept between calls here, so opening, choosing and closing have no order
 * enforced by these bodies. Return types follow the class declarations, while parameter types are
 * written out again for each decltype.
 */
#include "framework/gui/messages/base_notification.h"

#include "unbuilt/unbuilt.h"

// The parameter types appear three times: in the signature, in the trailing return type and in the
// template argument. A changed parameter has to be changed in all three, or the lookup may fail or
// pick another overload.
auto QarnFramework::BaseNotification::CreateBox(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1,
    Foundation::Ref<QarnFramework::IPortrait> a2, Foundation::Ref<Engine::WorldObject> a3, Engine::Vector2 a4)
    -> decltype(std::declval<QarnFramework::BaseNotification&>().CreateBox(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Engine::Vector2>())) {
    // declval is only legal in unevaluated operands such as this decltype, so no notification,
    // portrait or vector is created to work out the type. The only thing run is the Result call
    // with its label.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseNotification&>().CreateBox(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<Foundation::Ref<Engine::WorldObject>>(),
        std::declval<Engine::Vector2>()))>("BaseNotification.CreateBox");
}

// GetLayout is non-const, so the declval object is a plain lvalue reference; adding const in the
// class means changing the qualifier here and both declval types.
auto QarnFramework::BaseNotification::GetLayout()
    -> decltype(std::declval<QarnFramework::BaseNotification&>().GetLayout()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseNotification&>().GetLayout())>(
        "BaseNotification.GetLayout");
}

auto QarnFramework::BaseNotification::PlayAudio()
    -> decltype(std::declval<QarnFramework::BaseNotification&>().PlayAudio()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseNotification&>().PlayAudio())>(
        "BaseNotification.PlayAudio");
}

// Unlike its neighbours, this method acts through the base class, so loading a notification's data
// relies on what BaseData does with the object.
auto QarnFramework::BaseNotification::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseNotification&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData qualifier is essential: an unqualified SetData would find this method first and
    // recurse without end. It also turns off virtual dispatch, so exactly the base version runs.
    BaseData::SetData(a0);
}

// The choice index a0 is not range-checked here; negative and large values follow the same path.
auto QarnFramework::NotificationChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::NotificationChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NotificationChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "NotificationChoice.ChoiceSelected");
}

// The box is taken by value, so the body holds its own Ref object, separate from the caller's
// variable.
auto QarnFramework::NotificationChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::NotificationChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NotificationChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("NotificationChoice.Closed");
}

// Asked separately from ShowOKButton: neither method consults the other, so their answers are not
// tied together here.
auto QarnFramework::NotificationChoice::IsOKButtonActive(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::NotificationChoice&>().IsOKButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NotificationChoice&>().IsOKButtonActive(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("NotificationChoice.IsOKButtonActive");
}

// Has the same parameter list as Closed, so the compiler cannot notice if the two names are
// swapped inside decltype while their return types match.
auto QarnFramework::NotificationChoice::Opening(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::NotificationChoice&>().Opening(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NotificationChoice&>().Opening(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("NotificationChoice.Opening");
}

auto QarnFramework::NotificationChoice::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::NotificationChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::NotificationChoice&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("NotificationChoice.ShowOKButton");
}

// The callback a2 maps one string to another and is held by const reference. It is not invoked in
// this body, so an empty std::function would not raise std::bad_function_call here.
auto QarnFramework::BaseNotification::Announce(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    QarnFramework::NotificationQueueType a1,
    std::function<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>(
        std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&)> const& a2,
    Foundation::Ref<QarnFramework::IPortraitContent> a3, Foundation::Ref<Engine::WorldObject> a4, Engine::Vector2 a5)
    -> decltype(std::declval<QarnFramework::BaseNotification&>().Announce(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<QarnFramework::NotificationQueueType>(),
        std::declval<std::function<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>(
            std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&)> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IPortraitContent>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector2>())) {
    // The portrait argument is an IPortraitContent, whereas CreateBox takes an IPortrait; the two
    // declval lists are therefore not interchangeable.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseNotification&>().Announce(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<QarnFramework::NotificationQueueType>(),
        std::declval<std::function<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>(
            std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&)> const&>(),
        std::declval<Foundation::Ref<QarnFramework::IPortraitContent>>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector2>()))>(
        "BaseNotification.Announce");
}
