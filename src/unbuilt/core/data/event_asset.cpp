/*
 * Supplies an empty QARN_CLASS body for each event class; QarnEventAsset is paired with Asset, and
 * the others are paired with QarnEventAsset.
 */
#include "framework/core/data/event_asset.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::QarnEventAsset, Asset) {}

QARN_CLASS(QarnFramework::QarnBattleEndEvent, QarnEventAsset) {}

QARN_CLASS(QarnFramework::QarnBattleEvent, QarnEventAsset) {}

QARN_CLASS(QarnFramework::QarnBattleStartEvent, QarnEventAsset) {}

QARN_CLASS(QarnFramework::QarnGameEvent, QarnEventAsset) {}

QARN_CLASS(QarnFramework::QarnMoveEvent, QarnEventAsset) {}

QARN_CLASS(QarnFramework::QarnPhaseChangeEvent, QarnEventAsset) {}
