#pragma once

#include "engine/assets/fwd.h"
#include "engine/scene/fwd.h"

namespace Engine {

class Json;

/// A file of the game folder or of a bundle, as its loader sees it.
class AssetFile {
public:
    AssetFile(AssetLibrary& library, std::string path, std::string bytes);

    /// The file name without folders and extension.
    std::string Name() const;
    /// From the root of the game folder or bundle.
    const std::string& Path() const { return path; }
    const std::string& Bytes() const { return bytes; }

    /// The file as a JSON document. A key given again in one object is logged as a warning at its place:
    /// "scenes/town.scene:4:5: the key ...".
    Json ReadJson() const;
    /// Reads the file as a JSON object and sets the stored fields of `target` from it.
    void ReadFields(Ref<Managed> target) const;
    /// Sets the stored fields of `target` from the file "<path>.json", if there is one.
    void ReadOptions(Ref<Managed> target) const;
    /// Where a value of the file's JSON stands, for a message: "models/hero.animator:12:50:
    /// layers[0].transitions[0].duration", or the path and the location where the text does not have it.
    std::string PlaceOf(const std::string& location) const;

    /// Another asset or file of the same game folder or bundle. These throw when it is missing.
    Ref<EngineObject> LoadAsset(const std::string& otherPath) const;
    std::string ReadFile(const std::string& otherPath) const;
    /// The same for a file that may not be longer than `limit` bytes.
    std::string ReadFile(const std::string& otherPath, std::size_t limit) const;

    AssetLibrary& Library() const { return library; }

private:
    AssetLibrary& library;
    std::string path;
    std::string bytes;
};

/// Tells the engine how to load the files whose names end in one of `extensions`; the longest match counts. Define one
/// at namespace scope beside the asset's class:
///
///     const AssetLoader kLoader({".wav", ".ogg"}, [](const AssetFile& file) -> Ref<EngineObject> { ... });
///     const AssetLoader kLoader = AssetLoader::ForFields<Material>(".material");
///
/// A loader throws the reason for a failure; the engine adds the file's name. A kind of asset without a loader can
/// still be written as a ".asset" file, which names its class.
class AssetLoader {
public:
    using Load = Ref<EngineObject> (*)(const AssetFile&);
    /// The most bytes that a file of the kind may have, asked each time one is opened.
    using Limit = std::size_t (*)();

    /// A file of the kind may have `Limits().gameFileBytes`.
    AssetLoader(std::initializer_list<const char*> extensions, Load load);
    /// A file of the kind may have what `limit` gives.
    AssetLoader(std::initializer_list<const char*> extensions, Limit limit, Load load);

    /// For a file that is a JSON object of the stored fields of a `T`. Such assets may refer to each other in circles.
    template <class T>
    static AssetLoader ForFields(const char* extension) {
        return AssetLoader({extension}, [](const AssetFile& file) -> Ref<EngineObject> {
            Ref<T> asset = Make<T>();
            file.ReadFields(asset);
            return asset;
        });
    }

    /// None for a file that is no asset.
    static Load For(const std::string& path);
    /// The most bytes that the file may have, by its kind; `Limits().gameFileBytes` for a file that is no asset.
    static std::size_t LimitFor(const std::string& path);
    /// The path without the extension that selects its loader.
    static std::string WithoutExtension(const std::string& path);
};

}  // namespace Engine
