#include <atomic>
#include <mutex>
#include <thread>

#include "engine/storage/input_limits.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/records/address_table.h"
#include "framework/core/records/enum_converter.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/settings/editing/data_helper.h"
#include "framework/settings/editing/erased_list.h"
#include "framework/settings/registry.h"

// Every settings object walks its own stored fields, and those of the records it holds, and fixes what their marks say
// refers to the registry that changed. The registry has already changed when the walk runs.

namespace QarnFramework {
namespace {

enum class EntryChange { Loaded, Added, Removed, Moved };

struct EntryNotice {
    EntryChange change = EntryChange::Loaded;
    QarnDataType type = QarnDataType::None;
    int index = -1;
    int index2 = -1;
    bool down = false;

    bool IsWhole() const { return index2 < 0; }
};

QarnDataType KindOf(int dataType) {
    return static_cast<QarnDataType>(dataType);
}

// The data kind that an enumeration field's current value names, by the converter for that enumeration.
QarnDataType KindOfValue(const FieldInfo& field, Managed& object) {
    const void* address = field.AddressIn(object);
    const TypeInfo& type = *field.type;
    if (type.Is<QarnDataType>()) {
        return *static_cast<const QarnDataType*>(address);
    }
    if (type.Is<ItemDropType>()) {
        return EnumConverter::Convert(*static_cast<const ItemDropType*>(address));
    }
    if (type.Is<ItemDropTypeSimple>()) {
        return EnumConverter::Convert(*static_cast<const ItemDropTypeSimple*>(address));
    }
    if (type.Is<ActionType>()) {
        return EnumConverter::Convert(*static_cast<const ActionType*>(address));
    }
    if (type.Is<EquipSet>()) {
        return EnumConverter::Convert(*static_cast<const EquipSet*>(address));
    }
    if (type.Is<UINumberOrigin>()) {
        return EnumConverter::Convert(*static_cast<const UINumberOrigin*>(address));
    }
    return QarnDataType::None;
}

/// The kind that the named field of the object selects; `fallback` when the object has no such field.
QarnDataType KindNamedBy(Managed& object, std::string_view fieldName, QarnDataType fallback) {
    const FieldInfo* field = object.GetClassInfo().FindField(fieldName);
    return field ? KindOfValue(*field, object) : fallback;
}

/// The value of the object's int field of that name.
std::optional<int> IntField(Managed& object, std::string_view fieldName) {
    const FieldInfo* field = object.GetClassInfo().FindField(fieldName);
    if (!field || field->type->kind != TypeKind::Int) {
        return std::nullopt;
    }
    return field->In<int>(object);
}

/// An int field that selects an entry: of which kind, and, for a sub-entry, the field that holds its entry.
struct EntryReference {
    QarnDataType kind = QarnDataType::None;
    std::string_view entryField;
};

std::optional<EntryReference> ReferenceOf(const FieldInfo& field, Managed& object) {
    if (const FieldMark* mark = field.FindMark(FieldMark::Kind::Id)) {
        return EntryReference{KindOf(mark->dataType)};
    }
    if (const FieldMark* mark = field.FindMark(FieldMark::Kind::IdBy)) {
        return EntryReference{KindNamedBy(object, mark->field, QarnDataType::None)};
    }
    if (const FieldMark* mark = field.FindMark(FieldMark::Kind::SubId)) {
        const QarnDataType kind =
            mark->typeField.empty() ? KindOf(mark->dataType) : KindNamedBy(object, mark->typeField, QarnDataType::None);
        return EntryReference{kind, mark->field};
    }
    return std::nullopt;
}

/// What a list's marks say of it: the registry that it runs parallel to, or which of its records go with an entry.
struct ListMark {
    QarnDataType parallelTo = QarnDataType::None;
    Value added;
    int keep = 0;
    QarnDataType dropKind = QarnDataType::None;
    std::string_view dropField;
    std::string_view dropKindField;
};

std::optional<ListMark> ListMarkOf(const FieldInfo& field) {
    if (const FieldMark* mark = field.FindMark(FieldMark::Kind::Per)) {
        return ListMark{.parallelTo = KindOf(mark->dataType), .added = mark->added, .keep = mark->keep};
    }
    if (const FieldMark* mark = field.FindMark(FieldMark::Kind::DropWith)) {
        return ListMark{.keep = mark->keep,
                        .dropKind = KindOf(mark->dataType),
                        .dropField = mark->field,
                        .dropKindField = mark->typeField};
    }
    return std::nullopt;
}

/// A list of ints, each an entry of the notice's kind.
bool IsEntryList(const FieldInfo& field, const ErasedList& list, QarnDataType type) {
    const FieldMark* mark = field.FindMark(FieldMark::Kind::Id);
    return mark && KindOf(mark->dataType) == type && list.Element().kind == TypeKind::Int;
}

/// A list of entries that keeps its length as the registry changes.
bool KeepsPlaces(const FieldInfo& field) {
    const FieldMark* mark = field.FindMark(FieldMark::Kind::Id);
    return mark && mark->inPlace;
}

/// A stored index after entry `removed` of its list went: that entry's references fall back to entry 0.
int AfterRemoval(int value, int removed) {
    if (value == removed) {
        return 0;
    }
    return value > removed ? value - 1 : value;
}

template <class Record>
Record* RecordIn(void* element) {
    return As<Record>(*static_cast<RefBase*>(element)).Get();
}

bool HasRecordsOf(const ErasedList& list, const ClassInfo& type) {
    return list.Element().kind == TypeKind::Reference && list.Element().TargetClass() == &type;
}

/// Both kinds of record count, also those that store their own class name.
bool IsRecordType(const TypeInfo& type) {
    const ClassInfo* target = type.TargetClass();
    return target && (target->IsA<BaseData>() || target->IsA<BaseTypeData>());
}

class ReferenceWalk {
public:
    explicit ReferenceWalk(const EntryNotice& notice) : notice_(notice) {}

