/*
 * Keeps named variables in four separate maps, one each for texts, bools, numbers and vectors, so
 * one name may stand in several at once. The plain setters change a map, then tell the receivers
 * of that kind and last the general ones through FireChanged; the silent ones, Clear and loading
 * tell nobody. Number look-ups share a remembered pointer into the number map, which has to be
 * forgotten before that map changes shape. SaveGame and GetCopyData write the maps as lists of key
 * and value, and LoadCopyData empties the store before it reads them back.
 */
#include "framework/values/variables/variable_handler.h"

#include <unordered_set>

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(VariableHandler, Managed) {
    QARN_HOLDS(changedHandler, stringChangedHandler, boolChangedHandler, floatChangedHandler, vector3ChangedHandler);
}

namespace {

/// Below this squared distance two vectors are the same.
constexpr float kVectorEquality = 1e-10f;

// Compares squares and so needs no root; the limit is a distance of 0.00001. A difference of
// 0.000005 on one axis gives 2.5e-11 and counts as the same, one of 0.00002 gives 4e-10 and does
// not.
bool SameVector(const Vector3& a, const Vector3& b) {
    return (a - b).SquaredLength() < kVectorEquality;
}

constexpr const char* kStringVars = "stringVars";
constexpr const char* kBoolVars = "boolVars";
constexpr const char* kFloatVars = "floatVars";
constexpr const char* kVector3Vars = "vector3Vars";

/// Which keys a save keeps: a callable that takes the key.
constexpr auto KeepAll = [](const std::string&) { return true; };

/// NaN comes before every number.
int CompareFloats(float a, float b) {
    // NaN compares false with everything, which would leave a sort without a consistent order, so
    // it gets a fixed place: two NaNs are equal, and one NaN stands before any number.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
    }
    return CompareValues(a, b);
}

/// Each variable is an object of its own: a save holds thousands of them.
const DataKey kVariableKey("key");
// Writing and reading share these two names and saves hold them, so renaming one would cut off the
// saves already made.
const DataKey kVariableValue("value");

template <class T>
void SetEntry(DataObject& entry, const std::string& key, const T& value) {
    entry.Set(kVariableKey, key);
    entry.Set(kVariableValue, value);
}

// Writes one map as a list under `name`, with the entries that `keep` lets through. An empty map
// writes nothing, and ReadKind then finds no list and no loose values either.
template <class T, class KeyFilter>
void WriteKind(Ref<DataObject> data, const char* name, const OrderedMap<std::string, T>& variables, KeyFilter keep) {
    if (variables.IsEmpty()) {
        return;
    }
    // Read where they are, not copied: making the entries changes no variable. In a save's own text each is written
    // from one object filled anew, where the writer reaches the list.
    if (WrittenLists* lists = WrittenLists::Open()) {
        // The writer may run this after WriteKind has returned. The map is held by reference and
        // must stay alive and unchanged until then; `keep` is copied because the caller's own
        // would be gone.
        lists->Set(*data, name, [&variables, keep](ListElements& elements) {
            for (const auto variable : variables.Entries()) {
                if (keep(variable.first)) {
                    elements.Add([&](DataObject& entry) { SetEntry(entry, variable.first, variable.second); });
                }
            }
        });
        return;
    }
    // Without an open writer the entries must stand on their own, so each gets an object of its
    // own instead of one that is filled anew.
    List<Ref<DataObject>> entries;
    entries.Reserve(variables.Count());
    for (const auto [key, value] : variables.Entries()) {
        if (keep(key)) {
            auto entry = Make<DataObject>();
            SetEntry(*entry, key, value);
            entries.Add(entry);
        }
    }
    data->Set(name, entries);
}

/// A text is made once, from the stored one, rather than filled in after it was made empty.
template <class T>
T SavedVariable(const Ref<DataObject>& entry) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(entry->GetText(kVariableValue));
    } else if constexpr (std::same_as<T, float> || std::same_as<T, bool>) {
        // The value stands where it stood in the entry before, as in every entry of the list.
        T value{};
        entry->GetInline(kVariableValue, value);
        return value;
    } else {
        T value{};
        entry->Get(kVariableValue, value);
        return value;
    }
}

