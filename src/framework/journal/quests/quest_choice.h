#pragma once

#include "engine/fwd.h"
#include "framework/events/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/speaker_box_settings.h"
#include "framework/gui/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// An event's dialogue that presents one quest, to be accepted or, where allowed, cancelled.
class QuestChoice : public SpeakerBoxSettings, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(QuestChoice);

public:
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    int questID = 0;
    bool ignoreRequirements = false;

    bool allowCancel = false;
    bool useChoice = false;
    Ref<AddCancelButton> cancelButton = MakeDefault();
    int cancelNext = -1;
    Ref<EventInteger> defaultSelection = MakeDefault();
    Ref<ContentButton> acceptButton;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);

    /// Kept in the data; the choice does not use it.
    std::string childName;

    bool ownLayout = false;
    Ref<QuestLayout> layout;

    void SetData(Ref<DataObject> data) override;
    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox> origin) override;
    bool IsCancelButtonActive(Ref<GUIBox> origin) override;
    bool Tick(Ref<GUIBox> origin) override;
    bool UnfocusedTick(Ref<GUIBox> origin) override;
    bool NotControlableTick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void FocusLost(Ref<GUIBox> origin) override;
    void OutOfBoxClick(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Show() override;
    /// Opens the box for a running event, which goes on at `nextStep` when the quest is accepted and at `cancelNext`
    /// when it is cancelled.
    void Show(Ref<BaseEvent> event, int nextStep);

private:
    /// The quest of the log, or one made to be shown; none when the data names none.
    Ref<Quest> FindQuest(Ref<BaseEvent> event);
    Ref<Quest> OfferedQuest(int id);
    void FollowActor(Ref<WorldObject> object);

    Ref<GUIBox> box;
    int next = -1;
    bool canAccept = true;
    bool canceled = false;
    List<Ref<ChoiceContent>> choices;
    Ref<AudioSource> playedAt;
    Ref<WorldObject> shownAt;
    bool checkActorObject = false;
    Ref<BaseEvent> baseEvent;
};

}  // namespace QarnFramework