    void Walk(Managed* object) {
        if (!object) {
            return;
        }
        for (const FieldInfo& field : ReflectionTypeHandler::GetFields(object->GetClassInfo())) {
            Visit(field, *object);
        }
    }

private:
    void Visit(const FieldInfo& field, Managed& object) {
        const TypeInfo& type = *field.type;
        switch (type.kind) {
            case TypeKind::Int:
                StepInt(field, object, field.In<int>(object));
                break;
            case TypeKind::String:
                StepText(field.In<std::string>(object));
                break;
            case TypeKind::List: {
                ErasedList list(type, field.AddressIn(object));
                StepList(field, list);
                WalkRecordsOf(list);
                break;
            }
            case TypeKind::Reference:
                if (IsRecordType(type)) {
                    Walk(field.In<RefBase>(object).Owner());
                }
                break;
            default:
                break;
        }
    }

    void WalkRecordsOf(const ErasedList& list) {
        if (list.Element().kind != TypeKind::Reference || !IsRecordType(list.Element())) {
            return;
        }
        for (int i = 0; i < list.Count(); ++i) {
            Walk(static_cast<RefBase*>(list.At(i))->Owner());
        }
    }

    // Ints

    void StepInt(const FieldInfo& field, Managed& object, int& value) {
        const auto reference = ReferenceOf(field, object);
        if (!reference || reference->kind != notice_.type) {
            return;
        }
        if (notice_.change != EntryChange::Removed && notice_.change != EntryChange::Moved) {
            return;
        }
        if (notice_.IsWhole()) {
            if (reference->entryField.empty()) {
                ApplyTo(value, notice_.index);
            }
        } else if (!reference->entryField.empty() && IntField(object, reference->entryField) == notice_.index) {
            ApplyTo(value, notice_.index2);
        }
    }

    /// Moves one index with a removal or a move at `position`.
    void ApplyTo(int& value, int position) const {
        if (notice_.change == EntryChange::Removed) {
            value = AfterRemoval(value, position);
        } else {
            DataHelper::SwapIndex(value, position, notice_.down);
        }
    }

    // Texts

    void StepText(std::string& text) const {
        if (notice_.change == EntryChange::Removed) {
            DataHelper::RemoveFromString(text, notice_.type, notice_.index, notice_.index2);
        } else if (notice_.change == EntryChange::Moved) {
            DataHelper::SwapInString(text, notice_.type, notice_.down, notice_.index, notice_.index2);
        }
    }

    // Lists

    void StepList(const FieldInfo& field, ErasedList& list) {
        const auto mark = ListMarkOf(field);
        switch (notice_.change) {
            case EntryChange::Loaded:
                if (mark) {
                    FitToRegistry(*mark, list);
                }
                break;
            case EntryChange::Added:
                ListAdded(field, mark, list);
                break;
            case EntryChange::Removed:
                if (mark) {
                    MarkedListRemoved(field, *mark, list);
                } else {
                    EntryListChanged(field, list);
                }
                break;
            case EntryChange::Moved:
                if (mark) {
                    MarkedListMoved(field, *mark, list);
                } else {
                    EntryListChanged(field, list);
                }
                break;
        }
    }

    static void FitToRegistry(const ListMark& mark, ErasedList& list) {
        if (mark.parallelTo == QarnDataType::None) {
            return;
        }
        const int count = Qarn::Count(mark.parallelTo);
        if (list.Count() != count) {
            list.Resize(count);
        }
    }

    void ListAdded(const FieldInfo& field, const std::optional<ListMark>& mark, ErasedList& list) {
        if (mark && mark->parallelTo == notice_.type) {
            if (notice_.index == -1) {
                list.Append(mark->added);
            }
            return;
        }
        if (notice_.index == -1) {
            if (IsEntryList(field, list, notice_.type) && !KeepsPlaces(field)) {
                list.Append(0);
            }
        } else if (notice_.type == QarnDataType::AttackAttributes) {
            GrowAttributeValues<AtkAttrBonus, AtkAttrStartValue>(list);
        } else if (notice_.type == QarnDataType::DefenceAttributes) {
            GrowAttributeValues<DefAttrBonus, DefAttrStartValue>(list);
        }
    }

    /// A sub-attribute was appended to attribute `index`: its bonuses start at 0 and its start values at 100.
    template <class Bonus, class StartValue>
    void GrowAttributeValues(const ErasedList& list) const {
        ForEachRecord<Bonus>(list, [&](Bonus& bonus) { bonus.bonus.Add(0); });
        ForEachRecord<StartValue>(list, [&](StartValue& start) { start.startValue.Add(100); });
    }

