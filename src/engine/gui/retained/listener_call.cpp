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
}

void ListenerCall::Invoke(const Value& controlValue) {
    if (!target) {
        return;
    }
    List<Ref<Managed>> receivers = {target};
    if (const auto owner = As<WorldObject>(target)) {
        receivers.AddRange(owner->Components());
    }
    const Value fixed = FixedArgument();
    const Value& argument = fixed.IsNone() ? controlValue : fixed;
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
