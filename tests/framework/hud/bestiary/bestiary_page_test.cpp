/*
 * Checks what a bestiary page displays of a combatant as knowledge about it grows, first through
 * the texts of its labels and then through drawn pictures. A fixture templated on its base class
 * serves both kinds of test: its constructor stores the settings, SetUp gives the wolf its status
 * and a blank bestiary entry, and Open puts a page in a GUI box. Tests then change the bestiary,
 * the page or the box, let some frames pass with Step, and read the result back through Shown or
 * Picture. The page and box members are shared state that Open fills, so Shown needs a page to
 * exist first.
 */
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/bestiary/bestiary_hud_content.h"
#include "framework/hud/combatant/attribute_status_parts.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/hud/elements/status_effect_hud.h"
#include "framework/hud/elements/status_value_hud.h"
#include "framework/journal/bestiary/bestiary_test.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {

/// Writes down what the page's keys reach.
class PageChoiceLog : public Managed, public virtual IChoice {
    QARN_DECLARE(PageChoiceLog);

public:
    // Kept in the order of arrival, because a test compares the whole list and so checks order as
    // well as content.
    List<std::string> calls;

    void ChoiceSelected(int index, Ref<GUIBox>) override { calls.Add("selected " + std::to_string(index)); }
    void Canceled(Ref<GUIBox>) override { calls.Add("canceled"); }
};

QARN_CLASS(PageChoiceLog, Managed) {}

namespace {

/// The wolf with 60 of 80 health, fire 100 and soft hide 100 by default, under a poison, shown on a bestiary page
/// of four elements: its health, its fire, its soft hide and its effects.
template <class Base>
class BestiaryPageFixture : public Base {
protected:
    BestiaryPageFixture() {
        // The place in the stored list is the ID: the maximum becomes 0 and health 1. That is why
        // health names 0 as its maxStatusID, and why SetUp and Elements address health as 1.
        // Swapping the entries would break all three.
        auto maximum = Make<StatusValueSetting>("Health max");
        maximum->maxValue = 9999;
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        health->maxStatusID = 0;
        this->SetEntries(SettingsKind::StatusValuesSettings, {maximum->GetData(), health->GetData()});
        auto kind = Make<DataObject>();
        kind->Set("noStatusDevelopment", true);
        // One start value for each status value, in ID order: 80 for the maximum and 0 for health,
        // which SetUp later brings to 60.
        kind->Set("startValue", List<int>{80, 0});
        this->SetEntries(SettingsKind::CombatantsSettings, {kind});
        auto effects = Make<StatusEffectsSettings>();
        effects->data = {Make<StatusEffectSetting>("Poison")};
        this->SetData(SettingsKind::StatusEffectsSettings, effects);
        auto boxes = Make<GUIBoxesSettings>();
        auto box = Make<GUIBoxSetting>();
        box->boxBounds = Rect(300, 200, 900, 400);
        boxes->data = {box};
        this->SetData(SettingsKind::GUIBoxesSettings, boxes);
    }

    // The order matters: the base prepares the wolf, then its status is initialised and reset,
    // then the start values are applied. The 60 is written after those steps so that they don't
    // replace it.
    void SetUp() override {
        Base::SetUp();
        auto status = this->wolf->Status();
        status->Init(1);
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
        status->Get(1)->SetValue(60, /*isCritical=*/false, /*ignoreBarrier=*/false, /*showFlyingText=*/false,
                                 /*showConsole=*/false, {});
        status->Effects()->Add(0, this->wolf, {}, /*force=*/true, /*isAuto=*/false, {}, {}, {});
        this->Bestiary()->AddBlank(this->wolf, {}, /*ignoreNoEntry=*/false);
        this->wolf->FindBestiaryEntry();
        this->Announced();
    }

