/*
 * Turns the shortcut held in a HUD slot into the labels that draw it. ShortcutSlotLayout picks a
 * display by the kind of shortcut, the display runs through its content parts in order, and each
 * part whose requirement is met appends its labels to one shared list, which ends up in a
 * ShortcutLabel. Change notifications take the same way down, from layout to displays to parts,
 * and end at the combatant's reuse time event. Registering and unregistering both work out anew
 * which parts take part, so the settings must give the same answer at both calls for the handlers
 * to balance.
 */
#include "framework/hud/shortcuts/shortcut_slot_layout.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/base_image.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/labels.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/core/shortcut_codes.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/hud/shortcuts/shortcut_label.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_requirement.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

// Text and icon parts share `position`, `anchor`, `relativeTo`, `setSize` and `size`. A bar part
// reads none of these and is placed by `barBounds` alone. The requirement applies to every type,
// since the display checks it before it creates the part.
QARN_CLASS(ShortcutSlotLabel, BaseData) {
    QARN_STORED(type, position, anchor, relativeTo, setSize, size, scaleMode, alphaBlend, imageAspect,
                useShortcutVariables, text, barBounds, bar, useRequirements, requirement);
    QARN_MEANS(type,
               "What the part shows: a text, the shortcut's icon, or a bar of the time until it can be used "
               "again.");
    QARN_MEANS(position, "Where the part stands, from the point `relativeTo` of the slot's cell.");
    QARN_MEANS(anchor, "Which point of the part stands at `position`.");
    QARN_MEANS(relativeTo, "The point of the slot's cell that `position` is measured from.");
    QARN_MEANS(setSize, "A text or icon part is `size` large; off, it takes the cell's size and a text grows to fit.");
    QARN_MEANS(size, "With `setSize`, the part's size.");
    QARN_MEANS(scaleMode, "How an icon fills its area: stretched, fitted whole or cut to fill it.");
    QARN_MEANS(alphaBlend, "An icon is drawn with its transparency.");
    QARN_MEANS(imageAspect, "The width to height ratio an icon is fitted by; 0 takes the picture's own.");
    QARN_MEANS(useShortcutVariables,
               "Variable codes in a text part read the shortcut's own variables; off, the "
               "game's. A shortcut without variables gives none.");
    QARN_MEANS(text,
               "A text part's text and format: % is the shortcut's information, %s the slot's number, %lvl its "
               "level, %uc and %muc its uses left and most uses, %ed and %md its durability and most durability, "
               "%r the time until it can be used again, and the name, description and icon codes.");
    QARN_MEANS(barBounds, "A bar part's area within the slot's cell.");
    QARN_MEANS(bar, "A bar part's look; the bar shows only while the shortcut cannot be used again yet.");
    QARN_MEANS(useRequirements, "The part is shown only for a shortcut that meets `requirement`.");
    QARN_MEANS(requirement, "With `useRequirements`, what the slot's shortcut must be for the part to show.");
}

