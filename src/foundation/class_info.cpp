/*
 * Keeps what the program knows of its managed classes at run time, and finds classes, fields and
 * methods by name. Constructing a ClassInfo only links it into a list; its names and members are
 * worked out on first use and published through an atomic slot. Members are gathered by a
 * ClassBuilder, joined with those of the base, checked and then sorted into a plan by which Trace
 * shows an object's references to the collector. The registry indexes the list once, at its first
 * lookup, so a class linked later is not found there.
 */
#include "foundation/class_info.h"

#include <atomic>
#include <typeindex>

namespace Foundation {
namespace {

/// The class registered last; each links to the one before it.
constinit const ClassInfo* newestClass = nullptr;

// Drops one trailing underscore: "speed_" gives "speed", and "speed__" gives "speed_". The result
// views the given characters, which must outlive it.
std::string_view KeyOf(std::string_view memberName) {
    return memberName.ends_with('_') ? memberName.substr(0, memberName.size() - 1) : memberName;
}

// Counts the commas outside nested brackets, plus one: "A, B<C, D>" gives 2, as the comma after C
// is at depth 1. Empty text gives 1 too.
int CountGenericArguments(std::string_view arguments) {
    int count = 1;
    int depth = 0;
    for (char c : arguments) {
        depth += (c == '<') - (c == '>');
        count += c == ',' && depth == 0;
    }
    return count;
}

// A class's names and members are made on first use, which may come from a data file read ahead on another thread at
// the same moment as from the game.

template <class Made>
const Made* Loaded(const Made*& slot) {
    // The acquire pairs with the release in `Keep`, so a thread that sees the pointer also sees
    // the finished object behind it.
    return std::atomic_ref(slot).load(std::memory_order_acquire);
}

/// What two threads may have made at once: the first one kept is kept for both, and the other dropped.
template <class Made>
const Made& Keep(const Made*& slot, std::unique_ptr<Made> made) {
    const Made* kept = nullptr;
    // A failed exchange writes the other thread's pointer into `kept`, and `made` deletes its own
    // object on return.
    if (std::atomic_ref(slot).compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel,
                                                      std::memory_order_acquire)) {
        return *made.release();
    }
    return *kept;
}

// The accessors hold `field` by reference, so it must stay where it is: call this only on fields
// of members already kept, whose vector no longer grows.
MemberInfo AsMember(const FieldInfo& field) {
    const auto object = [](Managed* given) -> Managed& { return *Ref<Managed>(given); };
    return {field.name,
            field.type,
            false,
            false,
            [&field, object](Managed* given) { return Value::Read(*field.type, field.AddressIn(object(given))); },
            [&field, object](Managed* given, const Value& value) {
                if (!value.Write(*field.type, field.AddressIn(object(given)))) {
                    throw Error("The value is not a " + field.type->Name());
                }
            }};
}

// An empty value fits a reference parameter only. An int fits a float parameter only when
// `intsAsFloats` is set.
bool Fits(const MethodInfo& method, const List<Value>& arguments, bool intsAsFloats) {
    bool fits = std::ssize(method.parameters) == arguments.Count();
    for (int i = 0; fits && i < arguments.Count(); ++i) {
        const TypeInfo& parameter = *method.parameters[static_cast<size_t>(i)];
        fits = arguments[i].HasType(parameter) || (arguments[i].IsNone() && parameter.kind == TypeKind::Reference) ||
               (intsAsFloats && parameter.kind == TypeKind::Float && arguments[i].Is<int>());
    }
    return fits;
}

}  // namespace

// For "Game.Items.Box<Game.Coin>" these are the whole text, "Box`1", "Game.Items" and "Game.Coin".
struct ClassInfo::Names {
    std::string full;
    std::string simple;
    std::string space;
    std::string arguments;
};

struct ClassInfo::Members {
    // A null `trace` marks a member with nothing to show the collector; it still counts when
    // duplicates are sought.
    struct Listed {
        const char* name;
        size_t offset;
        TraceFunction trace;
    };

    // The base's entries go behind the class's own, with offsets unchanged. `FindField` relies on
    // that order to prefer an own field to an inherited one of the same name.
    void Inherit(const Members& base) {
        fields.insert(fields.end(), base.fields.begin(), base.fields.end());
        listed.insert(listed.end(), base.listed.begin(), base.listed.end());
    }