    /// Each record of exactly that class whose attribute is the notice's entry.
    template <class Record, class Action>
    void ForEachRecord(const ErasedList& list, Action action) const {
        if (!HasRecordsOf(list, Record::classInfo)) {
            return;
        }
        for (int i = 0; i < list.Count(); ++i) {
            Record* record = RecordIn<Record>(list.At(i));
            if (record && record->attributeID == notice_.index) {
                action(*record);
            }
        }
    }

    void MarkedListRemoved(const FieldInfo& field, const ListMark& mark, ErasedList& list) {
        if (HasRecordsOf(list, ItemGain::classInfo) || HasRecordsOf(list, ItemGainSimple::classInfo)) {
            DropGainsOfEntry(mark, list);
        } else if (!notice_.IsWhole() && notice_.type == QarnDataType::AttackAttributes &&
                   (HasRecordsOf(list, AtkAttrBonus::classInfo) || HasRecordsOf(list, AtkAttrStartValue::classInfo))) {
            ShrinkAttributeValues<AtkAttrBonus, AtkAttrStartValue>(list);
        } else if (!notice_.IsWhole() && notice_.type == QarnDataType::DefenceAttributes &&
                   (HasRecordsOf(list, DefAttrBonus::classInfo) || HasRecordsOf(list, DefAttrStartValue::classInfo))) {
            ShrinkAttributeValues<DefAttrBonus, DefAttrStartValue>(list);
        } else if (notice_.IsWhole()) {
            WholeEntryRemoved(field, mark, list);
        }
        RewriteLanguageTexts(mark, list);
    }

    /// Gains of the removed entry go, unless the list is no longer than it must stay. The ids of the others follow
    /// when their records are walked.
    void DropGainsOfEntry(const ListMark& mark, ErasedList& list) const {
        if (list.Count() <= mark.keep) {
            return;
        }
        list.RemoveWhere([&](void* element) {
            auto* gain = RecordIn<ContentReference>(element);
            return gain && KindNamedBy(*gain, "type", QarnDataType::None) == notice_.type && gain->id == notice_.index;
        });
    }

    template <class Bonus, class StartValue>
    void ShrinkAttributeValues(const ErasedList& list) const {
        const int position = notice_.index2;
        ForEachRecord<Bonus>(list, [&](Bonus& bonus) {
            if (bonus.bonus.HasIndex(position)) {
                bonus.bonus.RemoveAt(position);
            }
        });
        ForEachRecord<StartValue>(list, [&](StartValue& start) {
            if (start.startValue.HasIndex(position)) {
                start.startValue.RemoveAt(position);
            }
        });
    }

    void WholeEntryRemoved(const FieldInfo& field, const ListMark& mark, ErasedList& list) const {
        if (!mark.dropField.empty() && (mark.dropKind == notice_.type || !mark.dropKindField.empty())) {
            if (list.Count() > mark.keep) {
                list.RemoveWhere([&](void* element) { return GoesWithEntry(mark, element); });
            }
        } else if (mark.parallelTo == notice_.type) {
            if (list.Count() > mark.keep && list.HasIndex(notice_.index)) {
                list.RemoveAt(notice_.index);
            }
        } else if (IsEntryList(field, list, notice_.type)) {
            RemoveEntryFromIds(list, KeepsPlaces(field));
        }
    }

    /// A record that names the removed entry in its drop field, where its kind is the notice's.
    bool GoesWithEntry(const ListMark& mark, void* element) const {
        Managed* record = static_cast<RefBase*>(element)->Owner();
        if (!record) {
            return false;
        }
        const QarnDataType kind =
            mark.dropKindField.empty() ? mark.dropKind : KindNamedBy(*record, mark.dropKindField, mark.dropKind);
        return kind == notice_.type && IntField(*record, mark.dropField) == notice_.index;
    }

    /// The removed entry's elements go, or, in a list that keeps its places, fall back to entry 0.
    void RemoveEntryFromIds(ErasedList& list, bool keepPlaces) const {
        if (!keepPlaces) {
            list.RemoveWhere([&](void* element) { return *static_cast<int*>(element) == notice_.index; });
        }
        for (int i = 0; i < list.Count(); ++i) {
            int& value = *static_cast<int*>(list.At(i));
            value = AfterRemoval(value, notice_.index);
        }
    }

    void RewriteLanguageTexts(const ListMark& mark, const ErasedList& list) const {
        if (mark.parallelTo != QarnDataType::Language || list.Element().kind != TypeKind::String) {
            return;
        }
        for (int i = 0; i < list.Count(); ++i) {
            StepText(*static_cast<std::string*>(list.At(i)));
        }
    }

    void MarkedListMoved(const FieldInfo& field, const ListMark& mark, ErasedList& list) {
        if (HasRecordsOf(list, ItemGain::classInfo) || HasRecordsOf(list, ItemGainSimple::classInfo)) {
            // The gains keep their places; each one's id follows when the record is walked.
        } else if (!notice_.IsWhole() && notice_.type == QarnDataType::AttackAttributes &&
                   (HasRecordsOf(list, AtkAttrBonus::classInfo) || HasRecordsOf(list, AtkAttrStartValue::classInfo))) {
            SwapAttributeValues<AtkAttrBonus, AtkAttrStartValue>(list);
        } else if (!notice_.IsWhole() && notice_.type == QarnDataType::DefenceAttributes &&
                   (HasRecordsOf(list, DefAttrBonus::classInfo) || HasRecordsOf(list, DefAttrStartValue::classInfo))) {
            SwapAttributeValues<DefAttrBonus, DefAttrStartValue>(list);
        } else if (notice_.IsWhole()) {
            if (mark.parallelTo == notice_.type) {
                list.SwapWithNeighbour(notice_.index, notice_.down);
            } else if (IsEntryList(field, list, notice_.type)) {
                SwapEachId(list, notice_.index);
            }
        }
        RewriteLanguageTexts(mark, list);
    }

