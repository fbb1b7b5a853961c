#include "framework/core/records/data_serializer.h"

#include "framework/core/data/data_file_reading.h"
#include "framework/core/data/data_object.h"
#include "framework/core/records/address_table.h"
#include "framework/core/records/base_data.h"
#include "framework/core/records/field_codec.h"
#include "framework/core/records/record_refill.h"

namespace QarnFramework {
namespace {

/// What a new record of a class holds in one field, as far as it can be known without keeping that record.
enum class Default : std::uint8_t { Unknown, NoObject, Plain };

struct PlannedField {
    const FieldInfo* field;
    FieldCodec codec;
    DataKey key;
    /// The field's, kept here so that the walk reads them from one place.
    std::size_t offset;
    const TypeInfo* type;
    /// The class that a nested record's field names, resolved once: its codec was chosen for a class that is known.
    const ClassInfo* declared;
    Default sampled = Default::Unknown;
    /// For a plain default.
    Value plain;
};

struct Plan {
    std::vector<PlannedField> fields;
    bool sampled = false;
};

/// Out of line, so that finding a recent class's plan takes no setup of this (the gain: see record_codec.cpp).
[[gnu::noinline]] Plan& MakePlanFor(const ClassInfo& type) {
    static std::unordered_map<const ClassInfo*, Plan> plans;
    auto [plan, isNew] = plans.try_emplace(&type);
    if (isNew) {
        for (const FieldInfo& field : type.Fields()) {
            const FieldCodec codec = FieldCodec::For(*field.type);
            const ClassInfo* declared = codec.shape == FieldShape::NestedRecord ? field.type->TargetClass() : nullptr;
            plan->second.fields.push_back({&field, codec, DataKey(field.name), field.offset, field.type, declared});
        }
    }
    return plan->second;
}

/// Every record read or written asks for its class's plan, so each class's is found by its address.
constinit AddressTable<Plan*> planOfClass;

[[gnu::always_inline]] inline Plan& PlanFor(const ClassInfo& type) {
    return *planOfClass.Get(&type, [&] { return &MakePlanFor(type); });
}

/// No object at all: an empty reference, or an empty list or optional of references.
bool HoldsNoObject(const TypeInfo& type, const void* address) {
    if (type.kind == TypeKind::Reference) {
        return static_cast<const RefBase*>(address)->IsNull();
    }
    return type.container.count && type.container.count(address) == 0;
}

/// Only values that hold no reference are kept, so that no object of the sample outlives it.
void SampleField(PlannedField& planned, Managed& sample) {
    const TypeInfo& type = *planned.field->type;
    const void* address = planned.field->AddressIn(sample);
    if (!type.trace) {
        planned.plain = Value::Read(type, address);
        planned.sampled = planned.plain.IsNone() ? Default::Unknown : Default::Plain;
    } else if (HoldsNoObject(type, address)) {
        planned.sampled = Default::NoObject;
    }
}

/// Looks once at a new record of the class, for what an unread field of a refilled record must match.
void Sample(const ClassInfo& type, Plan& plan) {
    plan.sampled = true;
    try {
        if (const Ref<Managed> sample = type.Create(); !sample.IsNull()) {
            for (PlannedField& planned : plan.fields) {
                SampleField(planned, *sample);
            }
        }
    } catch (const std::exception&) {
        // A class that cannot be made without help is never refilled.
    }
}

/// Whether a field that the data left alone holds what a new record of the class would.
bool KeepsWhatANewRecordHas(const ClassInfo& type, Plan& plan, PlannedField& planned, Managed& record) {
    if (!plan.sampled) {
        Sample(type, plan);
    }
    const TypeInfo& fieldType = *planned.field->type;
    const void* address = planned.field->AddressIn(record);
    switch (planned.sampled) {
        case Default::NoObject:
            return HoldsNoObject(fieldType, address);
        case Default::Plain:
            return Value::Read(fieldType, address) == planned.plain;
        case Default::Unknown:
            break;
    }
    return false;
}

/// What the codec's read gives, with the look-ups that settle most numbers, flags, nested records and lists of records
/// made in line, so that those take no slot and no call.
[[gnu::always_inline]] inline bool ReadShaped(const PlannedField& planned, DataObject& source, void* address) {
    switch (planned.codec.shape) {
        case FieldShape::Bool:
            return source.GetInline(planned.key, *static_cast<bool*>(address));
        case FieldShape::Int:
            return source.GetInline(planned.key, *static_cast<int*>(address));
        case FieldShape::Float:
            return source.GetInline(planned.key, *static_cast<float*>(address));
        case FieldShape::NestedRecord: {
            const Ref<DataObject>* stored = source.PeekFile(planned.key);
            return stored && *stored &&
                   ReadFoundRecord({source, planned.key, *planned.type, address}, *stored, *planned.declared);
        }
        case FieldShape::RecordList:
            return !source.PeekFileArray(planned.key).empty() &&
                   ReadFoundRecords({source, planned.key, *planned.type, address});
        case FieldShape::Other:
            return planned.codec.read({source, planned.key, *planned.type, address});
    }
    // A plan holds no other shape.
    __builtin_unreachable();
}

/// Says whether the field was assigned. One unusable value must not cost the rest of the record.
[[gnu::always_inline]] inline bool ReadField(const PlannedField& planned, DataObject& source, Managed& target) {
    try {
        return ReadShaped(planned, source, reinterpret_cast<std::byte*>(&target) + planned.offset);
    } catch (const std::exception&) {
        return false;
    }
}

void CollectVariables(const Value& value, bool namesVariables, List<std::string>& names) {
    if (const List<Value>* items = value.Items()) {
        for (const Value& item : *items) {
            CollectVariables(item, namesVariables, names);
        }
    } else if (auto name = value.Get<std::string>(); name && namesVariables && !name->empty()) {
        names.AddUnique(*name);
    } else if (auto object = value.Get<Ref<Managed>>(); object && Is<IBaseData>(*object)) {
        DataSerializer::GetGameVariables(*object, names);
    }
}

}  // namespace

Ref<DataObject> DataSerializer::GetDataObject(Ref<Managed> record) {
    auto data = Make<DataObject>();
    if (!record.IsNull()) {
        DataObject& written = *data;
        Managed& source = *record;
        for (const PlannedField& planned : PlanFor(source.GetClassInfo()).fields) {
            planned.codec.write({written, planned.key, *planned.field->type, planned.field->AddressIn(source)});
        }
    }
    return data;
}

void DataSerializer::SetDataObject(Ref<DataObject> data, Ref<Managed> record) {
    if (data.IsNull() || record.IsNull()) {
        return;
    }
    // Both stay alive through their references above, so they are checked once rather than for every field.
    SetDataObject(*data, *record);
}

void DataSerializer::SetDataObject(DataObject& source, Managed& target) {
    const ClassInfo& type = target.GetClassInfo();
    DataFileReading::NoteRecord(source, type);
    Plan& plan = PlanFor(type);
    RecordRefill* refill = RecordRefill::For(&target);
    // Most records are read into new objects, which need no look at what each field was left holding.
    if (!refill) {
        for (const PlannedField& planned : plan.fields) {
            ReadField(planned, source, target);
        }
        return;
    }
    for (PlannedField& planned : plan.fields) {
        if (!ReadField(planned, source, target) && !KeepsWhatANewRecordHas(type, plan, planned, target)) {
            refill->FieldDiffers();
        }
    }
    refill->FieldsRead();
}

void DataSerializer::GetGameVariables(Ref<Managed> record, List<std::string>& names) {
    for (const FieldInfo& field : record->GetClassInfo().Fields()) {
        const bool namesVariables = field.FindMark(FieldMark::Kind::Variable) != nullptr;
        CollectVariables(Value::Read(*field.type, field.AddressIn(*record)), namesVariables, names);
    }
}

}  // namespace QarnFramework
