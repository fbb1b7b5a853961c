#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/instance_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/menu/fwd.h"
#include "framework/values/requirements/status_changed.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A weapon or a piece of armour, with the level, random bonuses and durability that are its own.
/// While worn it listens to its wearer, to level up, lend abilities and come off when its requirements fail.
class EquipShortcut : public GoodsShortcut,
                      public virtual IStatusChanged,
                      public virtual ILevelUpSpend,
                      public virtual ILevelUpCostText {
    QARN_DECLARE(EquipShortcut);

public:
    /// A blank piece, to be loaded.
    EquipShortcut();
    /// A new piece: rolls its bonuses, sets its variables up and starts its initial event.
    EquipShortcut(EquipSet type, int id, int level, int quantity);

    /// Empty for `EquipSet::None`.
    Ref<Equipment> Setting();
    Ref<GoodsDefinition> Definition() override;
    std::optional<ItemDropType> DropType() override;
    Ref<EquipmentLevel> GetEquipmentLevel();
    Ref<EquipRequirements> GetEquipRequirements();
    Ref<EquipmentModelSettings> GetModelSettings();
    Ref<ItemType> GetItemType();
    Ref<IContentSimple> GetTypeContent() override;
    EquipSet Type() const { return type; }
    bool IsType(EquipSet other) const { return type == other; }
    void NewGUID(Ref<Combatant> fromInventory);
    Ref<WorldObject> ViewerModelInstance() const { return viewerModelInstance; }
    void SetViewerModelInstance(Ref<WorldObject> value) { viewerModelInstance = value; }

    // Content and trade
    int ID() override;
    int TypeID() override;
    int ItemTypeID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    std::string FormatQuantity(int quantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;
    int BuyPrice(Ref<Combatant> user) override;
    int SellPrice(Ref<Combatant> user) override;
    bool Sellable() override;
    QarnFramework::InventoryAddType InventoryAddType() override;

    // Levels
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    std::string LevelFormatted();
    int LevelPoints() const { return lvlPoints; }
    void SetLevelPoints(int value) { lvlPoints = value; }
    int MinLevelPoints();
    int MaxLevelPoints();
    std::string FormatLevelPoints(int value);
    void UsesExperience(Ref<Combatant> combatant, int points) override;
    void CheckLevelUp(Ref<Combatant> combatant, int points) override;
    bool CanLevelUp() override;
    bool CanLevelUpSpend(Ref<Combatant> combatant) override;
    void SpendExperience(Ref<Combatant> combatant) override;
    std::string GetLevelUpCostString(Ref<Combatant> combatant) override;

    // Random bonuses, and the progress in learning each ability of the current level.
    // The getters give the piece's own lists, for the length of the call. The setters keep the very list given, which
    // its giver goes on seeing and changing; none is an empty list, as a piece has before anything is rolled. Making,
    // loading and a level-up give the piece new lists of its own, as a copy does.
    List<int>& StatusValue() { return *statusValue; }
    void SetStatusValue(Ref<SharedList<int>> value) { statusValue = OrEmpty(value); }
    List<Ref<AttributeChange>>& AttackAttribute() { return *atkAttr; }
    void SetAttackAttribute(Ref<SharedList<Ref<AttributeChange>>> value) { atkAttr = OrEmpty(value); }
    List<Ref<AttributeChange>>& DefenceAttribute() { return *defAttr; }
    void SetDefenceAttribute(Ref<SharedList<Ref<AttributeChange>>> value) { defAttr = OrEmpty(value); }
    List<int>& AbilityLearnPoints() { return *abilityLearnPoints; }
    void SetAbilityLearnPoints(Ref<SharedList<int>> value) { abilityLearnPoints = OrEmpty(value); }
    void ChangeStatusValueBonus(int statusValueID, int value, FormulaOperator op);

    // Durability
    float Durability() const { return durability; }
    float MaxDurability() const { return maxDurability; }
    bool UseDurability() const { return durability >= 0; }
    bool IsDurable() const { return durability > 0 || durability == kNoDurability; }
    void SetDurability(float newDurability, float newMaxDurability);
    float GetMaxDurability(Ref<Combatant> combatant);
    void InitDurability(Ref<Combatant> combatant);
    void ResetDurability(Ref<Combatant> combatant);
    void ChangeDurability(Ref<Combatant> combatant, float value, SimpleOperator op);

    // Wearing
    /// False while it sits on a part that holds equipment for show only.
    bool Contribute() const { return contribute; }
    void SetContribute(bool value) { contribute = value; }
    bool CanEquip(Ref<Combatant> combatant);
    /// Why the combatant may not put it on, in the play trace's words, or nothing where it may.
    std::string EquipRefusal(Ref<Combatant> combatant);
    void Equipped(Ref<Combatant> combatant);
    void Unequipped(Ref<Combatant> combatant);
    void RegisterStatusChanges(Ref<Combatant> combatant);
    void UnregisterStatusChanges(Ref<Combatant> combatant);
    void CheckStatus(Ref<Combatant> combatant);
    void CheckAbilities(Ref<Combatant> combatant);
    void StatusValueChanged(Ref<Combatant> combatant, int id, int change) override;
    void OnStatusChanged(Ref<Combatant> combatant) override { CheckStatus(combatant); }
    void SetStartEffects(Ref<Combatant> owner);
    void RemoveStartEffects(Ref<Combatant> owner);
    bool CanApplyEffect(Ref<Combatant> owner, int effectID);
    bool CanRemoveEffect(Ref<Combatant> owner, int effectID);
    void GetBonus(Ref<StatusPreviewInformation> info);
    int GetStatusValueBonus(Ref<Combatant> user, int statusValueID);
    void GetDefenceAttributeIDs(List<int>& ids);

    // A weapon's own attacks
    Ref<AbilityShortcut> GetCurrentBaseAttack(int index);
    bool GetBaseAttacks(List<Ref<AbilityShortcut>>& list);
    Ref<AbilityShortcut> GetCounterAttack();

    // Using a piece equips it on the first target.
    bool IsUseable(UseableIn /*useIn*/) override { return true; }
    bool CanUse(Ref<Combatant> user, bool /*checkTime*/, bool /*checkUseCosts*/) override { return CanEquip(user); }
    bool CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> target) override { return CanEquip(target); }
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    void CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) override;
    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;

    Ref<IShortcut> GetCopy(int newQuantity) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    void OnConstructed() override;
    Ref<ShortcutVariableChanges> VariableSettings() override;
    List<Ref<ShortcutVariableChanges>> InitialVariableSettings() override;

