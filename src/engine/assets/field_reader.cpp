#include "engine/assets/field_reader.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/file_source.h"
#include "engine/assets/json_values.h"
#include "engine/assets/storage_hooks.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "foundation/byte_order_mark.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

template <class T>
void Store(void* target, T value) {
    std::memcpy(target, &value, sizeof value);
}

/// A record belongs to whoever holds it; an engine object has a life of its own.
bool IsRecord(const ClassInfo& type) {
    return &type != &Managed::classInfo && !type.IsA<EngineObject>();
}

Ref<Managed> CreateInline(const ClassInfo& type) {
    if (type.IsA<WorldObject>() || type.IsA<Component>()) {
        throw Error("expected \"#Name\" or the path of a model");
    }
    return type.CanCreate() ? type.Create() : throw Error("a " + type.SimpleName() + " needs a \"class\"");
}

/// "; did you mean \"color\"?" for a key that is nearly one of the class's fields.
std::string NearestFieldOf(const ClassInfo& type, const std::string& key) {
    List<std::string> names;
    for (const FieldInfo& field : type.Fields()) {
        names.Add(std::string(field.name));
    }
    const auto nearest = NearestSpelling(key, names);
    return nearest ? "; did you mean \"" + *nearest + "\"?" : "";
}

/// The kind of `base` that can be made whose simple name a misspelt one is most likely: "AudioListener" for
/// "Audiolistener".
std::string NearestClassOf(const std::string& written, const ClassInfo& base) {
    List<std::string> names;
    for (const ClassInfo* type : ClassRegistry::All()) {
        if (type->CanCreate() && type->IsA(base)) {
            names.Add(type->SimpleName());
        }
    }
    if (const auto nearest = NearestSpelling(written, names)) {
        return "; did you mean \"" + *nearest + "\"?";
    }
    // A name written without the prefix of its family, "GameEvent" for "QarnGameEvent".
    const List<std::string> longer =
        names.Filter([&](const std::string& name) { return name.size() > written.size() && name.ends_with(written); });
    return longer.Count() == 1 ? "; did you mean \"" + longer[0] + "\"?" : "";
}

/// A text file saved by hand in another encoding than UTF-8 reads, but shows U+FFFD for each of its characters that
/// is not ASCII; the first is told at its line and column.
void WarnOfMalformedText(const AssetFile& file) {
    const std::string_view bytes = WithoutByteOrderMark(file.Bytes());
    if (const auto offset = Utf8::FirstMalformed(bytes)) {
        const Utf8::LinePlace place = Utf8::PlaceOf(bytes, *offset);
        LogWarning(Files::Shown(file.Path()) + ":" + ToString(place.line + 1) + ":" + ToString(place.column + 1) +
                   ": " + Utf8::MalformedNamed(bytes, *offset, "texts are read"));
    }
}

/// The text of a text file as its editor shows it. The editor may begin it with a byte-order mark, which it does not
/// show, end its lines in a carriage return and a line feed, which it shows as one break, and end its last line too,
/// which it shows as no line after it.
std::string AsWritten(std::string_view bytes) {
    std::string text(WithoutByteOrderMark(bytes));
    if (const std::size_t firstBreak = text.find('\n');
        firstBreak > 0 && firstBreak != std::string::npos && text[firstBreak - 1] == '\r') {
        text = Text::Replace(std::move(text), "\r\n", "\n");
    }
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\n')) {
        text.pop_back();
    }
    return text;
}

/// A number that names none of the enumeration's values would be read as one that the engine does not draw or play.
int EnumNumber(const Json& json, const TypeInfo& type) {
    const int number = json.Int();
    if (RefusedAsNamingNothing(type, number)) {
        json.Fail(EnumMistake(type, ToString(number)));
    }
    return number;
}

}  // namespace

FieldReader::FieldReader(AssetLibrary& library, List<Ref<WorldObject>> objects)
    : library(library), objects(std::move(objects)) {}

void FieldReader::ReadFields(const Json& json, Ref<Managed> target, std::initializer_list<std::string_view> reserved) {
    const ClassInfo& type = target->GetClassInfo();
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::find(reserved, key) != reserved.end()) {
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            value.Fail(type.SimpleName() + " has no such field" + NearestFieldOf(type, key));
        }
        ReadValue(value, *field->type, field->AddressIn(*target));
    }
    if (const auto hooks = As<IStorageHooks>(target)) {
        json.Blame([&] { hooks->OnLoaded(); });
    }
}

const ClassInfo& FieldReader::ClassNamed(const Json& name, const ClassInfo& base) {
    const ClassInfo* type = ClassRegistry::Find(name.Text(), base);
    if (!type || !type->CanCreate()) {
        name.Fail("\"" + name.Text() + "\" is no known kind of " + base.SimpleName() +
                  NearestClassOf(name.Text(), base));
    }
    return *type;
}

