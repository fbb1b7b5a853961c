#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/journal/bestiary/bestiary_choice.h"

namespace QarnFramework {

/// A bestiary box about a combatant on the grid, with rules for whom it shows and when.
class GridExamineBestiaryChoice : public BestiaryChoice {
    QARN_DECLARE(GridExamineBestiaryChoice);

public:
    bool showForPlayer = true;
    bool showForAllies = true;
    bool showForEnemies = true;
    /// Shown as soon as a cell with a combatant is selected; else when it is accepted or called.
    bool autoShow = false;
    bool useCallKey = false;
    int callKey = 0;
    /// The call key acts on the combatant under the cursor.
    bool callCursorOver = false;
    bool closeOn2nd = false;
    bool closeOn2ndSameCombatant = true;
    bool blockPlayerControl = false;
    bool blockCameraControl = false;
    int channel = 0;
    Ref<AssetSource<AudioClip>> openAudio = MakeDefault();
    float openVolume = 1;
    Ref<AssetSource<AudioClip>> closeAudio = MakeDefault();
    float closeVolume = 1;
    /// Shows the examining combatant instead of the examined one.
    bool useUser = false;
    bool hideForUser = false;

    void SetData(Ref<DataObject> data) override;

    bool CheckCall();
    bool CheckCloseCall(Ref<QarnFramework::Combatant> called);
    bool CheckShow(Ref<QarnFramework::Combatant> user, Ref<QarnFramework::Combatant> examined);

    bool CheckTick(Ref<GUIBox> origin) override;
    void Show(Ref<QarnFramework::Combatant> shown, bool asAcceptDialogue, bool cancellable, NotifyBool onClosed,
              NotifyCheck onTick) override;
    using BestiaryChoice::Show;
    void Close() override;
    void Closed(Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

private:
    void UseControlBlocks(int change);
    void PlayOpenAudio();
    void PlayCloseAudio();
};

}  // namespace QarnFramework
