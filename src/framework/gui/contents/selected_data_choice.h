#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/dialogue_box_settings.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// An event's dialogue that offers the entries of one selected-data list and stores the chosen one in another.
class SelectedDataChoice : public DialogueBoxSettings, public virtual IChoice, public virtual IChoiceSimple {
    QARN_DECLARE(SelectedDataChoice);

public:
    Ref<EventInteger> defaultSelection = MakeDefault();
    Ref<TitleHeaderTexts> headerTexts = MakeDefault();
    bool allowCancel = false;
    Ref<AddCancelButton> cancelButton = MakeDefault();
    int cancelNext = -1;
    bool enableTooltip = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<EventSelectedData> originSelectedData = MakeDefault();
    Ref<EventSelectedData> storeSelectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;

    void SetData(Ref<DataObject> data) override;
    void Show() override;
    void Show(Ref<BaseEvent> event, int nextStep);
    void EventStopped();
    std::string GetInfoText();
    bool Tick(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    void PlaySound();
    void CreateChoices(Ref<VariableHandler> variables);
    /// Places the box at the speaker's first object that exists.
    void FollowSpeaker();

    Ref<BaseEvent> baseEvent;
    Ref<GUIBox> box;
    int next = -1;
    int current = -1;
    bool canceled = false;
    List<Ref<ChoiceContent>> choices;
    List<Ref<Managed>> dataList;  ///< The entry behind each choice; none for the cancel choice.
    Ref<AudioSource> playedAt;
    Ref<WorldObject> shownAt;
    bool checkActorObject = false;
};

}  // namespace QarnFramework
