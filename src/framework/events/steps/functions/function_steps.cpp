/*
 * Carries out steps that find a class by name and then call its functions, change or test its
 * fields, or store what it gives in variables, plus one step that sends engine messages.
 * `classOrigin` decides the route: for a component or selected data, NamedTargets collects the
 * instances and the step handles them in turn, while for Static the step works on the class by its
 * name. The shared base steps hold this flow, and the derived ones supply the work on one instance
 * or on the class. Each run must end by telling the event that the step has finished.
 */
#include "framework/events/steps/functions/function_steps.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/events/calls/event_call_method.h"
#include "framework/events/calls/event_fields.h"
#include "framework/events/calls/get_field_value.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(NamedWalkStep, WalkStep) {
    QARN_STORED(classOrigin, name, selectedData, onObject);
    QARN_MEANS(classOrigin,
               "Where the class `name` is found: a component on the objects of `onObject`, an entry of `selectedData`, "
               "or the class itself.");
    QARN_MEANS(name, "The name of the component or class whose function or fields the step uses; empty does nothing.");
    QARN_MEANS(selectedData,
               "With the Selected Data `classOrigin`, the selected data whose entries of class `name` are used.");
    QARN_MEANS(onObject, "With the Component `classOrigin`, the objects whose component `name` is used.");
}

QARN_CLASS(CallFunctionStep, NamedWalkStep) {
    QARN_STORED(method);
    QARN_MEANS(method, "The function called on each component or entry found, and the values handed to it.");
}

QARN_CLASS(ChangeFieldsStep, NamedWalkStep) {
    QARN_STORED(fields);
    QARN_MEANS(fields, "The fields set on each component or entry found, and their new values.");
}

QARN_CLASS(SendMessageStep, ObjectWalkStep) {
    QARN_STORED(name, broadcast, addParameter, parameter, onObject);
    QARN_MEANS(name, "The message sent to the objects' components; empty does nothing.");
    QARN_MEANS(broadcast, "The message also goes to the components of the objects' children.");
    QARN_MEANS(addParameter, "The message carries the value of `parameter`.");
    QARN_MEANS(parameter, "With `addParameter`, the value handed with the message.");
    QARN_MEANS(onObject, "The objects the message is sent to.");
}

QARN_CLASS(NamedCheckStep, BaseEventCheckStep) {
    QARN_STORED(classOrigin, name, selectedData, onObject);
    QARN_MEANS(classOrigin,
               "Where the class `name` is found: a component on the objects of `onObject`, an entry of `selectedData`, "
               "or the class itself.");
    QARN_MEANS(name, "The name of the component or class that is tested; empty fails the check.");
    QARN_MEANS(selectedData,
               "With the Selected Data `classOrigin`, the selected data whose entries of class `name` are tested.");
    QARN_MEANS(
        onObject,
        "With the Component `classOrigin`, the objects whose component `name` is tested; one that passes is enough.");
}

QARN_CLASS(CheckFunctionStep, NamedCheckStep) {
    QARN_STORED(method);
    QARN_MEANS(method, "The function called, and the result it must give for `next` to follow.");
}

QARN_CLASS(CheckFieldsStep, NamedCheckStep) {
    QARN_STORED(fields);
    QARN_MEANS(fields, "The fields tested and the values they must hold for `next` to follow.");
}

QARN_CLASS(ValueToVariableStep, BaseEventCheckStep) {
    QARN_STORED(variableOrigin, key, classOrigin, name, selectedData, functionObject);
    QARN_MEANS(variableOrigin, "Whose variables the value is stored in.");
    QARN_MEANS(key,
               "The variable the value is stored under; `nextFail` follows when no value of a kind variables hold was "
               "stored.");
    QARN_MEANS(classOrigin,
               "Where the class `name` is found: a component on the objects of `functionObject`, an entry of "
               "`selectedData`, or the class itself.");
    QARN_MEANS(name, "The name of the component or class the value is read from.");
    QARN_MEANS(selectedData,
               "With the Selected Data `classOrigin`, the selected data whose entries of class `name` are read.");
    QARN_MEANS(functionObject, "With the Component `classOrigin`, the objects whose component `name` is read.");
}

QARN_CLASS(FieldToVariableStep, ValueToVariableStep) {
    QARN_STORED(field);
    QARN_MEANS(field, "The field whose value is read and stored in the variable.");
}

QARN_CLASS(FunctionToVariableStep, ValueToVariableStep) {
    QARN_STORED(method);
    QARN_MEANS(method, "The function called, whose result is stored in the variable.");
}

