#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

using SelectGridCell = Callback<void(Ref<BattleGridCellComponent> cell)>;
/// `isHover` is true only when the mouse merely passes over the cell.
using SelectGridCellBool = Callback<void(Ref<BattleGridCellComponent> cell, bool isHover)>;
/// A key step pointed where there is no neighbour cell.
using SelectGridDirection = Callback<void(int direction)>;

/// Turns clicks, touches, keys and the hovering mouse into cell choices for the grid commands, and plays their sounds.
class GridCellSelectionSettings : public BaseData {
    QARN_DECLARE(GridCellSelectionSettings);

public:
    bool useInputSelection = false;
    int verticalAxisID = 0;
    int horizontalAxisID = 0;
    float axisMinimum = 0.3f;
    bool useCameraDirection = false;
    float cameraDirectionOffset = 0;
    /// Real seconds between two key steps.
    float cursorTimeout = 0.25f;
    Ref<MouseTouchControl> mouseTouch = MakeDefault();
    bool mouseHoverSelect = false;
    bool mouseHoverUIBlock = false;
    bool mouseMoveOnly = false;
    /// A click selects first and accepts only the selected cell.
    bool mouseAcceptOnlySelected = false;
    bool mouseLimitSelectionRange = false;
    float mouseSelectionRange = 5;
    int channel = 0;
    Ref<AssetSource<AudioClip>> selectAudio = MakeDefault();
    float selectVolume = 1;
    bool playHoverSelectAudio = false;
    Ref<AssetSource<AudioClip>> acceptAudio = MakeDefault();
    float acceptVolume = 1;
    Ref<AssetSource<AudioClip>> cancelAudio = MakeDefault();
    float cancelVolume = 1;
    Ref<AssetSource<AudioClip>> failAudio = MakeDefault();
    float failVolume = 1;

    void SetData(Ref<DataObject> data) override;

    /// One frame of input; calls back at most once. In neighbour mode only the neighbours of `startCell` count.
    void SelectCell(Ref<BattleGridCellComponent> startCell, Ref<BattleGridCellComponent> currentCell,
                    SelectGridCellBool selectCell, SelectGridCell acceptCell, GridCellCheck acceptCheck,
                    SelectGridDirection selectDirection, bool neighbourMode, bool blockDiagonalDistance1);

    void PlaySelectAudio();
    void PlayAcceptAudio();
    void PlayCancelAudio();
    void PlayFailAudio();

private:
    /// Real time after which the next key step may come; shared by every command that uses this record.
    float timeout = 0;

    bool SelectByPointer(Ref<BattleGridCellComponent> startCell, Ref<BattleGridCellComponent> currentCell,
                         SelectGridCellBool& selectCell, SelectGridCell& acceptCell, GridCellCheck& acceptCheck,
                         bool neighbourMode, bool blockDiagonalDistance1);
    bool SelectByKeys(Ref<BattleGridCellComponent> startCell, Ref<BattleGridCellComponent> currentCell,
                      SelectGridCellBool& selectCell, SelectGridCell& acceptCell, GridCellCheck& acceptCheck,
                      SelectGridDirection& selectDirection, bool neighbourMode);
    void SelectByHover(Ref<BattleGridCellComponent> startCell, Ref<BattleGridCellComponent> currentCell,
                       SelectGridCellBool& selectCell, bool neighbourMode, bool blockDiagonalDistance1);
    /// The cell nearest to where a ray through the screen point hits, within the search range.
    Ref<BattleGridCellComponent> CellAt(Vector3 screenPoint, Ref<BattleGridCellComponent> startCell, bool neighbourMode,
                                        bool blockDiagonalDistance1);
    void Play(Ref<AssetSource<AudioClip>> clip, float volume);
};

}  // namespace QarnFramework