    template <class Bonus, class StartValue>
    void SwapAttributeValues(const ErasedList& list) const {
        ForEachRecord<Bonus>(
            list, [&](Bonus& bonus) { DataHelper::SwapArrayList(bonus.bonus, notice_.index2, notice_.down); });
        ForEachRecord<StartValue>(list, [&](StartValue& start) {
            DataHelper::SwapArrayList(start.startValue, notice_.index2, notice_.down);
        });
    }

    void SwapEachId(const ErasedList& list, int position) const {
        for (int i = 0; i < list.Count(); ++i) {
            DataHelper::SwapIndex(*static_cast<int*>(list.At(i)), position, notice_.down);
        }
    }

    /// A list of ids without a list mark: on a sub-entry notice only the element at the entry's place follows.
    void EntryListChanged(const FieldInfo& field, ErasedList& list) const {
        if (!IsEntryList(field, list, notice_.type)) {
            return;
        }
        if (notice_.IsWhole()) {
            if (notice_.change == EntryChange::Removed) {
                RemoveEntryFromIds(list, KeepsPlaces(field));
            } else {
                SwapEachId(list, notice_.index);
            }
        } else if (list.HasIndex(notice_.index)) {
            ApplyTo(*static_cast<int*>(list.At(notice_.index)), notice_.index2);
        }
    }

    const EntryNotice& notice_;
};

/// "StatusValue" as "status value", "GUIBox" as "GUI box".
std::string KindWords(QarnDataType kind) {
    const std::string name = DataTypeName(kind);
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool upper = std::isupper(static_cast<unsigned char>(name[i])) != 0;
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0;
        const bool endsAcronym = i > 0 && i + 1 < name.size() &&
                                 std::isupper(static_cast<unsigned char>(name[i - 1])) &&
                                 std::islower(static_cast<unsigned char>(name[i + 1]));
        if (upper && (afterLower || endsAcronym)) {
            words += ' ';
        }
        words += name[i];
    }
    // Words stay as they are when they are acronyms.
    for (std::size_t start = 0; start < words.size();) {
        const auto end = std::min(words.find(' ', start), words.size());
        if (end - start < 2 || std::islower(static_cast<unsigned char>(words[start + 1]))) {
            words[start] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[start])));
        }
        start = end + 1;
    }
    return words;
}

std::string Counted(int count, QarnDataType kind) {
    std::string words = KindWords(kind);
    if (count != 1) {
        if (words.ends_with('y') && words.size() > 1 &&
            std::string_view("aeiou").find(words[words.size() - 2]) == std::string_view::npos) {
            words.replace(words.size() - 1, 1, "ies");
        } else {
            const bool hisses =
                words.ends_with('s') || words.ends_with('x') || words.ends_with("ch") || words.ends_with("sh");
            words += hisses ? "es" : "s";
        }
    }
    return ToString(count) + " " + words;
}

/// What the check looks at in the fields of one class, in their order: each index into a registry, list of indices
/// and record. A project has many records of few classes, so the marks are read once for each class.
struct CheckedField {
    enum class Kind : std::uint8_t { Index, IndexBy, List, Record };

    const FieldInfo* field = nullptr;
    Kind kind = Kind::Index;
    /// `Index`, or a list of indices: the registry.
    QarnDataType registry = QarnDataType::None;
    bool indexList = false;
    bool recordList = false;
    /// A record or a list of records: whether any record that the field can hold has an index to check.
    bool walked = true;
    /// `IndexBy`: the field that selects the registry, if the class has it.
    const FieldInfo* selector = nullptr;

    /// The declared class of the records that the field holds, if it holds records.
    const ClassInfo* RecordClass() const {
        if (kind == Kind::Record) {
            return field->type->TargetClass();
        }
        return recordList ? field->type->element->TargetClass() : nullptr;
    }
};

std::optional<CheckedField> CheckedFieldOf(const FieldInfo& field, const ClassInfo& owner) {
    const TypeInfo& type = *field.type;
    if (type.kind == TypeKind::Int) {
        if (const FieldMark* mark = field.FindMark(FieldMark::Kind::Id)) {
            return CheckedField{.field = &field, .kind = CheckedField::Kind::Index, .registry = KindOf(mark->dataType)};
        }
        if (const FieldMark* mark = field.FindMark(FieldMark::Kind::IdBy)) {
            return CheckedField{
                .field = &field, .kind = CheckedField::Kind::IndexBy, .selector = owner.FindField(mark->field)};
        }
        // A sub-entry's index is not checked.
        if (const FieldMark* mark = field.FindMark(FieldMark::Kind::SubId); mark && mark->field.empty()) {
            return CheckedField{.field = &field, .kind = CheckedField::Kind::Index, .registry = KindOf(mark->dataType)};
        }
        return std::nullopt;
    }
    if (type.kind == TypeKind::List) {
        const FieldMark* mark = field.FindMark(FieldMark::Kind::Id);
        CheckedField checked{.field = &field, .kind = CheckedField::Kind::List};
        checked.indexList = mark && type.element->kind == TypeKind::Int;
        checked.registry = checked.indexList ? KindOf(mark->dataType) : QarnDataType::None;
        checked.recordList = type.element->kind == TypeKind::Reference && IsRecordType(*type.element);
        if (checked.indexList || checked.recordList) {
            return checked;
        }
        return std::nullopt;
    }
    if (type.kind == TypeKind::Reference && IsRecordType(type)) {
        return CheckedField{.field = &field, .kind = CheckedField::Kind::Record};
    }
    return std::nullopt;
}

