/*
 * Supplies the QARN_CLASS bodies, both empty, for two classes paired with BaseData.
 */
#include "framework/core/assets/asset_settings.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::AssetSettings, BaseData) {}

QARN_CLASS(QarnFramework::ApplicationPath, BaseData) {}
