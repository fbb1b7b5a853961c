/*
 * Defines the methods of PortraitPosition. SetData passes the data object to BaseData, while
 * CreateObject and Show are const and return what Unbuilt::Result gives for their labels. Neither
 * of those two reads anything that SetData has stored.
 */
#include "framework/gui/contents/portrait_position.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PortraitPosition::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PortraitPosition&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // There is no return statement, so this relies on SetData being declared void. With any other
    // return type, running off the end would be undefined behaviour.
    BaseData::SetData(a0);
}

// Takes the same portrait and rectangle as Show plus a WorldObject. The rectangle is a by-value
// copy, so the caller's own Rect cannot be altered through it.
auto QarnFramework::PortraitPosition::CreateObject(Foundation::Ref<QarnFramework::IPortrait> a0, Engine::Rect a1,
                                                   Foundation::Ref<Engine::WorldObject> a2) const
    -> decltype(std::declval<const QarnFramework::PortraitPosition&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::PortraitPosition&>().CreateObject(
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<Engine::Rect>(),
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("PortraitPosition.CreateObject");
}

// Does not go through CreateObject, even though the first two parameters match; the two are
// independent paths.
auto QarnFramework::PortraitPosition::Show(Foundation::Ref<QarnFramework::IPortrait> a0, Engine::Rect a1) const
    -> decltype(std::declval<const QarnFramework::PortraitPosition&>().Show(
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::PortraitPosition&>().Show(
        std::declval<Foundation::Ref<QarnFramework::IPortrait>>(), std::declval<Engine::Rect>()))>(
        "PortraitPosition.Show");
}
