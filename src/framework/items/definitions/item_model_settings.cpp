/*
 * Picks the model that stands for an item in the scene and in portraits: conditional entries are
 * tested in order, with a default behind them. GetModelIndex yields an index, GetItemModel turns
 * it into an ItemModel, and GetModel reads the asset and offset from that. SetPortraitModel sets
 * the model once and, where conditions exist, leaves a PortraitModelFollower subscribed to the
 * variable handlers until the view's clearCall runs.
 */
#include "framework/items/definitions/item_model_settings.h"

#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/model_view/model_view_instance.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

QARN_CLASS(ItemModel, BaseData) {
    QARN_STORED(model, spawnOffset);
    QARN_MEANS(model,
               "The model placed in the scene for the item, as by an item collector, and shown in model portraits.");
    QARN_MEANS(spawnOffset, "Added to the place where an item collector puts `model`.");
}

QARN_CLASS(ModelCondition, BaseData) {
    QARN_STORED(useItemVariable, condition);
    QARN_MEANS(useItemVariable, "`condition` is tested on the item's own variables; off, on the game's.");
    QARN_MEANS(condition,
               "The variable conditions that choose this model; without any, it is always chosen. A change of those "
               "variables puts a portrait's model in again.");
}

QARN_CLASS(ItemConditionalModel, ModelCondition) {
    QARN_STORED(model);
    QARN_MEANS(model, "The model used when this entry's `condition` is the first that holds.");
}

QARN_CLASS(BaseModelSettings, BaseData) {}

QARN_CLASS(ItemModelSettings, BaseModelSettings) {
    QARN_STORED(model, conditionalModel);
    QARN_MEANS(model, "The model used when none of `conditionalModel` holds.");
    QARN_MEANS(conditionalModel,
               "Models tested in order; the first whose condition holds is used in place of `model`.");
}

namespace {

/// Puts a portrait's model in again whenever the variables that choose it change.
class PortraitModelFollower : public Managed {
    QARN_DECLARE(PortraitModelFollower);

public:
    Ref<BaseModelSettings> settings;
    Ref<TypeModelViewPortrait> portrait;
    Ref<IVariableSource> source;

    void Update() { portrait->SetModel(settings->GetPortraitModel(source)); }

    void Listen(bool listen) {
        // Update is unbound before it is bound, so a repeated Listen(true), or one handler that
        // appears twice in the list, still ends with a single subscription.
        for (auto variables : Watched()) {
            variables->Changed() -= QARN_BIND(this, Update);
            if (listen) {
                variables->Changed() += QARN_BIND(this, Update);
            }
        }
    }

    void StopListening() { Listen(false); }

private:
    // Takes in both handlers without looking at any entry's useItemVariable, so a change in either
    // may set the model again. A missing game, or a source without variables, simply adds nothing.
    List<Ref<VariableHandler>> Watched() {
        List<Ref<VariableHandler>> watched;
        if (auto game = Qarn::Game(); game && game->Variables()) {
            watched.Add(game->Variables());
        }
        if (source && source->HasVariables()) {
            watched.Add(source->Variables());
        }
        return watched;
    }
};

}  // namespace

QARN_CLASS(PortraitModelFollower, Managed) {
    QARN_HOLDS(settings, portrait, source);
}

// Older data held the model and its offset directly.
void ItemModel::Upgrade(Ref<DataObject> data, const std::string& modelKey, const std::string& offsetKey) {
    model->Upgrade(data, modelKey);
    data->Get(offsetKey, spawnOffset);
}

void ItemModelSettings::Upgrade(Ref<DataObject> ownerData) {
    static const DataKey kModel("model");
    static const DataKey kItemModel("itemModel");
    // A world object stored directly under the key wins over the older file. With neither key
    // present the model keeps what it already holds, so current data passes through unchanged.
    if (ownerData->Contains(DataKind::WorldObject, kModel)) {
        model->Upgrade(ownerData, "model", "spawnOffset");
    } else if (auto older = ownerData->GetFile(kItemModel)) {
        model->SetData(older);
    }
}

// Choosing a model

bool ModelCondition::CheckVariables(Ref<IVariableSource> source) {
    if (!condition->Has()) {
        return true;
    }
    if (!useItemVariable) {
        return condition->CheckVariables();
    }
    // An entry that tests the item's own variables fails when there is no instance to ask, so the
    // choice moves on to later entries or the default.
    return source && source->HasVariables() && condition->CheckVariables(source->Variables());
}

Ref<WorldObject> BaseModelSettings::GetModel(Ref<IVariableSource> source) {
    int index = -1;
    Vector3 offset;
    return GetModel(source, index, offset);
}

Ref<WorldObject> BaseModelSettings::GetModel(Ref<IVariableSource> source, int& index, Vector3& offset) {
    // Both out parameters are overwritten whatever they held. With no entry chosen, index is -1
    // and the offset is that of the default model.
    index = GetModelIndex(source);
    auto chosen = GetItemModel(index);
    offset = chosen ? chosen->spawnOffset : Vector3{};
    return chosen ? AssetOf(chosen->model) : Ref<WorldObject>();
}

Ref<WorldObject> BaseModelSettings::GetPortraitModel(Ref<IVariableSource> source) {
    return GetModel(source);
}

void BaseModelSettings::SetPortraitModel(Ref<TypeModelViewPortrait> portrait, Ref<IVariableSource> source) {
    if (!portrait || !portrait->CanSetModel()) {
        return;
    }
    portrait->SetModel(GetPortraitModel(source));
    auto view = portrait->ModelView();
    // The model is already set here; this only decides whether to follow changes. A view whose
    // clearCall is taken gets no follower, since storing one would drop the call that is there.
    if (!HasConditions() || !view || view->clearCall) {
        return;
    }
    auto follower = Make<PortraitModelFollower>();
    // All three fields are filled before Listen, because Watched reads the source and Update uses
    // the settings and the portrait.
    follower->settings = this;
    follower->portrait = portrait;
    follower->source = source;
    follower->Listen(true);
    view->clearCall = QARN_BIND(follower, StopListening);
}

bool ItemModelSettings::HasConditions() {
    return conditionalModel.Any([](const Ref<ItemConditionalModel>& entry) { return entry->condition->Has(); });
}

int ItemModelSettings::GetModelIndex(Ref<IVariableSource> source) {
    // If entries 1 and 2 of three both hold, the result is 1. An entry without a condition holds
    // at once, so entries behind it are never reached.
    return conditionalModel.FindIndex(
        [&](const Ref<ItemConditionalModel>& entry) { return entry->CheckVariables(source); });
}

Ref<ItemModel> ItemModelSettings::GetItemModel(int index) {
    // The -1 of GetModelIndex is no valid index and so leads to the default model, as does an
    // index past the end of the list.
    return conditionalModel.HasIndex(index) ? conditionalModel[index]->model : model;
}

}  // namespace QarnFramework
