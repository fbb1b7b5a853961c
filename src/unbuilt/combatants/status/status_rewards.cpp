/*
 * Hands ExperienceReward data on to BaseData.
 */
#include "framework/combatants/status/status_rewards.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ExperienceReward::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ExperienceReward&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name selects the base version and avoids endless recursion.
    BaseData::SetData(a0);
}