template <class T>
void ReadKind(Ref<DataObject> data, const char* name, OrderedMap<std::string, T>& variables) {
    // Adds to what `variables` already holds, and a key read again replaces the earlier value;
    // LoadCopyData clears the maps beforehand.
    const DataKey listKey(name);
    if (data->ContainsArray<DataObject>(listKey)) {
        // The entries are read where they lie: nothing changes the saved data while they are.
        const auto entries = data->PeekFileArray(listKey);
        // Room for all of them at once, rather than a map that grows entry by entry.
        variables.Reserve(variables.Count() + static_cast<int>(entries.size()));
        for (const auto& entry : entries) {
            if (entry) {
                // The key is copied once, into the map.
                variables.Set(entry->GetText(kVariableKey), SavedVariable<T>(entry));
            }
        }
    } else {
        // Without a list, each variable is a value of its own directly in the data. Its kind of
        // value tells which map it belongs to, so every call picks out just its own keys.
        for (const std::string& key : data->Keys(DataKindOf<T>())) {
            variables.Set(key, data->GetOr(key, T{}));
        }
    }
}

/// Older saves kept vectors as plain float arrays.
void ReadVectors(Ref<DataObject> data, OrderedMap<std::string, Vector3>& variables) {
    if (data->ContainsArray<DataObject>(kVector3Vars)) {
        ReadKind(data, kVector3Vars, variables);
        return;
    }
    for (auto [key, numbers] : data->GetArrayDataCopy<float>()) {
        // An array with fewer than three numbers becomes a default vector instead of being read
        // past its end; numbers beyond the third are ignored. So [1, 2] gives the default and [1,
        // 2, 3, 9] gives (1, 2, 3).
        variables.Set(key, numbers.Count() < 3 ? Vector3() : Vector3(numbers[0], numbers[1], numbers[2]));
    }
}

template <class T>
bool SameKind(const OrderedMap<std::string, T>& mine, const OrderedMap<std::string, T>& theirs) {
    // Keys are unique within a map, so with equal counts it is enough to find each of mine in
    // theirs: theirs can then hold no extra key.
    if (mine.Count() != theirs.Count()) {
        return false;
    }
    for (auto [key, value] : mine) {
        const T* other = theirs.Find(key);
        if (!other) {
            return false;
        }
        // Vectors are the same within a small distance, the other kinds have to match exactly. A
        // number that is NaN equals nothing, so a store holding one differs even from itself.
        if constexpr (std::same_as<T, Vector3>) {
            if (!SameVector(value, *other)) {
                return false;
            }
        } else if (!(value == *other)) {
            return false;
        }
    }
    return true;
}

template <class T>
inline T GetOrDefault(const OrderedMap<std::string, T>& variables, const std::string& key) {
    const T* value = variables.Find(key);
    return value ? *value : T{};
}

/// Calls the receivers of a change with the store, where there are any: a counting loop changes a store at every
/// turn, mostly with nobody listening.
void Tell(const NotifyVariableChanged& changed, VariableHandler* store, const std::string& key) {
    if (!changed.IsEmpty()) {
        changed(store, key);
    }
}

}  // namespace

std::string VariableHandler::GetString(const std::string& key) {
    return GetOrDefault(stringVars, key);
}

bool VariableHandler::GetBool(const std::string& key) {
    return GetOrDefault(boolVars, key);
}

// Finds a number and remembers where it stands, so that repeated use of one key skips the map. The
// pointer leads into `floatVars` itself: whatever adds, removes or clears numbers has to call
// ForgetFoundFloat first, or a later look-up would follow a stale pointer. A miss is not
// remembered.
inline float* VariableHandler::FindFloat(const std::string& key) {
    if (foundFloat && Foundation::Detail::SameText(key, foundFloatKey)) {
        return foundFloat;
    }
    float* stored = floatVars.Find(key);
    if (stored) {
        foundFloat = stored;
        foundFloatKey = key;
    }
    return stored;
}

float VariableHandler::GetFloat(const std::string& key) {
    const float* stored = FindFloat(key);
    return stored ? *stored : 0.0F;
}

Vector3 VariableHandler::GetVector3(const std::string& key) {
    return GetOrDefault(vector3Vars, key);
}

bool VariableHandler::ContainsString(const std::string& key) {
    return stringVars.Contains(key);
}

bool VariableHandler::ContainsBool(const std::string& key) {
    return boolVars.Contains(key);
}

bool VariableHandler::ContainsFloat(const std::string& key) {
    return FindFloat(key) != nullptr;
}

bool VariableHandler::ContainsVector3(const std::string& key) {
    return vector3Vars.Contains(key);
}

List<std::string> VariableHandler::GetStringKeys() {
    return stringVars.Keys();
}

List<std::string> VariableHandler::GetBoolKeys() {
    return boolVars.Keys();
}

