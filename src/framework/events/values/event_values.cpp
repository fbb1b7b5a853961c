/*
 * Turns the stored settings of an event step into the number, text, vector or comparison that the
 * step needs at the moment it asks. A record first fills itself from data; a later GetValue
 * switches on the type and reads the one source it names: the record's own constant, the event,
 * the game, the preferences, the clock or the scene. Floats and whole numbers share that reading
 * in a base class and add their own constants and random draws. A check reads its one or two
 * bounds as such floats and compares the tested number with them. A variable store, combatant or
 * object that cannot be found yields 0, an empty text or a zero vector, not an error.
 */
#include "framework/events/values/event_values.h"

#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/preferences.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/value_meanings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

// Holds what the float and the whole number have in common. The constants are left to the two
// subclasses, because each keeps them in its own number type; that is also why Read has no answer
// for the Value and Random types.
QARN_CLASS(EventNumber, BaseData) {
    QARN_STORED(type, variableOrigin, multiVariableUseType, name, isInt, userObject, targetObject);
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(initialValue, offset, isUTC, rounding);
    QARN_MEANS(type,
               "Where the number comes from: the constant `value`, a variable, the preferences, a formula, the game's "
               "time, the time of day, the date, a random draw between `value` and `value2`, or the frame's time.");
    QARN_MEANS(variableOrigin, "With the Game Variable `type`, whose variables hold the number `name`.");
    QARN_MEANS(multiVariableUseType,
               "With the Game Variable `type` and several variable stores (objects or selected data), how their "
               "numbers become one: the first, lowest, highest, average, sum and so on.");
    QARN_MEANS(name,
               "The key of the number: the variable's with the Game Variable `type`, the preference's with "
               "the Preference Store `type`.");
    QARN_MEANS(isInt, "With the Preference Store `type`, reads the preference as a whole number, not a decimal one.");
    QARN_MEANS(userObject,
               "With the Formula `type`, the combatant that is the formula's user; with none found the number is 0.");
    QARN_MEANS(targetObject,
               "With the Formula `type`, the combatant that is the formula's target; with none found the number is 0.");
    QARN_MEANS(formulaID, "With the Formula `type`, the formula that gives the number.");
    QARN_MEANS(initialValue, "With the Formula `type`, the value the formula starts from.");
    QARN_MEANS(offset,
               "Added to the time read with the Game Time, Time Of Day, Date And Time and Delta Time `type`s, in "
               "seconds.");
    QARN_MEANS(isUTC, "With the Date And Time `type`, reads the clock in universal time, not the local time.");
    QARN_MEANS(rounding,
               "How the number is rounded before it is used; a constant `value` is not rounded, nor is a drawn whole "
               "number.");
}

// The two constants lie under the same keys as those of EventInteger but as floats, so data
// written for a whole number needs UpgradeFromEventInteger to be read here.
QARN_CLASS(EventFloat, EventNumber) {
    QARN_STORED(value, value2);
    QARN_MEANS(value, "The number itself with the Value `type`, and the lower end of the draw with the Random one.");
    QARN_MEANS(value2, "With the Random `type`, the upper end of the draw.");
}

QARN_CLASS(EventInteger, EventNumber) {
    QARN_STORED(value, value2);
    QARN_MEANS(value,
               "The whole number itself with the Value `type`, and the lower end of the draw with the Random one; "
               "other sources are cut to a whole number.");
    QARN_MEANS(value2, "With the Random `type`, the upper end of the draw.");
}

// The field value has a role that changes with the type: the text itself, the key of a variable or
// the key of a preference. The scene name ignores it.
QARN_CLASS(EventString, BaseData) {
    QARN_STORED(type, value, origin, selectedKey, selectedDataOrigin, useObject, fromObject, objectID);
    ValueMeaning::TextSourceKeys<Self>(builder);
    QARN_MEANS(origin,
               "With the Game Variable `type`, whose variables hold the text: the event's, the game's, an "
               "object's or selected data's.");
    QARN_MEANS(selectedKey,
               "With the Selected `origin`, the selected data key whose first entry with variables is read.");
    QARN_MEANS(selectedDataOrigin, "With the Selected `origin`, whose selected data is read.");
    QARN_MEANS(useObject,
               "With the Object `origin`, reads the first variable component of the objects of `fromObject`; off, the "
               "object variables kept under `objectID`.");
    QARN_MEANS(fromObject, "With the Object `origin` and `useObject`, the objects whose variables are read.");
    QARN_MEANS(objectID, "With the Object `origin` and without `useObject`, the ID of the object variables read.");
}

