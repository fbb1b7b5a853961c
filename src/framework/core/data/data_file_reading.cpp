#include "framework/core/data/data_file_reading.h"

#include <unordered_set>

#include "engine/storage/input_limits.h"
#include "foundation/spelling.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/data/xml_refusals.h"

namespace QarnFramework {
namespace {

Ref<QarnDataFile> current;

/// A name that holds a '<' or a line break is a tag that lost its '>', which the reader has already told of.
bool IsRunOnTag(std::string_view key) {
    return key.find_first_of("<\t\r\n") != std::string_view::npos;
}

/// Every key that a class stores its fields under, each once, for the meaning of a misspelt one.
const List<std::string>& StoredKeys() {
    static const List<std::string> keys = [] {
        List<std::string> all;
        std::unordered_set<std::string_view> seen;
        for (const ClassInfo* type : ClassRegistry::All()) {
            for (const FieldInfo& field : FieldsOf(*type)) {
                if (seen.insert(field.name).second) {
                    all.Add(std::string(field.name));
                }
            }
        }
        return all;
    }();
    return keys;
}

/// "a", "a or b", "a, b or c": a few of them, since a key of one class may be nearest to those of others.
std::string Alternatives(const List<std::string>& names) {
    constexpr int kShown = 3;
    const auto shown = names.Slice(0, std::min(names.Count(), kShown));
    if (shown.Count() == 1) {
        return shown.First();
    }
    return Text::Join(shown.Slice(0, shown.Count() - 1), ", ") + " or " + shown.Last();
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
    // The keys of a text read out of step are what the reader made of it, not what the designer wrote.
    if (file.IsNull() || !file->IsRead() || file->IsReadOutOfStep()) {
        return;
    }
    std::size_t untold = 0;
    const auto unread = UnreadKeys::In(*file->ToDataObject(), Engine::Limits().unreadKeysTold, untold);
    if (unread.IsEmpty()) {
        return;
    }
    const std::string text = file->PlainText();
    const auto places = TextLocator(text).FindAll(unread.Span());
    const DataFilePlaces lines(*file);
    for (int number = 0; number < unread.Count(); ++number) {
        const UnreadKey& key = unread[number];
        const std::ptrdiff_t at = places[static_cast<std::size_t>(number)];
        if (IsRunOnTag(key.key) || file->EndedByAnotherName(at)) {
            continue;
        }
        const auto section = XMLRefusal::SectionInOtherLetters(key.key);
        const auto nearest = section ? List<std::string>{std::string(*section)}
                                     : NearestSpellings(key.key, {std::cref(*key.besides), std::cref(StoredKeys())});
        const std::string message = lines.Of(at) + ": no class reads the key " + key.key +
                                    (nearest.IsEmpty() ? "" : "; did you mean " + Alternatives(nearest) + "?");
        if (file->TellOnce(message)) {
            LogWarning(message);
        }
    }
    if (untold > 0) {
        LogWarning(file->Origin() + ": " + ToString(static_cast<std::int64_t>(untold)) +
                   " more keys that no class reads are not told (unreadKeysTold is " +
                   ToString(static_cast<std::int64_t>(Engine::Limits().unreadKeysTold)) + ")");
    }
}

}  // namespace QarnFramework
