/*
 * Constructs a ValueCheck without reading the float it is given.
 */
#include "framework/values/variables/value_check.h"

#include "unbuilt/unbuilt.h"

QarnFramework::ValueCheck::ValueCheck(float a0) {}
