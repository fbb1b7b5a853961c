#include "framework/battle/targeting/selected_targets.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::SelectedTargets::Clear() -> decltype(std::declval<QarnFramework::SelectedTargets&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SelectedTargets&>().Clear())>("SelectedTargets.Clear");
}
