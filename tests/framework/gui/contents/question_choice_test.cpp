/*
 * Asks yes-or-no questions in a GUI box, answers them by key or closes the box from outside, and
 * checks what the callback hears. Most tests follow one cycle: `Show()` with a recording callback,
 * two steps for the box to open, a key press or a close, then `Settle()` before `answers` is read,
 * since the answer is looked at only after the box has closed. The rest check how codes in the
 * message are filled in and how older data is read.
 */
#include "framework/gui/contents/question_choice.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/dialogues/quantity_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class QuestionChoiceTest : public FrameworkTest {
protected:
    QuestionChoiceTest() { Start(); }

    /// A callback that writes down each answer.
    QuestionClosed Recording() {
        // The callback captures the fixture, so it must not be called after the test has ended.
        return Bind(Qarn::Core(), [this](bool accepted) { answers.Add(accepted ? "yes" : "no"); });
    }

    // Null when no box has the focus or when the focused box holds another kind of content.
    static Ref<DialogueContent> Shown() {
        auto focus = Qarn::GUI()->Focus();
        return focus ? As<DialogueContent>(focus->Content()) : Ref<DialogueContent>();
    }

    // The move at 20 keeps the input running well past the press at 0, which leaves the box time
    // to react.
    void Press(const std::string& key) { PlayInput("0 press " + key + "\n20 move 0 0"); }

    /// Lets the question's box finish closing.
    void Settle() { StepSeconds(1); }

    static Ref<QuestionChoice> WithButtons() {
        auto question = Make<QuestionChoice>();
        question->choiceSettings->useChoice = true;
        question->choiceSettings->yesButton = Make<ContentButton>("Ja");
        question->choiceSettings->noButton = Make<ContentButton>("Nein");
        return question;
    }

    List<std::string> answers;
};

TEST_F(QuestionChoiceTest, OnlyTheFirstAnswerAccepts) {
    struct Case {
        bool buttons;
        const char* keys;
        const char* answer;
    };
    // With buttons, yes comes first, so Return alone accepts and Down moves to no before Return
    // takes it. The cancel key declines with and without buttons. Comparing the whole list also
    // proves that the callback ran just once.
    for (auto [buttons, keys, answer] : {
             Case{false, "Return", "yes"},
             Case{false, "RightControl", "no"},
             Case{true, "Return", "yes"},
             Case{true, "Down Return", "no"},
             Case{true, "RightControl", "no"},
         }) {
        auto question = buttons ? WithButtons() : Make<QuestionChoice>();
        answers.Clear();
        question->Show("1", Recording());
        Step(2);
        EXPECT_TRUE(question->IsOpen());
        for (const auto& key : Text::Split(keys, ' ')) {
            Press(key);
        }
        Settle();
        EXPECT_EQ(answers, List<std::string>{answer}) << keys << (buttons ? " with buttons" : "");
        EXPECT_FALSE(question->IsOpen());
    }
}

TEST_F(QuestionChoiceTest, AQuestionClosedWithoutAnAnswerDeclinesEvenAfterAYes) {
    auto question = Make<QuestionChoice>();
    question->Show("3", Recording());
    Step(2);
    Press("Return");
    Settle();
    question->Show("3", Recording());
    Step(2);
    // Something else closes the box: the earlier yes must not delete the save a second time.
    Qarn::GUI()->Focus()->InitOut();
    Settle();
    EXPECT_EQ(answers, (List<std::string>{"yes", "no"}));

    question->Show("3", Recording());
    Step(2);
    // `Close()` without any key press counts as a no as well.
    question->Close();
    Settle();
    EXPECT_EQ(answers.Last(), "no");
}

TEST_F(QuestionChoiceTest, ACallbackThatAsksAgainKeepsItsNewCallback) {
    auto question = Make<QuestionChoice>();
    // The callback shows the same question again from within its own call. The new callback must
    // outlast the first one's return: the first Return gives "first yes", the second reaches
    // `Recording()` and gives "yes". Clearing the stored callback after the call instead of before
    // it would lose the second answer.
    QuestionClosed again = Bind(
        Qarn::Core(),
        [this](Ref<QuestionChoice> question, bool accepted) {
            answers.Add(accepted ? "first yes" : "first no");
            EXPECT_FALSE(Qarn::GUI()->FocusBlocked()) << "the focus is free before the callback runs";
            question->Show("again", Recording());
        },
        question);
    question->Show("once", again);
    Step(2);
    EXPECT_TRUE(Qarn::GUI()->FocusBlocked());
    Press("Return");
    Settle();
    EXPECT_TRUE(question->IsOpen());
    Press("Return");
    Settle();
    EXPECT_EQ(answers, (List<std::string>{"first yes", "yes"}));
}