/// Which classes can hold an index to check, in a field of their own or in a record that they hold. Most records that
/// a project holds are asset sources and texts, which have none, so the check leaves out whatever only such records
/// can fill. A field can hold a record of any class that derives from the one it is declared with.
class IndexReach {
public:
    /// Whether a record of `declared`, or of a class that derives from it, can hold an index.
    static bool Of(const ClassInfo& declared) { return Instance().AnyFrom(declared); }

private:
    /// `Working` stands for a class whose answer is being found: a record that can hold one of its own kind is taken
    /// to hold an index, which is never wrong, only slower.
    enum class Answer : std::uint8_t { Working, No, Yes };

    static IndexReach& Instance() {
        static IndexReach reach;
        return reach;
    }

    IndexReach() {
        for (const ClassInfo* type : ClassRegistry::All()) {
            if (type->Base()) {
                subclasses_[type->Base()].push_back(type);
            }
        }
    }

    bool AnyFrom(const ClassInfo& declared) {
        return Remembered(fromClass_, declared, [&] {
            if (Holds(declared)) {
                return true;
            }
            const auto subclasses = subclasses_.find(&declared);
            return subclasses != subclasses_.end() &&
                   std::ranges::any_of(subclasses->second, [&](const ClassInfo* type) { return AnyFrom(*type); });
        });
    }

    /// A record of exactly this class.
    bool Holds(const ClassInfo& type) {
        return Remembered(ofClass_, type, [&] {
            return std::ranges::any_of(ReflectionTypeHandler::GetFields(type), [&](const FieldInfo& field) {
                const auto checked = CheckedFieldOf(field, type);
                if (!checked) {
                    return false;
                }
                const ClassInfo* records = checked->RecordClass();
                return checked->kind == CheckedField::Kind::Index || checked->kind == CheckedField::Kind::IndexBy ||
                       checked->indexList || (records && AnyFrom(*records));
            });
        });
    }

    template <class Find>
    static bool Remembered(std::unordered_map<const ClassInfo*, Answer>& answers, const ClassInfo& type, Find find) {
        auto [answer, isNew] = answers.try_emplace(&type, Answer::Working);
        if (!isNew) {
            return answer->second != Answer::No;
        }
        const bool found = find();
        // The map may have grown while the answer was found.
        answers[&type] = found ? Answer::Yes : Answer::No;
        return found;
    }

    std::unordered_map<const ClassInfo*, std::vector<const ClassInfo*>> subclasses_;
    std::unordered_map<const ClassInfo*, Answer> fromClass_;
    std::unordered_map<const ClassInfo*, Answer> ofClass_;
};

const std::vector<CheckedField>& CheckedFieldsOf(const ClassInfo& type) {
    static std::unordered_map<const ClassInfo*, std::vector<CheckedField>> known;
    if (const auto found = known.find(&type); found != known.end()) {
        return found->second;
    }
    std::vector<CheckedField> fields;
    for (const FieldInfo& field : ReflectionTypeHandler::GetFields(type)) {
        if (auto checked = CheckedFieldOf(field, type)) {
            const ClassInfo* records = checked->RecordClass();
            checked->walked = !records || IndexReach::Of(*records);
            // A field of records that hold no index, and no indices of its own, has nothing to look at.
            if (checked->walked || checked->indexList) {
                fields.push_back(*checked);
            }
        }
    }
    return known.try_emplace(&type, std::move(fields)).first->second;
}

/// Records of a few classes follow one another in any order, so each class's fields are found by its address.
constinit AddressTable<const std::vector<CheckedField>*> checkedFieldsOfClass;

const std::vector<CheckedField>& RecentCheckedFieldsOf(const ClassInfo& type) {
    return *checkedFieldsOfClass.Get(&type, [&] { return &CheckedFieldsOf(type); });
}

/// The number of entries of each registry that a check asks for. Each kind is counted once: a project checks a great
/// many indices against a few registries, and a check only reads, so no registry gains or loses an entry meanwhile.
class RegistryCounts {
public:
    /// Counts every kind that is kept, so that `Knows` answers for each of them.
    void CountAll() {
        for (std::size_t at = 0; at < kKept; ++at) {
            if (counts[at] == kUnknown) {
                Count(static_cast<QarnDataType>(at));
            }
        }
    }
    /// Whether `Of` has the kind's count at hand, and asks no registry for it.
    bool Knows(QarnDataType kind) const {
        const auto at = static_cast<std::size_t>(kind);
        return at < kKept && counts[at] != kUnknown;
    }

