#include "framework/core/data/data_file_reading.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/unread_keys.h"

namespace QarnFramework {
namespace {

Ref<QarnDataFile> current;

/// A name that holds a '<' or a line break is a tag that lost its '>', which the reader has already told of.
bool IsRunOnTag(std::string_view key) {
    return key.find_first_of("<\t\r\n") != std::string_view::npos;
}

}  // namespace

DataFileReading::DataFileReading(Ref<QarnDataFile> file) : file(file), outer(current) {
    current = file;
}

DataFileReading::~DataFileReading() {
    current = outer;
    try {
        WarnOfUnreadKeys();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

Ref<QarnDataFile> DataFileReading::Current() {
    return current;
}

void DataFileReading::WarnOfUnreadKeys() const {
    if (file.IsNull() || !file->IsRead()) {
        return;
    }
    const auto unread = UnreadKeys::In(*file->ToDataObject());
    if (unread.IsEmpty()) {
        return;
    }
    const std::string text = file->PlainText();
    const TextLocator locator(text);
    const DataFilePlaces places(*file);
    for (const UnreadKey& key : unread) {
        if (IsRunOnTag(key.key)) {
            continue;
        }
        const std::string message = places.Of(locator.Find(key.path, key.key)) + ": no class reads the key " + key.key;
        if (file->TellOnce(message)) {
            LogWarning(message);
        }
    }
}

}  // namespace QarnFramework
