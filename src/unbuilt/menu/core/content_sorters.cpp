#include "framework/menu/core/content_sorters.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SortingOptionSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SortingOptionSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::TypeSorter::Sort(Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0) const
    -> decltype(std::declval<const QarnFramework::TypeSorter&>().Sort(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TypeSorter&>().Sort(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>()))>("TypeSorter.Sort");
}

auto QarnFramework::TypeSorter::Sort(Foundation::List<int>& a0, QarnFramework::QarnDataType a1) const
    -> decltype(std::declval<const QarnFramework::TypeSorter&>().Sort(std::declval<Foundation::List<int>&>(),
                                                                      std::declval<QarnFramework::QarnDataType>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::TypeSorter&>().Sort(
        std::declval<Foundation::List<int>&>(), std::declval<QarnFramework::QarnDataType>()))>("TypeSorter.Sort");
}

auto QarnFramework::AdvancedContentSorter::SortAll(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::List<Foundation::Ref<QarnFramework::IContent>>& a1,
                                                   QarnFramework::AdvancedContentSorter::Keys a2) const
    -> decltype(std::declval<const QarnFramework::AdvancedContentSorter&>().SortAll(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IContent>>&>(),
        std::declval<QarnFramework::AdvancedContentSorter::Keys>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::AdvancedContentSorter&>().SortAll(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IContent>>&>(),
        std::declval<QarnFramework::AdvancedContentSorter::Keys>()))>("AdvancedContentSorter.SortAll");
}

auto QarnFramework::AdvancedContentSorter::SortContent(Foundation::List<Foundation::Ref<QarnFramework::IContent>>& a0)
    const -> decltype(std::declval<const QarnFramework::AdvancedContentSorter&>().SortContent(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IContent>>&>())) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::AdvancedContentSorter&>().SortContent(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IContent>>&>()))>(
        "AdvancedContentSorter.SortContent");
}