private:
    /// What keeps a combatant from putting it on, in the order it is tested.
    enum class EquipCheck { Equips, NoSetting, WornOut, NotAvailable, NoPartSet, Requirements };
    EquipCheck Refusal(Ref<Combatant> combatant);
    static constexpr float kNoDurability = -1;

    template <class T>
    static Ref<SharedList<T>> OrEmpty(Ref<SharedList<T>> list) {
        return list ? list : Make<SharedList<T>>();
    }

    void RollBonuses(Ref<Equipment> setting, Ref<EquipmentLevel> current);
    /// The level as the definition writes it, for the "%" of names.
    std::string FormattedLevel();
    Ref<PriceSettings> Price();
    int MissingLevelPoints();
    void LevelUp(Ref<Combatant> combatant, Ref<Equipment> setting);
    void ExperienceChanged(Ref<Combatant> combatant, int id, int change);
    void ListenToExperience(Ref<Combatant> combatant, bool listen);
    bool LevelUsesDurability();
    /// What a piece that has just broken does to its wearer.
    void WearOut(Ref<Combatant> combatant);
    Ref<VariableHandler> EffectConditionVariables(Ref<EquipmentLevel> levelSettings);
    Ref<Weapon> OwnAttacks();
    /// Whether a load of this piece would set its variables up, or listen to them, besides reading them.
    bool LoadWorksOnVariables();

    bool isBlank = true;

    EquipSet type = EquipSet::None;
    int level = 0;
    bool contribute = true;
    Ref<WorldObject> viewerModelInstance;
    int lvlPoints = 0;
    Ref<SharedList<int>> statusValue = Make<SharedList<int>>();
    Ref<SharedList<int>> abilityLearnPoints = Make<SharedList<int>>();
    /// Empty until a bonus is rolled, and saved only when it is not.
    Ref<SharedList<Ref<AttributeChange>>> atkAttr = Make<SharedList<Ref<AttributeChange>>>();
    Ref<SharedList<Ref<AttributeChange>>> defAttr = Make<SharedList<Ref<AttributeChange>>>();
    float durability = kNoDurability;
    float maxDurability = 0;
    Ref<Equipment> equipment;
};

}  // namespace QarnFramework
