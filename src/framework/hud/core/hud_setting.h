#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A window that shows game state without being opened by the player. Its blocked and toggled states hold for all of
/// its instances.
class HUDSetting : public BaseIndexData {
    QARN_DECLARE(HUDSetting);

public:
    std::string name;
    int guiBoxID = 0;
    HUDType type = HUDType::Information;
    bool noDisplay = false;
    bool clickToForeground = false;
    Ref<ToggleKeySetting> toggleKey = MakeDefault();
    Ref<BaseHUDSetting> settings;  ///< Starts as those of an information HUD.

    HUDSetting() : HUDSetting("") {}
    explicit HUDSetting(std::string name);

    void SetData(Ref<DataObject> data) override;
    void EditorAutoSetup(const std::string& fieldName) override;
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }
    bool Toggle() const { return toggleState; }
    void SetToggle(bool value) { toggleState = value; }
    void SetInitialToggleState();
    void CheckToggleKey();
    /// For the play trace, each frame while a game runs: until the HUD first shows, tells why it does not, once for
    /// each cause.
    void TraceShowing(HUDInstance& instance, bool shows);

private:
    /// Why the HUD does not show, where the reason is its own and not one instance's; empty where none is.
    std::string Hidden(HUDInstance& instance);

    bool blocked = false;
    bool toggleState = true;
    bool shownOnce = false;
    /// The causes told while the HUD has not shown yet, each once.
    List<std::string> toldHidden;
};

/// The settings of one kind of HUD, and the factory of its instances and contents.
class BaseHUDSetting : public BaseTypeData {
    QARN_DECLARE(BaseHUDSetting);

public:
    std::string GetTypeNamespace() override { return "UI."; }
    virtual bool IsHUDType(HUDType type) = 0;
    virtual std::string GetTitle(Ref<IContentSimple> content) = 0;
    /// Whether each combatant or object makes an instance of its own.
    virtual bool IsIndividual() { return false; }
    virtual bool IsVisible(Ref<HUDInstance> instance) = 0;
    /// Why `IsVisible` fails, for the play trace: the first of the kind's tests that does not hold; empty where they
    /// hold, or where what fails is the game's state, which passes as it is played (no battle runs yet, or the game
    /// state that the kind asks for does not hold).
    virtual std::string Hidden(Ref<HUDInstance> /*instance*/) { return {}; }
    virtual Ref<GUIBaseLayout> GetLayout() { return {}; }
    virtual Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) = 0;
    virtual Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud);
    virtual bool HideEmptyHUD() { return false; }

protected:
    /// The words of the tests that most kinds make: the variables, where the game state, if there is one, holds.
    static std::string HiddenBy(GameState* state, VariableCondition& variables);
    /// The words of a kind that shows only while a battle runs, of the battle system given or of any: none while no
    /// battle runs, which passes as the game is played, then a battle of another system, then the variables.
    static std::string BattleHidden(std::optional<BattleSystemType> system, VariableCondition& variables);
};

/// Switches a HUD on, off or over.
class HUDToggle : public BaseData {
    QARN_DECLARE(HUDToggle);

public:
    int hudID = 0;
    ToggleType type = ToggleType::Toggle;

    /// Switches the HUD, which is looked up once.
    void Use();

private:
    Ref<HUDSetting> hud;
};

}  // namespace QarnFramework
