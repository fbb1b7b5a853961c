#pragma once

/// How many times as long `timed` takes after `prepare(size * factor)` as after `prepare(size)`, by the processor time
/// of this thread, the least of three tries at each size; `prepare` is not timed. Work that grows in proportion to its
/// size gives about `factor`, and a list that is searched or moved up once for each of its members about its square, so
/// a bound between the two tells them apart even on a busy machine.
double Growth(int size, int factor, FunctionRef<void(int size)> prepare, FunctionRef<void()> timed);
