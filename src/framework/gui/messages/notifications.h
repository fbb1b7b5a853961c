#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/messages/base_notification.h"

namespace QarnFramework {

/// Announces something about a combatant, optionally at its place in the scene.
class CombatantNotification : public BaseNotification {
    QARN_DECLARE(CombatantNotification);

public:
    bool atCombatant = false;
    std::string childName;
    Vector2 offset;

    using BaseNotification::BaseNotification;
    void Show(Ref<Combatant> combatant);
};

/// Announces a learned or forgotten ability.
class AbilityNotification : public BaseNotification {
    QARN_DECLARE(AbilityNotification);

public:
    using BaseNotification::BaseNotification;
    void Show(Ref<Combatant> user, Ref<AbilityShortcut> ability);
};

/// Announces gained or lost AI behaviours and rulesets.
class AINotification : public BaseNotification {
    QARN_DECLARE(AINotification);

public:
    using BaseNotification::BaseNotification;
    void Show(Ref<AIBehaviour> behaviour, int quantity);
    void Show(Ref<AIRuleset> ruleset, int quantity);

private:
    void ShowDefinition(Ref<AIDefinition> definition, int quantity);
};

/// Announces who joins and leaves the player's group.
class PlayerGroupNotifications : public BaseData {
    QARN_DECLARE(PlayerGroupNotifications);

public:
    Ref<CombatantNotification> joinGroup = Make<CombatantNotification>("%n joines the group.");
    Ref<CombatantNotification> leaveGroup = Make<CombatantNotification>("%n leaves the group.");
};

}  // namespace QarnFramework
