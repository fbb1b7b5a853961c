#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// An entry of an open battle menu: a choice, and what happens when it is selected or accepted.
class BMItem : public Managed {
    QARN_DECLARE(BMItem);

public:
    Ref<ChoiceContent> content;

    explicit BMItem(Ref<ChoiceContent> content) : content(content) {}

    /// Prepares the choice's drag data, tooltip and portrait.
    virtual void CreateDrag(Ref<Combatant> /*owner*/) {}
    /// Refreshes whether the choice is active; true when that has changed.
    virtual bool ActiveCheck(Ref<Combatant> /*owner*/) { return false; }
    virtual void Selected(Ref<Combatant> owner);
    /// False when the entry did nothing.
    virtual bool Accepted(Ref<Combatant> owner) = 0;
    virtual Ref<IShortcut> Shortcut() { return {}; }
    virtual bool Contains(Ref<Combatant> /*owner*/, Ref<Combatant> /*target*/) { return false; }
    virtual bool ContainsAny(Ref<Combatant> /*owner*/, const List<Ref<Combatant>>& /*targets*/) { return false; }
    virtual bool ChangeUseLevel(int /*change*/, Ref<Combatant> /*owner*/) { return false; }
    virtual bool ToggleTargetRange(Ref<Combatant> /*owner*/) { return false; }
};

/// Goes back one level.
class BackBMItem : public BMItem {
    QARN_DECLARE(BackBMItem);

public:
    using BMItem::BMItem;
    bool Accepted(Ref<Combatant> owner) override;
};

}  // namespace QarnFramework