// The methods below read only `content`. The images and tints of the states are not applied while
// the labels are made; they travel with the display into the ShortcutLabel.
QARN_CLASS(ShortcutSlotDisplay, BaseData) {
    QARN_STORED(useImage, image, inactiveColor, useInactiveImage, inactiveImage, activeColor, useActiveImage,
                activeImage, highlightedColor, useHighlightedImage, highlightedImage, inactiveHighlightedColor,
                useInactiveHighlightedImage, inactiveHighlightedImage, activeHighlightedColor,
                useActiveHighlightedImage, activeHighlightedImage, content);
    QARN_MEANS(useImage, "The slot has `image` behind it; the other states' images fall back to it.");
    QARN_MEANS(image, "With `useImage`, the slot's background.");
    QARN_MEANS(inactiveColor, "The tint of a slot whose shortcut cannot be used now.");
    QARN_MEANS(useInactiveImage, "A slot whose shortcut cannot be used now shows `inactiveImage` behind it.");
    QARN_MEANS(inactiveImage, "With `useInactiveImage`, the background of a slot that cannot be used.");
    QARN_MEANS(activeColor, "The tint of the slot holding the combatant's active shortcut.");
    QARN_MEANS(useActiveImage, "The slot holding the combatant's active shortcut shows `activeImage` behind it.");
    QARN_MEANS(activeImage, "With `useActiveImage`, the background of the active shortcut's slot.");
    QARN_MEANS(highlightedColor, "The tint of a usable slot that is highlighted, under the pointer or selected.");
    QARN_MEANS(useHighlightedImage, "A highlighted usable slot shows `highlightedImage` behind it.");
    QARN_MEANS(highlightedImage, "With `useHighlightedImage`, the background of a highlighted slot.");
    QARN_MEANS(inactiveHighlightedColor, "The tint of a highlighted slot that cannot be used now.");
    QARN_MEANS(useInactiveHighlightedImage,
               "A highlighted slot that cannot be used shows `inactiveHighlightedImage`; "
               "off, its inactive or plain image.");
    QARN_MEANS(inactiveHighlightedImage, "With `useInactiveHighlightedImage`, its background.");
    QARN_MEANS(activeHighlightedColor, "The tint of the active shortcut's slot while it is highlighted.");
    QARN_MEANS(useActiveHighlightedImage,
               "The active shortcut's slot shows `activeHighlightedImage` while "
               "highlighted; off, its active or plain image.");
    QARN_MEANS(activeHighlightedImage, "With `useActiveHighlightedImage`, its background.");
    QARN_MEANS(content, "What a slot draws, texts, icons and bars, one after another in this order.");
}

// `empty` and `assigned` exist from the start, while the displays of the four kinds stay null
// until they are set. Each kind therefore needs both its flag and its display to take effect.
QARN_CLASS(ShortcutSlotLayout, BaseData) {
    QARN_STORED(empty, assigned, useAbility, ability, useItem, item, useEquipment, equipment, useCurrency, currency);
    QARN_MEANS(empty, "How a slot without a shortcut looks.");
    QARN_MEANS(assigned, "How a slot with a shortcut looks, unless its kind has its own below.");
    QARN_MEANS(useAbility, "Slots holding abilities look as `ability` says.");
    QARN_MEANS(ability, "With `useAbility`, how a slot holding an ability looks.");
    QARN_MEANS(useItem, "Slots holding items look as `item` says.");
    QARN_MEANS(item, "With `useItem`, how a slot holding an item looks.");
    QARN_MEANS(useEquipment, "Slots holding weapons or armours look as `equipment` says.");
    QARN_MEANS(equipment, "With `useEquipment`, how a slot holding a weapon or armour looks.");
    QARN_MEANS(useCurrency, "Slots holding money look as `currency` says.");
    QARN_MEANS(currency, "With `useCurrency`, how a slot holding money looks.");
}

