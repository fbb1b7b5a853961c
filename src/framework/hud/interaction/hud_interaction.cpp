/*
 * Turns a text about an interaction into labels. `CreateLabelsFor` picks the path: a subject of
 * another kind goes to the base class, a running game uses the interaction itself, and the editor
 * uses a scene object in its place. Both paths fill in the content codes first and the object's
 * custom codes after them, and end in `LayOut`.
 */
#include "framework/hud/interaction/hud_interaction.h"

#include "engine/runtime/application.h"
#include "engine/scene/world_object.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/scenes/scene_object_component.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(HUDInteraction, HUDElement) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(lineSpacing, alignment, vAlignment, textFormat);
    QARN_MEANS(text, "The text shown, in each language; codes take the interaction, such as its name.");
    QARN_MEANS(lineSpacing, "Extra space between the text's lines.");
    QARN_MEANS(alignment, "How the text's lines are aligned.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the text.");
}

void HUDInteraction::CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                     const HUDSubject& subject) {
    if (subject.kind != HUDSubjectKind::Interaction) {
        HUDElement::CreateLabelsFor(owner, labels, displayBounds, subject);
    } else if (Engine::Application::IsPlaying()) {
        CreateLabels(owner, labels, displayBounds, subject.interaction);
    } else {
        CreateLabelsEditor(owner, labels, displayBounds, subject.interaction);
    }
}

std::string HUDInteraction::GetText(Ref<BaseInteraction> interaction) {
    // Without an interaction the content is empty, yet the text is still worked through, so the
    // caller gets a string either way.
    auto content = interaction ? ComponentHelper::GetContent(interaction->Object()) : Ref<IContent>();
    return ReplaceTypedContentCodes(StatusPartEntry::InLanguage(text), content);
}

void HUDInteraction::CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                  Ref<BaseInteraction> interaction) {
    std::string shown = GetText(interaction);
    // `GetText` has dealt with the codes of the content only. Custom codes are replaced here, in
    // `shown` itself, and only when the object carries a `SceneObjectComponent`.
    if (interaction && interaction->Object()) {
        if (auto component = interaction->Object()->GetComponent<SceneObjectComponent>()) {
            component->ReplaceCustomTextCodes(shown);
        }
    }
    LayOut(owner, labels, displayBounds, shown);
}

void HUDInteraction::CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                        Ref<BaseInteraction> /*interaction*/) {
    // The count is checked first because a project may have no scene objects yet. The preview then
    // shows the text without custom codes.
    auto standIn = Qarn::SceneObjects()->Count() > 0 ? Qarn::SceneObjects()->Get(0) : Ref<SceneObject>();
    std::string shown = ReplaceTypedContentCodes(StatusPartEntry::InLanguage(text), standIn);
    if (standIn) {
        standIn->ReplaceCustomTextCodes(shown);
    }
    LayOut(owner, labels, displayBounds, shown);
}

void HUDInteraction::LayOut(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds, std::string shown) {
    // The special codes come last, so those inside texts that other codes brought in are replaced
    // too. The result is assigned, which drops labels that were in the list before.
    labels = StatusPartEntry::LayOut(owner, TextHelper::ReplaceSpecials(shown), displayBounds, lineSpacing, alignment,
                                     vAlignment, textFormat);
}

}  // namespace QarnFramework
