/*
 * Declares a range with a name, so that actions can share it, and the registry that holds these
 * templates for the project.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

/// A named range that many actions share.
class BattleRangeTemplate : public BaseIndexData {
    QARN_DECLARE(BattleRangeTemplate);

public:
    std::string name;
    Ref<BattleRangeSetting> range = MakeDefault();

    BattleRangeTemplate() = default;
    // Leaves `range` at its defaults; the overload with a distance sets limits. Being explicit, it
    // keeps a plain string from turning into a template unnoticed.
    explicit BattleRangeTemplate(std::string name) : name(std::move(name)) {}

    BattleRangeTemplate(std::string name, float maxRange);
};

/// The project's range templates.
class BattleRangeTemplatesSettings : public Registry<BattleRangeTemplate> {
    QARN_DECLARE(BattleRangeTemplatesSettings);

public:
    BattleRangeTemplatesSettings();

protected:
    void AddDefaultEntries() override;
};

}  // namespace QarnFramework
