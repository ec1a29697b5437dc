/*
 * Keeps the registered root in one plain pointer that each Register call overwrites.
 */
#include "core/AppRoot.h"

namespace {
AppRoot* g_root = nullptr;
}  // namespace

AppRoot* AppRoot::Get() { return g_root; }

void AppRoot::Register(AppRoot* root) { g_root = root; }

platform::Component* AppRoot::Root() { return g_root ? g_root->RootComponent() : nullptr; }
