/*
 * A GUIBoxButton starts from default member initialisation, and its data loading is left to
 * BaseData.
 */
#include "framework/gui/boxes/gui_box_buttons.h"

#include "unbuilt/unbuilt.h"

QarnFramework::GUIBoxButton::GUIBoxButton(
    Engine::Rect a0, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1) {}

auto QarnFramework::GUIBoxButton::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GUIBoxButton&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Keep the qualifier: a bare SetData(a0) would call this method again without end.
    BaseData::SetData(a0);
}
