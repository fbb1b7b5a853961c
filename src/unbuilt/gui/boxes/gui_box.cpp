#include "framework/gui/boxes/gui_box.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIBox::LayoutAnchor() -> decltype(std::declval<QarnFramework::GUIBox&>().LayoutAnchor()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBox&>().LayoutAnchor())>("GUIBox.LayoutAnchor");
}

auto QarnFramework::GUIBox::SetLayoutPosition(float a0, float a1)
    -> decltype(std::declval<QarnFramework::GUIBox&>().SetLayoutPosition(std::declval<float>(),
                                                                         std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIBox&>().SetLayoutPosition(
        std::declval<float>(), std::declval<float>()))>("GUIBox.SetLayoutPosition");
}

QarnFramework::GUIBox::GUIBox(Foundation::Ref<QarnFramework::GUIBoxSetting> a0) {}
