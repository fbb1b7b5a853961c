/*
 * Keeps what has been learned about one kind of combatant, from flags for single sub-attributes,
 * through a status that gathers them, up to the entry with its areas and new marks. An entry
 * without a status is complete: everything about it counts as known. Setting flags does not
 * complete an entry by itself; CheckComplete has to be called afterwards to drop the status. Saves
 * hold the knowledge and the marks but not the combatant, class or levels, which the constructors
 * read back from the entry's key after clearing or loading.
 */
#include "framework/journal/bestiary/bestiary_entry.h"

#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(BestiaryAttribute, Managed) {}

QARN_CLASS(BestiaryStatus, Managed) {
    QARN_HOLDS(attackAttribute, defenceAttribute);
}

QARN_CLASS(BestiaryEntry, Managed) {
    QARN_HOLDS(status);
}

namespace {

/// One record for each attribute of a registry, each sized to its sub-attributes.
template <class Registry>
List<Ref<BestiaryAttribute>> UnknownAttributes(Ref<Registry> registry) {
    List<Ref<BestiaryAttribute>> attributes;
    // A missing registry gives an empty list. Two attributes with 3 and 5 sub-attributes give two
    // records, with 3 and 5 flags that are all false.
    const int count = registry ? registry->Count() : 0;
    for (int i = 0; i < count; ++i) {
        attributes.Add(Make<BestiaryAttribute>(registry->AttributeCount(i)));
    }
    return attributes;
}

// True means that the flag was unknown until now. With flags {false, true}, `id2` 0 is set and
// gives true, while 1 is known already and 2 lies outside, so both give false. A known flag is
// never cleared here.
bool SetFlag(const List<Ref<BestiaryAttribute>>& attributes, int id, int id2, bool value) {
    if (id < 0 || id2 < 0 || id >= attributes.Count()) {
        return false;
    }
    auto& flags = attributes[id]->attribute;
    if (id2 >= flags.Count() || flags[id2]) {
        return false;
    }
    flags[id2] = value;
    return true;
}

// The records carry no attribute ID: their position is the only link to the registry. Changing the
// order of a project's attributes therefore moves the knowledge in existing saves to other
// attributes.
List<Ref<DataObject>> SaveAttributes(const List<Ref<BestiaryAttribute>>& attributes) {
    List<Ref<DataObject>> saved;
    for (auto attribute : attributes) {
        saved.Add(attribute->SaveGame());
    }
    return saved;
}

/// Stored attributes beyond those of the project are ignored; those that the save lacks stay unknown.
void LoadAttributes(const List<Ref<BestiaryAttribute>>& attributes, const List<Ref<DataObject>>& saved) {
    for (int i = 0; i < saved.Count() && i < attributes.Count(); ++i) {
        attributes[i]->LoadGame(saved[i]);
    }
}

// Adds without looking for duplicates or emptying the list first; LoadGame relies on Clear for
// that.
void AppendAll(List<int>& list, const List<int>& added) {
    for (int value : added) {
        list.Add(value);
    }
}

// Gives none while there is no game, so the result must be tested before use.
Ref<BestiaryHandler> Handler() {
    auto game = Qarn::Game();
    return game ? game->Bestiary() : Ref<BestiaryHandler>();
}

bool Separation() {
    auto settings = Qarn::GameSettings()->bestiary;
    return settings && settings->separation;
}

}  // namespace

// Known sub-attributes

void BestiaryAttribute::SetAll(bool value, bool& changed) {
    // `changed` is raised but never lowered, so one variable can be passed through several calls.
    // The caller has to start it at false.
    for (int i = 0; i < attribute.Count(); ++i) {
        if (!attribute[i]) {
            attribute[i] = value;
            changed = true;
        }
    }
}

Ref<DataObject> BestiaryAttribute::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("attribute", attribute);
    return data;
}

void BestiaryAttribute::LoadGame(Ref<DataObject> data) {
    // Without data or a stored list the flags stay as they are, which for a new record means
    // unknown.
    if (auto stored = data ? data->Find<List<bool>>("attribute") : std::nullopt) {
        attribute = *stored;
    }
}

// What is known

BestiaryStatus::BestiaryStatus() {
    Clear();
}

// LoadGame begins with Clear, so a status made from no data is valid and knows nothing.
BestiaryStatus::BestiaryStatus(Ref<DataObject> data) {
    LoadGame(data);
}

// Builds the lists anew from the registries instead of resetting the old flags, so their sizes
// match the project as it is now.
void BestiaryStatus::Clear() {
    statusValues = false;
    equipment = false;
    attackAttribute = UnknownAttributes(Qarn::AttackAttributes());
    defenceAttribute = UnknownAttributes(Qarn::DefenceAttributes());
    // Sized from `defenceAttribute`, which must therefore be rebuilt first.
    defAttrID = List<bool>::Filled(defenceAttribute.Count(), false);
}