TEST_F(QuestionChoiceTest, AQuestionAskedAgainWhileOpenTakesItsBoxOver) {
    // Goes through the live objects instead of asking the focus, so a box left open behind the
    // focused one is counted too. Boxes that are alive but no longer registered are not.
    auto openBoxes = [] {
        int open = 0;
        for (auto object : Heap::LiveObjects()) {
            auto box = As<GUIBox>(object);
            open += box && box->Registered();
        }
        return open;
    };
    auto question = WithButtons();
    question->message = {"Spielstand % löschen?"};
    question->Show("1", Recording());
    Step(2);
    // Asked with no answer to the first question, whose callback therefore never runs.
    question->Show("2", Recording());
    Step(2);
    EXPECT_EQ(openBoxes(), 1) << "the first box is not left behind";
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->Message(), "Spielstand 2 löschen?");
    Press("Return");
    Settle();
    EXPECT_EQ(answers, List<std::string>{"yes"}) << "one question, one answer";
    EXPECT_EQ(openBoxes(), 0);
    EXPECT_FALSE(Qarn::GUI()->FocusBlocked());
}

TEST_F(QuestionChoiceTest, EveryPercentOfTheTextsShowsTheInfo) {
    auto question = Make<QuestionChoice>();
    question->useTitle = true;
    question->title = {"Spielstand %"};
    question->message = {"Spielstand % löschen? (%)"};
    question->Show("4", Recording());
    Step(2);
    EXPECT_EQ(Shown()->Message(), "Spielstand 4 löschen? (4)");
    // A text without a percent sign is shown as it stands, and the next `Show()` picks up the
    // changed message.
    question->message = {"Wirklich löschen?"};
    question->Close();
    Settle();
    question->Show("4", Recording());
    Step(2);
    EXPECT_EQ(Shown()->Message(), "Wirklich löschen?");
}

TEST_F(QuestionChoiceTest, AContentQuestionFillsWhatItsContentHas) {
    auto question = Make<ContentQuestionChoice>();
    // Some codes begin with others: `%lvl` with `%l`, and all of them with the bare `%`. The
    // longer ones have to be matched first, or remains such as "vl" would show up in the text.
    question->message = {"%n (%sn): %d%tn%lvl%l [%]"};
    question->Show(Make<DummyContentSimple>("Feuerball", "Feuer", "heiß", "", nullptr), Recording(), {});
    Step(2);
    EXPECT_EQ(Shown()->Message(), "Feuerball (Feuer): heiß []") << "a plain content has no type, level or info";
}

TEST_F(QuestionChoiceTest, AQuantityQuestionShowsTheTradeAndPreviewsItWhileItHasTheFocus) {
    auto question = Make<QuantityQuestionChoice>();
    question->message = {"%q für %t: %cis übrig, %cia vorher; %qis, %qia, %qi von %qm"};
    auto trade = Make<QuantityData>(Ref<Combatant>(), /*inPause=*/false, Ref<IQuantityCallback>(), Ref<IShortcut>(),
                                    /*maxQuantity=*/9, /*availableQuantity=*/5, /*currencyID=*/0,
                                    /*availableCurrency=*/100, /*price=*/10, QuantitySelectionMode{}, AddQuantity{},
                                    RemoveQuantity{});
    trade->quantity = 3;
    question->Show(trade, Recording());
    Step(2);
    // Three at a price of 10 cost 30. Of the currency, 100 - 30 = 70 is `%cis` and 100 + 30 = 130
    // is `%cia`; of the quantity, 5 - 3 = 2 is `%qis` and 5 + 3 = 8 is `%qia`, with `%qi` the 5
    // itself and `%qm` the maximum of 9.
    EXPECT_EQ(Shown()->Message(), "3 für 30: 70 übrig, 130 vorher; 2, 8, 5 von 9");
    EXPECT_TRUE(Qarn::GUI()->Tooltip()->Preview());
    question->FocusLost(nullptr);
    EXPECT_FALSE(Qarn::GUI()->Tooltip()->Preview());
    question->Close();
    Settle();
    EXPECT_EQ(answers, List<std::string>{"no"}) << "closing the shop declines the trade";
}

TEST_F(QuestionChoiceTest, OlderDataKeptTheButtonsBesideTheQuestion) {
    auto data = Make<DataObject>();
    data->Set("useChoice", true);
    auto yes = Make<DataObject>();
    yes->Set("name", std::string("Ja"));
    // The older form keeps the button as a list of objects directly in the question's data.
    // Reading moves it into `choiceSettings`, and a button the data lacks stays null.
    data->Set("yesButton", List<Ref<DataObject>>{yes});
    auto question = Make<QuestionChoice>();
    question->SetData(data);
    ASSERT_TRUE(question->choiceSettings->useChoice);
    ASSERT_TRUE(question->choiceSettings->yesButton);
    EXPECT_FALSE(question->choiceSettings->noButton);
}

}  // namespace
}  // namespace QarnFramework