    // Builds new objects on every call, so a test can alter an element it took from here without
    // touching those of a page already open. The order is relied on: index 0 is health.
    static List<Ref<HUDStatus>> Elements() {
        auto health = Make<HUDStatus>();
        health->type = HUDStatusType::StatusValue;
        health->status = Make<StatusValueHUD>();
        health->status->listValues = StatusValueListType::No;
        health->status->statusID = 1;
        health->status->text->text = {"%n %"};
        auto fire = Make<HUDStatus>();
        fire->type = HUDStatusType::AttackAttribute;
        fire->atkAttr = Make<AtkAttrHUD>();
        fire->atkAttr->text->text = {"%n %"};
        auto hide = Make<HUDStatus>();
        hide->type = HUDStatusType::DefenceAttribute;
        hide->defAttr = Make<DefAttrHUD>();
        hide->defAttr->text->text = {"%n %"};
        auto effect = Make<HUDStatus>();
        effect->type = HUDStatusType::StatusEffect;
        effect->effect = Make<StatusEffectHUD>();
        auto cell = Make<StatusEffectLabel>();
        cell->text->text = {"%n"};
        effect->effect->content = {cell};
        List<Ref<HUDStatus>> elements;
        for (auto element : {health, fire, hide, effect}) {
            element->bounds->height = 60;
            element->bounds->adjustHeight = false;
            // Each below the one before.
            if (!elements.IsEmpty()) {
                // The first element has no predecessor to hang on, so it keeps its own anchor; the
                // list is still empty when it gets here.
                element->bounds->useLastElement = true;
                element->bounds->relativeTo = AnchorPoint::LowerLeft;
            }
            elements.Add(element);
        }
        return elements;
    }

    /// Opens a box with the wolf's page.
    Ref<BestiaryHUDContent> Open(Ref<IChoice> choice = {}) {
        // Without an argument, the choice is null and the page has nobody to report its keys to.
        page = Make<BestiaryHUDContent>(this->wolf, "Wolf", -1, choice, Elements(), 0, /*showOkCancel=*/false);
        box = Qarn::GUIBoxes()->Create(0);
        box->SetContent(page);
        // The content is set before the box opens, and the two steps that follow give the page
        // time to be laid out, so callers can read it as soon as this returns.
        box->InitIn();
        this->Step(2);
        return page;
    }

    // Descends into tooltip groups, whose labels lie one level deeper, and skips labels that are
    // neither groups nor texts. The separator goes before a text when something has already been
    // gathered: "Health 60" and "Fire 100" become "Health 60|Fire 100".
    static void Collect(const List<Ref<BaseLabel>>& labels, std::string& all) {
        for (auto label : labels) {
            if (auto group = As<TooltipLabel>(label)) {
                Collect(group->label, all);
            } else if (auto text = As<TextLabel>(label)) {
                all += (all.empty() ? "" : "|") + text->text;
            }
        }
    }

    /// The texts of the laid-out page.
    std::string Shown() const {
        // Stays empty when nothing is laid out, which is what a page without a combatant is
        // expected to give.
        std::string all;
        for (auto laid : page->LaidOut()) {
            Collect(laid->label, all);
        }
        return all;
    }

    /// Learns everything but the hide through the battle moments.
    void LearnAllButTheHide() {
        this->Bestiary()->Encounter(this->wolf);
        this->Bestiary()->SetAttackAttribute(this->wolf, 0, 0);
        // The page is recalculated and stepped here so that a caller can read the new texts or
        // take a picture straight away.
        page->Recalculate();
        this->Step(2);
        this->Announced();
    }

