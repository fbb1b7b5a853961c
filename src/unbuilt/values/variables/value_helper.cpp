/*
 * Leaves the rounding of a number to Unbuilt::Result.
 */
#include "framework/values/variables/value_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ValueHelper::GetRounded(float a0, QarnFramework::Rounding a1)
    -> decltype(std::declval<QarnFramework::ValueHelper&>().GetRounded(std::declval<float>(),
                                                                       std::declval<QarnFramework::Rounding>())) {
    // The rounding mode is not examined here, so there is no branch to extend when Rounding gains
    // a value.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ValueHelper&>().GetRounded(
        std::declval<float>(), std::declval<QarnFramework::Rounding>()))>("ValueHelper.GetRounded");
}
