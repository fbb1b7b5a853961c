/*
 * Builds the labels of four parts of a combatant's display: faction or benefit text, cast time,
 * portrait and grid move range. The text parts share one path: values are read from the combatant
 * or the game, codes in the text are replaced by them, remaining special codes are resolved, and
 * the result is laid out in the bounds. Cast time and move range can hand their figures to a value
 * bar instead, and then skip the text path. The move range also weighs the current value against a
 * previewed one, which decides whether it shows, with which number and in which format.
 */
#include "framework/hud/elements/status_parts.h"

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/hud/core/value_bar.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(FactionTextHUD, HUDStatusPart) {
    QARN_STORED(enableTooltip, factBen, text);
    QARN_MEANS(enableTooltip, "Pointing at the text shows the tooltip of the faction or benefit it names.");
    QARN_MEANS(factBen,
               "Names the benefit the combatant's faction currently gives the player's faction, and shows nothing "
               "without one; off, names the faction itself.");
    QARN_MEANS(
        text,
        "The text shown: content codes name the faction or benefit, `%` is the sympathy to the player's faction.");
}

QARN_CLASS(CastTimeHUD, HUDStatusPart) {
    QARN_STORED(reverseValue, useBar, bar, text, timeFormat, percentFormat);
    QARN_MEANS(reverseValue, "Shows the cast time still left; off, the time already cast.");
    QARN_MEANS(useBar, "The cast time is drawn as `bar`, from 0 to the whole cast; off, written as `text`.");
    QARN_MEANS(bar, "The value bar drawn with `useBar` on.");
    QARN_MEANS(text,
               "The text written with `useBar` off: content codes name the action cast, `%` is the time, `%m` the "
               "whole cast and `%p` the time in percent of it.");
    QARN_MEANS(timeFormat, "The number format of `%` and `%m` in `text`.");
    QARN_MEANS(percentFormat, "The number format of `%p` in `text`.");
}

QARN_CLASS(PortraitHUD, HUDStatusPart) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(position, anchor, relativeTo, scaleType, setSize, imageSize);
    QARN_MEANS(portraitTypeID, "Which of the combatant's portraits is shown.");
    QARN_MEANS(position, "Where the portrait is placed, measured from the `relativeTo` point of its box.");
    QARN_MEANS(anchor, "The point of the portrait that is placed at `position`.");
    QARN_MEANS(relativeTo, "The point of the box that `position` is measured from.");
    QARN_MEANS(scaleType,
               "On a screen of other proportions than the game's default screen, the portrait's height follows the "
               "width's scale (vertical) or its width the height's (horizontal); none, its size is left as it is.");
    QARN_MEANS(setSize, "The portrait is drawn `imageSize` large; off, at its image's own size.");
    QARN_MEANS(imageSize, "The portrait's size, with `setSize` on.");
}

QARN_CLASS(GridMoveRangeHUD, PreviewStatusPart) {
    QARN_STORED(previewPositiveFormat, previewNegativeFormat, useBar, bar, text, format, percentFormat);
    QARN_MEANS(previewPositiveFormat, "The text format while a preview raises the move range.");
    QARN_MEANS(previewNegativeFormat, "The text format while a preview lowers the move range.");
    QARN_MEANS(useBar, "The move range left is drawn as `bar`, from 0 to its most; off, written as `text`.");
    QARN_MEANS(bar, "The value bar drawn with `useBar` on.");
    QARN_MEANS(text,
               "The text written with `useBar` off: `%` is the move range left, `%m` its most and `%p` the range in "
               "percent of the most.");
    QARN_MEANS(format, "The number format of `%` and `%m` in `text`.");
    QARN_MEANS(percentFormat, "The number format of `%p` in `text`.");
}

namespace {

// A maximum of zero yields 0 percent instead of a division by zero; 3 of 4 yields 75.
float PercentOf(float value, float maximum) {
    return maximum == 0 ? 0.0f : value / maximum * 100;
}

}  // namespace

// Faction.

void FactionTextHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                  bool /*isBestiary*/, Rect bounds) {
    labels.Clear();
    const int factionID = combatant->Group()->FactionID();
    auto playerGroup = Qarn::Game()->ActiveGroup();
    // Without an active player group the combatant's faction stands in for the player's, so the
    // benefit and sympathy lookups below get the same faction on both sides.
    const int playerFaction = playerGroup ? playerGroup->FactionID() : factionID;
    auto factions = Qarn::Game()->Faction();
    Ref<IContentSimple> content;
    if (factBen) {
        const int benefit = factions->GetCurrentBenefit(factionID, playerFaction);
        // A negative number means that no benefit applies now. The labels were cleared above, so
        // the part is left empty.
        if (benefit < 0) {
            return;
        }
        content = As<IContentSimple>(Qarn::FactionBenefits()->Get(benefit));
    } else {
        content = As<IContentSimple>(Qarn::Factions()->Get(factionID));
    }
    // Content codes must be filled in before the bare "%" is replaced by the sympathy, or that
    // replacement would eat the "%" that starts them.
    std::string shown = ReplaceContentCodes(text->Current(), "", content);
    shown = Text::Replace(
        shown, "%",
        Qarn::TextDisplaySettings()->numberFormatting->FormatSympathy(factions->GetSympathy(factionID, playerFaction)));
    auto laidOut = text->LayOut(box, text->ReplaceSpecials(shown, combatant), bounds);
    if (enableTooltip) {
        // The whole text becomes one tooltip label tied to the same faction or benefit that filled
        // the content codes.
        labels.Add(Make<TooltipLabel>(content, laidOut));
    } else {
        labels = laidOut;
    }
}

// Cast time.

bool CastTimeHUD::IsShown(Ref<Combatant> combatant) {
    return combatant->Actions()->IsCasting();
}

void CastTimeHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                               bool /*isBestiary*/, Rect bounds) {
    auto actions = combatant->Actions();
    const float maximum = actions->CastTimeMax();
    // With a whole cast of 5 and 2 already cast, this is 3 in reverse and 2 otherwise. The bar,
    // the time and the percentage are all built from this value, so they run in the same
    // direction.
    const float value = reverseValue ? maximum - actions->CastTime() : actions->CastTime();
    if (useBar) {
        bar->Create(labels, bounds, value, value, 0, maximum);
        return;
    }
    auto action = actions->GetCastingAction();
    // A missing action gives an empty reference, so the content codes are then replaced without
    // any content, while the time codes still get their numbers.
    auto shortcut = action ? action->Shortcut() : Ref<IShortcut>();
    std::string shown = ReplaceContentCodes(text->Current(), "", As<IContentSimple>(shortcut));
    // "%m" and "%p" have to go before "%". In "% / %m" with 2 cast of 5, replacing "%" first would
    // give "2 / 2m" instead of "2 / 5", number formats aside.
    shown = Text::Replace(shown, "%m", FormatNumber(maximum, timeFormat));
    shown = Text::Replace(shown, "%p", FormatNumber(PercentOf(value, maximum), percentFormat));
    shown = Text::Replace(shown, "%", FormatNumber(value, timeFormat));
    labels.AddRange(text->LayOut(box, text->ReplaceSpecials(shown, combatant), bounds));
}

// Portrait.

void PortraitHUD::SetData(Ref<DataObject> data) {
    HUDStatusPart::SetData(data);
    // A stored `verticalScale` flag overrides the scale type that was set before it. It can
    // express vertical or horizontal but not none; without the flag the scale type is left alone.
    if (auto vertical = data->Find<bool>("verticalScale")) {
        scaleType = *vertical ? PortraitScaleType::Vertical : PortraitScaleType::Horizontal;
    }
}

void PortraitHUD::CreatePortraitLabels(List<Ref<BaseLabel>>& labels, Rect bounds, Ref<IPortrait> shown) {
    labels.Clear();
    auto image = shown->Image();
    // A portrait without an image leaves the list empty. `shown` itself has to be set, as it is
    // used without a check.
    if (!image) {
        return;
    }
    Rect rect(position, setSize ? imageSize : image->Size());
    const Vector2 reference = Qarn::GameSettings()->defaultScreen;
    const float sx = static_cast<float>(Engine::Screen::Width()) / reference.x;
    const float sy = static_cast<float>(Engine::Screen::Height()) / reference.y;
    // On a 2560 by 1080 screen with a default of 1920 by 1080, `sx` is about 1.33 and `sy` is 1. A
    // 300 by 300 portrait becomes 300 by 400 with vertical scaling and 225 by 300 with horizontal,
    // so that stretching it by `sx` across and `sy` down gives a square again. The zero tests
    // guard the divisor of each branch.
    if (scaleType == PortraitScaleType::Vertical && sy != 0) {
        rect.height = rect.height / sy * sx;
    } else if (scaleType == PortraitScaleType::Horizontal && sx != 0) {
        rect.width = rect.width / sx * sy;
    }
    // Placing comes after scaling because the anchor shift below uses the final width and height;
    // done earlier, a portrait anchored anywhere but at its upper left would be off by the change
    // in size.
    rect.SetPosition(rect.Position() + GUIHelper::GetRectAnchor(Rect(0, 0, bounds.width, bounds.height), relativeTo));
    GUIHelper::GetRectAnchor(rect, -rect.width, -rect.height, anchor);
    // A portrait with an alpha mask is drawn through its own material. Any other is stretched to
    // fill `rect`, which already has the wanted proportions.
    if (shown->UseAlphaMask()) {
        labels.Add(Make<ImageLabel>(image, rect, shown->GetMaterial()));
    } else {
        labels.Add(Make<ImageLabel>(image, rect, ImageScaleMode::StretchToFill, /*blend=*/true, /*aspect=*/0.0f));
    }
}

