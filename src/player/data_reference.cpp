#include "player/data_reference.h"

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/text/font.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/records/markers.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/event_step.h"

namespace Player {

using namespace QarnFramework;

namespace {

/// The families of steps, each with the folder of its pages and what a page says of it.
struct StepFamily {
    const ClassInfo* root;
    std::string_view title;
    std::string_view page;
};

const std::array<StepFamily, 3>& StepFamilies() {
    static const std::array<StepFamily, 3> kFamilies{{
        {&Events::Steps::CoreEventStep::classInfo, "Event steps", "event"},
        {&Formulas::Steps::CoreFormulaStep::classInfo, "Formula steps", "formula"},
        {&AI::Steps::CoreAIStep::classInfo, "Battle AI steps", "battle-ai"},
    }};
    return kFamilies;
}

/// The bases under which a record names its own class in `_type`, by its simple name.
bool NamesItsClass(const ClassInfo& type) {
    const ClassInfo* markers[] = {&Events::Steps::CoreEventStep::classInfo,
                                  &Formulas::Steps::CoreFormulaStep::classInfo, &AI::Steps::CoreAIStep::classInfo,
                                  &Menu::Parts::CoreMenuPart::classInfo, &CoreHUDElement::classInfo};
    return std::ranges::any_of(markers, [&](const ClassInfo* marker) { return type.IsA(*marker); });
}

bool IsAsset(const TypeInfo& type) {
    return type.TargetClass() && type.TargetClass()->IsA<Engine::EngineObject>();
}

std::string_view AssetSection(const ClassInfo& asset) {
    const std::pair<const ClassInfo*, std::string_view> sections[] = {
        {&Engine::Texture::classInfo, "_texture2d"},
        {&QarnEventAsset::classInfo, "_eventasset"},
        {&Engine::Font::classInfo, "_font"},
        {&Engine::AudioClip::classInfo, "_audioclip"},
        {&Engine::WorldObject::classInfo, "_worldobject"},
        {&Engine::GUISkin::classInfo, "_guiskin"},
        {&Engine::Material::classInfo, "_material"},
    };
    for (auto [type, section] : sections) {
        if (asset.IsA(*type)) {
            return section;
        }
    }
    return "_generalasset";
}

std::string LastPart(const std::string& dotted) {
    return dotted.substr(dotted.find_last_of('.') + 1);
}

/// A full name without its namespaces, those of its type arguments too: "AssetSource<QarnGameEvent>".
std::string ShortName(const std::string& fullName) {
    std::string text;
    std::size_t start = 0;
    for (std::size_t at = 0; at <= fullName.size(); ++at) {
        const char c = at < fullName.size() ? fullName[at] : '\0';
        if (c == '.') {
            start = at + 1;
        } else if (c == '<' || c == '>' || c == ',' || c == ' ' || c == '\0') {
            text += fullName.substr(start, at - start);
            if (c != '\0') {
                text += c;
            }
            start = at + 1;
        }
    }
    return text;
}

/// The anchor of a class or an enumeration on its page.
std::string AnchorOf(std::string fullName) {
    for (char& c : fullName) {
        c = c == '.' || c == '<' || c == '>' || c == ',' || c == ' ' || c == '`' ? '-' : c;
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return fullName;
}

std::string_view ExtraKind(const TypeInfo& type) {
    using namespace Engine;
    const std::pair<const std::type_info*, std::string_view> kinds[] = {
        {&typeid(Vector2), "vector2: x y"},          {&typeid(Vector3), "vector3: x y z"},
        {&typeid(Vector4), "vector4: x y z w"},      {&typeid(Rect), "rect: x y width height"},
        {&typeid(Color), "colour: r g b a"},         {&typeid(LayerMask), "layer mask"},
        {&typeid(AnimationCurve), "curve"},          {&typeid(List<Vector2>), "list of vector2"},
        {&typeid(List<Vector3>), "list of vector3"}, {&typeid(List<Vector4>), "list of vector4"},
        {&typeid(List<Rect>), "list of rect"},       {&typeid(List<Color>), "list of colour"},
    };
    for (auto [id, kind] : kinds) {
        if (*type.id == *id) {
            return kind;
        }
    }
    return {};
}

/// Where the data format writes a field of this type; empty for one that is not written.
std::string SectionOf(const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::Int:
        case TypeKind::Enum:
            return "head";
        case TypeKind::Float:
            return "_float";
        case TypeKind::Bool:
            return "_bool";
        case TypeKind::String:
            return "_string";
        case TypeKind::Reference:
            return IsAsset(type) ? std::string(AssetSection(*type.TargetClass())) : "sub object";
        case TypeKind::Optional:
            return SectionOf(*type.element);
        case TypeKind::List:
            switch (type.element->kind) {
                case TypeKind::Int:
                case TypeKind::Enum:
                    return "_intarrays";
                case TypeKind::Float:
                    return "_floatarrays";
                case TypeKind::Bool:
                    return "_boolarrays";
                case TypeKind::String:
                    return "_stringarrays";
                case TypeKind::Reference:
                    return IsAsset(*type.element) ? "" : "_subarrays";
                case TypeKind::List:
                case TypeKind::Optional:
                case TypeKind::Other:
                    break;
            }
            break;
        case TypeKind::Other:
            if (type.Is<Engine::LayerMask>()) {
                return "head";
            }
            break;
    }
    return ExtraKind(type).empty() ? "" : "_floatarrays";
}

std::string DataTypeName(int dataType) {
    return QarnFramework::DataTypeName(static_cast<QarnDataType>(dataType));
}

std::string MarkText(const FieldMark& mark) {
    using Kind = FieldMark::Kind;
    const std::string field(mark.field);
    switch (mark.kind) {
        case Kind::Id:
            return (mark.inPlace ? "`IdInPlace`: " : "`Id`: ") + DataTypeName(mark.dataType);
        case Kind::IdBy:
            return "`IdBy`: the list that `" + field + "` names";
        case Kind::SubId:
            if (!mark.typeField.empty()) {
                return "`SubIdBy`: of the entry that `" + field + "` names in the list that `" +
                       std::string(mark.typeField) + "` names";
            }
            return "`SubId`: of the " + DataTypeName(mark.dataType) + " that `" + field + "` names";
        case Kind::Per:
            return "`Per`: one for each " + DataTypeName(mark.dataType);
        case Kind::DropWith:
            if (!mark.typeField.empty()) {
                return "`DropWithBy`: goes with the entry that `" + field + "` names in the list that `" +
                       std::string(mark.typeField) + "` names";
            }
            return "`DropWith`: goes with the " + DataTypeName(mark.dataType) + " that `" + field + "` names";
        case Kind::Variable:
            return "`Variable`: a game variable's name";
        case Kind::Plain:
            break;
    }
    return {};
}

/// "True", "1.5", "\"text\"", "none", "empty".
std::string DefaultText(const TypeInfo& type, void* address) {
    switch (type.kind) {
        case TypeKind::Bool:
            return ToString(*static_cast<bool*>(address));
        case TypeKind::Int:
            return ToString(*static_cast<int*>(address));
        case TypeKind::Enum: {
            const int value = *static_cast<int*>(address);
            const std::string name = type.enumName(value);
            return name == ToString(value) ? name : name + " (" + ToString(value) + ")";
        }
        case TypeKind::Float:
            return ToString(*static_cast<float*>(address));
        case TypeKind::String: {
            const auto& text = *static_cast<std::string*>(address);
            return text.empty() ? "empty" : "\"" + text + "\"";
        }
        case TypeKind::Reference: {
            const auto& object = *static_cast<RefBase*>(address);
            return object.IsNull() ? "none" : "new " + ShortName(object.Owner()->GetClassInfo().FullName());
        }
        case TypeKind::List:
        case TypeKind::Optional: {
            const int count = type.container.count(address);
            if (count == 0) {
                return type.kind == TypeKind::List ? "empty" : "none";
            }
            if (type.kind == TypeKind::Optional || count <= 8) {
                std::string text;
                for (int i = 0; i < count; ++i) {
                    text += (i > 0 ? ", " : "") + DefaultText(*type.element, type.container.at(address, i));
                }
                return type.kind == TypeKind::List ? "[" + text + "]" : text;
            }
            return ToString(count) + " elements";
        }
        case TypeKind::Other:
            break;
    }
    if (*type.id == typeid(Engine::LayerMask)) {
        return ToString(static_cast<Engine::LayerMask*>(address)->value);
    }
    const std::pair<const std::type_info*, int> tuples[] = {{&typeid(Engine::Vector2), 2},
                                                            {&typeid(Engine::Vector3), 3},
                                                            {&typeid(Engine::Vector4), 4},
                                                            {&typeid(Engine::Rect), 4},
                                                            {&typeid(Engine::Color), 4}};
    for (auto [id, count] : tuples) {
        if (*type.id == *id) {
            const auto* floats = static_cast<const float*>(address);
            std::string text;
            for (int i = 0; i < count; ++i) {
                text += (i > 0 ? " " : "") + ToString(floats[i]);
            }
            return text;
        }
    }
    return {};
}

class Reference {
public:
    Reference();
    OrderedMap<std::string, std::string> Pages();
    /// "page: Class.key" for each key that has no meaning yet, page by page.
    List<std::string> Uncovered() const;

private:
    struct Page {
        std::string title;
        std::string intro;
        /// Where the walk through the stored fields begins.
        List<const ClassInfo*> roots;
        List<const ClassInfo*> classes;
        List<const TypeInfo*> enums;
    };