    /// The collector would count a member that is listed twice as two references, and free live objects.
    void RefuseDuplicates(const std::string& className) {
        // Sorting puts equal offsets side by side: 16, 24, 24 is refused. As inherited entries are
        // in the list by now, a class that lists its base's member again is caught as well.
        std::ranges::stable_sort(listed, {}, &Listed::offset);
        if (auto twin = std::ranges::adjacent_find(listed, {}, &Listed::offset); twin != listed.end()) {
            throw Error(className + " lists its member " + twin->name + " twice");
        }
    }

    // Needs the complete list, inherited entries included, since `Trace` looks at this class's
    // plan alone and does not go on to the base.
    void PlanTracing() {
        for (const Listed& member : listed) {
            if (member.trace == Detail::kTraceOf<RefBase>) {
                references.push_back(member.offset);
            } else if (member.trace) {
                containers.push_back(member);
            }
        }
    }

    std::vector<FieldInfo> fields;
    std::vector<Listed> listed;
    std::vector<size_t> references;
    std::vector<Listed> containers;

    // These cover the class's own members only.
    size_t ownFieldCount = 0;
    mutable std::vector<MemberInfo> named;
    std::vector<MethodInfo> methods;
    mutable bool fieldsAreNamed = false;
};

const FieldMark* FieldInfo::FindMark(FieldMark::Kind kind) const {
    const auto found = std::ranges::find(marks, kind, &FieldMark::kind);
    return found == marks.end() ? nullptr : &*found;
}

// The type field goes into `field` here, whereas the two marks below keep it in `typeField`.
FieldMark Marks::IdBy(std::string_view typeField) {
    return {.kind = FieldMark::Kind::IdBy, .field = typeField};
}

FieldMark Marks::SubIdBy(std::string_view typeField, std::string_view entryField) {
    return {.kind = FieldMark::Kind::SubId, .field = entryField, .typeField = typeField};
}

FieldMark Marks::DropWithBy(std::string_view typeField, std::string_view field, int keep) {
    return {.kind = FieldMark::Kind::DropWith, .field = field, .typeField = typeField, .keep = keep};
}

// Enters the member twice: as a field to be found by name and as a place to trace. `Holds` alone
// leaves it out of `Fields`.
void ClassBuilder::Stored(const char* name, size_t offset, const TypeInfo& type) {
    members_.fields.push_back({KeyOf(name), &type, offset, {}});
    Holds(name, offset, type.trace);
}

void ClassBuilder::Means(const char* name, size_t offset, std::string_view meaning) {
    // The field is matched by offset, not by name, so `Stored` must have been called for it
    // before.
    const auto field = std::ranges::find(members_.fields, offset, &FieldInfo::offset);
    if (field == members_.fields.end() || !field->meaning.empty() || meaning.empty()) {
        throw Error(std::string("The meaning of ") + name + " is given twice, is empty or belongs to no stored field");
    }
    field->meaning = meaning;
}

void ClassBuilder::Holds(const char* name, size_t offset, TraceFunction trace) {
    members_.listed.push_back({name, offset, trace});
}

// Applies to the field stored last, so a call to `Stored` must come first; with no field yet,
// `back` would be undefined.
void ClassBuilder::Mark(const FieldMark& mark) {
    members_.fields.back().marks.push_back(mark);
}

void ClassBuilder::Mark(FieldMark::Kind kind) {
    Mark(FieldMark{.kind = kind});
}

void ClassBuilder::Add(MethodInfo method) {
    members_.methods.push_back(std::move(method));
}

void ClassBuilder::Add(MemberInfo member) {
    // Trimmed as field names are, so that one spelling finds either.
    member.name = KeyOf(member.name);
    members_.named.push_back(std::move(member));
}

// Puts this class at the head of the list. The head is constant-initialised, so classes may
// register during static initialisation in any order among source files. `describe` is not run
// here but in `GetMembers`.
ClassInfo::ClassInfo(const ClassTraits& traits, DescribeFunction describe)
    : traits_(traits), describe_(describe), next_(std::exchange(newestClass, this)) {}

