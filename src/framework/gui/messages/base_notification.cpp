/*
 * Turns a happening into a sound and, if wanted, a box in a notification queue. Announce plays the
 * sound, fills the codes of text and title, and has CreateBox build the box through a new
 * NotificationChoice, which becomes the choice of the box's content. From then on the box drives
 * that controller: Opening raises the control blocks, ChoiceSelected starts the closing, and
 * Closed lowers the blocks again. The notification itself is shared by all its boxes, as is the
 * layout it keeps.
 */
#include "framework/gui/messages/base_notification.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(BaseNotification, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(playSound, audioClip, channel, volume, show, useLayout, layout, canAccept, autoClose, visibleTime,
                blockPlayerControl, blockCameraControl, blockControlMaps, blockMoveAI, showPortrait, useTitle);
    QARN_HOLDS(usedLayout);
    QARN_MEANS(playSound, "A sound plays when the notification comes, whether or not it shows.");
    QARN_MEANS(audioClip, "The notification's sound, with `playSound`.");
    QARN_MEANS(channel, "The sound channel of `audioClip`.");
    QARN_MEANS(volume, "The volume of `audioClip`, 0 to 1.");
    QARN_MEANS(show, "The notification shows in a box; off, it only plays its sound.");
    QARN_MEANS(guiBoxID, "The GUI box of the notification.");
    QARN_MEANS(useLayout, "Notifications are placed by the GUI layout of `layout`, one after the other.");
    QARN_MEANS(layout, "The GUI layout that places the notifications, with `useLayout`.");
    QARN_MEANS(canAccept, "The player can accept the notification, which closes it.");
    QARN_MEANS(autoClose, "With `canAccept`, the notification still closes by itself after `visibleTime` seconds.");
    QARN_MEANS(visibleTime, "Seconds the notification stays before it closes by itself.");
    QARN_MEANS(blockPlayerControl, "The player's controls are blocked while the notification is open.");
    QARN_MEANS(blockCameraControl, "The camera's controls are blocked while the notification is open.");
    QARN_MEANS(blockControlMaps, "The combatants' control maps are blocked while the notification is open.");
    QARN_MEANS(blockMoveAI, "The move AIs stand still while the notification is open.");
    QARN_MEANS(showPortrait, "The notification shows the portrait of type `portraitTypeID` of what it is about.");
    QARN_MEANS(portraitTypeID, "Which portrait the notification shows, with `showPortrait`.");
    QARN_MEANS(useTitle, "The notification's box shows `title` as its title.");
    QARN_MEANS(title, "The notification's title in each language, with `useTitle`; its codes take what it is about.");
    QARN_MEANS(text,
               "The notification's text in each language; its codes take what it is about, such as \"%n\" its name.");
}

QARN_CLASS(NotificationChoice, Managed) {
    QARN_HOLDS(settings, box);
}

// The base call comes first because it reads `playSound`, which decides whether an older clip is
// taken over.
void BaseNotification::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data kept the clip itself where the source is now.
    if (playSound && data->Contains<AudioClip>("audioClip")) {
        audioClip = Make<AssetSource<AudioClip>>();
        audioClip->Upgrade(data, "audioClip");
    }
}

// A missing clip, audio handler or channel leaves the notification silent, and Announce carries on
// with the box.
void BaseNotification::PlayAudio() {
    if (!playSound || !audioClip) {
        return;
    }
    auto clip = audioClip->Get();
    auto audio = Qarn::Audio();
    auto soundChannel = clip && audio ? audio->GetSoundChannel(channel) : Ref<SoundChannel>();
    if (soundChannel) {
        soundChannel->PlayOneShot(clip, volume);
    }
}

