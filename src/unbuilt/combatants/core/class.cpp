/*
 * Supplies the text getters of Class through Unbuilt::Result and passes loaded data to the parent
 * types of Class and ClassChange. The two SetData methods go to different bases.
 */
#include "framework/combatants/core/class.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Class::GetDescription() -> decltype(std::declval<QarnFramework::Class&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Class&>().GetDescription())>("Class.GetDescription");
}

auto QarnFramework::Class::GetIconTextCode() -> decltype(std::declval<QarnFramework::Class&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Class&>().GetIconTextCode())>("Class.GetIconTextCode");
}

auto QarnFramework::Class::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Class&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Class goes through BaseLanguageData, while ClassChange below calls BaseData directly.
    // Swapping them would change which base logic sees the data.
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::ClassChange::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ClassChange&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
