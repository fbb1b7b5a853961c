/*
 * Holds the settings of one button in a button list and declares what a menu can ask of it before
 * carrying it out. The `type` decides which of the other fields count; the rest keep their values
 * without being used.
 */
#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class ButtonListMenuItemType : int { MenuScreen, Save, Load, ExitGame, GlobalEvent, Close, GameEvent };

/// A button of a button list, and what it does.
class ButtonListMenuItem : public BaseData {
    QARN_DECLARE(ButtonListMenuItem);

public:
    ButtonListMenuItemType type = ButtonListMenuItemType::MenuScreen;
    int screenID = 0;
    bool closeAlreadyOpenedScreen = false;
    bool selectCom = false;
    bool useCombatantPart = false;
    bool ownSelection = false;
    int selectionID = 0;
    int eventID = 0;
    // Has no default object, unlike `button` and `requirement`, so code that reads it must be
    // ready for an empty Ref.
    Ref<AssetSource<QarnGameEvent>> gameEvent;
    bool closeScreen = false;
    bool closeAfterSave = false;
    Ref<ContentButton> button = MakeDefault();
    bool reqHide = false;
    bool useReq = false;
    int reqID = 0;
    Ref<SimpleCombatantRequirement> requirement = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool CheckRequirements(Ref<Combatant> user) const;
    bool IsCallSingleScreen() const;
    bool IsCombatantSelection() const { return type == ButtonListMenuItemType::MenuScreen && selectCom; }
    /// False when the called screen plays music of its own.
    bool ResumeMusic() const;
    void CallCombatantSelection(Ref<BaseMenuPart> parent);
    // Expects the caller to have checked the requirements already.
    void Selected(Ref<MenuScreen> origin);
};

}  // namespace QarnFramework
