/*
 * Turns tree files into checked TreeNode descriptions, and those into live tasks. Load calls
 * ReadFile, which parses one file and hands its root to ReadNode; ReadNode recurses through
 * children and goes back to ReadFile for a subtree. A Context carries the chain of open files and
 * the error, and the first failure ends the whole read. Build then works from the finished nodes
 * without reading files, relying on the checks made during the load.
 */
#include "platform/bt/TreeLoader.h"

#include <algorithm>
#include <filesystem>

#include "platform/bt/TaskRegistry.h"
#include "platform/engine/Log.h"

namespace platform::bt {

// State of one load. The chain serves two purposes: its last entry names the file in error lines,
// and a name already in it reveals a reference cycle.
struct TreeLoader::Context {
    std::vector<std::string> files;  // the chain of files being read, outermost first
    std::string error;
    // Returns false in every case, so a reader can record the error and leave in one statement.
    bool Fail(const std::string& file, const std::string& path, const std::string& message) {
        error = "Behaviour tree \"" + file + "\" at " + path + ": " + message;
        return false;
    }
};

namespace {
// Decides which literals a parameter accepts. Float asks only for a number, so an integer literal
// such as 2 fits it as well.
bool KindFits(ParameterKind kind, const JsonNode& value) {
    switch (kind) {
        case ParameterKind::Bool: return value.IsBool();
        case ParameterKind::Int: return value.IsInt();
        case ParameterKind::Float: return value.IsNumber();
        case ParameterKind::String: return value.IsString();
    }
    return false;
}

std::string FileOf(const std::string& name) {
    return name + TreeLoader::Extension;
}

// Spells out a cycle for the error line: files A and B with last A give "A -> B -> A".
std::string Chain(const std::vector<std::string>& files, const std::string& last) {
    std::string out;
    for (const auto& f : files) out += f + " -> ";
    return out + last;
}
}  // namespace

bool TreeLoader::IsPlainName(const std::string& name) {
    // Rejecting a leading dot rules out "." and "..", while a dot further in, as in "boss.v2", is
    // allowed.
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// The asset moves into the result only after a full read, so a failed load never hands out a
// half-filled tree.
TreeLoadResult TreeLoader::Load(const std::string& name) const {
    Context ctx;
    TreeAsset asset;
    asset.Name = name;
    TreeLoadResult result;
    // The name must be checked before ReadFile joins it to the folder path.
    if (!IsPlainName(name)) {
        ctx.Fail(name, "$", "\"" + name + "\" is not a plain file name");
    } else if (ReadFile(ctx, name, 0, asset.Root, &asset.Document)) {
        result.Asset = std::move(asset);
        return result;
    }
    result.Error = ctx.error;
    Log::Error(result.Error);
    return result;
}

// Reads one file into out. The depth comes from the caller and is not restarted, so nesting is
// counted across subtree files.
bool TreeLoader::ReadFile(Context& ctx, const std::string& name, int depth, TreeNode& out,
                          JsonNode* document) const {
    const std::string file = FileOf(name);
    const auto path = std::filesystem::path(m_folder) / file;
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined returns false
    // and is reported as missing. ReadNode searches for this exact message text, so the two must
    // change together.
    if (!std::filesystem::is_regular_file(path, ec)) return ctx.Fail(file, "$", "the file is missing");
    auto parsed = JsonNode::ParseFile(path);
    if (!parsed.Ok()) return ctx.Fail(file, "$", parsed.error->ToString());
    const JsonNode& doc = parsed.root;
    if (!doc.IsObject() || !doc.Get("root").IsObject()) return ctx.Fail(file, "$.root", "the tree needs a root object");
    // Only Load passes a document pointer; subtree reads pass null, so the asset keeps the
    // outermost file alone.
    if (document) *document = doc;
    // The name must be on the chain while its nodes are read, because ReadNode takes the current
    // file from the back. It comes off on failure too, which lets two sibling nodes refer to the
    // same subtree without looking like a cycle.
    ctx.files.push_back(name);
    const bool ok = ReadNode(ctx, doc.Get("root"), "$.root", depth, out);
    ctx.files.pop_back();
    return ok;
}

// Checks one node and fills out from it, then does the same for its children. ctx.files must not
// be empty here. The path is the JSON path inside the current file and starts again at "$.root" in
// each subtree file.
bool TreeLoader::ReadNode(Context& ctx, const JsonNode& json, const std::string& path, int depth,
                          TreeNode& out) const {
    const std::string file = FileOf(ctx.files.back());
    // The root has depth 0, so with MaxDepth at 32 the deepest node accepted has depth 31.
    if (depth >= MaxDepth)
        return ctx.Fail(file, path, "the tree nests deeper than " + std::to_string(MaxDepth) + " levels");
    if (!json.IsObject()) return ctx.Fail(file, path, "a node must be an object");
    // A mistyped member ("chidren") would be dropped without a word and leave a tree that does
    // something else than its file says.
    const bool isSubtree = json.Has("subtree");
    for (const auto& member : json.Members()) {
        // A subtree reference is replaced whole by the other file's root, so "params" or
        // "children" beside it would have nowhere to go and are refused.
        const bool known = isSubtree ? member.key == "subtree"
                                     : member.key == "type" || member.key == "params" || member.key == "abort" ||
                                           member.key == "children";
        if (!known)
            return ctx.Fail(file, path + "." + member.key,
                            isSubtree ? "a subtree reference holds nothing but \"subtree\""
                                      : "unknown member \"" + member.key + "\"");
    }
    if (isSubtree) {
        const JsonNode ref = json.Get("subtree");
        const std::string name = ref.AsString();
        if (!ref.IsString() || !IsPlainName(name))
            return ctx.Fail(file, path + ".subtree", "\"" + ref.Text() + "\" is not a plain file name");
        // The chain holds only the files open above this node, so this catches both a file naming
        // itself and a longer loop, before any recursion starts.
        if (std::find(ctx.files.begin(), ctx.files.end(), name) != ctx.files.end())
            return ctx.Fail(file, path + ".subtree", "the subtree refers back to itself: " + Chain(ctx.files, name));
        // The copy keeps the inner error apart, so it can be reworded or passed on below. The same
        // out and depth are used because the subtree's root takes the place of this node.
        Context inner = ctx;
        if (!ReadFile(inner, name, depth, out, nullptr)) {
            // A missing subtree file is reported where it is referred to.
            if (inner.error.find("the file is missing") != std::string::npos)
                return ctx.Fail(file, path + ".subtree", "the subtree file \"" + FileOf(name) + "\" is missing");
            // Other errors pass unchanged, since they already name the inner file and the path
            // within it.
            ctx.error = inner.error;
            return false;
        }
        return true;
    }
    const JsonNode type = json.Get("type");
    out.Type = type.AsString();
    // A throwaway task tells which parameters the type declares, whether it is a parent and how
    // many children it takes. It must outlive the declared set, whose setters refer to its
    // members.
    auto probe = type.IsString() ? TaskRegistry::Get().Make(out.Type) : nullptr;
    if (!probe) return ctx.Fail(file, path + ".type", "unknown task type \"" + type.Text() + "\"");
    ParameterSet declared;
    probe->DeclareParameters(declared);
    const JsonNode params = json.Get("params");
    if (params.IsValid()) {
        if (!params.IsObject()) return ctx.Fail(file, path + ".params", "parameters must be an object");
        for (const auto& member : params.Members()) {
            const std::string where = path + ".params." + member.key;
            const auto* entry = declared.Find(member.key);
            if (!entry) return ctx.Fail(file, where, "\"" + out.Type + "\" has no parameter \"" + member.key + "\"");
            const JsonNode& value = member.value;
            if (value.IsObject()) {
                // An object value is always read as a binding, never as a literal. Its variable
                // name must not be empty, because an empty VariableName marks a literal.
                if (!value.Get("variable").IsString() || value.Get("variable").AsString().empty())
                    return ctx.Fail(file, where, "a bound parameter names its variable in \"variable\"");
                continue;
            }
            if (!KindFits(entry->Kind, value))
                return ctx.Fail(file, where,
                                "parameter \"" + member.key + "\" of \"" + out.Type + "\" takes " +
                                    ParameterKindName(entry->Kind) + ", not " + JsonKindName(value.Kind()));
        }
        // Stored only after each member has passed; without "params" the node keeps an invalid
        // Params.
        out.Params = params;
    }
    const JsonNode abort = json.Get("abort");
    if (abort.IsValid()) {
        if (!dynamic_cast<Composite*>(probe.get()))
            return ctx.Fail(file, path + ".abort", "only composites abort");
        if (abort.AsString() == "self")
            out.Abort = AbortType::Self;
        else if (abort.AsString() != "none")
            return ctx.Fail(file, path + ".abort", "an abort is \"none\" or \"self\"");
    }
    const JsonNode children = json.Get("children");
    auto* parent = dynamic_cast<ParentTask*>(probe.get());
    // A composite or decorator without children ends at once and does nothing of what it stands for.
    if (parent && (!children.IsValid() || (children.IsArray() && children.Count() == 0)))
        return ctx.Fail(file, path, "\"" + out.Type + "\" needs at least one child");
    if (children.IsValid()) {
        if (!children.IsArray()) return ctx.Fail(file, path + ".children", "children must be an array");
        // An empty array on a leaf is accepted; only actual children are refused.
        if (!parent && children.Count() > 0)
            return ctx.Fail(file, path + ".children", "\"" + out.Type + "\" takes no children");
        // A negative limit means no limit, so it is tested first. A decorator allows 1, so two
        // children fail here.
        if (parent && parent->MaxChildren() >= 0 && static_cast<int>(children.Count()) > parent->MaxChildren())
            return ctx.Fail(file, path + ".children",
                            "\"" + out.Type + "\" takes at most " + std::to_string(parent->MaxChildren()) +
                                " child");
        std::size_t i = 0;
        for (const JsonNode& child : children.Items()) {
            TreeNode node;
            // The first bad child stops the read, with its error already in ctx.
            if (!ReadNode(ctx, child, path + ".children[" + std::to_string(i++) + "]", depth + 1, node))
                return false;
            out.Children.push_back(std::move(node));
        }
    }
    return true;
}

// Creates new tasks on each call and leaves the node unchanged, so one loaded tree can serve many
// objects. An unregistered type gives null.
std::unique_ptr<Task> TreeLoader::Build(const TreeNode& node) {
    auto task = TaskRegistry::Get().Make(node.Type);
    if (!task) return nullptr;
    task->m_typeName = node.Type;
    ParameterSet declared;
    task->DeclareParameters(declared);
    // The setters write straight into the new task's members. Parameters absent from the file keep
    // the defaults the task gave them.
    for (const auto& member : node.Params.Members()) {
        const auto* entry = declared.Find(member.key);
        if (!entry) continue;
        const JsonNode& value = member.value;
        if (value.IsObject()) {
            entry->Bind(value.Get("variable").AsString());
            continue;
        }
        // Only the setter matching Kind was filled in by ParameterSet::Add; calling one of the
        // others would throw std::bad_function_call.
        switch (entry->Kind) {
            case ParameterKind::Bool: entry->SetBool(value.AsBool()); break;
            case ParameterKind::Int: entry->SetInt(value.AsInt64()); break;
            case ParameterKind::Float: entry->SetFloat(value.AsDouble()); break;
            case ParameterKind::String: entry->SetString(value.AsString()); break;
        }
    }
    if (auto* composite = dynamic_cast<Composite*>(task.get())) composite->Abort = node.Abort;
    // Children are appended in file order, which ordered composites rely on. A child that yields
    // null is left out.
    if (auto* parent = dynamic_cast<ParentTask*>(task.get()))
        for (const auto& child : node.Children)
            if (auto built = Build(child)) parent->Children.push_back(std::move(built));
    return task;
}

}  // namespace platform::bt
