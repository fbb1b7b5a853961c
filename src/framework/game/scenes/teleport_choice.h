#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/dialogue_box_settings.h"

namespace QarnFramework {

/// An event's dialogue for picking a teleport, which is used when the event has ended.
class TeleportChoice : public DialogueBoxSettings, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(TeleportChoice);

public:
    bool ignoreConditions = false;
    bool allowCancel = false;
    Ref<AddCancelButton> cancelButton = MakeDefault();
    int cancelNext = -1;
    Ref<EventInteger> defaultSelection = MakeDefault();
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    std::string childName;

    TeleportChoice();

    void SetData(Ref<DataObject> data) override;

    /// The event goes on at `next` when there is no teleport to offer.
    void Show(Ref<BaseEvent> event, int next);
    std::string GetInfoText();

    void Show() override;
    bool ShowOKButton(Ref<GUIBox> /*origin*/) override { return true; }
    bool ShowCancelButton(Ref<GUIBox> /*origin*/) override { return allowCancel; }
    bool Tick(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void Show(const std::string& text, const std::string& name);
    void PlaySound();
    void FollowActor(Ref<WorldObject> object);

    Ref<GUIBox> box;
    int current = 0;
    bool canceled = false;
    List<Ref<ChoiceContent>> choices;
    List<int> choiceActions;  ///< The teleport of each choice; -1 cancels.
    Ref<AudioSource> playedAt;
    Ref<WorldObject> shownAt;
    bool checkActorObject = false;
    Ref<BaseEvent> baseEvent;
};

}  // namespace QarnFramework