Ref<GUIBox> BaseNotification::CreateBox(const std::string& message, const std::string& name, Ref<IPortrait> portrait,
                                        Ref<WorldObject> atObject, Vector2 offset) {
    auto box = Make<NotificationChoice>()->Create(this, message, name, portrait);
    // Only a notification that can be accepted and has `autoClose` off waits for the player
    // without a time limit. With `canAccept` off the timer runs whatever `autoClose` says, since
    // the player has no way to close the box: the defaults give 3 seconds.
    if (!canAccept || autoClose) {
        box->CloseAfter(visibleTime, canAccept);
    }
    // `offset` counts only together with an object; without one it is ignored and the box keeps
    // its own position.
    if (atObject) {
        box->SetBaseOffset(offset);
        box->SetAtObject(atObject);
    }
    return box;
}

// The layout is fetched on first use and then kept, so the boxes of this notification share one
// object that can place them in relation to each other. A later change of `layout` has no effect
// once `usedLayout` is set, while `useLayout` is checked on each call.
Ref<GUIBaseLayout> BaseNotification::GetLayout() {
    if (!useLayout) {
        return {};
    }
    if (!usedLayout && layout) {
        usedLayout = layout->GetScreen();
    }
    return usedLayout;
}

void BaseNotification::Announce(const std::string& key, NotificationQueueType queueType,
                                const std::function<std::string(const std::string&)>& replaceCodes,
                                Ref<IPortraitContent> subject, Ref<WorldObject> atObject, Vector2 offset) {
    PlayAudio();
    if (!show) {
        return;
    }
    // The codes are filled here, before the box is queued, so a box that waits in its queue shows
    // the names as they were when the happening was announced.
    const std::string message = replaceCodes(CurrentText(text));
    const std::string name = useTitle ? replaceCodes(CurrentText(title)) : std::string();
    auto portrait = showPortrait && subject ? subject->GetPortrait(portraitTypeID) : Ref<IPortrait>();
    Qarn::GUI()->AddNotification(key, CreateBox(message, name, portrait, atObject, offset), queueType);
}

// The box's controller.

Ref<GUIBox> NotificationChoice::Create(Ref<BaseNotification> notification, const std::string& text,
                                       const std::string& name, Ref<IPortrait> portrait) {
    // Set before anything else, because the box ID, the layout and the answers about the OK button
    // are read from it.
    settings = notification;
    box = Qarn::GUIBoxes()->Create(settings->guiBoxID);
    box->controlable = settings->canAccept;
    box->SetContent(Make<DialogueContent>(text, name, std::nullopt, this, 0, portrait));
    box->SetLayout(settings->GetLayout());
    return box;
}

// The blocks go up when the box opens, not in Create, so a notification still waiting in its queue
// blocks nothing. Calls about another box are ignored.
void NotificationChoice::Opening(Ref<GUIBox> origin) {
    if (origin && origin == box) {
        ChangeBlocks(1);
    }
}

bool NotificationChoice::ShowOKButton(Ref<GUIBox>) {
    return settings->canAccept;
}

bool NotificationChoice::IsOKButtonActive(Ref<GUIBox>) {
    return settings->canAccept;
}

// The index doesn't matter, as accepting is the one choice there is. This only starts the closing;
// the blocks stay up until Closed.
void NotificationChoice::ChoiceSelected(int, Ref<GUIBox> origin) {
    if (origin && origin == box && settings->canAccept) {
        box->InitOut();
    }
}

void NotificationChoice::Closed(Ref<GUIBox> origin) {
    if (origin && origin == box) {
        // Emptied first, so a second call for the same box no longer matches and can't lower the
        // blocks twice. `origin` still holds the box during this call.
        box = {};
        ChangeBlocks(-1);
    }
}

// The flags are read anew on each call, so they must be the same at Opening and at Closed: a flag
// that is on both times gives 1 and then -1, which cancel out.
void NotificationChoice::ChangeBlocks(int add) {
    auto control = Qarn::Control();
    if (settings->blockPlayerControl) {
        control->SetBlockPlayer(add, /*notify=*/true);
    }
    if (settings->blockCameraControl) {
        control->SetBlockCamera(add, /*notify=*/true);
    }
    if (settings->blockControlMaps) {
        control->SetBlockControlMaps(add);
    }
    if (settings->blockMoveAI) {
        control->SetBlockMoveAI(add);
    }
}

}  // namespace QarnFramework
