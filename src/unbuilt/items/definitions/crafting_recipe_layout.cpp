#include "framework/items/definitions/crafting_recipe_layout.h"

#include "unbuilt/unbuilt.h"

QarnFramework::CraftingRecipeLayout::CraftingRecipeLayout() {}
