/*
 * Checks a key-value store that keeps named values in JSON files below a base folder. A typical
 * test saves through the fixture's store, then opens a second store on the same folder or reads
 * the raw bytes, so that it sees the disk and not something the first store remembers. The record
 * types at the top have their own serializers and make up one nested value for the round trip.
 * Other tests damage files, block the temporary path or use names that lead out of the folder,
 * then check the status, the logged errors and that existing data is unchanged.
 */
#include "platform/kvstore/KvStore.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

namespace fs = std::filesystem;
using namespace platform;

// A small run record: a vector of records, a nested struct, engine values, a map and an enum.
enum class Faction { Union = 1, Swarm = 2 };
// The defaulted comparison goes member by member. RunSave relies on it, since comparing two runs
// compares their decks card by card.
struct CardSave {
    std::string id;
    int level = 0;
    bool operator==(const CardSave&) const = default;
};
struct ShipState {
    Vector3 position;
    Quaternion rotation;
    std::array<int, 3> modules{};
    bool operator==(const ShipState&) const = default;
};
struct RunSave {
    std::string pilot;
    int gold = 0;
    float hull = 1;
    Faction faction = Faction::Union;
    std::vector<CardSave> deck;
    ShipState ship;
    std::map<std::string, int> kills;
    bool operator==(const RunSave&) const = default;
};

// The serializers for the nested types stand before the one for RunSave, because C++ needs a
// specialisation declared before the first use that would instantiate the general template.
template <>
struct platform::KvSerializer<CardSave> {
    static JsonNode Write(const CardSave& c) {
        JsonNode n = JsonNode::Object();
        n.Set("id", KvWrite(c.id));
        n.Set("level", KvWrite(c.level));
        return n;
    }
    static bool ReadInto(const JsonNode& n, CardSave& c) {
        // Chained with &&, so the first failure ends the read and later fields keep their values.
        // The two larger records below go on reading after a failure.
        return n.IsObject() && KvReadField(n, "id", c.id) && KvReadField(n, "level", c.level);
    }
};

template <>
struct platform::KvSerializer<ShipState> {
    static JsonNode Write(const ShipState& s) {
        JsonNode n = JsonNode::Object();
        n.Set("position", KvWrite(s.position));
        n.Set("rotation", KvWrite(s.rotation));
        n.Set("modules", KvWrite(s.modules));
        return n;
    }
    static bool ReadInto(const JsonNode& n, ShipState& s) {
        bool ok = n.IsObject();
        ok &= KvReadField(n, "position", s.position);
        ok &= KvReadField(n, "rotation", s.rotation);
        ok &= KvReadField(n, "modules", s.modules);
        return ok;
    }
};

template <>
struct platform::KvSerializer<RunSave> {
    static JsonNode Write(const RunSave& r) {
        JsonNode n = JsonNode::Object();
        n.Set("pilot", KvWrite(r.pilot));
        n.Set("gold", KvWrite(r.gold));
        n.Set("hull", KvWrite(r.hull));
        n.Set("faction", KvWrite(r.faction));
        n.Set("deck", KvWrite(r.deck));
        n.Set("ship", KvWrite(r.ship));
        n.Set("kills", KvWrite(r.kills));
        return n;
    }
    // Reads field by field into the record it is given, so a key absent from the file leaves that
    // member as the caller set it.
    static bool ReadInto(const JsonNode& n, RunSave& r) {
        bool ok = n.IsObject();
        ok &= KvReadField(n, "pilot", r.pilot);
        ok &= KvReadField(n, "gold", r.gold);
        ok &= KvReadField(n, "hull", r.hull);
        ok &= KvReadField(n, "faction", r.faction);
        ok &= KvReadField(n, "deck", r.deck);
        ok &= KvReadField(n, "ship", r.ship);
        ok &= KvReadField(n, "kills", r.kills);
        return ok;
    }
};

