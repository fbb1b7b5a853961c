#include "framework/battle/core/use_block.h"

#include "unbuilt/unbuilt.h"

QarnFramework::UseBlock::UseBlock(QarnFramework::UseBlockType a0, QarnFramework::UseBlockScope a1, int a2, float a3,
                                  QarnFramework::EndAfter a4) {}