const ClassInfo::Names& ClassInfo::GetNames() const {
    if (const Names* made = Loaded(names_)) {
        return *made;
    }
    auto names = std::make_unique<Names>(Names{TypeName(*traits_.type), "", "", ""});
    const size_t open = names->full.find('<');
    // The arguments are cut off first, or a dot inside them would be taken for the end of the
    // namespace. Without a "<", `open` is npos and the whole name remains.
    const std::string qualified = names->full.substr(0, open);
    const size_t dot = qualified.rfind('.');
    names->space = dot == std::string::npos ? "" : qualified.substr(0, dot);
    // With no dot, npos + 1 wraps round to 0 and the whole name is the simple one.
    names->simple = qualified.substr(dot + 1);
    if (open != std::string::npos) {
        // The last ">" closes the outer list, so brackets of nested arguments stay in the text.
        names->arguments = Text::Trim(names->full.substr(open + 1, names->full.rfind('>') - open - 1));
        names->simple += "`" + ToString(CountGenericArguments(names->arguments));
    }
    return Keep(names_, std::move(names));
}

// Builds the base's members first where they are missing, by recursion. If a step throws, nothing
// is kept, and the next call starts afresh.
const ClassInfo::Members& ClassInfo::GetMembers() const {
    if (const Members* made = Loaded(members_)) {
        return *made;
    }
    if (!traits_.beginsWithManaged) {
        throw Error(FullName() + " must name its Managed base first");
    }
    auto members = std::make_unique<Members>();
    if (ClassBuilder builder(*members); describe_) {
        describe_(builder);
    }
    // Sorting and counting come before `Inherit`, which appends the base's fields: 3 own and 5
    // inherited ones make 8 fields with an `ownFieldCount` of 3.
    std::ranges::stable_sort(members->fields, {}, &FieldInfo::offset);
    members->ownFieldCount = members->fields.size();
    if (Base()) {
        members->Inherit(Base()->GetMembers());
    }
    members->RefuseDuplicates(FullName());
    members->PlanTracing();
    return Keep(members_, std::move(members));
}

const std::string& ClassInfo::FullName() const {
    return GetNames().full;
}

const std::string& ClassInfo::SimpleName() const {
    return GetNames().simple;
}

const std::string& ClassInfo::Namespace() const {
    return GetNames().space;
}

const std::string& ClassInfo::GenericArguments() const {
    return GetNames().arguments;
}

// A class counts as being itself.
bool ClassInfo::IsA(const ClassInfo& other) const {
    const ClassInfo* info = this;
    while (info && info != &other) {
        info = info->Base();
    }
    return info != nullptr;
}

Ref<Managed> ClassInfo::Create() const {
    if (!CanCreate()) {
        return nullptr;
    }
    Ref<Managed> object = traits_.create();
    // Runs once construction is complete and a reference holds the object.
    object->OnConstructed();
    return object;
}

const std::vector<FieldInfo>& ClassInfo::Fields() const {
    return GetMembers().fields;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(Fields(), name, &FieldInfo::name);
    return found == Fields().end() ? nullptr : &*found;
}

const MemberInfo* ClassInfo::FindMember(std::string_view name, bool isProperty, bool isStatic) const {
    const Members& members = GetMembers();
    if (!std::exchange(members.fieldsAreNamed, true)) {
        // Own fields only: inherited ones are reached through the base at the end. They go behind
        // the members given to the builder, which therefore win where name and kind are equal.
        for (const FieldInfo& field : std::span(members.fields).first(members.ownFieldCount)) {
            members.named.push_back(AsMember(field));
        }
    }
    for (const MemberInfo& member : members.named) {
        if (member.name == name && member.isProperty == isProperty && member.isStatic == isStatic) {
            return &member;
        }
    }
    return Base() ? Base()->FindMember(name, isProperty, isStatic) : nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name, const List<Value>& arguments) const {
    // The whole chain is searched for an exact fit before ints may pass as floats. Given an int, a
    // base's Move(int) is thus chosen over the class's own Move(float).
    for (bool intsAsFloats : {false, true}) {
        for (const ClassInfo* info = this; info; info = info->Base()) {
            for (const MethodInfo& method : info->GetMembers().methods) {
                if (method.name == name && Fits(method, arguments, intsAsFloats)) {
                    return &method;
                }
            }
        }
    }
    return nullptr;
}