QARN_CLASS(EventVector3, BaseData) {
    QARN_STORED(type, value, variableOrigin, variableKey, xMin, xMax, yMin, yMax, zMin, zMax, worldObject,
                worldObjectLocal);
    QARN_MEANS(type,
               "Where the vector comes from: `value`, a variable, the active scene's stored position, the player's "
               "position, a random draw in the ranges, or the position, rotation or scale of `worldObject`.");
    QARN_MEANS(value, "With the Value `type`, the vector itself.");
    QARN_MEANS(variableOrigin,
               "With the Game Variable `type`, whose variables hold the vector; the first store found is read.");
    QARN_MEANS(variableKey, "With the Game Variable `type`, the key of the vector variable read.");
    QARN_MEANS(xMin, "With the Random `type`, the lowest x drawn.");
    QARN_MEANS(xMax, "With the Random `type`, the highest x drawn.");
    QARN_MEANS(yMin, "With the Random `type`, the lowest y drawn.");
    QARN_MEANS(yMax, "With the Random `type`, the highest y drawn.");
    QARN_MEANS(zMin, "With the Random `type`, the lowest z drawn.");
    QARN_MEANS(zMax, "With the Random `type`, the highest z drawn.");
    QARN_MEANS(worldObject,
               "With the object position, rotation or scale `type`s, the object read (the first found); none gives "
               "(0, 0, 0).");
    QARN_MEANS(worldObjectLocal,
               "With the object `type`s, reads the local position, rotation or scale, relative to the parent, in "
               "place of the world's.");
}

// The record in value must exist, as the checks read it without a test. The one in value2 may be
// unset and then counts as 0.
QARN_CLASS(EventValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
    QARN_MEANS(type,
               "How the tested number is compared with `value`: equal, not equal, less, greater, within or outside "
               "the range up to `value2`, or approximately.");
    QARN_MEANS(value, "The number the tested one is compared with; the lower end with a range `type`.");
    QARN_MEANS(value2, "With a range `type`, the upper end of the range.");
}

namespace {

// Wraps a plain number stored under the key in a selection record, so that data with bare numbers
// and data with nested records are read alike afterwards.
Ref<EventObjectSetting> ActorSelection(Ref<DataObject> data, std::string_view key) {
    auto selection = Make<EventObjectSetting>();
    data->Get(key, selection->aID);
    return selection;
}

}  // namespace

// Numbers

void EventNumber::SetData(Ref<DataObject> data) {
    // The ordinary fields come first, so that what is found in the flat layout below replaces what
    // they left.
    BaseData::SetData(data);
    // A whole number under id marks the flat layout of a formula. With id 2, id2 0 and id3 7, the
    // user selection gets 2, the target selection 0 and the formula ID becomes 7. Without id, the
    // other two keys are not looked at.
    if (data->Contains<int>("id")) {
        userObject = ActorSelection(data, "id");
        targetObject = ActorSelection(data, "id2");
        data->Get("id3", formulaID);
    }
    // A whole number under origin means that the fields of the variable origin lie beside those of
    // the number itself, not in a nested record. The origin is therefore handed this same data
    // object to pick its own keys from.
    if (data->Contains<int>("origin")) {
        variableOrigin->SetData(data);
    }
}

// The subclasses come here for the sources they do not answer themselves. Offsets are added inside
// Read, so they are part of what gets rounded: a time of 1.4 with an offset of 0.3 is rounded as
// 1.7.
float EventNumber::Resolve(Ref<BaseEvent> event) {
    return Rounded(Read(event));
}

float EventNumber::Rounded(float number) const {
    return ValueHelper::GetRounded(number, rounding);
}

float EventNumber::Read(Ref<BaseEvent> event) {
    switch (type) {
        case NumberValueType::GameVariable:
            return ReadVariable(event);
        case NumberValueType::PreferenceStore:
            // The type of the preference has to match isInt, since whole and decimal preferences
            // are read by separate calls. Either way the result goes on as a float.
            return isInt ? static_cast<float>(Engine::Preferences::GetInt(name)) : Engine::Preferences::GetFloat(name);
        case NumberValueType::Formula:
            return ReadFormula(event);
        case NumberValueType::GameTime:
            return Qarn::Game()->GameTime() + offset;
        case NumberValueType::TimeOfDay:
            // The offset is added to the finished reading and the sum is not brought back into one
            // day: 86390 seconds after midnight with an offset of 20 give 86410, not 10.
            return static_cast<float>(Engine::Clock::LocalSecondsOfDay()) + offset;
        case NumberValueType::DateAndTime:
            return static_cast<float>(Engine::Clock::Seconds(isUTC)) + offset;
        case NumberValueType::DeltaTime:
            return Engine::Time::Delta() + offset;
        case NumberValueType::Value:
        case NumberValueType::Random:
            break;
    }
    // The subclasses answer Value and Random before they call Resolve, so this is only a fallback.
    return 0;
}