    /// None when the project has no registry of that kind.
    std::optional<int> Of(QarnDataType kind) {
        const auto at = static_cast<std::size_t>(kind);
        if (at >= kKept || counts[at] == kUnknown) {
            return Count(kind);
        }
        return counts[at] == kNoRegistry ? std::nullopt : std::optional<int>(counts[at]);
    }

private:
    /// Every kind that the project has.
    static constexpr std::size_t kKept = 128;
    /// A count is never negative.
    static constexpr int kUnknown = -1;
    static constexpr int kNoRegistry = -2;

    std::optional<int> Count(QarnDataType kind) {
        const auto at = static_cast<std::size_t>(kind);
        const Ref<BaseRegistry> registry = Qarn::RegistryOf(kind);
        const std::optional<int> count = registry ? std::optional<int>(registry->Count()) : std::nullopt;
        if (at < kKept) {
            counts[at] = count.value_or(kNoRegistry);
        }
        return count;
    }

    std::array<int, kKept> counts = MakeUnknown();

    static constexpr std::array<int, kKept> MakeUnknown() {
        std::array<int, kKept> unknown{};
        unknown.fill(kUnknown);
        return unknown;
    }
};

/// Where a check on another thread than the heap's notes that it met something to warn of, or to ask of the heap's
/// thread, instead of doing so: it reads the objects only, and asks the counts it was given.
struct CheckAhead {
    /// The fields that the check looks at in each class, found here first.
    AddressTable<const std::vector<CheckedField>*, 256> fields;
    bool found = false;

    const std::vector<CheckedField>& FieldsOf(const ClassInfo& type) {
        return *fields.Get(&type, [&] {
            // Found once for each class, for every thread.
            static std::mutex finding;
            const std::lock_guard guard(finding);
            return &CheckedFieldsOf(type);
        });
    }
};

/// Warns of each stored index that refers to no entry of its registry. An int that keeps the value that its class
/// gives it is left alone, so that a field whose "none" is -1 is not taken for damage.
class ReferenceCheck {
public:
    /// The objects of each class that hold the values it starts with, made as they are needed.
    using Defaults = OrderedMap<const ClassInfo*, Ref<Managed>>;

    /// `place` names what is walked, and where in its file the path to a value stands; it is asked only for a
    /// warning, and its text ends where the path's begins.
    using Place = FunctionRef<std::string(const List<DataPathStep>& path)>;

    ReferenceCheck(Place place, Defaults& defaults, RegistryCounts& counts)
        : place_(place), defaults_(defaults), counts_(counts), path_(deepest_ + 2) {}
    /// Hands each warning to `found`, with the whole path to the index, rather than logging it.
    ReferenceCheck(const DataHelper::Found& found, Defaults& defaults, RegistryCounts& counts)
        : place_(kNoPlace), defaults_(defaults), counts_(counts), path_(deepest_ + 2), found_(&found) {}
    /// On any thread, with counts that know every kind: tells `ahead` whether a walk would warn or need more.
    ReferenceCheck(CheckAhead& ahead, Defaults& defaults, RegistryCounts& counts)
        : place_(kNoPlace), defaults_(defaults), counts_(counts), path_(deepest_ + 2), ahead_(&ahead) {}

    void Walk(Managed* object) { Walk(object, 0); }

private:
    /// Records that a data file may hold one inside another, each a level of its objects at least, so that the walk
    /// reaches the deepest that a file can hold. Records made in memory may go deeper; the walk tells where it stops.
    const int deepest_ = Engine::DepthInForce(Engine::Depth::Data);
    static constexpr auto kNoPlace = [](const List<DataPathStep>&) { return std::string(); };

    /// A field on the way from the walked object, and the item of it for a list. Written out only for a warning.
    struct Step {
        std::string_view field;
        int item = -1;
    };

    void Walk(Managed* object, int depth) {
        if (!object) {
            return;
        }
        if (depth > deepest_) {
            TellTooDeep();
            return;
        }
        const ClassInfo& type = object->GetClassInfo();
        for (const CheckedField& checked : ahead_ ? ahead_->FieldsOf(type) : RecentCheckedFieldsOf(type)) {
            switch (checked.kind) {
                case CheckedField::Kind::Index:
                    CheckInt(checked, checked.registry, *object);
                    break;
                case CheckedField::Kind::IndexBy:
                    CheckInt(checked, checked.selector ? KindOfValue(*checked.selector, *object) : QarnDataType::None,
                             *object);
                    break;
                case CheckedField::Kind::List:
                    // Most lists are empty, and an empty one has nothing to look at.
                    if (const ErasedList list(*checked.field->type, checked.field->AddressIn(*object));
                        list.Count() > 0) {
                        Within(checked, [&] { CheckList(checked, list, depth); });
                    }
                    break;
                case CheckedField::Kind::Record:
                    if (Managed* record = checked.field->In<RefBase>(*object).Owner(); record && checked.walked) {
                        Within(checked, [&] { Walk(record, depth + 1); });
                    }
                    break;
            }
        }
    }

    /// The path names a field only while something in it is looked at: most indices are in range, so theirs is named
    /// only for a warning.
    template <class Look>
    void Within(const CheckedField& checked, Look look) {
        path_[pathLength_++] = {checked.field->name};
        look();
        --pathLength_;
    }

