/*
 * Shows quest lists in a HUD box and keeps them up to date with the quest log. QuestHUDSetting
 * holds the settings and creates a QuestHUDContent, which makes one MultiQuestHUDContent per
 * configured element and lays them out within the box's frame. Each of those asks its HUDQuest for
 * labels and stacks them from the element's corner. The content listens to the quest log from its
 * construction until UnregisterChanges, and a change there makes it recalculate.
 */
#include "framework/hud/quest/quest_hud.h"

#include "engine/runtime/application.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/quest/hud_quest.h"
#include "framework/hud/quest/quest_labels.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(QuestHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, useLayout, layout, useTitle, gameState, variableCondition, image, element);
    QARN_MEANS(emptyElements, "Elements that list no quest still take their place in the box.");
    QARN_MEANS(hideEmptyHUD, "The box is hidden while it lists no quest.");
    QARN_MEANS(useLayout, "The box is placed by the GUI layout of `layout` instead of its own position.");
    QARN_MEANS(layout, "The GUI layout that places the box, with `useLayout`.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`.");
    QARN_MEANS(gameState, "The HUD shows only while a game runs and is in these states.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the HUD to show.");
    QARN_MEANS(image, "Images drawn in the box, behind or before its elements.");
    QARN_MEANS(element, "The quest lists the box shows, each with its own filters and texts.");
}

// The base class reads the data first, and the older keys are applied on top of it. A
// `questElement` array therefore replaces whatever `element` held by then, keeping the order of
// its entries.
void QuestHUDSetting::SetData(Ref<DataObject> data) {
    BaseHUDSetting::SetData(data);
    // Older projects kept the box's images flat in the kind's data, and called the elements differently.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
    if (data->ContainsArray<DataObject>("questElement")) {
        List<Ref<DataObject>> entries;
        data->Get("questElement", entries);
        element = List<Ref<HUDQuest>>();
        for (auto entry : entries) {
            auto added = Make<HUDQuest>();
            added->SetData(entry);
            element.Add(added);
        }
    }
}

std::string QuestHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? CurrentText(title) : std::string();
}

bool QuestHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    // The checks stop at the first that fails, so the game state and the variables are looked at
    // only while a game is running.
    return Qarn::Game()->Running() && gameState->Check() && variableCondition->CheckVariables();
}

std::string QuestHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    return HiddenBy(gameState.Get(), *variableCondition);
}

Ref<GUIBaseLayout> QuestHUDSetting::GetLayout() {
    // Both the switch and a layout are needed: with `useLayout` on but no layout chosen, the
    // result is an empty Ref, the same as with the switch off.
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

// Each call makes a new content, which subscribes to the quest log in its constructor and has to
// be released through UnregisterChanges.
Ref<GUIBoxContent> QuestHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<QuestHUDContent>(hud, Ref<QuestHUDSetting>(this));
}

}  // namespace QarnFramework::UI