float EventNumber::ReadVariable(Ref<BaseEvent> event) {
    // The two ways exclude each other: GetSingle finds nothing unless the origin is single, and
    // GetMulti is empty when it is. Only the second applies multiVariableUseType, as a single
    // store leaves nothing to combine.
    if (!variableOrigin->IsSingle()) {
        return VariableHandler::GetMultiFloat(name, variableOrigin->GetMulti(event), multiVariableUseType);
    }
    auto store = variableOrigin->GetSingle(event);
    return store ? store->GetFloat(name) : 0;
}

float EventNumber::ReadFormula(Ref<BaseEvent> event) {
    auto user = OrDefault(userObject)->GetFirstCombatant(event);
    auto target = OrDefault(targetObject)->GetFirstCombatant(event);
    // Both combatants are required, even for a formula that uses only one of them. If either is
    // absent the result is 0, and initialValue is not used as a substitute.
    if (!user || !target) {
        return 0;
    }
    // The call carries the event's own variables and selected data along, so the formula works
    // with those of the running event. For this type the event must not be null.
    FormulaCall call(initialValue, user, target, event->Variables(), event->SelectedData());
    return Qarn::Formulas()->Get(formulaID)->Calculate(call);
}

// The subclasses pass their constants in as text because this class does not know their number
// type. A whole number drawn between 1 and 5 reads 1~5; the upper bound is ignored for the other
// types.
std::string EventNumber::Describe(const std::string& constant, const std::string& upperBound) {
    switch (type) {
        case NumberValueType::Value:
            return constant;
        case NumberValueType::GameVariable:
            return name + " (" + variableOrigin->GetInfoText() + ")";
        case NumberValueType::Formula:
            return Qarn::Formulas()->GetName(formulaID);
        case NumberValueType::GameTime:
            return "Game time + " + ToString(offset);
        case NumberValueType::TimeOfDay:
            return "Real time since midnight + " + ToString(offset);
        case NumberValueType::DateAndTime:
            return "Real date/time + " + ToString(offset);
        case NumberValueType::Random:
            return constant + "~" + upperBound;
        case NumberValueType::DeltaTime:
            return "Delta time + " + ToString(offset);
        case NumberValueType::PreferenceStore:
            // A preference is described by its key alone, which the return below the switch
            // supplies.
            break;
    }
    return name;
}

// Reads data written by an EventInteger. SetData takes over the shared fields such as type and
// rounding, then the two constants are read again as whole numbers and converted, so a stored 3
// becomes 3.0.
void EventFloat::UpgradeFromEventInteger(Ref<DataObject> data) {
    SetData(data);
    int stored = 0;
    if (data->Get("value", stored)) {
        value = static_cast<float>(stored);
    }
    // The variable stored is used a second time, but its content counts only when the key was
    // found. A missing value2 thus keeps what SetData left and does not take on the number read
    // for value.
    if (data->Get("value2", stored)) {
        value2 = static_cast<float>(stored);
    }
}

float EventFloat::GetValue(const Ref<BaseEvent>& event) {
    // A constant returns before anything is set up for the other sources (the hint pays: see event_origins.cpp).
    if (type == NumberValueType::Value) [[likely]] {
        return value;
    }
    // A drawn number is rounded like any other source; only a whole-number range is not.
    return type == NumberValueType::Random ? Rounded(EngineWrapper::Range(value, value2)) : Resolve(event);
}

std::string EventFloat::GetInfoText() {
    return Describe(ToString(value), ToString(value2));
}

int EventInteger::GetValue(Ref<BaseEvent> event) {
    switch (type) {
        case NumberValueType::Value:
            return value;
        case NumberValueType::Random:
            return EngineWrapper::Range(value, value2);
        default:
            // Rounding comes before the cut to a whole number, so the setting still decides the
            // outcome: if it takes 2.7 to 3 the result is 3, whereas the cut alone gives 2.
            return ToInt(Resolve(event));
    }
}

std::string EventInteger::GetInfoText() {
    return Describe(ToString(value), ToString(value2));
}

// Texts

void EventString::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // This can be tested only after the base call, which reads origin. Selected variables without
    // a nested record get a fresh one, whose origin is Local, so that no record from before the
    // load stays in use.
    if (origin == VariableOrigin::Selected && !data->GetFile("selectedDataOrigin")) {
        selectedDataOrigin = Make<EventSelectedDataOrigin>();
    }
}

