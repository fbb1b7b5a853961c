/*
 * Turns a change in a combatant's research into an announced message. Each Show hands Announce a
 * function that fills the codes of a text, together with the inventory notification key, the
 * shared queue type and the setting of the item or tree. Both classes drop a missing subject
 * silently, and they share no state.
 */
#include "framework/journal/research/research_notifications.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_display.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_tree.h"
#include "framework/journal/research/research_tree_setting.h"

namespace QarnFramework {

QARN_CLASS(ResearchTreeNotification, BaseNotification) {}

QARN_CLASS(ResearchItemNotification, BaseNotification) {}

namespace {

// Read from the inventory settings at each call, so a changed queue setting applies to the next
// announcement.
NotificationQueueType ResearchNotificationQueue() {
    return Qarn::InventorySettings()->notifications->queue;
}

}  // namespace

void ResearchItemNotification::Show(Ref<Combatant> user, Ref<ResearchItem> item) {
    if (!item) {
        return;
    }
    auto tree = item->ResearchTree();
    // The lambda captures copies of the references, so it doesn't depend on the parameters of Show
    // still existing when it runs.
    Announce(
        NotificationKeys::Inventory, ResearchNotificationQueue(),
        [user, item, tree](const std::string& text) {
            // Each call works on the result of the one before, so text put in by an earlier call
            // is searched again by the later ones. The progress codes come last.
            std::string shown = ReplaceContentCodes(text, "t", item->GetTypeContent());
            shown = ReplaceContentCodes(std::move(shown), "rt", tree->GetTypeContent());
            shown = ReplaceContentCodes(std::move(shown), "", item);
            shown = ReplaceContentCodes(std::move(shown), "r", tree);
            shown = ReplaceContentCodes(std::move(shown), "u", user);
            return ReplaceResearchProgressCodes(std::move(shown), item);
        },
        item->Setting());
}

void ResearchTreeNotification::Show(Ref<Combatant> user, Ref<ResearchTree> tree) {
    if (!tree) {
        return;
    }
    Announce(
        NotificationKeys::Inventory, ResearchNotificationQueue(),
        [user, tree](const std::string& text) {
            // Here the bare codes stand for the tree's setting, while in item notices they stand
            // for the item.
            std::string shown = ReplaceContentCodes(text, "", tree->Setting());
            shown = ReplaceContentCodes(std::move(shown), "t", tree->GetTypeContent());
            return ReplaceContentCodes(std::move(shown), "u", user);
        },
        tree->Setting());
}

}  // namespace QarnFramework
