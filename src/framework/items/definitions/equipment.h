/*
 * Declares the shared definition of wearable goods and its two concrete kinds. The base holds the
 * levels, part sets, notices and the lookups over them; the derived classes supply their type, the
 * check against the combatant's settings, the icon code and the number formats. Because `Type` is
 * pure virtual, a definition exists only as one of the derived classes. Methods taking a level
 * number print it, while those taking a level index look it up in `level`.
 */
#pragma once

#include "engine/gui/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/definitions/goods_definition.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The definition of a weapon or a piece of armour.
class Equipment : public GoodsDefinition {
    QARN_DECLARE(Equipment);

public:
    bool oneTimeEquip = false;
    std::string levelFormat = "0";
    // Filled from the start because portraits use it without a null check when a level has no
    // model of its own.
    Ref<EquipmentModelSettings> modelSettings = MakeDefault();
    Ref<EquipRequirements> equipRequirements = MakeDefault();
    // Alternatives, not conditions to be met together: one fitting set makes the piece wearable.
    // Index 0 is where a part set in the older data layout is loaded.
    List<Ref<EquipableOn>> partSet;
    LevelUpType lvlType = LevelUpType::None;
    int expID = 0;

    Ref<DurabilityNotification> incrDurabNotification;
    Ref<DurabilityNotification> decrDurabNotification;
    Ref<DurabilityNotification> outwornNotification;
    bool ownConsoleLevelUp = false;
    Ref<ConsoleTextLevelUp> consoleLevelUp;
    bool ownConsoleIncrDurab = false;
    Ref<ConsoleTextDurability> consoleIncreaseDurability;
    bool ownConsoleDecrDurab = false;
    Ref<ConsoleTextDurability> consoleDecreaseDurability;
    bool ownConsoleOutworn = false;
    Ref<ConsoleTextDurability> consoleOutworn;

    List<Ref<EquipmentLevel>> level;

    void SetData(Ref<DataObject> data) override;

    virtual EquipSet Type() = 0;
    // Accepts everyone, even a null combatant; the overrides below narrow this down and reject
    // null.
    virtual bool CanCombatantEquip(int /*equipmentID*/, Ref<Combatant> /*combatant*/) { return true; }
    // Combines the check above with the part sets, so call this one to learn whether a combatant
    // can wear the piece.
    bool CanEquip(int equipmentID, Ref<Combatant> combatant);
    /// Finds the first part set that lets the combatant wear it on that part.
    bool IsEquipableOn(int partID, Ref<Combatant> combatant, Ref<EquipableOn>& set, int& index);
    bool IsEquipableOn(int partID);
    bool IsEquipable(const List<bool>& parts);

    using GoodsDefinition::GetContent;
    using GoodsDefinition::GetName;
    using GoodsDefinition::GetShortName;
    std::string GetName(int levelNumber);
    std::string GetShortName(int levelNumber);
    Ref<DisplayContent> GetContent(int levelNumber);
    std::string GetDescription() override;
    virtual std::string FormatLevel(int value);
    // Not virtual, as the format depends on `lvlType` and `expID` and not on the kind of
    // equipment.
    std::string FormatLevelPoints(int value);
    // Takes a position in `level` counted from 0; one outside the list gives the definition's own
    // settings.
    Ref<EquipmentModelSettings> GetModelSettings(int levelIndex);
    Ref<IPortrait> GetPortrait(int typeID, int levelIndex);
    // `source` is handed on to the model settings along with the portrait; the overload above
    // passes an empty one.
    Ref<IPortrait> GetPortrait(Ref<IVariableSource> source, int typeID, int levelIndex);

protected:
    /// Starts with one part set and one level.
    Equipment();

private:
    Ref<EquipShortcut> descriptionInstance;  ///< Supplies the durability and variables that the description shows.
};

/// Equipment that may replace its wearer's attacks and animations.
class Weapon : public Equipment {
    QARN_DECLARE(Weapon);

public:
    bool ownAttack = false;
    List<Ref<ActiveAbilitySelection>> baseAttack;
    bool ownCounter = false;
    Ref<ActiveAbilitySelection> counterAttack;
    bool ownAnims = false;
    int animationID = 0;
    bool ownAnimsBattle = false;
    int animationBattleID = 0;

    // Also decides which kind of sample piece the shared description code makes.
    EquipSet Type() override { return EquipSet::Weapon; }
    bool CanCombatantEquip(int equipmentID, Ref<Combatant> combatant) override;
    std::string GetIconTextCode() override;
    std::string FormatLevel(int value) override;
    std::string FormatQuantity(int value) override;
};

/// Equipment that is not a weapon.
class Armor : public Equipment {
    QARN_DECLARE(Armor);

public:
    EquipSet Type() override { return EquipSet::Armor; }
    bool CanCombatantEquip(int equipmentID, Ref<Combatant> combatant) override;
    std::string GetIconTextCode() override;
    std::string FormatLevel(int value) override;
    std::string FormatQuantity(int value) override;
};

}  // namespace QarnFramework
