/*
 * Holds the data that defines one battle menu: its entries in `item`, the box for each level, and
 * the looks, sounds, portraits and header texts around them. GetMenu gives the list of menu items
 * for one combatant, while GetGUIBoxID and GetHeaderContent answer for one BattleMenuMode. Many
 * settings come as a bool followed by the value it belongs to. Object members without an initial
 * value are null until data or code fills them.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/battle/menu/battle_menu_item.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/menu/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The definition of a menu in which the player picks a combatant's actions.
class BattleMenu : public BaseIndexData {
    QARN_DECLARE(BattleMenu);

public:
    std::string name;
    int guiBoxID = 0;
    float updateInterval = 0.5f;
    bool setTimeScale = false;
    bool setQarnScale = false;
    float timeScale = 1;
    bool useMultiMode = false;  ///< The boxes of earlier levels stay open.
    bool multiModeBlockFocus = false;
    // Starts as an object of the type None, not as null.
    Ref<HUDLayoutSettings> multiModeLayout = Make<HUDLayoutSettings>(HUDLayoutType::None);

    bool useSubBoxes = false;
    int abilityTypeBoxID = 0;
    int abilityBoxID = 0;
    int itemTypeBoxID = 0;
    int itemBoxID = 0;
    int targetBoxID = 0;
    int equipmentPartBoxID = 0;
    int equipmentBoxID = 0;
    int aiBehaviourSlotBoxID = 0;
    int aiBehaviourBoxID = 0;
    int aiRulesetSlotBoxID = 0;
    int aiRulesetBoxID = 0;
    int commandBoxID = 0;
    int changeMemberBoxID = 0;

    bool atCombatant = false;
    std::string childName;
    Vector2 offset;
    bool showTitle = true;
    // One text for each language, each starting as "%n". `descTitle` starts as an empty list
    // instead, so it has no text for a language until it is filled.
    List<std::string> title = PerLanguage("%n");

    bool selectLastTarget = false;
    bool selectSelf = false;
    bool rememberSelection = false;
    bool resetSelection = false;
    TargetSelectionSortType targetSortType = TargetSelectionSortType::None;
    bool updateTargetSorting = false;
    bool useGroupTarget = false;
    bool useIndividualTarget = false;
    Ref<AddBackButton> backButton = MakeDefault();
    bool backInBase = false;

    int channel = 0;
    Ref<AssetSource<AudioClip>> openClip = MakeDefault();
    float openVolume = 1;
    Ref<AssetSource<AudioClip>> closeClip = MakeDefault();
    float closeVolume = 1;

    // The entry kinds call this layout without a null check when they make a button, so it must
    // hold an object before a menu is built.
    Ref<ContentLayout> contentLayout = MakeDefault();
    bool useDesc = false;
    int descBoxID = 0;
    bool descAlways = false;
    bool descShowActionInfo = false;
    bool useDescTitle = false;
    List<std::string> descTitle;

    bool showPortrait = false;
    int portraitTypeID = 0;
    bool ownPortraitPosition = false;
    // Starts null, as `combatantChoice` does; setting the bool above it in code does not create
    // the object.
    Ref<PortraitPosition> portraitPosition;
    bool showItemPortraits = false;
    int itemPortraitTypeID = 0;
    bool showEquipPortraits = false;
    int equipPortraitTypeID = 0;
    bool showAIBehaviourPortraits = false;
    int aiBehaviourPortraitTypeID = 0;
    bool showAIRulesetPortraits = false;
    int aiRulesetPortraitTypeID = 0;
    bool showAbilityPortraits = false;
    int abilityPortraitTypeID = 0;
    bool showTargetPortraits = false;
    int targetPortraitTypeID = 0;
    bool showCommandPortraits = false;
    int commandPortraitTypeID = 0;
    bool showChangePortraits = false;
    int changePortraitTypeID = 0;

    bool ownCombatantChoice = false;
    Ref<CombatantChoiceLayout> combatantChoice;
    Ref<HeaderTexts> headerTexts = MakeDefault();
    bool useSubHeaders = false;
    // The texts of the single levels start null, unlike the shared `headerTexts`, so test them
    // before use.
    Ref<HeaderTexts> abilityTypeHeaderTexts;
    Ref<HeaderTexts> abilityHeaderTexts;
    Ref<HeaderTexts> itemTypeHeaderTexts;
    Ref<HeaderTexts> itemHeaderTexts;
    Ref<HeaderTexts> targetHeaderTexts;
    Ref<TitleHeaderTexts> equipPartHeaderTexts;
    Ref<HeaderTexts> equipHeaderTexts;
    Ref<HeaderTexts> aiBehaviourSlotHeaderTexts;
    Ref<HeaderTexts> aiBehaviourHeaderTexts;
    Ref<HeaderTexts> aiRulesetSlotHeaderTexts;
    Ref<HeaderTexts> aiRulesetHeaderTexts;
    Ref<HeaderTexts> commandHeaderTexts;
    Ref<HeaderTexts> changeMemberHeaderTexts;

    bool userHighlightTargetSelection = true;
    Ref<HighlightWorldObjectSetting> userHighlight = MakeDefault();
    // A new menu already has one entry, which BattleMenuItem's constructor makes an attack.
    List<Ref<BattleMenuItem>> item{Make<BattleMenuItem>()};

    BattleMenu() = default;
    // Everything but the name keeps its initial value, so a menu made this way also starts with
    // the attack entry.
    explicit BattleMenu(std::string name) : name(std::move(name)) {}

    void SetData(Ref<DataObject> data) override;
    List<Ref<BMItem>> GetMenu(Ref<Combatant> owner);
    /// The list as it is shown from within another battle menu.
    List<Ref<BMItem>> GetMenuOther(Ref<Combatant> owner);
    void AddBack(List<Ref<BMItem>>& list);
    std::string GetDescriptionTitle() const;
    int GetGUIBoxID(BattleMenuMode mode) const;
    Ref<HeaderContent> GetHeaderContent(BattleMenuMode mode) const;
    // Returns nothing: the order is left in the caller's list, and the menu itself stays
    // unchanged.
    void SortTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets) const;
};

}  // namespace QarnFramework
