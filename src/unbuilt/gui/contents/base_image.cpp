/*
 * BaseImage loads through BaseData::SetData, and its Create and Show return Unbuilt::Result for
 * their labels.
 */
#include "framework/gui/contents/base_image.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseImage::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseImage&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::BaseImage::Create(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::BaseImage&>().Create(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseImage&>().Create(std::declval<Engine::Rect>()))>(
        "BaseImage.Create");
}

// Show takes a rectangle of its own and does not reuse the one given to Create, nor does it check
// that Create was called.
auto QarnFramework::BaseImage::Show(Engine::Rect a0)
    -> decltype(std::declval<QarnFramework::BaseImage&>().Show(std::declval<Engine::Rect>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseImage&>().Show(std::declval<Engine::Rect>()))>(
        "BaseImage.Show");
}
