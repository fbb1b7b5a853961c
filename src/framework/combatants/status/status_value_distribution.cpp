/*
 * Lets a player spend points on status values: one class counts the points a combatant has and
 * takes away the spent ones, the other turns a configured menu line into a GUI input.
 * GetValueInput builds the input, UpdateValueInput refreshes its limits from the number it now
 * shows, and SetNewValue writes that number to the combatant. Until SetNewValue runs, a choice
 * lives only in the input, which is why GetBounds can use the combatant's base value as the
 * starting point. Working out how many points were spent is left to the caller, who passes the
 * number to ConsumePoints.
 */
#include "framework/combatants/status/status_value_distribution.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/shortcut_helper.h"

namespace QarnFramework {

QARN_CLASS(StatusValueDistributionPoints, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(itemID, IdBy("itemType"));
    QARN_STORED(type, consume, useAllPoints, value, itemType, itemLevel, showFlyingText, showConsole);
    QARN_MEANS(type,
               "Where the points come from: a worked-out value, the experience status value `statusID`, or a count of "
               "the item `itemID`.");
    QARN_MEANS(statusID, "The experience status value whose amount is the points, with that kind.");
    QARN_MEANS(itemID, "The item, weapon, armour or currency whose count is the points, with the item kind.");
    QARN_MEANS(consume, "The points spent are taken away from where they came from.");
    QARN_MEANS(useAllPoints, "The distribution can only be accepted once every point is spent.");
    QARN_MEANS(value, "The number of points, with the value kind.");
    QARN_MEANS(itemType, "What kind of thing `itemID` is.");
    QARN_MEANS(itemLevel, "The level of the weapon or armour counted, with the item kind.");
    QARN_MEANS(showFlyingText, "Points used up show a flying text on the user.");
    QARN_MEANS(showConsole, "Points used up are told in the console.");
}

QARN_CLASS(StatusValueDistributionInput, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(type, canDecreaseStatus, useMinimum, minValue, useMaximum, maxValue, changeValue, ownNumberInput,
                numberInput);
    QARN_MEANS(type, "What the line is: a status value to raise, an accept button, or a cancel button.");
    QARN_MEANS(name, "The line's name in each language; \"%n\" is the status value's name.");
    QARN_MEANS(description, "The line's description in each language, with the codes of `name`.");
    QARN_MEANS(statusID, "The status value the line raises.");
    QARN_MEANS(canDecreaseStatus,
               "The value can be lowered below what it was when the distribution opened, down to its least.");
    QARN_MEANS(useMinimum, "The value cannot go below `minValue`.");
    QARN_MEANS(minValue, "The least the value can be, with `useMinimum`.");
    QARN_MEANS(useMaximum, "The value cannot go above `maxValue`.");
    QARN_MEANS(maxValue, "The most the value can be, with `useMaximum`.");
    QARN_MEANS(changeValue, "How much one step raises the value, for one point.");
    QARN_MEANS(ownNumberInput, "The line uses its own `numberInput` instead of the box's.");
    QARN_MEANS(numberInput, "Whether the value shows as a slider or buttons, with `ownNumberInput`.");
}

void StatusValueDistributionPoints::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Read after the base class, so a value under the key "showNotification" reaches
    // showFlyingText last and replaces what was loaded there.
    data->Get("showNotification", showFlyingText);
}

// Reads only the source that `type` selects, and gives 0 for a type that has no case. Nothing is
// taken here, so it can be called again while the menu is open.
int StatusValueDistributionPoints::GetAvailablePoints(Ref<Combatant> combatant) {
    switch (type) {
        case StatusValueDistributionPointsType::Value:
            return ToInt(value->GetValue(combatant, combatant));
        case StatusValueDistributionPointsType::Experience:
            return combatant->Status()->Get(statusID)->GetValue();
        case StatusValueDistributionPointsType::Item: {
            auto inventory = combatant->Inventory();
            // Money is held apart from the items, so currency is asked for by GetMoney and needs
            // no level.
            if (itemType == ItemDropType::Currency) {
                return inventory->GetMoney(itemID);
            }
            if (itemType == ItemDropType::Weapon) {
                return inventory->Weapons()->GetCount(itemID, itemLevel);
            }
            if (itemType == ItemDropType::Armor) {
                return inventory->Armors()->GetCount(itemID, itemLevel);
            }
            auto counted = ShortcutHelper::Create(itemType, itemID, itemLevel, 1);
            // A kind and id for which no shortcut can be created counts as 0 points.
            return counted.IsNull() ? 0 : inventory->GetCount(counted);
        }
    }
    return 0;
}

