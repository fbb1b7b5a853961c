#pragma once

#include "engine/assets/asset_file.h"
#include "engine/assets/file_source.h"

namespace Engine {

/// The assets of a game folder or a bundle. Each file is loaded once. Errors name the file and the reason.
class AssetLibrary : public Managed {
    QARN_DECLARE(AssetLibrary);

public:
    explicit AssetLibrary(std::unique_ptr<FileSource> source);

    Ref<EngineObject> Load(const std::string& path);
    /// Loads the assets in and below `folder` whose paths `wanted` accepts. One that is malformed is logged.
    List<Ref<EngineObject>> LoadAll(const std::string& folder, FunctionRef<bool(const std::string&)> wanted);

    /// The paths of the files in and below `folder`, in order.
    List<std::string> FilesBelow(const std::string& folder) const;

    /// Reads any file and hands it to `use`. Throws if `use` comes back to the same file. A file longer than `limit`
    /// bytes is refused before it is read; without one, its kind's limit holds (`AssetLoader::LimitFor`).
    void Open(const std::string& path, FunctionRef<void(const AssetFile&)> use);
    void Open(const std::string& path, FunctionRef<void(const AssetFile&)> use, std::size_t limit);
    bool Contains(const std::string& path) const;
    /// Why the library holds no file at the path, as an error tells it: "there is no such file", or what stands there.
    std::string Missing(const std::string& path) const;
    /// Whether the file is being read right now.
    bool IsOpen(const std::string& path) const;
    /// Whether the last load of the file failed, which threw its error to the caller of that load.
    bool Failed(const std::string& path) const;

    /// Makes the asset that is being loaded from `file` known early, so that what it refers to may refer back to it.
    void Announce(const AssetFile& file, Ref<EngineObject> asset);

    void UnloadUnused();

    /// The path that the asset was loaded from, or "" for one that it did not load.
    std::string PathOf(const Ref<EngineObject>& asset) const;

private:
    /// Every change of `loaded` goes through these, which keep `pathOf` beside it.
    void Keep(const std::string& key, Ref<EngineObject> asset);
    void Forget(const std::string& key);
    void Unindex(const std::string& key, const Ref<EngineObject>& asset);

    std::unique_ptr<FileSource> source;
    OrderedMap<std::string, Ref<EngineObject>> loaded;
    /// The path of each loaded asset, so that asking for it takes no walk of `loaded`; "" for an asset kept under
    /// several paths, whose first `PathOf` finds by that walk. It is only looked up, so no order depends on an address.
    OrderedMap<const Managed*, std::string> pathOf;
    OrderedMap<std::string, bool> failed;
    /// The paths that the loads under way have added to `loaded`, in order: a load that fails forgets what it added.
    List<std::string> added;
    int loadsUnderWay = 0;
    List<std::string> openFiles;
};

}  // namespace Engine
