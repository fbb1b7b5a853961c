/*
 * Defines the pool constructor, whose empty body performs no further setup.
 */
#include "framework/gui/retained/new_ui_pool.h"

#include "unbuilt/unbuilt.h"

QarnFramework::NewUIPool::NewUIPool(Foundation::Ref<Engine::WorldObject> a0) {}
