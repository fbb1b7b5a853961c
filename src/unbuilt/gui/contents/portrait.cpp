/*
 * Defines two BasePortrait methods that work differently: GetMaterial returns the outcome of
 * Unbuilt::Result, while SetData passes its argument on to BaseData.
 */
#include "framework/gui/contents/portrait.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BasePortrait::GetMaterial()
    -> decltype(std::declval<QarnFramework::BasePortrait&>().GetMaterial()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BasePortrait&>().GetMaterial())>(
        "BasePortrait.GetMaterial");
}

auto QarnFramework::BasePortrait::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BasePortrait&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier selects that version directly and bypasses virtual dispatch; an
    // unqualified SetData(a0) would call this method again without end.
    BaseData::SetData(a0);
}
