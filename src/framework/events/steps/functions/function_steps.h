#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/values/formulas/value_steps.h"

// Steps that reach registered methods, fields and properties by name: on a component of selected objects, on
// selected data of a class, or on a class itself. They call, change and test them, send engine messages, and copy
// what they give into variables.

namespace QarnFramework::Events::Steps {

using Formulas::Steps::ReflectionClassOrigin;

/// The instances that a step by name reaches: the component of that type on each selected object that has one, or
/// the selected data of that class. None for a class itself.
List<Ref<Managed>> NamedTargets(Ref<BaseEvent> event, ReflectionClassOrigin origin, const std::string& name,
                                Ref<EventSelectedData> selectedData, Ref<EventObjectSetting> objects);

/// Whether the instances of an origin are found on objects, as only a component's are: a class itself or the selected
/// data leave the object selection unused.
inline bool FoundOnObjects(ReflectionClassOrigin origin) {
    return origin == ReflectionClassOrigin::Component;
}

/// A walk over the instances that a class name and an origin give.
class NamedWalkStep : public WalkStep {
    QARN_DECLARE(NamedWalkStep);

public:
    ReflectionClassOrigin classOrigin = ReflectionClassOrigin::Component;
    std::string name;
    Ref<EventSelectedData> selectedData;
    Ref<EventObjectSetting> onObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Function"); }
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "onObject" && !FoundOnObjects(classOrigin);
    }

protected:
    List<Ref<Managed>> EntriesToWalk(Ref<BaseEvent> event) override;
};

class CallFunctionStep : public NamedWalkStep {
    QARN_DECLARE(CallFunctionStep);

public:
    Ref<EventCallMethod> method = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;

protected:
    void HandleEntry(Ref<BaseEvent> event, Ref<Managed> entry) override;
};

class ChangeFieldsStep : public NamedWalkStep {
    QARN_DECLARE(ChangeFieldsStep);

public:
    Ref<EventChangeFields> fields = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;

protected:
    void HandleEntry(Ref<BaseEvent> event, Ref<Managed> entry) override;
};

/// Sends an engine message to the components of each object, or of it and its children.
class SendMessageStep : public ObjectWalkStep {
    QARN_DECLARE(SendMessageStep);

public:
    std::string name;
    bool broadcast = false;
    bool addParameter = false;
    Ref<EventCallParameter> parameter;
    Ref<EventObjectSetting> onObject = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Function"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

/// A test of the instances that a class name and an origin give, or of the class itself: success at the first that
/// passes.
class NamedCheckStep : public BaseEventCheckStep {
    QARN_DECLARE(NamedCheckStep);

public:
    ReflectionClassOrigin classOrigin = ReflectionClassOrigin::Component;
    std::string name;
    Ref<EventSelectedData> selectedData;
    Ref<EventObjectSetting> onObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Function"); }
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "onObject" && !FoundOnObjects(classOrigin);
    }

protected:
    /// Whether there is anything to test; without it the step fails.
    virtual bool HasTest() = 0;
    virtual bool Passes(Ref<BaseEvent> event, Ref<Managed> instance) = 0;
    virtual bool PassesStatic(Ref<BaseEvent> event) = 0;
};

class CheckFunctionStep : public NamedCheckStep {
    QARN_DECLARE(CheckFunctionStep);

public:
    Ref<EventCheckMethod> method = MakeDefault();

protected:
    bool HasTest() override;
    bool Passes(Ref<BaseEvent> event, Ref<Managed> instance) override;
    bool PassesStatic(Ref<BaseEvent> event) override;
};

class CheckFieldsStep : public NamedCheckStep {
    QARN_DECLARE(CheckFieldsStep);

public:
    Ref<EventCheckFields> fields = MakeDefault();

protected:
    bool HasTest() override;
    bool Passes(Ref<BaseEvent> event, Ref<Managed> instance) override;
    bool PassesStatic(Ref<BaseEvent> event) override;
};

/// Copies what registered members give into variables, and fails when nothing was stored.
class ValueToVariableStep : public BaseEventCheckStep {
    QARN_DECLARE(ValueToVariableStep);

public:
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    ReflectionClassOrigin classOrigin = ReflectionClassOrigin::Component;
    std::string name;
    Ref<EventSelectedData> selectedData;
    Ref<EventObjectSetting> functionObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Value/Variable"); }
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "functionObject" && !FoundOnObjects(classOrigin);
    }

protected:
    virtual Value Read(Ref<BaseEvent> event, Ref<Managed> instance) = 0;
    virtual Value ReadStatic(Ref<BaseEvent> event) = 0;
};

class FieldToVariableStep : public ValueToVariableStep {
    QARN_DECLARE(FieldToVariableStep);

public:
    Ref<EventGetFieldValue> field = MakeDefault();

protected:
    Value Read(Ref<BaseEvent> event, Ref<Managed> instance) override;
    Value ReadStatic(Ref<BaseEvent> event) override;
};

class FunctionToVariableStep : public ValueToVariableStep {
    QARN_DECLARE(FunctionToVariableStep);

public:
    Ref<EventCallMethod> method = MakeDefault();

protected:
    Value Read(Ref<BaseEvent> event, Ref<Managed> instance) override;
    Value ReadStatic(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
