#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The camera that films a model for a portrait.
class ModelViewCameraSettings : public BaseData {
    QARN_DECLARE(ModelViewCameraSettings);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    Vector3 offset{0, 0, 2};
    Ref<LocalSpace> localSpace = MakeDefault();
    bool lookAt = true;
    std::string childName;
    Ref<RenderTexture> renderTexture;  ///< The template of the images.

    void SetData(Ref<DataObject> data) override;
    Ref<RenderTexture> CreateTexture();
    Ref<WorldObject> CreateCamera(Ref<Transform> target, Ref<RenderTexture> texture,
                                  const std::optional<std::string>& ownChildName);
    void SetCameraPosition(Ref<WorldObject> camera, Ref<Transform> target);
};

/// Where, far from the scene, the filmed models stand.
class ModelViewModelSettings : public BaseData {
    QARN_DECLARE(ModelViewModelSettings);

public:
    Vector3 position{-1000, -1000, -1000};
    Vector3 offset{0, -10, 0};  ///< From one slot to the next.
    int viewLayer = 0;
    bool setChildLayers = true;
    bool disableColliders = false;
    bool rigidbodiesKinematic = false;

    /// Takes the first free slot.
    int GetFreePosition();
    Ref<WorldObject> CreateModelInstance(Ref<WorldObject> model, Vector3 rotation, int& spawnIndex);
    void SetModelInstanceComponents(Ref<WorldObject> instance);
    void DestroyModelInstance(Ref<WorldObject> instance, int spawnIndex);

private:
    List<bool> spawnList;
};

/// The backdrop of a filmed model.
class ModelViewBackgroundSettings : public BaseData {
    QARN_DECLARE(ModelViewBackgroundSettings);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    Vector3 offset;
    Ref<LocalSpace> localSpace = MakeDefault();
    Vector3 rotation;

    void SetData(Ref<DataObject> data) override;
    Ref<WorldObject> CreateBackground(Ref<Transform> target);
    void SetBackgroundPosition(Ref<WorldObject> background, Ref<Transform> target);
};

/// The project's defaults for live 3D portraits, and the pool of their images.
class ModelViewSettings : public BaseData {
    QARN_DECLARE(ModelViewSettings);

public:
    Ref<ModelViewCameraSettings> camera = MakeDefault();
    Ref<ModelViewModelSettings> model = MakeDefault();
    Ref<ModelViewBackgroundSettings> background = MakeDefault();

    Ref<Transform> Parent();
    Ref<RenderTexture> GetRenderTexture(Ref<RenderTexture> textureTemplate);
    void ReturnRenderTexture(Ref<RenderTexture> textureTemplate, Ref<RenderTexture> texture);

private:
    Ref<Transform> parent;
    OrderedMap<Ref<RenderTexture>, List<Ref<RenderTexture>>> renderTextures;
};

}  // namespace QarnFramework
