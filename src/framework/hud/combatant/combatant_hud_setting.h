/*
 * Gathers the options of a HUD that shows combatants and declares the steps that use them, from
 * reading the data through checking a combatant to making the content and the HUD instance. The
 * instance methods work on the fields of this object. The static helpers take the options as
 * arguments instead, so they need no object of this class.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/requirements/game_state.h"

namespace QarnFramework::UI {

/// The kind of HUD that shows a box of status elements for each of some combatants.
class CombatantHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(CombatantHUDSetting);

public:
    bool emptyElements = false;
    bool hideEmptyHUD = false;
    bool noFlash = false;
    bool enableDrop = false;
    float minUpdateTimeout = 0;
    CombatantScope comScope = CombatantScope::Group;

    // A row of boxes.
    bool invertGroup = false;
    bool onlyLeader = false;
    int groupStartOffset = 0;
    bool groupLimitDisplay = false;
    int groupMaximumLength = 3;
    Ref<HUDLayoutSettings> layout = MakeDefault();

    // A box at each combatant.
    bool curOver = false;
    bool cursorOverReverse = false;
    bool cursorOverUIBlocks = false;
    bool cursorOverHUD = false;
    bool cursorOverCell = false;
    std::string childName;
    Vector2 comPosOff;
    bool useIndividualRangeLimit = false;
    bool invertRange = false;
    bool rangeToCamera = false;
    // Starts as an empty reference, unlike `layout`, which is given a default, so code that reads
    // it has to allow for none.
    Ref<Range> individualRangeLimit;

    bool player = false;
    // The only one of these four that starts on. `FactionShown` takes the other three but not this
    // one, so its effect has to be decided outside that function.
    bool playerBattleGroup = true;
    bool ally = false;
    bool enemy = false;

    bool showPortrait = false;
    int portraitTypeID = 0;
    bool ownPortraitPosition = false;
    Ref<PortraitPosition> portraitPosition;
    bool useTitle = false;
    List<std::string> title;

    Ref<GameState> gameState = Make<GameState>(Consider::No);
    bool isTargeted = false;
    // The only target flag that starts on; the group and individual flags have to be set by the
    // data or by code.
    bool isSelectedTarget = true;
    bool isGroupTarget = false;
    bool isIndividualTarget = false;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> statusRequirement;
    Ref<VariableCondition> variableCondition = MakeDefault();

    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDStatus>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Combatant; }
    // Depends on `comScope` alone: the default, Group, gives false, and so does every other scope
    // but Individual.
    bool IsIndividual() override { return comScope == CombatantScope::Individual; }
    bool HideEmptyHUD() override { return hideEmptyHUD; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override;

    bool CheckCombatant(Ref<Combatant> combatant) const;
    bool CheckTargetState(Ref<Combatant> combatant) const;
    bool CheckFaction(int factionID) const;
    // The answer comes back through `inRange`, as nothing is returned, so the caller has to supply
    // the variable.
    void CheckPlayerRangeStatus(Ref<Combatant> combatant, bool& inRange) const;

    // Shared with the battle's combatant HUD kinds.
    static std::string CombatantTitle(bool useTitle, const List<std::string>& title, Ref<IContentSimple> content);
    /// Whether a combatant of the faction is shown, by its standing towards the player's faction.
    static bool FactionShown(int factionID, bool player, bool ally, bool enemy);
    /// Reads the images, elements and row offset that older projects kept under other keys.
    static void ReadOlderRowKeys(Ref<DataObject> data, Ref<HUDImageSettings> image, List<Ref<HUDStatus>>& element,
                                 Ref<HUDLayoutSettings> layout);
};

}  // namespace QarnFramework::UI
