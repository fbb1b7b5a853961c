/*
 * Declares the two data records behind a menu for spending points on status values: where the
 * points come from, and what each line of the menu offers. A caller reads the available points,
 * builds one input per line, updates the inputs as points move, and finally stores the new values
 * and consumes the points. Neither record keeps the running state of a distribution, so the caller
 * passes the combatant and the points left into each call.
 */
#pragma once

#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// Where the points come from that a player spends on status values.
class StatusValueDistributionPoints : public BaseData {
    QARN_DECLARE(StatusValueDistributionPoints);

public:
    StatusValueDistributionPointsType type = StatusValueDistributionPointsType::Experience;
    bool consume = true;
    // Not read by the methods of this class; whoever decides the canAccept flag has to honour it.
    bool useAllPoints = false;
    // Read only for the value kind, where it is evaluated each time the points are counted.
    Ref<FloatValue> value = Make<FloatValue>();
    int statusID = 0;
    ItemDropType itemType = ItemDropType::Item;
    int itemID = 0;
    // Passed along for every item kind except currency.
    int itemLevel = 1;
    bool showFlyingText = false;
    bool showConsole = false;

    void SetData(Ref<DataObject> data) override;
    int GetAvailablePoints(Ref<Combatant> combatant);
    void ConsumePoints(int points, Ref<Combatant> combatant);
};

/// One line of the menu in which points are spent: a status value or a button.
class StatusValueDistributionInput : public BaseData {
    QARN_DECLARE(StatusValueDistributionInput);

public:
    StatusValueInputType type = StatusValueInputType::StatusValue;
    List<std::string> name = PerLanguage("%n");
    List<std::string> description = PerLanguage();
    int statusID = 0;
    bool canDecreaseStatus = false;
    bool useMinimum = false;
    // Empty by default. GetBounds needs both useMinimum and a value here before it applies the
    // limit; maxValue follows the same rule.
    Ref<FloatValue> minValue;
    bool useMaximum = false;
    Ref<FloatValue> maxValue;
    // Has a default, since GetBounds evaluates it without testing for an empty reference.
    Ref<FloatValue> changeValue = Make<FloatValue>(1.0f);
    bool ownNumberInput = false;
    Ref<NumberInputSettings> numberInput;

    Ref<BaseValueInput> GetValueInput(Ref<Combatant> combatant, bool enableTooltip, bool canDecrease, bool canIncrease,
                                      int availablePoints, bool canAccept, bool canCancel);
    void UpdateValueInput(Ref<BaseValueInput> input, Ref<Combatant> combatant, bool canDecrease, bool canIncrease,
                          int availablePoints, bool canAccept, bool canCancel);
    void SetNewValue(Ref<BaseValueInput> input, Ref<Combatant> combatant);

private:
    /// The range of the status value, and what the points left allow of it.
    struct Bounds {
        // Ends of the full range, after the line's own limits are applied.
        int minimum = 0;
        int maximum = 0;
        // Ends of what can be reached now, given the unspent points and whether lowering is
        // allowed.
        int realMinimum = 0;
        int realMaximum = 0;
        // How far one point moves the value; GetBounds keeps it at 1 or more.
        int change = 1;
        bool canDecrease = false;
    };

    std::string ReplaceTexts(const std::string& text, Ref<Combatant> combatant) const;
    Bounds GetBounds(Ref<Combatant> combatant, int value, bool canDecrease, int availablePoints);
};

}  // namespace QarnFramework
