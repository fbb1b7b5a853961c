#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/contents/dialogue_box_settings.h"
#include "framework/gui/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

enum class DialogueType : int { Message, Choice, AutoClose, Notification };

/// One language's text, icon, info and title of a choice.
class ChoiceLanguageContent : public BaseData {
    QARN_DECLARE(ChoiceLanguageContent);

public:
    std::string name;
    Ref<AssetSource<Texture>> icon = MakeDefault();
    bool addInfo = false;
    std::string infoText;
    bool addTitle = false;
    std::string titleText;
    Ref<AssetSource<Texture>> titleIcon;

    ChoiceLanguageContent() = default;
    explicit ChoiceLanguageContent(const std::string& name);

    void SetData(Ref<DataObject> data) override;

    /// A new active entry, its texts spoken by the event's actor at that index (-1 for none).
    Ref<ChoiceContent> GetChoiceContent(Ref<BaseEvent> event, int actorIndex);
};

/// One answer of a choice dialogue: its texts, when it is offered, what it grants, and where the event goes on.
class ChoiceOption : public BaseData {
    QARN_DECLARE(ChoiceOption);

public:
    int next = -1;
    List<Ref<ChoiceLanguageContent>> content;
    bool showInactive = false;
    Ref<PlaceCustomChoiceSkin> customSkin = MakeDefault();

    bool useCondition = false;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<VariableCondition> condition = MakeDefault();

    bool useQuestCondition = false;
    Ref<QuestCondition> questCondition;

    bool useStatusRequirements = false;
    Ref<EventObjectSetting> statusObject;
    Needed statReqNeeded = Needed::All;
    List<Ref<StatusRequirement>> statusRequirement;

    bool addItem = false;
    Ref<EventItemGain> item = MakeDefault();

    ChoiceOption();

    void SetData(Ref<DataObject> data) override;

    bool Available(Ref<BaseEvent> event);
    /// Why it is not available, in the play trace's words, or null when it is.
    const char* Hindrance(Ref<BaseEvent> event);
    /// The hindrance as the play trace tells it, with the variable test that fails and what it found.
    std::string Explain(Ref<BaseEvent> event, const char* hindrance);
    bool CheckVariableConditions(Ref<BaseEvent> event);
    bool CheckQuestConditions();
    bool CheckStatusRequirements(Ref<BaseEvent> event);
    Ref<ChoiceContent> GetContent(Ref<BaseEvent> event, int actorIndex);
};

/// Shows a message, a notification, an auto-closing text or a choice for a running event, optionally spoken by one of
/// its actors, and decides where the event goes on.
class DialogueChoice : public DialogueBoxSettings, public virtual IChoice {
    QARN_DECLARE(DialogueChoice);

public:
    DialogueType type = DialogueType::Message;
    bool waitClose = true;
    bool waitCloseNotControlable = false;
    Ref<EventString> notificationKey;
    NotificationQueueType notificationQueue = NotificationQueueType::Queue;

    /// Kept for the editor; the clip plays on the speaker itself.
    std::string childName;

    bool updateChoiceStates = false;
    bool allowCancel = false;
    int cancelNext = -1;
    Ref<EventInteger> defaultSelection;
    Ref<TitleHeaderTexts> headerTexts;
    List<Ref<ChoiceOption>> choiceOption;

    bool blockAccept = false;
    bool afterAudio = false;
    Ref<EventFloat> time;
    bool wait = false;
    bool ignoreHiddenAutoclose = false;

    void SetData(Ref<DataObject> data) override;

    void Show(Ref<BaseEvent> event, int next);
    void Show();
    void CreateChoices(Ref<VariableHandler> variables);
    void EventStopped();
    std::string GetInfoText();

    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool ShowCancelButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox> origin) override;
    bool IsCancelButtonActive(Ref<GUIBox> origin) override;
    bool Tick(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

private:
    /// A message that neither waits nor takes input: it stays until something else closes it.
    bool IsUncontrollable() const;
    /// Whether the event waits for the box to close.
    bool WaitsForClose() const;
    float PlaySound(float closeTime);
    void FollowActor(Ref<WorldObject> object);
    void Open();
    /// The play trace's words for why the box shows the player nothing to read or pick; empty when it shows some.
    std::string WhyNothingShown(const std::string& text, float closeTime) const;

    Ref<GUIBox> box;
    int current = -1;
    bool canceled = false;
    /// The option picked in the open box, or -1: a box closed without a pick goes on at the step's next.
    int chosen = -1;
    List<Ref<ChoiceContent>> choices;
    std::string firstLeftOut;  ///< Traced only: why the first choice left out of the open box is.
    List<int> choiceActions;
    Ref<AudioSource> playedAt;
    Ref<WorldObject> shownAt;
    bool checkActorObject = false;
    Ref<BaseEvent> baseEvent;
};

}  // namespace QarnFramework
