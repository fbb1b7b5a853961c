/*
 * Returns whatever Unbuilt::Result yields for the GUIDHelper.CreateGUID label, typed as the header
 * declares it.
 */
#include "framework/core/helpers/guid_collection.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUIDHelper::CreateGUID() -> decltype(std::declval<QarnFramework::GUIDHelper&>().CreateGUID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUIDHelper&>().CreateGUID())>("GUIDHelper.CreateGUID");
}
