#pragma once

#include "engine/assets/fwd.h"
#include "engine/scene/engine_object.h"

namespace Engine {

/// Content that many objects share: instantiating a model copies its references to assets, never the assets. One that
/// came from a file is named after it.
class Asset : public EngineObject {
    QARN_DECLARE(Asset);

public:
    const std::string& Name() override { return objectName; }
    void SetName(const std::string& value) override { objectName = value; }

private:
    std::string objectName;
};

template <class T>
Ref<T> FirstOfKind(const List<Ref<EngineObject>>& assets) {
    for (auto asset : assets) {
        if (Ref<T> match = As<T>(asset)) {
            return match;
        }
    }
    return {};
}

}  // namespace Engine
