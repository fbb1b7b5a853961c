#pragma once

#include "engine/scene/fwd.h"

namespace Engine {

/// A listener that is written in a scene or model: a registered method that a control calls by name.
class ListenerCall : public Managed {
    QARN_DECLARE(ListenerCall);

public:
    /// A component; or an object, which stands for itself and its components.
    Ref<EngineObject> target;
    std::string method;
    /// At most one fixed argument. Without one, the method gets the control's value if it takes it.
    std::optional<bool> flag;
    std::optional<int> integer;
    std::optional<float> number;
    std::optional<std::string> text;
    Ref<EngineObject> object;

    /// Warns when the target has no such method.
    void Invoke(const Value& controlValue);
    static void InvokeAll(List<Ref<ListenerCall>> calls, const Value& controlValue = {});

private:
    Value FixedArgument() const;
};

}  // namespace Engine
