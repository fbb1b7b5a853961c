#pragma once

#include "engine/model/model_asset.h"
#include "engine/model/model_limits.h"

namespace Engine {

/// Where a model file finds the files that it names, by their paths from its own folder. Each throws when the file is
/// missing or damaged.
struct ModelSources {
    std::function<std::string(const std::string& path)> readFile;
    std::function<Ref<Texture>(const std::string& path)> loadTexture;
    /// Told, with its place in the file, of what the file holds that is not drawn as the file says; may be empty.
    std::function<void(const std::string& message)> warn;
};

/// Reads the bytes of a `.gltf` or `.glb` file. A file that is cut, that points past its data, that nests its nodes in
/// a loop or that asks for more than `limits` allow is refused: this throws the reason and, where it lies in the file's
/// text, its place.
Ref<ModelAsset> ReadModel(std::string_view bytes, const ModelSources& sources, const ModelLimits& limits);

}  // namespace Engine
