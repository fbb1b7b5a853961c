#include "framework/core/startup/numbers_out_of_range.h"

#include "framework/combatants/core/combatant_setting.h"
#include "framework/items/definitions/price_settings.h"

namespace QarnFramework {
namespace {

/// The number of a value that is written out rather than read from somewhere; none for any other.
std::optional<float> FixedNumber(const Ref<FloatValue>& value) {
    return value && value->type == NumberValueType::Value ? std::optional(value->value) : std::nullopt;
}

void Price(const PriceSettings& price, List<SilentSetting>& found) {
    const auto buy = FixedNumber(price.buyPriceValue);
    if (buy && *buy < 0) {
        found.Add({.below = {{"buyPriceValue", -1}},
                   .key = "value",
                   .says = "the buying price is " + ToString(*buy) +
                           ", and a price is never below 0, so a shop gives it for nothing"});
    }
    // A selling price past the buying price is taken as written, and may be meant: a find that sells well, or one
    // that a shop's own factor on its prices keeps from paying more than it asks.
}

void StartLevels(const CombatantSetting& combatant, List<SilentSetting>& found) {
    for (const auto& [key, level] : {std::pair<std::string, int>{"startLevel", combatant.startLevel},
                                     std::pair<std::string, int>{"startClassLevel", combatant.startClassLevel}}) {
        if (level < 1) {
            found.Add({.key = key,
                       .says = key + " is " + ToString(level) +
                               ", where levels count from 1, so the combatant starts below its first level, with "
                               "what its developments give there"});
        }
    }
}

}  // namespace

List<SilentSetting> NumbersOutOfRangeOf(Managed& record) {
    List<SilentSetting> found;
    if (const auto* price = dynamic_cast<PriceSettings*>(&record)) {
        Price(*price, found);
    } else if (const auto* combatant = dynamic_cast<CombatantSetting*>(&record)) {
        StartLevels(*combatant, found);
    }
    return found;
}

}  // namespace QarnFramework
