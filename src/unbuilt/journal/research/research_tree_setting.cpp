#include "framework/journal/research/research_tree_setting.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ResearchTreeSetting::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ResearchTreeSetting&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreeSetting&>().GetIconTextCode())>(
        "ResearchTreeSetting.GetIconTextCode");
}

auto QarnFramework::ResearchTreeSetting::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::ResearchTreeSetting&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreeSetting&>().GetPortrait(
        std::declval<int>()))>("ResearchTreeSetting.GetPortrait");
}

auto QarnFramework::ResearchTreeSetting::GetTypeContent()
    -> decltype(std::declval<QarnFramework::ResearchTreeSetting&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreeSetting&>().GetTypeContent())>(
        "ResearchTreeSetting.GetTypeContent");
}

auto QarnFramework::ResearchTreeSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ResearchTreeSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::ResearchTreesSettings::GetSubNames(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetSubNames(std::declval<int>(),
                                                                                  std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetSubNames(
        std::declval<int>(), std::declval<bool>()))>("ResearchTreesSettings.GetSubNames");
}

auto QarnFramework::ResearchType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::ResearchType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchType&>().GetIconTextCode())>(
        "ResearchType.GetIconTextCode");
}

auto QarnFramework::ResearchTreesSettings::GetDescription(int a0, int a1)
    -> decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetDescription(std::declval<int>(),
                                                                                     std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetDescription(
        std::declval<int>(), std::declval<int>()))>("ResearchTreesSettings.GetDescription");
}

auto QarnFramework::ResearchTreesSettings::GetName(int a0, int a1)
    -> decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetName(std::declval<int>(),
                                                                              std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetName(
        std::declval<int>(), std::declval<int>()))>("ResearchTreesSettings.GetName");
}

auto QarnFramework::ResearchTreesSettings::GetShortName(int a0, int a1)
    -> decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetShortName(std::declval<int>(),
                                                                                   std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetShortName(
        std::declval<int>(), std::declval<int>()))>("ResearchTreesSettings.GetShortName");
}

auto QarnFramework::ResearchTreesSettings::ItemCount(int a0) const
    -> decltype(std::declval<const QarnFramework::ResearchTreesSettings&>().ItemCount(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::ResearchTreesSettings&>().ItemCount(
        std::declval<int>()))>("ResearchTreesSettings.ItemCount");
}

auto QarnFramework::ResearchTreesSettings::GetIcon(int a0, int a1)
    -> decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetIcon(std::declval<int>(),
                                                                              std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ResearchTreesSettings&>().GetIcon(
        std::declval<int>(), std::declval<int>()))>("ResearchTreesSettings.GetIcon");
}
