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
    /// Spans a record of the class reading `data` while a file is read on this thread, so that a key that it leaves
    /// unread is told by what that record, or one that reads an object around it, takes it as. Only the objects on
    /// the way to one that is left with a key unread are kept, so that a sound file costs a look at each object's
    /// entries.
    class RecordRead {
    public:
        RecordRead(const DataObject& data, const ClassInfo& type);
        RecordRead(const RecordRead&) = delete;
        RecordRead& operator=(const RecordRead&) = delete;
        ~RecordRead();

    private:
        DataFileReading* reading;
        const DataObject& data;
    };

private:
    void WarnOfUnreadKeys() const;
    /// The class of the first record that read each object on the way to the key, null for one that no record read
    /// or that it left no key unread in.
    std::vector<const ClassInfo*> ReadersOf(const UnreadKey& key) const;

    Ref<QarnDataFile> file;
    Ref<QarnDataFile> outer;
    DataFileReading* outerReading;
    /// The records being read, the outermost first.
    std::vector<std::pair<const DataObject*, const ClassInfo*>> beingRead;
    std::unordered_map<const DataObject*, const ClassInfo*> readers;
};

}  // namespace QarnFramework
