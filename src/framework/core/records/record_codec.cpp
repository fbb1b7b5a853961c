#include "foundation/spelling.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_file_reading.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/data/xml_name.h"
#include "framework/core/records/address_table.h"
#include "framework/core/records/data_serializer.h"
#include "framework/core/records/field_codec.h"
#include "framework/core/records/markers.h"
#include "framework/core/records/record_refill.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {
namespace {

/// The marker base that fixes the namespace of a family's classes, if `type` has one.
const ClassInfo* MarkerOf(const ClassInfo& type) {
    static constexpr std::array kMarkers{
        &Events::Steps::CoreEventStep::classInfo, &Formulas::Steps::CoreFormulaStep::classInfo,
        &AI::Steps::CoreAIStep::classInfo, &Menu::Parts::CoreMenuPart::classInfo, &CoreHUDElement::classInfo};
    for (const ClassInfo* base = &type; base; base = base->Base()) {
        if (std::ranges::find(kMarkers, base) != kMarkers.end()) {
            return base;
        }
    }
    return nullptr;
}

/// Only records are read back: a field of any other class is written by its value's class and keeps its value.
bool IsRecordClass(const ClassInfo& type) {
    return type.IsA<BaseData>() || type.IsA<BaseTypeData>();
}

Ref<DataObject> WriteRecord(const FieldSlot& slot, const RefBase& object) {
    auto record = As<IBaseData>(object);
    if (record.IsNull()) {
        if (!object.IsNull()) {
            slot.WarnUnsupported();
        }
        return nullptr;
    }
    auto data = record->GetData();
    const ClassInfo& type = object.Owner()->GetClassInfo();
    if (MarkerOf(type) || Is<CoreIShortcut>(object)) {
        data->Set(DataSerializer::TYPE, type.SimpleName());
    }
    return data;
}

/// The instance of the named generic class that has the same type arguments as `declared`.
const ClassInfo* FindGenericClass(const std::string& name, const ClassInfo& declared) {
    for (const ClassInfo* candidate : ClassRegistry::FindBySimpleName(name)) {
        if (candidate->GenericArguments() == declared.GenericArguments()) {
            return candidate;
        }
    }
    return nullptr;
}

/// The class that the last record of a field's declared class asked for. A project names a few classes many times,
/// and the registry never changes its answer for a name.
struct ChosenClass {
    const ClassInfo* declared = nullptr;
    std::string name;
    const ClassInfo* chosen = nullptr;
};

AddressTable<ChosenClass, 1024> choiceOfClass;

ChosenClass& RecentChoiceFor(const ClassInfo& declared) {
    return choiceOfClass.Get(&declared, [] { return ChosenClass{}; });
}

/// The last word of a class's name, which the classes of its kind end in: "Step" for BaseEventStep.
std::string_view KindWord(std::string_view className) {
    const auto last = std::find_if(className.rbegin(), className.rend(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return last == className.rend() ? "" : className.substr(static_cast<std::size_t>(className.rend() - last - 1));
}

/// `name` without `ending`, in any letters: "waitstep" is "wait".
std::string_view WithoutEnding(std::string_view name, std::string_view ending) {
    const std::size_t kept = name.size() - std::min(name.size(), ending.size());
    return kept > 0 && Text::EqualsIgnoringCase(name.substr(kept), ending) ? name.substr(0, kept) : name;
}

/// "; did you mean WaitStep?" for a name that is a class of the namespace `space` that is a `declared`, misspelt, in
/// other letters or without the word its kind ends in, `Wait`; empty when none is near. The words are compared without
/// that ending, which every one of them shares.
std::string NearestClass(const std::string& name, const ClassInfo& declared, const std::string& space) {
    const std::string_view ending = KindWord(declared.SimpleName());
    List<std::string> classes;
    List<std::string> stems;
    for (const ClassInfo* type : ClassRegistry::All()) {
        if (type->Namespace() == space && type->CanCreate() && type->IsA(declared)) {
            classes.Add(type->SimpleName());
            stems.Add(std::string(WithoutEnding(type->SimpleName(), ending)));
        }
    }
    const std::string stem(WithoutEnding(name, ending));
    const auto nearest = stems.Contains(stem) ? std::optional(stem) : NearestSpelling(stem, stems);
    return nearest ? "; did you mean " + classes[stems.IndexOf(*nearest)] + "?" : "";
}

/// Once for each file and name, with the place of the name, where the data comes from a file, and the class of that
/// kind whose name is nearest.
void WarnOfUnknownClass(const std::string& name, const ClassInfo& declared, const std::string& space) {
    const std::string message = "No class named " + name + " is known as a " + declared.SimpleName();
    const auto file = DataFileReading::Current();
    if (file.IsNull()) {
        LogWarning(message + NearestClass(name, declared, space));
    } else if (file->TellOnce(message)) {
        LogWarning(message + NearestClass(name, declared, space) + " (" +
                   file->PlaceOf(std::string(XMLName::CDATA_OPEN) + name + "]]>") + ")");
    }
}

const ClassInfo* LookUpClass(const std::string& name, const ClassInfo& declared) {
    const ClassInfo* marker = MarkerOf(declared);
    const std::string space = marker ? marker->Namespace() : "QarnFramework";
    const ClassInfo* chosen = declared.GenericArguments().empty()
                                  ? ReflectionTypeHandler::SerializerGetType(space + "." + name)
                                  : FindGenericClass(name, declared);
    if (!chosen) {
        WarnOfUnknownClass(name, declared, space);
    } else if (!chosen->IsA(declared)) {
        const std::string message = "The class " + name + " is not a " + declared.SimpleName();
        LogWarning(message);
        throw Error(message);
    }
    return chosen;
}

// The codec's functions below, the plans' look-up in data_serializer.cpp and the address table are told what to take in
// line and what to keep apart, because that pays on a project's load: without those attributes `LoadProject/5000` took
// 121-141 ms against 104-124 ms on the release build (`build/release/qarn-bench --benchmark_filter='LoadProject/5000$'
// --benchmark_repetitions=5`, three alternations).

/// Out of line, so that the many records that name no class take no setup of this.
[[gnu::noinline]] const ClassInfo* ChooseNamedClass(const DataObject& data, std::string_view name,
                                                    const ClassInfo& declared) {
    ChosenClass& recent = RecentChoiceFor(declared);
    if (recent.declared == &declared && recent.name == name) {
        return recent.chosen;
    }
    const ClassInfo* chosen = LookUpClass(std::string(name), declared);
    if (chosen) {
        recent = {&declared, std::string(name), chosen};
    } else if (declared.GenericArguments().empty()) {
        // No record is made of it: the unknown name is the one mistake, not each key that went with it.
        UnreadKeys::Settle(data);
    }
    return chosen;
}

/// Hashed before any record is read: every record that a project reads is asked for it.
const DataKey kTypeKey(DataSerializer::TYPE);

/// The class that `data` asks for in a field of class `declared`, or null. Throws when it is of another family.
[[gnu::always_inline]] inline const ClassInfo* ChooseClass(const DataObject& data, const ClassInfo& declared) {
    const std::string_view name = data.GetText(kTypeKey);
    return name.empty() ? &declared : ChooseNamedClass(data, name, declared);
}

/// Which of the two record bases a class derives from. Every record of a project is filled through one of them, and
/// its class is known, so the interface is reached without a cast.
enum class RecordBase : std::uint8_t { Plain, Typed, Neither };

constinit AddressTable<RecordBase> recordBaseOfClass;

RecordBase RecordBaseOf(const ClassInfo& type) {
    return recordBaseOfClass.Get(&type, [&] {
        return type.IsA<BaseData>()       ? RecordBase::Plain
               : type.IsA<BaseTypeData>() ? RecordBase::Typed
                                          : RecordBase::Neither;
    });
}

/// The data is the caller's own, which nothing else can clear while the record reads it. `type` is the record's own
/// class.
[[gnu::always_inline]] inline void Fill(const Ref<Managed>& record, const ClassInfo& type,
                                        const Ref<DataObject>& data) {
    if (record.IsNull()) {
        return;
    }
    Managed& target = *record;
    switch (RecordBaseOf(type)) {
        case RecordBase::Plain:
            static_cast<BaseData&>(target).SetData(data);
            break;
        case RecordBase::Typed:
            static_cast<BaseTypeData&>(target).SetData(data);
            break;
        case RecordBase::Neither:
            As<IBaseData>(record)->SetData(data);
            break;
    }
}

void WriteNestedRecord(const FieldSlot& slot) {
    if (auto data = WriteRecord(slot, slot.Field<RefBase>())) {
        slot.data.Set(slot.key.Text(), data);
    }
}

/// The record that the field holds can take the data in place of a new one: nothing else sees it change.
bool CanRefill(const RefBase& field, const ClassInfo* chosen) {
    const Managed* held = field.Owner();
    return chosen && held && held->ReferenceCount() == 1 && !held->IsDestroyed() && &held->GetClassInfo() == chosen;
}

/// Whether the record that `held` is took the data, where that comes out as a new record of the chosen class would.
[[gnu::always_inline]] inline bool RefilledInPlace(const RefBase& held, const ClassInfo* chosen,
                                                   const Ref<DataObject>& data) {
    if (!CanRefill(held, chosen)) {
        return false;
    }
    const Ref<Managed> record(held);
    const RecordRefill refill(record.Get());
    Fill(record, *chosen, data);
    return refill.Whole();
}

/// A new record of the chosen class with the data read into it. A class that could not be chosen makes no record.
Ref<Managed> ReadAnew(const ClassInfo* chosen, const Ref<DataObject>& data) {
    Ref<Managed> record = ReflectionTypeHandler::CreateInstance(chosen);
    if (chosen) {
        Fill(record, *chosen, data);
    }
    return record;
}

/// The record that `held` is, with the data read into it, where that comes out as a new record would; otherwise a new
/// one.
Ref<Managed> Reread(const RefBase& held, const ClassInfo* chosen, const Ref<DataObject>& data) {
    return RefilledInPlace(held, chosen, data) ? Ref<Managed>(held) : ReadAnew(chosen, data);
}

/// Out of line, so that the many nested fields left out of the data take no setup of this.
[[gnu::noinline]] bool ReadStoredRecord(const FieldSlot& slot, const Ref<DataObject>& stored,
                                        const ClassInfo* declared) {
    // The record's own reference: what it reads may change the object that held it.
    const Ref<DataObject> data = stored;
    if (!declared) {
        return false;
    }
    const ClassInfo* chosen = ChooseClass(*data, *declared);
    const bool fillsInPlace = !chosen && !declared->GenericArguments().empty();
    auto& field = slot.Field<RefBase>();
    if (fillsInPlace) {
        if (!field.IsNull()) {
            Fill(Ref<Managed>(field), field.Owner()->GetClassInfo(), data);
        }
    } else if (!RefilledInPlace(field, chosen, data)) {
        // The field keeps its reference where the record it holds took the data.
        field = ReadAnew(chosen, data);
    }
    return true;
}

/// The field's class is a record class, as its codec was chosen for. Most records leave most of their nested fields
/// out, so the class is resolved only for data that is there.
bool ReadNestedRecord(const FieldSlot& slot) {
    const Ref<DataObject>* stored = slot.data.PeekFile(slot.key);
    return stored && *stored && ReadStoredRecord(slot, *stored, slot.type.TargetClass());
}

void WriteRecordList(const FieldSlot& slot) {
    const auto& records = slot.Field<List<Ref<Managed>>>();
    slot.data.Set(slot.key.Text(), records.Map([&](const RefBase& record) { return WriteRecord(slot, record); }));
}

/// The field's records, read from the entries. Out of line, so that the many lists stored empty take no setup of this.
[[gnu::noinline]] void ReadRecords(List<Ref<Managed>>& field, const List<Ref<DataObject>>& entries,
                                   const ClassInfo& declared) {
    // All classes are chosen first: one of another family leaves the field as it was. The entries are the caller's
    // own, so they are read where they lie, without counting references to them.
    const int count = entries.Count();
    // Most lists hold a few records, whose classes are kept here without an allocation.
    constexpr std::size_t kChosenHere = 32;
    const auto length = static_cast<std::size_t>(count);
    std::array<const ClassInfo*, kChosenHere> chosenHere;
    std::vector<const ClassInfo*> chosenElsewhere(length > kChosenHere ? length : 0);
    const std::span<const ClassInfo*> chosen =
        length > kChosenHere ? std::span(chosenElsewhere) : std::span(chosenHere).first(length);
    for (int index = 0; index < count; ++index) {
        const Ref<DataObject>& data = entries[index];
        chosen[static_cast<std::size_t>(index)] = data ? ChooseClass(*data, declared) : nullptr;
    }
    const RefBase none;
    List<Ref<Managed>> records;
    records.Reserve(count);
    for (int index = 0; index < count; ++index) {
        // Not a copy: a record that only the list holds can be read again in place.
        const RefBase& held = field.HasIndex(index) ? static_cast<const RefBase&>(field[index]) : none;
        const Ref<DataObject>& data = entries[index];
        records.Add(data ? Reread(held, chosen[static_cast<std::size_t>(index)], data) : nullptr);
    }
    field = std::move(records);
}

/// Out of line, so that the many lists stored empty take no setup of this.
[[gnu::noinline]] bool ReadStoredRecords(const FieldSlot& slot) {
    const ClassInfo* declared = slot.type.element->TargetClass();
    List<Ref<DataObject>> entries;
    slot.data.Get(slot.key, entries);
    if (entries.IsEmpty() || !declared) {
        return false;
    }
    ReadRecords(slot.Field<List<Ref<Managed>>>(), entries, *declared);
    return true;
}

/// An empty stored list leaves the field as it is: stored files rely on that for their default entries. The elements'
/// class is a record class, as the field's codec was chosen for.
bool ReadRecordList(const FieldSlot& slot) {
    // Most lists are stored empty, which is settled where they lie.
    return !slot.data.PeekFileArray(slot.key).empty() && ReadStoredRecords(slot);
}

/// A field that cannot take a record keeps its value; its key still counts as one that a class reads.
template <class Stored>
bool KeepsItsValue(const FieldSlot& slot) {
    Stored stored;
    slot.data.Get(slot.key, stored);
    return false;
}

/// Whether reading the field can give it a record. The class is known when the plan for its owner is made, and a
/// project reads many fields of few classes.
bool ReadsRecords(const TypeInfo& type) {
    const ClassInfo* declared = type.TargetClass();
    return declared && IsRecordClass(*declared);
}

}  // namespace

FieldCodec FieldCodec::ForRecord(const TypeInfo& type) {
    if (ReadsRecords(type)) {
        return {&WriteNestedRecord, &ReadNestedRecord, FieldShape::NestedRecord};
    }
    return {&WriteNestedRecord, &KeepsItsValue<Ref<DataObject>>};
}

FieldCodec FieldCodec::ForRecordList(const TypeInfo& type) {
    if (ReadsRecords(*type.element)) {
        return {&WriteRecordList, &ReadRecordList, FieldShape::RecordList};
    }
    return {&WriteRecordList, &KeepsItsValue<List<Ref<DataObject>>>};
}

bool ReadFoundRecord(const FieldSlot& slot, const Ref<DataObject>& stored, const ClassInfo& declared) {
    return ReadStoredRecord(slot, stored, &declared);
}

bool ReadFoundRecords(const FieldSlot& slot) {
    return ReadStoredRecords(slot);
}

}  // namespace QarnFramework
