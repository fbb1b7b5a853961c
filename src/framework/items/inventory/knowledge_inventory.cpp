/*
 * Adds, removes and looks up an inventory's knowledge entries and answers questions about their
 * types. Add and Remove change the item list and end in AddNotification or RemoveNotification; the
 * AI versions of those show the notices, set dataChanged and tell the parent inventory. HasType,
 * GetTypes and their like call UpdateLists first, which rebuilds the cached type lists only when
 * that flag is set. AddType and RemoveType work through the parent's access calls instead of
 * changing the list themselves. The template at the end ties each kind of AI shortcut to its
 * definitions, its slots and the keys of its older saves.
 */
#include "framework/items/inventory/knowledge_inventory.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/gui/messages/notifications.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"

namespace QarnFramework {

QARN_CLASS(KnowledgeInventory, BaseInventoryCollection) {}

QARN_CLASS(AIInventory, KnowledgeInventory) {}

QARN_CLASS(AIBehaviourInventory, AIKindInventory<AIBehaviourShortcut>) {}

QARN_CLASS(AIRulesetInventory, AIKindInventory<AIRulesetShortcut>) {}

// Recipes, behaviours and rulesets: one entry for each ID, counted only where the definition says so.

void KnowledgeInventory::Clear() {
    // The lists types and newTypes are private to this class, so the base call cannot empty them;
    // they have to go along with the entries they were built from.
    BaseInventoryCollection::Clear();
    types.Clear();
    newTypes.Clear();
}

void KnowledgeInventory::UpdateLists() {
    // The flag is the only trigger for a rebuild. Code that changes itemList or an entry's new
    // mark without setting it leaves the type queries with their old answers.
    if (!dataChanged) {
        return;
    }
    itemType.Clear();
    newItemType.Clear();
    types.Clear();
    newTypes.Clear();
    for (auto entry : itemList) {
        if (types.AddUnique(entry->TypeID())) {
            itemType.AddUnique(entry->ItemTypeID());
        }
        // Tested apart from the list of all types: of two entries of type 3 where only the second
        // is new, the first puts 3 in types and the second still puts 3 in newTypes.
        if (entry->IsNewContent() && newTypes.AddUnique(entry->TypeID())) {
            newItemType.AddUnique(entry->ItemTypeID());
        }
    }
    dataChanged = false;
}

bool KnowledgeInventory::Contains(int id, int quantity) {
    auto entry = As<KnowledgeShortcut>(Find(id));
    if (!entry) {
        return false;
    }
    // An entry that is not counted passes for any quantity once it is held, so asking for 5
    // succeeds although its quantity is 1. A counted entry with 3 fails for 5.
    return !entry->CountsQuantity() || entry->Quantity() >= quantity;
}

void KnowledgeInventory::Collect(int id, int quantity, List<Ref<IShortcut>>& list) {
    UpdateLists();
    auto entry = Find(id);
    if (entry) {
        // Gives the held entry itself when the request takes all of it, otherwise a copy. With 5
        // held, asking for 8 adds the entry with its 5 and asking for 2 adds a copy made for 2, so
        // the caller can get less than it asked for and must not take the result for its own.
        list.Add(quantity >= entry->Quantity() ? Ref<IShortcut>(entry) : entry->GetCopy(quantity));
    }
}

void KnowledgeInventory::AddNew(Ref<IInventoryShortcut> shortcut, bool markNewContent) {
    AddToItemList(shortcut);
    // Remove does not touch addedItems, so an ID that was taken out and comes back follows the
    // each-add rule. The ID is recorded even when markNewContent is false, which uses up its first
    // add without a mark.
    if (addedItems.AddUnique(shortcut->ID())) {
        if (markNewContent) {
            shortcut->MarkFirstAdd();
        }
    } else if (markNewContent) {
        shortcut->MarkEachAdd();
    }
}

// Returns false, with nothing changed and no notice, for a shortcut that is not knowledge and for
// an uncounted ID that is already held. A counted ID that is held grows instead of getting a
// second entry.
bool KnowledgeInventory::Add(Ref<IInventoryShortcut> shortcut, bool showNotification, bool showConsole,
                             bool markNewContent) {
    auto knowledge = As<KnowledgeShortcut>(shortcut);
    if (!knowledge) {
        return false;
    }
    int quantity = shortcut->Quantity();
    Ref<IInventoryShortcut> entry = shortcut;
    if (knowledge->CountsQuantity()) {
        auto held = itemList.Values().Filter([&](Ref<IInventoryShortcut> e) { return e->ID() == shortcut->ID(); });
        for (auto same : held) {
            same->SetQuantity(same->Quantity() + quantity);
            if (markNewContent) {
                same->MarkEachChange();
            }
        }
        if (held.IsEmpty()) {
            AddNew(shortcut, markNewContent);
        } else {
            // From here on the held entry stands for the one passed in, which was not put in the
            // list. With 2 held and 3 added, it now has 5 while the notices report 3, the amount
            // added and not the total.
            entry = held.First();
        }
    } else {
        if (BaseInventoryCollection::Contains(shortcut->ID())) {
            return false;
        }
        // An uncounted entry is either held or not, so a caller that passes 10 still gets an entry
        // of 1 and a notice of 1. This changes the caller's shortcut too.
        shortcut->SetQuantity(1);
        AddNew(shortcut, markNewContent);
        quantity = 1;
    }
    FireAdded(entry, quantity, showNotification, showConsole, markNewContent);
    AddNotification(entry, quantity, showNotification, showConsole);
    return true;
}

int KnowledgeInventory::Remove(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                               bool showConsole) {
    if (!shortcut) {
        return 0;
    }
    // Here -1 means the quantity of the shortcut passed in, which can differ from that of the held
    // entry with the same ID.
    if (quantity == -1) {
        quantity = shortcut->Quantity();
    }
    auto held = Find(shortcut->ID());
    if (!held) {
        return 0;
    }
    int removed = quantity;
    // With 3 held, removing 2 leaves 1 and returns 2; removing 5 takes the entry out and returns
    // 3. An entry taken out keeps its old quantity, and the notice below gets the amount really
    // removed.
    if (quantity < held->Quantity()) {
        held->SetQuantity(held->Quantity() - quantity);
    } else {
        removed = held->Quantity();
        itemList.Remove(held);
    }
    RemoveNotification(held, removed, showNotification, showConsole);
    return removed;
}

bool KnowledgeInventory::IsTypeOrBelow(int type, int typeID, bool checkParent) {
    if (type == typeID) {
        return true;
    }
    // The tree is needed only for the way up to a parent type, as equal types were settled above.
    // A type without a node counts as below nothing.
    auto node = TypeNode(type);
    return checkParent && node && node->IsSubTypeOf(typeID);
}

List<Ref<IInventoryShortcut>> KnowledgeInventory::GetByType(int typeID, bool checkParent) {
    List<Ref<IInventoryShortcut>> list;
    GetByType(typeID, checkParent, list);
    return list;
}

void KnowledgeInventory::GetByType(int typeID, bool checkParent, List<Ref<IInventoryShortcut>>& list) {
    UpdateLists();
    for (auto entry : itemList.Values()) {
        // The all-types rule belongs to this query. AddType and RemoveType call IsTypeOrBelow
        // alone and do not ask IsAllTypes.
        if (IsAllTypes(typeID) || IsTypeOrBelow(entry->TypeID(), typeID, checkParent)) {
            list.Add(entry);
        }
    }
}

// Works on the list it is given and refreshes nothing, so a caller with a cached list must update
// it first, as HasType does. An empty list fails before the rule for -1, since there is no type
// that could pass.
bool KnowledgeInventory::CheckType(bool checkParent, int typeID, const List<int>& list) {
    if (list.IsEmpty()) {
        return false;
    }
    if (typeID == -1 && ChecksAllTypes()) {
        return true;
    }
    return list.Any([&](int type) { return IsTypeOrBelow(type, typeID, checkParent); });
}

bool KnowledgeInventory::HasType(bool checkParent, int typeID, bool checkNewContent) {
    UpdateLists();
    return CheckType(checkParent, typeID, checkNewContent ? newTypes : types);
}

bool KnowledgeInventory::HasNewTypes(bool checkParent, const List<int>& typeIDs) {
    UpdateLists();
    if (newTypes.IsEmpty()) {
        return false;
    }
    // Negative IDs are skipped, or a -1 in the caller's list would pass as a check for any type in
    // a kind whose ChecksAllTypes is true.
    return typeIDs.Any([&](int type) { return type >= 0 && HasType(checkParent, type, true); });
}

List<int> KnowledgeInventory::GetTypes(int parentType) {
    UpdateLists();
    List<int> list;
    for (int type : types) {
        // The node of each held type decides what it adds to the list for this parent. Types
        // without a node are passed over.
        if (auto node = TypeNode(type)) {
            node->AddTypeToList(parentType, list);
        }
    }
    return list;
}

void KnowledgeInventory::AddType(int typeID, bool checkParent, int quantity, bool showNotification, bool showConsole) {
    int count = MaxCount();
    for (int id = 0; id < count; ++id) {
        // The type is read from an entry, so one is made for every ID, 0 to 3 when MaxCount is 4,
        // and those that do not match are dropped.
        auto entry = MakeEntry(id, quantity);
        if (IsTypeOrBelow(entry->TypeID(), typeID, checkParent)) {
            parent->AddAccess(entry, showNotification, showConsole, /*markNewContent=*/true);
        }
    }
}

// The entries are taken before the first removal, so each of them is reached.
void KnowledgeInventory::RemoveType(int typeID, bool checkParent, int quantity, bool showNotification,
                                    bool showConsole) {
    auto held = itemList.Values().Filter(
        [&](Ref<IInventoryShortcut> entry) { return IsTypeOrBelow(entry->TypeID(), typeID, checkParent); });
    for (auto entry : held) {
        parent->RemoveAccess(entry, quantity, showNotification, showConsole);
    }
}

// AI behaviours and rulesets

Ref<TypeTreeData> AIInventory::TypeNode(int typeID) {
    return Qarn::AITypes()->Get(typeID);
}

// Without a game or an active group the count is 0. Slots are counted and not members, so one
// member with the ID in two slots adds 2.
int AIInventory::GetEquippedCount(int id) {
    auto game = Qarn::Game();
    auto group = game ? game->ActiveGroup() : Ref<Group>();
    int count = 0;
    if (group) {
        for (auto member : group->GetGroup()) {
            if (member) {
                count += CountEquipped(member, id);
            }
        }
    }
    return count;
}

bool AIInventory::GetEquip(int id) {
    auto entry =
        itemList.Values().Find([&](Ref<IInventoryShortcut> held) { return held->ID() == id && held->Quantity() > 0; });
    auto knowledge = As<KnowledgeShortcut>(entry);
    if (!knowledge) {
        return false;
    }
    if (knowledge->CountsQuantity()) {
        // Both flags are off, so equipping takes the copy without a notice or a console line. An
        // uncounted entry is left alone and can serve several slots.
        parent->RemoveAccess(entry, 1, /*showNotification=*/false, /*showConsole=*/false);
    }
    return true;
}

namespace {

struct AINotices {
    Ref<AINotification> notification;
    Ref<ConsoleTextAI> console;
};

void AnnounceAI(Ref<Inventory> parent, Ref<IInventoryShortcut> shortcut, int quantity, bool adding,
                bool showNotification, bool showConsole, AINotices defaults) {
    // A shortcut without an AI definition leaves this null. The defaults then apply, but only the
    // console text can appear, since Show needs a behaviour or a ruleset.
    auto knowledge = As<KnowledgeShortcut>(shortcut);
    auto definition = As<AIDefinition>(knowledge ? knowledge->Definition() : Ref<KnowledgeDefinition>());
    if (parent->ShowNotifications() && showNotification) {
        auto notification = defaults.notification;
        // This one switch covers adding and removing. If the definition's own notification is
        // empty, nothing is shown; there is no way back to the default.
        if (definition && definition->ownNotifications) {
            notification = adding ? definition->addedNotification : definition->removedNotification;
        }
        if (notification) {
            if (auto behaviour = As<AIBehaviour>(definition)) {
                notification->Show(behaviour, quantity);
            } else if (auto ruleset = As<AIRuleset>(definition)) {
                notification->Show(ruleset, quantity);
            }
        }
    }
    if (showConsole && Qarn::ConsoleSettings()->displayInventory && parent->IsPlayerOwned()) {
        auto console = defaults.console;
        // Unlike the notifications, the console texts have a switch for each direction, so a
        // definition can replace the text for adding and keep the default for removing.
        if (definition && (adding ? definition->ownConsoleAdd : definition->ownConsoleRemove)) {
            console = adding ? definition->consoleAdd : definition->consoleRemove;
        }
        if (console) {
            console->Print(shortcut, quantity);
        }
    }
}

}  // namespace

void AIInventory::AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                  bool showConsole) {
    auto notices = Qarn::InventorySettings()->notifications;
    auto console = Qarn::ConsoleSettings();
    // The shortcut's class picks the notices and the drop type, which lets one method serve both
    // kinds.
    bool behaviour = Is<AIBehaviourShortcut>(shortcut);
    AnnounceAI(parent, shortcut, quantity, /*adding=*/true, showNotification, showConsole,
               behaviour ? AINotices{notices->aiBehaviourAdded, console->aiBehaviourAdd}
                         : AINotices{notices->aiRulesetAdded, console->aiRulesetAdd});
    // Set before FireChanged, so a listener that asks for types gets rebuilt lists.
    dataChanged = true;
    parent->FireChanged(behaviour ? ItemDropType::AIBehaviour : ItemDropType::AIRuleset, shortcut->ID(), 0, quantity,
                        shortcut, showNotification, showConsole);
}

