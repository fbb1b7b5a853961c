#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/events/values/event_inputs.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/contents/dialogue_box_settings.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The dialogue of an event that asks for the values of game variables: a message, one input for each variable and
/// optional accept and cancel buttons. The entered values are written when the box closes, unless it was cancelled.
class ValueInputChoice : public DialogueBoxSettings,
                         public virtual IChoice,
                         public virtual IChoiceSimple,
                         public virtual IValueInputChoice {
    QARN_DECLARE(ValueInputChoice);

public:
    ValueInputChoice();

    std::string childName;
    bool allowCancel = false;
    int cancelNext = -1;
    List<Ref<GameVariableInput>> input = {Make<GameVariableInput>()};

    /// Opens the dialogue for the event; its inputs read and write the variables of `variables`, and the event goes on
    /// with `next` unless the dialogue is cancelled.
    void Show(Ref<BaseEvent> event, Ref<VariableHandler> variables, int next);
    void Show() override;
    /// The event stopped while the dialogue was open.
    void EventStopped();

    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox> /*origin*/) override { return true; }
    bool IsCancelButtonActive(Ref<GUIBox> /*origin*/) override { return true; }
    bool Tick(Ref<GUIBox> origin) override;
    bool UnfocusedTick(Ref<GUIBox> /*origin*/) override { return false; }
    bool NotControlableTick(Ref<GUIBox> /*origin*/) override { return false; }
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void ValueInputChanged(int index, Ref<GUIBox> origin) override;

private:
    bool HasButtonEntry() const;
    void PlaySound();
    std::string ReplaceSpeakerCodes(const std::string& text) const;
    void PlaceAtActor();
    void CloseCanceled();

    Ref<GUIBox> box;
    int current = -1;
    bool canceled = false;
    Ref<AudioSource> audioSource;
    Ref<WorldObject> shownAt;
    bool checkActorObject = false;
    Ref<BaseEvent> baseEvent;
    Ref<VariableHandler> variableHandler;
    List<Ref<BaseValueInput>> valueInputs;  ///< Empty without a variable handler.
};

}  // namespace QarnFramework
