/*
 * Defines QarnCore's constructor and a security handler accessor that returns what Unbuilt::Result
 * yields.
 */
#include "framework/core/qarn_core.h"

#include "framework/core/data/security_handler.h"
#include "unbuilt/unbuilt.h"

// The return type is written out twice here, so a change in the header must be copied to both
// places.
auto QarnFramework::QarnCore::SecurityHandler() -> Foundation::Ref<QarnFramework::ISecurityHandler> {
    return Unbuilt::Result<Foundation::Ref<QarnFramework::ISecurityHandler>>("QarnCore.SecurityHandler");
}

QARN_CLASS(QarnFramework::QarnCore, Managed) {}

QarnFramework::QarnCore::QarnCore() {}