void AIInventory::RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                     bool showConsole) {
    auto notices = Qarn::InventorySettings()->notifications;
    auto console = Qarn::ConsoleSettings();
    bool behaviour = Is<AIBehaviourShortcut>(shortcut);
    AnnounceAI(parent, shortcut, quantity, /*adding=*/false, showNotification, showConsole,
               behaviour ? AINotices{notices->aiBehaviourRemoved, console->aiBehaviourRemove}
                         : AINotices{notices->aiRulesetRemoved, console->aiRulesetRemove});
    dataChanged = true;
    // The parent hears of a removal as a negative amount: taking out 2 reports -2 here, while the
    // notice above gets 2.
    parent->FireChanged(behaviour ? ItemDropType::AIBehaviour : ItemDropType::AIRuleset, shortcut->ID(), 0, -quantity,
                        shortcut, showNotification, showConsole);
}

namespace {

/// Where a save of the older layout kept a kind's IDs ever added and its entries, and the save setting that said
/// whether it kept the entries.
struct OlderAILayout {
    const char* addedKey;
    const char* entriesKey;
    // A pointer to a member, so that the shared LoadGame can read its own kind's flag from the
    // settings object.
    bool SaveGameMenuSettings::*entriesKept;
};

/// Where a kind's definitions and slots are, and its older layout.
template <class Shortcut>
struct AIKind;

// The general template is declared without a body, so a kind that lacks a specialisation fails to
// compile instead of loading with wrong keys.
template <>
struct AIKind<AIBehaviourShortcut> {
    static constexpr OlderAILayout older{"addedAIBehaviours", "aiBehaviours", &SaveGameMenuSettings::aiBehaviours};
    static int Count() { return Qarn::AIBehaviours()->Count(); }
    static auto& Slots(Ref<Combatant> member) { return member->AI()->AIBehaviourSlot(); }
};

template <>
struct AIKind<AIRulesetShortcut> {
    static constexpr OlderAILayout older{"addedAIRulesets", "aiRulesets", &SaveGameMenuSettings::aiRulesets};
    static int Count() { return Qarn::AIRulesets()->Count(); }
    static auto& Slots(Ref<Combatant> member) { return member->AI()->AIRulesetSlot(); }
};

}  // namespace

