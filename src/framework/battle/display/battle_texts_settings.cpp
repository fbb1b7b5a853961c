/*
 * Holds the texts that battles show and puts them on screen as info boxes and flying texts.
 * BattleInfo::Show fills the codes of its text and then opens a notification, opens a box at the
 * user, or renews the box already open there. The flying text methods pick the settings for the
 * combatant's side from a list of groups and leave the showing to them. SetData also converts data
 * stored under other keys or as other types into the present fields.
 */
#include "framework/battle/display/battle_texts_settings.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"

namespace QarnFramework {

QARN_CLASS(BattleInfo, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(enable);
    QARN_MEANS(text,
               "The text shown in battle, one entry a language: `%u` is the user, `%n`, `%d`, `%i` the action's "
               "name, description and icon, `%tn` its type's name, and `%` what the action adds.");
    QARN_MEANS(enable, "Whether the text is shown at all, while the battle shows info texts.");
}

QARN_CLASS(BattleTextsSettings, BaseSettings) {
    QARN_STORED_WITH(escapeCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defendCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(noneCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gridMoveCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gridOrientationCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gridExamineCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(infoBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(textSkin, allAlliesButton, allEnemiesButton, allCombatantsButton, showInfo, queueInfos, infoTime,
                infoAtCom, infoComUpdate, infoChildName, infoPosOff, infoInField, infoInTurnBased, infoInActiveTime,
                infoInRealTime, infoPhase, attackInfo, abilityInfo, itemInfo, defendInfo, escapeInfo, counterInfo,
                deathInfo, noneInfo, changeMemberInfo, joinBattleInfo, gridMoveInfo, stealItemInfo, stealItemFailInfo,
                stealItemNothingInfo);
    QARN_STORED(stealMoneyInfo, stealMoneyFailInfo, stealMoneyNothingInfo, flyingTextPositionSettings,
                effectRemoveTextEndBattle, effectRemoveTextEndDeath, statusEffectFlyingText, missFlyingText,
                blockFlyingText, castCancelFlyingText, levelUpFlyingText, classLevelUpFlyingText);
    // Each is made by its own accessor on the first call and is empty until then.
    QARN_HOLDS(dummyDefendAction, dummyEscapeAction, dummyNoneAction, dummyGridMoveAction, dummyGridExamineAction,
               dummyGridOrientationAction);
    QARN_MEANS(textSkin, "The skin of flying texts that have none of their own.");
    QARN_MEANS(allAlliesButton, "The entry that targets all allies at once in battle menus.");
    QARN_MEANS(allEnemiesButton, "The entry that targets all enemies at once in battle menus.");
    QARN_MEANS(allCombatantsButton, "The entry that targets everyone at once in battle menus.");
    QARN_MEANS(escapeCommandText, "The name and icon of the escape command.");
    QARN_MEANS(defendCommandText, "The name and icon of the defend command.");
    QARN_MEANS(noneCommandText, "The name and icon of the do nothing command.");
    QARN_MEANS(gridMoveCommandText, "The name and icon of the grid move command.");
    QARN_MEANS(gridOrientationCommandText, "The name and icon of the grid orientation command.");
    QARN_MEANS(gridExamineCommandText, "The name and icon of the grid examine command.");
    QARN_MEANS(showInfo, "Shows an info box for each action as it is used, by the texts below.");
    QARN_MEANS(queueInfos,
               "Info boxes that are not placed at a combatant wait for each other in place of replacing each other.");
    QARN_MEANS(infoBoxID, "The box of the info texts.");
    QARN_MEANS(infoTime, "The seconds an info box stays open.");
    QARN_MEANS(infoAtCom, "Places the info box at the acting combatant.");
    QARN_MEANS(infoComUpdate,
               "With `infoAtCom`, a combatant's open info box takes the new text in place of a second box opening.");
    QARN_MEANS(infoChildName,
               "With `infoAtCom`, the child of the combatant's object that the box goes to; empty, the object itself.");
    QARN_MEANS(infoPosOff, "How far the info box is moved from the combatant, with `infoAtCom`.");
    QARN_MEANS(infoInField, "Shows info texts for actions outside battle.");
    QARN_MEANS(infoInTurnBased, "Shows info texts in turn based battles.");
    QARN_MEANS(infoInActiveTime, "Shows info texts in active time battles.");
    QARN_MEANS(infoInRealTime, "Shows info texts in real time battles.");
    QARN_MEANS(infoPhase, "Shows info texts in phase battles.");
    QARN_MEANS(attackInfo, "The info text of a base attack.");
    QARN_MEANS(abilityInfo, "The info text of an ability, for abilities without their own.");
    QARN_MEANS(itemInfo, "The info text of an item, for items without their own.");
    QARN_MEANS(defendInfo, "The info text of the defend command.");
    QARN_MEANS(escapeInfo, "The info text of the escape command.");
    QARN_MEANS(counterInfo, "The info text of a counter attack.");
    QARN_MEANS(deathInfo, "The info text when a combatant dies.");
    QARN_MEANS(noneInfo, "The info text of the do nothing command.");
    QARN_MEANS(changeMemberInfo, "The info text of a change of members; the new member's name is put in.");
    QARN_MEANS(joinBattleInfo, "The info text when a combatant joins the battle.");
    QARN_MEANS(gridMoveInfo, "The info text of a grid move.");
    QARN_MEANS(stealItemInfo, "The info text when an item is stolen; the item's name is put in.");
    QARN_MEANS(stealItemFailInfo, "The info text when stealing an item fails.");
    QARN_MEANS(stealItemNothingInfo, "The info text when the target has no item that can be stolen.");
    QARN_MEANS(stealMoneyInfo, "The info text when money is stolen; the amount is put in.");
    QARN_MEANS(stealMoneyFailInfo, "The info text when stealing money fails.");
    QARN_MEANS(stealMoneyNothingInfo, "The info text when the target has no money that can be stolen.");
    QARN_MEANS(flyingTextPositionSettings, "Where flying texts appear, for flying texts without their own.");
    QARN_MEANS(effectRemoveTextEndBattle, "Shows flying texts for the status effects that end with a battle.");
    QARN_MEANS(effectRemoveTextEndDeath, "Shows flying texts for the status effects that end with a death.");
    QARN_MEANS(statusEffectFlyingText,
               "The flying texts of status effects being added and taken off, for effects without their own.");
    QARN_MEANS(missFlyingText, "The flying text when a use misses.");
    QARN_MEANS(blockFlyingText, "The flying text when a use is blocked.");
    QARN_MEANS(castCancelFlyingText, "The flying text when a cast is cancelled.");
    QARN_MEANS(levelUpFlyingText, "The flying text when a combatant gains a level.");
    QARN_MEANS(classLevelUpFlyingText, "The flying text when a combatant's class gains a level.");
}

namespace {

/// A code of an info text and what stands for it.
struct InfoCode {
    std::string_view code;
    // Called only when its code is found in the text. It refers to a function that it does not
    // own, so an InfoCode must not outlive the call it is written in.
    FunctionRef<std::string()> text;
};

/// Whether any of the codes can be in the text. Every code is a '%' and letters, so a text without a '%' followed by
/// a code's first letter holds none of them, and asking for each in turn would find nothing to replace.
bool MayHoldInfoCode(std::string_view shown, std::initializer_list<InfoCode> codes) {
    // A code of another shape turns the shortcut off by answering true. This also makes sure that
    // each code has the second character read below.
    for (const auto& each : codes) {
        if (each.code.size() < 2 || each.code[0] != '%') {
            return true;
        }
    }
    // A '%' at the very end has no letter after it and cannot start a code, so "50%" holds none.
    // The search moves on by one character, so in "%%n" the second '%' is still found.
    for (auto at = shown.find('%'); at != std::string_view::npos && at + 1 < shown.size();
         at = shown.find('%', at + 1)) {
        for (const auto& each : codes) {
            // Only the first letter is compared, so true means perhaps: "%team" passes because of
            // "%tn" although it holds no code. ReplaceInfoCodes looks for the whole code
            // afterwards.
            if (each.code[1] == shown[at + 1]) {
                return true;
            }
        }
    }
    return false;
}

/// Replaces the codes in order, as one replacement after the other would, and asks for a code's text only while the
/// code is still in the text.
std::string ReplaceInfoCodes(std::string shown, std::initializer_list<InfoCode> codes) {
    if (!MayHoldInfoCode(shown, codes)) {
        return shown;
    }
    // The order shows when an inserted text holds a code itself: a name with "%d" in it, put in
    // for "%n", has that part replaced by the description, since "%d" comes later.
    for (const auto& [code, text] : codes) {
        // Asking first spares the call for codes that the text does not use.
        if (Text::Contains(shown, code)) {
            shown = Text::Replace(std::move(shown), code, text());
        }
    }
    return shown;
}

/// The settings of the first entry that shows for the combatant's side.
void ShowGroupFlyingText(const List<Ref<FlyingTextGroup<FlyingTextSettings>>>& list, const std::string& info,
                         Ref<Combatant> combatant, Ref<WorldObject> targetObject, Ref<IContentSimple> content) {
    if (!combatant || list.IsEmpty()) {
        return;
    }
    // Nothing is shown when no group in the list fits the combatant.
    if (auto settings = FlyingTextGroup<FlyingTextSettings>::Find(list, combatant)) {
        settings->ShowText(info, combatant, targetObject, content);
    }
}

/// One group for every side, whose settings `data` holds.
Ref<FlyingTextGroup<FlyingTextSettings>> UpgradedFlyingTextGroup(Ref<DataObject> data) {
    // Turns one stored set of settings into a group, as the lists hold groups and not bare
    // settings.
    auto settings = Make<FlyingTextSettings>();
    settings->SetData(data);
    return Make<FlyingTextGroup<FlyingTextSettings>>(settings);
}

Ref<FlyingTextSettings> UpgradedFlyingText(Ref<DataObject> data, std::string_view key) {
    auto settings = Make<FlyingTextSettings>();
    // A missing key leaves the default settings, so the caller gets an object either way.
    if (auto stored = data->GetFile(key)) {
        settings->SetData(stored);
    }
    return settings;
}

}  // namespace

List<Ref<LanguageContent>> BattleTextsSettings::CommandText(const std::string& name) {
    List<Ref<LanguageContent>> list;
    // The same name is used for each language, as a starting text that the project can then
    // change.
    for (const auto& text : PerLanguage(name)) {
        list.Add(Make<LanguageContent>(text));
    }
    return list;
}

void BattleTextsSettings::SetData(Ref<DataObject> data) {
    // The base class loads the present fields first; what follows replaces them only where the
    // data holds the other keys.
    BaseSettings::SetData(data);
    List<Ref<DataObject>> allies;
    // The allies' text decides for all three buttons: without it, the other two keys are not read
    // either.
    if (data->Get("allAlliesText", allies)) {
        allAlliesButton->DataUpgrade(allies);
        allEnemiesButton->DataUpgrade(data->GetFileArray("allEnemiesText"));
        allCombatantsButton->DataUpgrade(data->GetFileArray("allCombatantsText"));
    }
    // Asks whether the key is there, not whether it is true. Data can name these settings by
    // flying text or by notification, and the flying text names win if both are present.
    const bool flyingKeys = data->Contains<bool>("useEffectFlyingText");
    if (flyingKeys || data->Contains<bool>("useEffectNotification")) {
        auto effects = Make<StatusEffectFlyingTextSettings>();
        // The effect settings are read from the same level of the data as these settings, not from
        // an entry of their own. The switches and texts below are then set over them.
        effects->SetData(data);
        effects->useAddFlyingText = data->GetOr(flyingKeys ? "useEffectFlyingText" : "useEffectNotification", false);
        effects->useMissFlyingText =
            data->GetOr(flyingKeys ? "useEffectMissFlyingText" : "useEffectMissNotification", false);
        effects->useRemoveFlyingText =
            data->GetOr(flyingKeys ? "useEffectRemoveFlyingText" : "useEffectRemoveNotification", false);
        // Texts are converted only for the kinds that are switched on; the others keep what
        // SetData gave them.
        if (effects->useAddFlyingText) {
            effects->addTextSettings = UpgradedFlyingText(data, "effectTextSettings");
        }
        if (effects->useMissFlyingText) {
            effects->missTextSettings = UpgradedFlyingText(data, "effectMissTextSettings");
        }
        if (effects->useRemoveFlyingText) {
            effects->removeTextSettings = UpgradedFlyingText(data, "effectRemoveTextSettings");
        }
        // One group takes the place of the whole list, so each side gets the same settings.
        statusEffectFlyingText = {Make<FlyingTextGroup<StatusEffectFlyingTextSettings>>(effects)};
        // Converted only along with the effect keys above. Data without those keys keeps the lists
        // that the base class loaded.
        const std::pair<std::string_view, List<Ref<FlyingTextGroup<FlyingTextSettings>>>*> olderLists[] = {
            {"missTextSettings", &missFlyingText},
            {"blockTextSettings", &blockFlyingText},
            {"castCancelTextSettings", &castCancelFlyingText},
            {"levelUpTextSettings", &levelUpFlyingText},
            {"classLevelUpTextSettings", &classLevelUpFlyingText}};
        // A key that is not stored leaves its list as it was.
        for (const auto& [key, list] : olderLists) {
            if (auto stored = data->GetFile(key)) {
                *list = {UpgradedFlyingTextGroup(stored)};
            }
        }
    }
    textSkin->Upgrade(data, "textSkin");
    // The same key can hold a bool in place of the enum: true becomes Queue and false becomes
    // Replace. Without a bool there, the loaded value stands.
    bool queue = false;
    if (data->Get("queueInfos", queue)) {
        queueInfos = queue ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

Ref<Engine::GUISkin> BattleTextsSettings::GUISkin() {
    return textSkin->Get();
}

Ref<ChoiceContent> BattleTextsSettings::GetAllCombatantsContent(TargetType type, Ref<ContentLayout> layout) const {
    // Picks the button that targets a whole group at once. Self has no such group, so it leaves
    // the switch and gives an empty content.
    switch (type) {
        case TargetType::Ally:
            return layout->GetChoiceContentForButton(allAlliesButton);
        case TargetType::Enemy:
            return layout->GetChoiceContentForButton(allEnemiesButton);
        case TargetType::All:
            return layout->GetChoiceContentForButton(allCombatantsButton);
        case TargetType::Self:
            break;
    }
    return {};
}

Ref<DefendShortcut> BattleTextsSettings::DummyDefendAction() {
    // Made on the first call and then shared, so every caller gets the same shortcut and a change
    // to it reaches them all. The other accessors below work in the same way.
    if (!dummyDefendAction) {
        dummyDefendAction = Make<DefendShortcut>();
    }
    return dummyDefendAction;
}

Ref<EscapeShortcut> BattleTextsSettings::DummyEscapeAction() {
    if (!dummyEscapeAction) {
        dummyEscapeAction = Make<EscapeShortcut>();
    }
    return dummyEscapeAction;
}

Ref<NoneShortcut> BattleTextsSettings::DummyNoneAction() {
    if (!dummyNoneAction) {
        dummyNoneAction = Make<NoneShortcut>();
    }
    return dummyNoneAction;
}

Ref<GridMoveShortcut> BattleTextsSettings::DummyGridMoveAction() {
    if (!dummyGridMoveAction) {
        // Gets default grid move settings of its own, apart from those the project sets up.
        dummyGridMoveAction = Make<GridMoveShortcut>(Make<GridMoveSettings>());
    }
    return dummyGridMoveAction;
}

Ref<GridExamineShortcut> BattleTextsSettings::DummyGridExamineAction() {
    if (!dummyGridExamineAction) {
        dummyGridExamineAction = Make<GridExamineShortcut>();
    }
    return dummyGridExamineAction;
}

Ref<GridOrientationShortcut> BattleTextsSettings::DummyGridOrientationAction() {
    if (!dummyGridOrientationAction) {
        dummyGridOrientationAction = Make<GridOrientationShortcut>(/*useCenter=*/false);
    }
    return dummyGridOrientationAction;
}

void BattleTextsSettings::ShowMissFlyingText(const std::string& info, Ref<Combatant> combatant,
                                             Ref<WorldObject> targetObject, Ref<IContentSimple> content) {
    // The three methods for misses, blocks and cancelled casts differ only in the list they
    // search.
    ShowGroupFlyingText(missFlyingText, info, combatant, targetObject, content);
}

void BattleTextsSettings::ShowBlockFlyingText(const std::string& info, Ref<Combatant> combatant,
                                              Ref<WorldObject> targetObject, Ref<IContentSimple> content) {
    ShowGroupFlyingText(blockFlyingText, info, combatant, targetObject, content);
}

void BattleTextsSettings::ShowCastCancelFlyingText(const std::string& info, Ref<Combatant> combatant,
                                                   Ref<WorldObject> targetObject, Ref<IContentSimple> content) {
    ShowGroupFlyingText(castCancelFlyingText, info, combatant, targetObject, content);
}

void BattleTextsSettings::ShowLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant,
                                                Ref<WorldObject> targetObject) {
    // The combatant is also passed as the content, since a level gained belongs to the combatant
    // itself.
    ShowGroupFlyingText(levelUpFlyingText, info, combatant, targetObject, combatant);
}

void BattleTextsSettings::ShowClassLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant,
                                                     Ref<WorldObject> targetObject) {
    // Checked here although ShowGroupFlyingText checks it as well, because the class is read from
    // the combatant before that call is made.
    if (combatant) {
        ShowGroupFlyingText(classLevelUpFlyingText, info, combatant, targetObject, combatant->Class()->Current());
    }
}

// The info line of a battle event.

void BattleInfo::Show(Ref<Combatant> user, const std::string& info, Ref<IContentSimple> content) const {
    // Show does nothing without a user, as both the name and the place of the box come from it.
    if (!enable || !user || !Qarn::Battle()->DisplayInfoTexts()) {
        return;
    }
    auto settings = Qarn::BattleTexts();
    // A language without an entry gives an empty text.
    std::string shown = text.GetOr(Qarn::Game()->Language(), "");
    shown = Text::Replace(shown, "%u", user->GetName());
    // Only a content that is also an IContent has a type to ask for. For others `type` stays empty
    // and the codes that start with "%t" become empty texts.
    auto typed = As<IContent>(content);
    auto type = typed ? typed->GetTypeContent() : Ref<IContentSimple>();
    // No code here is the start of another, so none can eat into a longer one. "%u uses %n!" with
    // the user Mira and the content Fire becomes "Mira uses Fire!".
    shown = ReplaceInfoCodes(std::move(shown), {{"%n", [&] { return content ? content->GetName() : ""; }},
                                                {"%sn", [&] { return content ? content->GetShortName() : ""; }},
                                                {"%d", [&] { return content ? content->GetDescription() : ""; }},
                                                {"%i", [&] { return content ? content->GetIconTextCode() : ""; }},
                                                {"%tn", [&] { return type ? type->GetName() : ""; }},
                                                {"%tsn", [&] { return type ? type->GetShortName() : ""; }},
                                                {"%td", [&] { return type ? type->GetDescription() : ""; }},
                                                {"%ti", [&] { return type ? type->GetIconTextCode() : ""; }}});
    // Has to come last: a bare '%' is also the first character of every other code, and replacing
    // it earlier would turn "%n" into the info followed by an "n". Each '%' still left is
    // replaced, including one that came in with a name or description, so "100%" with the info
    // "Fire" ends as "100Fire".
    shown = Text::Replace(shown, "%", info);

    auto gui = Qarn::GUI();
    auto object = settings->infoAtCom ? user->WorldObject() : Ref<WorldObject>();
    // Reached both when `infoAtCom` is off and when the user has no object in the scene. Only
    // boxes made here go through the notifications, so `queueInfos` has no effect on boxes placed
    // at a combatant.
    if (!object) {
        auto box = gui->CreateInfoBox(shown, "", settings->infoBoxID, settings->infoTime, {}, {}, Vector2());
        gui->AddNotification(NotificationKeys::BattleInfo, box, settings->queueInfos);
        return;
    }
    auto open = user->UI()->BattleInfo();
    // A box that is closing or closed is not taken up again, and a new one is opened for the text
    // instead.
    if (open && !open->IsClosing() && !open->IsClosed() && settings->infoComUpdate) {
        if (auto shownContent = As<DialogueContent>(open->Content())) {
            shownContent->Update(shown, "", std::nullopt, 0, {}, /*resetScroll=*/true);
        }
        // The time starts anew, so the new text stays as long as it would in a box of its own.
        open->CloseAfter(settings->infoTime, /*canControl=*/false);
        return;
    }
    auto at =
        settings->infoChildName.empty() ? object : TransformHelper::GetChildObject(settings->infoChildName, object);
    // A child that is not found falls back to the combatant's object, so a wrong `infoChildName`
    // still shows the box.
    auto box = gui->CreateInfoBox(shown, "", settings->infoBoxID, settings->infoTime, {}, at ? at : object,
                                  settings->infoPosOff);
    // Keeps the box with the combatant, where the next Show finds it and can renew it.
    user->UI()->SetBattleInfo(box);
}

}  // namespace QarnFramework