List<std::string> VariableHandler::GetFloatKeys() {
    return floatVars.Keys();
}

List<std::string> VariableHandler::GetVector3Keys() {
    return vector3Vars.Keys();
}

bool VariableHandler::IsEmpty() {
    return stringVars.IsEmpty() && boolVars.IsEmpty() && floatVars.IsEmpty() && vector3Vars.IsEmpty();
}

// A null store and an empty one count as the same: null against an empty store is true, null
// against a store with one bool is false. Past this test both are present, so IsEqual can be
// called.
bool VariableHandler::SameVariables(Ref<VariableHandler> a, Ref<VariableHandler> b) {
    const bool aEmpty = !a || a->IsEmpty();
    const bool bEmpty = !b || b->IsEmpty();
    if (aEmpty || bEmpty) {
        return aEmpty && bEmpty;
    }
    return a->IsEqual(b);
}

// Compares the variables alone; who listens to the stores plays no part.
bool VariableHandler::IsEqual(Ref<VariableHandler> other) {
    return other && SameKind(stringVars, other->stringVars) && SameKind(boolVars, other->boolVars) &&
           SameKind(floatVars, other->floatVars) && SameKind(vector3Vars, other->vector3Vars);
}

// The receivers of texts hear of the change before the general ones, and both find the new value
// in place. They are told even when the value is the one already held. An empty key is ignored
// without a word.
void VariableHandler::Set(const std::string& key, const std::string& value) {
    if (!key.empty()) {
        stringVars.Set(key, value);
        Tell(stringChangedHandler, this, key);
        FireChanged();
    }
}

void VariableHandler::SetBool(const std::string& key, bool value) {
    if (!key.empty()) {
        boolVars.Set(key, value);
        Tell(boolChangedHandler, this, key);
        FireChanged();
    }
}

void VariableHandler::Set(const std::string& key, float value) {
    if (!key.empty()) {
        // Setting a new key may move the stored numbers, which would leave the remembered pointer
        // leading nowhere.
        ForgetFoundFloat();
        floatVars.Set(key, value);
        Tell(floatChangedHandler, this, key);
        FireChanged();
    }
}

void VariableHandler::Set(const std::string& key, const Vector3& value) {
    if (!key.empty()) {
        vector3Vars.Set(key, value);
        Tell(vector3ChangedHandler, this, key);
        FireChanged();
    }
}

// The silent setters keep the rule against empty keys but tell no receivers and leave the
// navigation markers alone.
void VariableHandler::SetSilent(const std::string& key, const std::string& value) {
    if (!key.empty()) {
        stringVars.Set(key, value);
    }
}

void VariableHandler::SetBoolSilent(const std::string& key, bool value) {
    if (!key.empty()) {
        boolVars.Set(key, value);
    }
}

void VariableHandler::SetSilent(const std::string& key, float value) {
    if (!key.empty()) {
        ForgetFoundFloat();
        floatVars.Set(key, value);
    }
}

void VariableHandler::SetSilent(const std::string& key, const Vector3& value) {
    if (!key.empty()) {
        vector3Vars.Set(key, value);
    }
}

void VariableHandler::ChangeFloat(const std::string& key, float value, FormulaOperator op) {
    // One look-up serves the reading and the writing: counting in a loop does this at every turn.
    float* stored = FindFloat(key);
    // An unset number starts from 0, so adding 5 to it stores 5.
    float result = stored ? *stored : 0.0F;
    ValueHelper::UseOperator(result, value, op);
    if (key.empty()) {
        // An empty key ends here, before anything is stored or told.
        return;
    }
    // Overwriting in place moves nothing, so the remembered pointer stays right and the next turn
    // of a loop finds it again. A new key goes through the map and has to drop the pointer first.
    if (stored) {
        *stored = result;
    } else {
        ForgetFoundFloat();
        floatVars.Set(key, result);
    }
    Tell(floatChangedHandler, this, key);
    // The same conditions FireChanged tests for itself, asked here to spare the call when neither
    // applies.
    if (!changedHandler.IsEmpty() || notifyNavigation) {
        FireChanged();
    }
}

void VariableHandler::ChangeVector3(const std::string& key, const Vector3& value, Vector3Operator op, bool normalize) {
    Vector3 result = GetVector3(key);
    VectorHelper::UseOperator(result, value, op);
    if (normalize) {
        const float length = result.Length();
        // A vector of almost no length has no direction to keep, and dividing by its length would
        // blow up, so it becomes the default vector. Otherwise (0, 3, 4), of length 5, becomes (0,
        // 0.6, 0.8).
        result = length > 0.00001f ? result / length : Vector3();
    }
    // Storing through Set brings in its rule for empty keys and tells the receivers.
    Set(key, result);
}

