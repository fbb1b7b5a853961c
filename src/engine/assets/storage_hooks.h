#pragma once

#include "engine/assets/fwd.h"

namespace Engine {

/// For a component, asset or record whose stored fields are a packed form of its state. Instantiating a model stores
/// the original and loads the copy. `OnLoaded` comes before `OnWake`, inner records first.
class IStorageHooks {
public:
    virtual ~IStorageHooks() = default;

    virtual void OnBeforeStore() {}
    virtual void OnLoaded() {}
};

/// For a record with a file format of its own. Where a scene, a model or an asset gives a path for such a record, a new
/// one reads that file; the same text naming the file again gets that one, whose content nothing changes.
class IFileContent {
public:
    virtual ~IFileContent() = default;

    virtual void ReadFile(const AssetFile& file) = 0;
};

}  // namespace Engine