    void AddStepPages();
    void AddComponentPages();
    void AddStepPage(const std::string& path, const ClassInfo& type);
    void Walk(const std::string& path);
    void ReachType(const std::string& path, const TypeInfo& type, List<const ClassInfo*>& next);
    void Reached(const std::string& path, const ClassInfo& type, List<const ClassInfo*>& next);
    void GiveHomes();

    std::string ClassLink(const std::string& from, const ClassInfo& type) const;
    std::string KindText(const std::string& from, const TypeInfo& type) const;
    std::string ClassSection(const std::string& path, const ClassInfo& type) const;
    std::string EnumSection(const TypeInfo& type) const;
    std::string PageText(const std::string& path, const Page& page) const;
    std::string IndexText() const;
    std::string CoverageText() const;
    /// The class's own stored fields, those that its base stores left out.
    static std::span<const FieldInfo> OwnFields(const ClassInfo& type);

    OrderedMap<std::string, Page> pages;
    /// The classes that derive from each class, at any depth, in the order of their full names.
    OrderedMap<const ClassInfo*, List<const ClassInfo*>> descendants;
    OrderedMap<const ClassInfo*, std::string> classHomes;
    OrderedMap<std::string, std::string> enumHomes;
    /// The pages that reach each class and enumeration, in the order in which they were first reached.
    OrderedMap<const ClassInfo*, List<std::string>> classReach;
    OrderedMap<std::string, List<std::string>> enumReach;
    OrderedMap<std::string, const TypeInfo*> enumTypes;
};

constexpr std::string_view kSharedPage = "records.md";
constexpr std::string_view kSharedComponentPage = "components/shared.md";
constexpr std::string_view kCoveragePage = "meanings.md";

std::string Relative(const std::string& from, const std::string& to) {
    if (from == to) {
        return "";
    }
    const auto folder = [](const std::string& path) {
        const std::size_t slash = path.find('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    };
    const std::string fromFolder = folder(from);
    if (fromFolder == folder(to)) {
        return to.substr(fromFolder.size());
    }
    return (fromFolder.empty() ? "" : "../") + to;
}

std::string Slug(const std::string& words) {
    std::string slug;
    for (const char c : words) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            slug += c;
        } else if (c >= 'A' && c <= 'Z') {
            slug += static_cast<char>(c - 'A' + 'a');
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    return slug;
}

Reference::Reference() {
    for (const ClassInfo* type : ClassRegistry::All()) {
        for (const ClassInfo* base = type->Base(); base; base = base->Base()) {
            if (!descendants.Contains(base)) {
                descendants.Set(base, {});
            }
            descendants.Find(base)->Add(type);
        }
    }
    for (int kind = 0; kind < kSettingsKindCount; ++kind) {
        const ClassInfo& settingsClass = SettingsClassOf(static_cast<SettingsKind>(kind));
        const std::string key = As<CoreSettings>(settingsClass.Create())->FILENAME();
        std::string intro = "The project asset names this file under the key `" + key + "`. It holds one [" +
                            ShortName(settingsClass.FullName()) + "](#" + AnchorOf(settingsClass.FullName()) + ")";
        const QarnDataType type = DataTypeOf(static_cast<SettingsKind>(kind));
        intro += type == QarnDataType::None
                     ? ".\n"
                     : ", whose `data` lists the entries; an id of " + DataTypeName(static_cast<int>(type)) + " (" +
                           ToString(static_cast<int>(type)) + ") is an index into that list.\n";
        pages.Set("settings/" + key + ".md", {.title = "`" + key + "`", .intro = intro, .roots = {&settingsClass}});
    }
    List<const ClassInfo*> events{&BaseEvent::classInfo};
    events.AddRange(*descendants.Find(&BaseEvent::classInfo));
    pages.Set("events.md",
              {.title = "Events",
               .intro = "An event asset names one of these classes, and its data file holds the event: its "
                        "actors, its steps and where it starts.\n",
               .roots = events});
    AddStepPages();
    AddComponentPages();
    List<std::string> paths;
    for (const auto& [path, page] : pages) {
        paths.Add(path);
    }
    for (const std::string& path : paths) {
        Walk(path);
    }
    GiveHomes();
}

/// Event steps go by the first part of the menu in which an editor offers them; the others by their family.
void Reference::AddStepPages() {
    const std::string intro =
        "A step names its class in `_type`, by its simple name. The steps of one graph are a list, in which `next` "
        "and the other exits are indices into it; -1, the default, ends the graph there.\n";
    for (const StepFamily& family : StepFamilies()) {
        const std::string basePath = "steps/" + std::string(family.page) + ".md";
        pages.Set(basePath, {.title = std::string(family.title), .intro = intro});
        for (const ClassInfo* type : *descendants.Find(family.root)) {
            std::string path = basePath;
            std::string title(family.title);
            if (family.root == &Events::Steps::CoreEventStep::classInfo && type->CanCreate()) {
                const List<std::string> menu = As<Events::Steps::BaseEventStep>(type->Create())->Info().subMenu;
                const std::string group = menu.IsEmpty() ? "Other" : menu[0].substr(0, menu[0].find('/'));
                path = "steps/" + std::string(family.page) + "-" + Slug(group) + ".md";
                title += ": " + group;
            }
            if (!pages.Contains(path)) {
                pages.Set(path, {.title = title, .intro = intro});
            }
            AddStepPage(path, *type);
        }
    }
}

/// A page for each component that a scene file can add to an object, under the name that the file gives it.
void Reference::AddComponentPages() {
    for (const ClassInfo* type : *descendants.Find(&Engine::Component::classInfo)) {
        if (!type->CanCreate()) {
            continue;
        }
        const std::string name = ClassRegistry::Find(type->SimpleName(), Engine::Component::classInfo) == type
                                     ? type->SimpleName()
                                     : type->FullName();
        const std::string intro = "A scene file adds it to an object as `{\"class\": \"" + name +
                                  "\"}` in the object's `components`, with any of the keys below as JSON values; "
                                  "the column `written in` is for data files only. A reference to another object of "
                                  "the scene is written `\"#Name\"` or `\"#Parent/Child\"`.\n";
        const std::string path = "components/" + name + ".md";
        pages.Set(path, {.title = "`" + name + "`", .intro = intro, .roots = {type}});
        classHomes.Set(type, path);
    }
    pages.Set(std::string(kSharedComponentPage),
              {.title = "Shared parts of scene components",
               .intro = "The bases, records and enumerations that more than one scene component uses, and no "
                        "settings or step.\n"});
}

void Reference::AddStepPage(const std::string& path, const ClassInfo& type) {
    classHomes.Set(&type, path);
    pages.Find(path)->roots.Add(&type);
}

/// Notes every class and enumeration that the page's roots reach through their bases and stored fields. A step that
/// another page describes is not walked from here.
void Reference::Walk(const std::string& path) {
    List<const ClassInfo*> next;
    for (const ClassInfo* root : pages.Find(path)->roots) {
        Reached(path, *root, next);
    }
    for (int walked = 0; walked < next.Count(); ++walked) {
        const ClassInfo* type = next[walked];
        if (const std::string* home = classHomes.Find(type); home && *home != path) {
            continue;
        }
        if (type->Base()) {
            Reached(path, *type->Base(), next);
        }
        for (const FieldInfo& field : type->Fields()) {
            ReachType(path, *field.type, next);
        }
    }
}

void Reference::Reached(const std::string& path, const ClassInfo& type, List<const ClassInfo*>& next) {
    if (&type == &Managed::classInfo || next.Contains(&type)) {
        return;
    }
    next.Add(&type);
    if (!classReach.Contains(&type)) {
        classReach.Set(&type, {});
    }
    classReach.Find(&type)->Add(path);
}

void Reference::ReachType(const std::string& path, const TypeInfo& type, List<const ClassInfo*>& next) {
    if (type.kind == TypeKind::List || type.kind == TypeKind::Optional) {
        return ReachType(path, *type.element, next);
    }
    if (type.kind == TypeKind::Enum) {
        const std::string name = TypeName(*type.id);
        if (!enumReach.Contains(name)) {
            enumReach.Set(name, {});
            enumTypes.Set(name, &type);
        }
        if (!enumReach.Find(name)->Contains(path)) {
            enumReach.Find(name)->Add(path);
        }
    }
    const ClassInfo* target = type.TargetClass();
    if (type.kind != TypeKind::Reference || !target || IsAsset(type)) {
        return;
    }
    Reached(path, *target, next);
    if (const List<const ClassInfo*>* kinds = descendants.Find(target)) {
        for (const ClassInfo* derived : *kinds) {
            Reached(path, *derived, next);
        }
    }
}

/// A class or an enumeration that one page alone reaches is described there, one that several reach on the page of
/// shared records.
void Reference::GiveHomes() {
    pages.Set(std::string(kSharedPage),
              {.title = "Shared records",
               .intro = "The records and enumerations that more than one kind of settings or family of steps uses.\n"});
    const auto shared = [](const List<std::string>& reach) {
        if (reach.Count() == 1) {
            return reach[0];
        }
        const bool components = reach.All([](const std::string& path) { return path.starts_with("components/"); });
        return std::string(components ? kSharedComponentPage : kSharedPage);
    };
    for (const auto& [type, reach] : classReach) {
        if (const std::string* home = classHomes.Find(type)) {
            pages.Find(*home)->classes.Add(type);
            continue;
        }
        const std::string home = shared(reach);
        classHomes.Set(type, home);
        pages.Find(home)->classes.Add(type);
    }
    // The keys belong with the input keys, wherever else a key is named.
    const std::pair<std::string_view, std::string_view> ownHomes[] = {{"Engine.KeyCode", "settings/inputKeys.md"}};
    for (const auto& [name, reach] : enumReach) {
        const auto* own = std::ranges::find(ownHomes, name, [](const auto& home) { return home.first; });
        const std::string home = own != std::end(ownHomes) && reach.Contains(std::string(own->second))
                                     ? std::string(own->second)
                                     : shared(reach);
        enumHomes.Set(name, home);
        pages.Find(home)->enums.Add(*enumTypes.Find(name));
    }
}

std::string Reference::ClassLink(const std::string& from, const ClassInfo& type) const {
    const std::string* home = classHomes.Find(&type);
    if (!home) {
        return "`" + ShortName(type.FullName()) + "`";
    }
    return "[" + ShortName(type.FullName()) + "](" + Relative(from, *home) + "#" + AnchorOf(type.FullName()) + ")";
}

std::string Reference::KindText(const std::string& from, const TypeInfo& type) const {
    switch (type.kind) {
        case TypeKind::Bool:
            return "bool";
        case TypeKind::Int:
            return "int";
        case TypeKind::Float:
            return "float";
        case TypeKind::String:
            return "text";
        case TypeKind::Enum: {
            const std::string name = TypeName(*type.id);
            const std::string* home = enumHomes.Find(name);
            return !home ? LastPart(name)
                         : "[" + LastPart(name) + "](" + Relative(from, *home) + "#" + AnchorOf(name) + ")";
        }
        case TypeKind::Reference:
            if (IsAsset(type)) {
                return "asset: " + type.TargetClass()->SimpleName();
            }
            return type.TargetClass() ? "record: " + ClassLink(from, *type.TargetClass())
                                      : "record: `" + LastPart(TypeName(*type.id)) + "`";
        case TypeKind::List:
            if (const std::string_view extra = ExtraKind(type); !extra.empty()) {
                return std::string(extra);
            }
            return "list of " + KindText(from, *type.element);
        case TypeKind::Optional:
            return "optional " + KindText(from, *type.element);
        case TypeKind::Other:
            break;
    }
    const std::string_view extra = ExtraKind(type);
    return extra.empty() ? "`" + LastPart(type.Name()) + "`" : std::string(extra);
}

std::string Reference::ClassSection(const std::string& path, const ClassInfo& type) const {
    std::string text = "\n<a id=\"" + AnchorOf(type.FullName()) + "\"></a>\n\n## " + ShortName(type.FullName()) +
                       "\n\n`" + type.FullName() + "`";
    if (type.Base() && type.Base() != &Managed::classInfo) {
        text += ", a " + ClassLink(path, *type.Base());
    }
    text += type.CanCreate() ? "." : "; never one of its own, only as one of its kinds.";
    if (NamesItsClass(type) && type.CanCreate()) {
        text += " Its `_type` is `" + type.SimpleName() + "`.";
    }
    List<std::string> derived;
    for (const ClassInfo* other : ClassRegistry::All()) {
        if (other->Base() == &type) {
            derived.Add(ClassLink(path, *other));
        }
    }
    if (derived.Count() > 40) {
        text += " It has " + ToString(derived.Count()) + " kinds.";
    } else if (!derived.IsEmpty()) {
        text += " Its kinds: ";
        for (int i = 0; i < derived.Count(); ++i) {
            text += (i > 0 ? ", " : "") + derived[i];
        }
        text += ".";
    }
    text += "\n";
    const std::span<const FieldInfo> fields = OwnFields(type);
    if (fields.empty()) {
        return text;
    }
    // An abstract class shows the defaults of its first kind, which may set some of them otherwise.
    const ClassInfo* sample = &type;
    if (const List<const ClassInfo*>* kinds = descendants.Find(&type); !type.CanCreate() && kinds) {
        for (const ClassInfo* kind : *kinds) {
            if (kind->CanCreate()) {
                sample = kind;
                break;
            }
        }
    }
    if (sample != &type) {
        text += "\nThe defaults are those of " + ClassLink(path, *sample) + ".\n";
    }
    Ref<Managed> instance = sample->Create();
    text += "\n| key | kind | written in | default | refers to | meaning |\n|---|---|---|---|---|---|\n";
    for (const FieldInfo& field : fields) {
        std::string marks;
        for (const FieldMark& mark : field.marks) {
            if (const std::string mark_text = MarkText(mark); !mark_text.empty()) {
                marks += (marks.empty() ? "" : "; ") + mark_text;
            }
        }
        const std::string section = SectionOf(*field.type);
        text += "| `" + std::string(field.name) + "` | " + KindText(path, *field.type) + " | " +
                (section.empty()                                ? "not stored"
                 : section == "head" || section == "sub object" ? section
                                                                : "`" + section + "`") +
                " | " + (instance ? DefaultText(*field.type, field.AddressIn(*instance)) : "") + " | " + marks + " | " +
                std::string(field.meaning) + " |\n";
    }
    return text;
}

std::string Reference::EnumSection(const TypeInfo& type) const {
    const std::string name = TypeName(*type.id);
    std::string text = "\n<a id=\"" + AnchorOf(name) + "\"></a>\n\n### " + LastPart(name) + "\n\n`" + name +
                       "`, stored as its number:\n\n| number | name |\n|---|---|\n";
    for (int value = type.enumNumbers.first; value < type.enumNumbers.end; ++value) {
        const std::string named = type.enumName(value);
        if (named != ToString(value)) {
            text += "| " + ToString(value) + " | " + named + " |\n";
        }
    }
    return text;
}

std::string Reference::PageText(const std::string& path, const Page& page) const {
    std::string text = "# " + page.title + "\n\n" + page.intro;
    for (const ClassInfo* type : page.classes) {
        text += ClassSection(path, *type);
    }
    if (!page.enums.IsEmpty()) {
        text += "\n## Enumerations\n";
        for (const TypeInfo* type : page.enums) {
            text += EnumSection(*type);
        }
    }
    return text;
}

std::string Reference::IndexText() const {
    std::string text =
        "# The data reference\n\nWhat each data file and scene file may say: every stored key with its kind, where "
        "the data format writes it, its default, what it refers to and what it changes in play, and the numbers of "
        "every enumeration's names. "
        "`scripts/reference` "
        "writes these pages from the classes themselves; do not edit them by hand. [The data "
        "format](../data-format.md) "
        "shows how each kind of value is written.\n";
    std::string_view heading;
    for (const auto& [path, page] : pages) {
        const std::string_view section = path.starts_with("settings/") ? "Settings, by their key in the project asset"
                                         : path.starts_with("steps/")  ? "Steps"
                                         : path.starts_with("components/") ? "Scene components"
                                         : path == "events.md"             ? "Events"
                                                                           : "Shared records";
        if (section != heading) {
            heading = section;
            text += "\n## " + std::string(section) + "\n\n";
        }
        text += "- [" + page.title + "](" + path + ")\n";
    }
    text += "\n[What the meanings cover](" + std::string(kCoveragePage) + ")\n";
    return text;
}

std::span<const FieldInfo> Reference::OwnFields(const ClassInfo& type) {
    const std::vector<FieldInfo>& fields = type.Fields();
    const std::size_t inherited = type.Base() ? type.Base()->Fields().size() : 0;
    return std::span(fields).first(fields.size() - inherited);
}

List<std::string> Reference::Uncovered() const {
    List<std::string> keys;
    for (const auto& [path, page] : pages) {
        for (const ClassInfo* type : page.classes) {
            for (const FieldInfo& field : OwnFields(*type)) {
                if (field.meaning.empty()) {
                    keys.Add(path + ": " + ShortName(type->FullName()) + "." + std::string(field.name));
                }
            }
        }
    }
    return keys;
}

/// How many keys of each page have a meaning, the pages with keys left first.
std::string Reference::CoverageText() const {
    std::string rows;
    int left = 0;
    int all = 0;
    for (const auto& [path, page] : pages) {
        int pageLeft = 0;
        int pageAll = 0;
        for (const ClassInfo* type : page.classes) {
            for (const FieldInfo& field : OwnFields(*type)) {
                pageLeft += field.meaning.empty();
                ++pageAll;
            }
        }
        if (pageLeft > 0) {
            rows += "| [" + page.title + "](" + path + ") | " + ToString(pageLeft) + " | " + ToString(pageAll) + " |\n";
        }
        left += pageLeft;
        all += pageAll;
    }
    std::string text =
        "# What the meanings cover\n\nEach key's meaning says what it changes in play; "
        "`scripts/reference --uncovered` lists the keys without one. ";
    if (left == 0) {
        text += "Every key of every page has one.\n";
    } else {
        text +=
            "These pages still have keys without one; every other page has a meaning for each of its keys.\n\n"
            "| page | keys without a meaning | keys |\n|---|---|---|\n" +
            rows;
    }
    return text + "\nIn all, " + ToString(left) + " of " + ToString(all) + " keys have no meaning yet.\n";
}

OrderedMap<std::string, std::string> Reference::Pages() {
    OrderedMap<std::string, std::string> texts;
    texts.Set("README.md", IndexText());
    for (const auto& [path, page] : pages) {
        texts.Set(path, PageText(path, page));
    }
    texts.Set(std::string(kCoveragePage), CoverageText());
    return texts;
}

}  // namespace

OrderedMap<std::string, std::string> DataReferencePages() {
    return Reference().Pages();
}

List<std::string> KeysWithoutMeaning() {
    return Reference().Uncovered();
}

void WriteDataReference(const std::string& folder) {
    for (const auto& [path, text] : DataReferencePages()) {
        const std::string file = Engine::Files::Join(folder, path);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        Engine::Files::WriteReadable(file, text);
    }
}

}  // namespace Player
