#include "framework/core/data/data_file_reading.h"

#include <unordered_set>

#include "engine/storage/input_limits.h"
#include "foundation/spelling.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/data/xml_name.h"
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

/// Where an object holds a value of a single kind: a whole number in its tag, the others in sections.
std::optional<std::string_view> PlaceOfKind(DataKind kind) {
    switch (kind) {
        case DataKind::Int:
            return "a whole number, in its object's tag";
        case DataKind::Float:
            return "a number, in a _float section";
        case DataKind::Bool:
            return "a flag, in a _bool section";
        case DataKind::String:
            return "a text, in a _string section";
        default:
            return std::nullopt;
    }
}

std::optional<DataKind> KindStoredAs(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Int:
        case TypeKind::Enum:
            return DataKind::Int;
        case TypeKind::Float:
            return DataKind::Float;
        case TypeKind::Bool:
            return DataKind::Bool;
        case TypeKind::String:
            return DataKind::String;
        default:
            return std::nullopt;
    }
}

/// The kinds of a single value that the classes store a field of each name as, each once, in the order found.
const std::unordered_map<std::string_view, List<DataKind>>& KindsOfStoredKeys() {
    static const std::unordered_map<std::string_view, List<DataKind>> kinds = [] {
        std::unordered_map<std::string_view, List<DataKind>> all;
        for (const ClassInfo* type : ClassRegistry::All()) {
            for (const FieldInfo& field : FieldsOf(*type)) {
                if (const auto kind = KindStoredAs(*field.type); kind && !all[field.name].Contains(*kind)) {
                    all[field.name].Add(*kind);
                }
            }
        }
        return all;
    }();
    return kinds;
}

/// What a key written as a single value of another kind than every class stores it as is meant to be: " as a number,
/// in a _float section; where a class stores statusID, it is a whole number, in its object's tag". Empty where a
/// class stores it so, or none stores it.
std::string KindMeant(const UnreadKey& key) {
    const auto written = PlaceOfKind(key.kind);
    const auto found = KindsOfStoredKeys().find(key.key);
    if (!written || found == KindsOfStoredKeys().end() || found->second.Contains(key.kind)) {
        return "";
    }
    List<std::string> places;
    for (const DataKind kind : found->second) {
        places.Add(std::string(*PlaceOfKind(kind)));
    }
    return " as " + std::string(*written) + "; where a class stores " + key.key + ", it is " +
           Text::Join(places, ", or ");
}

/// The sections whose names a key that begins with "_" is most likely meant as: `_floats` for `_float`.
const List<std::string>& SectionNames() {
    static const List<std::string> names = [] {
        List<std::string> all;
        for (const std::string_view section :
             {XMLName::FLOAT, XMLName::BOOL, XMLName::STRING, XMLName::INT_ARRAYS, XMLName::FLOAT_ARRAYS,
              XMLName::BOOL_ARRAYS, XMLName::STRING_ARRAYS, XMLName::SUB_ARRAYS, XMLName::TEXTURE2D, XMLName::AUDIOCLIP,
              XMLName::WORLDOBJECT, XMLName::GUISKIN, XMLName::MATERIAL, XMLName::FONT, XMLName::EVENTASSET,
              XMLName::GENERALASSET}) {
            all.Add(std::string(section));
        }
        return all;
    }();
    return names;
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

/// A section of lists whose tag holds values is an object of that name: its lists stand each in a tag of its own.
std::optional<std::string> ListSectionOf(const UnreadKey& key) {
    static const std::pair<std::string_view, std::string_view> kLists[] = {
        {XMLName::INT_ARRAYS, "<ids 1 2 3 />"},
        {XMLName::FLOAT_ARRAYS, "<position 3 0 -3 />"},
        {XMLName::BOOL_ARRAYS, "<weapon True False />"},
    };
    for (const auto& [section, list] : kLists) {
        if (key.kind == DataKind::Object && key.key == section) {
            return "; <" + key.key + "> with values in its tag is read as an object of that name: each list stands " +
                   "in a tag of its own inside the section, as <" + key.key + ">" + std::string(list) + "</" + key.key +
                   ">";
        }
    }
    return std::nullopt;
}

/// What an unread key is most likely meant as, told after it: the kind that the classes store it as, the section that
/// it names in other letters or nearly, or the nearest key.
std::string MeantOf(const UnreadKey& key) {
    if (std::string kind = KindMeant(key); !kind.empty()) {
        return kind;
    }
    // An object named as a section: whole numbers stand in the tag of the object that holds them.
    if (key.key == "_int" || key.key == "_ints") {
        const std::string holder = key.path.IsEmpty()           ? std::string("the file's object")
                                   : key.path.Last().index >= 0 ? "<" + ToString(key.path.Last().index) + ">"
                                                                : "<" + key.path.Last().key + ">";
        return "; <" + key.key +
               "> is read as an object: a whole number is written in the tag of the object that "
               "holds it, here " +
               holder;
    }
    if (const auto list = ListSectionOf(key)) {
        return *list;
    }
    List<std::string> nearest;
    if (const auto section = XMLRefusal::SectionInOtherLetters(key.key)) {
        nearest.Add(std::string(*section));
    } else if (key.key.starts_with('_') && key.kind == DataKind::Object) {
        nearest = NearestSpellings(key.key, SectionNames());
    }
    if (nearest.IsEmpty()) {
        nearest = NearestSpellings(key.key, {std::cref(*key.besides), std::cref(StoredKeys())});
    }
    return nearest.IsEmpty() ? "" : "; did you mean " + Alternatives(nearest) + "?";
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
        const std::string message = lines.Of(at) + ": no class reads the key " + key.key + MeantOf(key);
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
