#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A box that tells about a cell: its type, its costs and who is on it. It never takes input.
class GridCellInfoChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(GridCellInfoChoice);

public:
    int guiBoxID = 0;
    bool uiHidesBox = false;
    Ref<ToggleKeySetting> toggleKey = MakeDefault();
    bool showForEmpty = true;
    bool showForOccupied = true;
    bool showForMarked = true;
    bool showForGuests = true;
    bool atCellObject = false;
    std::string childName;
    Vector2 positionOffset;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> infoText = PerLanguage("");

    void SetData(Ref<DataObject> data) override;

    /// Shows or refreshes the box for the cell, or closes it when the cell is not of a kind it shows.
    void Show(Ref<Combatant> user, Ref<BattleGridCellComponent> cell);
    void Show() override;
    void Close();
    Ref<GUIBox> Box() const { return box; }
    void TickToggle();
    /// Fills in the cell's codes; every code is emptied when the cell or the user is missing.
    static std::string CellInfoReplace(std::string text, Ref<BattleGridCellComponent> cell, Ref<Combatant> user);

    void Closed(Ref<GUIBox> origin) override;

private:
    bool toggleState = true;
    Ref<GUIBox> box;
    Ref<Combatant> combatant;
    Ref<BattleGridCellComponent> gridCell;

    bool ShowsFor(Ref<BattleGridCellComponent> cell);
    void UpdateVisibility();
};

}  // namespace QarnFramework
