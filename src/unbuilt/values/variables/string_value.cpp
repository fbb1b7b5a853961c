/*
 * Gets the value of a StringValue from Unbuilt::Result, without reading any member.
 */
#include "framework/values/variables/string_value.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StringValue::GetValue() -> decltype(std::declval<QarnFramework::StringValue&>().GetValue()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StringValue&>().GetValue())>("StringValue.GetValue");
}
