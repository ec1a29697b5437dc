/*
 * Keeps keyed values in JSON files under a base folder, rewriting a file as a whole when one of
 * its keys changes. A file name first goes through Resolve, which checks it and gives the full
 * path that also keys the cache; OpenDoc then supplies the parsed object and WriteDoc puts it back
 * on disk. The object OpenDoc hands out is shared with the cache, so a change to it must be
 * followed by WriteDoc, which drops the cache entry when the write fails. Lookups, saves and file
 * operations leave their outcome in m_last.
 */
#include "platform/kvstore/KvStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/kvstore/MoveAside.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// CheckName refuses names with this ending, because saving "a.json" deletes whatever file is
// called "a.json.tmp".
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kBadSuffix = ".bad";

// Takes the error number as an argument so that callers can save errno before a cleanup call
// changes it.
std::string SystemError(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// write may take fewer bytes than asked: of 10 bytes it may accept 4, and the loop then goes on
// with the other 6. On false, errno is still the one from write, and the caller must read it
// before any other system call.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether the target is a plain file that already holds exactly these bytes: writing them again
// would only cost a new file and two syncs.
bool HoldsBytes(const fs::path& target, std::string_view bytes) {
    // Never blocks on a pipe put there: only a regular file is read.
    int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // Any failure to open, including a symlink refused by O_NOFOLLOW, counts as different, so the
    // caller goes on to write the file.
    if (fd < 0) return false;
    struct stat info {};
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                static_cast<std::uintmax_t>(info.st_size) == bytes.size();
    std::string held;
    if (same) {
        held.resize(bytes.size() + 1);  // one more: a file that grew meanwhile reads longer
        std::size_t got = 0;
        while (got < held.size()) {
            ssize_t n = ::read(fd, held.data() + got, held.size() - got);
            if (n < 0 && errno == EINTR) continue;
            // End of file or a read error; after an error the count is short, so the comparison
            // below gives false.
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // For 100 expected bytes the buffer has room for 101, so a file that has grown gives 101
        // here and doesn't match.
        same = got == bytes.size() && std::string_view(held.data(), got) == bytes;
    }
    ::close(fd);
    return same;
}

// Writes beside the target, syncs, then renames over it: readers see the old file or the new one, never
// a mix. Returns an error message, empty on success.
std::string WriteFileAtomically(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec)
        return fmt::format("cannot create the folder {}: {}", target.parent_path().string(), ec.message());

    // The temporary file sits in the target's own folder because a rename can't cross file
    // systems. The suffix is added to the name itself, giving "SaveFile.json.tmp" and not a child
    // path.
    fs::path temp = target;
    temp += kTempSuffix;
    // A temporary file left by a crash is stale. Removing it first (rather than truncating) also keeps a
    // symlink planted there from redirecting the write.
    ::unlink(temp.c_str());
    // What unlink leaves there is a folder: kept, under another name, so this and later saves can go on.
    std::error_code statusError;
    if (fs::exists(fs::symlink_status(temp, statusError))) {
        std::optional<fs::path> aside = MoveAsideToFreeName(temp);
        if (!aside) return fmt::format("cannot create {}: something that is not a file is in the way", temp.string());
        Log::Warning(fmt::format("KvStore: {} is not a file; it was moved to {}", temp.string(), aside->string()));
    }
    // O_EXCL makes the call fail if something has appeared under this name since the unlink,
    // rather than open it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fmt::format("cannot create {}: {}", temp.string(), SystemError(errno));
    bool ok = WriteAll(fd, bytes);
    // Saved at once, since the close and unlink below may overwrite errno.
    int err = ok ? 0 : errno;
    // The bytes must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // Some file systems report a failed write only on close. An earlier error is kept, as it is
    // the cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fmt::format("cannot write {}: {}", temp.string(), SystemError(err));
    }
    // Up to here the target is untouched, so each failure above, and this one, leaves the previous
    // file in place.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return fmt::format("cannot replace {}: {}", target.string(), SystemError(err));
    }
    // The rename is only durable once the folder itself is synced.
    int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open or sync the folder isn't reported: the new file is already in place, and
    // only its survival of a crash is less certain.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Compares whole path elements, not characters: for base "/a/b", "/a/b/c.json" is inside but
// "/a/bc/c.json" is not. The base itself doesn't count as inside, since nothing of the path is
// left after the match.
bool IsInside(const fs::path& base, const fs::path& path) {
    auto [b, p] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    // weakly_canonical may leave an empty last element for a trailing slash.
    while (b != base.end() && b->empty()) ++b;
    return b == base.end() && p != path.end();
}

