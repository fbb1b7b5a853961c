/*
 * Gives battles their default wording and the switches for how it is shown. BattleInfo wraps one
 * line in each language, and BattleTextsSettings gathers such lines with the buttons for whole
 * groups of targets, the command names and the groups of flying texts. The wording is set where
 * the fields are declared, so a newly made settings object has it before SetData is called.
 * FlyingTextSettings reaches back into this class through Qarn::BattleTexts() to learn where a
 * text without a place of its own appears.
 */
#pragma once

#include "framework/battle/display/flying_text_settings.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/fwd.h"
#include "framework/gui/pointer/flying_text_group.h"
#include "framework/items/fwd.h"
#include "framework/settings/base_settings.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

/// The line that tells what a combatant is doing.
class BattleInfo : public BaseData {
    QARN_DECLARE(BattleInfo);

public:
    bool enable = true;
    List<std::string> text;

    // Delegates to the constructor below, so a line made without wording also gets its list from
    // PerLanguage.
    BattleInfo() : BattleInfo("") {}
    explicit BattleInfo(const std::string& text) : text(PerLanguage(text)) {}

    void Show(Ref<Combatant> user, const std::string& info, Ref<IContentSimple> content) const;
};

/// The names of the fixed commands, the info lines and the flying texts of battles.
class BattleTextsSettings : public BaseSettings {
    QARN_DECLARE(BattleTextsSettings);

public:
    Ref<AssetSource<Engine::GUISkin>> textSkin = MakeDefault();
    Ref<ContentButton> allAlliesButton = Make<ContentButton>("All Allies");
    Ref<ContentButton> allEnemiesButton = Make<ContentButton>("All Enemies");
    Ref<ContentButton> allCombatantsButton = Make<ContentButton>("All Combatants");

    // CommandText is private and declared further down, which a default member initialiser may
    // still use because the class counts as complete there. Being static, it cannot read a field
    // that is not constructed yet.
    List<Ref<LanguageContent>> escapeCommandText = CommandText("Escape");
    List<Ref<LanguageContent>> defendCommandText = CommandText("Defend");
    // The player reads "End Turn" for this command, while `noneInfo` describes the same choice as
    // doing nothing.
    List<Ref<LanguageContent>> noneCommandText = CommandText("End Turn");
    List<Ref<LanguageContent>> gridMoveCommandText = CommandText("Move");
    List<Ref<LanguageContent>> gridOrientationCommandText = CommandText("Rotate");
    List<Ref<LanguageContent>> gridExamineCommandText = CommandText("Examine");

    bool showInfo = true;
    NotificationQueueType queueInfos = NotificationQueueType::Queue;
    int infoBoxID = 0;
    float infoTime = 3;
    bool infoAtCom = false;
    bool infoComUpdate = true;
    std::string infoChildName;
    Vector2 infoPosOff;
    // Four separate switches, so the places combine freely. At first the field is off and the
    // three battle kinds are on.
    bool infoInField = false;
    bool infoInTurnBased = true;
    bool infoInActiveTime = true;
    bool infoInRealTime = true;
    bool infoPhase = true;

