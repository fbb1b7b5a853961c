/*
 * Supplies portraits as textures, either from a still image or from a model view that films a
 * model. A model view portrait makes its view instance on demand: Init or SetModel brings it into
 * being through ModelView, Image then reads its picture, and Clear empties it while keeping it for
 * reuse. Which instance is made is left to the virtual CreateModelView, so the combatant's
 * portrait changes just that step. Loading also converts older data, in the SetData methods and in
 * UpgradeData.
 */
#include "framework/combatants/scene/model_view_portraits.h"

#include "engine/runtime/application.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/model_view/model_view_instance.h"
#include "framework/gui/model_view/model_view_settings.h"

namespace QarnFramework {

QARN_CLASS(TypeModelViewPortrait, BasePortrait) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::PortraitType));
    QARN_STORED(useModelView, setModel, model, rotation, ownChildObject, childName, ownCamera, camera, ownBackground,
                background, image);
    QARN_HOLDS(modelViewInstance);
    QARN_MEANS(typeID,
               "The portrait type this portrait is for; a box that asks for a type shows the first portrait of that "
               "type.");
    QARN_MEANS(useModelView,
               "The portrait is a live picture of a model, filmed in the menu settings' model view; off, the still "
               "`image`.");
    QARN_MEANS(setModel,
               "With `useModelView`, the view always shows `model`; off, it shows the model of whatever it stands "
               "for (a combatant's own, for example).");
    QARN_MEANS(model, "The model shown, with `useModelView`; without `setModel`, only until another is given.");
    QARN_MEANS(rotation, "The model's turn in the view, in degrees about each axis.");
    QARN_MEANS(ownChildObject,
               "The view's camera aims at the model's child named `childName`; off, at the camera settings' own "
               "child name or the model itself.");
    QARN_MEANS(childName, "The child of the model the camera aims at, with `ownChildObject`.");
    QARN_MEANS(ownCamera, "The view is filmed by `camera`; off, by the menu settings' model view camera.");
    QARN_MEANS(camera, "The camera of the view, with `ownCamera`.");
    QARN_MEANS(ownBackground, "The view has `background` behind the model; off, the menu settings' model view one.");
    QARN_MEANS(background, "What stands behind the model in the view, with `ownBackground`.");
    QARN_MEANS(image, "The picture shown as the portrait, without `useModelView`.");
}

QARN_CLASS(ImagePortrait, BasePortrait) {
    QARN_STORED(image);
    QARN_MEANS(image, "The picture shown as the portrait.");
}

QARN_CLASS(CombatantModelViewPortrait, TypeModelViewPortrait) {
    QARN_STORED(ignoreEquipmentViewerConditions);
    QARN_MEANS(ignoreEquipmentViewerConditions,
               "The equipment viewers of the model shown show the combatant's equipment whatever their own game "
               "state and battle conditions say.");
}

namespace {

/// The first portrait of the type.
template <class Portrait>
Ref<Portrait> PortraitOfType(int typeID, const List<Ref<Portrait>>& portraits) {
    // List order decides between portraits of the same type: with types 2, 3 and 3, asking for 3
    // gives the second entry. Empty entries are passed over, and a type that is not in the list
    // gives a null portrait, which callers must expect.
    for (auto portrait : portraits) {
        if (portrait && portrait->typeID == typeID) {
            return portrait;
        }
    }
    return {};
}

/// Older data named the child without saying that the camera targets it.
void UpgradeOwnChildObject(Ref<DataObject> data, const std::string& childName, bool& ownChildObject) {
    // The flag is turned on just when the data has no entry for it, so a stored false stays false
    // even though a child is named.
    if (!childName.empty() && !data->Contains<bool>("ownChildObject")) {
        ownChildObject = true;
    }
}

}  // namespace

// A plain picture

void ImagePortrait::SetData(Ref<DataObject> data) {
    BasePortrait::SetData(data);
    // Data that holds a texture directly under "image" has it moved into a new asset source, which
    // replaces the one the object started with.
    if (data->Contains(DataKind::Texture, "image")) {
        image = Make<AssetSource<Texture>>();
        image->Upgrade(data, "image");
    }
}

Ref<Texture> ImagePortrait::Image() {
    return image ? image->Get() : Ref<Texture>();
}

// A picture or a model view