// Why a file name can't be used, or empty when it can; `relative` receives the cleaned name.
std::string CheckName(const fs::path& base, std::string_view file, fs::path& relative) {
    if (base.empty()) return "no base folder is set";
    if (file.empty()) return "the file name is empty";
    // The system calls take C strings and would stop at the NUL, so they would use another name
    // than the one checked.
    if (file.find('\0') != std::string_view::npos) return "the file name holds a NUL character";
    std::string name(file);
    // Done before the checks below, so that "..\x" is caught as "../x".
    std::replace(name.begin(), name.end(), '\\', '/');  // names written on other systems
    fs::path p(name);
    if (p.is_absolute() || p.has_root_directory() || p.has_root_name())
        return "absolute paths are not allowed";
    // Must come before lexically_normal, which would fold "a/../b" into "b" and hide the "..".
    for (const auto& part : p)
        if (part == "..") return "\"..\" would leave the base folder";
    p = p.lexically_normal();
    // The "." test is needed besides has_filename, because "." counts as a file name there.
    // "saves/" is caught by has_filename.
    if (p.empty() || p == "." || !p.has_filename()) return "the name is a folder, not a file";
    if (EndsWith(p.filename().string(), kTempSuffix))
        return "names ending in \".tmp\" are kept for temporary files";
    std::error_code ec;
    fs::path canonicalBase = fs::weakly_canonical(base, ec);
    if (ec) return fmt::format("cannot resolve the base folder: {}", ec.message());
    fs::path canonicalFile = fs::weakly_canonical(base / p, ec);
    if (ec) return fmt::format("cannot resolve the path: {}", ec.message());
    // Lexically fine, but a symlink inside the folder could still point out of it.
    if (!IsInside(canonicalBase, canonicalFile)) return "the path leads out of the base folder";
    // Set only on success, and to the cleaned name rather than the canonical path, which serves
    // just for the check.
    relative = p;
    return {};
}

// Looks at the entry itself without following a symlink, so a dangling link still counts as taking
// up the name.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
}  // namespace

const char* KvStatusName(KvStatus status) {
    switch (status) {
        case KvStatus::Ok:
            return "Ok";
        case KvStatus::FileNotFound:
            return "FileNotFound";
        case KvStatus::KeyNotFound:
            return "KeyNotFound";
        case KvStatus::BadPath:
            return "BadPath";
        case KvStatus::Unreadable:
            return "Unreadable";
        case KvStatus::BadValue:
            return "BadValue";
        case KvStatus::IoError:
            return "IoError";
    }
    // Reached only by a value outside the enumerators. Without a default case in the switch,
    // compilers can warn when a new enumerator has no name here.
    return "Unknown";
}

KvStore::KvStore(fs::path baseFolder) : m_base(std::move(baseFolder)) {}

KvStore& KvStore::Shared() {
    // Both statics are initialised once, on the first call, so the reset hook is registered a
    // single time however often Shared is called.
    static KvStore store;
    // A clean world (tests) starts with an empty cache and no base folder.
    static const bool hooked = (Engine::Get().AddResetHook([] { store.Reset(); }), true);
    (void)hooked;
    return store;
}

// Drops the cached files but leaves m_last, so LastResult still describes the call before the
// change.
void KvStore::SetBaseFolder(fs::path folder) {
    m_base = std::move(folder);
    m_cache.clear();
}

void KvStore::Reset() {
    m_base.clear();
    m_cache.clear();
    m_last = {};
}

// Returns m_last itself, so that callers can record an outcome and return a copy of it in one
// statement.
KvResult& KvStore::SetResult(KvStatus status, std::string path, std::string message) {
    m_last = {status, std::move(path), std::move(message)};
    return m_last;
}

// The quiet form of Resolve: it neither logs nor touches m_last, which lets MoveAside probe names
// without disturbing the result.
std::optional<fs::path> KvStore::ResolvePath(std::string_view file) const {
    fs::path relative;
    if (!CheckName(m_base, file, relative).empty()) return std::nullopt;
    return (m_base / relative).lexically_normal();
}

// On failure m_last already holds BadPath, so callers just return it. Names such as "a/./b.json"
// and "a/b.json" give the same path and therefore share one cache entry.
std::optional<fs::path> KvStore::Resolve(std::string_view file) {
    fs::path relative;
    std::string why = CheckName(m_base, file, relative);
    if (!why.empty()) {
        std::string message = fmt::format("KvStore: bad file name \"{}\": {}", file, why);
        Log::Error(message);
        SetResult(KvStatus::BadPath, std::string(file), std::move(message));
        return std::nullopt;
    }
    return (m_base / relative).lexically_normal();
}

