#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// Boxes that describe the user and the targets while targets are being selected.
class TargetInformationChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(TargetInformationChoice);

public:
    Ref<BattleSystemCheck> battleSystemCheck = MakeDefault();

    bool showUserChanges = false;
    int userBoxID = 0;
    bool userCursorOver = false;
    bool userCursorMoveOnly = false;
    bool atUserObject = false;
    std::string userChildName;
    Vector2 userPositionOffset;
    bool useUserHUD = false;
    int userHUDID = 0;
    HUDWrapperPlacement userHUDPlacement = HUDWrapperPlacement::IgnoreContent;
    bool ownUserInfo = false;
    Ref<TargetInformationDisplay> userInfo;

    bool showTargetChanges = false;
    int targetBoxID = 0;
    bool targetBestiaryInformation = false;
    bool targetUseOneBox = false;
    bool targetCursorOver = false;
    bool targetCursorMoveOnly = false;
    bool atTargetObject = false;
    std::string targetChildName;
    bool isRelative = false;
    AnchorPoint relativeTo = AnchorPoint::UpperLeft;
    Vector2 targetPositionOffset;
    bool useTargetHUD = false;
    int targetHUDID = 0;
    HUDWrapperPlacement targetHUDPlacement = HUDWrapperPlacement::IgnoreContent;
    List<std::string> targetSeparation = PerLanguage("");
    bool ownTargetInfo = false;
    Ref<TargetInformationDisplay> targetInfo;

    void SetData(Ref<DataObject> data) override;
    void Show() override {}
    /// Keeps the selection list itself, not a copy: until the next `Show` or `Close`, the boxes' cursor-over rule
    /// reads whatever the selection holds now.
    void Show(Ref<Combatant> actor, Ref<SharedList<Ref<Combatant>>> selected, Ref<IShortcut> shortcut);
    void CombatantCursorOver(Ref<Combatant> combatant, bool changed);
    void Close();
    Ref<GUIBox> UserBox() const;

    bool IsOKButtonActive(Ref<GUIBox>) override { return false; }
    bool IsCancelButtonActive(Ref<GUIBox>) override { return false; }
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

private:
    /// The user's box is the first target box when both use one box setting and sit nowhere in particular.
    bool UserBoxInTargets() const;
    void FillTargetBox(int index, const std::string& title, const std::string& text, Ref<HUDWrapper> hud,
                       Ref<Combatant> combatant, bool hidden);

    Ref<Combatant> user;
    Ref<SharedList<Ref<Combatant>>> targets;
    Ref<GUIBox> userBox;
    std::optional<List<Ref<GUIBox>>> targetBox;  ///< Made on first use.
    int current = -1;
};

/// Shows what an action would do, and asks whether to take it.
class TargetConfirmationChoice : public BaseQuestionChoice {
    QARN_DECLARE(TargetConfirmationChoice);

public:
    Ref<BattleSystemCheck> battleSystemCheck = MakeDefault();
    bool ownUserInfo = false;
    Ref<TargetInformationDisplay> userInfo;
    bool targetBestiaryInformation = false;
    List<std::string> targetSeparation = PerLanguage("");
    bool ownTargetInfo = false;
    Ref<TargetInformationDisplay> targetInfo;

    TargetConfirmationChoice() { message = PerLanguage("%user\n\n%target"); }

    using BaseQuestionChoice::Show;
    void Show(Ref<BaseAction> chosen, QuestionClosed callback);

private:
    std::string ReplaceCodes(const std::string& pattern) override;
    std::string ReplaceTitleCodes(const std::string& pattern) override;

    Ref<BaseAction> action;
};

}  // namespace QarnFramework
