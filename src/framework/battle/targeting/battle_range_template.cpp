/*
 * Sets up the project's list of named ranges and fills it with starting entries. The settings
 * class hands its file name, label and first default to `Registry`, then appends numbered
 * templates, which the two-argument constructor turns into limits for both the world and the grid.
 */
#include "framework/battle/targeting/battle_range_template.h"

#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/core/project/project_asset.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(BattleRangeTemplatesSettings, Registry<BattleRangeTemplate>) {}

BattleRangeTemplatesSettings::BattleRangeTemplatesSettings()
    : Registry({.file = "battleRangeTemplates", .label = "BattleGridShape", .defaults = {"No Range"}}) {}

void BattleRangeTemplatesSettings::AddDefaultEntries() {
    // The base runs first, so the numbered ranges come after whatever it adds.
    Registry::AddDefaultEntries();
    for (int range = 1; range <= 5; ++range) {
        // The loop gives "Range 1" with a distance of 1 up to "Range 5" with 5.
        Append(Make<BattleRangeTemplate>("Range " + ToString(range), static_cast<float>(range)));
    }
}

QARN_CLASS(BattleRangeTemplate, BaseIndexData) {
    QARN_STORED(name, range);
    QARN_MEANS(name, "Names the template in the project's lists and where a range names it; the player never sees it.");
    QARN_MEANS(range,
               "The use range that every range naming this template takes: its distances in the world and its shape "
               "on a battle grid.");
}

BattleRangeTemplate::BattleRangeTemplate(std::string name, float maxRange) : name(std::move(name)) {
    // The maximum distance counts only with `useMax` on. One number serves both measures: 3 gives
    // a world distance of 3 and a grid range of 3.
    range->useMax = true;
    range->maxRange = Make<RangeValue>(maxRange);
    range->gridSettings->gridShapeType = GridShapeType::Range;
    range->gridSettings->gridRange = ToInt(maxRange);
}

}  // namespace QarnFramework