namespace QarnFramework {

// One element.

QARN_CLASS(MultiQuestHUDContent, MultiHUDContent) {}

MultiQuestHUDContent::MultiQuestHUDContent(Ref<HUDQuest> setting) : MultiHUDContent(setting) {}

HUDQuest& MultiQuestHUDContent::Quests() const {
    // The cast is unchecked and relies on the constructor, which takes a HUDQuest as the setting.
    return static_cast<HUDQuest&>(*setting);
}

void MultiQuestHUDContent::Lay(Ref<GUIBox> box, Ref<Combatant> combatant, Rect contentBounds, Rect previousBounds) {
    label.Clear();
    bounds = setting->bounds->GetBounds(contentBounds, previousBounds);
    // The labels are made relative to the element's own corner, so the area starts at 0, 0 and
    // takes only its size from `bounds`.
    const Rect own(0, 0, bounds.width, bounds.height);
    if (Engine::Application::IsPlaying()) {
        setting->CreateLabels(box, label, own, combatant);
    } else {
        setting->CreateLabelsEditor(box, label, own, combatant);
    }
    // Stacking always runs forward, so backward fillings turn the list round first. With
    // BottomToTop, quests A, B, C are stacked as C, B, A, which puts A at the bottom.
    const auto filling = Quests().questFilling;
    if (filling == HUDBarFilling::RightToLeft || filling == HUDBarFilling::BottomToTop) {
        label.Reverse();
    }
    UpdateSize();
}

void MultiQuestHUDContent::UpdateSize() {
    // The position is noted before the base class sizes the element, since the anchor may move
    // `bounds` there. GetDragOnPosition returns to it before stacking again.
    placed = bounds.Position();
    if (!label.IsEmpty()) {
        // The quests stack from the element's corner; the common sizing then encloses them.
        const auto& quests = Quests();
        const bool across =
            quests.questFilling == HUDBarFilling::LeftToRight || quests.questFilling == HUDBarFilling::RightToLeft;
        // For quests 30 and 20 high with a spacing of 10, the first stands at y 0, the second at
        // 40, and a third would stand at 70. Sideways, the widths are used in the same way.
        Vector2 position;
        for (auto each : label) {
            each->SetPosition(position);
            if (across) {
                position.x += each->bounds.width + quests.questSpacing;
            } else {
                position.y += each->bounds.height + quests.questSpacing;
            }
        }
    }
    MultiHUDContent::UpdateSize();
}

// The existing labels are kept and only placed anew. They are already in filling order, so
// reversing them again here would flip the list. They are moved back before `bounds` is
// overwritten.
void MultiQuestHUDContent::RecalculateSize(Rect contentBounds, Rect previousBounds) {
    MoveLabelsBack();
    bounds = setting->bounds->GetBounds(contentBounds, previousBounds);
    UpdateSize();
}

Ref<DragInfo> MultiQuestHUDContent::GetDragOnPosition(Ref<GUIBox> box, Ref<Combatant> /*combatant*/, Vector2 position) {
    if (label.IsEmpty()) {
        return {};
    }
    if (!LabelsInContent()) {
        // Unless the labels are already placed in the content's coordinates, the position is made
        // relative to the element: (120, 60) with the element at (100, 50) becomes (20, 10).
        position -= bounds.Position();
    }
    for (auto each : label) {
        if (auto drag = each->GetDragOnPosition(box, position)) {
            // A quest folded or unfolded its tasks: the quests stack again from where the element was placed, so
            // that its anchor does not move it a second time.
            MoveLabelsBack();
            bounds.x = placed.x;
            bounds.y = placed.y;
            UpdateSize();
            return drag;
        }
    }
    return {};
}

// The box.

QARN_CLASS(QuestHUDContent, HUDContent) {
    QARN_HOLDS(setting, content, questHandler);
}

QuestHUDContent::QuestHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::QuestHUDSetting> setting)
    : HUDContent(hudSetting), setting(setting) {
    // The two switches are copied here, while the elements and images are read from the setting
    // when they are needed.
    emptyElements = setting->emptyElements;
    hideEmptyHUD = setting->hideEmptyHUD;
    // Without a game or quest log there is nothing to listen to; `questHandler` stays empty and
    // UnregisterChanges passes over it.
    if (auto game = Qarn::Game(); game && game->Quests()) {
        questHandler = game->Quests();
        questHandler->Changed() += QARN_BIND(this, Recalculate);
    }
    // Init returns early unless new content is flagged, so this lets the first Init lay out the
    // box.
    SetNewContent(true);
}

void QuestHUDContent::UnregisterChanges() {
    HUDContent::UnregisterChanges();
    if (questHandler) {
        // The handler kept from the constructor is used and not the game's current one, so the
        // subscription is removed from the log that it was added to. Clearing it afterwards makes
        // a second call harmless.
        questHandler->Changed() -= QARN_BIND(this, Recalculate);
        questHandler = Ref<QuestHandler>();
    }
}

void QuestHUDContent::Init(Ref<GUIBox> owner) {
    if (!NewContent()) {
        return;
    }
    BeginNewContent(owner);
    CalculateContent();
}

float QuestHUDContent::LayOutContent(Rect frame, bool& shown) {
    // The element contents are rebuilt only if their number differs from the setting's; otherwise
    // the same objects are laid out again, each fetching its quests anew in Lay.
    if (content.Count() != setting->element.Count()) {
        content = List<Ref<MultiHUDContent>>();
        for (auto element : setting->element) {
            content.Add(Make<MultiQuestHUDContent>(element));
        }
    }
    auto leader = ElementUser();
    const float height =
        MultiHUDContent::LayOut(content, frame, emptyElements, [&](MultiHUDContent& laid, Rect area, Rect previous) {
            // The cast holds because the loop above fills `content` with MultiQuestHUDContent
            // alone.
            static_cast<MultiQuestHUDContent&>(laid).Lay(box, leader, area, previous);
        });
    laidOut = content;
    // One element that takes part is enough for the box to count as shown; with no elements it
    // stays false.
    shown = false;
    for (auto laid : content) {
        shown = shown || TakesPart(laid);
    }
    return height;
}

Ref<Combatant> QuestHUDContent::ElementUser() {
    auto group = Qarn::Game()->ActiveGroup();
    // Without an active group the elements are laid out with an empty combatant.
    return group ? group->Leader() : Ref<Combatant>();
}

Ref<HUDImageSettings> QuestHUDContent::Images() {
    return setting->image;
}

bool QuestHUDContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/, GUIBoxAudioType& /*playDropAudio*/) {
    // Nothing can be dropped on a quest list, so the drop is refused and the audio type is left as
    // the caller set it.
    return false;
}

}  // namespace QarnFramework