    /// Most indices are in range, so only that is looked at here.
    void CheckInt(const CheckedField& checked, QarnDataType kind, Managed& object) {
        const int value = checked.field->In<int>(object);
        if (OutOfRange(kind, value)) {
            WarnUnlessDefault(checked, kind, value, object);
        }
    }

    void WarnUnlessDefault(const CheckedField& checked, QarnDataType kind, int value, Managed& object) {
        if (ahead_) {
            ahead_->found = true;
            return;
        }
        Managed* defaults = DefaultOf(object.GetClassInfo());
        if (defaults ? value == checked.field->In<int>(*defaults) : value == -1) {
            return;
        }
        Within(checked, [&] { Warn(kind, value); });
    }

    void CheckList(const CheckedField& checked, const ErasedList& list, int depth) {
        if (checked.indexList) {
            for (int i = 0; i < list.Count(); ++i) {
                const int value = *static_cast<int*>(list.At(i));
                if (OutOfRange(checked.registry, value)) {
                    if (ahead_) {
                        ahead_->found = true;
                        continue;
                    }
                    path_[pathLength_ - 1].item = i;
                    Warn(checked.registry, value);
                }
            }
        }
        if (checked.recordList && checked.walked) {
            for (int i = 0; i < list.Count(); ++i) {
                path_[pathLength_ - 1].item = i;
                Walk(static_cast<RefBase*>(list.At(i))->Owner(), depth + 1);
            }
        }
        path_[pathLength_ - 1].item = -1;
    }

    bool OutOfRange(QarnDataType kind, int value) {
        if (kind == QarnDataType::None) {
            return false;
        }
        if (ahead_ && !counts_.Knows(kind)) {
            ahead_->found = true;
            return false;
        }
        const std::optional<int> count = counts_.Of(kind);
        return count && (value < 0 || value >= *count);
    }

    /// "targetChange[0].consume[0].statusID".
    std::string PathText() const {
        std::string text;
        for (const Step& step : std::span(path_).first(pathLength_)) {
            if (!text.empty()) {
                text += '.';
            }
            text += step.field;
            if (step.item >= 0) {
                text += "[" + ToString(step.item) + "]";
            }
        }
        return text;
    }

    void Warn(QarnDataType kind, int value) const {
        Tell(ToString(value) + " is out of range (" + Counted(Qarn::Count(kind), kind) + ")");
    }

    void TellTooDeep() {
        if (ahead_) {
            ahead_->found = true;
            return;
        }
        Tell("holds records nested more than " + ToString(deepest_) +
             " deep (the setting dataDepth); the indices within them are not checked");
    }

    void Tell(const std::string& says) const {
        List<DataPathStep> steps;
        for (const Step& step : std::span(path_).first(pathLength_)) {
            steps.Add({std::string(step.field), step.item});
        }
        if (found_) {
            (*found_)(steps, says);
            return;
        }
        LogWarning(place_(steps) + PathText() + " " + says);
    }

    /// Made only for an index out of range, which is rare; none for a class that cannot be made yet, nor for a
    /// component, which is made only on its object.
    Managed* DefaultOf(const ClassInfo& type) {
        if (!defaults_.Contains(&type)) {
            Ref<Managed> made;
            try {
                made = type.CanCreate() && (type.IsA<BaseData>() || type.IsA<BaseTypeData>()) ? type.Create()
                                                                                              : Ref<Managed>();
            } catch (const std::exception&) {
                // A record that looks at the running game as it is made has no defaults to compare with yet.
            }
            defaults_[&type] = made;
        }
        return defaults_[&type].Get();
    }

    Place place_;
    Defaults& defaults_;
    RegistryCounts& counts_;
    /// A field for each record walked into, and the index that is warned of.
    std::vector<Step> path_;
    std::size_t pathLength_ = 0;
    CheckAhead* ahead_ = nullptr;
    const DataHelper::Found* found_ = nullptr;
};

/// What a settings object's check walks: the object itself, or each entry of a registry.
List<Managed*> WalkedBy(const Ref<CoreSettings>& settings) {
    List<Managed*> walked;
    if (const auto registry = As<BaseRegistry>(settings)) {
        walked.Reserve(registry->Count());
        for (int index = 0; index < registry->Count(); ++index) {
            walked.Add(registry->GetEntry(index).Owner());
        }
    } else {
        walked.Add(settings.Owner());
    }
    return walked;
}

/// Walks the settings' objects on up to that many threads, while nothing else runs, for which of them a check would
/// warn of something or need the heap's thread. Those are all when the walks could not be shared.
std::vector<std::uint8_t> CheckedAhead(const List<Ref<CoreSettings>>& settings, int threads) {
    List<Managed*> walked;
    for (const Ref<CoreSettings>& object : settings) {
        if (object) {
            walked.AddRange(WalkedBy(object));
        }
    }
    std::vector<std::uint8_t> flagged(static_cast<std::size_t>(walked.Count()), 1);
    if (walked.Count() == 0) {
        return flagged;
    }
    RegistryCounts counts;
    counts.CountAll();
    ReferenceCheck::Defaults defaults;
    // Entries are taken a few at a time; records of one entry lie together.
    constexpr int kTaken = 16;
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
    const auto check = [&] {
        try {
            CheckAhead ahead;
            // Each walk leaves its path empty again.
            ReferenceCheck check(ahead, defaults, counts);
            for (int from = next.fetch_add(kTaken); from < walked.Count(); from = next.fetch_add(kTaken)) {
                for (int at = from; at < std::min(from + kTaken, walked.Count()); ++at) {
                    ahead.found = false;
                    check.Walk(walked[at]);
                    flagged[static_cast<std::size_t>(at)] = ahead.found ? 1 : 0;
                }
            }
        } catch (const std::exception&) {
            failed = true;
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (int i = 1; i < threads && i * kTaken < walked.Count(); ++i) {
            helpers.emplace_back(check);
        }
    } catch (const std::exception&) {
        // Fewer threads share the walks.
    }
    check();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failed) {
        std::ranges::fill(flagged, 1);
    }
    return flagged;
}

