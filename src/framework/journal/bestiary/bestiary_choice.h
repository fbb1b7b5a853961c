#pragma once

#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// A box with pages about one combatant.
class BestiaryChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(BestiaryChoice);

public:
    int guiBoxID = 0;
    bool uiHidesBox = false;
    bool showOkButton = false;
    bool showCancelButton = false;
    bool useBestiaryInfo = true;
    bool atCombatantObject = false;
    std::string childName;
    Vector2 positionOffset;
    bool showPortrait = false;
    int portraitType = 0;
    Ref<BaseCombatantInformationDisplay> entryInfo = MakeDefault();

    void Show() override;
    virtual void Show(Ref<QarnFramework::Combatant> shown, bool asAcceptDialogue, bool cancellable, NotifyBool onClosed,
                      NotifyCheck onTick);
    virtual void Close();
    bool IsOpen() const;
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }

private:
    Ref<GUIBox> box;
    Ref<QarnFramework::Combatant> combatant;
};

}  // namespace QarnFramework
