#include "framework/core/startup/cycle_check.h"

#include <random>

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/project_check.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/global_event.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/steps/journal/log_steps.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_settings.h"
#include "support/framework_test.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

/// A formula that adds the results of the formulas it names.
Ref<Formula> Calling(const std::string& name, List<int> called) {
    auto formula = Make<Formula>(name);
    for (int index = 0; index < called.Count(); ++index) {
        auto value = Make<FormulaFloat>();
        value->type = FormulaFloatType::Formula;
        value->id = called[index];
        auto step = Make<Formulas::Steps::ValueStep>();
        step->value = value;
        step->next = index + 1 < called.Count() ? index + 1 : -1;
        formula->step.Add(step);
    }
    formula->startIndex = 0;
    return formula;
}

Ref<CustomTextCode> Code(const std::string& code, const std::string& value) {
    auto custom = Make<CustomTextCode>();
    custom->textCode = code;
    custom->value = {value};
    return custom;
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time) {
        repeated += text;
    }
    return repeated;
}

using StepRef = Ref<Events::Steps::BaseEventStep>;

template <class Kind>
Ref<Kind> EventAsset(const std::string& name) {
    auto asset = Make<Kind>();
    asset->SetName(name);
    return asset;
}

/// Writes the steps, starting at the first, to the asset's data as the editor saves them, in a file named after it.
void Write(const Ref<QarnEventAsset>& asset, const List<StepRef>& steps) {
    auto event = ProjectCheck::EventFor(asset);
    event->step = steps;
    event->startIndex = 0;
    auto file = Make<QarnDataFile>("event", /*encrypted=*/false);
    file->SetXML(XMLWriter::Write(*event->GetData(), "event", file->LookUp().Get()));
    file->SetOrigin("events/" + asset->Name() + ".xml");
    asset->SetData(file);
}

template <class T>
Ref<T> Next(int next) {
    auto step = Make<T>();
    step->next = next;
    return step;
}

StepRef CallGlobal(int id) {
    auto step = Next<Events::Steps::CallGlobalEventStep>(-1);
    step->id = id;
    return step;
}

StepRef CallMove(const Ref<QarnMoveEvent>& asset) {
    auto step = Next<Events::Steps::CallMoveEventStep>(-1);
    step->eventAsset->Set(asset);
    return step;
}

StepRef CallBattle(const Ref<QarnBattleEvent>& asset) {
    auto step = Next<Events::Steps::CallBattleEventStep>(-1);
    step->battleEvent->Set(asset);
    return step;
}

/// The assets read back as the check reads them, in their order.
List<CycleCheck::ReadEvent> Read(const List<Ref<QarnEventAsset>>& assets) {
    List<CycleCheck::ReadEvent> read;
    for (const auto& asset : assets) {
        auto event = ProjectCheck::EventFor(asset);
        event->Load(asset);
        read.Add({asset, event});
    }
    return read;
}

using CycleCheckTest = FrameworkTest;

TEST_F(CycleCheckTest, EachRoundOfFormulasThatCallThemselvesIsSaidOnceAndAChainIsNot) {
    Start();
    // 0 and 1 call each other, 2 itself; 3 calls into the round of 0 without being in it; 4 calls 3 twice.
    Qarn::Formulas()->data = {Calling("Ping", {1}), Calling("Pong", {4, 0}), Calling("Mirror", {2}),
                              Calling("Lead", {0}), Calling("Leaf", {}),     Calling("Twice", {3, 3})};
    CycleCheck::Project();
    EXPECT_EQ(TestLog::TakeWarnings(),
              (List<std::string>{"formulas: formula 0 \"Ping\" calls itself without end through its values of type "
                                 "Formula: 0, 1, 0",
                                 "formulas: formula 2 \"Mirror\" calls itself without end through its values of type "
                                 "Formula: 2, 2"}));

    Qarn::Formulas()->data = {Calling("Leaf", {}), Calling("Twice", {0, 0}), Calling("Out", {7, -1})};
    CycleCheck::Project();
    EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
}

TEST_F(CycleCheckTest, ATextCodeThatGrowsPastAllUseThroughTheCodesAfterItIsSaid) {
    Start();
    // Each "#a" holds 300 "#b", each of which holds 300 "x": 90,000 letters. A code before the one it holds, or one
    // that holds itself, is replaced once and stays short.
    // A value longer than the limit by itself is said as the game says it, before the codes after it and at the end.
    Qarn::TextCodes()->textCode = {
        Code("#long", Repeated("y", 65537)), Code("#greet", "Hi #hero"),     Code("#hero", "Ann"),
        Code("#a", Repeated("#b", 300)),     Code("#b", Repeated("x", 300)), Code("#self", Repeated("#self", 300)),
        Code("#last", Repeated("z", 70000))};
    CycleCheck::Project();
    const auto ownValue = [](const std::string& code) {
        return "textCodes: the text code \"" + code +
               "\" would make a text longer than 65536 bytes, so it is not replaced there";
    };
    EXPECT_EQ(
        TestLog::TakeWarnings(),
        (List<std::string>{ownValue("#long"),
                           "textCodes: the text code \"#a\" would grow past 65536 bytes as the codes after it, up "
                           "to \"#b\", are replaced in it in turn",
                           ownValue("#last")}));
}

