#include "framework/items/trade/item_collector.h"

namespace QarnFramework {

QARN_CLASS(ItemCollector, BaseInteraction) {
    QARN_STORED(collectionType, useBoxID, boxID, blockControl, destroyObject, useFaction, factionID, startGameEvent,
                startEventUseModel, endGameEvent, endEventUseModel, useCancelEndGameEvent, cancelEndGameEvent,
                collectedGameEvent, onGround, distance, layerMask, autoTakeAll, useInventoryExchangeMenu, menuScreenID,
                useSpaceLimit, spaceLimit, setVariablesOnChance, destroyEmptyBox, showDialogue, showNotification,
                showConsole, useLoot, lootID, item);
    QARN_STORED(spawnModel, despawn, despawnTime, despawnCollected, doMount, mount, spawnUseConditions,
                repeatCheckSpawn, repeatCheckTime);
    QARN_HOLDS(modelInstance, dropInfo, itemList, starter);
}

}  // namespace QarnFramework
