#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// The dialogue in which the player picks who acts next in a phase.
class PhaseCombatantChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(PhaseCombatantChoice);

public:
    bool useCombatantChoice = true;
    bool forceAICombatants = false;
    bool showSelectionBox = true;
    bool autoSelect = false;
    bool autoSelectOne = false;
    bool allowBack = true;
    bool allowClicking = true;
    bool allowClickingWhileSelected = false;
    int guiBoxID = 0;
    bool onlyAvailable = false;
    bool keepOpen = false;
    Ref<ChoiceMessage> message = MakeDefault();
    bool addEndPhase = false;
    bool endPhaseFirst = false;
    Ref<ContentButton> endPhaseButton;
    bool ownCombatantChoice = false;
    Ref<CombatantChoiceLayout> combatantChoice;

    bool useKeys = false;
    int endPhaseKeyID = 0;
    int nextCombatantKeyID = 0;
    int previousCombatantKeyID = 0;
    int channel = 0;
    Ref<AssetSource<AudioClip>> endPhaseClip;
    float endPhaseVolume = 1.0f;
    Ref<AssetSource<AudioClip>> changeCombatantClip;
    float changeCombatantVolume = 1.0f;

    void SetData(Ref<DataObject> data) override;

    void Show(const List<Ref<Combatant>>& list);
    void Show() override;
    /// Closes without a pick.
    void Close();
    void Clear();
    void PlayEndPhaseClip();
    void PlayChangeCombatantClip();

    /// The message with the codes of the listed faction; the title goes to `tmpTitle`.
    std::string Message();
    void CreateChoices();

    bool IsCancelButtonActive(Ref<GUIBox>) override { return false; }
    bool Tick(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;

private:
    Ref<GUIBox> box;
    int current = -1;
    std::string tmpTitle;
    int factionID = 0;
    List<Ref<Combatant>> combatants;
    List<Ref<ChoiceContent>> choice;
    List<Ref<Combatant>> choiceCombatants;         ///< One for each entry; none for the one that ends the phase.
    std::optional<List<Ref<Combatant>>> waitList;  ///< To be shown once the last box has closed.
};

}  // namespace QarnFramework