/// The warnings of a walk that replaces every code after each value in it, in turn, as the check must warn.
List<std::string> GrowthByEveryLaterCode(const List<Ref<CustomTextCode>>& codes, std::size_t limit) {
    List<std::string> warnings;
    for (int index = 0; index < codes.Count(); ++index) {
        const auto& code = codes[index];
        if (!code || code->textCode.empty()) {
            continue;
        }
        for (int language = 0; language < code->value.Count(); ++language) {
            const std::string& value = code->value[language];
            if (value.size() > limit) {
                warnings.Add("textCodes: the text code \"" + code->textCode + "\" would make a text longer than " +
                             ToString(static_cast<std::int64_t>(limit)) + " bytes, so it is not replaced there");
                break;
            }
            std::string text = value;
            int later = index + 1;
            for (; later < codes.Count() && text.size() <= limit; ++later) {
                const auto& next = codes[later];
                if (!next || next->textCode.empty()) {
                    continue;
                }
                const std::string& replacement = next->value.GetOr(language);
                std::size_t found = 0;
                for (std::size_t at = text.find(next->textCode); at != std::string::npos;
                     at = text.find(next->textCode, at + next->textCode.size())) {
                    ++found;
                }
                if (text.size() + found * replacement.size() - found * next->textCode.size() > limit) {
                    text.resize(limit + 1);
                    break;
                }
                text = Text::Replace(std::move(text), next->textCode, replacement);
            }
            if (text.size() > limit) {
                warnings.Add("textCodes: the text code \"" + code->textCode + "\" would grow past " +
                             ToString(static_cast<std::int64_t>(limit)) + " bytes as the codes after it, up to \"" +
                             codes[later]->textCode + "\", are replaced in it in turn");
                break;
            }
        }
    }
    return warnings;
}

// Each language's value grows by the codes' values in that language, as the game replaces them, even where two
// languages write the value alike.
TEST_F(CycleCheckTest, AValueGrowsByTheValuesOfTheCodesAfterItInItsOwnLanguage) {
    Start();
    auto grows = Code("#b", "x");
    grows->value.Add(Repeated("z", 70000));
    auto alike = Code("#a", "#b");
    alike->value.Add("#b");
    Qarn::TextCodes()->textCode = {alike, grows};
    CycleCheck::Project();
    EXPECT_EQ(TestLog::TakeWarnings(),
              (List<std::string>{"textCodes: the text code \"#a\" would grow past 65536 bytes as the codes after it, "
                                 "up to \"#b\", are replaced in it in turn",
                                 "textCodes: the text code \"#b\" would make a text longer than 65536 bytes, so it "
                                 "is not replaced there"}));
}

TEST_F(CycleCheckTest, TextCodesGrowAsAReplacementOfEveryCodeAfterEachValueGrowsThem) {
    Start();
    std::mt19937 random(5);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    // Short codes that stand in each other ("#a" in "#ab"), codes given twice, empty and missing ones, and values
    // that name codes before and after their own, in one to three languages, under limits small enough to reach.
    const List<std::string> names{"#a", "#b", "#ab", "#ba", "#abc", "#c#", "#a#b", "x", "#"};
    const Engine::InputLimits before = Engine::Limits();
    int warned = 0;
    for (int round = 0; round < 300; ++round) {
        const int languages = 1 + pick(3);
        List<Ref<CustomTextCode>> codes;
        for (int count = pick(12); codes.Count() < count;) {
            if (pick(10) == 0) {
                codes.Add(nullptr);
                continue;
            }
            auto code = Make<CustomTextCode>();
            code->textCode = pick(10) == 0 ? "" : names[pick(names.Count())];
            code->value.Clear();
            for (int language = 0; language < languages; ++language) {
                std::string value;
                for (int piece = pick(6); piece > 0; --piece) {
                    value += pick(3) == 0 ? std::string(pick(4), 'y') : names[pick(names.Count())];
                }
                code->value.Add(value);
            }
            codes.Add(code);
        }
        const std::size_t limit = 4 + pick(60);
        Qarn::TextCodes()->textCode = codes;
        Engine::Limits().textCodeBytes = limit;
        CycleCheck::Project();
        const auto warnings = TestLog::TakeWarnings();
        EXPECT_EQ(warnings, GrowthByEveryLaterCode(codes, limit)) << round;
        warned += warnings.IsEmpty() ? 0 : 1;
    }
    Engine::Limits() = before;
    EXPECT_GT(warned, 60);
}

