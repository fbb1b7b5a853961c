/*
 * Checks which status values the upgrade part lists, when their entries are active, and what
 * accepting one pays and raises. Two developments supply the upgrades, Ann's own and that of her
 * class, and the own one is asked first. SetUp registers empty developments before the project
 * starts and fills them afterwards, so a test can replace the upgrades before it calls Show. Magic
 * plays two roles, as a value that can be raised and as the currency of the costs, so paying for
 * one upgrade can close another.
 */
#include "framework/menu/parts/status_value_upgrade_menu_part.h"

#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/status/status_development.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/values/requirements/requirements_project.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {
namespace {

using Menu::Parts::StatusValueUpgradeMenuPart;

/// Strength, health (consumable), magic, speed and experience. The own development raises strength for 3 magic
/// points, the class's raises magic and speed.
class StatusValueUpgradeMenuPartTest : public MenuPartsTest {
protected:
    // Positions behind strength at 0 and health at 1, given by the order of moreValues in SetUp.
    static constexpr int kMagic = 2;
    static constexpr int kSpeed = 3;

    Ref<StatusValueUpgradeMenuPart> part = Make<StatusValueUpgradeMenuPart>();
    Ref<StatusDevelopment> own;
    Ref<StatusDevelopment> training;
    Ref<Combatant> ann;

    void SetUp() override {
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        auto experience = Make<StatusValueSetting>("Experience");
        experience->type = StatusValueType::Experience;
        moreValues = {health, Make<StatusValueSetting>("Magic"), Make<StatusValueSetting>("Speed"), experience};
        auto developments = Make<StatusDevelopmentsSettings>();
        developments->data = {Make<StatusDevelopment>(), Make<StatusDevelopment>()};
        // The developments must be in place before StartParts, as they are read back from the
        // running project just after it.
        SetData(SettingsKind::StatusDevelopmentsSettings, developments);
        StartParts();
        own = Qarn::StatusDevelopments()->Get(0);
        training = Qarn::StatusDevelopments()->Get(1);
        own->upgrade = {Upgrade(kStrength, 3)};
        // Strength is free here but costs 3 in the own development, which lets the tests see which
        // of the two was used. Speed at 99 is out of reach.
        training->upgrade = {Upgrade(kStrength, 0), Upgrade(kMagic, 0), Upgrade(kSpeed, 99)};
        auto trained = Qarn::Classes()->Get(0);
        trained->useClassLevel = true;
        // Ties the class to the second development, training.
        trained->statusDevelopmentID = 1;
        ann = Member("Ann");
        // Four magic points pay for one strength upgrade at 3 and leave 1, too little for a
        // second.
        ann->Status()->Get(kMagic)->SetBaseValue(4);
        ann->Status()->Get(kMagic)->SetValue(4, false, false, false, false, {});
        TestLog::TakeWarnings();
    }

    /// A raise of 1 for `cost` magic points.
    static Ref<StatusValueLeaf> Upgrade(int statusID, int cost) {
        auto leaf = Make<StatusValueLeaf>();
        leaf->statusID = statusID;
        leaf->showFlyingText = false;
        leaf->showConsole = false;
        // A cost of 0 adds no price at all, which makes the upgrade free.
        if (cost > 0) {
            auto price = Make<LearnCost>();
            price->statusID = kMagic;
            price->costValue = Make<FloatValue>(static_cast<float>(cost));
            leaf->learnCost = {price};
        }
        return leaf;
    }

    void Show() {
        screen->SetCombatant(ann);
        part->SetScreen(screen);
        screen->part = {part};
        part->Show(screen);
        Settle();
    }

