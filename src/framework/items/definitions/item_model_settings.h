#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The model of something that lies in the scene.
class ItemModel : public BaseData {
    QARN_DECLARE(ItemModel);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    Vector3 spawnOffset;

    void Upgrade(Ref<DataObject> data, const std::string& modelKey, const std::string& offsetKey);
};

/// The condition under which another model replaces the default one.
class ModelCondition : public BaseData {
    QARN_DECLARE(ModelCondition);

public:
    bool useItemVariable = false;
    Ref<VariableCondition> condition = MakeDefault();

    bool CheckVariables(Ref<IVariableSource> source);
};

/// An item's model for as long as a condition holds.
class ItemConditionalModel : public ModelCondition {
    QARN_DECLARE(ItemConditionalModel);

public:
    Ref<ItemModel> model = MakeDefault();
};

/// Chooses among a default model and conditional ones by the variables of the game or of an instance.
class BaseModelSettings : public BaseData {
    QARN_DECLARE(BaseModelSettings);

public:
    virtual bool HasConditions() = 0;
    /// The first conditional model whose condition holds, or -1 for the default.
    virtual int GetModelIndex(Ref<IVariableSource> source) = 0;
    Ref<WorldObject> GetModel(Ref<IVariableSource> source);
    Ref<WorldObject> GetModel(Ref<IVariableSource> source, int& index, Vector3& offset);
    virtual Ref<WorldObject> GetPortraitModel(Ref<IVariableSource> source);
    /// Keeps the portrait's model up to date until its view is cleared.
    void SetPortraitModel(Ref<TypeModelViewPortrait> portrait, Ref<IVariableSource> source);

protected:
    virtual Ref<ItemModel> GetItemModel(int index) = 0;
};

/// The models of an item, a currency, a recipe or an AI definition.
class ItemModelSettings : public BaseModelSettings {
    QARN_DECLARE(ItemModelSettings);

public:
    Ref<ItemModel> model = MakeDefault();
    List<Ref<ItemConditionalModel>> conditionalModel;

    /// Reads the default model from the older keys of the definition that holds these settings.
    void Upgrade(Ref<DataObject> ownerData);
    bool HasConditions() override;
    int GetModelIndex(Ref<IVariableSource> source) override;

protected:
    Ref<ItemModel> GetItemModel(int index) override;
};

}  // namespace QarnFramework
