#pragma once
// Moving a path out of the way under a free name beside it ("x.bad", "x.bad2", ...), for a save or
// log path where something else than a file stands (a folder, a pipe).
#include <filesystem>
#include <optional>

namespace platform {
// The new path, or none when nothing was moved (no free name, or the rename failed).
std::optional<std::filesystem::path> MoveAsideToFreeName(const std::filesystem::path& path);
}  // namespace platform