// Takes the name out of all four maps. Receivers of a kind are told just where that kind held it,
// while FireChanged runs at the end even if nothing was removed.
void VariableHandler::Remove(const std::string& key) {
    if (stringVars.Remove(key)) {
        Tell(stringChangedHandler, this, key);
    }
    if (boolVars.Remove(key)) {
        Tell(boolChangedHandler, this, key);
    }
    // Stands right before the number is removed and not at the top: a receiver told above may have
    // looked up a number and filled the pointer again.
    ForgetFoundFloat();
    if (floatVars.Remove(key)) {
        Tell(floatChangedHandler, this, key);
    }
    if (vector3Vars.Remove(key)) {
        Tell(vector3ChangedHandler, this, key);
    }
    FireChanged();
}

void VariableHandler::RemoveSilent(const std::string& key) {
    stringVars.Remove(key);
    boolVars.Remove(key);
    ForgetFoundFloat();
    floatVars.Remove(key);
    vector3Vars.Remove(key);
}

// Tells no receivers, so whoever shows these variables has to be refreshed by the caller.
void VariableHandler::Clear() {
    stringVars.Clear();
    boolVars.Clear();
    ForgetFoundFloat();
    floatVars.Clear();
    vector3Vars.Clear();
}

// An unset text matches nothing, not even an empty one.
bool VariableHandler::Check(const std::string& key, const std::string& value) {
    const std::string* stored = stringVars.Find(key);
    return stored && *stored == value;
}

// An unset bool is neither true nor false here: asking for false fails too, although GetBool would
// return false.
bool VariableHandler::CheckBool(const std::string& key, bool value) {
    const bool* stored = boolVars.Find(key);
    return stored && *stored == value;
}

// Exact equality, with no tolerance, and an unset number does not match 0; CheckFloat treats both
// questions differently.
bool VariableHandler::Check(const std::string& key, float value) {
    const float* stored = FindFloat(key);
    return stored && *stored == value;
}

bool VariableHandler::Check(const std::string& key, const Vector3& value) {
    const Vector3* stored = vector3Vars.Find(key);
    return stored && SameVector(*stored, value);
}

// Goes through GetFloat, so an unset number is tested as 0 and passes whatever comparison 0
// passes.
bool VariableHandler::CheckFloat(const std::string& key, float value, float value2, ValueCheckType check) {
    return ValueHelper::CheckValue(GetFloat(key), value, value2, check);
}

bool VariableHandler::CheckVector3(const std::string& key, const Vector3& value, float distance, float distance2,
                                   ValueCheckType check) {
    // The distance is what gets compared, not the vector: a stored (3, 4, 0) against (0, 0, 0)
    // gives 5, which is then held against `distance` and `distance2`. An unset vector is measured
    // from the default one.
    return ValueHelper::CheckValue(Vector3::Distance(GetVector3(key), value), distance, distance2, check);
}

// Tells the general receivers first, then asks the scene to work out its navigation markers again.
// That second step needs a running game and is left out otherwise.
void VariableHandler::FireChanged() {
    if (!changedHandler.IsEmpty()) {
        changedHandler();
    }
    if (notifyNavigation) {
        auto game = Qarn::Game();
        if (game && game->Running()) {
            game->Scene()->MarkNavigationMarkerRecalculation();
        }
    }
}

Ref<DataObject> VariableHandler::SaveGame() {
    auto data = Make<DataObject>();
    auto settings = Qarn::SaveGameMenu();
    // With None the data stays empty, and LoadGame clears the store under the same setting.
    if (settings->gameVariableSelector == Selector::None) {
        return data;
    }
    // With `All` the list names the keys left out, with `Select` those kept.
    const bool listed = settings->gameVariableSelector == Selector::Select;
    const List<std::string>& list = settings->gameVariableList;
    // A generic lambda, because the two filters below are of different types. All four kinds go
    // through the same filter, so a listed name counts in each map that holds it.
    const auto write = [&](auto keep) {
        WriteKind(data, kStringVars, stringVars, keep);
        WriteKind(data, kBoolVars, boolVars, keep);
        WriteKind(data, kFloatVars, floatVars, keep);
        WriteKind(data, kVector3Vars, vector3Vars, keep);
    };
    // Nothing left out is the common case: no key is looked for in the list then.
    if (!listed && list.IsEmpty()) {
        // Just for All with an empty list. Select with an empty list takes the other way, where no
        // key is named and so none is kept.
        write(KeepAll);
    } else {
        // The list's keys in a set, so that each key is looked up once rather than compared with the whole list;
        // shared, since a list left to the writer is filled after this returns.
        auto named = std::make_shared<std::unordered_set<std::string>>();
        for (const std::string& key : list) {
            named->insert(key);
        }
        // One comparison serves both settings. With "gold" in the list, Select keeps "gold" (true
        // == true) and drops the rest, while All drops "gold" (true == false) and keeps the rest.
        write([listed, named](const std::string& key) { return named->contains(key) == listed; });
    }
    return data;
}

