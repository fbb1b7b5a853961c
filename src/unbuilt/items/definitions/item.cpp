#include "framework/items/definitions/item.h"

#include "unbuilt/unbuilt.h"
