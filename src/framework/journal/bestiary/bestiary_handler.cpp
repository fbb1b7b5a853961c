/*
 * Builds up the player's knowledge of enemies from battle reports, direct changes and saved games,
 * and answers the menus' questions about it. A report passes Teaches first, then Learn or
 * LearnAttribute finds or makes the entry by its key, unlocks parts and announces the progress.
 * SetComplete, AddBlank and Remove change entries without those battle checks. The menu queries
 * share six lists derived from the entries, which UpdateLists rebuilds when dataChanged is set, so
 * a change to the entries has to be followed by MarkDataChanged. BestiaryLearnSetting forwards to
 * the running game's bestiary.
 */
#include "framework/journal/bestiary/bestiary_handler.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(BestiaryLearnSetting, BaseData) {
    QARN_STORED_WITH(combatantID, Id(QarnDataType::Combatant));
    QARN_STORED_WITH(classID, Id(QarnDataType::Class));
    QARN_STORED(level, classLevel);
    QARN_MEANS(combatantID, "The combatant whose entry is meant.");
    QARN_MEANS(classID, "Where the bestiary keeps classes apart, the class of the entry.");
    QARN_MEANS(level, "Where the bestiary keeps levels apart, the level of the entry.");
    QARN_MEANS(classLevel, "Where the bestiary keeps levels apart, the class level of the entry.");
}

QARN_CLASS(BestiaryHandler, JournalHandler) {
    QARN_HOLDS(settings, information);
}

