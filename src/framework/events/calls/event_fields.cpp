/*
 * Sets or compares registered fields and properties by name, with values resolved against a
 * running event. The list records find the class once and hand it to their entries, which pass the
 * member's name, its flags and the value on to NamedMembers::Write or NamedMembers::Equals. Those
 * two look the member up, handle list elements and log failures, so the entries here only guard
 * against missing targets and empty names. A change that cannot be made is dropped, while a check
 * that cannot be made fails.
 */
#include "framework/events/calls/event_fields.h"

#include "framework/events/calls/named_members.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework {

QARN_CLASS(EventChangeField, EventCallParameter) {
    QARN_STORED(fieldName, isProperty, isArray, increaseArraySize, arrayIndex);
    QARN_MEANS(fieldName, "The name of the field or property set to the value; empty sets nothing.");
    QARN_MEANS(isProperty, "The name is a property's; off, a field's.");
    QARN_MEANS(isArray, "The member is a list, of which only the element at `arrayIndex` is set.");
    QARN_MEANS(increaseArraySize, "With `isArray`, an index past the list's end lengthens the list to reach it.");
    QARN_MEANS(arrayIndex, "With `isArray`, the index of the element set.");
}

QARN_CLASS(EventChangeFields, BaseData) {
    QARN_STORED(field);
    QARN_MEANS(field, "The fields set, in this order, each with its value.");
}

QARN_CLASS(EventCheckField, EventCallParameter) {
    QARN_STORED(fieldName, isProperty, isArray, arrayIndex);
    QARN_MEANS(fieldName, "The name of the field or property compared with the value; empty fails.");
    QARN_MEANS(isProperty, "The name is a property's; off, a field's.");
    QARN_MEANS(isArray, "The member is a list, of which only the element at `arrayIndex` is compared.");
    QARN_MEANS(arrayIndex, "With `isArray`, the index of the element compared.");
}

QARN_CLASS(EventCheckFields, BaseData) {
    QARN_STORED(needed, field);
    QARN_MEANS(needed, "Whether all the fields must match, or one is enough.");
    QARN_MEANS(field, "The fields compared, each with the value it must hold; none passes.");
}

// Changes

void EventChangeField::Change(Ref<Managed> instance, const ClassInfo& instanceClass, Ref<BaseEvent> event) {
    if (fieldName.empty() || instance.IsNull()) {
        return;
    }
    // The value is resolved before the member is looked up, but the index is passed as a callback
    // that Write runs only for a list. With `increaseArraySize`, index 5 on a list of 3 lengthens
    // it to 6, with default elements at 3 and 4. An index at or past the grownListLength limit is
    // logged and leaves the member as it was.
    NamedMembers::Write(
        instance.Get(), instanceClass, {fieldName, isProperty, isArray, /*isStatic=*/false}, GetValue(event),
        [&] { return OrDefault(arrayIndex)->GetValue(event); }, increaseArraySize);
}

void EventChangeField::ChangeStatic(const ClassInfo* staticClass, Ref<BaseEvent> event) {
    if (staticClass == nullptr || fieldName.empty()) {
        return;
    }
    NamedMembers::Write(
        nullptr, *staticClass, {fieldName, isProperty, isArray, /*isStatic=*/true}, GetValue(event),
        [&] { return OrDefault(arrayIndex)->GetValue(event); }, increaseArraySize);
}

void EventChangeFields::Change(Ref<Managed> instance, Ref<BaseEvent> event) {
    if (instance.IsNull()) {
        return;
    }
    for (auto entry : field) {
        // A null entry stands for a default one, whose empty name sets nothing. Each value is
        // resolved just before its own write, so a later entry can read what an earlier one has
        // set.
        OrDefault(entry)->Change(instance, instance->GetClassInfo(), event);
    }
}

void EventChangeFields::ChangeStatic(const std::string& className, Ref<BaseEvent> event) {
    if (className.empty()) {
        return;
    }
    // One lookup serves the whole list, so an unknown class is logged once and not for each entry.
    if (const ClassInfo* type = NamedMembers::FindClass(className)) {
        for (auto entry : field) {
            OrDefault(entry)->ChangeStatic(type, event);
        }
    }
}

// Checks

bool EventCheckField::Check(Ref<Managed> instance, const ClassInfo& instanceClass, Ref<BaseEvent> event) {
    if (fieldName.empty() || instance.IsNull()) {
        return false;
    }
    // Equals gives false for a member that is not found, cannot be read or holds none, so an
    // expected value of none never matches.
    return NamedMembers::Equals(instance.Get(), instanceClass, {fieldName, isProperty, isArray, /*isStatic=*/false},
                                GetValue(event), [&] { return OrDefault(arrayIndex)->GetValue(event); });
}

bool EventCheckField::CheckStatic(const ClassInfo* staticClass, Ref<BaseEvent> event) {
    if (staticClass == nullptr || fieldName.empty()) {
        return false;
    }
    return NamedMembers::Equals(nullptr, *staticClass, {fieldName, isProperty, isArray, /*isStatic=*/true},
                                GetValue(event), [&] { return OrDefault(arrayIndex)->GetValue(event); });
}

// An empty list of checks passes, whatever is needed.
bool EventCheckFields::Check(Ref<Managed> instance, Ref<BaseEvent> event) {
    // This comes before the list is looked at, so a null instance fails even when no fields are
    // listed.
    if (instance.IsNull()) {
        return false;
    }
    const ClassInfo& type = instance->GetClassInfo();
    // A null entry becomes a default check with an empty name, which counts as a failed check and
    // not as an absent one.
    auto holds = [&](Ref<EventCheckField> entry) { return OrDefault(entry)->Check(instance, type, event); };
    return Events::Steps::Satisfies(needed, field, /*whenEmpty=*/true, holds);
}

bool EventCheckFields::CheckStatic(const std::string& className, Ref<BaseEvent> event) {
    if (className.empty()) {
        return false;
    }
    const ClassInfo* type = NamedMembers::FindClass(className);
    // An unknown class fails in the same way as a null instance, even with an empty list.
    if (type == nullptr) {
        return false;
    }
    auto holds = [&](Ref<EventCheckField> entry) { return OrDefault(entry)->CheckStatic(type, event); };
    return Events::Steps::Satisfies(needed, field, /*whenEmpty=*/true, holds);
}

}  // namespace QarnFramework
