/*
 * Tells the player about one found thing and reports to its collector whether it is taken. Show
 * turns the find down without a leader or room, accepts it at once when the dialogue is off, and
 * otherwise keeps the collector and item and opens a box. The box's callbacks note the chosen
 * button and start the closing, and Closed turns that choice into the answer. With autoClose the
 * answer goes out as the box opens, and Closed only clears up. The animation record beside it
 * plays the leader's animation and sound and gives the time to wait.
 */
#include "framework/items/trade/item_collection_choice.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/trade/collection_texts.h"
#include "framework/items/trade/item_collector.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

QARN_CLASS(ItemCollectionAnimation, BaseData) {
    QARN_STORED_WITH(animationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED(useAnimation, playSound, audioSetting);
    QARN_MEANS(useAnimation,
               "The player's leader plays the animation `animationTypeID`, and the collection waits for its length.");
    QARN_MEANS(animationTypeID, "The animation type played, with `useAnimation`.");
    QARN_MEANS(playSound, "The leader plays the sound of `audioSetting` at the same time.");
    QARN_MEANS(audioSetting, "The sound played, with `playSound`.");
}

QARN_CLASS(ItemCollectionChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(itemTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(moneyTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(messageMoney, Per(QarnDataType::Language));
    QARN_STORED(animateBefore, animateAfterOk, animateAfterCancel, show, autoClose, closeBlockAccept, closeAfter,
                useItemTitle, useMoneyTitle, showChoice, choiceSettings);
    QARN_MEANS(guiBoxID, "The GUI box the dialogue is shown in.");
    QARN_MEANS(itemTitle,
               "The dialogue's title for an item, weapon or armour, with `useItemTitle`; the same text codes as "
               "`message`.");
    QARN_MEANS(message,
               "The dialogue's text for an item, weapon or armour found: `%n`, `%sn`, `%d` and `%i` give its name, "
               "short name, description and icon, `%` the quantity.");
    QARN_MEANS(moneyTitle, "The dialogue's title for money found, with `useMoneyTitle`; the codes of `messageMoney`.");
    QARN_MEANS(messageMoney,
               "The dialogue's text for money found: `%n` and the rest give the currency, `%` the amount.");
    QARN_MEANS(animateBefore, "What the leader plays before the dialogue appears.");
    QARN_MEANS(animateAfterOk, "What the leader plays after taking the thing, before it goes into the inventory.");
    QARN_MEANS(animateAfterCancel, "What the leader plays after leaving the thing where it is.");
    QARN_MEANS(show, "Shows the dialogue; off, the thing is taken at once if the inventory has room for it.");
    QARN_MEANS(autoClose,
               "The dialogue closes by itself after `closeAfter` seconds, and the thing is taken as it opens.");
    QARN_MEANS(closeBlockAccept,
               "With `autoClose`, the player cannot close the dialogue early; it has no accept button.");
    QARN_MEANS(closeAfter, "The seconds `autoClose` keeps the dialogue open.");
    QARN_MEANS(useItemTitle, "Gives the dialogue the title `itemTitle` for items, weapons and armours.");
    QARN_MEANS(useMoneyTitle, "Gives the dialogue the title `moneyTitle` for money.");
    QARN_MEANS(showChoice,
               "Asks whether to take the thing with the buttons of `choiceSettings`; no or cancel leaves it there.");
    QARN_MEANS(choiceSettings, "The yes and no buttons of `showChoice`.");
    QARN_HOLDS(box, itemCollector, item, choice);
}

// Animations

// Older data kept the sound settings in the same record.
void ItemCollectionAnimation::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The base call has to come first, because it loads the playSound tested here. The sound
    // setting then reads its own fields from the same data object.
    if (playSound && data->Contains(DataKind::Bool, "useSoundType")) {
        audioSetting = Make<PlayAudioCombatant>();
        audioSetting->SetData(data);
    }
}

// Only the animation gives a time to wait. An animation of 1.5 seconds returns 1.5, with or
// without a sound; a sound alone starts and returns -1, which the collector takes as no wait.
float ItemCollectionAnimation::Play(Ref<Combatant> combatant) {
    if (!combatant) {
        return -1;
    }
    if (playSound && audioSetting) {
        audioSetting->Play(combatant);
    }
    if (useAnimation) {
        return combatant->Animations()->Play(animationTypeID).length;
    }
    return -1;
}

// The dialogue

ItemCollectionChoice::ItemCollectionChoice()
    : message(PerLanguage("You found %n (%).")), messageMoney(PerLanguage("You found % %n.")) {}

// Older data asked its question with buttons of its own and played one animation.
void ItemCollectionChoice::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (showChoice && data->Contains(DataKind::Bool, "useChoice")) {
        choiceSettings = Make<YesNoChoiceButtons>();
        choiceSettings->SetData(data);
        // The button texts are upgraded only if the record holds a yesButton array; otherwise the
        // buttons keep what SetData gave them.
        if (choiceSettings->useChoice && data->Contains(DataKind::ObjectArray, "yesButton")) {
            CollectionTexts::UpgradeButton(data, "yesButton", choiceSettings->yesButton);
            CollectionTexts::UpgradeButton(data, "noButton", choiceSettings->noButton);
        }
    }
    // The single animation becomes the one played after taking; the ones before and after
    // cancelling stay as loaded.
    if (data->Contains(DataKind::Bool, "useAnimation")) {
        animateAfterOk = Make<ItemCollectionAnimation>();
        animateAfterOk->SetData(data);
    }
}

// Every path has to end in CollectionFinished, at once or through the box, because the collector
// stays in its started state until then. The tests go in order, so a thing that does not fit is
// turned down even when the dialogue is off.
void ItemCollectionChoice::Show(Ref<ItemCollector> collector, Ref<IShortcut> found) {
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<Combatant>();
    if (!leader) {
        collector->CollectionFinished(false);
        return;
    }
    if (!leader->Inventory()->CanCollect(found, -1)) {
        if (auto full = Qarn::InventorySettings()->notifications->full) {
            full->Show(leader, found, found->Quantity());
        }
        collector->CollectionFinished(false);
        return;
    }
    if (!show) {
        collector->CollectionFinished(true);
        return;
    }
    itemCollector = collector;
    item = found;
    // No button is chosen yet. If the box closes like this, a dialogue with a choice counts as
    // declined.
    current = -1;
    choice = showChoice && choiceSettings ? choiceSettings->GetButtons() : std::nullopt;
    ShowBox();
    // The collector gets its yes while the box is still open, so the collection goes on behind it.
    // Closed leaves out its own Finish in this mode, or the collector would be told twice.
    if (autoClose) {
        box->CloseAfter(closeAfter, !closeBlockAccept);
        Finish(true);
    }
}

void ItemCollectionChoice::ShowBox() {
    // Message has to run before the content is made or updated, because it also sets the tmpTitle
    // passed on below.
    const auto text = Message();
    // A box that is on its way out is replaced by a new one; one still open gets the new text,
    // title and buttons in place.
    if (!box || box->IsClosing() || box->IsClosed()) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        box->SetContent(Make<DialogueContent>(text, tmpTitle, choice, this));
        box->InitIn();
    } else if (auto dialogue = As<DialogueContent>(box->Content())) {
        dialogue->Update(text, tmpTitle, choice, 0, nullptr, /*resetScroll=*/true);
    }
}

