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

private:
    void WarnOfUnreadKeys() const;

    Ref<QarnDataFile> file;
    Ref<QarnDataFile> outer;
};

}  // namespace QarnFramework
