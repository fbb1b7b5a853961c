#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class GroupMenuAction : int {
    Change,
    Remove,
    Screen,
    Back,
    Cancel,
    GameEvent,
    Sort,
    Transfer,
    ChangeReserve,
    RemoveReserve
};

/// A button of the group menu, and what it does to the group: who fights, who waits in the reserve, their order,
/// moves to another player group, and screens or events called for one member.
class GroupMenuItem : public BaseData {
    QARN_DECLARE(GroupMenuItem);

public:
    GroupMenuAction action = GroupMenuAction::Cancel;
    int screenID = 0;
    bool useKey = false;
    int keyID = 0;
    Ref<AssetSource<QarnGameEvent>> gameEvent;
    bool useWholeGroup = false;
    bool showHiddenMembers = false;
    Ref<FloatValue> groupID;
    bool ownContent = false;
    List<Ref<TextImageDescriptionContent>> button;
    Ref<PlaceCustomChoiceSkin> customSkin = MakeDefault();

    GroupMenuItem() = default;
    explicit GroupMenuItem(GroupMenuAction action) : action(action) {}

    /// The entry of the action box, for the screen's user `combatant`; none for an action out of range.
    Ref<ChoiceContent> GetChoiceContent(Ref<ContentLayout> layout, Ref<Combatant> combatant);
    bool IsReserve() const;
    bool UseWholeGroup() const;
    /// The members that the first list offers to the screen's user `combatant`.
    List<Ref<Combatant>> GetGroup1(Ref<Combatant> combatant);
    /// Whether the button applies to the first-list member; none stands for a free slot.
    bool CanUseGroup1(Ref<Combatant> combatant);
    /// Whether `otherCombatant` may be chosen in the second list for the first-list member `combatant`.
    bool CanUseGroup2(Ref<BaseMenuPart> parent, Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
    void Use(Ref<BaseMenuPart> parent, Ref<Combatant> combatant, Ref<Combatant> otherCombatant);

private:
    /// Swaps members with the player group that `groupID` names; a user that left hands the screen to the leader.
    void Transfer(Ref<MenuScreen> screen, Ref<Group> group, Ref<Combatant> combatant, Ref<Combatant> otherCombatant);
};

}  // namespace QarnFramework
