// Every picture a shipped table row names exists in the data folder and reads as a picture: the
// rows' image cells are walked straight from the files, by the column types their "Comments" give.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/ImagePath.h"
#include "data/JsonStruct.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "support/WorldFixture.h"

namespace data_tables_test {
namespace {

namespace fs = std::filesystem;

class ShippedPictures : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
};

TEST_F(ShippedPictures, EveryImageCellOfEveryRowHasItsPicture) {
    std::set<std::string> named;
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(std::string(GAME_SOURCE_DIR) + "/gamedata/Data/Config")) {
        if (entry.path().extension() != ".zqf") continue;
        platform::JsonParseResult file = platform::JsonNode::ParseFile(entry.path());
        ASSERT_TRUE(file.Ok()) << entry.path();
        ++tables;
        platform::JsonNode types = file.root["Comments"];
        for (const platform::JsonMember& row : file.root["Datas"].Members())
            for (const platform::JsonMember& column : types.Members()) {
                // "ImagePath" and "ImagePath - what the picture is for".
                if (!column.value.Text().starts_with("ImagePath")) continue;
                std::string cell = row.value[column.key].Text();
                if (cell.empty()) continue;
                std::string where = entry.path().filename().string() + " row " + row.key + " column " + column.key;
                std::shared_ptr<ImagePath> path = ImagePath::__Create(JsonStruct::Parse(cell));
                ASSERT_NE(path, nullptr) << where;
                named.insert(path->RelativePath);
                EXPECT_NE(path->Sprite(), nullptr) << where << " names \"" << path->RelativePath
                                                   << "\", which is not a picture in Assets/Atlas";
            }
    }
    EXPECT_GT(tables, 50);
    // The walk reached the rows: the card ranks alone name their faces, frames and pile backs.
    for (const char* picture : {"cards/face_rank_1.png", "cards/frame_rank_3.png", "cards/drawpile_2.png"})
        EXPECT_TRUE(named.count(picture)) << picture;
}

}  // namespace
}  // namespace data_tables_test
