#pragma once
// Typed values stored by key in JSON files under one base folder: the run save and the player profile.
// Each file is one JSON object. Writes go to a temporary file that is synced and renamed over the old one,
// so a crash mid-write leaves the previous file; a write of the bytes the file already holds is skipped.
// A file that exists but can't be read is reported and never overwritten: saves to it fail until the
// caller deletes it or moves it aside.
// Single-threaded: one store per thread, or guard it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonNode.h"
#include "platform/kvstore/KvSerializer.h"

namespace platform {

enum class KvStatus {
    Ok,
    FileNotFound,
    KeyNotFound,
    BadPath,     // empty, absolute, climbing out with "..", or no base folder set
    Unreadable,  // the file exists but isn't a JSON object
    BadValue,    // the stored value doesn't have the shape of the requested type
    IoError,
};

const char* KvStatusName(KvStatus status);

struct KvResult {
    KvStatus status = KvStatus::Ok;
    std::string path;  // the full path of the file concerned (for MoveAside, the new one)
    std::string message;
    bool Ok() const { return status == KvStatus::Ok; }
    explicit operator bool() const { return Ok(); }
};

class KvStore {
public:
    static constexpr std::string_view kDefaultFile = "SaveFile.json";

    KvStore() = default;
    explicit KvStore(std::filesystem::path baseFolder);

    // The store the game shares; it has no base folder until SetBaseFolder is called.
    static KvStore& Shared();

    void SetBaseFolder(std::filesystem::path folder);
    const std::filesystem::path& BaseFolder() const { return m_base; }

    template <KvSerializable T>
    KvResult Save(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
        return SaveNode(key, KvWrite(value), file);
    }
    // The stored value, or defaultValue when the file or key is missing or unreadable (see LastResult()).
    template <KvSerializable T>
    T Load(std::string_view key, T defaultValue, std::string_view file = kDefaultFile) {
        JsonNode node;
        if (!Find(key, file, node)) return defaultValue;
        auto value = KvReadNew<T>(node);
        if (!value) {
            ReportBadValue(key, file);
            return defaultValue;
        }
        return std::move(*value);
    }
    // Reads the stored value into an existing object. On a bad value the object may be partly updated.
    template <KvSerializable T>
    KvResult LoadInto(std::string_view key, T& target, std::string_view file = kDefaultFile) {
        JsonNode node;
        if (!Find(key, file, node)) return m_last;
        if (!KvReadInto(node, target)) ReportBadValue(key, file);
        return m_last;
    }

    // The same as JSON, for values without a serializer. LoadNode gives a copy the caller may change.
    KvResult SaveNode(std::string_view key, const JsonNode& value, std::string_view file = kDefaultFile);
    KvResult LoadNode(std::string_view key, JsonNode& out, std::string_view file = kDefaultFile);

    bool KeyExists(std::string_view key, std::string_view file = kDefaultFile);
    bool FileExists(std::string_view file = kDefaultFile);
    std::vector<std::string> Keys(std::string_view file = kDefaultFile);  // in file order
    KvResult DeleteKey(std::string_view key, std::string_view file = kDefaultFile);
    KvResult DeleteFile(std::string_view file = kDefaultFile);
    // Renames a file (typically an unreadable one) to "<file>.bad", or "<file>.bad2" and so on when that is
    // taken, so that saving can start afresh while the old bytes are kept. The result's path is the new one.
    KvResult MoveAside(std::string_view file = kDefaultFile);
    // Fails rather than replace an existing target.
    KvResult RenameFile(std::string_view from, std::string_view to);

    // The outcome of the latest call, for the calls that don't return one.
    const KvResult& LastResult() const { return m_last; }

    // The full path of a file name, or nullopt when it would leave the base folder.
    std::optional<std::filesystem::path> ResolvePath(std::string_view file) const;
    // Forgets parsed files, e.g. after another program changed them.
    void ClearCache() { m_cache.clear(); }
    void Reset();  // no base folder, nothing cached

private:
    struct CachedFile {
        JsonNode doc;  // invalid when the file is unreadable
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::string error;
    };

    KvResult& SetResult(KvStatus status, std::string path = {}, std::string message = {});
    std::optional<std::filesystem::path> Resolve(std::string_view file);
    // Loads a file's object through the cache; FileNotFound leaves `doc` invalid.
    KvResult OpenDoc(const std::filesystem::path& path, JsonNode& doc);
    KvResult WriteDoc(const std::filesystem::path& path, const JsonNode& doc);
    bool Find(std::string_view key, std::string_view file, JsonNode& node);
    void ReportBadValue(std::string_view key, std::string_view file);

    std::filesystem::path m_base;
    std::map<std::filesystem::path, CachedFile> m_cache;
    KvResult m_last;
};

}  // namespace platform
