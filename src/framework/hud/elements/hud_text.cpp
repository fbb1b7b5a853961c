/*
 * Turns one text, held once per language, into labels, and passes clicks on to a list of actions.
 * When labels are built, the variable condition is checked first, then the current language's text
 * has its codes replaced, and the finished string is laid out within the given bounds. Whether the
 * text depends on what is under the cursor is read from the raw text, where the codes still stand.
 */
#include "framework/hud/elements/hud_text.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_click_action.h"
#include "framework/values/text/text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(HUDText, HUDElement) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(lineSpacing, alignment, vAlignment, textFormat, useRequirements, variableCondition, clickAction);
    QARN_MEANS(text, "The text shown, in each language; text codes and variables are filled in.");
    QARN_MEANS(lineSpacing, "Extra space between the text's lines.");
    QARN_MEANS(alignment, "How the text's lines are aligned: left, centre, right or justified.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the text.");
    QARN_MEANS(useRequirements, "The text shows only while `variableCondition` holds.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the text to show, with `useRequirements`.");
    QARN_MEANS(clickAction, "What clicking the text does, such as opening a menu or starting an event.");
}

void HUDText::SetData(Ref<DataObject> data) {
    HUDElement::SetData(data);
    // Older projects had one click action, whose fields stood in the element's own data.
    const int clickType = data->GetOr("clickType", 0);
    // Zero or a missing key means no action. The stored number is one higher than the enum's, so 3
    // becomes the enum value 2. It is set after the action's own SetData so that the shifted value
    // is the one that stays, and the new one-entry list replaces whatever `clickAction` held.
    if (clickType >= 1) {
        auto action = Make<HUDClickAction>();
        action->SetData(data);
        action->clickType = static_cast<HUDInfoClickType>(clickType - 1);
        clickAction = {action};
    }
}

void HUDText::CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                           Ref<Combatant> /*combatant*/) {
    labels = List<Ref<BaseLabel>>();
    // The list is already empty here, so a failed check leaves no labels. With `useRequirements`
    // on but no condition set, the text shows.
    if (useRequirements && variableCondition && !variableCondition->CheckVariables()) {
        return;
    }
    const std::string shown = TextHelper::ReplaceSpecials(StatusPartEntry::InLanguage(text));
    labels = StatusPartEntry::LayOut(owner, shown, displayBounds, lineSpacing, alignment, vAlignment, textFormat);
}

bool HUDText::CheckClick(Ref<Combatant> owner, Vector2 /*position*/, float releasedAfter, bool& clickConsumed) {
    return HUDClickAction::CheckClicks(clickAction, owner, releasedAfter, clickConsumed);
}

void HUDText::CheckTextCodeUpdates(bool& tooltip) const {
    const std::string current = StatusPartEntry::InLanguage(text);
    for (const char* code : {TextCode::Inventory, TextCode::Equipped, TextCode::BuyPrice, TextCode::SellPrice}) {
        // One hit is enough. Without a hit `tooltip` keeps its value, so a caller can pass the
        // same flag through several elements.
        if (Text::Contains(current, code)) {
            tooltip = true;
            return;
        }
    }
}

}  // namespace QarnFramework
