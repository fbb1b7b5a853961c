#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/contents/portrait.h"

namespace QarnFramework {

/// A model, a backdrop and a camera that exist for as long as anybody shows their picture.
class BaseModelViewInstance : public Managed {
    QARN_DECLARE(BaseModelViewInstance);

public:
    Notify clearCall;  ///< Called once, when the last user has gone.

    /// What a portrait's settings say about its view.
    struct Setup {
        Ref<WorldObject> model;
        Vector3 rotation;
        bool ownChildObject = false;
        std::string childName;
        Ref<ModelViewCameraSettings> camera;
        Ref<ModelViewBackgroundSettings> background;

        QARN_TRACED(model, camera, background);
    };

    Ref<Texture> Image() const;
    Ref<WorldObject> ModelInstance() const { return modelInstance; }
    void SetModel(Ref<WorldObject> model);
    void Init();
    void Clear();

protected:
    virtual Setup GetSetup() = 0;

private:
    Ref<WorldObject> usedModel;
    Ref<WorldObject> modelInstance;
    Ref<WorldObject> backgroundInstance;
    Ref<WorldObject> cameraInstance;
    Ref<RenderTexture> renderTexture;
    int viewCounter = 0;
    int spawnIndex = -1;
};

/// The view of an item's or other content's portrait.
class ModelViewInstance : public BaseModelViewInstance {
    QARN_DECLARE(ModelViewInstance);

public:
    explicit ModelViewInstance(Ref<TypeModelViewPortrait> setting) : setting(setting) {}

private:
    Setup GetSetup() override;

    Ref<TypeModelViewPortrait> setting;
};

/// The view of a combatant's portrait.
class CombatantModelViewInstance : public BaseModelViewInstance {
    QARN_DECLARE(CombatantModelViewInstance);

public:
    explicit CombatantModelViewInstance(Ref<CombatantModelViewPortrait> setting) : setting(setting) {}

private:
    Setup GetSetup() override;

    Ref<CombatantModelViewPortrait> setting;
};

/// A live portrait of one combatant, wearing its current equipment.
class ModelViewCombatant : public Managed, public virtual IPortrait {
    QARN_DECLARE(ModelViewCombatant);

public:
    ModelViewCombatant(Ref<Combatant> combatant, Ref<CombatantModelViewPortrait> setting)
        : combatant(combatant), setting(setting) {}

    Ref<CombatantModelViewInstance> ModelView();
    void SetModel(Ref<WorldObject> model);
    void SetEquipmentViewers();

    Ref<Texture> Image() override;
    bool UseAlphaMask() override;
    bool OwnPortraitPosition() override;
    Ref<QarnFramework::PortraitPosition> PortraitPosition() override;
    Ref<Material> GetMaterial() override;
    void Init() override;
    void Clear() override;

private:
    Ref<Combatant> combatant;
    Ref<CombatantModelViewPortrait> setting;
    Ref<CombatantModelViewInstance> modelViewInstance;
};

}  // namespace QarnFramework