template <class Shortcut>
int AIKindInventory<Shortcut>::MaxCount() {
    return AIKind<Shortcut>::Count();
}

template <class Shortcut>
int AIKindInventory<Shortcut>::CountEquipped(Ref<Combatant> member, int id) {
    // Equipped is tested first, so the content is read only from slots that report one.
    return AIKind<Shortcut>::Slots(member).CountIf(
        [&](const auto& slot) { return slot->Equipped() && slot->Content()->ID() == id; });
}

template <class Shortcut>
void AIKindInventory<Shortcut>::LoadGame(Ref<DataObject> data) {
    // Cleared before the null check, so loading without data leaves no entries behind.
    this->Clear();
    if (!data) {
        return;
    }
    // The presence of this array tells the two layouts apart. The base reads the current one, and
    // the rest of the method handles the older one.
    if (data->ContainsArray<Ref<DataObject>>("itemList")) {
        BaseInventoryCollection::LoadGame(data);
        return;
    }
    const OlderAILayout& older = AIKind<Shortcut>::older;
    List<int> added;
    // Restored whether or not the entries were kept, so that an ID added before the save does not
    // count as a first add again.
    if (data->Get(older.addedKey, added)) {
        this->addedItems.AddRange(added);
    }
    const SaveGameMenuSettings& saves = *Qarn::SaveGameMenu();
    if (saves.*older.entriesKept) {
        const int max = MaxCount();
        for (auto entryData : data->GetFileArray(older.entriesKey)) {
            auto entry = Make<Shortcut>();
            entry->LoadGame(entryData);
            // Entries without a definition are dropped: with 4 definitions, IDs 0 to 3 stay, and
            // -1 or 4 is left out.
            if (entry->ID() >= 0 && entry->ID() < max) {
                this->itemList.Add(entry);
                this->addedItems.AddUnique(entry->ID());
            }
        }
    }
    // The entries went straight into itemList, past the notices that set this flag after an add,
    // so it is set here for the next type query.
    this->dataChanged = true;
}

// The template's members are defined in this source file, so both kinds must be instantiated here
// for other sources to link to them. A new kind needs a line of its own.
template class AIKindInventory<AIBehaviourShortcut>;
template class AIKindInventory<AIRulesetShortcut>;

}  // namespace QarnFramework
