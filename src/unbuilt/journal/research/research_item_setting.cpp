#include "framework/journal/research/research_item_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ResearchItemSetting::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::ResearchItemSetting&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchItemSetting&>().GetPortrait(
        std::declval<int>()))>("ResearchItemSetting.GetPortrait");
}

auto QarnFramework::ResearchItemSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ResearchItemSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::ResearchItemSetting::GetItemQuantityText() const
    -> decltype(std::declval<const QarnFramework::ResearchItemSetting&>().GetItemQuantityText()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchItemSetting&>().GetItemQuantityText())>(
        "ResearchItemSetting.GetItemQuantityText");
}

auto QarnFramework::ResearchItemSetting::IsResearchTimeLimited() const
    -> decltype(std::declval<const QarnFramework::ResearchItemSetting&>().IsResearchTimeLimited()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchItemSetting&>().IsResearchTimeLimited())>(
        "ResearchItemSetting.IsResearchTimeLimited");
}

auto QarnFramework::ResearchItemSetting::ResearchTimes() const
    -> decltype(std::declval<const QarnFramework::ResearchItemSetting&>().ResearchTimes()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchItemSetting&>().ResearchTimes())>(
        "ResearchItemSetting.ResearchTimes");
}
