/*
 * Declares the registry of formations, whose constructor only hands its base the file name and the
 * label.
 */
#pragma once

#include "framework/combatants/group/formation.h"
#include "framework/core/project/project_asset.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

class FormationsSettings : public Registry<Formation> {
    QARN_DECLARE(FormationsSettings);

public:
    FormationsSettings() : Registry({.file = "formations", .label = "Formation"}) {}
};

}  // namespace QarnFramework
