// Every sound the shipped rows name is heard: each middleware row's event is in the sound project
// with a file that holds sound (and so are the tracks and layers its states and parameters pick),
// each package row's clip is there, and the battle's own rows name their shots, hits and cards.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/json/JsonNode.h"

namespace data_tables_test {
namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(GAME_SOURCE_DIR) + "/gamedata/Data";
const std::string kAudio = kData + "/Assets/Audio/";

platform::JsonNode Rows(const std::string& table) {
    platform::JsonParseResult file = platform::JsonNode::ParseFile(kData + "/Config/" + table + ".zqf");
    EXPECT_TRUE(file.Ok()) << table;
    return file.root["Datas"];
}

// Empty when the file is a wave file with samples louder than a whisper; else what is wrong.
std::string Unheard(const std::string& file) {
    std::ifstream in(kAudio + file, std::ios::binary);
    if (!in) return "no file " + file;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF" || std::string(bytes.data() + 8, 4) != "WAVE")
        return file + " is no wave file";
    int loud = 0;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        int v = static_cast<std::int16_t>((static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                          static_cast<unsigned char>(bytes[i]));
        if (v > 1500 || v < -1500) ++loud;
    }
    return loud > 50 ? "" : file + " is silent";
}

TEST(ShippedSounds, EveryMiddlewareRowHasAnEventWhoseFilesSound) {
    platform::JsonParseResult project = platform::JsonNode::ParseFile(kAudio + "Events.json");
    ASSERT_TRUE(project.Ok());
    int events = 0;
    for (const platform::JsonMember& row : Rows("ConfigSFX").Members()) {
        if (row.value["IsAudioEvent"].Text() != "True" || row.value["AudioEventName"].Text().empty()) continue;
        const std::string name = row.value["AudioEventName"].Text();
        platform::JsonNode event = project.root[name];
        ASSERT_TRUE(event.IsObject()) << "row " << row.key << ": no event " << name << " in the sound project";
        ++events;
        EXPECT_EQ(Unheard(event["File"].AsString()), "") << "row " << row.key;
        EXPECT_EQ(event["Loop"].AsBool(), row.value["IsAudioEventLoop"].Text() == "True")
            << "row " << row.key << ": a looping row is a looping event, and only that";
        for (const platform::JsonMember& track : event["Tracks"].Members())
            EXPECT_EQ(Unheard(track.value.AsString()), "") << name << " track " << track.key;
        for (const platform::JsonNode& layer : event["Layers"].Items()) {
            EXPECT_EQ(Unheard(layer["File"].AsString()), "") << name;
            EXPECT_FALSE(layer["RTPC"].AsString().empty()) << name;
        }
    }
    EXPECT_GT(events, 60);
}

TEST(ShippedSounds, EveryPackageRowHasItsClip) {
    int clips = 0;
    for (const platform::JsonMember& row : Rows("ConfigSFX").Members()) {
        const std::string clip = row.value["Audio"].Text();
        if (clip.empty()) continue;
        ++clips;
        EXPECT_EQ(Unheard(clip + ".wav"), "") << "row " << row.key;
    }
    EXPECT_GE(clips, 8);
}

// The rows a battle plays name their sounds: a shot, its hit, a move, a card played.
struct SoundColumns {
    const char* table;
    std::vector<const char*> columns;
};

TEST(ShippedSounds, TheBattleRowsNameTheirSounds) {
    const std::vector<SoundColumns> cases = {
        {"ConfigWeapon", {"StartFireSFX"}},
        {"ConfigLaser", {"SourcePosSFX", "ImpactSFX"}},
        {"ConfigProjectile", {"CreateSFX", "ImpactSFX"}},
        {"ConfigCard", {"SelectSFX", "CancelSelectSFX", "DrawSFX", "PlaySFX"}},
    };
    platform::JsonNode sfx = Rows("ConfigSFX");
    for (const SoundColumns& c : cases)
        for (const platform::JsonMember& row : Rows(c.table).Members()) {
            if (row.key == "default") continue;
            for (const char* column : c.columns) {
                const std::string id = row.value[column].Text();
                EXPECT_FALSE(id.empty()) << c.table << " row " << row.key << " column " << column;
                if (!id.empty()) {
                    EXPECT_TRUE(sfx[id].IsObject()) << c.table << " row " << row.key << ": " << id;
                }
            }
        }
    for (const char* unit : {"main_unit_ship_1", "main_unit_frigate_2"})
        for (const char* column : {"SelectSFX", "DeselectSFX", "StartMoveSFX", "DestroySFX"})
            EXPECT_FALSE(Rows("ConfigUnit")[unit][column].Text().empty()) << unit << " " << column;
}

}  // namespace
}  // namespace data_tables_test
