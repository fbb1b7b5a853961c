#pragma once

#include "framework/core/data/data_table.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// One field of one record, and the key that it has in a data object.
struct FieldSlot {
    DataObject& data;
    /// Hashed once for each field of a class.
    const DataKey& key;
    const TypeInfo& type;
    void* address;

    template <class T>
    T& Field() const {
        return *static_cast<T*>(address);
    }

    void WarnUnsupported() const;
};

/// The fields that a record's walk reads in line for the most part, each as `read` would.
enum class FieldShape : std::uint8_t { Other, Bool, Int, Float, NestedRecord, RecordList };

/// How fields of one type are stored.
struct FieldCodec {
    void (*write)(const FieldSlot& slot);
    /// Says whether the field was assigned.
    bool (*read)(const FieldSlot& slot);
    FieldShape shape = FieldShape::Other;

    /// A type that the data format has no form for is written as a warning and never read.
    static FieldCodec For(const TypeInfo& type);

    /// A field of any class but a record's is written by its value's class and never read.
    static FieldCodec ForRecord(const TypeInfo& type);
    static FieldCodec ForRecordList(const TypeInfo& type);
};

/// What `read` does for a nested record once the look-up has found its data there: the field's shape is
/// `NestedRecord`, `stored` is not null and `declared` is the class that the field's type names.
bool ReadFoundRecord(const FieldSlot& slot, const Ref<DataObject>& stored, const ClassInfo& declared);
/// What `read` does for a list of records once the look-up has found it stored with entries.
bool ReadFoundRecords(const FieldSlot& slot);

}  // namespace QarnFramework