// Grid move range.

bool GridMoveRangeHUD::IsShown(Ref<Combatant> /*combatant*/) {
    // The combatant plays no part in this: what counts is that the current battle has a grid.
    return !Qarn::Battle()->Grid().IsNull();
}

void GridMoveRangeHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                    bool /*isBestiary*/, Rect bounds) {
    labels.Clear();
    auto battle = combatant->Battle();
    const float current = battle->GridMoveRange();
    const float maximum = battle->GridMoveRangeMax();
    auto preview = combatant->Status()->Preview();
    float shown = current;
    bool previewing = false;
    // With blinking on, the preview is considered only in the visible phase. In the other phase
    // the switch is skipped and `previewing` stays false, so the display alternates between the
    // previewed and the current range.
    if (!(usePreviewBlink && !Qarn::GUI()->Tooltip()->PreviewBlinkVisible())) {
        // Sets `previewing`, or leaves early when the part is to stay empty. Each case that sets
        // it to true has made sure that there is a preview, and the read of `preview` below relies
        // on that; a new case must do the same.
        switch (origin) {
            case HUDStatusOrigin::Current:
                break;
            case HUDStatusOrigin::Preview:
                previewing = !preview.IsNull();
                break;
            case HUDStatusOrigin::PreviewHide:
                if (!preview) {
                    return;
                }
                previewing = true;
                break;
            case HUDStatusOrigin::PreviewHideNoChange:
                // Leaves when the preview would change nothing: with a current range of 4, a
                // preview of 6 is shown and a preview of 4 is not.
                if (!preview || preview->gridMoveRange == current) {
                    return;
                }
                previewing = true;
                break;
            case HUDStatusOrigin::PreviewHideChange:
                // The opposite test: a preview of 4 against a current range of 4 is shown, and a
                // preview of 6 is not.
                if (!preview || preview->gridMoveRange != current) {
                    return;
                }
                previewing = true;
                break;
        }
    }
    if (previewing) {
        shown = preview->gridMoveRange;
    }
    if (useBar) {
        // The first figure is the current range in either case, as `shown` equals `current` unless
        // a preview is used. A current 4 with a previewed 6 passes 4, 6, 6, so the bar gets both
        // ends of the change, and the last argument tells it that this is a preview.
        bar->Create(labels, bounds, previewing ? current : shown, shown, shown, 0, maximum, previewing);
        return;
    }
    // This local is the text format and hides the member `format`, which is the number format.
    // That is why the FormatNumber calls below must write `this->format`. A preview equal to the
    // current range keeps the normal text format.
    auto format = text->textFormat;
    if (previewing && shown > current) {
        format = previewPositiveFormat;
    } else if (previewing && shown < current) {
        format = previewNegativeFormat;
    }
    std::string shownText = Text::Replace(text->Current(), "%m", FormatNumber(maximum, this->format));
    // The percentage follows the range shown, previewed or not: 6 of 8 gives 75. The bare "%"
    // again comes last, since it begins the other two codes.
    shownText = Text::Replace(shownText, "%p", FormatNumber(PercentOf(shown, maximum), percentFormat));
    shownText = Text::Replace(shownText, "%", FormatNumber(shown, this->format));
    labels.AddRange(text->LayOut(box, text->ReplaceSpecials(shownText, combatant), bounds, format));
}

}  // namespace QarnFramework
