/*
 * Declares the records that change or check members by name during an event, singly or as a list.
 * The single records inherit their typed value from EventCallParameter and add the member's name
 * and flags; the list records supply the class in which the names are looked up.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/calls/event_call_method.h"

namespace QarnFramework {

/// `ChangeField` for events.
class EventChangeField : public EventCallParameter {
    QARN_DECLARE(EventChangeField);

public:
    std::string fieldName;
    bool isProperty = false;
    bool isArray = false;
    bool increaseArraySize = false;
    // Used only with `isArray`; when null, a default EventInteger takes its place.
    Ref<EventInteger> arrayIndex;

    void Change(Ref<Managed> instance, const ClassInfo& instanceClass, Ref<BaseEvent> event);
    // A null class is accepted and changes nothing.
    void ChangeStatic(const ClassInfo* staticClass, Ref<BaseEvent> event);
};

class EventChangeFields : public BaseData {
    QARN_DECLARE(EventChangeFields);

public:
    List<Ref<EventChangeField>> field;

    void Change(Ref<Managed> instance, Ref<BaseEvent> event);
    void ChangeStatic(const std::string& className, Ref<BaseEvent> event);
};

/// Compares a field or property, or one element of it, with the record's own value.
class EventCheckField : public EventCallParameter {
    QARN_DECLARE(EventCheckField);

public:
    std::string fieldName;
    bool isProperty = false;
    bool isArray = false;
    Ref<EventInteger> arrayIndex;

    bool Check(Ref<Managed> instance, const ClassInfo& instanceClass, Ref<BaseEvent> event);
    bool CheckStatic(const ClassInfo* staticClass, Ref<BaseEvent> event);
};

class EventCheckFields : public BaseData {
    QARN_DECLARE(EventCheckFields);

public:
    // Has no bearing on an empty `field`, which passes either way once the target is found.
    Needed needed = Needed::All;
    List<Ref<EventCheckField>> field;

    bool Check(Ref<Managed> instance, Ref<BaseEvent> event);
    bool CheckStatic(const std::string& className, Ref<BaseEvent> event);
};

}  // namespace QarnFramework