std::string EventString::GetValue(Ref<BaseEvent> event) {
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::GameVariable: {
            // The store is looked up on each call and may be absent, in which case the text is
            // empty. The key of the variable is the field value, not selectedKey, which only helps
            // to find the store.
            auto store = FindVariables(event);
            return store ? store->GetString(value) : std::string();
        }
        case StringValueType::PreferenceStore:
            return Engine::Preferences::GetString(value);
        case StringValueType::SceneName:
            return Engine::Scenes::Active().name;
    }
    return {};
}

// Gives the one store a text is read from, or none. Unlike the numbers, texts never combine
// several stores: the first one found wins.
Ref<VariableHandler> EventString::FindVariables(Ref<BaseEvent> event) {
    switch (origin) {
        case VariableOrigin::Local:
            return event->Variables();
        case VariableOrigin::Global:
            return Qarn::Game()->Variables();
        case VariableOrigin::Object:
            if (!useObject) {
                return Qarn::Game()->Scene()->GetObjectVariables(objectID);
            }
            // Objects without a variable component are skipped, not taken as a failure. If only
            // the second and third of three objects have one, the second's is returned and the
            // third is not examined.
            for (auto object : OrDefault(fromObject)->GetObject(event)) {
                if (auto store = ObjectVariablesComponent::GetInChildren(object)) {
                    return store;
                }
            }
            return {};
        case VariableOrigin::Selected:
            return OrDefault(selectedDataOrigin)->GetFirstVariables(event, selectedKey);
    }
    return {};
}

std::string EventString::GetInfoText() {
    return ValueHelper::StringInfoText(type, value, origin);
}

// Vectors

void EventVector3::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The same flat layout as for numbers: a whole number under origin means the origin's fields
    // lie at this level, so the origin reads them from the vector's own data.
    if (data->Contains<int>("origin")) {
        variableOrigin->SetData(data);
    }
}

Vector3 EventVector3::GetValue(Ref<BaseEvent> event) {
    switch (type) {
        case EventVector3ValueType::Value:
            return value;
        case EventVector3ValueType::GameVariable: {
            // Several stores are not merged for vectors; GetFirst picks one, and without any the
            // result is the zero vector.
            auto store = variableOrigin->GetFirst(event);
            return store ? store->GetVector3(variableKey) : Vector3();
        }
        case EventVector3ValueType::ScenePosition: {
            // The position is looked up by the name of the scene active at the time of the call,
            // so the same record gives different vectors in different scenes, and a zero vector
            // where none is stored.
            auto target = Qarn::Game()->Scene()->GetScenePosition(Engine::Scenes::Active().name);
            return target ? target->position : Vector3();
        }
        case EventVector3ValueType::PlayerPosition: {
            auto player = Qarn::Game()->GetPlayer();
            return player ? player->GetTransform()->Position() : Vector3();
        }
        case EventVector3ValueType::Random: {
            // Each axis is drawn separately from its own range, and a new vector is drawn at each
            // call. A caller that needs the same point twice has to keep the result.
            const float x = EngineWrapper::Range(xMin, xMax);
            const float y = EngineWrapper::Range(yMin, yMax);
            const float z = EngineWrapper::Range(zMin, zMax);
            return {x, y, z};
        }
        case EventVector3ValueType::WorldObjectPosition:
        case EventVector3ValueType::WorldObjectRotation:
        case EventVector3ValueType::WorldObjectScale:
            return ReadTransform(event);
    }
    return {};
}

// The scale reads the local flag as the position and the rotation do.
Vector3 EventVector3::ReadTransform(Ref<BaseEvent> event) {
    // Only the first object of the selection counts. A missing one gives a zero vector for the
    // scale as well, not a scale of 1.
    auto object = OrDefault(worldObject)->GetFirstObject(event);
    if (!object) {
        return {};
    }
    auto transform = object->GetTransform();
    switch (type) {
        case EventVector3ValueType::WorldObjectPosition:
            return worldObjectLocal ? transform->LocalPosition() : transform->Position();
        case EventVector3ValueType::WorldObjectRotation:
            return worldObjectLocal ? transform->LocalEulerAngles() : transform->EulerAngles();
        // Stands for the scale: GetValue comes here with the three object types only, and the
        // other two are handled above. A further object type needs a case of its own, or it would
        // return a scale.
        default:
            return worldObjectLocal ? transform->LocalScale() : transform->WorldScale();
    }
}

