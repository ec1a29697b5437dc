#pragma once
// What a class needs to declare itself reflected: the registration hook and the names it refers to.
// The registry itself (core/FieldRegistry.h) is needed only where members are registered or looked up.

struct JsonStruct;  // a parsed cell; defined by the data layer
class TypeDesc;
class FieldRegistry;
template <class T>
class ClassBuilder;

// Declares the registration hook inside a class body.
#define REFLECTED(T) static void Reflect(::ClassBuilder<T>& reflect)
