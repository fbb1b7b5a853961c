#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Ties a model on a wearer to the piece of equipment that it shows.
class EquipShortcutLinkerComponent : public Component {
    QARN_DECLARE(EquipShortcutLinkerComponent);

public:
    Ref<EquipShortcut> Equipment() const { return equipment; }
    void SetEquipment(Ref<EquipShortcut> value) { equipment = value; }

private:
    Ref<EquipShortcut> equipment;
};

/// Sits on a combatant's body and shows what is worn on one part, as a model or as a material.
class EquipmentViewer : public Component {
    QARN_DECLARE(EquipmentViewer);

public:
    int partID = 0;
    bool setScale = false;
    Vector3 equipmentScale{1, 1, 1};
    bool useChildRenderer = false;
    std::string childRenderer;
    bool useMaterialIndex = false;
    int materialIndex = 0;
    bool onlyCombatantBattle = false;
    Ref<GameState> gameState = MakeDefault();
    bool checkObjectVariables = false;
    Ref<VariableCondition> variableCondition = MakeDefault();
    List<std::string> childName;  ///< Each of these children of the model follows its counterpart in `linkTo`.
    List<std::string> linkTo;

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value);
    Ref<Engine::Transform> Root();
    void SetRoot(Ref<Engine::Transform> value) { root = value; }
    bool IsModelViewPortrait() const { return isModelViewPortrait; }
    void SetIsModelViewPortrait(bool value) { isModelViewPortrait = value; }
    bool IgnoreConditions() const { return ignoreConditions; }
    void SetIgnoreConditions(bool value);

    /// Without a combatant, takes that of its own scene object.
    void FindCombatant();
    void CheckEquipment();
    void CheckVisible();
    void EquipmentChanged(Ref<QarnFramework::Combatant> changed);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFrameEnd() override;
    void OnDestroyed() override;

private:
    void FindRenderer();
    /// The slot whose piece is shown: available, not hidden by another piece, and worn there or on the part that it
    /// is linked to.
    Ref<EquipPartSlot> ShownSlot();
    /// Whether another conditional model is chosen for the piece than last time.
    bool CheckModelIndexChanged(Ref<EquipShortcut> equip);
    void Show(Ref<EquipShortcut> equip);
    void FindFollowers();
    void ForgetShownModel();
    void RemoveModel();
    void PutMaterial(Ref<Material> material);
    bool ConditionsHold();
    void AddVariableListeners();
    void RemoveVariableListeners();

    Ref<QarnFramework::Combatant> combatant;
    bool combatantLookedUp = false;
    Ref<Engine::Transform> root;
    bool isModelViewPortrait = false;
    bool ignoreConditions = false;

    Ref<EquipShortcut> shown;
    EquipSet shownType = EquipSet::None;
    int shownID = -1;
    int shownLevel = -1;
    int modelIndex = -1;
    bool displayed = false;
    bool listensToVariables = false;

    Ref<Engine::WorldObject> modelInstance;
    Ref<EquipShortcutLinkerComponent> linker;
    List<Ref<Engine::Transform>> children;
    List<Ref<Engine::Transform>> links;
    Ref<Renderer> renderer;
    Ref<Material> baseMaterial;
    Ref<Material> equipmentMaterial;
};

}  // namespace QarnFramework