void ClassInfo::Trace(Managed& object, Tracer& tracer) const {
    // The collector asks every object, so the members built already are read without a call, and the references
    // alone and in lists, which most classes hold, are shown here rather than through their type. An empty reference
    // is passed over, as every tracer would pass it.
    const Members& members = members_ ? *members_ : GetMembers();
    // Offsets count from the start of the object, which is also where its Managed part lies, as
    // `GetMembers` refuses a class that does not begin with it.
    auto* bytes = reinterpret_cast<std::byte*>(&object);
    const auto show = [&tracer](RefBase& reference) {
        if (!reference.IsNull()) {
            tracer.Visit(reference);
        }
    };
    for (size_t offset : members.references) {
        show(*reinterpret_cast<RefBase*>(bytes + offset));
    }
    for (const Members::Listed& container : members.containers) {
        if (container.trace == Detail::kTraceOf<List<Ref<Managed>>>) {
            const auto& list = *reinterpret_cast<Detail::Sequence<RefBase>*>(bytes + container.offset);
            if (!list.IsEmpty()) {
                // The list is handed over whole, in one call, with any empty references still in
                // it.
                tracer.VisitEach({list.Data(), static_cast<size_t>(list.Count())});
            }
        } else {
            container.trace(tracer, bytes + container.offset);
        }
    }
}

// The string keys view names held by the classes themselves, which stay in place once made.
struct ClassRegistry::Index {
    std::vector<const ClassInfo*> all;
    std::unordered_map<std::string_view, const ClassInfo*> byFullName;
    std::unordered_map<std::string_view, std::vector<const ClassInfo*>> bySimpleName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};

const ClassRegistry::Index& ClassRegistry::GetIndex() {
    static const Index index = [] {
        Index built;
        for (const ClassInfo* info = newestClass; info; info = info->next_) {
            built.all.push_back(info);
        }
        // The linked list follows the order of registration; sorting by full name makes the order
        // of results independent of it.
        std::ranges::stable_sort(built.all, {}, &ClassInfo::FullName);
        for (const ClassInfo* info : built.all) {
            // `emplace` keeps the first class of a full name or type, while the simple name
            // collects all that share it.
            built.byFullName.emplace(info->FullName(), info);
            built.bySimpleName[info->SimpleName()].push_back(info);
            built.byType.emplace(*info->traits_.type, info);
        }
        const auto depth = [](const ClassInfo* info) { return std::ranges::count(info->Namespace(), '.'); };
        for (auto& [name, classes] : built.bySimpleName) {
            // Classes in shallower namespaces come first: "Game" has 0 dots, "Game.Items" has 1.
            // Equal depths stay in order of full name, as the sort is stable.
            std::ranges::stable_sort(classes, {}, depth);
        }
        return built;
    }();
    return index;
}

const std::vector<const ClassInfo*>& ClassRegistry::All() {
    return GetIndex().all;
}

const ClassInfo* ClassRegistry::Find(std::string_view fullName) {
    const auto found = GetIndex().byFullName.find(fullName);
    return found == GetIndex().byFullName.end() ? nullptr : found->second;
}

const ClassInfo* ClassRegistry::Find(const std::type_info& pointerType) {
    const auto found = GetIndex().byType.find(pointerType);
    return found == GetIndex().byType.end() ? nullptr : found->second;
}

// A generic class is listed with its argument count, as "Box`1". The span views the index, which
// lives until the program ends; an unknown name gives an empty one.
std::span<const ClassInfo* const> ClassRegistry::FindBySimpleName(std::string_view simpleName) {
    const auto found = GetIndex().bySimpleName.find(simpleName);
    return found == GetIndex().bySimpleName.end() ? std::span<const ClassInfo* const>() : found->second;
}

// A full name that belongs to a class outside `base` does not end the search: if "Door" is no such
// class but "Game.Door" is, "Door" finds the latter. Among several, the shallowest namespace wins.
const ClassInfo* ClassRegistry::Find(std::string_view name, const ClassInfo& base) {
    if (const ClassInfo* info = Find(name); info && info->IsA(base)) {
        return info;
    }
    const auto candidates = FindBySimpleName(name);
    const auto found = std::ranges::find_if(candidates, [&](const ClassInfo* info) { return info->IsA(base); });
    return found == candidates.end() ? nullptr : *found;
}

}  // namespace Foundation
