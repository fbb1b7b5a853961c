/*
 * Groups the bodies of Difficulty, DifficultyCheck and DifficultyFaction. Only
 * DifficultyCheck::SetData hands its argument to BaseData; the remaining non-constructor methods
 * return through Unbuilt::Result.
 */
#include "framework/game/state/difficulty.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::Difficulty::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::Difficulty&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Difficulty&>().GetIconTextCode())>(
        "Difficulty.GetIconTextCode");
}

auto QarnFramework::DifficultyCheck::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DifficultyCheck&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The call is the whole body and returns no value, so SetData's declared return type has to be
    // void.
    BaseData::SetData(a0);
}

QarnFramework::DifficultyFaction::DifficultyFaction() {}

// Takes no Difficulty argument and calls no Difficulty method in this body.
auto QarnFramework::DifficultyCheck::Check() -> decltype(std::declval<QarnFramework::DifficultyCheck&>().Check()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DifficultyCheck&>().Check())>("DifficultyCheck.Check");
}

// The int is accepted without a bounds check here, so zero and negative values get past the
// signature.
auto QarnFramework::Difficulty::GetMultipliers(int a0)
    -> decltype(std::declval<QarnFramework::Difficulty&>().GetMultipliers(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Difficulty&>().GetMultipliers(std::declval<int>()))>(
        "Difficulty.GetMultipliers");
}

// Does not run Check, so asking for the text has no evaluation of the condition as a side effect
// in this body.
auto QarnFramework::DifficultyCheck::ToString()
    -> decltype(std::declval<QarnFramework::DifficultyCheck&>().ToString()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DifficultyCheck&>().ToString())>(
        "DifficultyCheck.ToString");
}
