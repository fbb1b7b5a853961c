#pragma once

namespace QarnFramework {

/// How an ability requirement asks after the ability.
enum class AbilityCheckType : int { Known = 0, Learned = 1, GroupAbility = 2, Temporary = 3 };

}  // namespace QarnFramework
