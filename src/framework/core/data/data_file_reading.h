#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Spans the reading of a data file's tree into records, such as a settings kind's or an event's. Meanwhile messages
/// about what is read can name the file; at the end each key that no record asked for is warned of with its place,
/// once for each file and key. Scopes nest: the innermost file is the current one.
class DataFileReading {
public:
    explicit DataFileReading(Ref<QarnDataFile> file);
    DataFileReading(const DataFileReading&) = delete;
    DataFileReading& operator=(const DataFileReading&) = delete;
    ~DataFileReading();

    /// The file being read, or none.
    static Ref<QarnDataFile> Current();
    /// Notes, while a file is read on this thread, that a record of the class has read `data`, so that a key that the
    /// class takes as another kind than the file writes it as is told as such. Only objects that are left with a key
    /// unread are kept, so that a sound file costs a look at each object's entries.
    static void NoteReader(const DataObject& data, const ClassInfo& type);

private:
    void WarnOfUnreadKeys() const;
    /// The class of the first record that read the object, if it left a key unread.
    const ClassInfo* ReaderOf(const DataObject* data) const;

    Ref<QarnDataFile> file;
    Ref<QarnDataFile> outer;
    DataFileReading* outerReading;
    std::unordered_map<const DataObject*, const ClassInfo*> readers;
};

}  // namespace QarnFramework
