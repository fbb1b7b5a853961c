#pragma once

#include "framework/core/enums.h"
#include "framework/core/save_data.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// The current sympathies between factions. A negative one means enmity.
class FactionHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(FactionHandler);

public:
    static Ref<FactionHandler> Instance();

    /// Returns to the project's initial sympathies.
    void Init();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    bool IsEnemy(int factionID, int factionID2);
    float GetSympathy(int factionID, int factionID2);
    /// The first benefit that fits the sympathy, or -1.
    int GetCurrentBenefit(int factionID, int factionID2);
    void GetPriceModifiers(int factionID, int factionID2, float& sell, float& buy);

    /// Changes both directions alike.
    void ChangeSympathy(int factionID, int factionID2, float change, SimpleOperator op);
    void MemberKilled(int factionID, int factionID2, float change);
    void ItemTaken(int factionID, int factionID2, float change);
    void MoneyTaken(int factionID, int factionID2);

protected:
    void OnConstructed() override;

private:
    /// Both faction IDs name rows of the table, and differ.
    bool IsValidPair(int factionID, int factionID2);
    void PadRow(int index);

    List<Ref<FactionSympathy>> faction;
};

}  // namespace QarnFramework
