#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/core/helpers/guid_collection.h"
#include "framework/core/notify.h"
#include "framework/core/records/markers.h"
#include "framework/core/save_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/menu/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

/// Can tell what using it would change on a combatant.
class IPreviewable {
public:
    virtual ~IPreviewable() = default;

    virtual Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) = 0;
};

/// Has a portrait for some of the project's portrait types.
class IPortraitContent {
public:
    virtual ~IPortraitContent() = default;

    virtual Ref<IPortrait> GetPortrait(int typeID) = 0;
};

/// Carries the mark by which menus point out new things.
class IMarkNewContent {
public:
    virtual ~IMarkNewContent() = default;

    virtual void UnmarkID(int id) = 0;
    virtual bool IsNewContent() = 0;
    virtual void SetIsNewContent(bool value) = 0;
};

/// Knows when it was acquired, for sorting.
class ITimestamp {
public:
    virtual ~ITimestamp() = default;

    virtual float Timestamp() = 0;
    virtual void SetTimestamp(float value) = 0;
};

/// The uniform handle of anything that can be owned, used, listed, traded or dragged.
class IShortcut : public virtual IContent,
                  public virtual ISaveData,
                  public virtual CoreIShortcut,
                  public virtual IPreviewable,
                  public virtual IPortraitContent {
public:
    /// A negative quantity keeps this one's.
    virtual Ref<IShortcut> GetCopy(int quantity) = 0;
    virtual bool IsEqual(Ref<IShortcut> shortcut) = 0;
    virtual int BuyPrice(Ref<Combatant> user) = 0;
    virtual int SellPrice(Ref<Combatant> user) = 0;
    virtual int Quantity() = 0;
    virtual void SetQuantity(int value) = 0;
    virtual std::string QuantityFormatted() = 0;
    virtual std::string FormatQuantity(int quantity) = 0;
    /// Empty for kinds that cannot be dragged.
    virtual Ref<ShortcutHUDWrapper> GetDrag(Ref<Combatant> user) = 0;
    virtual bool IsUseable(UseableIn useIn) = 0;
    virtual bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) = 0;
    virtual bool IsDropable() = 0;
    /// Uses it at once, or queues a battle action for the user. A kind that checks its targets drops those it cannot
    /// target or reach from the caller's own list, which then holds the targets used.
    virtual bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) = 0;
    /// Without a list of available combatants, each kind looks for candidates itself.
    virtual List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                                    const std::optional<List<Ref<Combatant>>>& available) = 0;
    virtual bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) = 0;
    /// What the formulas and events that this shortcut starts get to see: itself, as "action".
    virtual Ref<SelectedDataHandler> GetSelectedData() = 0;
};

/// A shortcut that can lie in an inventory. By default it always stacks, takes no space and is never marked as new.
class IInventoryShortcut : public virtual IShortcut,
                           public virtual IGUID,
                           public virtual IMarkNewContent,
                           public virtual IVariableSource,
                           public virtual ITimestamp {
public:
    /// Moves that many units into a copy.
    virtual Ref<IInventoryShortcut> Split(int newQuantity) = 0;
    virtual int ItemTypeID() = 0;
    virtual QarnFramework::InventoryAddType InventoryAddType() { return QarnFramework::InventoryAddType::AutoStack; }
    virtual bool InventorySpacePerStack() { return false; }
    virtual float GetOccupiedSpace(int /*quantity*/) { return 0; }
    /// Negative when any quantity fits.
    virtual int GetQuantityForSpace(float /*availableSpace*/) { return -1; }
    /// Below 1 when a stack has no limit.
    virtual int StackLimit() { return -1; }
    virtual bool Stealable() = 0;
    virtual bool Sellable() = 0;
    virtual NotifyShortcut& QuantityChanged() = 0;

    virtual bool MarkFirstAdd() { return false; }
    virtual bool MarkEachAdd() { return false; }
    virtual bool MarkEachChange() { return false; }
    virtual bool UnmarkView(Ref<Combatant> /*owner*/, int /*unmarkID*/) { return false; }
    virtual bool UnmarkSelection(Ref<Combatant> /*owner*/, int /*unmarkID*/) { return false; }
};

