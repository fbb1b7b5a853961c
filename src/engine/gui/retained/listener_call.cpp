/*
 * Lets a control call a method that a scene names as text. Invoke lists the possible receivers,
 * chooses between the fixed argument and the control's value, and finds the method by its name and
 * argument in each receiver's class information. InvokeAll does this for a whole list and steps
 * over empty entries.
 */
#include "engine/gui/retained/listener_call.h"

#include "engine/scene/world_object.h"

namespace Engine {
namespace {

bool TryCall(Ref<Managed> receiver, const std::string& name, const List<Value>& arguments) {
    const MethodInfo* method = receiver->GetClassInfo().FindMethod(name, arguments);
    if (method) {
        method->invoke(receiver.Get(), arguments);
    }
    return method != nullptr;
}

}  // namespace

QARN_CLASS(ListenerCall, Managed) {
    QARN_STORED(target, method, flag, integer, number, text, object);
    QARN_MEANS(target,
               "The component, or the object with all its components, whose method the control calls; none "
               "calls nothing.");
    QARN_MEANS(method, "The name of the method called on `target`; when none of them has it, a warning is logged.");
    QARN_MEANS(flag,
               "An on or off handed to `method` in place of the control's value. Of `flag`, `integer`, "
               "`number`, `text` and `object`, the first one written is handed over.");
    QARN_MEANS(integer, "A whole number handed to `method` in place of the control's value, unless `flag` is written.");
    QARN_MEANS(number,
               "A number handed to `method` in place of the control's value, unless `flag` or `integer` is "
               "written.");
    QARN_MEANS(text,
               "A text handed to `method` in place of the control's value, unless `flag`, `integer` or "
               "`number` is written.");
    QARN_MEANS(object,
               "An object handed to `method` when none of the other fixed values is written; with none of "
               "them the method gets the control's value, or nothing if it takes none.");
}

void ListenerCall::Invoke(const Value& controlValue) {
    if (!target) {
        return;
    }
    // The target itself comes ahead of its components; when the target is a component, the list
    // holds just that one.
    List<Ref<Managed>> receivers = {target};
    if (const auto owner = As<WorldObject>(target)) {
        receivers.AddRange(owner->Components());
    }
    const Value fixed = FixedArgument();
    const Value& argument = fixed.IsNone() ? controlValue : fixed;
    // Without a fixed argument, a receiver is tried with the control's value and then with no
    // arguments, so a value of 0.5 can reach a method that takes a number or one that takes
    // nothing. A fixed argument has no such second try: a method that does not accept it counts as
    // not found.
    const bool called = receivers.Any([&](Ref<Managed> receiver) {
        return (!argument.IsNone() && TryCall(receiver, method, List<Value>::Filled(1, argument))) ||
               (fixed.IsNone() && TryCall(receiver, method, {}));
    });
    if (!called) {
        LogWarning("\"" + target->Name() + "\" has no method " + method + " for a control to call");
    }
}

void ListenerCall::InvokeAll(List<Ref<ListenerCall>> calls, const Value& controlValue) {
    for (auto call : calls) {
        if (call) {
            call->Invoke(controlValue);
        }
    }
}

// The tests are for presence, not for truth, so a written false or zero still counts: `flag` false
// beside `integer` 3 hands over false.
Value ListenerCall::FixedArgument() const {
    if (flag) {
        return *flag;
    }
    if (integer) {
        return *integer;
    }
    if (number) {
        return *number;
    }
    if (text) {
        return *text;
    }
    return object ? Value(object) : Value();
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
