#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/choices/choices_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// An extra button at the start or the end of a list of choices.
class BaseAddButton : public BaseData {
    QARN_DECLARE(BaseAddButton);

public:
    AddButtonType type = AddButtonType::None;
    bool useCustomButton = false;
    Ref<ContentButton> customButton;

    bool None() const { return type == AddButtonType::None; }
    bool First() const { return type == AddButtonType::First; }
    bool Last() const { return type == AddButtonType::Last; }

    /// `layout` may be absent.
    Ref<ChoiceContent> GetButton(Ref<ContentLayout> layout);
    void AddButton(Ref<ContentLayout> layout, List<Ref<ChoiceContent>>& choices);

    /// Adds the button, and `action` at the same place of the parallel list.
    template <class T>
    void AddButton(Ref<ContentLayout> layout, List<Ref<ChoiceContent>>& choices, List<T>& actions,
                   std::type_identity_t<T> action = {}) {
        AddButton(layout, choices);
        if (First()) {
            actions.Insert(0, action);
        } else if (Last()) {
            actions.Add(action);
        }
    }

    /// Among indices, the button's action is -1.
    void AddButton(Ref<ContentLayout> layout, List<Ref<ChoiceContent>>& choices, List<int>& actions) {
        AddButton<int>(layout, choices, actions, -1);
    }

    /// Reads the older form: two flags under keys of the owner's.
    void DataUpgrade(Ref<DataObject> data, const std::string& addKey, const std::string& firstKey);

private:
    virtual Ref<ContentButton> DefaultButton() = 0;
};

/// A back button.
class AddBackButton : public BaseAddButton {
    QARN_DECLARE(AddBackButton);

public:
    /// Adds a back entry to a battle menu.
    void AddMenuItem(Ref<ContentLayout> layout, List<Ref<BMItem>>& items);

private:
    Ref<ContentButton> DefaultButton() override;
};

/// A cancel button.
class AddCancelButton : public BaseAddButton {
    QARN_DECLARE(AddCancelButton);

private:
    Ref<ContentButton> DefaultButton() override;
};

/// An unequip button.
class AddUnequipButton : public BaseAddButton {
    QARN_DECLARE(AddUnequipButton);

public:
    bool UnequipFirst() const { return First(); }
    bool UnequipLast() const { return Last(); }

private:
    Ref<ContentButton> DefaultButton() override;
};

}  // namespace QarnFramework