    int Base(int statusID) { return ann->Status()->Get(statusID)->GetBaseValue(); }
};

// Consumable and experience values never show; the class's development is asked only where the own one has no leaf.
TEST_F(StatusValueUpgradeMenuPartTest, EachNormalValueShowsItsNextUpgrade) {
    Show();
    // Speed is in brackets because its 99 exceeds the 4 magic points; strength and magic can be
    // paid for.
    EXPECT_EQ(Shown(part->Box()), (List<std::string>{"Strength", "Magic", "(Speed)"}));
    EXPECT_EQ(part->Upgrades()[0]->Setting(), own->upgrade[0]) << "the own development's leaf comes first";
    EXPECT_EQ(part->Upgrades()[1]->Setting(), training->upgrade[1]);
}

TEST_F(StatusValueUpgradeMenuPartTest, TheAddFlagsChooseWhichStatesAreListed) {
    // Speed's upgrade costs too much and, unless "fast" is set, also fails its requirements.
    training->upgrade = {Upgrade(kMagic, 99), Upgrade(kSpeed, 99)};
    // Speed now fails both its cost and its requirement, and the table expects it under the
    // missing requirement only.
    training->upgrade[1]->learnRequirements->condition->gameVariable = {WhileSet("fast")};
    own->upgrade = {};
    struct Case {
        bool upgradeable, notUpgradeable, noUpgradeReq, noUpgrade;
        List<std::string> shown;
    };
    // Each case turns on a single flag. Magic at 99 is too dear, speed lacks its requirement and
    // strength has no upgrade at all, so the last case, which asks for upgradeable values, lists
    // nothing.
    for (auto [upgradeable, notUpgradeable, noUpgradeReq, noUpgrade, shown] :
         {Case{false, true, false, false, {"(Magic)"}}, Case{false, false, true, false, {"(Speed)"}},
          Case{false, false, false, true, {"(Strength)"}}, Case{true, false, false, false, {}}}) {
        part = Make<StatusValueUpgradeMenuPart>();
        part->addUpgradeable = upgradeable;
        part->addNotUpgradeable = notUpgradeable;
        part->addNoUpgradeReq = noUpgradeReq;
        part->addNoUpgrade = noUpgrade;
        Show();
        EXPECT_EQ(Shown(part->Box()), shown) << upgradeable << notUpgradeable << noUpgradeReq << noUpgrade;
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(StatusValueUpgradeMenuPartTest, WithoutAnyDevelopmentEveryNormalValueHasNoUpgrade) {
    // Takes the class's development out of play, and the next line empties the own one, so no
    // value finds an upgrade.
    Qarn::Classes()->Get(0)->useClassLevel = false;
    own->upgrade = {};
    Show();
    EXPECT_EQ(Shown(part->Box()), (List<std::string>{"(Strength)", "(Magic)", "(Speed)"}));
    part->hideMaxed = true;
    own->upgrade = {Upgrade(kStrength, 0)};
    // Strength now stands exactly at its maximum. Its new upgrade is free, so without the maximum
    // the entry would be active.
    ann->Status()->Get(kStrength)->Setting()->maxValue = Base(kStrength);
    part->Refresh();
    EXPECT_EQ(Shown(part->Box()), (List<std::string>{"(Strength)", "(Magic)", "(Speed)"}))
        << "a value at its maximum counts as having no upgrade";
}

TEST_F(StatusValueUpgradeMenuPartTest, AcceptingPaysAndRaisesAtOnceOrAfterTheQuestion) {
    Show();
    const int strength = Base(kStrength);
    // An inactive entry can still be chosen through this call, and it must neither pay nor raise
    // anything.
    part->ChoiceSelected(2, part->Box());  // speed: nothing
    EXPECT_EQ(Base(kSpeed), 0);
    part->ChoiceSelected(0, part->Box());
    EXPECT_EQ(Base(kStrength), strength + 1);
    // 4 - 3 = 1, which is also why strength turns inactive in the list below.
    EXPECT_EQ(ann->Status()->Get(kMagic)->GetValue(), 1) << "three magic points paid";
    Settle();
    EXPECT_EQ(Shown(part->Box()), (List<std::string>{"(Strength)", "Magic", "(Speed)"}))
        << "the own leaf costs too much now, and the class's free one is not asked while there is one";

    part->showLearnQuestion = true;
    part->learnQuestion = Make<ContentQuestionChoice>();
    const int magic = Base(kMagic);
    part->ChoiceSelected(1, part->Box());
    // Refusing raises nothing but does not forget the chosen entry: the second call answers for
    // the same choice, with no ChoiceSelected in between, and raises magic.
    part->QuestionClosed(/*accepted=*/false);
    EXPECT_EQ(Base(kMagic), magic);
    part->QuestionClosed(/*accepted=*/true);
    EXPECT_EQ(Base(kMagic), magic + 1);
}

TEST_F(StatusValueUpgradeMenuPartTest, TheOlderBackKeysPlaceTheBackEntry) {
    struct Case {
        bool addBack, backFirst;
        AddButtonType type;
    };
    // The first key decides whether there is a back entry and the second only where it goes, so
    // without the first the place is ignored and the type is None.
    for (auto [addBack, backFirst, type] :
         {Case{true, true, AddButtonType::First}, Case{true, false, AddButtonType::Last},
          Case{false, true, AddButtonType::None}}) {
        auto data = Make<DataObject>();
        data->Set("addBack", addBack);
        data->Set("backFirst", backFirst);
        auto read = Make<StatusValueUpgradeMenuPart>();
        read->SetData(data);
        EXPECT_EQ(read->backButton->type, type) << addBack << backFirst;
    }
}

}  // namespace
}  // namespace QarnFramework
