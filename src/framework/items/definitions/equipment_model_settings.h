#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// How a piece of equipment looks on the ground, on its wearer and in portraits.
class EquipmentModel : public BaseData {
    QARN_DECLARE(EquipmentModel);

public:
    Ref<ItemModel> itemModel = MakeDefault();
    Ref<AssetSource<WorldObject>> modelViewModel = MakeDefault();
    Ref<AssetSource<WorldObject>> viewerModel = MakeDefault();
    Ref<AssetSource<WorldObject>> modelViewViewerModel = MakeDefault();
    std::string viewerName;
    Vector3 viewerPosOff;
    Vector3 viewerRotOff;
    bool viewerLocalRotation = false;
    Ref<AssetSource<Material>> viewerMaterial = MakeDefault();
    Ref<AssetSource<Material>> modelViewMaterial = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    Ref<WorldObject> CreateViewerModel(Ref<Transform> parent, bool inModelView);
    Ref<Material> GetViewerMaterial(bool inModelView);
};

/// A piece's look for as long as a condition holds.
class EquipmentConditionalModel : public ModelCondition {
    QARN_DECLARE(EquipmentConditionalModel);

public:
    Ref<EquipmentModel> model = MakeDefault();
};

/// The models of a piece of equipment, or of one of its levels.
class EquipmentModelSettings : public BaseModelSettings {
    QARN_DECLARE(EquipmentModelSettings);

public:
    Ref<EquipmentModel> model = MakeDefault();
    List<Ref<EquipmentConditionalModel>> conditionalModel;

    bool HasConditions() override;
    int GetModelIndex(Ref<IVariableSource> source) override;
    /// The default model for any index out of range.
    Ref<EquipmentModel> Get(int index);
    Ref<WorldObject> CreateViewerModel(Ref<Transform> parent, Ref<IVariableSource> source, bool inModelView);
    Ref<WorldObject> GetPortraitModel(Ref<IVariableSource> source) override;

protected:
    Ref<ItemModel> GetItemModel(int index) override;
};

}  // namespace QarnFramework
