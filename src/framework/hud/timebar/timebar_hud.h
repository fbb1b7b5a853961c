#pragma once

#include "framework/combatants/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework::UI {

/// Which combatant HUD gives the combatants of one side their boxes on the bar.
class TimebarCombatantSettings : public BaseData {
    QARN_DECLARE(TimebarCombatantSettings);

public:
    bool enabled = true;
    int hudID = 0;
    Vector2 offset;
};

/// The kind of HUD that shows the action-time bar of an active-time battle, with a box for each combatant that moves
/// along it as the combatant's action bar fills.
class TimebarHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(TimebarHUDSetting);

public:
    bool noFlash = false;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout;
    bool useTitle = false;
    List<std::string> title;
    Ref<DisplayImage> barImage = MakeDefault();
    Vector2 emptyTimebarPosition;
    Vector2 maxTimebarPosition;
    bool useMenuBorder = false;
    Vector2 menuBorderPosition;
    bool useActionBorder = false;
    Vector2 actionBorderPosition;
    bool showCastTime = false;
    Vector2 emptyCastPosition;
    Vector2 fullCastPosition;
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    Ref<TimebarCombatantSettings> playerCombatants = MakeDefault();
    Ref<TimebarCombatantSettings> allyCombatants = MakeDefault();
    Ref<TimebarCombatantSettings> enemyCombatants = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Timebar; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override;
    /// The combatant HUD of the combatant's side and the offset of its box, or none.
    virtual Ref<HUDSetting> GetHUDFor(Ref<Combatant> combatant, Vector2& offset);
};

}  // namespace QarnFramework::UI

namespace QarnFramework {

/// Draws the bar of a timebar HUD.
class TimebarHUDContent : public HUDContent {
    QARN_DECLARE(TimebarHUDContent);

public:
    TimebarHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::TimebarHUDSetting> setting);

    void Init(Ref<GUIBox> owner) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<HUDImageSettings> Images() override;
    void ShowContentBefore() override;
    void CreateContentObjects(Ref<WorldObject> panel) override;

private:
    Ref<UI::TimebarHUDSetting> setting;
    Ref<ImageLabel> timebarImage;
};

/// The bar box of a timebar HUD and a box for each combatant of an active-time battle, placed along the bar.
class TimebarHUDInstance : public HUDInstance {
    QARN_DECLARE(TimebarHUDInstance);

public:
    TimebarHUDInstance(Ref<HUDSetting> hud, Ref<UI::TimebarHUDSetting> hudSettings);

    const List<Ref<GUIBox>>& BoxList() const { return boxList; }
    void CloseAndUnregister() override;
    void OpenHUD() override;
    void CloseHUD() override;
    virtual void CreateCombatantBox(Ref<Combatant> combatant);
    virtual void BattleStarted();
    virtual void SystemChanged();
    virtual void BattleEnded();
    virtual void UpdateTimebar();
    virtual void SetTimebarPosition(Ref<GUIBox> combatantBox);
    /// The point of the bar for the combatant's action bar.
    virtual void GetTimebarPosition(Ref<Combatant> combatant, Vector2& position);
    virtual void AddCombatant(Ref<Combatant> combatant);
    virtual void RemoveCombatant(Ref<Combatant> combatant);

protected:
    void OnConstructed() override;

private:
    static bool InActiveTimeBattle();
    bool HasBox(Ref<Combatant> combatant) const;
    void ChangeSubscriptions(bool add);

    Ref<UI::TimebarHUDSetting> hudSettings;
    List<Ref<GUIBox>> boxList;
};

}  // namespace QarnFramework
