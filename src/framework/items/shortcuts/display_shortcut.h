#pragma once

#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// Lets a menu or a shop list something that is no possession, with a number beside it.
class DisplayShortcut : public BaseShortcut {
    QARN_DECLARE(DisplayShortcut);

public:
    int Quantity() override { return quantity; }
    void SetQuantity(int value) override { quantity = value; }
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;

protected:
    explicit DisplayShortcut(int quantity) : quantity(quantity) {}

    /// Where the texts and the icon come from.
    virtual Ref<IContentSimple> Shown() = 0;

    int quantity = 0;
};

/// A combatant as an entry of a group menu or a shop.
class CombatantShortcut : public DisplayShortcut {
    QARN_DECLARE(CombatantShortcut);

public:
    CombatantShortcut() : DisplayShortcut(-1) {}
    CombatantShortcut(Ref<QarnFramework::Combatant> combatant, int quantity)
        : DisplayShortcut(quantity), combatant(combatant) {}

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }

    int ID() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<QarnFramework::Combatant> viewer) override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    /// The copy holds a new combatant, in a group of its own.
    Ref<IShortcut> GetCopy(int newQuantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;
    int BuyPrice(Ref<QarnFramework::Combatant> user) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    Ref<IContentSimple> Shown() override;

private:
    Ref<QarnFramework::Combatant> combatant;
};

/// A quest on offer in a shop.
class QuestShortcut : public DisplayShortcut {
    QARN_DECLARE(QuestShortcut);

public:
    QuestShortcut() : DisplayShortcut(0) {}
    QuestShortcut(int questID, bool ignoreRequirements, int quantity)
        : DisplayShortcut(quantity), questID(questID), ignoreRequirements(ignoreRequirements) {}

    Ref<QuestSetting> Setting();
    bool IgnoreRequirements() const { return ignoreRequirements; }
    bool CheckRequirements(Ref<Combatant> combatant);

    int ID() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    Ref<IShortcut> GetCopy(int newQuantity) override;
    bool IsEqual(Ref<IShortcut> shortcut) override;
    int BuyPrice(Ref<Combatant> user) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    Ref<IContentSimple> Shown() override;

private:
    int questID = 0;
    bool ignoreRequirements = false;
    Ref<QuestSetting> setting;
};

/// A line that the loot dialogue shows beside the real loot. It is never saved.
class CustomLootShortcut : public BaseShortcut {
    QARN_DECLARE(CustomLootShortcut);

public:
    CustomLootShortcut(Ref<CustomLootSettings> settings, int quantity) : settings(settings), quantity(quantity) {}

    int Quantity() override { return quantity; }
    void SetQuantity(int value) override { quantity = value; }
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    Ref<IShortcut> GetCopy(int newQuantity) override;
    bool IsEqual(Ref<IShortcut> /*shortcut*/) override { return false; }
    Ref<ShortcutHUDWrapper> GetDrag(Ref<Combatant> /*user*/) override { return {}; }
    /// Nothing, not even the kind: the entry cannot be made again from save data.
    Ref<DataObject> SaveGame() override;

private:
    Ref<CustomLootSettings> settings;
    int quantity = 0;
};

}  // namespace QarnFramework