// A designer's codes, each tenth of which names the next: only the codes that a value holds change it.
TEST_F(CycleCheckTest, CheckingManyTextCodesTakesTimeInProportionToTheirNumber) {
    Start();
    const double growth = Growth(
        500, 8,
        [&](int size) {
            List<Ref<CustomTextCode>> codes;
            for (int i = 0; i < size; ++i) {
                auto code = Code("#code" + ToString(i) + "#", "Word " + ToString(i));
                if (i % 10 == 0 && i + 1 < size) {
                    code->value[0] += " and #code" + ToString(i + 1) + "#";
                }
                code->value.Add(code->value[0] + " in German");
                codes.Add(code);
            }
            Qarn::TextCodes()->textCode = codes;
        },
        [&] { CycleCheck::Project(); });
    EXPECT_LT(growth, 24) << "8 times the codes";
    EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
}

TEST_F(CycleCheckTest, AnEventThatGoesRoundWithoutWaitingIsNamedWithItsStep) {
    Start();
    const auto instant = [](int next) {
        auto step = Make<Events::Steps::LearnLogTextStep>();
        step->next = next;
        return step;
    };
    auto wait = Make<Events::Steps::WaitStep>();
    wait->next = 3;
    auto event = Make<GameEvent>();
    // 1 and 2 go round; 3 comes back to itself through a wait, which ends each round.
    event->step = {instant(1), instant(2), instant(1), wait, instant(3)};
    CycleCheck::Event(*event);
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"The event \"\" goes round from step 1 (Learn Log Text) back to it "
                                "without waiting, and never ends."});
}

TEST_F(CycleCheckTest, EachRoundOfEventsThatCallEachOtherBeforeWaitingIsNamedOnceWithItsFiles) {
    Start();
    using namespace Events::Steps;
    const auto ping = EventAsset<QarnGameEvent>("ping");
    const auto pong = EventAsset<QarnGameEvent>("pong");
    const auto lead = EventAsset<QarnGameEvent>("lead");
    const auto patient = EventAsset<QarnGameEvent>("patient");
    const auto careful = EventAsset<QarnGameEvent>("careful");
    const auto mover = EventAsset<QarnMoveEvent>("mover");
    const auto fighter = EventAsset<QarnBattleEvent>("fighter");
    const auto unread = EventAsset<QarnMoveEvent>("unread");
    const auto spinner = EventAsset<QarnGameEvent>("spinner");
    const auto idle = EventAsset<QarnGameEvent>("idle");
    const auto stray = EventAsset<QarnGameEvent>("stray");
    const auto absent = EventAsset<QarnGameEvent>("absent");
    List<Ref<GlobalEvent>> entries;
    for (const auto& asset : {ping, pong, patient, careful}) {
        entries.Add(Make<GlobalEvent>());
        entries.Last()->eventAsset->Set(asset);
    }
    Qarn::GlobalEvents()->data = entries;

    auto wait = Next<WaitStep>(1);
    auto check = Next<CheckChanceStep>(1);
    check->nextFail = -1;
    auto off = Next<LearnLogTextStep>(1);
    off->active = false;
    // ping and pong call each other at once, ping after an instant step; lead calls into that round from outside it.
    Write(ping, {Next<LearnLogTextStep>(1), CallGlobal(1)});
    Write(pong, {CallGlobal(0)});
    Write(lead, {CallGlobal(0)});
    // A wait, a condition or a step that is switched off stands before these calls of themselves.
    Write(patient, {wait, CallGlobal(2)});
    Write(careful, {check, CallGlobal(3)});
    Write(idle, {off, CallGlobal(4)});
    // Calls of themselves by asset, of each kind that takes one; and a call of an event, calling itself, that the check
    // did not read.
    Write(mover, {CallMove(mover)});
    Write(fighter, {CallBattle(fighter)});
    Write(unread, {CallMove(unread)});
    Write(stray, {CallMove(unread)});
    // Instant steps that go round with no call at all, and a call of a global event that is not there.
    Write(spinner, {Next<LearnLogTextStep>(1), Next<LearnLogTextStep>(0)});
    Write(absent, {CallGlobal(9)});

    CycleCheck::Calls(Read({lead, ping, pong, patient, careful, idle, mover, fighter, stray, spinner, absent}));
    const std::string said =
        " calls itself through its calls before anything waits, deeper each time until the "
        "game skips the call: ";
    EXPECT_EQ(
        TestLog::TakeWarnings(),
        (List<std::string>{"The event \"ping\" (events/ping.xml)" + said +
                               "\"ping\" (events/ping.xml), \"pong\" (events/pong.xml), \"ping\" (events/ping.xml)",
                           "The event \"mover\" (events/mover.xml)" + said +
                               "\"mover\" (events/mover.xml), \"mover\" (events/mover.xml)",
                           "The event \"fighter\" (events/fighter.xml)" + said +
                               "\"fighter\" (events/fighter.xml), \"fighter\" (events/fighter.xml)"}));
}

}  // namespace
}  // namespace QarnFramework
