#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Watches one nested record being read into the object that its owner already holds, instead of into a new one.
///
/// A nested record is read into a new object of its class, so that defaults which the owner gave the old one do not
/// leak into it. The old object gives the same result when every stored field takes its value from the data, or keeps
/// one that a new object has as well. The serializer reports that here while it reads the watched record; a project is
/// mostly such records, and building each one a second time was a good part of loading it.
class RecordRefill {
public:
    explicit RecordRefill(const Managed* record) : record(record), outer(current) { current = this; }
    RecordRefill(const RecordRefill&) = delete;
    RecordRefill& operator=(const RecordRefill&) = delete;
    ~RecordRefill() { current = outer; }

    /// The watch on `record`, if it is the one being refilled.
    static RecordRefill* For(const Managed* record) { return current && current->record == record ? current : nullptr; }

    /// True once the serializer has read every field, each of them as a new object would have it.
    bool Whole() const { return read && whole; }

    void FieldDiffers() { whole = false; }
    void FieldsRead() { read = true; }

private:
    static inline RecordRefill* current = nullptr;

    const Managed* record;
    RecordRefill* outer;
    bool read = false;
    bool whole = true;
};

}  // namespace QarnFramework
