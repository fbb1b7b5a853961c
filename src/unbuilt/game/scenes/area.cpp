/*
 * Loads an Area through BaseLanguageData and sends its icon, portrait and type queries, plus the
 * icon query of AreaType, to Unbuilt::Result. The queries do not read what SetData loaded, and
 * Area does not ask AreaType for its icon.
 */
#include "framework/game/scenes/area.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Area::GetIconTextCode() -> decltype(std::declval<QarnFramework::Area&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Area&>().GetIconTextCode())>("Area.GetIconTextCode");
}

// The number a0 is not checked against a count of portraits, so -1 or 100 takes the same path as
// 0.
auto QarnFramework::Area::GetPortrait(int a0)
    -> decltype(std::declval<QarnFramework::Area&>().GetPortrait(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Area&>().GetPortrait(std::declval<int>()))>(
        "Area.GetPortrait");
}

auto QarnFramework::Area::GetTypeContent() -> decltype(std::declval<QarnFramework::Area&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Area&>().GetTypeContent())>("Area.GetTypeContent");
}

auto QarnFramework::Area::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Area&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseLanguageData::SetData(a0);
}

auto QarnFramework::AreaType::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::AreaType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AreaType&>().GetIconTextCode())>(
        "AreaType.GetIconTextCode");
}
