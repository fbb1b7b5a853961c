/*
 * Passes the icon text code request of AIType to Unbuilt::Result, typed from the class
 * declaration.
 */
#include "framework/battle/ai/ai_type.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AIType::GetIconTextCode() -> decltype(std::declval<QarnFramework::AIType&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIType&>().GetIconTextCode())>(
        "AIType.GetIconTextCode");
}
