/*
 * Manages lists of entries by index without knowing the entries' class. The typed list of a
 * derived class is reached through `Entries` and `ResizeEntries`, and the fields of an entry
 * through its class information. Loading fills an empty list with defaults and then numbers the
 * entries. Each edit changes the list first and reports to `DataHelper` afterwards, so that ids
 * held elsewhere can follow. Lookups accept a bad index, while `Remove` and `Move` throw.
 */
#include "framework/settings/registry.h"

#include "framework/core/project/data_handler.h"
#include "framework/core/qarn.h"
#include "framework/settings/editing/data_helper.h"

namespace QarnFramework {

QARN_CLASS(BaseRegistry, BaseSettings) {}

QarnDataType BaseRegistry::DataType() {
    return DataHandler::DataTypeOf(GetClassInfo());
}

Ref<BaseData> BaseRegistry::GetEntry(int index) {
    auto entries = Entries();
    // Must come before the fallback below, which itself reads entry 0: with three entries, index 7
    // and index -1 both give entry 0.
    if (entries.empty()) {
        return nullptr;
    }
    return As<BaseData>(entries[HasEntry(index) ? index : 0]);
}

void BaseRegistry::LoadProject(Ref<QarnProjectAsset> project) {
    BaseSettings::LoadProject(project);
    // A file without entries leaves the registry with those that a new project has.
    if (Entries().empty()) {
        AddDefaultEntries();
    }
    // Comes after the defaults are added, so that they are numbered too.
    SetRealIDs();
}

void BaseRegistry::SetRealIDs() {
    auto entries = Entries();
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        // An entry of another class gets no number but still uses up its index, so the numbers
        // match the places in the list.
        if (auto entry = As<BaseIndexData>(entries[index])) {
            entry->SetRealID(index);
        }
    }
}

std::string BaseRegistry::GetName(int index) {
    // The check is needed because `GetEntry` would answer a bad index with entry 0, and its name
    // would pass for the missing one's.
    return HasEntry(index) ? EntryName(GetEntry(index)) : NotFound(index);
}

List<std::string> BaseRegistry::GetNames(bool addIndex) {
    List<std::string> names;
    names.Reserve(Count());
    for (int index = 0; index < Count(); ++index) {
        names.Add(Numbered(index, EntryName(GetEntry(index)), addIndex));
    }
    return names;
}

List<std::string> BaseRegistry::GetTypedNames(bool addIndex) {
    if (!addIndex) {
        return GetNames(false);
    }
    List<std::string> names;
    names.Reserve(Count());
    for (int index = 0; index < Count(); ++index) {
        // A type without a name still makes its own group: "/3: Elixir".
        const auto path = TypePath(index);
        names.Add((path ? *path + "/" : std::string()) + Numbered(index, GetName(index), true));
    }
    return names;
}

// Reads the type's id from the entry's `typeField`, which must be an int, and asks the registry of
// `typeKind` for its name: a field holding 2 gives the name of type 2. No value means no group at
// all, which differs from an empty name.
std::optional<std::string> BaseRegistry::TypePath(int index) {
    if (shape.typeKind == QarnDataType::None) {
        return std::nullopt;
    }
    auto entry = GetEntry(index);
    const FieldInfo* field = entry ? entry->GetClassInfo().FindField(shape.typeField) : nullptr;
    auto types = Qarn::RegistryOf(shape.typeKind);
    if (!field || !types) {
        return std::nullopt;
    }
    return types->GetName(field->In<int>(*entry));
}

int BaseRegistry::Add() {
    Append(NewEntry(shape.added));
    DataHelper::Added(DataType());
    return Count() - 1;
}

int BaseRegistry::Copy(int index) {
    // The copy goes to the end rather than next to its source, so no existing id shifts.
    Append(CopyEntry(index));
    DataHelper::Added(DataType());
    return Count() - 1;
}

void BaseRegistry::Remove(int index) {
    auto entries = Entries();
    const int count = static_cast<int>(entries.size());
    if (index < 0 || index >= count) {
        ThrowIndexOutOfRange(index, count);
    }
    // Closes the gap by moving later entries down: removing 1 from A, B, C, D gives A, C, D, D,
    // and the resize then drops the last.
    for (int later = index + 1; later < count; ++later) {
        entries[later - 1] = entries[later];
    }
    ResizeEntries(count - 1);
    DataHelper::Removed(DataType(), index);
}

void BaseRegistry::Move(int index, bool down) {
    auto entries = Entries();
    const int count = static_cast<int>(entries.size());
    const int other = down ? index + 1 : index - 1;
    // Both places are checked before the swap; moving entry 0 up makes `other` -1 and throws with
    // the list unchanged.
    for (int position : {index, other}) {
        if (position < 0 || position >= count) {
            ThrowIndexOutOfRange(position, count);
        }
    }
    std::swap(entries[index], entries[other]);
    DataHelper::Moved(DataType(), down, index);
}

Ref<BaseData> BaseRegistry::NewEntry(const std::string& name) {
    auto entry = CreateEntry();
    if (const FieldInfo* field = entry->GetClassInfo().FindField("name")) {
        field->In<std::string>(*entry) = name;
    }
    return entry;
}

Ref<BaseData> BaseRegistry::CopyEntry(int index) {
    auto copy = CreateEntry();
    if (HasEntry(index)) {
        copy->SetData(GetEntry(index)->GetData());
    }
    return copy;
}

void BaseRegistry::AddDefaultEntries() {
    for (const auto& name : shape.defaults) {
        Append(NewEntry(name));
    }
}

std::string BaseRegistry::EntryName(Ref<BaseData> entry) {
    const FieldInfo* field = entry ? entry->GetClassInfo().FindField("name") : nullptr;
    return field ? field->In<std::string>(*entry) : std::string();
}

std::string BaseRegistry::NotFound(int index) {
    return shape.label + "(" + ToString(index) + ") not found";
}

Ref<BaseData> BaseRegistry::CreateEntry() {
    const ClassInfo* entryClass = EntryType().TargetClass();
    auto entry = entryClass ? As<BaseData>(entryClass->Create()) : nullptr;
    if (!entry) {
        throw Error(GetClassInfo().FullName() + " cannot make its entries");
    }
    return entry;
}

void BaseRegistry::Append(Ref<BaseData> entry) {
    const int count = Count();
    ResizeEntries(count + 1);
    // The slot is fetched only after the resize, since growing a list can move its storage. A
    // refused entry takes the new slot away again, so a failure leaves the list as it was.
    if (!EntryType().AssignReference(&Entries()[count], entry)) {
        ResizeEntries(count);
        throw Error(entry->GetClassInfo().FullName() + " is no entry of " + GetClassInfo().FullName());
    }
}

std::string BaseRegistry::Numbered(int index, const std::string& name, bool addIndex) {
    return addIndex ? ToString(index) + ": " + name : name;
}

const TypeInfo& BaseRegistry::EntryType() {
    if (!entryType) {
        // Looks the field up by the name `data`, so the member of `EntryList` must keep that name.
        // The result is kept for later calls.
        const FieldInfo* field = GetClassInfo().FindField("data");
        if (!field || !field->type->element) {
            throw Error(GetClassInfo().FullName() + " stores no list of entries");
        }
        entryType = field->type->element;
    }
    return *entryType;
}

}  // namespace QarnFramework
