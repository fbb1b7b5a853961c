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

    /// Lists the very list handed in, which its giver (the phase battle, its player-controlled members) goes on
    /// changing: the entries are built from it as it stands when the box opens. One handed in while the last box is
    /// still closing waits, and is read once that box has closed and its pick has been made.
    void Show(Ref<SharedList<Ref<Combatant>>> list);
    void Show() override;
    /// Closes without a pick.
    void Close();
    /// Lets go of the lists handed in, which stay as their giver has them, and forgets the entries and the title.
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
    Ref<SharedList<Ref<Combatant>>> combatants;  ///< The list handed to `Show`; none when none is listed.
    List<Ref<ChoiceContent>> choice;
    List<Ref<Combatant>> choiceCombatants;     ///< One for each entry; none for the one that ends the phase.
    Ref<SharedList<Ref<Combatant>>> waitList;  ///< The list handed in while the last box closed, shown once it has.
};

}  // namespace QarnFramework
