// The one-question queries of the small tables: photographs and moods, dialog lines by type, sound
// routing, conversation choices and the single-cell selector.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/ConfigManager.h"
#include "data/TernaryBool.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/WorldFixture.h"

namespace {
// Checks small lookups against the tables that the world fixture provides. A test fetches a config
// table from ConfigManager or builds a record in place, asks it a question and compares the
// answer. Pictures are compared by sprite name, with a missing sprite read as "none", so a failed
// lookup shows up as plain text.
class SmallAccessors : public testing_support::WorldFixture {
protected:
    static std::string PictureOf(const platform::Sprite* sprite) { return sprite ? sprite->name : "none"; }
    ConfigPhotograph& Photos() { return *ConfigManager::Instance().GetConfig<ConfigPhotograph>(); }
};

TEST_F(SmallAccessors, APhotographIdMayNameAMoodThatMovesThePictureToAnotherRow) {
    std::shared_ptr<ItemConfigPhotograph> line;
    EXPECT_EQ(PictureOf(Photos().GetPhotographSprite("p_calm", line)), "ui/calm.png");
    EXPECT_EQ(line->ID, "p_calm");
    EXPECT_EQ(PictureOf(Photos().GetPhotographSprite("p_calm|angry", line)), "ui/calm.png");  // not listed
    // Each row's "happy" names the other one: the walk stops where it would come back.
    EXPECT_EQ(PictureOf(Photos().GetPhotographSprite("p_calm|happy", line)), "ui/happy.png");
    // The picture came from p_happy, but the row handed back is still the one named before the
    // bar.
    EXPECT_EQ(line->ID, "p_calm");
    EXPECT_EQ(PictureOf(Photos().GetPhotographSprite("p_none", line)), "none");
    EXPECT_EQ(PictureOf(Photos().GetItem("p_happy")->GetPhotograph()), "ui/happy.png");
}

TEST_F(SmallAccessors, ARandomDialogLineIsOneOfItsTypeOrNone) {
    auto* dialogs = ConfigManager::Instance().GetConfig<ConfigDialog>();
    EXPECT_EQ(dialogs->GetRandomItemOfType("none_of_these"), nullptr);
    EXPECT_EQ(dialogs->GetRandomItemOfType("boss")->ID, "d3");
    std::set<std::string> seen;
    // A fixed seed makes the forty draws repeat from run to run, so finding both lines is not a
    // matter of luck.
    platform::Random::InitState(7);
    for (int i = 0; i < 40; ++i) seen.insert(dialogs->GetRandomItemOfType("ambient")->ID);
    EXPECT_EQ(seen, (std::set<std::string>{"d1", "d2"}));
}

TEST_F(SmallAccessors, NoSoundUsesTheMiddlewareWhileTheSettingIsOff) {
    auto* sounds = ConfigManager::Instance().GetConfig<ConfigSFX>();
    for (const char* id : {"s_event", "s_plain"}) EXPECT_FALSE(sounds->GetItem(id)->IsUseEventAudio()) << id;
}

TEST_F(SmallAccessors, ChoicesAndTheSingleCellSelector) {
    ItemConfigCommunication line;
    EXPECT_FALSE(line.IsHaveSelection());
    // A null pointer is enough: the answer depends on the list having an entry, not on what it
    // holds.
    line.SelectionWithTextOnly.push_back(nullptr);
    EXPECT_TRUE(line.IsHaveSelection());

    auto empty = std::make_shared<TernaryBool>();
    auto selector = ItemConfigSelector::GetSingleCellConfig(empty);
    EXPECT_TRUE(selector->IsSingleCell && selector->IsSingleCell->Value());
    // Compares the pointers: the selector must hold the very object passed in, not a copy with the
    // same value.
    EXPECT_EQ(selector->IsEmpty, empty);
    EXPECT_TRUE(selector->ID.empty());
}
}  // namespace
