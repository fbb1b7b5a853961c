#pragma once

namespace Engine {

/// For a component, asset or record whose stored fields are a packed form of its state. Instantiating a model stores
/// the original and loads the copy. `OnLoaded` comes before `OnWake`, inner records first.
class IStorageHooks {
public:
    virtual ~IStorageHooks() = default;

    virtual void OnBeforeStore() {}
    virtual void OnLoaded() {}
};

} // namespace Engine