void TypeModelViewPortrait::SetData(Ref<DataObject> data) {
    // The base call goes first, because the steps below choose by `useModelView`, `setModel` and
    // `childName`, which must hold their loaded values by then.
    BasePortrait::SetData(data);
    if (useModelView) {
        // A directly stored model is taken over just for a portrait that fixes its own model.
        // Without `setModel` it is skipped, and `model` stays as the base call left it.
        if (setModel && data->Contains(DataKind::WorldObject, "model")) {
            model = Make<AssetSource<WorldObject>>();
            model->Upgrade(data, "model");
        }
    } else if (data->Contains(DataKind::Texture, "image")) {
        image = Make<AssetSource<Texture>>();
        image->Upgrade(data, "image");
    }
    // Runs for still images too, as it depends on the child's name alone and not on
    // `useModelView`.
    UpgradeOwnChildObject(data, childName, ownChildObject);
}

Ref<Texture> TypeModelViewPortrait::Image() {
    if (!useModelView) {
        return image ? image->Get() : Ref<Texture>();
    }
    // Reads the view without making one. Until Init, SetModel or ModelView has made the instance
    // the picture is null, so asking for an image has no side effect.
    return modelViewInstance ? modelViewInstance->Image() : Ref<Texture>();
}

Ref<ModelViewCameraSettings> TypeModelViewPortrait::Camera() {
    // The portrait's own camera counts if it is both switched on and present; otherwise the menu
    // settings' one is used. With `ownCamera` on and no `camera` set, the view is therefore still
    // filmed.
    return ownCamera && camera ? camera : Qarn::MenuSettings()->modelView->camera;
}

Ref<ModelViewBackgroundSettings> TypeModelViewPortrait::Background() {
    // Falls back in the same way as Camera, so a missing own background gives the shared one.
    return ownBackground && background ? background : Qarn::MenuSettings()->modelView->background;
}

Ref<BaseModelViewInstance> TypeModelViewPortrait::ModelView() {
    // The instance is kept after the first call, so later calls from Init and SetModel reach the
    // same view and the model given to it. No check of `useModelView` is made here; the callers in
    // this class do that beforehand.
    if (!modelViewInstance) {
        modelViewInstance = CreateModelView();
    }
    return modelViewInstance;
}

Ref<BaseModelViewInstance> TypeModelViewPortrait::CreateModelView() {
    return Make<ModelViewInstance>(Ref<TypeModelViewPortrait>(this));
}

void TypeModelViewPortrait::SetModel(Ref<WorldObject> shownModel) {
    // A portrait with a fixed model ignores the one offered, and so does a still image. A null
    // model is ignored as well, which means that this call cannot be used to take a shown model
    // away; Clear is there for emptying the view.
    if (CanSetModel() && shownModel) {
        ModelView()->SetModel(shownModel);
    }
}

void TypeModelViewPortrait::Init() {
    // The view is made and set up just while the application plays, so a portrait handled outside
    // play mode does not create one here.
    if (useModelView && Engine::Application::IsPlaying()) {
        ModelView()->Init();
    }
}

void TypeModelViewPortrait::Clear() {
    // Tests the member itself instead of calling ModelView, which would create a view merely to
    // clear it. The instance stays in place, and a later Init uses it again.
    if (useModelView && modelViewInstance) {
        modelViewInstance->Clear();
    }
}

Ref<TypeModelViewPortrait> TypeModelViewPortrait::GetPortrait(int typeID,
                                                              const List<Ref<TypeModelViewPortrait>>& portraits) {
    return PortraitOfType(typeID, portraits);
}

List<Ref<TypeModelViewPortrait>> TypeModelViewPortrait::UpgradeData(Ref<DataObject> data,
                                                                    const std::string& usePortraitName,
                                                                    const std::string& portraitName) {
    bool usePortrait = false;
    Ref<DataObject> portraitData;
    // An entry that is missing and one that is off both give an empty list, so the caller gets no
    // portrait in either case.
    if (!data->Get(usePortraitName, usePortrait) || !usePortrait) {
        return {};
    }
    auto portrait = Make<TypeModelViewPortrait>();
    // With the flag on but no portrait data, the list still holds one portrait, left at its
    // defaults: type 0, a still image and no picture set. Callers can therefore take a list that
    // is not empty as "a portrait was wanted", but not as "a picture exists".
    if (data->Get(portraitName, portraitData)) {
        portrait->SetData(portraitData);
    }
    return {portrait};
}

// A combatant's portrait

Ref<CombatantModelViewPortrait> CombatantModelViewPortrait::GetPortrait(
    int typeID, const List<Ref<CombatantModelViewPortrait>>& portraits) {
    return PortraitOfType(typeID, portraits);
}

Ref<BaseModelViewInstance> CombatantModelViewPortrait::CreateModelView() {
    // ModelView in the base class calls this once and keeps the result, so Init, SetModel and
    // Image work on the combatant's kind of view without being overridden.
    return Make<CombatantModelViewInstance>(Ref<CombatantModelViewPortrait>(this));
}

}  // namespace QarnFramework
