#pragma once

#include <map>

#include "engine/assets/fwd.h"
#include "engine/scene/fwd.h"
#include "engine/storage/fwd.h"

namespace Engine {

/// Sets stored fields from JSON, through the class registry. docs/game-folder.md describes the forms.
class FieldReader {
public:
    /// `objects` are those that a reference like "#Door" may name.
    explicit FieldReader(AssetLibrary& library, List<Ref<WorldObject>> objects = {});

    /// Throws for a key that is neither a field nor `reserved`. Ends with the target's `OnLoaded`.
    void ReadFields(const Json& json, Ref<Managed> target, std::initializer_list<std::string_view> reserved = {});

    /// The class that a text names, in full or simply. Throws unless it is a `base` that can be created.
    static const ClassInfo& ClassNamed(const Json& name, const ClassInfo& base);

private:
    void ReadValue(const Json& json, const TypeInfo& type, void* target);
    std::string ReadText(const Json& json);
    void ReadReference(const Json& json, const TypeInfo& type, RefBase& target);
    Ref<Managed> ReadInline(const Json& json, const ClassInfo& declared, Ref<Managed> current);
    Ref<Managed> Resolve(const std::string& text, const ClassInfo& declared);
    Ref<Managed> ReadRecordFile(const std::string& path, const ClassInfo& declared);
    Ref<WorldObject> FindObject(const std::string& path) const;

    AssetLibrary& library;
    List<Ref<WorldObject>> objects;
    /// The records with a file format of their own read so far, by the file's tidy path and the class read as.
    std::map<std::pair<std::string, const ClassInfo*>, Ref<Managed>> fileContents;
};

}  // namespace Engine
