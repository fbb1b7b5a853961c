#pragma once

#include "framework/core/records/base_data.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

/// An arrangement of positions around a leader.
class BattleGridFormation : public BaseIndexData {
    QARN_DECLARE(BattleGridFormation);

public:
    std::string name;

    BattleGridFormation() = default;
    explicit BattleGridFormation(const std::string& name) : name(name) {}

    /// Whether it fits around the combatant.
    bool IsFormationPossible(Ref<Combatant> combatant);
};

/// The project's grid formations.
class BattleGridFormationsSettings : public Registry<BattleGridFormation> {
    QARN_DECLARE(BattleGridFormationsSettings);

public:
    BattleGridFormationsSettings() : Registry({.file = "gridFormations", .label = "GridFormation"}) {}
};

}  // namespace QarnFramework