namespace {

/// Older data said "isStatic" where a step now names its class origin.
void UpgradeStaticOrigin(Ref<DataObject> data, ReflectionClassOrigin& classOrigin) {
    // Only a stored true changes the origin; a missing key or a stored false leaves it as loaded.
    // Callers run this after their base SetData, so that the older flag has the last word.
    if (data->Find<bool>("isStatic").value_or(false)) {
        classOrigin = ReflectionClassOrigin::Static;
    }
}

/// Stores a value of a kind that variables hold in every store; false when it is of another kind or none.
bool StoreInVariables(const List<Ref<VariableHandler>>& stores, const std::string& key, const Value& value) {
    // One generic lambda serves every kind of value, so the branches below only pick the type to
    // store. It gives false when there are no stores, so a usable value with nowhere to go counts
    // as not stored.
    auto store = [&](auto stored) {
        for (auto variables : stores) {
            variables->Set(key, stored);
        }
        return !stores.IsEmpty();
    };
    if (value.Is<std::string>()) {
        return store(*value.Get<std::string>());
    }
    if (value.Is<bool>()) {
        return store(*value.Get<bool>());
    }
    // Whole numbers and floats share one kind of variable: an int 3 is stored as 3.0.
    if (value.Is<int>() || value.Is<float>()) {
        return store(*value.Get<float>());
    }
    // A flat vector gets a z of 0, as (2, 5) becomes (2, 5, 0), so both vector types are stored as
    // one kind.
    if (value.Is<Vector2>()) {
        const Vector2 flat = *value.Get<Vector2>();
        return store(Vector3(flat.x, flat.y, 0));
    }
    if (value.Is<Vector3>()) {
        return store(*value.Get<Vector3>());
    }
    return false;
}

}  // namespace

List<Ref<Managed>> NamedTargets(Ref<BaseEvent> event, ReflectionClassOrigin origin, const std::string& name,
                                Ref<EventSelectedData> selectedData, Ref<EventObjectSetting> objects) {
    List<Ref<Managed>> targets;
    if (FoundOnObjects(origin)) {
        for (auto object : SelectedObjects(event, objects)) {
            // Null objects and objects without the component are dropped, so the list can be
            // shorter than the selection.
            if (auto component = object ? ComponentHelper::Get(object, name) : nullptr) {
                targets.Add(component);
            }
        }
    } else if (origin == ReflectionClassOrigin::SelectedData && selectedData) {
        targets = SelectedDataHelper::GetClass(SelectedEntries(event, selectedData), name);
    }
    // Still empty for a Static origin, and for selected data when no `selectedData` is set.
    return targets;
}

// Walks that call and change

void NamedWalkStep::SetData(Ref<DataObject> data) {
    WalkStep::SetData(data);
    UpgradeStaticOrigin(data, classOrigin);
}

// Feeds the inherited walk: the entries returned here are those the derived steps receive in
// HandleEntry.
List<Ref<Managed>> NamedWalkStep::EntriesToWalk(Ref<BaseEvent> event) {
    return NamedTargets(event, classOrigin, name, selectedData, onObject);
}

// Static is handled here because NamedTargets finds no instances for a class itself, so a walk
// would never call the function. The first two branches finish the step themselves, while the last
// leaves that to the inherited walk; a StepFinished added there would finish it twice.
void CallFunctionStep::Execute(Ref<BaseEvent> event) {
    if (name.empty() || method->functionName.empty()) {
        event->StepFinished(next);
    } else if (classOrigin == ReflectionClassOrigin::Static) {
        method->CallStatic(name, event);
        event->StepFinished(next);
    } else {
        NamedWalkStep::Execute(event);
    }
}

void CallFunctionStep::HandleEntry(Ref<BaseEvent> event, Ref<Managed> entry) {
    method->Call(entry, event);
}

// Takes the same three routes as the function step, with an empty list of fields in place of an
// empty function name.
void ChangeFieldsStep::Execute(Ref<BaseEvent> event) {
    if (name.empty() || fields->field.IsEmpty()) {
        event->StepFinished(next);
    } else if (classOrigin == ReflectionClassOrigin::Static) {
        fields->ChangeStatic(name, event);
        event->StepFinished(next);
    } else {
        NamedWalkStep::Execute(event);
    }
}

void ChangeFieldsStep::HandleEntry(Ref<BaseEvent> event, Ref<Managed> entry) {
    fields->Change(entry, event);
}

// Engine messages

void SendMessageStep::Execute(Ref<BaseEvent> event) {
    // Without a name the walk is skipped altogether, so neither the objects nor the parameter are
    // evaluated.
    if (name.empty()) {
        event->StepFinished(next);
    } else {
        ObjectWalkStep::Execute(event);
    }
}