std::string ItemCollectionChoice::Message() {
    // Cleared first, so that a find without a text does not keep the title of the last one.
    tmpTitle.clear();
    if (!item) {
        return {};
    }
    if (Is<MoneyShortcut>(item)) {
        tmpTitle = useMoneyTitle ? CollectionTexts::Replace(CollectionTexts::InLanguage(moneyTitle), item) : "";
        return CollectionTexts::Replace(CollectionTexts::InLanguage(messageMoney), item);
    }
    if (!ShortcutHelper::IsInventoryShortcut(item)) {
        return {};
    }
    tmpTitle = useItemTitle ? CollectionTexts::Replace(CollectionTexts::InLanguage(itemTitle), item) : "";
    return CollectionTexts::Replace(CollectionTexts::InLanguage(message), item);
}

// With a choice, true picks index 0 and false index 1. Without one `accept` makes no difference,
// since such a dialogue always means yes.
void ItemCollectionChoice::Close(bool accept) {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    if (showChoice) {
        ChoiceSelected(accept ? 0 : 1, box);
    } else {
        box->InitOut();
    }
}

bool ItemCollectionChoice::ShowOKButton(Ref<GUIBox> /*origin*/) {
    // False only when both flags are on; closeBlockAccept alone changes nothing, as no timer would
    // then close the box.
    return !autoClose || !closeBlockAccept;
}

bool ItemCollectionChoice::ShowCancelButton(Ref<GUIBox> /*origin*/) {
    return showChoice;
}

// Only notes the index and starts the closing; the collector hears of it in Closed. The test of
// `origin` drops calls from a box that ShowBox has since replaced.
void ItemCollectionChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (origin != box) {
        return;
    }
    current = index;
    box->InitOut();
}

void ItemCollectionChoice::Canceled(Ref<GUIBox> origin) {
    if (origin != box || !showChoice) {
        return;
    }
    box->Audio()->PlayCancel();
    ChoiceSelected(1, origin);
}

void ItemCollectionChoice::Closed(Ref<GUIBox> origin) {
    if (origin != box) {
        return;
    }
    if (!autoClose) {
        // Without a question the answer is yes. With one, 0 gives true, while 1 and -1, a close
        // without a chosen button, give false.
        Finish(!showChoice || current == 0);
    }
    // Dropped only after Finish, which needs the collector. With `box` empty, a late call from the
    // old box no longer matches and is ignored.
    itemCollector = {};
    item = {};
    box = {};
}

void ItemCollectionChoice::Finish(bool ok) {
    if (itemCollector) {
        itemCollector->CollectionFinished(ok);
    }
}

}  // namespace QarnFramework
