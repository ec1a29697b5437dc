#pragma once
// Reads trees from JSON files, one per tree in one folder:
//   {"root": {"type": "Sequence", "abort": "self", "children": [
//       {"type": "SomeAction", "params": {"Count": 2, "Skip": {"variable": "SkipIt"}}},
//       {"subtree": "Shared"}]}}
// A subtree names another file of the folder, whose root stands in its place. A reference cycle,
// nesting past MaxDepth, an unknown type, a parameter of the wrong kind, a name that is not a plain
// file name or an unreadable file fail the load with one error line naming file and JSON path.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bt/Task.h"
#include "platform/json/JsonNode.h"

namespace platform::bt {

struct TreeNode {
    std::string Type;
    JsonNode Params;  // an object, or invalid for none
    AbortType Abort = AbortType::None;
    std::vector<TreeNode> Children;
};

struct TreeAsset {
    std::string Name;
    JsonNode Document;  // the whole file, for keys the caller reads itself
    TreeNode Root;
};

struct TreeLoadResult {
    std::optional<TreeAsset> Asset;
    std::string Error;  // the error line, empty on success
};

class TreeLoader {
public:
    static constexpr int MaxDepth = 32;
    static constexpr const char* Extension = ".json";

    explicit TreeLoader(std::string folder) : m_folder(std::move(folder)) {}
    // Logs the error line when the load fails.
    TreeLoadResult Load(const std::string& name) const;
    // Fresh tasks for one tree object, parameters filled in.
    static std::unique_ptr<Task> Build(const TreeNode& node);
    // Letters, digits, '_', '-' and '.', not starting with '.': no folders, no way out of the folder.
    static bool IsPlainName(const std::string& name);

private:
    struct Context;
    bool ReadNode(Context& ctx, const JsonNode& json, const std::string& path, int depth, TreeNode& out) const;
    bool ReadFile(Context& ctx, const std::string& name, int depth, TreeNode& out, JsonNode* document) const;
    std::string m_folder;
};

}  // namespace platform::bt