void VariableHandler::LoadGame(Ref<DataObject> data) {
    if (Qarn::SaveGameMenu()->gameVariableSelector == Selector::None) {
        // The store is emptied even though the save has nothing for it, so values from the game
        // played before do not carry over.
        Clear();
        return;
    }
    // The list of names is not asked again: what the save holds is loaded, even if the setting has
    // changed since.
    LoadCopyData(data);
}

// Writes every variable whatever the save settings say, in the form LoadCopyData reads.
Ref<DataObject> VariableHandler::GetCopyData() {
    auto data = Make<DataObject>();
    WriteKind(data, kStringVars, stringVars, KeepAll);
    WriteKind(data, kBoolVars, boolVars, KeepAll);
    WriteKind(data, kFloatVars, floatVars, KeepAll);
    WriteKind(data, kVector3Vars, vector3Vars, KeepAll);
    return data;
}

void VariableHandler::LoadCopyData(Ref<DataObject> data) {
    // Clearing comes before the null test, so null data leaves an empty store and not the old
    // values. It also drops the remembered number, which lets ReadKind fill the map directly.
    Clear();
    if (!data) {
        return;
    }
    ReadKind(data, kStringVars, stringVars);
    ReadKind(data, kBoolVars, boolVars);
    ReadKind(data, kFloatVars, floatVars);
    ReadVectors(data, vector3Vars);
}

float VariableHandler::GetMultiFloat(const std::string& key, const List<Ref<VariableHandler>>& handlers,
                                     MultiFloatValueUse use) {
    List<float> present;
    for (auto handler : handlers) {
        // A store without the number is left out instead of counting as 0: with 4, unset and 6,
        // the values combined are 4 and 6. If no store has it, an empty list is passed on.
        if (handler && handler->ContainsFloat(key)) {
            present.Add(handler->GetFloat(key));
        }
    }
    return ValueHelper::GetMultiValue(present, use);
}

Ref<VariableHandler> VariableHandler::GetHandler(Ref<IContentSimple> content) {
    if (Is<ItemShortcut>(content) || Is<EquipShortcut>(content) || Is<AbilityShortcut>(content)) {
        auto source = As<IVariableSource>(content);
        // HasVariables is asked first, so a shortcut without variables gives a null store here.
        return source && source->HasVariables() ? source->Variables() : Ref<VariableHandler>();
    }
    if (auto combatant = As<Combatant>(content)) {
        return combatant->Variables();
    }
    return {};
}

// Puts sources with variables ahead of those without, then orders by the number, then by name.
// `invert` turns the number and the name round but leaves sources without variables at the end.
int FloatVariableSorter::Compare(Ref<IVariableSource> x, Ref<IVariableSource> y) const {
    const bool xHas = x && x->HasVariables();
    const bool yHas = y && y->HasVariables();
    if (!xHas && !yHas) {
        return 0;
    }
    if (x.IsNull()) {
        return 1;
    }
    if (!yHas) {
        return -1;
    }
    if (!xHas) {
        return 1;
    }
    // A source that has variables but not this one counts as 0, and so stands between -1 and 2.
    const float a = x->Variables()->GetFloat(variableKey);
    const float b = y->Variables()->GetFloat(variableKey);
    // Inverting swaps the operands, which also moves NaN from the front to the back.
    const int byNumber = invert ? CompareFloats(b, a) : CompareFloats(a, b);
    if (byNumber != 0) {
        return byNumber;
    }
    auto xContent = As<IContentSimple>(x);
    auto yContent = As<IContentSimple>(y);
    if (xContent && yContent) {
        return invert ? CompareNames(yContent->GetName(), xContent->GetName())
                      : CompareNames(xContent->GetName(), yContent->GetName());
    }
    // Equal numbers without two names to compare are left as a tie.
    return 0;
}

}  // namespace QarnFramework