namespace {

std::string SlotNumber(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

// Tells whether the shortcut has a reuse time at all, not whether one is running now; CreateBar
// checks the time left by itself. A null `reuse` gives false, so callers may pass the result of a
// cast unchecked.
bool HasReuseTime(Ref<IReuseTime> reuse) {
    return reuse && !reuse->IsReuseTime(EndAfter::None);
}

}  // namespace

// One part of a slot.

void ShortcutSlotLabel::SetData(Ref<DataObject> data) {
    // The base loads the stored fields first, so that the old flag has the last word on `type`.
    // Loaded afterwards, the stored type would undo it.
    BaseData::SetData(data);
    // Older projects marked an icon part with a flag.
    bool useIcon = false;
    data->Get("useIcon", useIcon);
    if (useIcon) {
        type = Type::Icon;
    }
}

// The part shows when requirements are off and also when they are on but none is set. An empty
// slot passes its null shortcut on to the requirement, which decides about it.
bool ShortcutSlotLabel::CheckRequirements(Ref<IShortcut> shortcut) {
    return !useRequirements || !requirement || requirement->Check(shortcut);
}

std::string ShortcutSlotLabel::GetText(Ref<Combatant> combatant, Ref<IShortcut> shortcut, std::string shown,
                                       int index) {
    // For an empty slot all of these casts work on a null shortcut, so every use below is guarded
    // by one of the flags or by a null test.
    auto content = As<IContentSimple>(shortcut);
    auto ability = As<AbilityShortcut>(shortcut);
    // Looked up only when the shortcut is not an ability, so at most one of `ability` and
    // `equipment` is set.
    auto equipment = ability ? Ref<EquipShortcut>() : As<EquipShortcut>(shortcut);
    auto reuse = As<IReuseTime>(shortcut);
    const bool reused = HasReuseTime(reuse);
    const bool useCount = ability && ability->HasUseCount();
    const bool durable = equipment && equipment->UseDurability();

    ReplacedCodes codes;
    // A code that does not apply is still added, with an empty text. It then vanishes from the
    // slot instead of being taken apart by the bare "%" replacement at the end.
    codes.Add({"%lvl", ability ? ability->LevelFormatted() : equipment ? equipment->LevelFormatted() : ""});
    if (ability) {
        AddLevelPointCodes(codes, ability.Get());
    } else {
        // For items, money and empty slots `equipment` is null here, and that null pointer is
        // passed on.
        AddLevelPointCodes(codes, equipment.Get());
    }
    codes.Add({"%muc", useCount ? SlotNumber(ability->MaxUseCount()) : ""});
    codes.Add({"%uc", useCount ? SlotNumber(ability->UseCount()) : ""});
    // Durability is read only from equipment that uses it; otherwise 0 fills the argument and the
    // flag `durable` tells that it does not count.
    AddDecimalCodes(codes, "%md", durable, durable ? equipment->MaxDurability() : 0);
    AddDecimalCodes(codes, "%ed", durable, durable ? equipment->Durability() : 0);
    // "%r" is the beginning of "%r2" and "%r1", so the codes with decimals are added ahead of it.
    // Replaced first, "%r" would turn "%r1" into the time followed by a stray 1.
    for (int decimals : {2, 1}) {
        codes.Add({"%r" + std::to_string(decimals), reused ? reuse->GetReuseTimeText(combatant, decimals) : ""});
    }
    codes.Add({"%r", reused ? reuse->GetReuseTimeText(combatant, 0) : ""});

    // The content codes come first, so that "%sn" is gone before "%s" takes the slot's number.
    shown = ReplaceContentCodes(shown, "", content);
    shown = Text::Replace(shown, "%s", SlotNumber(index));
    ApplyCodes(shown, codes);
    // The bare "%" must come last, because every code starts with it and would be broken up. With
    // index 2 and 1 of 3 uses left, "%s: %uc/%muc" has become "2: 1/3" by now and has no "%" left
    // to replace. In an empty slot a remaining "%" is removed.
    return Text::Replace(shown, "%", shortcut ? shortcut->GetInfo(combatant) : std::string());
}

// Works out one shift for all labels of the part: the reference point of the cell, plus
// `position`, moved back by the part's size as `anchor` asks. In a cell of 100 by 40, a part of 20
// by 10 with both points at the lower right and no `position` goes from (100, 40) back to (80,
// 30).
void ShortcutSlotLabel::Place(List<Ref<BaseLabel>>& added, Rect bounds, Vector2 partSize) const {
    Rect placed(position.x, position.y, partSize.x, partSize.y);
    // The cell is taken at the origin, because the labels were already made at the corner of
    // `bounds`. Adding that corner here would count it twice.
    const Vector2 reference = GUIHelper::GetRectAnchor(Rect(0, 0, bounds.width, bounds.height), relativeTo);
    placed.x += reference.x;
    placed.y += reference.y;
    GUIHelper::GetRectAnchor(placed, -placed.width, -placed.height, anchor);
    for (auto each : added) {
        each->ChangeX(placed.x);
        each->ChangeY(placed.y);
    }
}

void ShortcutSlotLabel::CreateText(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                   Ref<IShortcut> shortcut, Rect bounds, int index) {
    const std::string current = text->Current();
    // An empty text adds no labels at all, so the part takes no place in the list.
    if (current.empty()) {
        return;
    }
    // The game's variables are only the default. With `useShortcutVariables` there is no falling
    // back to them: an empty slot or a shortcut without variables leaves the handler null.
    Ref<VariableHandler> variables = Qarn::Game()->Variables();
    if (useShortcutVariables) {
        auto source = As<IVariableSource>(shortcut);
        variables = source && source->HasVariables() ? source->Variables() : Ref<VariableHandler>();
    }
    // The slot's codes are replaced first, so special codes that come in with a shortcut's name or
    // information are resolved here too.
    const std::string replaced = TextHelper::ReplaceSpecials(GetText(combatant, shortcut, current, index), variables);
    const Rect area = setSize ? Rect(bounds.x, bounds.y, size.x, size.y) : bounds;
    // With a set size the area is fixed. Otherwise the layout starts from the cell and its height
    // adjusts to the text, which is why the part's real size is read back from the layout below.
    auto layout = Make<MultiContent>(
        replaced, Ref<MultiContentIcon>(), Ref<Texture>(), area, text->lineSpacing, text->alignment, text->vAlignment,
        setSize ? BoxHeightAdjustment::None : BoxHeightAdjustment::Auto,
        /*oneline=*/false, TextFormat(text->textFormat), box ? box->IconSize() : Ref<IconSizeSetting>());
    // The layout's bounds reach from the origin to the right and bottom edges of its labels.
    auto added = layout->label;
    // The cell's corner is taken off to get the part's own size. For a cell at x 10 whose text
    // ends at x 70, the layout is 70 wide and the part 60.
    Place(added, bounds, Vector2(layout->bounds.width - bounds.x, layout->bounds.height - bounds.y));
    labels.AddRange(added);
}

void ShortcutSlotLabel::CreateIcon(List<Ref<BaseLabel>>& labels, Ref<IShortcut> shortcut, Rect bounds) {
    // An empty slot and a shortcut without an icon both end here without a label.
    auto icon = shortcut ? shortcut->GetIcon() : Ref<Texture>();
    if (!icon) {
        return;
    }
    const Rect area = setSize ? Rect(bounds.x, bounds.y, size.x, size.y) : bounds;
    List<Ref<BaseLabel>> added{Make<ImageLabel>(icon, area, scaleMode, alphaBlend, imageAspect)};
    // Without a set size the part is as large as the cell. If `anchor` and `relativeTo` are then
    // the same point, the two shifts cancel out and only `position` moves the icon.
    Place(added, bounds, area.Size());
    labels.AddRange(added);
}

void ShortcutSlotLabel::CreateBar(List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Ref<IShortcut> shortcut,
                                  Rect bounds) {
    // A null or unsuitable shortcut gives a null `reuse`, which the next test catches before the
    // time is read.
    auto reuse = As<IReuseTime>(shortcut);
    if (!bar || !HasReuseTime(reuse)) {
        return;
    }
    // This is the running time, which is 0 or less once the shortcut can be used again; the bar is
    // then left out instead of being drawn empty.
    const float left = reuse->GetReuseTime(combatant);
    if (left <= 0) {
        return;
    }
    // The bar gets the time that remains, not the time that has passed, so it shrinks towards 0.
    // With 3 left of 10 the values passed are 3, 3, 0 and 10.
    bar->Create(labels, Rect(bounds.x + barBounds.x, bounds.y + barBounds.y, barBounds.width, barBounds.height), left,
                left, 0, reuse->GetMaxReuseTime(combatant));
}

void ShortcutSlotLabel::Create(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                               Ref<IShortcut> shortcut, Rect bounds, int index) {
    // Each branch only appends to `labels`, and may append nothing, so callers cannot count on one
    // label for each part.
    switch (type) {
        case Type::Text:
            CreateText(box, labels, combatant, shortcut, bounds, index);
            break;
        case Type::Icon:
            CreateIcon(labels, shortcut, bounds);
            break;
        case Type::Bar:
            CreateBar(labels, combatant, shortcut, bounds);
            break;
    }
}

// Decides from the unreplaced text, so "%r1" and "%r2" are found through their common beginning
// "%r". Bars always follow the reuse time and icons never do.
bool ShortcutSlotLabel::FollowsReuseTime() {
    if (type == Type::Bar) {
        return true;
    }
    const std::string current = text ? text->Current() : std::string();
    return type == Type::Text && current.find("%r") != std::string::npos && current.find("%rl") == std::string::npos;
}

void ShortcutSlotLabel::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (combatant && FollowsReuseTime()) {
        // The event belongs to the combatant, not to one shortcut, so `notify` also runs for reuse
        // times of shortcuts in other slots.
        combatant->UI()->ReuseTimeChanged() += notify;
    }
}

