/*
 * Forward declarations that let headers name the asset types without their full definitions.
 */
#pragma once

namespace Engine {

class Asset;
class AssetBundle;
class AssetFile;
class AssetLibrary;
class AssetRequest;
class BundleRequest;
class FileSource;
class IFileContent;
class IStorageHooks;
class LoadRequest;

}  // namespace Engine