namespace {

// Marks the entry as new content only when AddArea reports the area as added, so meeting an enemy
// again in a known area raises no mark.
void AddMetArea(Ref<BestiaryEntry> entry, int area) {
    if (entry->AddArea(area)) {
        MarkNewContent::Bestiary()->MarkEachAdd(entry);
    }
}

// An area that is not in the registry counts as type 0, so its type still lands in the lists as 0.
int AreaTypeOf(int areaID) {
    auto area = Qarn::Areas()->Get(areaID);
    return area ? area->typeID : 0;
}

bool IsSubCombatantType(int type, int parent) {
    auto setting = Qarn::CombatantTypes()->Get(type);
    return setting && setting->IsSubTypeOf(parent);
}

bool IsSubAreaType(int type, int parent) {
    auto setting = Qarn::AreaTypes()->Get(type);
    return setting && setting->IsSubTypeOf(parent);
}

// With checkParent, a listed type below typeID counts too. If the list is {5} and 5 is a subtype
// of 2, asking for 2 gives true with checkParent and false without. The listed type goes in as the
// child, so swapping the arguments would look for parents instead.
bool CheckType(bool checkParent, int typeID, const List<int>& list, bool (*isSubType)(int, int)) {
    if (list.Contains(typeID)) {
        return true;
    }
    if (checkParent) {
        for (int type : list) {
            if (isSubType(type, typeID)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

BestiaryHandler::BestiaryHandler() {
    Clear();
}

// Takes the settings anew as well as emptying the data, which is why the constructor and LoadGame
// both go through here.
void BestiaryHandler::Clear() {
    settings = Qarn::GameSettings()->bestiary;
    information.Clear();
    areas.Clear();
    areaTypes.Clear();
    combatantTypes.Clear();
    newAreas.Clear();
    newAreaTypes.Clear();
    newCombatantTypes.Clear();
    MarkDataChanged(/*fireChanged=*/true);
}

// Also covers missing settings, so code that has passed this test may use settings without a check
// of its own.
bool BestiaryHandler::Used() const {
    return settings && settings->useBestiary;
}

bool BestiaryHandler::UseInBattleAI() const {
    return Used() && settings->useInBattleAI;
}

// Keys

std::string BestiaryHandler::CreateKey(int combatantID, int classID, int level, int classLevel) const {
    // For combatant 3, class 2, level 10 and class level 1 this gives "3-2-10-1" with separation
    // and "3" without. The two forms never match, so entries made under one setting are not found
    // under the other.
    if (settings && settings->separation) {
        return std::to_string(combatantID) + "-" + std::to_string(classID) + "-" + std::to_string(level) + "-" +
               std::to_string(classLevel);
    }
    return std::to_string(combatantID);
}

// Reads the class and levels the combatant has now, so with separation a level gained leads to
// another entry. The combatant must not be null.
std::string BestiaryHandler::CreateKey(Ref<Combatant> combatant) const {
    return CreateKey(combatant->ID(), combatant->Class()->ID(), combatant->Status()->Level(),
                     combatant->Class()->Level());
}

bool BestiaryHandler::IsComplete(const std::string& key) const {
    // An unknown key counts as not complete, which lets Learn go on and make the entry.
    auto entry = GetEntry(key);
    return entry && entry->IsComplete();
}

// Learning in battle

bool BestiaryHandler::Teaches(Ref<Combatant> combatant) const {
    // Passing this test also promises the callers that settings and combatant are present. Learn
    // and LearnAttribute rely on it before they build a key.
    if (!Used() || !combatant || combatant->Setting()->noBestiaryEntry) {
        return false;
    }
    auto group = Qarn::Game()->ActiveGroup();
    // Enmity is judged against the leader alone. Without an active group or a leader nothing is
    // learned.
    auto leader = group ? group->Leader() : Ref<Combatant>();
    return leader && combatant->IsEnemy(leader);
}

void BestiaryHandler::Encounter(Ref<Combatant> combatant) {
    Learn(combatant, BestiaryLearnType::Encounter);
}

void BestiaryHandler::Attack(Ref<Combatant> combatant) {
    Learn(combatant, BestiaryLearnType::Attack);
}

void BestiaryHandler::AttackedBy(Ref<Combatant> combatant) {
    Learn(combatant, BestiaryLearnType::AttackedBy);
}

void BestiaryHandler::Killed(Ref<Combatant> combatant) {
    Learn(combatant, BestiaryLearnType::Death);
}

// Unlocks the parts whose learnOn equals the moment, then checks for completion, announces and, on
// an encounter, records the area. There are three ways out after the Teaches test, and each one
// calls recordArea, so no encounter loses its area.
void BestiaryHandler::Learn(Ref<Combatant> combatant, BestiaryLearnType moment) {
    if (!Teaches(combatant)) {
        return;
    }
    const std::string key = CreateKey(combatant);
    const bool encounter = moment == BestiaryLearnType::Encounter;
    // Works by key and not by entry, because entry can still be null here while the bestiary
    // already knows the key. Has to run after a new entry is stored, or AddArea would find nothing
    // to add the area to.
    const auto recordArea = [&] {
        if (encounter) {
            AddArea(key, Qarn::Game()->AreaID());
        }
    };
    // A complete entry has nothing left to learn, but it still gathers new areas. Leaving here
    // also keeps the completed notification from showing again on later moments.
    if (IsComplete(key)) {
        recordArea();
        return;
    }
    bool changed = false;
    // Without automatic entries a known entry, too, takes part only once this moment teaches it something.
    Ref<BestiaryEntry> entry;
    if (settings->autoAddEntry) {
        entry = AddNew(key);
    }
    // A combatant that cannot be scanned teaches no parts. With autoAddEntry it still gets its
    // entry, only without knowledge.
    if (!combatant->Setting()->notScanable) {
        // Each part that this moment teaches makes the entry first.
        const auto part = [&](const auto& partSettings) {
            if (partSettings->learnOn != moment) {
                return false;
            }
            if (!entry) {
                entry = AddNew(key);
            }
            return true;
        };
        // The call to part has to stand first in these conditions: with autoAddEntry off, entry is
        // null until part has returned true.
        if (part(settings->statusValue) && !entry->status->statusValues) {
            entry->status->statusValues = true;
            changed = true;
        }
        if (part(settings->equipment) && !entry->status->equipment) {
            entry->status->equipment = true;
            changed = true;
        }
        // Attacks teach attack attributes, and being attacked defence attributes, one at a time as they are used.
        if (moment != BestiaryLearnType::Attack && part(settings->attackAttribute)) {
            // Reached on an encounter, on being attacked or on death, where no single attribute is
            // at hand, so the whole set is learned at once. With learnOn set to Attack,
            // LearnAttribute does the work instead.
            entry->status->SetAllAttackAttributes(true, changed);
        }
        if (moment != BestiaryLearnType::AttackedBy && part(settings->defenceAttribute)) {
            entry->status->SetAllDefenceAttributes(true, changed);
        }
        // Has no exception for a moment, unlike the two parts above: which defence attributes
        // exist is learned in one go, even on AttackedBy.
        if (part(settings->defenceAttributeID)) {
            entry->status->SetAllDefenceAttributeIDs(true, changed);
        }
    }
    // Happens with autoAddEntry off when the moment taught nothing. A known entry is not looked up
    // in that case, yet an encounter still adds its area through the key.
    if (!entry) {
        recordArea();
        return;
    }
    // A part that was known before leaves changed false, so repeated attacks do not mark the entry
    // as new content again.
    if (changed) {
        entry->SetStatusChanged();
        MarkNewContent::Bestiary()->MarkEachChange(entry);
    }
    // Must come before AnnounceProgress, which reads the completion. Complete entries left above,
    // so one that is complete afterwards has become so in this very call.
    entry->CheckComplete();
    // An encounter is left out because AddArea, called by recordArea at the end, marks the data
    // itself. Marking here too would do it twice for one event.
    if (!encounter) {
        MarkDataChanged(/*fireChanged=*/true);
    }
    AnnounceProgress(entry, changed);
    recordArea();
}

void BestiaryHandler::SetAttackAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID) {
    LearnAttribute(combatant, attributeID, subAttributeID, /*defence=*/false);
}

void BestiaryHandler::SetDefenceAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID) {
    LearnAttribute(combatant, attributeID, subAttributeID, /*defence=*/true);
}

// Learns a single attribute as it is used, the counterpart to the two cases that Learn leaves out.
// Nothing happens when the part is learned at another moment, since Learn then unlocks the whole
// set.
void BestiaryHandler::LearnAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID, bool defence) {
    if (!Teaches(combatant)) {
        return;
    }
    const bool learnedHere = defence ? settings->defenceAttribute->learnOn == BestiaryLearnType::AttackedBy
                                     : settings->attackAttribute->learnOn == BestiaryLearnType::Attack;
    const std::string key = CreateKey(combatant);
    if (!learnedHere || IsComplete(key)) {
        return;
    }
    // The entry is made here whatever autoAddEntry says, as the moment has already been matched to
    // the part.
    auto entry = AddNew(key);
    bool changed = false;
    if (!combatant->Setting()->notScanable) {
        changed = defence ? entry->status->SetDefenceAttribute(attributeID, subAttributeID, true)
                          : entry->status->SetAttackAttribute(attributeID, subAttributeID, true);
    }
    if (changed) {
        entry->SetStatusChanged();
        MarkNewContent::Bestiary()->MarkEachChange(entry);
    }
    entry->CheckComplete();
    MarkDataChanged(/*fireChanged=*/true);
    AnnounceProgress(entry, changed);
}

// Completion wins over an update: an entry that learns its last part shows one notification, not
// two. Callers must have turned away entries that were complete before, or the completed
// notification would repeat with each report.
void BestiaryHandler::AnnounceProgress(Ref<BestiaryEntry> entry, bool changed) {
    // The entry's stand-in is built only for a notification that is due.
    if (entry->IsComplete()) {
        settings->entryCompletedNotification->Show(entry->GetCombatant());
    } else if (changed) {
        settings->entryUpdatedNotification->Show(entry->GetCombatant());
    }
}

// Direct changes

Ref<BestiaryEntry> BestiaryHandler::AddNew(const std::string& key) {
    // A known entry comes back untouched, with no mark and no notification, so callers can use
    // this as find-or-make.
    if (auto known = GetEntry(key)) {
        return known;
    }
    auto entry = Make<BestiaryEntry>(key);
    // Stored before it is marked and announced, so a lookup by key made from there on finds it.
    // MarkDataChanged is left to the caller, and the menu lists stay as they were until it is
    // called. Settings must be present, which the callers here have tested through Used or
    // Teaches.
    information.Set(key, entry);
    entry->SetStatusChanged();
    MarkNewContent::Bestiary()->MarkFirstAdd(entry);
    settings->entryAddedNotification->Show(entry->GetCombatant());
    return entry;
}

void BestiaryHandler::AddArea(const std::string& key, int area) {
    // An unknown key makes no entry. The data is marked as changed either way, and Learn counts on
    // that for encounters.
    if (auto entry = GetEntry(key)) {
        AddMetArea(entry, area);
    }
    MarkDataChanged(/*fireChanged=*/true);
}

void BestiaryHandler::SetComplete(int combatantID, int classID, int level, int classLevel, const List<int>& areaIDs,
                                  bool ignoreNotScanable, bool ignoreNoEntry) {
    auto setting = Qarn::Combatants()->Get(combatantID);
    if (!setting) {
        return;
    }
    // A combatant that cannot be scanned gets a blank entry in place of a complete one, unless
    // ignoreNotScanable is set. AddBlank then tests noBestiaryEntry itself, so both branches
    // respect it.
    if (!ignoreNotScanable && setting->notScanable) {
        AddBlank(combatantID, classID, level, classLevel, areaIDs, ignoreNoEntry);
    } else if (ignoreNoEntry || !setting->noBestiaryEntry) {
        SetComplete(CreateKey(combatantID, classID, level, classLevel), areaIDs);
    }
}

void BestiaryHandler::SetComplete(Ref<Combatant> combatant, const List<int>& areaIDs, bool ignoreNotScanable,
                                  bool ignoreNoEntry) {
    if (!combatant) {
        return;
    }
    auto setting = combatant->Setting();
    // Follows the same choice as the overload by IDs, but takes the setting and the key from the
    // combatant itself.
    if (!ignoreNotScanable && setting->notScanable) {
        AddBlank(combatant, areaIDs, ignoreNoEntry);
    } else if (ignoreNoEntry || !setting->noBestiaryEntry) {
        SetComplete(CreateKey(combatant), areaIDs);
    }
}

// Raises a known entry to complete as well as a new one, whereas AddBlank leaves known entries
// alone. A new entry shows the added notification through AddNew; the completed one is not shown
// from here.
void BestiaryHandler::SetComplete(const std::string& key, const List<int>& areaIDs) {
    if (!Used()) {
        return;
    }
    auto entry = AddNew(key);
    for (int area : areaIDs) {
        // Goes to the entry directly and not through AddMetArea, so these areas do not call
        // MarkEachAdd.
        entry->AddArea(area);
    }
    entry->SetIsComplete(true);
    MarkDataChanged(/*fireChanged=*/true);
}

void BestiaryHandler::AddBlank(int combatantID, int classID, int level, int classLevel, const List<int>& areaIDs,
                               bool ignoreNoEntry) {
    auto setting = Qarn::Combatants()->Get(combatantID);
    // An ID without a combatant is dropped here, so no key is built for it.
    if (setting && (ignoreNoEntry || !setting->noBestiaryEntry)) {
        AddBlank(CreateKey(combatantID, classID, level, classLevel), areaIDs);
    }
}

void BestiaryHandler::AddBlank(Ref<Combatant> combatant, const List<int>& areaIDs, bool ignoreNoEntry) {
    if (combatant && (ignoreNoEntry || !combatant->Setting()->noBestiaryEntry)) {
        AddBlank(CreateKey(combatant), areaIDs);
    }
}

void BestiaryHandler::AddBlank(const std::string& key, const List<int>& areaIDs) {
    // A known entry keeps what it has, and the given areas are not added to it either.
    if (!Used() || IsKnown(key)) {
        return;
    }
    auto entry = AddNew(key);
    for (int area : areaIDs) {
        entry->AppendArea(area);
    }
    MarkDataChanged(/*fireChanged=*/true);
}

void BestiaryHandler::Remove(const std::string& key) {
    if (!Used()) {
        return;
    }
    // This reference keeps the entry alive after it leaves the map, because the notification below
    // still needs its combatant.
    auto entry = GetEntry(key);
    if (!entry) {
        return;
    }
    information.Remove(key);
    MarkDataChanged(/*fireChanged=*/true);
    settings->entryRemovedNotification->Show(entry->GetCombatant());
}

// The lists of the menus

void BestiaryHandler::UpdateLists() {
    // Makes repeated queries cheap: the lists are rebuilt once after a change, and further calls
    // return here until the next one.
    if (!dataChanged) {
        return;
    }
    areas.Clear();
    areaTypes.Clear();
    combatantTypes.Clear();
    newAreas.Clear();
    newAreaTypes.Clear();
    newCombatantTypes.Clear();
    for (auto [key, entry] : information) {
        const int type = entry->TypeID();
        combatantTypes.AddUnique(type);
        // A new type needs a changed status too. An entry that is new only for an area it gained
        // shows up under the new areas below, not under the new types.
        if (entry->IsNewContent() && entry->StatusChanged()) {
            newCombatantTypes.AddUnique(type);
        }
        for (int area : entry->areaIDs) {
            // The type is looked up only when the area is first seen. For entries with areas {4,
            // 7} and {7}, areas becomes {4, 7} and the type of 7 is fetched once.
            if (areas.AddUnique(area)) {
                areaTypes.AddUnique(AreaTypeOf(area));
            }
        }
        if (entry->IsNewContent()) {
            for (int area : entry->NewAreaIDs()) {
                if (newAreas.AddUnique(area)) {
                    newAreaTypes.AddUnique(AreaTypeOf(area));
                }
            }
        }
    }
    dataChanged = false;
}

List<Ref<BestiaryEntry>> BestiaryHandler::GetEntriesByArea(int areaID) {
    List<Ref<BestiaryEntry>> list;
    GetEntriesByArea(areaID, list);
    return list;
}

// Adds to the caller's list without clearing it, so results of several calls can be gathered in
// one list.
void BestiaryHandler::GetEntriesByArea(int areaID, List<Ref<BestiaryEntry>>& list) {
    UpdateLists();
    // Spares the walk through the entries when none of them has the area.
    if (areaID != -1 && !areas.Contains(areaID)) {
        return;
    }
    for (auto [key, entry] : information) {
        if (areaID == -1 || entry->areaIDs.Contains(areaID)) {
            list.Add(entry);
        }
    }
}

List<Ref<BestiaryEntry>> BestiaryHandler::GetEntriesByType(bool checkParent, int typeID) {
    List<Ref<BestiaryEntry>> list;
    GetEntriesByType(checkParent, typeID, list);
    return list;
}

void BestiaryHandler::GetEntriesByType(bool checkParent, int typeID, List<Ref<BestiaryEntry>>& list) {
    UpdateLists();
    // The shortcut holds only without checkParent. combatantTypes has the entries' own types, so a
    // parent can be missing from it although entries of its subtypes exist.
    if (typeID != -1 && !checkParent && !combatantTypes.Contains(typeID)) {
        return;
    }
    for (auto [key, entry] : information) {
        const int type = entry->TypeID();
        if (typeID == -1 || type == typeID || (checkParent && IsSubCombatantType(type, typeID))) {
            list.Add(entry);
        }
    }
}

List<int> BestiaryHandler::GetCombatantTypes(int parentType) {
    UpdateLists();
    List<int> list;
    // What is added for parentType is up to the setting of each type met. Types without a setting
    // add nothing.
    for (int type : combatantTypes) {
        if (auto setting = Qarn::CombatantTypes()->Get(type)) {
            setting->AddTypeToList(parentType, list);
        }
    }
    return list;
}

List<int> BestiaryHandler::GetAreaTypes(int parentType) {
    UpdateLists();
    List<int> list;
    for (int type : areaTypes) {
        if (auto setting = Qarn::AreaTypes()->Get(type)) {
            setting->AddTypeToList(parentType, list);
        }
    }
    return list;
}

List<int> BestiaryHandler::GetAreas() {
    UpdateLists();
    return areas;
}

List<Ref<Area>> BestiaryHandler::GetAreasByType(bool checkParent, int typeID) {
    List<Ref<Area>> list;
    GetAreasByType(checkParent, typeID, list);
    return list;
}

void BestiaryHandler::GetAreasByType(bool checkParent, int typeID, List<Ref<Area>>& list) {
    UpdateLists();
    // As in GetEntriesByType, a parent type may be absent from areaTypes, so the shortcut is not
    // taken with checkParent.
    if (typeID != -1 && !checkParent && !areaTypes.Contains(typeID)) {
        return;
    }
    for (int areaID : areas) {
        auto area = Qarn::Areas()->Get(areaID);
        // Areas no longer in the registry are left out here, even for -1, though GetAreas still
        // returns their IDs.
        if (area && (typeID == -1 || area->typeID == typeID || (checkParent && IsSubAreaType(area->typeID, typeID)))) {
            list.Add(area);
        }
    }
}

bool BestiaryHandler::HasAreaType(bool checkParent, int typeID, bool checkNewContent) {
    UpdateLists();
    return CheckAreaType(checkParent, typeID, checkNewContent ? newAreaTypes : areaTypes);
}

bool BestiaryHandler::HasCombatantType(bool checkParent, int typeID, bool checkNewContent) {
    UpdateLists();
    return CheckCombatantType(checkParent, typeID, checkNewContent ? newCombatantTypes : combatantTypes);
}

bool BestiaryHandler::HasNewAreaTypes(bool checkParent, const List<int>& types) {
    UpdateLists();
    if (newAreaTypes.IsEmpty()) {
        return false;
    }
    for (int type : types) {
        // Negative types are skipped, so -1 does not mean all here: {-1, 3} asks about 3 alone.
        if (type >= 0 && HasAreaType(checkParent, type, /*checkNewContent=*/true)) {
            return true;
        }
    }
    return false;
}

bool BestiaryHandler::HasNewCombatantTypes(bool checkParent, const List<int>& types) {
    UpdateLists();
    if (newCombatantTypes.IsEmpty()) {
        return false;
    }
    for (int type : types) {
        // Negative types are passed over here as well, and the first match ends the search.
        if (type >= 0 && HasCombatantType(checkParent, type, /*checkNewContent=*/true)) {
            return true;
        }
    }
    return false;
}

bool BestiaryHandler::CheckAreaType(bool checkParent, int typeID, const List<int>& list) {
    return CheckType(checkParent, typeID, list, IsSubAreaType);
}

bool BestiaryHandler::CheckCombatantType(bool checkParent, int typeID, const List<int>& list) {
    return CheckType(checkParent, typeID, list, IsSubCombatantType);
}

// Saving

Ref<DataObject> BestiaryHandler::SaveGame() {
    auto data = Make<DataObject>();
    // Only the entries are written. The menu lists are derived from them and come back with the
    // first query after loading.
    for (auto [key, entry] : information) {
        data->Set(key, entry->SaveGame());
    }
    return data;
}

void BestiaryHandler::LoadGame(Ref<DataObject> data) {
    // Comes before the null test, so loading without data leaves an empty bestiary and not the
    // previous game's. It also marks the data as changed, which makes the next query build the
    // lists from the loaded entries.
    Clear();
    if (!data) {
        return;
    }
    const int combatants = Qarn::Combatants()->Count();
    const int classes = Qarn::Classes()->Count();
    for (const std::string& key : data->Keys(DataKind::Object)) {
        // A key that the current settings do not read, such as one saved with the other separation, names nothing.
        auto entry = Make<BestiaryEntry>(key, data->GetFile(key));
        // IDs must lie below the registry counts: with 12 combatants, 0 to 11 pass. An entry that
        // fails is dropped, and so is absent from the next save. Entries are stored without
        // AddNew, so loading announces nothing.
        if (entry->CombatantID() >= 0 && entry->CombatantID() < combatants && entry->ClassID() >= 0 &&
            entry->ClassID() < classes) {
            information.Set(key, entry);
        }
    }
}

// One named entry

std::string BestiaryLearnSetting::Key() const {
    // Built on each call, so it follows the current separation setting. Without separation, class
    // and levels have no effect on which entry is named.
    return Qarn::Game()->Bestiary()->CreateKey(combatantID, classID, level, classLevel);
}

void BestiaryLearnSetting::Add(bool complete, const List<int>& areaIDs, bool ignoreNotScanable,
                               bool ignoreNoEntry) const {
    auto bestiary = Qarn::Game()->Bestiary();
    // ignoreNotScanable matters only for completing, since a blank entry gives away nothing that
    // scanning would.
    if (complete) {
        bestiary->SetComplete(combatantID, classID, level, classLevel, areaIDs, ignoreNotScanable, ignoreNoEntry);
    } else {
        bestiary->AddBlank(combatantID, classID, level, classLevel, areaIDs, ignoreNoEntry);
    }
}

void BestiaryLearnSetting::Remove() const {
    Qarn::Game()->Bestiary()->Remove(Key());
}

bool BestiaryLearnSetting::IsKnown() const {
    return Qarn::Game()->Bestiary()->IsKnown(Key());
}

bool BestiaryLearnSetting::IsComplete() const {
    return Qarn::Game()->Bestiary()->IsComplete(Key());
}

Ref<BestiaryEntry> BestiaryLearnSetting::Get() const {
    return Qarn::Game()->Bestiary()->GetEntry(Key());
}

}  // namespace QarnFramework
