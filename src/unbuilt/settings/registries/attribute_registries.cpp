/*
 * Answers the sub-attribute queries of the attack, defence and base attribute settings with a
 * warning and a neutral value. The classes share no state here, and the attack and defence
 * versions differ just in the class they belong to and the name they report.
 */
#include "framework/settings/registries/attribute_registries.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AttackAttributesSettings::SubAttributes(int a0)
    -> decltype(std::declval<QarnFramework::AttackAttributesSettings&>().SubAttributes(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AttackAttributesSettings&>().SubAttributes(
        std::declval<int>()))>("AttackAttributesSettings.SubAttributes");
}

// Neither the index nor the flag is read, so GetSubNames(2, true) and GetSubNames(2, false) give
// equal results. A container as return type would come back empty for both.
auto QarnFramework::BaseAttributesSettings::GetSubNames(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::BaseAttributesSettings&>().GetSubNames(std::declval<int>(),
                                                                                   std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseAttributesSettings&>().GetSubNames(
        std::declval<int>(), std::declval<bool>()))>("BaseAttributesSettings.GetSubNames");
}

auto QarnFramework::DefenceAttributesSettings::SubAttributes(int a0)
    -> decltype(std::declval<QarnFramework::DefenceAttributesSettings&>().SubAttributes(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefenceAttributesSettings&>().SubAttributes(
        std::declval<int>()))>("DefenceAttributesSettings.SubAttributes");
}