KvResult KvStore::OpenDoc(const fs::path& path, JsonNode& doc) {
    std::error_code ec;
    // Follows symlinks, so a link whose target is gone is reported as FileNotFound.
    auto status = fs::status(path, ec);
    if (!fs::exists(status)) {
        m_cache.erase(path);
        return {KvStatus::FileNotFound, path.string(), "no such file"};
    }
    if (!fs::is_regular_file(status)) return {KvStatus::Unreadable, path.string(), "not a regular file"};
    // Size and time are taken before parsing. If the file is changed during the parse, the stored
    // stamp is the older one, and a later call that sees a different size or time parses again.
    auto size = fs::file_size(path, ec);
    auto time = fs::last_write_time(path, ec);

    auto cached = m_cache.find(path);
    if (cached != m_cache.end() && cached->second.size == size && cached->second.time == time) {
        // An entry with an invalid doc is a remembered parse failure: its error is returned again
        // without parsing or logging.
        if (!cached->second.doc.IsValid()) return {KvStatus::Unreadable, path.string(), cached->second.error};
        doc = cached->second.doc;
        return {KvStatus::Ok, path.string(), {}};
    }

    JsonParseResult parsed = JsonNode::ParseFile(path);
    std::string error;
    if (parsed.error)
        error = parsed.error->ToString();
    else if (!parsed.root.IsObject())
        error = fmt::format("{}: holds a {}, not an object of keys", path.string(),
                            JsonKindName(parsed.root.Kind()));
    if (!error.empty()) {
        Log::Error(fmt::format("KvStore: unreadable file {}", error));
        // Remember a parse failure so every later call doesn't log it again; an I/O failure may pass.
        bool ioFailure = parsed.error && parsed.error->line == 0;
        if (ioFailure)
            m_cache.erase(path);
        else
            m_cache[path] = {JsonNode(), time, size, error};
        return {KvStatus::Unreadable, path.string(), error};
    }
    // The cache and the caller now hold the same object, which is why LoadNode clones what it
    // gives out.
    m_cache[path] = {parsed.root, time, size, {}};
    doc = parsed.root;
    return {KvStatus::Ok, path.string(), {}};
}

KvResult KvStore::WriteDoc(const fs::path& path, const JsonNode& doc) {
    const std::string bytes = doc.ToJson(2) + "\n";
    // Compared with the disk rather than the cache, so a file changed behind the store is rewritten.
    std::string error = HoldsBytes(path, bytes) ? std::string() : WriteFileAtomically(path, bytes);
    if (!error.empty()) {
        m_cache.erase(path);  // the cached object may hold the change that didn't reach the disk
        Log::Error("KvStore: " + error);
        return {KvStatus::IoError, path.string(), error};
    }
    // The stamp is read back from the file just written, so the next OpenDoc finds a match and
    // doesn't parse the store's own output. This also runs when the write was skipped.
    std::error_code ec;
    m_cache[path] = {doc, fs::last_write_time(path, ec), fs::file_size(path, ec), {}};
    return {KvStatus::Ok, path.string(), {}};
}

// On success node is part of the cached object, not a copy, and m_last is Ok with the full path,
// which ReportBadValue uses. On false, m_last says whether the name, the file or the key was at
// fault.
bool KvStore::Find(std::string_view key, std::string_view file, JsonNode& node) {
    auto path = Resolve(file);
    if (!path) return false;
    JsonNode doc;
    m_last = OpenDoc(*path, doc);
    if (!m_last.Ok()) return false;
    node = doc.Get(key);
    if (!node.IsValid()) {
        SetResult(KvStatus::KeyNotFound, path->string(), fmt::format("no key \"{}\"", key));
        return false;
    }
    return true;
}

// Expects to follow a successful Find. The path is copied out first because SetResult replaces
// m_last.
void KvStore::ReportBadValue(std::string_view key, std::string_view file) {
    std::string path = m_last.path;
    std::string message = fmt::format("KvStore: key \"{}\" in {} doesn't hold the requested type", key,
                                      path.empty() ? std::string(file) : path);
    Log::Error(message);
    SetResult(KvStatus::BadValue, std::move(path), std::move(message));
}

KvResult KvStore::SaveNode(std::string_view key, const JsonNode& value, std::string_view file) {
    auto path = Resolve(file);
    if (!path) return m_last;
    JsonNode doc;
    // Kept out of m_last at first, because a missing file is no failure here: the save starts from
    // an empty object.
    KvResult opened = OpenDoc(*path, doc);
    if (opened.status == KvStatus::FileNotFound) {
        doc = JsonNode::Object();
    } else if (!opened.Ok()) {
        std::string message = fmt::format(
            "not saving \"{}\": {} can't be read and is kept as it is; delete it or move it aside first ({})",
            key, path->string(), opened.message);
        Log::Error("KvStore: " + message);
        // Stopping here protects the other keys: writing a fresh object would replace all that the
        // unreadable file holds.
        return SetResult(opened.status, path->string(), std::move(message));
    }
    doc.Set(key, value);
    return m_last = WriteDoc(*path, doc);
}