// Takes points from the source that GetAvailablePoints counted, so a new source kind has to be
// added to both methods. Points of the value kind are worked out rather than held, so they match
// neither branch and nothing is taken.
void StatusValueDistributionPoints::ConsumePoints(int points, Ref<Combatant> combatant) {
    if (points == 0 || !consume) {
        return;
    }
    if (type == StatusValueDistributionPointsType::Experience) {
        // The amount is negated because the call adds: 3 spent points are passed as -3. The
        // level-up check is off, so paying with experience does not ask for a new level.
        combatant->Status()->Get(statusID)->AddValueAccess(-points, /*isCritical=*/false, /*checkDeath=*/false,
                                                           /*checkLevelUp=*/false, /*ignoreBarrier=*/true,
                                                           showFlyingText, showConsole, {});
    } else if (type == StatusValueDistributionPointsType::Item) {
        auto inventory = combatant->Inventory();
        if (itemType == ItemDropType::Currency) {
            inventory->SubMoneyAccess(itemID, points, showFlyingText, showConsole);
        } else if (auto spent = ShortcutHelper::Create(itemType, itemID, itemLevel, points)) {
            // Weapons and armour come through here too; unlike the counting, the removal has no
            // branch of their own for them. The shortcut carries the spent number as its quantity,
            // and the same number is given as the amount to remove.
            inventory->RemoveAccess(spent, points, showFlyingText, showConsole);
        }
    }
}

// The lines of the distribution menu.

namespace {

const std::string& DistributionText(const List<std::string>& texts) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kEmpty;
    const int language = Qarn::Game()->Language();
    // A language without a text of its own gives the empty string: with two texts, languages 0 and
    // 1 are served and language 2 is not.
    return language >= 0 && language < texts.Count() ? texts[language] : kEmpty;
}

}  // namespace

std::string StatusValueDistributionInput::ReplaceTexts(const std::string& text, Ref<Combatant> combatant) const {
    // A button has no status value, so its codes are blanked before statusID could be looked up.
    if (type != StatusValueInputType::StatusValue) {
        return Text::Replace(text, {{"%n", ""}, {"%d", ""}, {"%i", ""}});
    }
    auto setting = combatant->Status()->Get(statusID)->Setting();
    return Text::Replace(
        text, {{"%n", setting->GetName()}, {"%d", setting->GetDescription()}, {"%i", setting->GetIconTextCode()}});
}

// Works out two ranges. The minimum and maximum are the full range of the line; realMinimum and
// realMaximum are how far the player can move right now. `value` is the number shown in the input,
// not necessarily the one stored on the combatant, and availablePoints is what is still unspent at
// that number.
StatusValueDistributionInput::Bounds StatusValueDistributionInput::GetBounds(Ref<Combatant> combatant, int value,
                                                                             bool canDecrease, int availablePoints) {
    auto status = combatant->Status()->Get(statusID);
    Bounds bounds;
    bounds.minimum = status->GetMinValue();
    if (useMinimum && minValue) {
        // A line can only narrow the status value's own range: with an own minimum of 1, a
        // minValue of 5 gives 5, while a minValue of -5 leaves 1. The maximum works the same way
        // with std::min.
        bounds.minimum = std::max(bounds.minimum, ToInt(minValue->GetValue(combatant, combatant)));
    }
    bounds.maximum = status->GetMaxValue();
    if (useMaximum && maxValue) {
        bounds.maximum = std::min(bounds.maximum, ToInt(maxValue->GetValue(combatant, combatant)));
    }
    // A step of 0 or less becomes 1, so a point always buys something.
    bounds.change = std::max(ToInt(changeValue->GetValue(combatant, combatant)), 1);
    // The combatant is not changed while the menu is open, so its base value is still the one from
    // the opening and serves as the floor for lines that may only raise.
    bounds.realMinimum = canDecreaseStatus ? bounds.minimum : status->GetBaseValue();
    bounds.canDecrease = canDecreaseStatus || canDecrease;
    // Each unspent point allows one more step. A value of 10 with 3 points and a step of 2 reaches
    // 16, or 15 if that is the maximum. After one step the value is 12 with 2 points left, which
    // gives 16 again, so the ceiling stays put as points are spent.
    bounds.realMaximum = std::min(bounds.maximum, value + availablePoints * bounds.change);
    return bounds;
}