namespace {

// Gives each member of the run a value other than its default, so a member left out of Write or
// ReadInto makes the comparison fail. The name holds quotes and a non-ASCII letter, and 0.1f has
// no exact binary form, so text and number handling are tested as well.
RunSave SampleRun() {
    RunSave r;
    r.pilot = "Vega \"Ace\" \xC3\x98rn";
    r.gold = 1234;
    r.hull = 0.1f;
    r.faction = Faction::Swarm;
    r.deck = {{"ion_lance", 2}, {"shield_drone", 1}};
    r.ship = {{1.5f, -2, 1e-3f}, Quaternion::Euler(0, 90, 0), {3, 0, 7}};
    r.kills = {{"drone", 5}, {"cruiser", 1}};
    return r;
}

// Opened in binary so that line ends arrive unchanged. A file that can't be opened reads as an
// empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Goes round the store to plant or alter a file. The stream is a temporary and closes at the end
// of its statement, so the bytes are in the file when the function returns, and older content is
// replaced.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

class KvStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ResetCounts();
        // Collects error lines only; warnings don't count against tests that expect no errors. The
        // lambda points at the fixture and is valid only as long as that lives. TearDown runs
        // before the members are destroyed.
        m_handler = Log::AddHandler([this](const std::string& line, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(line);
        });
        // The base is a subfolder of the temporary folder. A name such as ../escape.json would
        // then still land inside the temporary folder, where the path tests look for stray files.
        base = temp.path() / "saves";
        store.SetBaseFolder(base);
    }
    void TearDown() override { Log::Reset(); }

    testing_support::TempDir temp;
    fs::path base;
    KvStore store;
    std::vector<std::string> errors;
    int m_handler = 0;
};

}  // namespace

TEST_F(KvStoreTest, RoundTripsARecordWithAVectorAndNestedStruct) {
    const std::string file = "MyGame/DemoSaves/TestPlayer.sv";
    RunSave run = SampleRun();
    ASSERT_TRUE(store.Save("run", run, file)) << store.LastResult().message;
    // A second save into the same file has to add its key beside run and not replace the file's
    // content.
    ASSERT_TRUE(store.Save("version", 3, file));

    EXPECT_EQ(store.Load("run", RunSave{}, file), run);
    EXPECT_EQ(store.Load("version", 0, file), 3);

    // A fresh store has no cache: this is what reached the disk.
    KvStore fresh(base);
    EXPECT_EQ(fresh.Load("run", RunSave{}, file), run);
    auto onDisk = JsonNode::ParseFile(base / file);
    ASSERT_TRUE(onDisk.Ok());
    EXPECT_TRUE(onDisk.root.IsObject());
    EXPECT_EQ(onDisk.root["run"]["deck"][1]["id"].AsString(), "shield_drone");
    // The float is stored as 0.1, not as the longer digits of the same value widened to double.
    EXPECT_EQ(onDisk.root["run"]["hull"].Text(), "0.1");
    EXPECT_EQ(fresh.Keys(file), (std::vector<std::string>{"run", "version"}));

    // Loading into an existing object updates what the file holds and keeps the rest.
    RunSave target;
    target.pilot = "someone else";
    // Three old cards against two stored ones: the deck has to be replaced as a whole, as a merge
    // would leave the third card behind.
    target.deck = {{"old", 9}, {"older", 9}, {"oldest", 9}};
    ASSERT_TRUE(fresh.LoadInto("run", target, file));
    EXPECT_EQ(target, run);
    EXPECT_TRUE(errors.empty());
}

