/*
 * Declares the holder of the base, current and last announced IDs for one defence attribute slot,
 * `realID`, of its owner.
 */
#pragma once

#include "framework/core/notify.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// Which sub-attribute of a defence attribute a combatant is. Effects and equipment may override its own.
class DefAttrID : public Managed, public virtual ISaveData {
    QARN_DECLARE(DefAttrID);

public:
    DefAttrID(int realID, Ref<Combatant> owner) : realID(realID), owner(owner) {}

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    int GetID() const { return currentID; }
    int GetBaseID() const { return baseID; }
    int GetPreviewID();
    void InitID(int id);
    void SetID(int id);
    void SetBaseID(int id);
    // Counts `current` as already announced, so no handler runs for it.
    void Set(int base, int current);
    // Fires nothing; a caller can reset and reapply an override before Notify compares the result.
    void ResetID();

    void Notify();
    NotifyCombatantInt2& Changed() { return changedHandler; }
    QarnFramework::Notify& SimpleChanged() { return simpleChangedHandler; }

private:
    int realID = 0;
    Ref<Combatant> owner;
    // What Notify compares `currentID` with; while they are equal, nothing is pending.
    int lastCurrentID = 0;

    int currentID = 0;
    int baseID = 0;
    NotifyCombatantInt2 changedHandler;
    QarnFramework::Notify simpleChangedHandler;
};

}  // namespace QarnFramework
