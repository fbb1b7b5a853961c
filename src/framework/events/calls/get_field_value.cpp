/*
 * Reads a member by name from a component or a class, and can narrow a list to one element or its
 * length. The event and formula variants differ only in how they resolve the index; both wrap that
 * in a callback and leave the rest to Read. Read gives none on failure, with a warning if the
 * class or member is not found or reading throws.
 */
#include "framework/events/calls/get_field_value.h"

#include "engine/scene/component.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/events/values/event_values.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_values.h"

namespace QarnFramework {

QARN_CLASS(BaseGetFieldValue, BaseData) {
    QARN_STORED(fieldName, isProperty, isArray, useArrayLength);
    QARN_MEANS(fieldName, "The name of the field or property read; empty reads nothing.");
    QARN_MEANS(isProperty, "The name is a property's; off, a field's.");
    QARN_MEANS(isArray, "The member is a list, of which the element at `arrayIndex` is read.");
    QARN_MEANS(useArrayLength, "With `isArray`, the list's length is read in place of an element.");
}

QARN_CLASS(EventGetFieldValue, BaseGetFieldValue) {
    QARN_STORED(arrayIndex);
    QARN_MEANS(arrayIndex, "With `isArray`, the index of the element read.");
}

QARN_CLASS(FormulaGetFieldValue, BaseGetFieldValue) {
    QARN_STORED(arrayIndex);
    QARN_MEANS(arrayIndex, "With `isArray`, the index of the element read.");
}

namespace {

/// The length of a list member, or one of its elements; none for anything else.
Value ArrayValue(const Value& member, bool useArrayLength, FunctionRef<int()> arrayIndex) {
    const List<Value>* items = member.Items();
    if (items == nullptr) {
        return {};
    }
    // The length is answered before the callback runs, so the index is not resolved at all for it.
    if (useArrayLength) {
        return Value(items->Count());
    }
    return (*items)[arrayIndex()];
}

}  // namespace

Value BaseGetFieldValue::Read(Ref<Managed> instance, const std::string& className, bool isStatic,
                              FunctionRef<int()> arrayIndex) {
    if (className.empty()) {
        return {};
    }
    // An instance read accepts only a class that fits Component, while a static read takes any
    // registered class. The member is looked up in this named class, not in the instance's own.
    const ClassInfo* type = isStatic ? ReflectionTypeHandler::GetType(className)
                                     : ReflectionTypeHandler::GetType(className, Component::classInfo);
    if (type == nullptr) {
        LogWarning("Component type not found: " + className);
        return {};
    }
    // Checked after the class lookup, so a wrong class name is logged even when there is no
    // instance. These cases themselves give none silently.
    if ((instance.IsNull() && !isStatic) || fieldName.empty()) {
        return {};
    }
    const std::string kind = isProperty ? "Property" : "Field";
    const MemberInfo* member = type->FindMember(fieldName, isProperty, isStatic);
    if (member == nullptr || !member->get) {
        LogWarning(kind + " not found (" + type->FullName() + "): " + fieldName);
        return {};
    }
    // The index callback runs inside this block too, so an exception thrown while resolving it is
    // logged and gives none like a failed getter.
    try {
        Value value = member->get(isStatic || instance.IsNull() ? nullptr : instance.Get());
        return isArray ? ArrayValue(value, useArrayLength, arrayIndex) : value;
    } catch (const std::exception& error) {
        LogWarning("Getting " + Text::ToLower(kind) + " value failed (" + type->FullName() + "): " + fieldName + "\n" +
                   error.what() + "\n");
        return {};
    }
}

Value EventGetFieldValue::GetValue(Ref<Managed> instance, const std::string& className, bool isStatic,
                                   Ref<BaseEvent> event) {
    return Read(instance, className, isStatic, [&] { return OrDefault(arrayIndex)->GetValue(event); });
}

Value FormulaGetFieldValue::GetValue(Ref<Managed> instance, const std::string& className, bool isStatic,
                                     FormulaCall& call) {
    // A null index reads element 0; otherwise the formula's number is converted to an int.
    return Read(instance, className, isStatic,
                [&] { return arrayIndex.IsNull() ? 0 : ToInt(arrayIndex->GetValue(call)); });
}

}  // namespace QarnFramework
