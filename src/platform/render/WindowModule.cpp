/*
 * Finds the window module beside the executable, loads it with the dynamic loader and checks its
 * table's version before handing it out. LoadWindowModule runs Load through a function-local
 * static, so the first call does the work and later calls reuse its table or its failure text.
 */
#include "platform/render/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/text/Format.h"

namespace platform {

namespace {
const char* const kEntry = "StartacticsWindowModule";

std::string Load(const WindowModule** out) {
    std::error_code ec;
    // The module's place is fixed relative to the executable, never taken from the environment.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return fmt::format("the executable's folder is unknown: {}", ec.message());
    const std::filesystem::path file = self.parent_path() / "lib" / kWindowModuleFile;
    // RTLD_NOW resolves every function here, so a missing symbol fails the load instead of a later
    // call.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        return fmt::format("cannot load {}: {}", file.string(), why ? why : "unknown error");
    }
    using Entry = const WindowModule* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, kEntry));
    if (!entry) return fmt::format("{} has no {}", file.string(), kEntry);
    const WindowModule* module = entry();
    if (!module || module->version != WindowModule::kVersion)
        return fmt::format("{} was built for another version of the game", file.string());
    *out = module;
    // An empty string means success; every failing path returns before `out` is written, leaving
    // it null.
    return {};
}
}  // namespace

const WindowModule* LoadWindowModule(std::string* error) {
    // Loaded once: the module stays mapped until the process ends.
    static const WindowModule* module = nullptr;
    // A failed load is not tried again.
    static const std::string failure = Load(&module);
    if (!module && error) *error = failure;
    return module;
}

}  // namespace platform
