#include "framework/gui/contents/type_image_portrait.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TypeImagePortrait::GetPortrait(
    int a0, Foundation::List<Foundation::Ref<QarnFramework::TypeImagePortrait>> const& a1)
    -> decltype(std::declval<QarnFramework::TypeImagePortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::TypeImagePortrait>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeImagePortrait&>().GetPortrait(
        std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::TypeImagePortrait>> const&>()))>(
        "TypeImagePortrait.GetPortrait");
}
