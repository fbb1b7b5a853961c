/*
 * Builds the labels that stand for the save slots in menus and keeps them in two lists, one for
 * the numbered slots and one for the auto-saves. `CreateInfos` fills both from the stored saves
 * and notes the latest save on the way. `GetFileInfo` runs it again when the lists are out of
 * date, and the two methods that build choices take their labels from there. Across all of them an
 * index of 0 or more means a numbered slot and a negative one an auto-save.
 */
#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/choices/content_button.h"

namespace QarnFramework {
namespace {

// Auto-saves count downwards: slot 0 has `AUTOSAVE_INDEX` itself and slot 2 the index two below
// it. Subtracting an index from `AUTOSAVE_INDEX` gives the slot back, which `CreateFileInfo` and
// `SlotInfo` rely on.
int AutoSaveIndex(int slot) {
    return SaveGameHandler::AUTOSAVE_INDEX - slot;
}

/// A slot's label shows at most this many characters of the text its save keeps, which a game's variables fill in and
/// a changed save can make as long as it likes.
constexpr int kMostShownInfo = 200;

}  // namespace

void SaveGameHandler::CreateInfos() {
    const auto settings = Qarn::SaveGameMenu();
    filesChanged = false;
    latestSaveIndex = kNoSave;
    // Below 0, so that a save without a `savetimestamp`, which counts as 0, can still become the
    // latest.
    latestTimestamp = -1;
    fileInfos = List<Ref<DisplayContent>>();
    for (int index = 0; index < settings->saveSlots; ++index) {
        RemoveTemporaries(index);
        fileInfos.Add(CreateFileInfo(index));
    }
    autoInfo = List<Ref<DisplayContent>>();
    for (int slot = 0; slot < settings->autoSaveSlots; ++slot) {
        RemoveTemporaries(AutoSaveIndex(slot));
        autoInfo.Add(CreateFileInfo(AutoSaveIndex(slot)));
    }
}

Ref<DisplayContent> SaveGameHandler::CreateFileInfo(int index) {
    const auto settings = Qarn::SaveGameMenu();
    Ref<DisplayContent> content;
    if (FileExists(index)) {
        const auto data = LoadFile(index);
        if (data->IsEmpty()) {
            // No save is empty: this is what a slot gives whose save cannot be read, nothing to continue from.
            content = settings->GetDamagedInfo();
        } else {
            content = settings->GetFileInfo();
            content->text = Utf8::Substring(data->GetOr("fileInfo", ""), 0, kMostShownInfo);
            // Ties keep the first slot found.
            const int timestamp = data->GetOr("savetimestamp", 0);
            // With timestamps 50, 80 and 80 in slots 0, 1 and 2, slot 1 is the latest. The
            // auto-saves are visited after the numbered slots, so one of them has to be strictly
            // newer to win.
            if (timestamp > latestTimestamp) {
                latestSaveIndex = index;
                latestTimestamp = timestamp;
            }
        }
    } else {
        content = settings->GetEmptyInfo();
    }
    const std::string name = index >= 0 ? settings->GetSaveName(index) : settings->GetAutoName(AUTOSAVE_INDEX - index);
    // Done last for all three kinds of label, so the name comes on top of the characters that a
    // save's own text is cut to.
    content->text = Text::Replace(content->text, "%", name);
    return content;
}

Ref<DisplayContent> SaveGameHandler::GetFileInfo(int index) {
    const auto settings = Qarn::SaveGameMenu();
    // Comparing the counts catches settings that gained slots since the last rebuild: with 3
    // labels and 5 slots, index 4 would lie past the end of the list.
    if (filesChanged || fileInfos.Count() < settings->saveSlots || autoInfo.Count() < settings->autoSaveSlots) {
        CreateInfos();
    }
    return SlotInfo(index);
}

// Reads the lists as they are, so they must already hold the slot; `GetFileInfo` sees to that
// first.
Ref<DisplayContent> SaveGameHandler::SlotInfo(int index) {
    return index >= 0 ? fileInfos[index] : autoInfo[AUTOSAVE_INDEX - index];
}

// `list` and `actions` grow in step, so the position of a choice also finds the index of its slot.
// Auto-saves are offered for loading only and stand before the numbered slots.
void SaveGameHandler::GetFileList(bool isLoad, bool allAutoSlots, List<Ref<ChoiceContent>>& list, List<int>& actions,
                                  Ref<AddCancelButton> cancelButton, Ref<CustomChoiceSkin> fileSkin,
                                  Ref<CustomChoiceSkin> emptySkin) {
    const auto settings = Qarn::SaveGameMenu();
    const auto addSlot = [&](int index, bool exists) {
        // The label is cloned so that a menu's changes to its entry stay out of the kept lists.
        // The second argument is false only for an empty slot in a load list; for saving, an empty
        // slot is as good a target as a full one.
        auto choice = Make<ChoiceContent>(GetFileInfo(index)->Clone(), exists || !isLoad);
        (exists ? fileSkin : emptySkin)->SetSkin(choice);
        list.Add(choice);
        actions.Add(index);
    };
    if (isLoad) {
        for (int slot = 0; slot < settings->autoSaveSlots; ++slot) {
            const int index = AutoSaveIndex(slot);
            const bool exists = FileExists(index);
            if (exists || allAutoSlots) {
                addSlot(index, exists);
            }
        }
    }
    for (int index = 0; index < settings->saveSlots; ++index) {
        addSlot(index, FileExists(index));
    }
    cancelButton->AddButton(nullptr, list, actions);
}

// The position of a choice is its auto-save slot, and cancel follows the last one: with 3 slots,
// positions 0 to 2 are slots and 3 is cancel.
List<Ref<ChoiceContent>> SaveGameHandler::GetAutoSaveSlotChoice() {
    const auto settings = Qarn::SaveGameMenu();
    List<Ref<ChoiceContent>> choices;
    for (int slot = 0; slot < settings->autoSaveSlots; ++slot) {
        choices.Add(Make<ChoiceContent>(GetFileInfo(AutoSaveIndex(slot))->Clone()));
    }
    choices.Add(Qarn::MenuSettings()->defaultButtons->cancelButton->GetChoiceContent());
    return choices;
}

}  // namespace QarnFramework
