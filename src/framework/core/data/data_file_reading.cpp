#include "framework/core/data/data_file_reading.h"

#include <unordered_set>

#include "engine/scene/engine_object.h"
#include "engine/storage/input_limits.h"
#include "foundation/spelling.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/data/xml_name.h"
#include "framework/core/data/xml_refusals.h"
#include "framework/core/records/data_serializer.h"

namespace QarnFramework {
namespace {

Ref<QarnDataFile> current;
/// The innermost reading of this thread, which notes the classes that read its objects.
thread_local DataFileReading* innermost = nullptr;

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

/// Where an object holds a value of each kind that a record's field is stored as.
struct KindPlace {
    DataKind kind;
    std::string_view place;
};

/// The kinds of a single value: a whole number in its tag, the others in sections.
constexpr KindPlace kSinglePlaces[] = {
    {DataKind::Int, "a whole number, in its object's tag"},
    {DataKind::Float, "a number, in a _float section"},
    {DataKind::Bool, "a flag, in a _bool section"},
    {DataKind::String, "a text, in a _string section"},
};

/// The kinds of lists and objects.
constexpr KindPlace kCompoundPlaces[] = {
    {DataKind::IntArray, "a list of whole numbers, in an _intarrays section"},
    {DataKind::FloatArray, "a list of numbers, in a _floatarrays section"},
    {DataKind::BoolArray, "a list of flags, in a _boolarrays section"},
    {DataKind::StringArray, "a list of texts, in a _stringarrays section"},
    {DataKind::Object, "an object of its own, under its key, with its keys inside"},
    {DataKind::ObjectArray, "a list of objects, in a _subarrays section"},
};

std::optional<std::string_view> PlaceIn(std::span<const KindPlace> places, DataKind kind) {
    for (const KindPlace& entry : places) {
        if (entry.kind == kind) {
            return entry.place;
        }
    }
    return std::nullopt;
}

/// Where an object holds a value of a single kind.
std::optional<std::string_view> PlaceOfKind(DataKind kind) {
    return PlaceIn(kSinglePlaces, kind);
}

/// Where an object holds a value of any kind that a record's field is stored as.
std::optional<std::string_view> PlaceOfAnyKind(DataKind kind) {
    const auto compound = PlaceIn(kCompoundPlaces, kind);
    return compound ? compound : PlaceOfKind(kind);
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

bool IsRecord(const TypeInfo& type) {
    return type.kind == TypeKind::Reference && type.TargetClass() && !type.TargetClass()->IsA<EngineObject>();
}

/// What a record's field of the type is stored as, where that is a value, a list of values or records, or a record.
std::optional<DataKind> KindOfField(const TypeInfo& type) {
    if (const auto single = KindStoredAs(type)) {
        return single;
    }
    if (IsRecord(type)) {
        return DataKind::Object;
    }
    if (type.kind == TypeKind::Optional) {
        return KindOfField(*type.element);
    }
    if (type.kind != TypeKind::List) {
        return std::nullopt;
    }
    if (IsRecord(*type.element)) {
        return DataKind::ObjectArray;
    }
    switch (KindStoredAs(*type.element).value_or(DataKind::Object)) {
        case DataKind::Int:
            return DataKind::IntArray;
        case DataKind::Float:
            return DataKind::FloatArray;
        case DataKind::Bool:
            return DataKind::BoolArray;
        case DataKind::String:
            return DataKind::StringArray;
        default:
            return std::nullopt;
    }
}

/// The object that the path leads to at `level` of its steps, as its tag: "<buyPriceValue>", "<0>", or, at level 0,
/// the file's object.
std::string TagAt(const List<DataPathStep>& path, int level) {
    if (level == 0) {
        return "the file's object";
    }
    const DataPathStep& step = path[level - 1];
    return "<" + (step.index >= 0 ? ToString(step.index) : step.key) + ">";
}

/// The object that holds an unread key, as its tag.
std::string HolderOf(const UnreadKey& key) {
    return TagAt(key.path, key.path.Count());
}

/// The class's stored field of the name, or null; also where its fields cannot be listed.
const FieldInfo* FieldNamed(const ClassInfo& type, std::string_view name) {
    try {
        return type.FindField(name);
    } catch (const Error&) {
        return nullptr;
    }
}

/// What a key is meant as where the record that read its object has a field of its name, stored as another kind than
/// it is written as: " as a whole number, in its object's tag; FloatValue, which reads <buyPriceValue>, takes value as
/// a number, in a _float section". Empty where no record is known, or it has no such field.
std::string KindMeantBy(const UnreadKey& key, const ClassInfo* reader) {
    const FieldInfo* field = reader ? FieldNamed(*reader, key.key) : nullptr;
    if (!field) {
        return "";
    }
    const auto written = PlaceOfAnyKind(key.kind);
    const auto stored = KindOfField(*field->type);
    if (!written || !stored || *stored == key.kind) {
        return "";
    }
    return " as " + std::string(*written) + "; " + reader->SimpleName() + ", which reads " + HolderOf(key) +
           ", takes " + key.key + " as " + std::string(*PlaceOfAnyKind(*stored));
}

/// Where a key belongs that the record reading its object has no field of, when the record reading an object around
/// that one has: " in <buyPriceValue>; PriceSettings, which reads <price> around it, takes sellable as a flag, in a
/// _bool section", with what it is written as first where that is another kind. `readers` are those of the objects from
/// the root to the key's, each null where none is known.
std::string PlaceAround(const UnreadKey& key, const std::vector<const ClassInfo*>& readers) {
    if (readers.empty() || !readers.back() || FieldNamed(*readers.back(), key.key)) {
        return "";
    }
    for (int level = static_cast<int>(readers.size()) - 2; level >= 0; --level) {
        const ClassInfo* around = readers[static_cast<std::size_t>(level)];
        const FieldInfo* field = around ? FieldNamed(*around, key.key) : nullptr;
        if (!field) {
            continue;
        }
        const auto stored = KindOfField(*field->type);
        if (!stored) {
            return "";
        }
        const auto written = PlaceOfAnyKind(key.kind);
        const std::string as = *stored != key.kind && written ? " as " + std::string(*written) + "," : "";
        return as + " in " + HolderOf(key) + "; " + around->SimpleName() + ", which reads " + TagAt(key.path, level) +
               " around it, takes " + key.key + " as " + std::string(*PlaceOfAnyKind(*stored));
    }
    return "";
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

/// Where a key belongs to another kind of record of the same family as the one that read its object, as a field of
/// another kind of event step is written in a step: "; StartBattleStep, which reads <2>, takes no music, where
/// ChangeMusicStep does, as an object of its own, under its key, with its keys inside". Only an object that names its
/// record's kind (`_type`) has such kinds beside its own. The family is the nearest class that the reader derives from
/// whose other kinds have such a field, short of the two classes that every record derives from. Empty where none has.
std::string OtherKindThatTakes(const UnreadKey& key, const ClassInfo* reader) {
    if (!reader || key.holders.empty() || !key.holders.back()->Contains(DataKind::String, DataSerializer::TYPE) ||
        FieldNamed(*reader, key.key)) {
        return "";
    }
    for (const ClassInfo* family = reader->Base(); family && family->Base() && family->Base()->Base();
         family = family->Base()) {
        List<std::string> kinds;
        const FieldInfo* first = nullptr;
        for (const ClassInfo* type : ClassRegistry::All()) {
            const FieldInfo* field = type->IsA(*family) && type->CanCreate() ? FieldNamed(*type, key.key) : nullptr;
            if (field && !kinds.Contains(type->SimpleName())) {
                first = first ? first : field;
                kinds.Add(type->SimpleName());
            }
        }
        if (!first) {
            continue;
        }
        const auto stored = KindOfField(*first->type);
        const std::string as = stored ? ", as " + std::string(*PlaceOfAnyKind(*stored)) : "";
        constexpr int kNamed = 3;
        const std::string which = kinds.Count() <= kNamed ? Alternatives(kinds)
                                                          : Text::Join(kinds.Slice(0, kNamed), ", ") + " and " +
                                                                ToString(kinds.Count() - kNamed) + " more kinds";
        return "; " + reader->SimpleName() + ", which reads " + HolderOf(key) + ", takes no " + key.key + ", where " +
               which + (kinds.Count() == 1 ? " does" : " do") + as;
    }
    return "";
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

/// What an unread key is most likely meant as, told after it: the kind that the record that read its object stores it
/// as, the object around it whose record takes it, the kind that every class stores it as, the section that
/// it names in other letters or nearly, or the nearest key.
std::string MeantOf(const UnreadKey& key, const std::vector<const ClassInfo*>& readers) {
    if (std::string kind = KindMeantBy(key, readers.empty() ? nullptr : readers.back()); !kind.empty()) {
        return kind;
    }
    if (std::string around = PlaceAround(key, readers); !around.empty()) {
        return around;
    }
    if (std::string other = OtherKindThatTakes(key, readers.empty() ? nullptr : readers.back()); !other.empty()) {
        return other;
    }
    if (std::string kind = KindMeant(key); !kind.empty()) {
        return kind;
    }
    // An object named as a section: whole numbers stand in the tag of the object that holds them.
    if (key.key == "_int" || key.key == "_ints") {
        return "; <" + key.key +
               "> is read as an object: a whole number is written in the tag of the object that holds it, here " +
               HolderOf(key);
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

DataFileReading::DataFileReading(Ref<QarnDataFile> file) : file(file), outer(current), outerReading(innermost) {
    current = file;
    innermost = this;
}

DataFileReading::~DataFileReading() {
    current = outer;
    innermost = outerReading;
    try {
        WarnOfUnreadKeys();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

Ref<QarnDataFile> DataFileReading::Current() {
    return current;
}

void DataFileReading::NoteRecord(const DataObject& data, const ClassInfo& type) {
    if (innermost) {
        innermost->records.emplace_back(&data, &type);
    }
}

std::unordered_map<const DataObject*, const ClassInfo*> DataFileReading::ReadersOf(
    std::span<const UnreadKey> keys) const {
    std::unordered_map<const DataObject*, const ClassInfo*> readers;
    for (const UnreadKey& key : keys) {
        for (const DataObject* data : key.holders) {
            readers.try_emplace(data, nullptr);
        }
    }
    // The first record that read each object, as the records came.
    for (const auto& [data, type] : records) {
        if (const auto found = readers.find(data); found != readers.end() && !found->second) {
            found->second = type;
        }
    }
    return readers;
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
    const auto readers = ReadersOf(unread.Span());
    const DataFilePlaces lines(*file);
    for (int number = 0; number < unread.Count(); ++number) {
        const UnreadKey& key = unread[number];
        const std::ptrdiff_t at = places[static_cast<std::size_t>(number)];
        if (IsRunOnTag(key.key) || file->EndedByAnotherName(at)) {
            continue;
        }
        std::vector<const ClassInfo*> around;
        for (const DataObject* data : key.holders) {
            around.push_back(readers.at(data));
        }
        const std::string message = lines.Of(at) + ": no class reads the key " + key.key + MeantOf(key, around);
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