// Asks FollowsReuseTime again instead of remembering the earlier answer. `type` and the text must
// be as they were at registration, or the handler stays attached to the combatant.
void ShortcutSlotLabel::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (combatant && FollowsReuseTime()) {
        combatant->UI()->ReuseTimeChanged() -= notify;
    }
}

// A slot's display.

Ref<ShortcutLabel> ShortcutSlotDisplay::Create(Ref<ShortcutHUD> settings, Ref<GUIBox> box, Ref<Combatant> combatant,
                                               Ref<IShortcut> shortcut, Rect bounds, int index,
                                               Ref<IContentSimple> tooltip) {
    // All parts write into this one list, so the order of `content` is the order of the labels. If
    // no part meets its requirement the list stays empty, and the slot still gets its label.
    List<Ref<BaseLabel>> labels;
    for (auto part : content) {
        if (part->CheckRequirements(shortcut)) {
            part->Create(box, labels, combatant, shortcut, bounds, index);
        }
    }
    return Make<ShortcutLabel>(settings, Ref<ShortcutSlotDisplay>(this), combatant, shortcut, labels, bounds, tooltip);
}

void ShortcutSlotDisplay::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    // No shortcut is known here, so requirements are not checked and hidden parts are registered
    // as well. A display with a bar and a "%r" text adds `notify` twice, and unregistering removes
    // it once for each of the two.
    for (auto part : content) {
        part->RegisterChanges(combatant, notify);
    }
}