/// Targets nothing, one combatant or a group, and may let the player switch between the last two.
class ITargetRange {
public:
    virtual ~ITargetRange() = default;

    virtual bool IsNoneTarget() = 0;
    virtual bool IsSingleTarget() = 0;
    virtual bool IsGroupTarget() = 0;
    virtual bool ToggleTargetRange() = 0;
};

/// A shortcut that may be cast before it takes effect. Everything follows from its cast time settings.
class ICastTime : public virtual IShortcut {
public:
    /// Empty for passive abilities.
    virtual Ref<QarnFramework::CastTimeSettings> CastTimeSettings() = 0;
    float GetCastTime(Ref<Combatant> user);
    void PlayCastAudio(Ref<Combatant> user);
    bool CanCancelCasting();
    bool CanCastMove();
    void ShowCastingConsoleText(Ref<Combatant> user, const List<Ref<Combatant>>& target,
                                const OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>>& statusChangesTarget);
    void ShowCancelCastingConsoleText(
        Ref<Combatant> user, const List<Ref<Combatant>>& target,
        const OrderedMap<Ref<Combatant>, Ref<StatusChangeInformation>>& statusChangesTarget);

protected:
    /// The console's own lines, unless a definition brings others.
    virtual Ref<ConsoleTextActionPreview> CastingText();
    virtual Ref<ConsoleTextActionPreview> CancelCastingText();
};

/// Is blocked for some turns or seconds after each use.
class IReuseTime {
public:
    virtual ~IReuseTime() = default;

    virtual bool IsReuseTime(EndAfter type) = 0;
    virtual std::string GetReuseTimeText(Ref<Combatant> user, int decimals) = 0;
    virtual float GetReuseTime(Ref<Combatant> user) = 0;
    virtual float GetMaxReuseTime(Ref<Combatant> user) = 0;
};

/// Can say what using it costs.
class IUseCostDisplay {
public:
    virtual ~IUseCostDisplay() = default;

    virtual std::string GetUseCostText(Ref<Combatant> user) = 0;
};

/// Can be given its own name and description, in which "%n" and "%d" stand for the ones shown so far.
class IRenameable {
public:
    virtual ~IRenameable() = default;

    virtual std::string RenameableName() = 0;
    virtual void SetRenameableName(const std::string& value) = 0;
    virtual std::string RenameableDescription() = 0;
    virtual void SetRenameableDescription(const std::string& value) = 0;
};

/// Collects points toward its next level.
class ILevelUpSpend {
public:
    virtual ~ILevelUpSpend() = default;

    virtual void UsesExperience(Ref<Combatant> combatant, int points) = 0;
    virtual void CheckLevelUp(Ref<Combatant> combatant, int points) = 0;
    virtual bool CanLevelUp() = 0;
    virtual bool CanLevelUpSpend(Ref<Combatant> combatant) = 0;
    virtual void SpendExperience(Ref<Combatant> combatant) = 0;

protected:
    /// Levels up by the `missing` points, and takes them from the combatant's status value `experienceID`.
    void PayLevelUp(Ref<Combatant> combatant, int experienceID, int missing);
};

/// Can say what its next level costs.
class ILevelUpCostText {
public:
    virtual ~ILevelUpCostText() = default;

    virtual std::string GetLevelUpCostString(Ref<Combatant> combatant) = 0;

protected:
    /// The `missing` points of the status value `experienceID`, or of uses where uses raise the level.
    static std::string LevelUpCost(LevelUpType type, int experienceID, int missing);
};

/// Opens the dialogue that asks on whom to use it.
class ICallCombatantSelection {
public:
    virtual ~ICallCombatantSelection() = default;

    virtual void CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) = 0;
};

/// Keeps custom events under keys.
class IKeyEventStarter {
public:
    virtual ~IKeyEventStarter() = default;

    /// Calls back at once when there is no event of that key.
    virtual void StartKeyEvent(const std::string& eventKey, Ref<Managed> eventObject, Ref<Managed> startingObject,
                               Ref<VariableHandler> localVariables, Notify finishedCallback) = 0;
};

}  // namespace QarnFramework
