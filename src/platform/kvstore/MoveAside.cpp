/*
 * Renames a path to the first of up to 999 ".bad" names that is not taken.
 */
#include "platform/kvstore/MoveAside.h"

#include <string>
#include <system_error>

namespace platform {

std::optional<std::filesystem::path> MoveAsideToFreeName(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    for (int n = 1; n < 1000; ++n) {
        fs::path target = path;
        target += n == 1 ? std::string(".bad") : ".bad" + std::to_string(n);
        std::error_code ec;
        // The link itself is looked at, so a dangling symlink also counts as a taken name.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        fs::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

}  // namespace platform
