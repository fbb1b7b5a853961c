/*
 * DefaultButtonSettings and IconInfo load through BaseData, while ContentButton's own methods
 * return Unbuilt::Result for their labels.
 */
#include "framework/gui/choices/content_button.h"

#include "unbuilt/unbuilt.h"

// The text is not stored by this constructor; members start from their defaults.
QarnFramework::ContentButton::ContentButton(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0) {}

auto QarnFramework::DefaultButtonSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DefaultButtonSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::IconInfo::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::IconInfo&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// The list is read-only to this method, and an empty one takes the same path as a full one.
// BaseAddButton::DataUpgrade shares the name but takes a data object and two strings instead.
auto QarnFramework::ContentButton::DataUpgrade(Foundation::List<Foundation::Ref<QarnFramework::DataObject>> const& a0)
    -> decltype(std::declval<QarnFramework::ContentButton&>().DataUpgrade(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::DataObject>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentButton&>().DataUpgrade(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::DataObject>> const&>()))>(
        "ContentButton.DataUpgrade");
}

auto QarnFramework::ContentButton::GetChoiceContent()
    -> decltype(std::declval<QarnFramework::ContentButton&>().GetChoiceContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentButton&>().GetChoiceContent())>(
        "ContentButton.GetChoiceContent");
}
