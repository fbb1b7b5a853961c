/*
 * Declares what research can yield: texts only, an ability, things for the inventory, a raised
 * status value or a quest. A new kind that stands for some content derives from
 * ContentResearchItem, supplies Source() and ResearchFinished(), and gets its texts from the
 * source. ResearchItemSetting owns one such object and calls it through BaseResearchItem, so the
 * overrides here are the whole link between the two.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// Texts and nothing else.
class NoneResearchItem : public BaseResearchItem {
    QARN_DECLARE(NoneResearchItem);

public:
    // One entry per language, in the order of the language settings; OnConstructed fills it.
    List<Ref<LanguageContent>> languageInfo;

    void OnConstructed() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    // The texts are already entered by hand in `languageInfo`, so the editor offers no override.
    // ResearchItemSetting does not ask this when it reads texts: an override that is stored still
    // applies.
    bool EditorShowOverrideContent() override { return false; }
    void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) override;

private:
    // The entry for the current language, or the first one if that language has none; may be null.
    Ref<LanguageContent> Current();
};

/// A kind whose texts, icon and type are those of one content: a shortcut or a definition.
class ContentResearchItem : public BaseResearchItem {
    QARN_DECLARE(ContentResearchItem);

public:
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;

protected:
    /// None when the entry is not there.
    virtual Ref<IContentSimple> Source() = 0;
};

/// An ability to learn.
class AbilityResearchItem : public ContentResearchItem {
    QARN_DECLARE(AbilityResearchItem);

public:
    // Must stay set, as the methods use it without a null check.
    Ref<AbilitySelection> ability = MakeDefault();
    // Has to mean the same in the check at the start and in the learning at the end, so both pass
    // it on.
    bool isGroupAbility = false;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    Ref<AbilityShortcut> Shortcut();
    int ID() override;
    Ref<IPortrait> GetPortrait(int typeID) override;
    // Makes ResearchItemSetting::ResearchTimes() return 1, whatever its own limit says, because an
    // ability can't be learnt twice.
    bool ResearchOnce() override { return true; }
    bool InitialFinishedCheck(Ref<Combatant> combatant) override;
    void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) override;
    Ref<StatusPreview> GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                  Ref<PreviewSelection> selectedPreview) override;

private:
    Ref<IContentSimple> Source() override;

    // Empty until Shortcut() is first called.
    Ref<AbilityShortcut> shortcut;
};

/// Items, equipment, money, AI slots or recipes to add to the inventory.
class ItemResearchItem : public ContentResearchItem {
    QARN_DECLARE(ItemResearchItem);

public:
    // Decides which list `id` points into, so changing it alone makes the item yield something
    // else.
    ItemDropType type = ItemDropType::Item;
    int id = 0;
    int level = 1;
    // Yields one by default. It is a formula, not a number, so texts and the reward evaluate it
    // separately, each for its own combatant.
    Ref<FloatValue> quantityValue = Make<FloatValue>(1.0f);
    Ref<FloatValue> chanceValue = Make<FloatValue>(100.0f);
    bool showNotification = true;
    bool showConsole = true;

    bool IsItem() const { return type == ItemDropType::Item; }
    bool IsWeapon() const { return type == ItemDropType::Weapon; }
    bool IsArmor() const { return type == ItemDropType::Armor; }
    bool IsCurrency() const { return type == ItemDropType::Currency; }
    bool IsAIBehaviour() const { return type == ItemDropType::AIBehaviour; }
    bool IsAIRuleset() const { return type == ItemDropType::AIRuleset; }
    bool IsCraftingRecipe() const { return type == ItemDropType::CraftingRecipe; }
    /// None for a kind of entry that it does not know.
    Ref<IShortcut> CreateShortcut(int quantity);
    /// One of the entry, kept for its texts.
    Ref<IShortcut> Shortcut();
    bool CheckChance(Ref<Combatant> user, Ref<Combatant> target);

    int ID() override { return id; }
    Ref<IPortrait> GetPortrait(int typeID) override;
    std::string GetQuantityText() override;
    void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) override;
    Ref<StatusPreview> GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                  Ref<PreviewSelection> selectedPreview) override;

private:
    Ref<IContentSimple> Source() override;

    // Made with quantity 1 for showing only; never handed to the inventory.
    Ref<IShortcut> shortcut;
};

/// A lasting raise of a status value.
class StatusValueResearchItem : public ContentResearchItem {
    QARN_DECLARE(StatusValueResearchItem);

public:
    int statusID = 0;
    // A plain number, unlike an item's quantity, so it is the same for any researcher.
    int change = 1;
    bool showFlyingText = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    int ID() override { return statusID; }
    std::string GetQuantityText() override;
    void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) override;
    Ref<StatusPreview> GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                  Ref<PreviewSelection> selectedPreview) override;

private:
    Ref<IContentSimple> Source() override;
    // The registry's entry for `statusID`; may be none, which the text getters allow for.
    Ref<StatusValueSetting> Definition();
};

/// A quest for the game's quest log.
class QuestResearchItem : public ContentResearchItem {
    QARN_DECLARE(QuestResearchItem);

public:
    int questID = 0;
    bool ignoreRequirements = false;
    bool showNotification = true;
    bool showConsole = true;

    // The definition of the quest, not its state in the running game.
    Ref<QuestSetting> Quest();
    int ID() override { return questID; }
    Ref<IPortrait> GetPortrait(int typeID) override;
    // Caps the item at one research in the same way as for an ability.
    bool ResearchOnce() override { return true; }
    // Asks the game's quests and ignores the combatant, so the answer is the same for any
    // researcher.
    bool InitialFinishedCheck(Ref<Combatant> combatant) override;
    void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) override;

private:
    Ref<IContentSimple> Source() override;
};

}  // namespace QarnFramework