    Ref<BestiaryHUDContent> page;
    Ref<GUIBox> box;
};

using BestiaryPageTest = BestiaryPageFixture<BestiaryTest>;

TEST_F(BestiaryPageTest, APageShowsOnlyWhatTheBestiaryHasLearned) {
    Open();
    EXPECT_EQ(Shown(), "Health ???|Fire ???|Soft ???|Poison") << "effects are never hidden";
    LearnAllButTheHide();
    EXPECT_EQ(Shown(), "Health 60|Fire 100|Soft ???|Poison");
    // With the bestiary ignored, the page shows the real values, so the soft hide reads 100
    // although it was never learned.
    page->SetUseBestiaryInfo(false);
    page->Recalculate();
    Step(2);
    EXPECT_EQ(Shown(), "Health 60|Fire 100|Soft 100|Poison");
}

TEST_F(BestiaryPageTest, TheKeysOfThePageReachItsChoiceUnlessTheBoxDisablesChoices) {
    auto log = Make<PageChoiceLog>();
    Open(log);
    // The selected index is what the choice receives on accept, hence "selected 2" in the log.
    page->SetSelection(2);
    PlayInput("0 press Return\n5 press RightControl\n10 move 0 0");
    EXPECT_EQ(log->calls, (List<std::string>{"selected 2", "canceled"}));
    // The count stays at the two calls from before, so the second Return added nothing.
    box->disableChoice = true;
    PlayInput("0 press Return\n5 move 0 0");
    EXPECT_EQ(log->calls.Count(), 2) << "accept does nothing with choices disabled";
    // Closing takes time, so a second passes before the page is asked for its combatant.
    box->InitOut();
    StepSeconds(1);
    EXPECT_FALSE(page->Combatant()) << "a closed page lets go of its combatant";
}

TEST_F(BestiaryPageTest, AnotherPageOfTheSameCombatantIsLaidOutAnew) {
    Open();
    auto health = Elements()[0];
    health->status->text->text = {"HP %"};
    page->Update(wolf, "Wolf", -1, {}, {health}, 0);
    Step(2);
    EXPECT_EQ(Shown(), "HP ???");
    page->Update({}, "", -1, {}, {}, 0);
    Step(2);
    EXPECT_EQ(Shown(), "");
}

/// The same page drawn for real, on either interface.
class BestiaryPagePictureTest : public BestiaryPageFixture<PictureTest<BestiaryTest>>,
                                public testing::WithParamInterface<GUISystemType> {
protected:
    // The interface is picked in the constructor, so it is settled before SetUp builds the wolf's
    // state and opens the window.
    BestiaryPagePictureTest() { DrawOn(GetParam()); }

    void SetUp() override {
        BestiaryPageFixture::SetUp();
        OpenWindow("Bestiary page");
    }

    Ref<Engine::Texture> Picture(const std::string& name) {
        // The prefix keeps the two interfaces from sharing a picture name, as in
        // "retained-bestiary-page-learned" and "immediate-bestiary-page-learned". The qualified
        // call reaches the base method; an unqualified one would call this method again.
        return PictureTest::Picture((GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-") + name);
    }
};

TEST_P(BestiaryPagePictureTest, LearningFillsInTheValuesOfThePage) {
    Open();
    const auto unknown = Picture("bestiary-page-unknown");
    LearnAllButTheHide();
    const auto learned = Picture("bestiary-page-learned");
    EXPECT_GT(DifferingPixels(unknown, learned), 0) << "the learned values are drawn";
}

TEST_P(BestiaryPagePictureTest, AnElementWithoutLabelsStillDrawsItsFrame) {
    if (GetParam() == GUISystemType::NewUI) {
        GTEST_SKIP() << "the test skins have no model for an element's frame";
    }
    auto hidden = Elements()[0];
    // The wolf fails this requirement, so the element is laid out but gets no labels.
    hidden->useRequirements = true;
    hidden->isMenuUser = Consider::Yes;
    // With no labels to take a size from, the width is fixed like the height already is, so that
    // the frame has an area to cover.
    hidden->bounds->width = 300;
    hidden->bounds->adjustWidth = false;
    // Built by hand because Open always uses the full set of elements.
    page = Make<BestiaryHUDContent>(wolf, "Wolf", -1, Ref<IChoice>(), List<Ref<HUDStatus>>{hidden}, 0, false);
    box = Qarn::GUIBoxes()->Create(0);
    box->SetContent(page);
    box->InitIn();
    Step(2);
    ASSERT_EQ(page->LaidOut().Count(), 1);
    ASSERT_FALSE(page->LaidOut()[0]->HasLabels()) << "the wolf is no menu user";
    const auto plain = Picture("bestiary-page-frameless");
    // The one setting that changes between the two pictures, so a differing pixel comes from the
    // frame.
    hidden->box = true;
    page->Update(wolf, "Wolf", -1, {}, {hidden}, 0);
    Step(2);
    const auto framed = Picture("bestiary-page-framed");
    EXPECT_GT(DifferingPixels(plain, framed, /*step=*/1), 0) << "the frame of the element is drawn";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, BestiaryPagePictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
