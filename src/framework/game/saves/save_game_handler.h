#pragma once

#include "framework/core/data/xml_writer.h"
#include "framework/core/notify.h"
#include "framework/game/fwd.h"
#include "framework/game/saves/custom_storage.h"
#include "framework/game/saves/saves_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Writes and reads whole save games, and describes their slots. A game may replace it through its access handler.
/// Slots from 0 up are the player's, -1 is the retry slot in memory, and those from -2 down are auto saves.
class SaveGameHandler : public Managed {
    QARN_DECLARE(SaveGameHandler);

public:
    static constexpr int RETRY_INDEX = -1;
    static constexpr int AUTOSAVE_INDEX = -2;

    virtual void Clear();
    virtual void SetCompression(Ref<ICompressionHandler> handler);
    virtual void RegisterCustomData(const std::string& name, Ref<ISaveData> saveData, bool beforeSceneLoad);
    virtual void UnregisterCustomData(const std::string& name, bool beforeSceneLoad);

    /// False, with the reason logged, when nothing could be stored; the slot then keeps what it held, and the game
    /// does not count the save.
    virtual bool Save(int index);
    virtual Ref<DataObject> GetSaveData();
    /// False, with the reason logged and the running game untouched, when the slot is empty or damaged.
    virtual bool Load(int index);
    /// Restores the game's state and starts the change into the saved scene.
    virtual void SetLoadData(Ref<DataObject> data);
    /// Completes the load once that scene is there.
    virtual void Loaded(Ref<DataObject> data);
    virtual bool IsLoading() { return isLoading; }
    virtual int LastIndex() { return lastIndex; }

    virtual bool HasContinue();
    virtual void Continue();
    virtual bool RetryAvailable();

    // Slots
    virtual bool FileExists();
    virtual bool FileExists(int index);
    /// Empty when the slot holds nothing that can be read.
    virtual Ref<DataObject> LoadFile(int index);
    /// The slot's save game read, deciphered, unpacked and parsed in full; none, with the reason in `error`, when any
    /// of that fails or the slot is empty.
    virtual Ref<DataObject> ReadSave(int index, std::string& error);
    virtual void DeleteFile(int index);
    virtual std::string GetFileName(int index);
    virtual std::string GetFileNumberText(int index);

    // What the dialogues show of them
    virtual void FilesChanged() { filesChanged = true; }
    virtual void CreateInfos();
    virtual Ref<DisplayContent> CreateFileInfo(int index);
    virtual Ref<DisplayContent> GetFileInfo(int index);
    virtual void GetFileList(bool isLoad, bool allAutoSlots, List<Ref<ChoiceContent>>& list, List<int>& actions,
                             Ref<AddCancelButton> cancelButton, Ref<CustomChoiceSkin> fileSkin,
                             Ref<CustomChoiceSkin> emptySkin);
    virtual List<Ref<ChoiceContent>> GetAutoSaveSlotChoice();

    Notify& GameSaved() { return savedHandler; }
    Notify& GameLoaded() { return loadedHandler; }

protected:
    virtual void LoadCustomFunctions();
    /// Replaces the slot's text as a whole, or leaves it as it was and returns false with the reason logged. The text
    /// is handed over: the retry slot keeps it where it was written.
    virtual bool SaveFile(int index, WrittenText data);

private:
    static constexpr int kNoSave = -10;

    /// The slot's name in the preference store, or the name of its file.
    std::string StorageName(int index);
    /// Where the slots of a kind other than the game's own storage are kept.
    SaveStore Store(SaveGameType kind);
    /// Removes what saves to the slot that were cut short left behind.
    void RemoveTemporaries(int index);
    /// Parses a stored text in full, deciphering and unpacking it as far as it needs.
    Ref<DataObject> Decode(std::string_view text, bool decipher, std::string& error);
    std::optional<std::string> Unpack(const std::string& text, bool decipher, std::string& error);
    /// Nothing without a compressor, or for a text that it did not pack.
    std::optional<std::string> Decompress(const std::string& text);
    void SaveCustomData(Ref<DataObject> data, std::string_view key,
                        const OrderedMap<std::string, Ref<ISaveData>>& entries);
    void LoadCustomData(Ref<DataObject> data, const OrderedMap<std::string, Ref<ISaveData>>& entries);
    void RestoreCamera(Ref<DataObject> data);
    void RestoreMusic(Ref<DataObject> data);
    Ref<DisplayContent> SlotInfo(int index);

    Ref<ICompressionHandler> compressionHandler;
    bool isLoading = false;
    List<Ref<DisplayContent>> fileInfos;
    List<Ref<DisplayContent>> autoInfo;
    bool filesChanged = true;
    WrittenText retryData;
    int lastIndex = AUTOSAVE_INDEX;
    int saveCount = 0;
    int latestSaveIndex = kNoSave;
    int latestTimestamp = 0;
    OrderedMap<std::string, Ref<ISaveData>> customDataPreLoad;
    OrderedMap<std::string, Ref<ISaveData>> customDataPostLoad;
    CustomStorage custom;
    Notify savedHandler;
    Notify loadedHandler;
};

}  // namespace QarnFramework
