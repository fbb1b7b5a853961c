#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Something whose state goes into save games.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual Ref<DataObject> SaveGame() = 0;
    /// `data` may be none.
    virtual void LoadGame(Ref<DataObject> data) = 0;
};

/// A game's own component on a combatant's model, saved with the combatant.
class IComponentSaveData : public virtual ISaveData {
public:
    virtual std::string GetSaveKey() = 0;
};

/// Packs the text of save games. A game may install one.
class ICompressionHandler {
public:
    virtual ~ICompressionHandler() = default;

    virtual std::string CompressString(const std::string& text) = 0;
    virtual std::string DecompressString(const std::string& text) = 0;
};

}  // namespace QarnFramework
