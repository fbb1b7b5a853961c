#include "framework/core/helpers/local_space.h"

#include "unbuilt/unbuilt.h"

QARN_CLASS(QarnFramework::HorizontalPlaneOverride, BaseData) {}

QARN_CLASS(QarnFramework::LocalSpace, BaseData) {}