List<Ref<WorldObject>> SendMessageStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

void SendMessageStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    // The argument stays empty unless the flag is on and a parameter is set. As this runs for each
    // object, the parameter is evaluated again every time and may give each object a different
    // value.
    std::optional<Value> argument;
    if (addParameter && parameter) {
        argument = parameter->GetValue(event);
    }
    if (broadcast) {
        object->BroadcastMessage(name, argument);
    } else {
        object->SendMessage(name, argument);
    }
}

// Checks

void NamedCheckStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeStaticOrigin(data, classOrigin);
}

// The loop stops at the first instance that passes, which matters when the tested function has
// side effects: if the second of three objects passes, the function has run on two and not on the
// third. When no instance is found, the check fails.
void NamedCheckStep::Execute(Ref<BaseEvent> event) {
    bool passed = false;
    if (name.empty() || !HasTest()) {
        passed = false;
    } else if (classOrigin == ReflectionClassOrigin::Static) {
        passed = PassesStatic(event);
    } else {
        for (auto target : NamedTargets(event, classOrigin, name, selectedData, onObject)) {
            if (Passes(event, target)) {
                passed = true;
                break;
            }
        }
    }
    event->StepFinished(Exit(passed));
}

// Execute asks this before any test, so Passes and PassesStatic run only with a function name set.
bool CheckFunctionStep::HasTest() {
    return !method->functionName.empty();
}

bool CheckFunctionStep::Passes(Ref<BaseEvent> event, Ref<Managed> instance) {
    return method->Check(instance, event);
}

// The class name stands in for the instance, which is what tells the method where to look in the
// other case.
bool CheckFunctionStep::PassesStatic(Ref<BaseEvent> event) {
    return method->CheckStatic(name, event);
}

// An empty list of fields counts as nothing to test and so fails the step, rather than passing
// because no condition was broken.
bool CheckFieldsStep::HasTest() {
    return !fields->field.IsEmpty();
}

bool CheckFieldsStep::Passes(Ref<BaseEvent> event, Ref<Managed> instance) {
    return fields->Check(instance, event);
}

bool CheckFieldsStep::PassesStatic(Ref<BaseEvent> event) {
    return fields->CheckStatic(name, event);
}

// Values into variables

void ValueToVariableStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeStaticOrigin(data, classOrigin);
    // Older data had one exit, which both outcomes took.
    if (!data->Contains<int>("nextFail")) {
        nextFail = next;
    }
    UpgradeFlatOrigin(data, variableOrigin, "variableObject");
}

void ValueToVariableStep::Execute(Ref<BaseEvent> event) {
    List<Value> values;
    if (classOrigin == ReflectionClassOrigin::Static) {
        // A class itself gives one value to store, while the instances may give none, in which
        // case the step fails.
        values.Add(ReadStatic(event));
    } else {
        for (auto target : NamedTargets(event, classOrigin, name, selectedData, functionObject)) {
            values.Add(Read(event, target));
        }
    }
    // The key and the stores are resolved after all values are read, so a called function that
    // alters what they depend on has already done so.
    const std::string variableKey = key->GetValue(event);
    const auto stores = variableOrigin->GetAll(event);
    bool stored = false;
    // Every value goes to the same key. If two objects give 2 and 5, the key is set to 2 and then
    // to 5 in each store, so the order of the targets decides which is set last.
    for (const auto& value : values) {
        // The call must stay on the left of ||. On the right, the short circuit would skip it once
        // one value was stored, and the later ones would be lost. A single stored value is enough
        // for success.
        stored = StoreInVariables(stores, variableKey, value) || stored;
    }
    event->StepFinished(Exit(stored));
}

Value FieldToVariableStep::Read(Ref<BaseEvent> event, Ref<Managed> instance) {
    return field->GetValue(instance, name, /*isStatic=*/false, event);
}

Value FieldToVariableStep::ReadStatic(Ref<BaseEvent> event) {
    // There is no instance to read from, so null is passed and `name` alone tells where the field
    // is.
    return field->GetValue(nullptr, name, /*isStatic=*/true, event);
}

// The instance is enough here, so `name` is left out; the static read needs it to find the class.
Value FunctionToVariableStep::Read(Ref<BaseEvent> event, Ref<Managed> instance) {
    return method->GetReturnValue(instance, event);
}

Value FunctionToVariableStep::ReadStatic(Ref<BaseEvent> event) {
    return method->GetReturnValueStatic(name, event);
}

}  // namespace QarnFramework::Events::Steps
