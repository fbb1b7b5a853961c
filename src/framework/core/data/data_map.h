#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// What a data object asks of the map that holds one of its kinds, whatever the kind's value.
class DataMapBase : public Managed {
public:
    virtual int Size() const = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual bool Drop(std::string_view key) = 0;
    virtual List<std::string> KeyList() const = 0;
    /// For the kinds of assets, which the object stores and reads as any object.
    virtual bool GetObject(std::string_view key, Ref<Managed>& value) const = 0;
    virtual void AddObject(std::string_view key, Ref<Managed> value) = 0;
    /// Adds each value to `into` under its key, as the object's own values.
    virtual void CopyInto(DataObject& into) const = 0;
};

/// The values of one kind of a data object by key, in the order they were added, where the object shares them with
/// whoever asked for or gave the whole kind (`DataObject::GetData`, `SetData`): a value set in the map is the object's,
/// and one stored in the object is the map's.
template <class V>
class DataMap final : public DataMapBase, public OrderedMap<std::string, V> {
public:
    DataMap() = default;
    explicit DataMap(OrderedMap<std::string, V> values) : OrderedMap<std::string, V>(std::move(values)) {}

    int Size() const override { return this->Count(); }
    bool Has(std::string_view key) const override { return this->Contains(key); }
    bool Drop(std::string_view key) override { return this->Remove(key); }
    List<std::string> KeyList() const override { return this->Keys(); }

    bool GetObject(std::string_view key, Ref<Managed>& value) const override {
        if constexpr (requires { value = std::declval<V>(); }) {
            if (const V* found = this->Find(key)) {
                value = *found;
                return true;
            }
        }
        return false;
    }

    void AddObject(std::string_view key, Ref<Managed> value) override {
        if constexpr (requires { typename V::Target; }) {
            V converted = As<typename V::Target>(value);
            if (converted.IsNull() && !value.IsNull()) {
                throw Error("The asset under " + std::string(key) + " is of another class");
            }
            this->Add(key, converted);
        } else {
            throw Error("The values under " + std::string(key) + " are not objects");
        }
    }

    void CopyInto(DataObject& into) const override;  // Beside `DataObject`.

    void TraceReferences(Tracer& tracer) override { this->Trace(tracer); }
};

}  // namespace QarnFramework