std::string EventVector3::GetInfoText() {
    switch (type) {
        case EventVector3ValueType::Value:
            return "(" + ToString(value.x) + ", " + ToString(value.y) + ", " + ToString(value.z) + ")";
        case EventVector3ValueType::GameVariable:
            return variableKey + "(" + variableOrigin->GetInfoText() + ")";
        case EventVector3ValueType::Random:
            return "(" + ToString(xMin) + "~" + ToString(xMax) + ", " + ToString(yMin) + "~" + ToString(yMax) + ", " +
                   ToString(zMin) + "~" + ToString(zMax) + ")";
        case EventVector3ValueType::WorldObjectPosition:
            return "Position(" + OrDefault(worldObject)->GetInfoText() + ")";
        case EventVector3ValueType::WorldObjectRotation:
            return "Rotation(" + OrDefault(worldObject)->GetInfoText() + ")";
        case EventVector3ValueType::WorldObjectScale:
            return "Scale(" + OrDefault(worldObject)->GetInfoText() + ")";
        case EventVector3ValueType::ScenePosition:
        case EventVector3ValueType::PlayerPosition:
            break;
    }
    // The scene and player positions have no settings worth showing, so the name of the type is
    // the whole description.
    return EnumName(type);
}

// Checks

// Callers hand over their own event, which the values cannot clear.
bool EventValueCheck::Check(int tested, const Ref<BaseEvent>& event) {
    // Bounds are cut to whole numbers before the comparison, so a bound of 2.7 counts as 2 here,
    // while the float overload compares with 2.7.
    const int first = ToInt(value->GetValue(event));
    // An existing second bound is read whatever the type is, so a random draw or formula behind it
    // runs even when no range is tested.
    const int second = value2 ? ToInt(value2->GetValue(event)) : 0;
    return ValueHelper::CheckValue(tested, first, second, type);
}

bool EventValueCheck::Check(float tested, const Ref<BaseEvent>& event) {
    const float first = value->GetValue(event);
    const float second = value2 ? value2->GetValue(event) : 0.0F;
    return ValueHelper::CheckValue(tested, first, second, type);
}

std::string EventValueCheck::GetInfoText() {
    std::string text = EnumName(type) + " " + value->GetInfoText();
    // Only the range types show a second bound. It may be unset even then, hence the default in
    // its place.
    if (IsRange()) {
        text += " ~ " + OrDefault(value2)->GetInfoText();
    }
    return text;
}

bool EventValueCheck::IsRange() const {
    return type == ValueCheckType::RangeInclusive || type == ValueCheckType::RangeExclusive;
}

void EventValueCheck::UpgradeEventFloat(Ref<DataObject> data, std::string_view typeName, std::string_view valueName,
                                        std::string_view value2Name) {
    Upgrade(data, typeName, valueName, value2Name, /*storedAsIntegers=*/false);
}

void EventValueCheck::UpgradeEventInteger(Ref<DataObject> data, std::string_view typeName, std::string_view valueName,
                                          std::string_view value2Name) {
    Upgrade(data, typeName, valueName, value2Name, /*storedAsIntegers=*/true);
}

// Converts a check whose type and bounds lie as separate entries in the data of an owner, under
// names the caller gives. An empty value2Name says that the owner had no second bound and selects
// the other conversion of the type.
void EventValueCheck::Upgrade(Ref<DataObject> data, std::string_view typeName, std::string_view valueName,
                              std::string_view value2Name, bool storedAsIntegers) {
    // The type stored as a whole number is the sign of that layout. Without it nothing is touched,
    // so a check that was already read keeps its values.
    if (!data->Contains<int>(typeName)) {
        return;
    }
    // Fills an existing record in place; the reference passed in points to the same object, so the
    // change shows in the member. If the key has no nested data, the record stays as it was.
    auto read = [&](Ref<EventFloat> record, std::string_view key) {
        if (auto sub = data->GetFile(key)) {
            storedAsIntegers ? record->UpgradeFromEventInteger(sub) : record->SetData(sub);
        }
    };
    const std::string typeKey(typeName);
    if (value2Name.empty()) {
        read(value, valueName);
        ValueCheck::UpgradeOldType(data, typeKey, type);
        return;
    }
    // The type has to be converted before IsRange is asked below, or the old type would decide
    // whether the second bound is read.
    ValueCheck::UpgradeOldTypeVariable(data, typeKey, type);
    read(value, valueName);
    if (IsRange()) {
        // A range gets a new record before the read, since value2 may be unset and the helper
        // needs something to fill. With the other types a stored second bound is ignored and
        // value2 stays as it is.
        value2 = Make<EventFloat>();
        read(value2, value2Name);
    }
}

}  // namespace QarnFramework
