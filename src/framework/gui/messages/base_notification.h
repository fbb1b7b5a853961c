#pragma once

#include "framework/battle/display/battle_texts_settings.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/scenes/area.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/items/inventory/inventory.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// The names of the standard notification queues.
struct NotificationKeys {
    static constexpr const char* Area = "area";
    static constexpr const char* BattleInfo = "battleInfo";
    static constexpr const char* Bestiary = "bestiary";
    static constexpr const char* Inventory = "inventory";
    static constexpr const char* PlayerGroup = "playerGroup";
    static constexpr const char* Quest = "quest";
    static constexpr const char* QuestTask = "questTask";
};

/// The sound and the box that announce one kind of happening. Each kind adds a `Show` that fills in its codes.
class BaseNotification : public BaseData {
    QARN_DECLARE(BaseNotification);

public:
    bool playSound = false;
    Ref<AssetSource<AudioClip>> audioClip;
    int channel = 0;
    float volume = 1;

    bool show = false;
    int guiBoxID = 0;
    bool useLayout = false;
    Ref<GUILayoutSelection> layout;
    bool canAccept = false;
    bool autoClose = true;
    float visibleTime = 3;

    bool blockPlayerControl = false;
    bool blockCameraControl = false;
    bool blockControlMaps = false;
    bool blockMoveAI = false;

    bool showPortrait = false;
    int portraitTypeID = 0;
    bool useTitle = false;
    List<std::string> title;
    List<std::string> text;

    BaseNotification() : BaseNotification("%n") {}
    explicit BaseNotification(const std::string& text) : text(PerLanguage(text)) {}

    void SetData(Ref<DataObject> data) override;
    virtual void PlayAudio();
    virtual Ref<GUIBox> CreateBox(const std::string& message, const std::string& name, Ref<IPortrait> portrait,
                                  Ref<WorldObject> atObject, Vector2 offset);
    virtual Ref<GUIBaseLayout> GetLayout();

protected:
    /// Plays the sound and, if a box is to be shown, queues one whose text and title have been through `replaceCodes`.
    /// `subject` supplies the portrait and may be absent.
    void Announce(const std::string& key, NotificationQueueType queueType,
                  const std::function<std::string(const std::string&)>& replaceCodes, Ref<IPortraitContent> subject,
                  Ref<WorldObject> atObject = {}, Vector2 offset = {});

private:
    Ref<GUIBaseLayout> usedLayout;
};

/// The controller of a notification's box; it holds the control blocks while the box is open.
class NotificationChoice : public Managed,
                           public virtual IChoice,
                           public virtual IChoiceSimple,
                           public virtual IChoiceOpen {
    QARN_DECLARE(NotificationChoice);

public:
    Ref<GUIBox> Create(Ref<BaseNotification> notification, const std::string& text, const std::string& name,
                       Ref<IPortrait> portrait);

    void Show() override {}
    void Opening(Ref<GUIBox> origin) override;
    bool IsCancelButtonActive(Ref<GUIBox>) override { return false; }
    bool ShowOKButton(Ref<GUIBox> origin) override;
    bool IsOKButtonActive(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;

private:
    Ref<BaseNotification> settings;
    Ref<GUIBox> box;

    /// Raises (1) or lowers (-1) the blocks that the notification asks for.
    void ChangeBlocks(int add);
};

}  // namespace QarnFramework
