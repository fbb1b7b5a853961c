/*
 * Declares the portrait kinds: a still picture, one that can be a picture or a model view, and the
 * combatant's version of the latter. They share the interface of BasePortrait, so code that shows
 * a portrait can call Image, Init and Clear without knowing which kind it has.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/gui/contents/portrait.h"

namespace QarnFramework {

/// A plain picture.
class ImagePortrait : public BasePortrait {
    QARN_DECLARE(ImagePortrait);

public:
    Ref<AssetSource<Texture>> image = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<Texture> Image() override;
};

/// A portrait of some portrait type that is either a picture or a rendered view of a model.
class TypeModelViewPortrait : public BasePortrait {
    QARN_DECLARE(TypeModelViewPortrait);

public:
    int typeID = 0;
    bool useModelView = false;
    bool setModel = false;
    // Null unless it is loaded or set, as are the camera, the background and the image below.
    Ref<AssetSource<WorldObject>> model;
    Vector3 rotation;
    bool ownChildObject = false;
    std::string childName;
    bool ownCamera = false;
    Ref<ModelViewCameraSettings> camera;
    bool ownBackground = false;
    Ref<ModelViewBackgroundSettings> background;
    Ref<AssetSource<Texture>> image;

    void SetData(Ref<DataObject> data) override;
    Ref<Texture> Image() override;
    void Init() override;
    void Clear() override;

    Ref<ModelViewCameraSettings> Camera();
    Ref<ModelViewBackgroundSettings> Background();
    /// Made on first use.
    Ref<BaseModelViewInstance> ModelView();
    // True for a view that takes its model from outside; SetModel drops the model when this is
    // false.
    bool CanSetModel() const { return useModelView && !setModel; }
    void SetModel(Ref<WorldObject> shownModel);

    static Ref<TypeModelViewPortrait> GetPortrait(int typeID, const List<Ref<TypeModelViewPortrait>>& portraits);
    // Turns an older pair of entries, a flag and a portrait, into the list form: empty with the
    // flag off or absent, otherwise one portrait.
    static List<Ref<TypeModelViewPortrait>> UpgradeData(Ref<DataObject> data, const std::string& usePortraitName,
                                                        const std::string& portraitName);

protected:
    // Called by ModelView when no instance exists yet. An override must return a new instance and
    // not null, or ModelView's callers would dereference nothing.
    virtual Ref<BaseModelViewInstance> CreateModelView();

private:
    // Private, so derived classes reach it through ModelView and cannot pass by its creation on
    // first use.
    Ref<BaseModelViewInstance> modelViewInstance;
};

/// The portrait of a combatant, whose model view also shows its equipment.
class CombatantModelViewPortrait : public TypeModelViewPortrait {
    QARN_DECLARE(CombatantModelViewPortrait);

public:
    bool ignoreEquipmentViewerConditions = false;

    // Hides the base class's static method of the same name, so that a list of combatant portraits
    // gives back the combatant type without a cast.
    static Ref<CombatantModelViewPortrait> GetPortrait(int typeID,
                                                       const List<Ref<CombatantModelViewPortrait>>& portraits);

protected:
    Ref<BaseModelViewInstance> CreateModelView() override;
};

}  // namespace QarnFramework