KvResult KvStore::LoadNode(std::string_view key, JsonNode& out, std::string_view file) {
    JsonNode node;
    if (Find(key, file, node)) out = node.Clone();  // the cached one must not change behind our back
    return m_last;
}

// False can also mean a bad name or an unreadable file; LastResult tells these apart from a
// missing key.
bool KvStore::KeyExists(std::string_view key, std::string_view file) {
    JsonNode node;
    return Find(key, file, node);
}

// Checks only for a regular file and doesn't parse it, so an unreadable save still counts as
// existing.
bool KvStore::FileExists(std::string_view file) {
    auto path = Resolve(file);
    if (!path) return false;
    std::error_code ec;
    bool exists = fs::is_regular_file(*path, ec);
    SetResult(exists ? KvStatus::Ok : KvStatus::FileNotFound, path->string());
    return exists;
}

// An empty list can mean an empty object or a failure, so check LastResult to tell them apart.
std::vector<std::string> KvStore::Keys(std::string_view file) {
    std::vector<std::string> keys;
    auto path = Resolve(file);
    if (!path) return keys;
    JsonNode doc;
    m_last = OpenDoc(*path, doc);
    for (auto [key, value] : doc.Members()) keys.push_back(key);
    return keys;
}

KvResult KvStore::DeleteKey(std::string_view key, std::string_view file) {
    auto path = Resolve(file);
    if (!path) return m_last;
    JsonNode doc;
    m_last = OpenDoc(*path, doc);
    if (!m_last.Ok()) return m_last;
    if (!doc.Remove(key))
        return SetResult(KvStatus::KeyNotFound, path->string(), fmt::format("no key \"{}\"", key));
    // Removing the last key leaves a file with an empty object rather than deleting the file.
    return m_last = WriteDoc(*path, doc);
}

KvResult KvStore::DeleteFile(std::string_view file) {
    auto path = Resolve(file);
    if (!path) return m_last;
    // Dropped before the checks, so whatever the outcome, the next open looks at the disk.
    m_cache.erase(*path);
    std::error_code ec;
    // Examines the link rather than its target, in keeping with remove, which deletes a symlink
    // and not the file it points to.
    auto status = fs::symlink_status(*path, ec);
    if (!fs::exists(status)) return SetResult(KvStatus::FileNotFound, path->string(), "no such file");
    if (fs::is_directory(status)) return SetResult(KvStatus::BadPath, path->string(), "a folder, not a file");
    if (!fs::remove(*path, ec) || ec) {
        std::string message = fmt::format("cannot delete {}: {}", path->string(), ec.message());
        Log::Error("KvStore: " + message);
        return SetResult(KvStatus::IoError, path->string(), std::move(message));
    }
    return SetResult(KvStatus::Ok, path->string());
}

KvResult KvStore::MoveAside(std::string_view file) {
    auto path = Resolve(file);
    if (!path) return m_last;
    if (!Exists(*path)) return SetResult(KvStatus::FileNotFound, path->string(), "no such file");
    // For "SaveFile.json" this tries "SaveFile.json.bad", then "SaveFile.json.bad2", and so on up
    // to "SaveFile.json.bad999".
    for (int n = 1; n < 1000; ++n) {
        std::string target =
            n == 1 ? fmt::format("{}{}", file, kBadSuffix) : fmt::format("{}{}{}", file, kBadSuffix, n);
        auto targetPath = ResolvePath(target);
        if (targetPath && !Exists(*targetPath)) return RenameFile(file, target);
    }
    return SetResult(KvStatus::IoError, path->string(), "no free name to move the file aside to");
}

KvResult KvStore::RenameFile(std::string_view from, std::string_view to) {
    auto source = Resolve(from);
    if (!source) return m_last;
    auto target = Resolve(to);
    if (!target) return m_last;
    // Both entries go before the move, so neither name can be answered from what was parsed under
    // it earlier.
    m_cache.erase(*source);
    m_cache.erase(*target);
    if (!Exists(*source)) return SetResult(KvStatus::FileNotFound, source->string(), "no such file");
    // Needed because rename would replace an existing file without an error.
    if (Exists(*target))
        return SetResult(KvStatus::IoError, target->string(),
                         fmt::format("{} already exists", target->string()));
    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    // A failure to create the folder isn't checked on its own: this call overwrites ec, and a move
    // into a missing folder fails and is reported below.
    fs::rename(*source, *target, ec);
    if (ec) {
        std::string message =
            fmt::format("cannot move {} to {}: {}", source->string(), target->string(), ec.message());
        Log::Error("KvStore: " + message);
        return SetResult(KvStatus::IoError, source->string(), std::move(message));
    }
    return SetResult(KvStatus::Ok, target->string(),
                     fmt::format("moved {} to {}", source->string(), target->string()));
}

}  // namespace platform
