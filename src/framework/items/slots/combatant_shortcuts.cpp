/*
 * Keeps the shortcut slots of a combatant: several lists, one of them current, and with class
 * shortcuts a remembered set of lists for each class left behind. `Init` or `ChangeClass` makes
 * the lists by the settings of the class or combatant and the project, and the default assignments
 * then fill them. Changes of abilities, equipment or inventory lead to `UpdateShortcuts`, which
 * renews what the slots hold, while quantity changes only mark the shortcut display of the owner
 * as changed. A list listens to each inventory shortcut it stores, so a slot that is replaced or
 * emptied has to stop listening first.
 */
#include "framework/items/slots/combatant_shortcuts.h"

#include "engine/storage/input_limits.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/items/slots/shortcut_slot.h"

namespace QarnFramework {

QARN_CLASS(CombatantShortcutList, Managed) {
    QARN_HOLDS(owner, slots);
}

QARN_CLASS(CombatantShortcuts, Managed) {
    QARN_HOLDS(owner, activeShortcut, shortcutList, classShortcutList, defendShortcut, escapeShortcut, noneShortcut,
               gridMoveShortcut, gridOrientationShortcut, gridExamineShortcut);
}

namespace {

/// The slot settings that apply to a combatant: its class's with class shortcuts, else its own.
struct CombatantSlotSource {
    // `listCount` counts only while this is set; otherwise the project's count is used.
    bool ownListCount = false;
    int listCount = 1;
    // The replace switches leave the project's entries out; while off, the own entries are added
    // after them.
    bool replaceDefaults = false;
    List<Ref<ShortcutSlotAssignment>> defaults;
    bool replaceAutoAdd = false;
    List<Ref<AutoShortcutSlots>> autoAdd;
    bool replaceAutoArrange = false;
    List<Ref<AutoShortcutSlots>> autoArrange;
    QARN_TRACED(defaults, autoAdd, autoArrange);
};

// Serves both the class and the combatant settings, which offer the same field names. Null
// settings give the defaults above, and so the project's list count and entries.
template <class T>
CombatantSlotSource CombatantSlotSourceOf(const Ref<T>& settings) {
    if (!settings) {
        return {};
    }
    // The values are matched by position, so their order must stay that of the fields in
    // `CombatantSlotSource`.
    return {settings->ownShortcutListCount,           settings->shortcutListCount,
            settings->replaceDefaultShortcuts,        settings->defaultShortcut,
            settings->replaceDefaultAutoAddSlots,     settings->autoAddShortcuts,
            settings->replaceDefaultAutoArrangeSlots, settings->autoArrangeShortcuts};
}

/// The lists that a combatant keeps, each an object of its own: no more than `InputLimits::shortcutLists`, with a
/// warning.
int CombatantSlotListCount(const CombatantSlotSource& source) {
    // With a limit of 10, settings that ask for 12 lists get 10 and a warning, and settings that
    // ask for 3 get 3. A count of zero is passed on and leaves the combatant without lists.
    const int asked = source.ownListCount ? source.listCount : Qarn::ShortcutSettings()->shortcutListCount;
    const int most = Engine::Limits().shortcutLists;
    if (asked > most) {
        LogWarning("A combatant keeps " + ToString(most) +
                   " shortcut lists, the most that one keeps (shortcutLists), where its settings ask for " +
                   ToString(asked) + ".");
        return most;
    }
    return asked;
}

/// The project's entries first, unless replaced, then the own ones.
template <class T>
List<Ref<T>> CombatantSlotEntries(bool replace, const List<Ref<T>>& projectEntries, const List<Ref<T>>& own) {
    // Project entries A and B with an own entry C give A, B, C, or just C when replaced. The order
    // matters to `AutoAdd`, which stops at the first entry that takes the shortcut.
    List<Ref<T>> entries;
    if (!replace) {
        entries = projectEntries;
    }
    for (auto entry : own) {
        entries.Add(entry);
    }
    return entries;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// One list

Ref<IShortcut> CombatantShortcutList::Get(int index) {
    auto stored = slots.GetOr(index);
    if (stored.IsNull()) {
        return {};
    }
    auto renewed = ShortcutHelper::GetRenewedShortcut(owner, stored);
    // A renewed shortcut takes the place of the stored one, and the listening moves along with it.
    // If nothing can be renewed, the caller gets null but the slot keeps its shortcut; removing it
    // is left to `UpdateShortcuts`.
    if (!renewed.IsNull() && !(renewed == stored)) {
        StopListening(stored);
        slots.Set(index, renewed);
        Listen(renewed);
    }
    return renewed;
}

void CombatantShortcutList::Set(int index, Ref<IShortcut> shortcut) {
    // Setting null empties the slot. The key is removed instead of storing null, because
    // `Contains` reads the class of each stored shortcut without a null test.
    if (shortcut.IsNull()) {
        if (auto stored = slots.GetOr(index); !stored.IsNull()) {
            StopListening(stored);
            slots.Remove(index);
        }
    } else {
        Store(index, shortcut);
    }
    MarkOwnerChanged();
}

// Gives what is stored without renewing it, so unlike `Get` it never changes the slot.
Ref<IShortcut> CombatantShortcutList::GetCurrentShortcut(int index) {
    return slots.GetOr(index);
}

// A filled slot is not enough: the owner must also be able to have the shortcut assigned at this
// moment.
bool CombatantShortcutList::HasShortcut(int index) {
    auto stored = slots.GetOr(index);
    return !stored.IsNull() && ShortcutHelper::CanAssignShortcutSlot(owner, stored);
}

bool CombatantShortcutList::Contains(Ref<IShortcut> shortcut) {
    if (shortcut.IsNull()) {
        return false;
    }
    const auto& kind = As<Managed>(shortcut)->GetClassInfo();
    for (auto stored : slots.Values()) {
        if (stored == shortcut) {
            return true;
        }
        // A different object also counts when its id matches and the class test passes. The id
        // alone would not do, since shortcuts of different kinds can share a number. The class
        // test runs one way, from the shortcut asked for to the stored one.
        if (kind.IsA(As<Managed>(stored)->GetClassInfo()) && stored->ID() == shortcut->ID()) {
            return true;
        }
    }
    return false;
}

void CombatantShortcutList::UpdateShortcuts() {
    bool keepUnavailable = Qarn::ShortcutSettings()->keepUnavailableShortcuts;
    bool changed = false;
    for (int index : slots.Keys()) {
        auto stored = slots.GetOr(index);
        auto renewed = ShortcutHelper::GetRenewedShortcut(owner, stored);
        // Nothing to renew, so the slot and its listener stay as they are.
        if (renewed == stored) {
            continue;
        }
        if (!renewed.IsNull()) {
            StopListening(stored);
            slots.Set(index, renewed);
            Listen(renewed);
            changed = true;
        } else if (!keepUnavailable) {
            // The shortcut is no longer available and the settings do not keep such entries, so
            // the slot becomes empty.
            StopListening(stored);
            slots.Remove(index);
            changed = true;
        } else if (!stored.IsNull() && stored->Quantity() > 0) {
            // The slot keeps what is no longer held, shown as none left.
            StopListening(stored);
            // Listening is off while the quantity is set, so this list does not react to its own
            // change. The test for a quantity above zero makes this happen once: the next update
            // finds 0 and reports no change.
            stored->SetQuantity(0);
            Listen(stored);
            changed = true;
        }
    }
    // One mark covers all slots that changed, and an update without changes causes none.
    if (changed) {
        MarkOwnerChanged();
    }
}

void CombatantShortcutList::Clear() {
    for (auto stored : slots.Values()) {
        // The shortcuts may live on elsewhere, so each must let go of this list before the slots
        // are dropped.
        StopListening(stored);
    }
    slots.Clear();
}

void CombatantShortcutList::RegisterChanges(int index) {
    Listen(slots.GetOr(index));
}

void CombatantShortcutList::UnregisterChanges(int index) {
    StopListening(slots.GetOr(index));
}

void CombatantShortcutList::QuantityChanged(Ref<IShortcut> /*shortcut*/) {
    MarkOwnerChanged();
}

Ref<DataObject> CombatantShortcutList::SaveGame() {
    auto data = Make<DataObject>();
    // Each slot is saved under its index as text, so slot 3 becomes "3". Empty slots are left out,
    // and gaps between the indices survive a load.
    for (auto [index, shortcut] : slots) {
        if (!shortcut.IsNull()) {
            data->Set(std::to_string(index), shortcut->SaveGame());
        }
    }
    return data;
}

void CombatantShortcutList::LoadGame(Ref<DataObject> data) {
    slots.Clear();
    if (!data) {
        return;
    }
    for (auto [key, value] : data->GetDataCopy<Ref<DataObject>>()) {
        auto index = ParseInt(key);
        auto shortcut = ShortcutHelper::Load(value);
        // A key that is no number or a shortcut that cannot be loaded costs only its own slot; the
        // rest still loads.
        if (!index || shortcut.IsNull()) {
            continue;
        }
        // An ability link finds its ability through the owner, so this has to come before the
        // update below, which tests whether the shortcut can be renewed.
        if (auto link = As<AbilityLinkShortcut>(shortcut)) {
            link->UpdateAbility(owner);
        }
        slots.Set(*index, shortcut);
        Listen(shortcut);
    }
    // The save may hold things that the owner no longer has, so the loaded slots go through the
    // same renewal as after any change.
    UpdateShortcuts();
}

void CombatantShortcutList::MarkOwnerChanged() {
    // A list can change before its owner has a UI, for example while defaults are assigned or a
    // game loads; there is nothing to mark then.
    if (owner && !owner->UI().IsNull()) {
        owner->UI()->MarkChangeShortcuts();
    }
}

void CombatantShortcutList::Store(int index, Ref<IShortcut> shortcut) {
    // The old shortcut is released before it is overwritten. Storing the same shortcut again takes
    // the handler off and adds it once, so it is not called twice for one change.
    if (auto stored = slots.GetOr(index); !stored.IsNull()) {
        StopListening(stored);
    }
    slots.Set(index, shortcut);
    Listen(shortcut);
}

// Only inventory shortcuts report their quantity; others pass through without effect. Each call
// must be matched by one of `StopListening` with the same binding.
void CombatantShortcutList::Listen(Ref<IShortcut> shortcut) {
    if (auto inventoryShortcut = As<IInventoryShortcut>(shortcut)) {
        inventoryShortcut->QuantityChanged() += QARN_BIND(this, QuantityChanged);
    }
}

void CombatantShortcutList::StopListening(Ref<IShortcut> shortcut) {
    if (auto inventoryShortcut = As<IInventoryShortcut>(shortcut)) {
        inventoryShortcut->QuantityChanged() -= QARN_BIND(this, QuantityChanged);
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// The lists of a combatant

namespace {

// With class shortcuts the combatant's own slot settings are not used at all, not even when there
// is no class; the project's settings then apply alone.
CombatantSlotSource CombatantSlotSourceFor(Ref<Combatant> owner, Ref<Class> currentClass) {
    if (owner->Setting()->useClassShortcuts) {
        return CombatantSlotSourceOf(currentClass);
    }
    return CombatantSlotSourceOf(owner->Setting());
}

List<Ref<CombatantShortcutList>> CombatantShortcutNewLists(Ref<Combatant> owner, int count) {
    List<Ref<CombatantShortcutList>> lists;
    for (int i = 0; i < count; i++) {
        lists.Add(Make<CombatantShortcutList>(owner));
    }
    return lists;
}

void CombatantShortcutAssignDefaults(Ref<Combatant> owner, const CombatantSlotSource& source) {
    for (auto assignment :
         CombatantSlotEntries(source.replaceDefaults, Qarn::ShortcutSettings()->defaultShortcut, source.defaults)) {
        if (assignment) {
            assignment->Assign(owner);
        }
    }
}

}  // namespace

void CombatantShortcuts::Init(Ref<Class> currentClass, bool assignDefault) {
    if (owner->Setting()->useClassShortcuts) {
        // Lists already remembered for this class come back with their contents, so neither the
        // count nor the defaults are applied to them again.
        if (auto known = classShortcutList.Find(owner->Class()->ID())) {
            shortcutList = *known;
            return;
        }
    }
    auto source = CombatantSlotSourceFor(owner, currentClass);
    // The lists must be in place before the defaults, because an assignment is given only the
    // owner and has to reach the slots through it.
    shortcutList = CombatantShortcutNewLists(owner, CombatantSlotListCount(source));
    if (assignDefault) {
        CombatantShortcutAssignDefaults(owner, source);
    }
}

// Expects the owner to have the new class already, since the lookup uses the owner's class id. On
// a change from class 2 to class 5 the present lists are kept under 2 and those of 5 are looked
// up; a first visit to 5 makes new lists with defaults, and a return to 2 finds the old ones.
void CombatantShortcuts::ChangeClass(int prevClassID, Ref<Class> newClass) {
    if (!owner->Setting()->useClassShortcuts) {
        return;
    }
    classShortcutList.Set(prevClassID, shortcutList);
    if (auto known = classShortcutList.Find(owner->Class()->ID())) {
        shortcutList = *known;
        return;
    }
    auto source = CombatantSlotSourceOf(newClass);
    shortcutList = CombatantShortcutNewLists(owner, CombatantSlotListCount(source));
    CombatantShortcutAssignDefaults(owner, source);
}

// Empties the current lists but keeps the list objects, so their number stays the same; the lists
// of other classes are forgotten.
void CombatantShortcuts::Clear() {
    for (auto list : shortcutList) {
        list->Clear();
    }
    classShortcutList.Clear();
}

void CombatantShortcuts::RegisterChanges() {
    // A combatant registers when it joins a group and again at the end of its set-up: listen once, or a later
    // unregistering leaves its group's inventory holding it.
    UnregisterChanges();
    owner->Abilities()->AbilitiesChanged() += QARN_BIND(this, CombatantStatusChanged);
    owner->Equipment()->Changed() += QARN_BIND(this, CombatantStatusChanged);
    if (auto inventory = owner->Inventory()) {
        inventory->Changed() += QARN_BIND(this, UpdateShortcuts);
    }
}

// Also runs before the first registration, so taking off a handler that was never added has to be
// harmless. It uses the inventory that the owner has now, and must therefore run before the owner
// moves to a group with another one.
void CombatantShortcuts::UnregisterChanges() {
    owner->Abilities()->AbilitiesChanged() -= QARN_BIND(this, CombatantStatusChanged);
    owner->Equipment()->Changed() -= QARN_BIND(this, CombatantStatusChanged);
    if (auto inventory = owner->Inventory()) {
        inventory->Changed() -= QARN_BIND(this, UpdateShortcuts);
    }
}

void CombatantShortcuts::CombatantStatusChanged(Ref<Combatant> combatant) {
    if (combatant == owner) {
        UpdateShortcuts();
    }
}

// Renews the lists in use and the shared ones of the group, but not those remembered for other
// classes.
void CombatantShortcuts::UpdateShortcuts() {
    for (auto list : shortcutList) {
        list->UpdateShortcuts();
    }
    if (owner->HasGroup()) {
        owner->Group()->Shortcuts()->UpdateShortcuts();
    }
}

void CombatantShortcuts::DisableActive() {
    if (activeShortcut.IsNull()) {
        return;
    }
    // The target selection belongs to the active shortcut, so it is ended before the shortcut is
    // cleared.
    if (auto menu = owner->Battle()->BattleMenu()) {
        menu->StopTargetSelection();
    }
    activeShortcut = {};
}

// A change of class can leave `shortcutIndex` beyond the new lists; the first list then stands in.
// The result is null only when there are no lists.
Ref<CombatantShortcutList> CombatantShortcuts::Current() {
    if (shortcutIndex >= 0 && shortcutIndex < shortcutList.Count()) {
        return shortcutList[shortcutIndex];
    }
    return shortcutList.IsEmpty() ? Ref<CombatantShortcutList>() : shortcutList[0];
}

// An index outside the lists, such as -1, means the current list.
Ref<CombatantShortcutList> CombatantShortcuts::GetList(int index) {
    if (index >= 0 && index < shortcutList.Count()) {
        return shortcutList[index];
    }
    return Current();
}

void CombatantShortcuts::ChangeList(int change, bool loop) {
    int count = shortcutList.Count();
    // With 3 lists and index 2, a change of 1 gives 0 with `loop` and stays at 2 without. A larger
    // step is not carried over: a change of 2 with `loop` also gives 0, not 1.
    int index = shortcutIndex + change;
    if (index < 0) {
        index = loop ? count - 1 : 0;
    } else if (index >= count) {
        index = loop ? 0 : count - 1;
    }
    // Without lists `count - 1` is -1, which is raised to 0 here.
    shortcutIndex = std::max(index, 0);
    owner->UI()->MarkChangeShortcuts();
}

void CombatantShortcuts::SetList(int index) {
    // With 3 lists, 7 becomes 2 and -4 becomes 0. The upper bound is applied first, so that an
    // empty set of lists ends at 0 and not at -1.
    shortcutIndex = std::max(std::min(index, shortcutList.Count() - 1), 0);
    owner->UI()->MarkChangeShortcuts();
}

void CombatantShortcuts::AutoAdd(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
    if (shortcut.IsNull() || !(combatant == owner)) {
        return;
    }
    // The first entry that takes the shortcut ends the search, so it is added once at most.
    for (auto entry : AutoAddSlots()) {
        if (entry && entry->AutoAdd(owner, shortcut)) {
            return;
        }
    }
}

// Every entry gets its turn here, unlike in `AutoAdd`.
void CombatantShortcuts::AutoArrange() {
    for (auto entry : AutoArrangeSlots()) {
        if (entry) {
            entry->AutoArrange(owner);
        }
    }
}

// The entries are put together on each call, so a change of class takes effect without any further
// step.
List<Ref<AutoShortcutSlots>> CombatantShortcuts::AutoAddSlots() {
    auto source = CombatantSlotSourceFor(owner, owner->Class()->Current());
    return CombatantSlotEntries(source.replaceAutoAdd, Qarn::ShortcutSettings()->autoAddShortcuts, source.autoAdd);
}

List<Ref<AutoShortcutSlots>> CombatantShortcuts::AutoArrangeSlots() {
    auto source = CombatantSlotSourceFor(owner, owner->Class()->Current());
    return CombatantSlotEntries(source.replaceAutoArrange, Qarn::ShortcutSettings()->autoArrangeShortcuts,
                                source.autoArrange);
}

// Made on first use and then handed out again, so the combatant has one such object to compare
// against. The three getters below work the same way.
Ref<QarnFramework::DefendShortcut> CombatantShortcuts::DefendShortcut() {
    if (defendShortcut.IsNull()) {
        defendShortcut = Make<QarnFramework::DefendShortcut>();
    }
    return defendShortcut;
}

Ref<QarnFramework::EscapeShortcut> CombatantShortcuts::EscapeShortcut() {
    if (escapeShortcut.IsNull()) {
        escapeShortcut = Make<QarnFramework::EscapeShortcut>();
    }
    return escapeShortcut;
}

Ref<QarnFramework::NoneShortcut> CombatantShortcuts::NoneShortcut() {
    if (noneShortcut.IsNull()) {
        noneShortcut = Make<QarnFramework::NoneShortcut>();
    }
    return noneShortcut;
}

Ref<QarnFramework::GridExamineShortcut> CombatantShortcuts::GridExamineShortcut() {
    if (gridExamineShortcut.IsNull()) {
        gridExamineShortcut = Make<QarnFramework::GridExamineShortcut>();
    }
    return gridExamineShortcut;
}

// ---------------------------------------------------------------------------------------------------------------------
// Saving

namespace {

List<Ref<DataObject>> CombatantShortcutListsSave(const List<Ref<CombatantShortcutList>>& lists) {
    List<Ref<DataObject>> saved;
    for (auto list : lists) {
        saved.Add(list->SaveGame());
    }
    return saved;
}

}  // namespace

Ref<DataObject> CombatantShortcuts::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("shortcutList", CombatantShortcutListsSave(shortcutList));
    auto perClass = Make<DataObject>();
    // Holds the lists stored by `ChangeClass`, under the class id as text.
    for (auto [classID, lists] : classShortcutList) {
        perClass->Set(std::to_string(classID), CombatantShortcutListsSave(lists));
    }
    data->Set("cshortcutList", perClass);
    return data;
}

void CombatantShortcuts::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // Every combatant saves its shortcuts with these keys.
    static const DataKey kSingle("shortcuts");
    static const DataKey kLists("shortcutList");
    static const DataKey kPerClass("cshortcutList");
    if (auto single = data->GetFile(kSingle)) {
        // The oldest layout held one list.
        if (!shortcutList.IsEmpty()) {
            shortcutList[0]->LoadGame(single);
        }
        return;
    }
    if (List<Ref<DataObject>> saved; data->Get(kLists, saved)) {
        // Loads into the lists that `Init` made, so it has to run after that. With 4 saved lists
        // and 3 present, the fourth is dropped; with 2 saved and 3 present, the third keeps what
        // it holds.
        for (int i = 0; i < saved.Count() && i < shortcutList.Count(); i++) {
            shortcutList[i]->LoadGame(saved[i]);
        }
    }
    if (auto perClass = data->GetFile(kPerClass)) {
        for (auto [key, saved] : perClass->GetArrayDataCopy<Ref<DataObject>>()) {
            auto classID = ParseInt(key);
            if (!classID) {
                continue;
            }
            // Lists of other classes do not exist yet, so they are made here, as many as were
            // saved for that class.
            auto lists = CombatantShortcutNewLists(owner, saved.Count());
            for (int i = 0; i < saved.Count(); i++) {
                lists[i]->LoadGame(saved[i]);
            }
            classShortcutList.Set(*classID, lists);
        }
    }
}

}  // namespace QarnFramework
