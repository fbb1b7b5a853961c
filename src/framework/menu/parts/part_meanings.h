#pragma once

/// What the keys that many menu parts share mean in play, for the data reference. A part gives a group's meanings
/// with `Meaning::AfterUseKeys<Self>(builder)` and the like, once its fields are stored; a part whose key behaves
/// otherwise says so in its own registration.
namespace QarnFramework::Menu::Parts::Meaning {

inline constexpr std::string_view kDisplay =
    "How the types' box and the entries' box share the screen: the entries replace the types in the same box, one "
    "box at a time, both open with the entries following the type cursor, or the entries' box opening once a type is "
    "chosen.";
inline constexpr std::string_view kStartFocused =
    "The entries' box, not the types' box, takes the focus as the screen opens.";

/// `closeAfter`, `closeAfterNoReturn` and `closeAfterAll`.
template <class Part>
void AfterUseKeys(ClassBuilder& builder) {
    using Self = Part;
    QARN_MEANS(closeAfter, "After a use that worked, the screen closes and goes back to what opened it.");
    QARN_MEANS(closeAfterNoReturn,
               "With `closeAfter`, the screen closes without going back to the screen or event that opened it.");
    QARN_MEANS(closeAfterAll, "With `closeAfter` and `closeAfterNoReturn`, every open screen closes.");
}

/// `useScreenCom`, `animateUse` and `defaultAction`.
template <class Part>
void UseKeys(ClassBuilder& builder) {
    using Self = Part;
    QARN_MEANS(useScreenCom,
               "An entry is used on the screen's user at once, without a combatant selection for its target.");
    QARN_MEANS(animateUse,
               "Using the entry queues it as the user's action, with its animations; off, its effects apply at once.");
    QARN_MEANS(defaultAction,
               "What accepting an entry does: use it, give it, drop it, assign it to a shortcut slot, start an event "
               "and more.");
}

/// The list of entries: `contentSorter`, `backButton`, its title, its layouts and its headers.
template <class Part>
void EntryListKeys(ClassBuilder& builder) {
    using Self = Part;
    QARN_MEANS(contentSorter, "The order of the entries, unless the screen's sorting chooses another.");
    QARN_MEANS(backButton, "Adds a back entry to the list of entries, which goes back a step.");
    QARN_MEANS(useTitle, "The entries' box shows `title` as its title.");
    QARN_MEANS(title,
               "The entries' box's title in each language, with `useTitle`; \"%n\" is the name of the type shown.");
    QARN_MEANS(useNewContentLayout, "An entry that is new to the player is laid out with `newContentLayout`.");
    QARN_MEANS(contentLayout, "How each entry is laid out: text, icon and what else it shows.");
    QARN_MEANS(newContentLayout, "How an entry that is new to the player is laid out, with `useNewContentLayout`.");
    QARN_MEANS(headerTexts, "Column headers shown above the entries.");
}

/// Dragging, clicking and tooltips of the entries.
template <class Part>
void PointerKeys(ClassBuilder& builder) {
    using Self = Part;
    QARN_MEANS(enableDrag,
               "Entries can be dragged with the pointer and dropped elsewhere, such as on a shortcut slot.");
    QARN_MEANS(enableClick, "Clicking an entry `clickCount` times within the click time-out uses it.");
    QARN_MEANS(clickCount, "How many clicks use an entry, with `enableClick`.");
    QARN_MEANS(enableTooltip,
               "Pointing at an entry shows its tooltip, and the selected entry's preview shows as a tooltip.");
    QARN_MEANS(dragInactive, "With `enableDrag`, inactive entries can be dragged as well.");
}

/// `useSubMenu` and `subMenu`.
template <class Part>
void SubMenuKeys(ClassBuilder& builder) {
    using Self = Part;
    QARN_MEANS(useSubMenu, "Accepting an entry opens `subMenu`, which offers what can be done with it.");
    QARN_MEANS(subMenu, "The choices offered for an entry, with `useSubMenu`.");
}

/// `displayLevelPoints`, `hudPlacement` and `levelPointsElement`.
template <class Part>
void LevelPointsKeys(ClassBuilder& builder) {
    using Self = Part;
    QARN_MEANS(displayLevelPoints,
               "Entries that gain levels show their level points, and equipment its durability, with the elements of "
               "`levelPointsElement`.");
    QARN_MEANS(hudPlacement, "Where the elements of `levelPointsElement` stand against the entry's own text.");
    QARN_MEANS(levelPointsElement, "The elements that show an entry's level points, with `displayLevelPoints`.");
}

/// Every group above, for the parts that list shortcuts the user uses, drags and levels up.
template <class Part>
void ShortcutListKeys(ClassBuilder& builder) {
    AfterUseKeys<Part>(builder);
    UseKeys<Part>(builder);
    EntryListKeys<Part>(builder);
    PointerKeys<Part>(builder);
    SubMenuKeys<Part>(builder);
    LevelPointsKeys<Part>(builder);
}

}  // namespace QarnFramework::Menu::Parts::Meaning