// Empty lists count as complete. In a project without attributes, `statusValues` and `equipment`
// alone decide.
bool BestiaryStatus::IsComplete() const {
    const auto complete = [](const Ref<BestiaryAttribute>& attribute) { return attribute->IsComplete(); };
    return statusValues && equipment && !defAttrID.Contains(false) && attackAttribute.All(complete) &&
           defenceAttribute.All(complete);
}

void BestiaryStatus::SetAllAttackAttributes(bool value, bool& changed) {
    for (auto attribute : attackAttribute) {
        attribute->SetAll(value, changed);
    }
}

void BestiaryStatus::SetAllDefenceAttributes(bool value, bool& changed) {
    for (auto attribute : defenceAttribute) {
        attribute->SetAll(value, changed);
    }
}

// These flags are separate from the sub-attribute flags: knowing every sub-attribute of a defence
// attribute does not set its flag here, and IsComplete asks for both.
void BestiaryStatus::SetAllDefenceAttributeIDs(bool value, bool& changed) {
    for (int i = 0; i < defAttrID.Count(); ++i) {
        if (!defAttrID[i]) {
            defAttrID[i] = value;
            changed = true;
        }
    }
}

bool BestiaryStatus::SetAttackAttribute(int id, int id2, bool value) {
    return SetFlag(attackAttribute, id, id2, value);
}

bool BestiaryStatus::SetDefenceAttribute(int id, int id2, bool value) {
    return SetFlag(defenceAttribute, id, id2, value);
}

Ref<DataObject> BestiaryStatus::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("statusValues", statusValues);
    data->Set("equipment", equipment);
    data->Set("attackAttribute", SaveAttributes(attackAttribute));
    data->Set("defenceAttribute", SaveAttributes(defenceAttribute));
    data->Set("defAttrID", defAttrID);
    return data;
}

void BestiaryStatus::LoadGame(Ref<DataObject> data) {
    // Clearing first sizes the lists to the project and leaves whatever the save lacks unknown.
    Clear();
    if (!data) {
        return;
    }
    data->Get("statusValues", statusValues);
    data->Get("equipment", equipment);
    LoadAttributes(attackAttribute, data->GetFileArray("attackAttribute"));
    LoadAttributes(defenceAttribute, data->GetFileArray("defenceAttribute"));
    if (auto stored = data->Find<List<bool>>("defAttrID")) {
        defAttrID = *stored;
    }
}

// The entry

BestiaryEntry::BestiaryEntry(const std::string& key) {
    Clear();
    Init(key);
}

BestiaryEntry::BestiaryEntry(const std::string& key, Ref<DataObject> data) {
    // Loading restores no combatant ID, so Init still finds -1 and takes the identity from the
    // key.
    LoadGame(data);
    Init(key);
}

void BestiaryEntry::Init(const std::string& key) {
    // -1 stands for an identity not yet read; once it is set, a key no longer changes it.
    if (combatantID != -1) {
        return;
    }
    if (Separation()) {
        // With separation the key holds combatant, class, level and class level in that order:
        // "12-3-5-2" gives combatant 12 of class 3 at level 5 and class level 2. Any other number
        // of parts leaves the entry without a combatant.
        const List<std::string> parts = Text::Split(key, '-');
        if (parts.Count() != 4) {
            return;
        }
        const auto id = ParseInt(parts[0]);
        const auto classNumber = ParseInt(parts[1]);
        const auto levelNumber = ParseInt(parts[2]);
        const auto classLevelNumber = ParseInt(parts[3]);
        // A key with a part that is not a number was never made by the handler; it names nothing.
        if (id && classNumber && levelNumber && classLevelNumber) {
            combatantID = *id;
            classID = *classNumber;
            level = *levelNumber;
            classLevel = *classLevelNumber;
        }
        return;
    }
    // Without separation the key is the combatant's ID alone, and class and levels are the start
    // values of its settings. If there are no settings for the ID, class 0 and levels 1 remain.
    if (const auto id = ParseInt(key)) {
        combatantID = *id;
        auto setting = Qarn::Combatants()->Get(combatantID);
        if (setting) {
            classID = setting->startClassID;
            level = setting->startLevel;
            classLevel = setting->startClassLevel;
        }
    }
}

// The combatant, class and levels stay, so a cleared entry still stands for the same kind.
void BestiaryEntry::Clear() {
    areaIDs.Clear();
    newAreaIDs.Clear();
    status = Make<BestiaryStatus>();
}

void BestiaryEntry::CheckComplete() {
    // An entry that is already complete has no status and is passed over, so repeated calls do not
    // mark it as changed again.
    if (status && status->IsComplete()) {
        SetIsComplete(true);
    }
}

void BestiaryEntry::SetIsComplete(bool value) {
    // Only a real switch between complete and incomplete marks a change. Completing discards the
    // single flags, even those still unknown, so they cannot be brought back by passing false
    // later.
    if (value && status) {
        status = nullptr;
        MarkEachChange();
    } else if (!value && !status) {
        status = Make<BestiaryStatus>();
        MarkEachChange();
    }
}

bool BestiaryEntry::AddArea(int area) {
    if (areaIDs.Contains(area)) {
        return false;
    }
    areaIDs.Add(area);
    newAreaIDs.Add(area);
    return true;
}