// Builds the input for this line. The two button kinds use only the texts and their own accept or
// cancel flag; bounds and points matter for status value lines alone.
Ref<BaseValueInput> StatusValueDistributionInput::GetValueInput(Ref<Combatant> combatant, bool enableTooltip,
                                                                bool canDecrease, bool canIncrease, int availablePoints,
                                                                bool canAccept, bool canCancel) {
    const std::string label = ReplaceTexts(DistributionText(name), combatant);
    const std::string info = ReplaceTexts(DistributionText(description), combatant);
    if (type != StatusValueInputType::StatusValue) {
        auto button = Make<ButtonValueInput>(label, info);
        button->SetActive(type == StatusValueInputType::Accept ? canAccept : canCancel);
        return button;
    }
    auto status = combatant->Status()->Get(statusID);
    // The base value is offered for editing because SetNewValue writes the base value back.
    const int value = status->GetBaseValue();
    const Bounds bounds = GetBounds(combatant, value, canDecrease, availablePoints);
    // An empty reference is passed for the number settings unless the line has its own.
    auto input = Make<IntValueInput>(value, bounds.minimum, bounds.maximum, bounds.change, label, info,
                                     ownNumberInput ? numberInput : Ref<NumberInputSettings>());
    input->SetMinMax(bounds.minimum, bounds.realMinimum, bounds.canDecrease, bounds.maximum, bounds.realMaximum,
                     canIncrease);
    if (enableTooltip) {
        input->tooltipContent = status->Setting();
    }
    return input;
}

// Refreshes an input made by GetValueInput after points were spent or given back, without
// replacing it. An input whose class does not fit the line's type is left as it is.
void StatusValueDistributionInput::UpdateValueInput(Ref<BaseValueInput> input, Ref<Combatant> combatant,
                                                    bool canDecrease, bool canIncrease, int availablePoints,
                                                    bool canAccept, bool canCancel) {
    if (auto button = As<ButtonValueInput>(input)) {
        if (type != StatusValueInputType::StatusValue) {
            button->SetActive(type == StatusValueInputType::Accept ? canAccept : canCancel);
        }
        return;
    }
    auto number = As<IntValueInput>(input);
    if (!number || type != StatusValueInputType::StatusValue) {
        return;
    }
    // Uses the number in the input, since the player may have moved it away from the combatant's
    // base value.
    const Bounds bounds = GetBounds(combatant, number->value, canDecrease, availablePoints);
    // The step is set again because changeValue is evaluated anew on each call and may have a
    // different result by now.
    number->SetChange(bounds.change);
    number->SetMinMax(bounds.minimum, bounds.realMinimum, bounds.canDecrease, bounds.maximum, bounds.realMaximum,
                      canIncrease);
}

// Commits the chosen number to the combatant; button lines have nothing to commit. No bounds are
// checked here, so the number is taken as the input holds it.
void StatusValueDistributionInput::SetNewValue(Ref<BaseValueInput> input, Ref<Combatant> combatant) {
    auto number = As<IntValueInput>(input);
    if (type != StatusValueInputType::StatusValue || !number) {
        return;
    }
    auto status = combatant->Status()->Get(statusID);
    // The base value is set first, then the value itself gets the same number. Only the second
    // call asks for the flying text and the console line.
    status->SetBaseValueAccess(number->value);
    status->SetValueAccess(number->value, /*isCritical=*/false, /*ignoreBarrier=*/false, /*showFlyingText=*/true,
                           /*showConsole=*/true, {});
}

}  // namespace QarnFramework
