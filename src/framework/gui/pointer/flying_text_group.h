#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The sides for which a flying text is shown.
class BaseFlyingTextGroup : public BaseData {
    QARN_DECLARE(BaseFlyingTextGroup);

public:
    bool player = true;
    bool ally = true;
    bool enemy = true;

    /// 0 for the player's combatants, 1 for allies and 2 for enemies.
    static int GetGroup(Ref<Combatant> combatant);
    bool CheckCombatant(int group) const;
};

/// A flying text that is shown for some sides only.
template <class T>
class FlyingTextGroup : public BaseFlyingTextGroup {
    QARN_DECLARE(FlyingTextGroup);

public:
    Ref<T> settings;

    FlyingTextGroup() : settings(Make<T>()) {}
    explicit FlyingTextGroup(Ref<T> settings) : settings(settings) {}

    /// The settings of the first group that applies to the combatant, if any does.
    static Ref<T> Find(const List<Ref<FlyingTextGroup>>& groups, Ref<Combatant> combatant) {
        const int side = GetGroup(combatant);
        for (auto group : groups) {
            if (group->CheckCombatant(side)) {
                return group->settings;
            }
        }
        return {};
    }
};

QARN_TEMPLATE_CLASS((class T), (FlyingTextGroup<T>), BaseFlyingTextGroup) {
    QARN_STORED(settings);
    QARN_MEANS(
        settings,
        "The flying text shown for the sides this entry is for; the first entry that fits the combatant is used.");
}

}  // namespace QarnFramework
