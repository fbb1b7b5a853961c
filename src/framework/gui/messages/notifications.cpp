/*
 * Announces events about combatants, abilities and AI definitions by handing `Announce` a queue,
 * the content and a function that fills the codes of a text. Each `Show` first drops calls it has
 * no content for, then builds that function from its arguments. Ability and AI notifications share
 * the inventory key and queue, while combatant notifications use those of the player group.
 */
#include "framework/gui/messages/notifications.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(CombatantNotification, BaseNotification) {
    QARN_STORED(atCombatant, childName, offset);
    QARN_MEANS(atCombatant,
               "The notification is shown at the combatant's object in the scene; off, where the notification's box "
               "is placed.");
    QARN_MEANS(childName,
               "The child of the combatant's object the notification is shown at, with `atCombatant`; none or not "
               "found, the object itself.");
    QARN_MEANS(offset, "Moves the notification from that place on the screen, with `atCombatant`.");
}

QARN_CLASS(AbilityNotification, BaseNotification) {}

QARN_CLASS(AINotification, BaseNotification) {}

QARN_CLASS(PlayerGroupNotifications, BaseData) {
    QARN_STORED(joinGroup, leaveGroup);
    QARN_MEANS(joinGroup, "The notification shown when a combatant joins the player's group.");
    QARN_MEANS(leaveGroup, "The notification shown when a combatant leaves the player's group.");
}

namespace {

NotificationQueueType InventoryNotificationQueue() {
    return Qarn::InventorySettings()->notifications->queue;
}

}  // namespace

void CombatantNotification::Show(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    // Captures the combatant by value, so the function holds its own reference and does not depend
    // on the locals of `Show`.
    const auto replaceCodes = [combatant](const std::string& text) {
        auto faction = combatant->Faction();
        auto replaced = ReplaceCombatantCodes(text, combatant);
        // The faction's codes are handled even for a combatant without a faction, through the
        // static variant made for that case.
        return faction ? faction->ReplaceFactionTexts(replaced) : FactionSetting::ReplaceFactionTextsEmpty(replaced);
    };
    // Stays null when `atCombatant` is off or the combatant has no object in the scene; the
    // announcement is made all the same.
    Ref<WorldObject> atObject;
    if (atCombatant) {
        if (auto object = combatant->WorldObject()) {
            atObject = TransformHelper::GetChildObject(childName, object);
        }
    }
    // The offset counts only with `atCombatant`; otherwise a default one is passed, so a stored
    // value has no effect.
    Announce(NotificationKeys::PlayerGroup, Qarn::GameSettings()->playerGroup->queueNotifications, replaceCodes,
             combatant, atObject, atCombatant ? offset : Vector2());
}

void AbilityNotification::Show(Ref<Combatant> user, Ref<AbilityShortcut> ability) {
    // Abilities are announced only for users the player controls; what other combatants learn or
    // forget passes silently.
    if (!ability || !user || !user->IsPlayerControlled()) {
        return;
    }
    const auto replaceCodes = [user, ability](const std::string& text) {
        auto replaced = ReplaceContentCodes(text, "", ability, /*withShortName=*/false);
        replaced = ReplaceContentCodes(std::move(replaced), "u", user, /*withShortName=*/false);
        // The bare `%` is the ability's level and must come last. At level 3, replacing it earlier
        // would turn `%un` into `3un`.
        return Text::Replace(std::move(replaced), "%", ability->LevelFormatted());
    };
    Announce(NotificationKeys::Inventory, InventoryNotificationQueue(), replaceCodes, ability);
}

void AINotification::Show(Ref<AIBehaviour> behaviour, int quantity) {
    // Behaviours and rulesets both go through `ShowDefinition`, which works on their common
    // definition type.
    ShowDefinition(behaviour, quantity);
}

void AINotification::Show(Ref<AIRuleset> ruleset, int quantity) {
    ShowDefinition(ruleset, quantity);
}

void AINotification::ShowDefinition(Ref<AIDefinition> definition, int quantity) {
    if (!definition) {
        return;
    }
    const auto replaceCodes = [definition, quantity](const std::string& text) {
        auto replaced = ReplaceContentCodes(text, "t", definition->GetTypeContent());
        replaced = ReplaceContentCodes(std::move(replaced), "", definition);
        // The definition formats the quantity itself, which is why null was ruled out above. It
        // goes in after the named codes, since they start with the same sign.
        return Text::Replace(std::move(replaced), "%", definition->FormatQuantity(quantity));
    };
    Announce(NotificationKeys::Inventory, InventoryNotificationQueue(), replaceCodes, definition);
}

}  // namespace QarnFramework
