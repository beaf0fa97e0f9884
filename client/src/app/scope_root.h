// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/user_scope.h"

// The composition root's reads of the current scope: it builds the scopes, and the adapters it
// wires that read a store of the current scope when called get their pass from here. No feature
// and none of the shell's views may include this header (cmake/TaskloraLayers.cmake): they
// follow the scope through ScopedStore.
class ScopeRoot {
public:
    static ScopeReadKey key() { return {}; }
    static UserScope *scope() { return ScopeHolder::instance().scope(key()); }
    template<class T> static T *current() { return ScopeHolder::current<T>(key()); }
};
