/*
 * Data loading for InformationDisplay goes straight to its BaseData version, while
 * InformationPage::GetContent returns what a labelled Unbuilt::Result call gives.
 */
#include "framework/menu/core/information_display.h"

#include "unbuilt/unbuilt.h"

// The BaseData:: qualifier matters: a plain SetData(a0) would find this method again and recurse
// without end.
auto QarnFramework::InformationDisplay::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InformationDisplay&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

// The object in declval is const to match the method, so overload resolution sees the same
// candidates as a caller holding a const page.
auto QarnFramework::InformationPage::GetContent(Foundation::Ref<QarnFramework::IChoice> a0) const
    -> decltype(std::declval<const QarnFramework::InformationPage&>().GetContent(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::InformationPage&>().GetContent(
        std::declval<Foundation::Ref<QarnFramework::IChoice>>()))>("InformationPage.GetContent");
}
