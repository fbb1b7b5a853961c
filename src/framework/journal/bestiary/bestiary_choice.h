#pragma once

#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"

namespace QarnFramework {

/// A box that shows a combatant page by page through its bestiary entry, as an information box or as a dialogue that
/// the player accepts or cancels.
class BestiaryChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(BestiaryChoice);

public:
    int guiBoxID = 0;
    /// Hidden while the pointer is over the interface.
    bool uiHidesBox = false;
    bool showOkButton = false;
    bool showCancelButton = false;
    /// Shows only what the bestiary knows.
    bool useBestiaryInfo = true;
    /// Follows the combatant's scene object, or its child `childName`.
    bool atCombatantObject = false;
    std::string childName;
    Vector2 positionOffset;
    bool showPortrait = false;
    int portraitType = 0;
    Ref<BaseCombatantInformationDisplay> entryInfo = MakeDefault();

    /// Opens the first page for a combatant. Without one nothing opens and `onClosed` hears false at once; otherwise it
    /// hears, once the box has closed, whether it was accepted.
    virtual void Show(Ref<QarnFramework::Combatant> shown, bool asAcceptDialogue, bool cancellable, NotifyBool onClosed,
                      NotifyCheck onTick);
    /// Opens or refreshes the box at the current page.
    void Show() override;
    virtual void Close();
    bool IsOpen() const;
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }

    /// The box's input: true when it was used.
    virtual bool CheckTick(Ref<GUIBox> origin);
    bool ShowOKButton(Ref<GUIBox>) override { return showOkButton; }
    bool ShowCancelButton(Ref<GUIBox>) override { return showCancelButton; }
    bool IsOKButtonActive(Ref<GUIBox> origin) override;
    bool IsCancelButtonActive(Ref<GUIBox>) override { return canCancel; }
    bool Tick(Ref<GUIBox> origin) override { return CheckTick(origin); }
    bool UnfocusedTick(Ref<GUIBox> origin) override { return CheckTick(origin); }
    bool NotControlableTick(Ref<GUIBox> origin) override { return CheckTick(origin); }
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

protected:
    Ref<GUIBox> box;
    int current = 0;
    Ref<QarnFramework::Combatant> combatant;
    bool isAcceptDialogue = false;
    bool canCancel = true;
    bool canceled = false;
    NotifyBool callback;
    NotifyCheck customTick;

    /// Places the box at the combatant's object.
    void PlaceAtCombatant();
    void ChangeEntryPage(int change);
    bool OnLastPage() const;
};

/// The box of the bestiary dialogue step: a combatant that the event found, or one that stands for a named entry. The
/// step goes on when the box has closed, or at once when there is nothing to show.
class BestiaryEventChoice : public BaseData, public virtual IChoice {
    QARN_DECLARE(BestiaryEventChoice);

public:
    /// Takes the combatant from the event's objects rather than from `entry`.
    bool useObject = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<BestiaryLearnSetting> entry = MakeDefault();
    int guiBoxID = 0;
    bool showOkButton = false;
    bool showCancelButton = false;
    bool atCombatantObject = false;
    std::string childName;
    Vector2 positionOffset;
    bool showPortrait = false;
    int portraitType = 0;
    Ref<BaseCombatantInformationDisplay> entryInfo = MakeDefault();

    /// Shows the entry, and continues the event at `nextStep` when the box has closed.
    void Show(Ref<BaseEvent> event, int nextStep);
    void Show();

    bool ShowOKButton(Ref<GUIBox>) override { return showOkButton; }
    bool ShowCancelButton(Ref<GUIBox>) override { return showCancelButton; }
    bool Tick(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    Ref<GUIBox> box;
    int current = 0;
    int next = -1;
    Ref<QarnFramework::Combatant> combatant;
    Ref<BaseEvent> baseEvent;

    void ChangeEntryPage(int change);
};

}  // namespace QarnFramework