TEST_F(KvStoreTest, MissingFilesAndKeysGiveTheDefaultQuietly) {
    EXPECT_EQ(store.Load("gold", 42), 42);
    // The caller gets the default either way. Only the status tells a missing file from a missing
    // key, and neither may log an error.
    EXPECT_EQ(store.LastResult().status, KvStatus::FileNotFound);
    EXPECT_FALSE(store.FileExists());

    ASSERT_TRUE(store.Save("gold", 7));
    // A save without a file name goes to the default file, and the loads above and below without a
    // name use the same one.
    EXPECT_TRUE(fs::exists(base / KvStore::kDefaultFile));
    EXPECT_EQ(store.Load<std::string>("name", "nobody"), "nobody");
    EXPECT_EQ(store.LastResult().status, KvStatus::KeyNotFound);
    EXPECT_FALSE(store.KeyExists("name"));
    EXPECT_TRUE(store.KeyExists("gold"));
    // The streamed part is evaluated only when the check fails, so front is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A stored value of another shape is a reported failure, not a silent default.
    EXPECT_EQ(store.Load<std::vector<int>>("gold", {1}), (std::vector<int>{1}));
    // The stored 7 is no list, so the caller gets its default, but this time the status is
    // BadValue and one error is logged.
    EXPECT_EQ(store.LastResult().status, KvStatus::BadValue);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KvStoreTest, DeletesKeysAndFiles) {
    ASSERT_TRUE(store.Save("a", 1, "profile.json"));
    ASSERT_TRUE(store.Save("b", 2, "profile.json"));
    EXPECT_TRUE(store.DeleteKey("a", "profile.json"));
    EXPECT_EQ(store.DeleteKey("a", "profile.json").status, KvStatus::KeyNotFound);
    EXPECT_EQ(KvStore(base).Keys("profile.json"), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(store.DeleteFile("profile.json"));
    EXPECT_FALSE(store.FileExists("profile.json"));
    // The file is gone, so the store must not answer with the 2 it saved earlier.
    EXPECT_EQ(store.Load("b", 0, "profile.json"), 0);
    EXPECT_EQ(store.DeleteFile("profile.json").status, KvStatus::FileNotFound);
}

TEST_F(KvStoreTest, SeesChangesMadeByAnotherWriter) {
    ASSERT_TRUE(store.Save("gold", 1));
    EXPECT_EQ(store.Load("gold", 0), 1);
    // A second store writes the file behind the first one's back. The first has already read the 1
    // and must notice the change by itself. The new text is longer, so the file differs in size
    // even if its time looks the same.
    ASSERT_TRUE(KvStore(base).Save("gold", 123456));
    EXPECT_EQ(store.Load("gold", 0), 123456);
}

TEST_F(KvStoreTest, ASaveOfTheBytesOnDiskLeavesTheFileAloneWhileOtherBytesAreWritten) {
    const fs::path file = base / "run.sv";
    ASSERT_TRUE(store.Save("gold", 1, "run.sv"));
    // A write replaces the file and so gives it a new time; a skipped one keeps this one.
    const auto old = fs::last_write_time(file) - std::chrono::hours(24 * 365);
    // Setting the time back by a year makes it a marker: any rewrite would give the file a current
    // time, and no waiting is needed to tell the two apart.
    fs::last_write_time(file, old);
    ASSERT_TRUE(store.Save("gold", 1, "run.sv"));
    EXPECT_EQ(fs::last_write_time(file), old) << "the same bytes are not written again";
    EXPECT_EQ(KvStore(base).Load("gold", 0, "run.sv"), 1);

    // Bytes of the same length changed behind the store are not what the save holds: written.
    std::string bytes = ReadBytes(file);
    // Stops the test if the digit isn't found, since the position is used as an index in the next
    // line.
    ASSERT_NE(bytes.find("1"), std::string::npos);
    // The key has no digit 1, so the first one found is the value, and gold turns from 1 into 7
    // without a change in length.
    bytes[bytes.find("1")] = '7';
    WriteBytes(file, bytes);
    // With size and time both as before, only a comparison of the bytes can show that the file no
    // longer holds what is being saved.
    fs::last_write_time(file, old);
    ASSERT_TRUE(store.Save("gold", 1, "run.sv"));
    EXPECT_NE(fs::last_write_time(file), old);
    EXPECT_EQ(KvStore(base).Load("gold", 0, "run.sv"), 1);

    fs::last_write_time(file, old);
    ASSERT_TRUE(store.Save("gold", 2, "run.sv"));
    EXPECT_NE(fs::last_write_time(file), old);
    EXPECT_EQ(KvStore(base).Load("gold", 0, "run.sv"), 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(KvStoreTest, LoadNodeGivesACopy) {
    ASSERT_TRUE(store.Save("deck", std::vector<int>{1, 2}));
    JsonNode node;
    ASSERT_TRUE(store.LoadNode("deck", node));
    // Node handles share their value, so if LoadNode handed out the store's own node, this Add
    // would change what the next load returns.
    node.Add(3);
    EXPECT_EQ(store.Load<std::vector<int>>("deck", {}), (std::vector<int>{1, 2}));
}

// WithParamInterface is used because the fixture already derives from testing::Test. TestWithParam
// would bring in that base a second time.
class KvStorePaths : public KvStoreTest, public ::testing::WithParamInterface<const char*> {};
TEST_P(KvStorePaths, NamesThatLeaveTheBaseFolderAreRejected) {
    const std::string name = GetParam();
    KvResult result = store.Save("k", 1, name);
    EXPECT_EQ(result.status, KvStatus::BadPath) << name;
    // Loading by a bad name must fail as well, and with BadPath, so it can't be mistaken for a
    // missing file.
    EXPECT_EQ(store.Load("k", -1, name), -1);
    EXPECT_EQ(store.LastResult().status, KvStatus::BadPath);
    EXPECT_FALSE(store.ResolvePath(name));
    EXPECT_FALSE(errors.empty()) << "a bad name is reported";
    // Nothing was written anywhere under the temporary folder.
    for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}
// A name with a .. part is refused even if it would end inside the folder, as a/b/../c.json does.
// So are names that don't end in a file name, such as an empty one, a dot or a trailing slash. The
// .tmp ending is refused too, as the store writes its own temporary files under such names.
INSTANTIATE_TEST_SUITE_P(KvStore, KvStorePaths,
                         ::testing::Values("../escape.json", "a/../../escape.json", "a/b/../c.json",
                                           "..\\escape.json", "/tmp/absolute.json", "", "folder/", ".",
                                           "a/..", "save.json.tmp"),
                         [](const auto& info) {
                             return testing_support::CaseNameOf("{} {}", info.index,
                                                                *info.param ? info.param : "empty");
                         });

TEST_F(KvStoreTest, ASymlinkOutOfTheFolderIsRejectedButNamesInsideWork) {
    fs::create_directories(base);
    fs::create_directories(temp.path() / "outside");
    fs::create_directory_symlink(temp.path() / "outside", base / "link");
    // The name itself looks harmless, so the links on the way have to be followed to see that it
    // ends outside the base folder.
    EXPECT_EQ(store.Save("k", 1, "link/escape.json").status, KvStatus::BadPath);
    EXPECT_FALSE(fs::exists(temp.path() / "outside" / "escape.json"));

    EXPECT_TRUE(store.Save("k", 1, "./a//b/c.json")) << store.LastResult().message;
    EXPECT_TRUE(fs::exists(base / "a" / "b" / "c.json"));
    EXPECT_EQ(store.Load("k", 0, "a/b/c.json"), 1) << "both spellings name one file";
    // A backslash separates folders on every platform here, although on Linux it could be part of
    // a file name.
    EXPECT_TRUE(store.Save("k", 2, "Windows\\Style.json"));
    EXPECT_TRUE(fs::exists(base / "Windows" / "Style.json"));
}

TEST_F(KvStoreTest, AStaleTemporaryFileFromACrashIsReplaced) {
    ASSERT_TRUE(store.Save("gold", 1, "run.sv"));
    WriteBytes(base / "run.sv.tmp", "{\"gold\": 99, trunc");  // what a crash mid-write leaves
    // The leftover file must neither block the save nor have its content taken for real data.
    ASSERT_TRUE(store.Save("gold", 2, "run.sv")) << store.LastResult().message;
    EXPECT_FALSE(fs::exists(base / "run.sv.tmp"));
    EXPECT_EQ(KvStore(base).Load("gold", 0, "run.sv"), 2);
}

TEST_F(KvStoreTest, AFolderAtTheTemporaryPathIsMovedAsideWithAWarningAndTheSaveGoesOn) {
    ASSERT_TRUE(store.Save("gold", 1, "run.sv"));
    fs::create_directories(base / "run.sv.tmp" / "inside");
    // Takes the first name the folder could be moved to, so the store has to go on to bad2 and
    // leave this file as it is.
    WriteBytes(base / "run.sv.tmp.bad", "taken");
    std::vector<std::string> warnings;
    const int hook = Log::AddHandler([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    const bool saved = store.Save("gold", 2, "run.sv").Ok();
    // The hook writes to a local vector, so it is removed before the first ASSERT, which could
    // leave the function while the hook was still registered.
    Log::RemoveHandler(hook);
    ASSERT_TRUE(saved) << store.LastResult().message;
    EXPECT_EQ(KvStore(base).Load("gold", 0, "run.sv"), 2);
    EXPECT_TRUE(fs::is_directory(base / "run.sv.tmp.bad2" / "inside"));
    EXPECT_EQ(ReadBytes(base / "run.sv.tmp.bad"), "taken");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("run.sv.tmp is not a file; it was moved to"), std::string::npos) << warnings[0];
}

TEST_F(KvStoreTest, AFailedWriteLeavesTheOldFileIntact) {
    ASSERT_TRUE(store.Save("gold", 1, "run.sv"));
    ASSERT_TRUE(store.Save("deck", std::vector<std::string>{"a"}, "run.sv"));
    const std::string before = ReadBytes(base / "run.sv");
    // The temporary file can't be created: the write fails before anything is renamed. (A folder
    // there is moved aside, so every name it could go to is taken.)
    fs::create_directories(base / "run.sv.tmp");
    WriteBytes(base / "run.sv.tmp.bad", "");
    // Together with the line above this takes the names bad, bad2 and so on up to bad999.
    for (int n = 2; n < 1000; ++n) WriteBytes(base / ("run.sv.tmp.bad" + std::to_string(n)), "");

    KvResult result = store.Save("gold", 500, "run.sv");
    EXPECT_EQ(result.status, KvStatus::IoError);
    EXPECT_NE(result.message.find("run.sv.tmp"), std::string::npos) << result.message;
    EXPECT_EQ(ReadBytes(base / "run.sv"), before);
    // The value changed for the failed save must not be served from memory, so memory and disk
    // agree on 1 again. The same goes for the key whose deletion fails below.
    EXPECT_EQ(store.Load("gold", 0, "run.sv"), 1) << "the failed change doesn't linger in memory";
    EXPECT_EQ(store.DeleteKey("deck", "run.sv").status, KvStatus::IoError);
    EXPECT_EQ(store.Load<std::vector<std::string>>("deck", {}, "run.sv"), (std::vector<std::string>{"a"}));

    // The folder is empty, so remove can delete it, and the same store can then save without being
    // set up anew.
    fs::remove(base / "run.sv.tmp");
    EXPECT_TRUE(store.Save("gold", 500, "run.sv"));
    EXPECT_EQ(KvStore(base).Load("gold", 0, "run.sv"), 500);
}

TEST_F(KvStoreTest, AnUnreadableFileIsReportedAndNeverOverwritten) {
    const std::string file = "MyGame/profile.sv";
    const std::string mangled = "{\n  \"gold\": 12,\n  \"deck\": [1, 2\n";
    WriteBytes(base / file, mangled);

    EXPECT_EQ(store.Load("gold", -1, file), -1);
    const KvResult& loaded = store.LastResult();
    EXPECT_EQ(loaded.status, KvStatus::Unreadable);
    EXPECT_NE(loaded.path.find("MyGame/profile.sv"), std::string::npos) << loaded.path;
    EXPECT_NE(loaded.message.find(":4:1:"), std::string::npos) << "line and column: " << loaded.message;
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("MyGame/profile.sv"), std::string::npos) << errors.front();
    // Existence asks only whether the file is there. A key in it can't be confirmed, so KeyExists
    // is false although the text mentions gold.
    EXPECT_TRUE(store.FileExists(file));
    EXPECT_FALSE(store.KeyExists("gold", file));

    // Saving would mean writing a file with gold alone and losing the rest, so the store refuses
    // until the file has been moved.
    KvResult saved = store.Save("gold", 50, file);
    EXPECT_EQ(saved.status, KvStatus::Unreadable);
    EXPECT_NE(saved.message.find("move it aside"), std::string::npos) << saved.message;
    EXPECT_EQ(store.DeleteKey("gold", file).status, KvStatus::Unreadable);
    EXPECT_EQ(KvStore(base).Save("gold", 50, file).status, KvStatus::Unreadable)
        << "a fresh store refuses too";
    EXPECT_EQ(ReadBytes(base / file), mangled);

    // Moving it aside keeps the bytes and lets saving start afresh.
    KvResult moved = store.MoveAside(file);
    ASSERT_TRUE(moved) << moved.message;
    EXPECT_EQ(fs::path(moved.path), (base / "MyGame/profile.sv.bad").lexically_normal());
    EXPECT_EQ(ReadBytes(base / "MyGame/profile.sv.bad"), mangled);
    ASSERT_TRUE(store.Save("gold", 50, file));
    EXPECT_EQ(KvStore(base).Load("gold", 0, file), 50);

    // A second bad file doesn't replace the first one kept aside.
    WriteBytes(base / file, "[]");
    // This text is valid JSON, but keys need an object at the top, so it is handled like a damaged
    // file and not overwritten.
    EXPECT_EQ(store.Save("gold", 51, file).status, KvStatus::Unreadable) << "an array is no key-value file";
    ASSERT_TRUE(store.MoveAside(file));
    EXPECT_EQ(ReadBytes(base / "MyGame/profile.sv.bad"), mangled);
    // The bad name is taken by the first file, so the second goes to bad2 and both stay available.
    EXPECT_EQ(ReadBytes(base / "MyGame/profile.sv.bad2"), "[]");
}

TEST_F(KvStoreTest, RenameNeverReplacesAnExistingFile) {
    ASSERT_TRUE(store.Save("a", 1, "one.json"));
    ASSERT_TRUE(store.Save("a", 2, "two.json"));
    // The target exists, so the rename fails and both files keep their content. That one.json
    // survived is shown by the next rename, which moves it into a folder that doesn't exist yet.
    EXPECT_EQ(store.RenameFile("one.json", "two.json").status, KvStatus::IoError);
    EXPECT_EQ(store.Load("a", 0, "two.json"), 2);
    ASSERT_TRUE(store.RenameFile("one.json", "old/one.json"));
    EXPECT_EQ(store.Load("a", 0, "old/one.json"), 1);
    EXPECT_FALSE(store.FileExists("one.json"));
}
