#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"

namespace QarnFramework {

/// An event's dialogue for picking a teleport, which is used when the event has ended.
class TeleportChoice : public BaseData, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(TeleportChoice);

public:
    int guiBoxID = 0;
    bool lockFocus = false;
    Ref<EventVariableOrigin> textVariableOrigin = MakeDefault();

    bool useSpeaker = false;
    int actorID = 0;
    bool atActorPosition = false;
    std::string posChildName;
    Vector2 posOff;
    bool speakerName = false;
    bool speakerPortrait = false;
    int portraitType = 0;
    bool ownPortraitPosition = false;
    Ref<PortraitPosition> portraitPosition = MakeDefault();
    bool useTitle = false;
    List<std::string> title;

    bool ignoreConditions = false;
    bool allowCancel = false;
    Ref<AddCancelButton> cancelButton = MakeDefault();
    int cancelNext = -1;
    Ref<EventInteger> defaultSelection = MakeDefault();
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    bool outputToConsole = false;
    int consoleTypeID = 0;
    List<std::string> message;

    bool useAudio = false;
    int clipID = 0;
    bool stopAudio = true;
    bool onSpeaker = false;
    std::string childName;
    int channel = 0;
    Ref<PlayAudioSettings> audio = MakeDefault();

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
    std::string Message(Ref<VariableHandler> variables);
    std::string Title(Ref<VariableHandler> variables);
    /// The first object of the speaking actor that still exists.
    Ref<WorldObject> ActorObject();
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
