#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

struct UnreadKey;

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
    /// Notes, while a file is read on this thread, that a record of the class reads `data`, so that a key that it
    /// leaves unread is told by what that record, or one that reads an object around it, takes it as. The notes are
    /// looked through only where a key is left unread.
    static void NoteRecord(const DataObject& data, const ClassInfo& type);

private:
    void WarnOfUnreadKeys() const;
    /// The class of the first record that read each object on the way to each key, null for one that no record read.
    std::unordered_map<const DataObject*, const ClassInfo*> ReadersOf(std::span<const UnreadKey> keys) const;

    Ref<QarnDataFile> file;
    Ref<QarnDataFile> outer;
    DataFileReading* outerReading;
    /// Each record read, with the object that it was read from, in the order they came.
    std::vector<std::pair<const DataObject*, const ClassInfo*>> records;
};

}  // namespace QarnFramework
