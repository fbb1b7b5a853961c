/*
 * Names the quest statuses and the values used to check them.
 */
#pragma once

namespace QarnFramework {

enum class QuestStatusType : int { Inactive, Active, Finished, Failed };

// The first four values equal those of `QuestStatusType`; `NotAdded` has no counterpart there.
enum class QuestCheckType : int { Inactive, Active, Finished, Failed, NotAdded };

}  // namespace QarnFramework