/// "data/shops.xml:7:7" where the file's text has the value that the path leads to from `root`, else the file alone.
/// `places` is made from `data` the first time, for the places after.
std::string Located(const std::string& file, const Ref<QarnDataFile>& data, std::optional<DataFileKeyPlaces>& places,
                    List<DataPathStep> root, const List<DataPathStep>& path) {
    if (!data || path.IsEmpty()) {
        return file;
    }
    if (!places) {
        places.emplace(*data);
    }
    if (!places->HasText()) {
        return file;
    }
    root.AddRange(path.Slice(0, path.Count() - 1));
    return places->Of(root, path.Last().key);
}

/// `walked` tells which of the walks to take; all when it is empty. `data` is the file that the settings were read
/// from, whose lines a warning names; none names the file alone.
void CheckWalks(const Ref<CoreSettings>& settings, const std::string& file, const Ref<QarnDataFile>& data,
                std::span<const std::uint8_t> walked) {
    const auto walks = [&](int index) {
        const auto at = static_cast<std::size_t>(index);
        return at >= walked.size() || walked[at] != 0;
    };
    ReferenceCheck::Defaults defaults;
    RegistryCounts counts;
    std::optional<DataFileKeyPlaces> places;
    const auto registry = As<BaseRegistry>(settings);
    if (!registry) {
        if (walks(0)) {
            const auto place = [&](const List<DataPathStep>& path) {
                return Located(file, data, places, {}, path) + ": ";
            };
            ReferenceCheck(place, defaults, counts).Walk(settings.Get());
        }
        return;
    }
    int index = 0;
    const auto place = [&](const List<DataPathStep>& path) {
        std::string entry = Located(file, data, places, {{"data", index}}, path) + ": " +
                            KindWords(registry->DataType()) + " " + ToString(index);
        try {
            entry += " (" + registry->GetName(index) + ")";
        } catch (const std::exception&) {
            // A name in the game's language needs the running game, which a project loads before.
        }
        return entry + ", ";
    };
    // One check for all the entries: each walk leaves its path empty again.
    ReferenceCheck check(place, defaults, counts);
    for (; index < registry->Count(); ++index) {
        if (walks(index)) {
            check.Walk(registry->GetEntry(index).Get());
        }
    }
}

}  // namespace

void DataHelper::CheckReferences(Ref<CoreSettings> settings, const std::string& file) {
    CheckWalks(settings, file, nullptr, {});
}

void DataHelper::CheckReferences(const List<Ref<CoreSettings>>& settings, const QarnProjectAsset& project,
                                 int threads) {
    const std::vector<std::uint8_t> flagged =
        threads > 1 ? CheckedAhead(settings, threads) : std::vector<std::uint8_t>();
    std::size_t at = 0;
    for (int index = 0; index < settings.Count(); ++index) {
        if (!settings[index]) {
            continue;
        }
        const auto registry = As<BaseRegistry>(settings[index]);
        const auto walks = static_cast<std::size_t>(registry ? registry->Count() : 1);
        // Each kind's file is asked for as its check begins, and is held until it ends: one that the project lacks is
        // made there, among the objects that the checks make, as when each kind was checked on its own.
        const auto data = project.GetData(settings[index]->FILENAME());
        CheckWalks(settings[index], data->Origin(), data,
                   flagged.empty() ? std::span<const std::uint8_t>() : std::span(flagged).subspan(at, walks));
        at += walks;
    }
}

std::string DataHelper::CountedEntries(int count, QarnDataType kind) {
    return Counted(count, kind);
}

void DataHelper::CheckReferencesIn(Managed& record, Found found) {
    ReferenceCheck::Defaults defaults;
    RegistryCounts counts;
    ReferenceCheck(found, defaults, counts).Walk(&record);
}

void DataHelper::DataLoaded(Ref<Managed> object) {
    ReferenceWalk({.change = EntryChange::Loaded}).Walk(object.Owner());
}

void DataHelper::DataAdded(Ref<Managed> object, QarnDataType type, int index) {
    ReferenceWalk({.change = EntryChange::Added, .type = type, .index = index}).Walk(object.Owner());
}

void DataHelper::DataRemoved(Ref<Managed> object, QarnDataType type, int index, int index2) {
    ReferenceWalk({.change = EntryChange::Removed, .type = type, .index = index, .index2 = index2})
        .Walk(object.Owner());
}

void DataHelper::DataMoved(Ref<Managed> object, QarnDataType type, bool down, int index, int index2) {
    ReferenceWalk({.change = EntryChange::Moved, .type = type, .index = index, .index2 = index2, .down = down})
        .Walk(object.Owner());
}

}  // namespace QarnFramework
