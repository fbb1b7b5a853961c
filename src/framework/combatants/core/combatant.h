#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/core/combatant_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

struct CombatantTick;

/// A fighter. It is no scene component: it owns the parts that hold its state, and they reach each other through it.
class Combatant : public Managed,
                  public virtual IGUID,
                  public virtual ISaveData,
                  public virtual IContent,
                  public virtual IRenameable,
                  public virtual IVariableSource,
                  public virtual IPortraitContent,
                  public virtual ICustomTextCodes {
    QARN_DECLARE(Combatant);

public:
    /// An empty combatant, for the registry's factory, which follows up with `BaseInit`.
    Combatant();
    /// Restores a saved combatant. It points at `group` without joining it.
    Combatant(Ref<DataObject> data, bool loadPosition, Ref<QarnFramework::Group> group);
    ~Combatant() override;

    void BaseInit(Ref<CombatantSetting> setting, int id, Ref<QarnFramework::Group> group, bool showNotification,
                  bool showConsole, bool loadGame);
    void Init();
    void Init(int level, int classLevel, int classID, bool loadGame, bool learnAbilities, bool useStartInventory,
              bool useStartEquipment, bool useInitEvent, bool useStatusEffects);

    void Tick(float time, float battleTime);
    /// For a combatant that is not ticked: raises the change of its inventory that is due, and ticks its parts if that
    /// gave it work.
    void TickInventoryChange(float time, float battleTime);
    /// Whether the handler ticks it each frame: it is registered, and has or may have timed work.
    bool IsTicked() const;
    /// Ticks every part, also those that have nothing due and would be left out: the frame as it was before any part
    /// slept, which the frames of one that sleeps must match.
    void TickEveryPart(float time, float battleTime);
    /// Leads the despawn check of its group's spawn origin from now, if the group has one; the group calls it when it
    /// is given one.
    void FollowSpawnOrigin();
    /// While nothing of the combatant's own can change from one frame to the next, the real time at which its
    /// interface's periodic check falls due (infinity when none does); nothing while it has timed work.
    std::optional<float> IdleUntil();
    /// Whether it takes part in a battle, as its battle part says, without reading that part while it is left out of
    /// the tick.
    bool InBattle() const;
    bool ControlMapTick();
    /// Tells the play trace, for each key of its control maps that has input now, that it does nothing for `why`.
    void TraceControlMapInput(const char* why);
    void ClearControlMaps();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    // Identity
    const Ref<CombatantSetting>& Setting() const { return setting; }
    int RealID() const { return realID; }
    void SetRealID(int value) { realID = value; }
    const std::string& GUID() override { return guid; }
    void SetGUID(const std::string& value) override;
    bool IsTemporary() const { return isTemporary; }
    void SetIsTemporary(bool value) { isTemporary = value; }
    bool IsInitialized() const { return isInitialized; }

    // Parts. Each is made once with the combatant and never replaced, so it is read in place.
    const Ref<CombatantClass>& Class() const { return classHandler; }
    const Ref<CombatantStatus>& Status() const { return status; }
    /// The status's effects part, the same as `Status()->Effects()`, read from the combatant: the frame reaches the
    /// effects without reading the status.
    CombatantEffects& Effects() const;
    /// The same value as `Status()->Value(statusID)`, with the same errors, read from the combatant: the rules read
    /// status values many times a frame, and this is one load fewer on the way to the value.
    StatusValue& StatusValueAt(int statusID) const {
        if (static_cast<unsigned>(statusID) < static_cast<unsigned>(statusValueCount)) {
            return *statusValueItems[statusID].Get();
        }
        return StatusValueMissing(statusID);
    }
    const Ref<CombatantAbilities>& Abilities() const { return abilities; }
    const Ref<CombatantEquipment>& Equipment() const { return equipment; }
    const Ref<CombatantBattle>& Battle() const { return battle; }
    const Ref<CombatantActions>& Actions() const { return actions; }
    const Ref<CombatantAI>& AI() const { return ai; }
    const Ref<CombatantAnimations>& Animations() const { return animations; }
    const Ref<CombatantObject>& Object() const { return objectHandler; }
    const Ref<CombatantShortcuts>& Shortcuts() const { return shortcuts; }
    const Ref<CombatantUI>& UI() const { return ui; }
    Ref<ResearchHandler> Research();
    Ref<CombatantGrid> Grid();
    Ref<QarnFramework::SelectedTargets> SelectedTargets();
    void ClearTargets();
    /// Nothing unless the project gives combatants consoles.
    Ref<ConsoleHandler> Console();
    /// The group's, unless inventories are individual.
    Ref<QarnFramework::Inventory> Inventory();
    Ref<Engine::WorldObject> WorldObject();
    void SetWorldObject(Ref<Engine::WorldObject> value);
    Ref<BestiaryEntry> Bestiary() const { return bestiaryEntry; }
    void SetBestiary(Ref<BestiaryEntry> value) { bestiaryEntry = value; }
    void FindBestiaryEntry();

    // Variables and selected data
    bool HasVariables() override { return !variableHandler.IsNull(); }
    Ref<VariableHandler> Variables() override;
    void SetVariables(Ref<VariableHandler> value);
    bool HasSelectedData() const { return !selectedData.IsNull(); }
    Ref<SelectedDataHandler> SelectedData();
    void SetSelectedData(Ref<SelectedDataHandler> value) { selectedData = value; }

    // QarnFramework::Group
    /// Never empty: a combatant without a group founds one. The combatant's own reference, which `SetGroup` and
    /// `ClearGroup` replace: whoever changes the group while holding it keeps a copy.
    const Ref<QarnFramework::Group>& Group() {
        if (group.IsNull()) {
            FoundGroup();
        }
        return group;
    }
    bool HasGroup() const { return !group.IsNull(); }
    void SetGroup(Ref<QarnFramework::Group> value);
    void ClearGroup();
    bool IsLeader();
    Ref<FactionSetting> Faction();
    bool IsPlayerControlled();
    bool IsAIControlled();
    bool IsEnemy(Ref<Combatant> combatant);
    bool IsAggressive() const { return isAggressive; }
    void SetIsAggressive(bool value);
    void CheckAggressive(AggressionType aggressionType, Ref<Combatant> origin);

    // Presentation
    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    std::string ToString();
    Ref<IPortrait> GetPortrait(int typeID) override;
    void ReplaceCustomTextCodes(std::string& text) override;
    std::string RenameableName() override { return newName; }
    void SetRenameableName(const std::string& value) override;
    std::string RenameableDescription() override { return newDescription; }
    void SetRenameableDescription(const std::string& value) override;
    const std::string& NameCount() const { return nameCount; }
    void SetNameCount(const std::string& value);

    // Loot and battle animations
    void GetLoot(Ref<Combatant> looter, List<Ref<IShortcut>>& list, bool useAddType);
    bool LootCollected() const { return lootCollected; }
    void SetLootCollected(bool value) { lootCollected = value; }
    float GetInventoryLimit();
    void GetBattleAnimation(BattleAnimationType type, List<Ref<BattleEvent>>& list);
    bool GetAbilityAnimation(int abilityID, int abilityLevel, List<Ref<BattleEvent>>& list);
    bool GetItemAnimation(int itemID, List<Ref<BattleEvent>>& list);
    bool IsAnimateJoinBattle();
    bool IsLookAtJoinBattle();

    // Change notices
    NotifyCombatant& Changed() { return changedHandler; }
    NotifyCombatant& GroupChanged() { return groupChangedHandler; }
    NotifyCombatant& InventoryChanged() { return inventoryChangedHandler; }
    NotifyCombatant& VariablesChanged() { return variablesChangedHandler; }
    NotifyCombatant& AggressionStateChanged() { return aggressionStateChangedHandler; }
    void FireChanged(bool markUIChanged = true);
    void FireGroupChanged();
    void FireInventoryChanged();
    void FireVariablesChanged();
    /// Listens to the game's variables and the model's, on which effects and conditional models may depend.
    void VariablesHaveChanged();

protected:
    void OnConstructed() override;

private:
    void EquipStartEquipment();
    void ApplyAutomaticEffects();
    void AddStartInventory();
    /// What runs only while the combatant may act: alive, the game running and control free or a battle on.
    void TickActive(float time, float battleTime);
    void TickParts(float time, float battleTime);
    bool HasWork(TickPart part) const;
    friend void CountTimedWork(Combatant& owner, TickPart part, bool holds);
    /// Puts a registered combatant back among those that are ticked, in its place in the order of registration.
    void WakeTick();
    /// Gives the part one tick, from now, even if none of its timed work holds: a change of group, which its checks
    /// follow.
    void WakePart(TickPart part);
    void Wake();
    bool PartsIdle();
    void FireInventoryChangeOfFrame();
    List<Ref<ControlMap>> CollectControlMaps();
    void LoadOwnHelpers(Ref<DataObject> data);
    void LoadDeathState(Ref<DataObject> data);
    static int LoadedLevel(Ref<DataObject> data);
    static bool HoldsFlatShortcuts(Ref<DataObject> data);
    void RenameWorldObject();
    void MoveGroupRegistration(Ref<QarnFramework::Group> from, Ref<QarnFramework::Group> to);
    void AddStartInventoryLoot(Ref<Combatant> looter, List<Ref<IShortcut>>& list, bool useAddType);
    void AddLootTables(Ref<Combatant> looter, List<Ref<IShortcut>>& list, bool useAddType);
    Ref<BattleAnimationOverride> FindAnimationOverride(BattleAnimationType type);
    static Ref<BattleAnimationSetting> DefaultBattleAnimation(BattleAnimationType type);
    /// No status, or an index that it has no value for.
    StatusValue& StatusValueMissing(int statusID) const;
    /// Joins a new group of its own.
    void FoundGroup();

    // What every frame reads comes first and together, so that a tick touches few cache lines of a combatant: the
    // fields up to `effects` are read by every tick, even one that finds nothing to do. The setting leads, since the
    // model's frame reads it alone.
    Ref<CombatantSetting> setting;
    Ref<CombatantUI> ui;
    Ref<QarnFramework::Group> group;
    /// Whether it is ticked, which parts the tick reaches and the timed work that they hold (`combatant_tick.h`).
    std::unique_ptr<CombatantTick> tick;
    /// The status's effects part, which the status makes with itself and never replaces.
    CombatantEffects* effects = nullptr;
    // Read by a frame only where it has work: the status while it has a reset, bounds check or fading display waiting,
    // the inventory where each combatant has its own, the object where the interface looks at the model, the battle's
    // parts while they have timed work or in a battle, the helpers where there are any.
    Ref<CombatantStatus> status;
    Ref<QarnFramework::Inventory> inventory;
    Ref<CombatantObject> objectHandler;
    Ref<CombatantBattle> battle;
    Ref<CombatantActions> actions;
    Ref<ConsoleHandler> console;
    Ref<ResearchHandler> research;
    /// The status's values where they stand, which the rules' readings take without going through the status. The
    /// status is never replaced and adds its values only while it is made, so their storage stays put while the
    /// combatant holds it. Kept out of the lines that a frame reads.
    const Ref<StatusValue>* statusValueItems = nullptr;
    int statusValueCount = 0;
    Ref<CombatantAbilities> abilities;
    Ref<CombatantEquipment> equipment;
    Ref<CombatantAnimations> animations;
    Ref<CombatantAI> ai;

    /// What the loading constructor leaves for `OnConstructed`.
    Ref<DataObject> pendingLoad;
    bool pendingLoadPosition = false;

    std::string guid;
    std::string newName;
    std::string newDescription;
    Ref<CombatantGrid> grid;
    Ref<QarnFramework::SelectedTargets> selectedTargets;
    std::optional<List<Ref<ControlMap>>> controlMaps;
    Ref<VariableHandler> variableHandler;
    Ref<SelectedDataHandler> selectedData;

    int realID = 0;
    bool isTemporary = false;
    bool isInitialized = false;
    Ref<CombatantClass> classHandler;
    Ref<CombatantShortcuts> shortcuts;
    Ref<BestiaryEntry> bestiaryEntry;
    bool isAggressive = false;
    std::string nameCount;
    bool lootCollected = false;
    friend class CombatantHandler;
    friend class CombatantStatus;
    NotifyCombatant changedHandler;
    NotifyCombatant groupChangedHandler;
    NotifyCombatant inventoryChangedHandler;
    NotifyCombatant variablesChangedHandler;
    NotifyCombatant aggressionStateChangedHandler;
};

}  // namespace QarnFramework
