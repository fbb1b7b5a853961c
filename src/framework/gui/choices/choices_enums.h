#pragma once

namespace QarnFramework {

/// What a choice shows of its entry.
enum class ContentLayoutType : int { Text, Icon, Both, Custom, None };

/// What a choice shows as its info text.
enum class ContentLayoutInfoType : int { None, Info, LevelUpCost, Custom };

/// Whether a list gets an extra button, and at which end.
enum class AddButtonType : int { None, First, Last };

}  // namespace QarnFramework