    Ref<BattleInfo> attackInfo = Make<BattleInfo>("%u attacks");
    // Whatever fills such a line has to replace %u before the bare %, because % is also the first
    // character of %u. With Mia and Potion, the other order would turn "%u" into "Potionu".
    Ref<BattleInfo> abilityInfo = Make<BattleInfo>("%u uses %");
    Ref<BattleInfo> itemInfo = Make<BattleInfo>("%u uses %");
    Ref<BattleInfo> defendInfo = Make<BattleInfo>("%u defends");
    Ref<BattleInfo> escapeInfo = Make<BattleInfo>("%u tries to escape");
    Ref<BattleInfo> counterInfo = Make<BattleInfo>("%u counters");
    Ref<BattleInfo> deathInfo = Make<BattleInfo>("%u dies");
    Ref<BattleInfo> noneInfo = Make<BattleInfo>("%u does nothing");
    Ref<BattleInfo> changeMemberInfo = Make<BattleInfo>("%u is exchanged for %");
    Ref<BattleInfo> joinBattleInfo = Make<BattleInfo>("%u joins the battle");
    Ref<BattleInfo> gridMoveInfo = Make<BattleInfo>("%u moves");
    Ref<BattleInfo> stealItemInfo = Make<BattleInfo>("%u steals %");
    Ref<BattleInfo> stealItemFailInfo = Make<BattleInfo>("%u fails to steal");
    // Starts with the same words as `stealItemFailInfo` but is an object of its own, so either
    // wording can change without the other.
    Ref<BattleInfo> stealItemNothingInfo = Make<BattleInfo>("%u fails to steal");
    Ref<BattleInfo> stealMoneyInfo = Make<BattleInfo>("%u steals % money");
    Ref<BattleInfo> stealMoneyFailInfo = Make<BattleInfo>("%u fails to steal money");
    Ref<BattleInfo> stealMoneyNothingInfo = Make<BattleInfo>("%u fails to steal money");

    // The place used by each FlyingTextSettings that has none of its own. Its Show methods call
    // CreateFlyingText on this without a check, so it must not be null.
    Ref<FlyingTextPositionSettings> flyingTextPositionSettings = MakeDefault();
    bool effectRemoveTextEndBattle = true;
    bool effectRemoveTextEndDeath = true;
    // These lists start empty, unlike the info lines, which come with wording.
    List<Ref<FlyingTextGroup<StatusEffectFlyingTextSettings>>> statusEffectFlyingText;
    List<Ref<FlyingTextGroup<FlyingTextSettings>>> missFlyingText;
    List<Ref<FlyingTextGroup<FlyingTextSettings>>> blockFlyingText;
    List<Ref<FlyingTextGroup<FlyingTextSettings>>> castCancelFlyingText;
    List<Ref<FlyingTextGroup<FlyingTextSettings>>> levelUpFlyingText;
    List<Ref<FlyingTextGroup<FlyingTextSettings>>> classLevelUpFlyingText;

    std::string FILENAME() override { return "battleTexts"; }
    void SetData(Ref<DataObject> data) override;
    Ref<Engine::GUISkin> GUISkin();
    Ref<ChoiceContent> GetAllCombatantsContent(TargetType type, Ref<ContentLayout> layout) const;

    // Shortcuts that only lend the commands their names and icons.
    Ref<DefendShortcut> DummyDefendAction();
    Ref<EscapeShortcut> DummyEscapeAction();
    Ref<NoneShortcut> DummyNoneAction();
    Ref<GridMoveShortcut> DummyGridMoveAction();
    Ref<GridExamineShortcut> DummyGridExamineAction();
    Ref<GridOrientationShortcut> DummyGridOrientationAction();

    void ShowMissFlyingText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                            Ref<IContentSimple> content);
    void ShowBlockFlyingText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                             Ref<IContentSimple> content);
    void ShowCastCancelFlyingText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                  Ref<IContentSimple> content);
    // Takes no content, unlike the three methods above, so `info` is all a caller can say about
    // the level-up besides whom it concerns.
    void ShowLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject);
    void ShowClassLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject);

private:
    /// One content named `name` for each language.
    static List<Ref<LanguageContent>> CommandText(const std::string& name);

    // One field for each Dummy method above, of the type that method returns. They start empty,
    // and the methods are not const, so they are free to fill them.
    Ref<DefendShortcut> dummyDefendAction;
    Ref<EscapeShortcut> dummyEscapeAction;
    Ref<NoneShortcut> dummyNoneAction;
    Ref<GridMoveShortcut> dummyGridMoveAction;
    Ref<GridExamineShortcut> dummyGridExamineAction;
    Ref<GridOrientationShortcut> dummyGridOrientationAction;
};

}  // namespace QarnFramework
