#include "framework/core/records/data_serializer.h"

#include "framework/core/data/data_object.h"
#include "framework/core/records/base_data.h"
#include "framework/core/records/field_codec.h"

namespace QarnFramework {
namespace {

struct PlannedField {
    const FieldInfo* field;
    FieldCodec codec;
    DataKey key;
};

const std::vector<PlannedField>& PlanFor(const ClassInfo& type) {
    static std::unordered_map<const ClassInfo*, std::vector<PlannedField>> plans;
    auto [plan, isNew] = plans.try_emplace(&type);
    if (isNew) {
        for (const FieldInfo& field : type.Fields()) {
            plan->second.push_back({&field, FieldCodec::For(*field.type), DataKey(field.name)});
        }
    }
    return plan->second;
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
        for (const auto& [field, codec, key] : PlanFor(record->GetClassInfo())) {
            codec.write({*data, key, *field->type, field->AddressIn(*record)});
        }
    }
    return data;
}

void DataSerializer::SetDataObject(Ref<DataObject> data, Ref<Managed> record) {
    if (data.IsNull() || record.IsNull()) {
        return;
    }
    for (const auto& [field, codec, key] : PlanFor(record->GetClassInfo())) {
        try {
            codec.read({*data, key, *field->type, field->AddressIn(*record)});
        } catch (const std::exception&) {
            // One unusable value must not cost the rest of the record.
        }
    }
}

void DataSerializer::GetGameVariables(Ref<Managed> record, List<std::string>& names) {
    for (const FieldInfo& field : record->GetClassInfo().Fields()) {
        const bool namesVariables = field.FindMark(FieldMark::Kind::Variable) != nullptr;
        CollectVariables(Value::Read(*field.type, field.AddressIn(*record)), namesVariables, names);
    }
}

}  // namespace QarnFramework
