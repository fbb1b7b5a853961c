/*
 * Keeps a model and a material in the scene in step with what a combatant wears on one part.
 * Changes to the equipment, and to variables when the look depends on them, lead to
 * CheckEquipment, which finds the slot to show and passes its piece to Show or clears the old one.
 * Show rebuilds only when the piece, its level or its chosen model differs from what was recorded.
 * Visibility is a separate matter, polled each frame by CheckVisible, which hides the model and
 * restores the base material without destroying anything. The renderer and its base material must
 * be known before the first piece is shown.
 */
#include "framework/items/definitions/equipment_viewer.h"

#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/model_view/model_view_settings.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_model_settings.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

// A link from a placed model back to the piece it stands for. It is optional on the model: Show
// fills it when present and RemoveModel clears it before the model is destroyed.
QARN_CLASS(EquipShortcutLinkerComponent, Component) {
    QARN_HOLDS(equipment);
}

QARN_CLASS(EquipmentViewer, Component) {
    QARN_STORED_WITH(partID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(setScale, equipmentScale, useChildRenderer, childRenderer, useMaterialIndex, materialIndex,
                onlyCombatantBattle, gameState, checkObjectVariables, variableCondition, childName, linkTo);
    QARN_MEANS(partID,
               "The equipment part of the wearer whose equipment the viewer shows, or the part it is linked to; "
               "nothing shows while it is empty or not shown in viewers.");
    QARN_MEANS(setScale, "The shown equipment's model takes `equipmentScale`; off, it keeps its own scale.");
    QARN_MEANS(equipmentScale, "With `setScale`, the scale of the shown equipment's model under the viewer.");
    QARN_MEANS(useChildRenderer,
               "The material of equipment is put on the renderer of the child `childRenderer` of the wearer; off, "
               "on the viewer's own object.");
    QARN_MEANS(childRenderer,
               "With `useChildRenderer`, the name of the wearer's child whose renderer gets the material.");
    QARN_MEANS(useMaterialIndex,
               "Only the renderer's material at `materialIndex` is swapped for the equipment's; off, the whole "
               "material.");
    QARN_MEANS(materialIndex, "With `useMaterialIndex`, the place among the renderer's materials that is swapped.");
    QARN_MEANS(onlyCombatantBattle,
               "Unless `gameState` asks for the field only, the equipment shows only while its wearer itself takes "
               "part in a battle.");
    QARN_MEANS(gameState, "The states of the game in which the equipment shows; otherwise it is hidden.");
    QARN_MEANS(checkObjectVariables,
               "`variableCondition` tests the object variables found on the wearer's object; off, the game's "
               "variables.");
    QARN_MEANS(variableCondition, "The variables that must hold for the equipment to show; none, it always may.");
    QARN_MEANS(childName,
               "Children of the shown model that each frame take the place and turn of the wearer's child named at "
               "the same place in `linkTo`.");
    QARN_MEANS(linkTo, "The names of the wearer's children that the children in `childName` follow, one for each.");
    QARN_HOLDS(combatant, root, shown, modelInstance, linker, children, links, renderer, baseMaterial,
               equipmentMaterial);
}

// The wearer

void EquipmentViewer::SetCombatant(Ref<QarnFramework::Combatant> value) {
    // Setting the same wearer again must not add a second listener.
    if (combatant == value) {
        return;
    }
    // The old wearer's event is reached through `combatant`, so the listener has to go before the
    // pointer is replaced.
    if (combatant) {
        combatant->Equipment()->Changed() -= QARN_BIND(this, EquipmentChanged);
    }
    combatant = value;
    if (!combatant) {
        return;
    }
    combatantLookedUp = true;
    // Comes before CheckEquipment, because Show puts a material on this renderer and the base
    // material has to be read while it is still in place.
    FindRenderer();
    combatant->Equipment()->Changed() += QARN_BIND(this, EquipmentChanged);
    CheckEquipment();
}

Ref<Engine::Transform> EquipmentViewer::Root() {
    // Found once and kept; the searches for the child renderer and for linked children start from
    // here.
    if (!root) {
        root = Object()->GetTransform()->Root();
    }
    return root;
}

void EquipmentViewer::SetIgnoreConditions(bool value) {
    ignoreConditions = value;
    // Applies the new setting at once and not only at the next frame.
    CheckVisible();
}

void EquipmentViewer::FindRenderer() {
    auto holder = Object();
    if (useChildRenderer) {
        auto child = Root()->Find(childRenderer);
        // A child that cannot be found falls back to the root object, not to the viewer's own
        // object.
        holder = child ? child->Object() : Root()->Object();
    }
    // The result may be null; the viewer then shows models only, and the material steps are
    // skipped.
    renderer = holder->GetComponent<Renderer>();
    baseMaterial = nullptr;
    if (renderer) {
        const auto& materials = renderer->SharedMaterials();
        // With three materials, index 2 saves the third, while index 3 is out of range and saves
        // the renderer's main material. PutMaterial makes the same choice, so the saved material
        // goes back to the place it came from.
        baseMaterial = useMaterialIndex && materials.HasIndex(materialIndex) ? materials[materialIndex]
                                                                             : renderer->SharedMaterial();
    }
}

void EquipmentViewer::EquipmentChanged(Ref<QarnFramework::Combatant> changed) {
    if (changed == combatant) {
        CheckEquipment();
    }
}

// What is worn

Ref<EquipPartSlot> EquipmentViewer::ShownSlot() {
    // Needs a wearer; CheckEquipment makes sure of one before calling.
    auto parts = combatant->Equipment();
    if (partID < 0 || partID >= parts->Parts().Count()) {
        return nullptr;
    }
    auto slot = parts->Item(partID);
    if (!slot || !slot->Available() || !slot->DisplayViewer()) {
        return nullptr;
    }
    // A linked slot shows the piece of the part it points to: if part 3 is linked to part 1, slot
    // 1 is returned. That slot is not tested for being equipped, so CheckEquipment still has to
    // expect a null piece from it.
    if (slot->IsLinked()) {
        const int linked = slot->LinkedPartID();
        return linked >= 0 && linked < parts->Parts().Count() ? parts->Item(linked) : nullptr;
    }
    return slot->Equipped() ? slot : nullptr;
}

void EquipmentViewer::FindCombatant() {
    // Unlike CheckEquipment, this ignores an earlier failed lookup and leaves the component alive
    // when no combatant is found.
    if (!combatant) {
        SetCombatant(ComponentHelper::GetCombatant(Object()));
    }
}

void EquipmentViewer::CheckEquipment() {
    if (!combatant) {
        if (combatantLookedUp) {
            return;
        }
        // Set before the lookup, so that it is tried once and later calls return early.
        combatantLookedUp = true;
        // When a combatant is found, SetCombatant itself calls CheckEquipment again, so the outer
        // call has nothing left to do and returns below.
        SetCombatant(ComponentHelper::GetCombatant(Object()));
        if (!combatant) {
            // A viewer with no combatant to be found has no use and removes itself.
            Engine::Destroy(Ref<Component>(this));
        }
        return;
    }
    auto slot = ShownSlot();
    auto equip = slot ? slot->Equipment() : nullptr;
    if (equip) {
        Show(equip);
    } else if (shownType != EquipSet::None) {
        ForgetShownModel();
        RemoveModel();
        shownType = EquipSet::None;
        shownID = -1;
        shownLevel = -1;
    }
}

bool EquipmentViewer::CheckModelIndexChanged(Ref<EquipShortcut> equip) {
    auto settings = equip ? equip->GetModelSettings() : nullptr;
    if (!settings) {
        return false;
    }
    // The piece serves as the variable source for its own conditional models.
    const int index = settings->GetModelIndex(equip);
    if (index == modelIndex) {
        return false;
    }
    // The test also stores the new index, which Show later uses to fetch the model.
    modelIndex = index;
    return true;
}

void EquipmentViewer::Show(Ref<EquipShortcut> equip) {
    // CheckModelIndexChanged stands first so that it runs on each call and `modelIndex` is current
    // below. The shortcut is compared by type, ID and level as well as by identity: the same
    // object going from level 1 to 2 differs in `shownLevel` and is rebuilt.
    if (!CheckModelIndexChanged(equip) && equip == shown && equip->Type() == shownType && equip->ID() == shownID &&
        equip->Level() == shownLevel) {
        return;
    }
    // This and the removal of the listeners work through `shown`, so both must come before it is
    // replaced; otherwise the old piece would keep its model reference and listener.
    ForgetShownModel();
    RemoveVariableListeners();
    shown = equip;
    RemoveModel();
    shownType = equip->Type();
    shownID = equip->ID();
    shownLevel = equip->Level();
    if (!equip->Setting()) {
        return;
    }
    auto settings = equip->GetModelSettings();
    // Without conditions the chosen index cannot change with a variable, so no listeners are
    // needed.
    if (settings && settings->HasConditions()) {
        AddVariableListeners();
    }
    // The new model and material start out as visible. CheckVisible acts only on a change, so with
    // false here a failing condition would find nothing to do and leave the model in sight.
    displayed = true;
    auto model = settings ? settings->Get(modelIndex) : nullptr;
    if (auto material = model ? model->GetViewerMaterial(isModelViewPortrait) : nullptr; material && renderer) {
        equipmentMaterial = material;
        PutMaterial(equipmentMaterial);
    }
    modelInstance = model ? model->CreateViewerModel(Object()->GetTransform(), isModelViewPortrait) : nullptr;
    // A piece may have a material but no model; its visibility is then settled by the next
    // OnFrame.
    if (!modelInstance) {
        return;
    }
    // Only the model in the scene is recorded on the piece, so a portrait of the same piece does
    // not replace that reference.
    if (!isModelViewPortrait) {
        equip->SetViewerModelInstance(modelInstance);
    }
    linker = ComponentHelper::Get<EquipShortcutLinkerComponent>(modelInstance);
    if (linker) {
        linker->SetEquipment(equip);
    }
    if (setScale) {
        modelInstance->GetTransform()->SetLocalScale(equipmentScale);
    }
    FindFollowers();
    if (isModelViewPortrait) {
        Qarn::MenuSettings()->modelView->model->SetModelInstanceComponents(modelInstance);
    }
    CheckVisible();
}

void EquipmentViewer::FindFollowers() {
    // Both lists are filled by the same index, and missing names stay in as null to keep the pairs
    // aligned. With `childName` {A, B} and `linkTo` {X}, B gets a null link and stays where the
    // model has it.
    children.Clear();
    links.Clear();
    for (int i = 0; i < childName.Count(); ++i) {
        children.Add(modelInstance->GetTransform()->Find(childName[i]));
        links.Add(linkTo.HasIndex(i) ? Root()->Find(linkTo[i]) : Ref<Engine::Transform>());
    }
}

void EquipmentViewer::ForgetShownModel() {
    // Mirrors the test in Show: a portrait did not record its model, so it must not clear the one
    // recorded for the scene.
    if (!isModelViewPortrait && shown) {
        shown->SetViewerModelInstance(nullptr);
    }
}

void EquipmentViewer::RemoveModel() {
    if (modelInstance) {
        // The link is cleared while the model still exists.
        if (linker) {
            linker->SetEquipment(nullptr);
        }
        EngineWrapper::Destroy(modelInstance);
        modelInstance = nullptr;
        linker = nullptr;
    }
    if (renderer) {
        // The base material goes back before a new piece puts on its own, so a piece without a
        // material does not inherit the look of the one before.
        PutMaterial(baseMaterial);
        equipmentMaterial = nullptr;
    }
}

void EquipmentViewer::PutMaterial(Ref<Material> material) {
    if (!renderer) {
        return;
    }
    auto materials = renderer->SharedMaterials();
    if (useMaterialIndex && materials.HasIndex(materialIndex)) {
        // Only one entry changes, but the whole list is handed back, which keeps the other
        // materials in their places.
        materials[materialIndex] = material;
        renderer->SetMaterials(materials);
    } else {
        renderer->SetMaterial(material);
    }
}

// Showing and hiding

bool EquipmentViewer::ConditionsHold() {
    // Comes first and overrides the game state, battle and variable tests alike.
    if (ignoreConditions) {
        return true;
    }
    if (!gameState->Check()) {
        return false;
    }
    // A battle that the wearer is not part of may satisfy `gameState`, yet the piece stays hidden
    // because the wearer's own battle state is asked.
    if (onlyCombatantBattle && gameState->inBattle != Consider::No && !combatant->Battle()->InBattle()) {
        return false;
    }
    if (!variableCondition->Has()) {
        return true;
    }
    if (!checkObjectVariables) {
        return variableCondition->CheckVariables();
    }
    auto handler = ObjectVariablesComponent::GetInChildren(combatant->WorldObject());
    // With object variables asked for but no such component found, the condition counts as failed
    // and the piece is hidden.
    return handler && variableCondition->CheckVariables(handler);
}

void EquipmentViewer::CheckVisible() {
    // With neither a model nor an equipment material there is nothing to switch, and the
    // conditions are not evaluated.
    if (!modelInstance && !equipmentMaterial) {
        return;
    }
    const bool show = ConditionsHold();
    if (show && !displayed) {
        if (modelInstance) {
            modelInstance->SetActive(true);
        }
        PutMaterial(equipmentMaterial);
        displayed = true;
    } else if (!show && displayed) {
        if (modelInstance) {
            modelInstance->SetActive(false);
        }
        PutMaterial(baseMaterial);
        displayed = false;
    }
}

// Variables that choose a conditional model

void EquipmentViewer::AddVariableListeners() {
    // Remembers that listeners are attached, so RemoveVariableListeners can be called at any time
    // without unbalancing them.
    listensToVariables = true;
    // CheckEquipment can be bound directly, since Show returns early when a changed variable
    // leaves the model index as it was.
    Qarn::Game()->Variables()->Changed() += QARN_BIND(this, CheckEquipment);
    if (shown->HasVariables()) {
        shown->Variables()->Changed() += QARN_BIND(this, CheckEquipment);
    }
}

void EquipmentViewer::RemoveVariableListeners() {
    // The game's variables are reached only while the framework is initialized, which matters when
    // a viewer is destroyed during shutdown.
    if (!listensToVariables || !Qarn::Initialized()) {
        return;
    }
    listensToVariables = false;
    Qarn::Game()->Variables()->Changed() -= QARN_BIND(this, CheckEquipment);
    // `shown` must still be the piece the listener was added to, which is why Show calls this
    // before taking the new one.
    if (shown && shown->HasVariables()) {
        shown->Variables()->Changed() -= QARN_BIND(this, CheckEquipment);
    }
}

// Engine calls

void EquipmentViewer::OnFirstFrame() {
    // A wearer set before the first frame has already had its equipment checked by SetCombatant.
    if (!combatant) {
        CheckEquipment();
    }
}

void EquipmentViewer::OnFrame() {
    if (!combatantLookedUp) {
        CheckEquipment();
    }
    if (combatant) {
        // Game state and battle state have no listener here, so a change in them is noticed by
        // this check.
        CheckVisible();
    }
}

void EquipmentViewer::OnFrameEnd() {
    // RemoveModel leaves `children` and `links` filled, so this test keeps the loop from touching
    // children of a destroyed model.
    if (!modelInstance) {
        return;
    }
    for (int i = 0; i < children.Count(); ++i) {
        auto child = children[i];
        auto link = links[i];
        // Either half of a pair may be null when its name was not found.
        if (child && link) {
            child->SetPosition(link->Position());
            child->SetRotation(link->Rotation());
        }
    }
}

void EquipmentViewer::OnDestroyed() {
    // The equipment and the variables can outlive the viewer, so its listeners must be removed or
    // later changes would call into a destroyed object.
    if (combatant) {
        combatant->Equipment()->Changed() -= QARN_BIND(this, EquipmentChanged);
    }
    ForgetShownModel();
    RemoveVariableListeners();
}

}  // namespace QarnFramework