void FieldReader::ReadValue(const Json& json, const TypeInfo& type, void* target) {
    switch (type.kind) {
        case TypeKind::Bool:
            return Store(target, json.Bool());
        case TypeKind::Int:
            return Store(target, json.Int());
        case TypeKind::Enum:
            if (json.IsText()) {
                json.Fail(EnumMistake(type, json.Text()));
            }
            return Store(target, EnumNumber(json, type));
        case TypeKind::Float:
            return Store(target, json.Float());
        case TypeKind::String:
            *static_cast<std::string*>(target) = ReadText(json);
            return;
        case TypeKind::Reference:
            return ReadReference(json, type, *static_cast<RefBase*>(target));
        case TypeKind::List: {
            const std::vector<Json> items = json.Items();
            type.container.resize(target, 0);
            type.container.resize(target, static_cast<int>(items.size()));
            for (int index = 0; const Json& item : items) {
                ReadValue(item, *type.element, type.container.at(target, index++));
            }
            return;
        }
        case TypeKind::Optional:
            type.container.resize(target, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) {
                ReadValue(json, *type.element, type.container.at(target, 0));
            }
            return;
        case TypeKind::Other:
            return ReadMathValue(json, type, target);
    }
}

std::string FieldReader::ReadText(const Json& json) {
    if (!json.IsObject()) {
        return json.Text();
    }
    json.AllowOnly({"file"});
    const std::string path = json.At("file").Text();
    std::string text;
    json.Blame([&] {
        library.Open(path, [&](const AssetFile& file) {
            text = AsWritten(file.Bytes());
            WarnOfMalformedText(file);
        });
    });
    return text;
}

void FieldReader::ReadReference(const Json& json, const TypeInfo& type, RefBase& target) {
    if (json.IsNull()) {
        return target.Reset();
    }
    const ClassInfo& declared = type.TargetClass() ? *type.TargetClass() : Managed::classInfo;
    Ref<Managed> value;
    if (json.IsText()) {
        json.Blame([&] { value = Resolve(json.Text(), declared); });
    } else {
        value = ReadInline(json, declared, target);
    }
    // An object stands for the first of its components that fits.
    const auto assign = [&](const RefBase& candidate) { return type.AssignReference(&target, candidate); };
    if (!assign(value) && !(Is<WorldObject>(value) && As<WorldObject>(value)->Components().Any(assign))) {
        json.Fail("this neither is nor has a " + type.Name());
    }
}

Ref<Managed> FieldReader::ReadInline(const Json& json, const ClassInfo& declared, Ref<Managed> current) {
    const std::optional<Json> className = declared.FindField("class") ? std::nullopt : json.Find("class");
    const ClassInfo& type = className ? ClassNamed(*className, declared) : declared;
    // A record keeps the values that its holder gave it; an asset may be shared, and so is never changed.
    Ref<Managed> value = current;
    if (!value || className || !IsRecord(value->GetClassInfo())) {
        json.Blame([&] { value = CreateInline(type); });
    }
    ReadFields(json, value, {className ? "class" : ""});
    return value;
}

Ref<Managed> FieldReader::Resolve(const std::string& text, const ClassInfo& declared) {
    if (text.starts_with('#')) {
        return FindObject(text.substr(1));
    }
    return IsRecord(declared) ? ReadRecordFile(text, declared) : Ref<Managed>(library.Load(text));
}

Ref<Managed> FieldReader::ReadRecordFile(const std::string& path, const ClassInfo& declared) {
    Ref<Managed> record = declared.Create();
    const bool isContent = static_cast<bool>(As<IFileContent>(record));
    // A file's content is the same wherever the text names it, and is read once: a list that names one file many times
    // costs a reference a time, not the file's size.
    const std::pair<std::string, const ClassInfo*> key(TidyPath(path), &declared);
    if (const auto read = fileContents.find(key); isContent && read != fileContents.end()) {
        return read->second;
    }
    library.Open(path, [&](const AssetFile& file) {
        if (const auto content = As<IFileContent>(record)) {
            content->ReadFile(file);
        } else {
            record = ReadInline(file.ReadJson(), declared, record);
        }
    });
    if (isContent) {
        fileContents.emplace(key, record);
    }
    return record;
}

Ref<WorldObject> FieldReader::FindObject(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    List<Ref<WorldObject>> matches;
    for (auto object : objects) {
        if (const auto found = object->Name() == first ? object->GetTransform()->Find(rest) : nullptr) {
            matches.Add(found->Object());
        }
    }
    if (matches.Count() != 1) {
        throw Error((matches.IsEmpty() ? "no object" : "more than one object") + (" here is called \"" + path + "\""));
    }
    return matches.First();
}

}  // namespace Engine
