/*
 * Provides a box content and a controller that record what the framework does with them, so that
 * tests can compare it with what they expect. The content lays itself out once, offers one button
 * on either interface and passes clicks to its controller as choice 0. The controller turns each
 * notice into a line of text in `seen`, which tests search for entries such as "chose 0 in
 * Message". The public flags steer the answers that both give, and those about layout must be set
 * before the box opens.
 */
#pragma once

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_helper.h"

namespace QarnFramework {

/// A controller that writes down what its boxes tell it.
class ProbeChoice : public Managed, public virtual IChoice {
    QARN_DECLARE(ProbeChoice);

public:
    // Entries stand in the order of arrival and name the box by its ToString(). Nothing here
    // empties the list, so a test that looks at one phase has to clear it itself.
    List<std::string> seen;
    List<std::string> drawn;  ///< The boxes in the order of their last repaints.
    bool handlesTick = false;
    // Answers for OK and Cancel alike; a test cannot show one without the other through this flag.
    bool showButtons = false;

    bool ShowOKButton(Ref<GUIBox> /*origin*/) override { return showButtons; }
    bool ShowCancelButton(Ref<GUIBox> /*origin*/) override { return showButtons; }

    // Leaves no entry in `seen`, unlike UnfocusedTick, so the list is not flooded while a box has
    // the focus.
    bool Tick(Ref<GUIBox> /*origin*/) override { return handlesTick; }
    bool UnfocusedTick(Ref<GUIBox> /*origin*/) override {
        seen.Add("unfocused tick");
        return false;
    }
    void FocusGained(Ref<GUIBox> origin) override { seen.Add("focus " + origin->ToString()); }
    void FocusLost(Ref<GUIBox> origin) override { seen.Add("lost " + origin->ToString()); }
    void OutOfBoxClick(Ref<GUIBox> origin) override { seen.Add("outside " + origin->ToString()); }
    void Closed(Ref<GUIBox> origin) override { seen.Add("closed " + origin->ToString()); }
    void ChoiceSelected(int index, Ref<GUIBox> origin) override {
        seen.Add("chose " + ToString(index) + " in " + origin->ToString());
    }
};

/// A content with one button, which it lays out once and whose click it reports. It types when typing is on.
class ProbeContent : public GUIBoxContent {
    QARN_DECLARE(ProbeContent);

public:
    // In coordinates of the content panel: x from 20 to 120, y from 20 to 50.
    Rect button{20, 20, 100, 30};
    // Counts the runs of Init that got past the check for new content, not its calls.
    int layouts = 0;
    int unregistered = 0;
    bool takesClicks = true;
    // Read in Init while the content is new, so setting it on a box that is already laid out has
    // no effect.
    bool withButtons = false;
    Ref<IContentSimple> tooltip;  ///< What the content shows a tooltip of, wherever the pointer is.

    // The mark for new content makes this run once: the first call lays out and clears the mark,
    // later calls return at once. Text typing therefore also starts just once per new content.
    void Init(Ref<GUIBox> owner) override {
        if (!NewContent()) {
            return;
        }
        layouts++;
        contentBounds = Rect(0, 0, owner->bounds.width, owner->bounds.height);
        SetNewContent(false);
        if (withButtons) {
            CalculateButtons();
        }
        StartTextTyping();
    }
    void ShowWindow() override {
        // Immediate interfaces call this for layout and input events too. Counting repaints alone
        // gives one entry for each time the box is really drawn.
        if (auto probe = As<ProbeChoice>(controlInterface); probe && Engine::ImmediateGUI::IsRepaint()) {
            probe->drawn.Add(box->ToString());
        }
        // Button comes first in the condition because it also draws: the button appears without a
        // controller too, and its click then goes nowhere.
        if (box->Button(button, /*showButton=*/true, 0) && controlInterface) {
            controlInterface->ChoiceSelected(0, box);
        }
    }
    /// On the retained interface the button is a widget of the content panel.
    void CreateNewUI() override {
        auto parent = UpdatePanel();
        auto object = UIHelper::CreateBaseObject("Button", button, parent);
        object->AddComponent<Engine::ImageWidget>();
        auto widget = object->AddComponent<Engine::ButtonWidget>();
        widget->Clicked() += Bind(this, [this] {
            // Looked up at the time of the click, so a controller that is set or removed after the
            // widget was built is respected.
            if (controlInterface) {
                controlInterface->ChoiceSelected(0, box);
            }
        });
        box->uiComponent->AddNoModel(RectangleTransform::Of(object));
    }
    void Tick() override {
        GUIBoxContent::Tick();
        IsInterfaceTick();
        // Typing advances from the tick, which is why tests can count typed characters in steps.
        TextTypingTick({});
    }
    void UnregisterChanges() override { unregistered++; }
    void OkPressed(bool /*fireOnClick*/) override { Tell("ok"); }
    void CancelPressed(bool /*fireOnClick*/) override { Tell("cancel"); }
    void Tell(const std::string& what) {
        // Without a controller, or with one of another class, the notice is dropped.
        if (auto probe = As<ProbeChoice>(controlInterface)) {
            probe->seen.Add(what);
        }
    }
    Ref<IContentSimple> GetTooltip(Vector2 /*position*/) override { return tooltip; }
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override {
        // Set before the return, so it holds even when `takesClicks` is false and the base class
        // is not asked. A content that refuses clicks lets them reach a box behind it.
        toForeground = true;
        return takesClicks && GUIBoxContent::CheckClick(position, releasedAfter, clickConsumed, toForeground);
    }

    using GUIBoxContent::AdjustVerticalContentPosition;
    using GUIBoxContent::IsInterfaceTick;
    using GUIBoxContent::TextTypingFinished;
    // These open protected state of the base class to the tests for reading.
    Rect ContentBounds() const { return contentBounds; }
    Ref<ChoiceContent> Ok() const { return ok; }
    Ref<ChoiceContent> Cancel() const { return cancel; }
    int Typed() const { return typing.index; }
    bool IsTyping() const { return typing.isTyping; }
};

}  // namespace QarnFramework