void BestiaryEntry::MarkEachChange() {
    MarkNewContent::Bestiary()->MarkEachChange(Ref<IMarkNewContent>(this));
}

// Gives none when the key named no combatant. The content getters below then return empty values,
// and TypeID returns 0.
Ref<CombatantSetting> BestiaryEntry::Setting() const {
    return combatantID == -1 ? Ref<CombatantSetting>() : Qarn::Combatants()->Get(combatantID);
}

Ref<Combatant> BestiaryEntry::GetCombatant() {
    if (combatantID == -1) {
        return nullptr;
    }
    auto combatant = Qarn::Combatants()->Create(combatantID, nullptr, /*showNotification=*/false,
                                                /*showConsole=*/false);
    if (!combatant) {
        return nullptr;
    }
    // Level, class level and class are all plain integers, so mixing up their order would compile
    // unnoticed. Class comes last here but first among the fields that Init reads.
    combatant->Init(level, classLevel, classID, /*loadGame=*/false, /*learnAbilities=*/true,
                    /*useStartInventory=*/true, /*useStartEquipment=*/true, /*useInitEvent=*/true,
                    /*useStatusEffects=*/true);
    // Ties the new combatant to this very entry, so that what is shown for it comes from here.
    combatant->SetBestiary(this);
    return combatant;
}

// As content, the entry shows its combatant's settings.

std::string BestiaryEntry::GetName() {
    auto setting = Setting();
    return setting ? setting->GetName() : std::string();
}

std::string BestiaryEntry::GetShortName() {
    auto setting = Setting();
    return setting ? setting->GetShortName() : std::string();
}

std::string BestiaryEntry::GetDescription() {
    auto setting = Setting();
    return setting ? setting->GetDescription() : std::string();
}

std::string BestiaryEntry::GetIconTextCode() {
    auto setting = Setting();
    return setting ? setting->GetIconTextCode() : std::string();
}

Ref<Texture> BestiaryEntry::GetIcon() {
    auto setting = Setting();
    return setting ? setting->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> BestiaryEntry::GetContent() {
    auto setting = Setting();
    return setting ? setting->GetContent() : Ref<DisplayContent>();
}

int BestiaryEntry::TypeID() {
    auto setting = Setting();
    return setting ? setting->typeID : 0;
}

// The class serves as the type here, while TypeID comes from the combatant's settings.
Ref<IContentSimple> BestiaryEntry::GetTypeContent() {
    return Qarn::Classes()->Get(classID);
}

// New marks

void BestiaryEntry::SetIsNewContent(bool value) {
    // Setting the value it already has does nothing: `statusChanged` stays and the handler is not
    // told.
    if (isNewContent == value) {
        return;
    }
    isNewContent = value;
    if (!value) {
        statusChanged = false;
        // The mark cannot be removed while new areas remain. With area 4 still new, passing false
        // clears `statusChanged` but leaves the entry marked; it goes only once UnmarkID has
        // removed 4 or, with -1, all of them.
        isNewContent = !newAreaIDs.IsEmpty();
    }
    if (auto handler = Handler()) {
        handler->MarkDataChanged(/*fireChanged=*/false);
    }
}

void BestiaryEntry::UnmarkID(int id) {
    if (id == -1) {
        newAreaIDs.Clear();
    } else {
        newAreaIDs.Remove(id);
    }
    // `isNewContent` is not worked out again here. It drops when SetIsNewContent(false) is called
    // after the last new area has been removed.
    statusChanged = false;
}

// Saving

Ref<DataObject> BestiaryEntry::SaveGame() {
    auto data = Make<DataObject>();
    // Empty lists are left out, and LoadGame reads a missing list as empty.
    if (!areaIDs.IsEmpty()) {
        data->Set("areaIDs", areaIDs);
    }
    if (!newAreaIDs.IsEmpty()) {
        data->Set("newAreaIDs", newAreaIDs);
    }
    // Either the status or `complete` is written, never both, so a complete entry takes little
    // room in the save.
    if (status) {
        data->Set("status", status->SaveGame());
    } else {
        data->Set("complete", true);
    }
    data->Set("isNewContent", isNewContent);
    data->Set("statusChanged", statusChanged);
    return data;
}

void BestiaryEntry::LoadGame(Ref<DataObject> data) {
    // The area lists are appended to below, so without this a second load would double them.
    Clear();
    if (!data) {
        return;
    }
    AppendAll(areaIDs, data->GetOr("areaIDs", List<int>()));
    AppendAll(newAreaIDs, data->GetOr("newAreaIDs", List<int>()));
    data->Get("isNewContent", isNewContent);
    data->Get("statusChanged", statusChanged);
    // `complete` is asked first and leaves the entry without a status, which is how IsComplete
    // recognises it.
    if (data->GetOr("complete", false)) {
        status = nullptr;
    } else {
        status = Make<BestiaryStatus>(data->GetFile("status"));
    }
}

}  // namespace QarnFramework
