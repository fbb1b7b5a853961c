/*
 * Lets headers name these types by pointer or reference without their definitions.
 */
#pragma once

namespace Foundation {

class ClassBuilder;
class ClassInfo;
class Managed;
class RefBase;
class Tracer;
class Value;
struct TypeInfo;

template <class T>
class List;
template <class T>
class Ref;

}  // namespace Foundation