void ShortcutSlotDisplay::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    for (auto part : content) {
        part->UnregisterChanges(combatant, notify);
    }
}

// The layout of the slots.

Ref<ShortcutSlotDisplay> ShortcutSlotLayout::DisplayFor(Ref<IShortcut> shortcut) {
    // Null has to be handled before the kinds are tested, as an empty slot has its own display and
    // never uses `assigned`.
    if (!shortcut) {
        return empty;
    }
    if (Is<AbilityShortcut>(shortcut)) {
        // A flag that is on without a display set falls back to `assigned`, as do the other kinds
        // below.
        return useAbility && ability ? ability : assigned;
    }
    if (Is<ItemShortcut>(shortcut)) {
        return useItem && item ? item : assigned;
    }
    if (Is<EquipShortcut>(shortcut)) {
        return useEquipment && equipment ? equipment : assigned;
    }
    if (Is<MoneyShortcut>(shortcut)) {
        return useCurrency && currency ? currency : assigned;
    }
    // Reached by kinds of shortcut that have no setting of their own.
    return assigned;
}

Ref<ShortcutLabel> ShortcutSlotLayout::Create(Ref<ShortcutHUD> settings, Ref<GUIBox> box, Ref<Combatant> combatant,
                                              Ref<IShortcut> shortcut, Rect bounds, int index,
                                              Ref<IContentSimple> tooltip) {
    // The picked display is used without a null test, so `empty` and `assigned` must stay set.
    return DisplayFor(shortcut)->Create(settings, box, combatant, shortcut, bounds, index, tooltip);
}

// Collects every display a slot could switch to, since registration is not told which shortcuts
// the slots hold. With only `useItem` on and its display set, the result is `empty`, `item`,
// `assigned`.
List<Ref<ShortcutSlotDisplay>> ShortcutSlotLayout::UsedDisplays() {
    List<Ref<ShortcutSlotDisplay>> used{empty};
    for (auto [use, display] : {std::pair{useAbility, ability}, std::pair{useItem, item},
                                std::pair{useEquipment, equipment}, std::pair{useCurrency, currency}}) {
        if (use && display) {
            used.Add(display);
        }
    }
    // Added even when all four kinds have their own display, because DisplayFor still returns it
    // for other kinds.
    used.Add(assigned);
    return used;
}

void ShortcutSlotLayout::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    for (auto display : UsedDisplays()) {
        display->RegisterChanges(combatant, notify);
    }
}

// Builds the list of displays anew, so the flags and displays must not change between registering
// and unregistering.
void ShortcutSlotLayout::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    for (auto display : UsedDisplays()) {
        display->UnregisterChanges(combatant, notify);
    }
}

}  // namespace QarnFramework
