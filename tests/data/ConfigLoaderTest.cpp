// The table registry: reading table files into rows, the default row, comment rows, the resumable
// load's frame budget and the on-demand effect rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "DataTestSupport.h"
#include "SampleTables.h"
#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/JsonStruct.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/MyOpeFloat.h"
#include "support/CaseName.h"

using data_test::DataFixture;

namespace {

std::vector<std::string> IdsOf(const ConfigSample& table) {
    std::vector<std::string> ids;
    for (const auto& [id, row] : table.GetAllItems()) ids.push_back(id);
    return ids;
}

class Loader : public DataFixture {
protected:
    ConfigManager& manager() { return ConfigManager::Instance(); }
    ConfigSample* Sample() { return manager().GetConfig<ConfigSample>(); }
};

TEST_F(Loader, ReadsRowsInFileOrderKeyedByTheirIdAndSkipsCommentRows) {
    ConfigSample* table = Sample();
    EXPECT_EQ(IdsOf(*table), (std::vector<std::string>{"first", "third", "fourth"}));
    EXPECT_TRUE(table->IsIDExist("third"));
    EXPECT_FALSE(table->IsIDExist("key_third"));
    EXPECT_FALSE(table->IsIDExist("commented"));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Loader, TheDefaultRowStandsInForUnknownIdsAndIsNotListed) {
    ConfigSample* table = Sample();
    ASSERT_TRUE(table->DefaultLine);
    EXPECT_EQ(table->DefaultLine->ID, "default");
    EXPECT_EQ(table->GetItem("no_such_row"), table->DefaultLine);
    EXPECT_FALSE(table->IsIDExist("default"));
    EXPECT_EQ(table->GetAllItems().size(), 3u);
    EXPECT_EQ(MyString::ToText(table->GetItem("unknown")->Tag), "default tag");
}

TEST_F(Loader, ConvertsEachCellByItsFieldType) {
    auto row = Sample()->GetItem("first");
    EXPECT_EQ(row->Cost->Value(), 3);
    EXPECT_FLOAT_EQ(row->Speed->Value(), 2.5f);
    EXPECT_TRUE(row->Enabled->Value());
    EXPECT_EQ(row->Tag->Value(), "red");
    EXPECT_EQ(row->Plain, 7);
    EXPECT_FLOAT_EQ(row->Ratio, 1000.5f);
    EXPECT_TRUE(row->Flag);
    EXPECT_EQ(row->Text, "V|a|Int");  // plain texts stay verbatim
    ASSERT_EQ(row->Costs.size(), 2u);
    EXPECT_EQ(row->Costs[0]->Value(), 1);
    auto constant = manager().GetConfig<ConfigVal>()->GetItem("a");
    EXPECT_EQ(row->Costs[1].get(), constant->Int.get());
    ASSERT_TRUE(row->Range);
    EXPECT_EQ(row->Range->Min->Value(), 1);
    EXPECT_EQ(row->Range->Max->Value(), 3);
    EXPECT_EQ(row->Name->Category, "Sample");
    EXPECT_EQ(row->Name->TString, "First");
    EXPECT_EQ(row->__Hidden, "untouched");  // "__" fields are never read from the file
}

TEST_F(Loader, EmptyMissingAndNullCellsFollowTheirOwnRules) {
    auto third = Sample()->GetItem("third");
    EXPECT_EQ(third->Plain, 0);  // "//" reads as empty
    EXPECT_EQ(third->Text, "");
    EXPECT_EQ(third->Enabled, nullptr);  // null keeps the initial value
    ASSERT_TRUE(third->Tag);             // a missing member converts ""
    EXPECT_EQ(third->Tag->Value(), "");
    EXPECT_FLOAT_EQ(third->Ratio, 2.5f);  // numbers and flags of the file read as their text
    EXPECT_FALSE(third->Flag);
    EXPECT_TRUE(third->Costs.empty());
    EXPECT_FLOAT_EQ(third->Speed->Value(), 3.0f);
    EXPECT_NE(dynamic_cast<MyOpeFloat*>(third->Speed.get()), nullptr);

    auto fourth = Sample()->GetItem("fourth");
    EXPECT_EQ(fourth->Plain, 42);
    EXPECT_EQ(fourth->Text, "initial");
    EXPECT_EQ(fourth->Range, nullptr);
}

TEST_F(Loader, ADuplicateIdAbortsTheLoadAndLeavesTheTableUnregistered) {
    try {
        manager().GetConfig<ConfigDuplicate>();
        FAIL() << "the load should fail";
    } catch (const DataError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("ConfigDuplicate.zqf"), std::string::npos) << what;
        EXPECT_NE(what.find("row \"two\""), std::string::npos) << what;
        EXPECT_NE(what.find("duplicate row id \"same\""), std::string::npos) << what;
    }
    EXPECT_FALSE(manager().IsRegistered("ConfigDuplicate"));
    EXPECT_EQ(manager().ConfigJSONDict.count("ConfigDuplicate"), 1u);
    // The next request reads the file again, and fails again.
    EXPECT_THROW(manager().GetConfig<ConfigDuplicate>(), DataError);
}

TEST_F(Loader, ListsRegisteredTablesInRegistrationOrder) {
    Sample();  // its constant references read ConfigVal first
    EXPECT_EQ(manager().GetAllConfigNames(), (std::vector<std::string>{"ConfigVal", "ConfigSample"}));
}

TEST_F(Loader, ReloadAllForgetsTablesButRowsHandedOutStayValid) {
    auto before = Sample()->GetItem("first");
    manager().ReloadAllConfig(nullptr);
    EXPECT_FALSE(manager().IsRegistered("ConfigSample"));
    auto after = Sample()->GetItem("first");
    EXPECT_NE(before, after);
    EXPECT_EQ(before->Cost->Value(), 3);
}

TEST_F(Loader, StartUpLoadStopsAtTheFirstTableThatFails) {
    bool finished = false;
    manager().LoadAllConfigAsync([&] { finished = true; });
    Frames(20);
    EXPECT_TRUE(manager().IsRegistered("ConfigVal"));
    EXPECT_FALSE(manager().IsRegistered("ConfigGlobalSetting"));
    EXPECT_FALSE(finished);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Exception), 1);
}

// The resumable load: one frame before the rows, one after each block of 17 members, one between
// registration and the finish call.
struct BlockCase {
    int rows, comments, framesToFinish;
};
class ResumableLoad : public DataFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(ResumableLoad, FinishesAfterTheFramesItsBlocksTake) {
    auto [rows, comments, frames] = GetParam();
    data_test::TempDataFolder folder;
    folder.CopyFixtureTable("ConfigVal");
    folder.WriteTable("ConfigSample",
                      data_test::TableText("ConfigSample", data_test::RowsText(rows, comments)));
    folder.Use();
    int finished = 0;
    ConfigManager::Instance().LoadConfigAsync("ConfigSample", false, [&] { ++finished; });
    EXPECT_FALSE(ConfigManager::Instance().IsRegistered("ConfigSample"));
    Frames(frames - 2);
    EXPECT_FALSE(ConfigManager::Instance().IsRegistered("ConfigSample"));
    Frame();
    EXPECT_TRUE(ConfigManager::Instance().IsRegistered("ConfigSample"));
    EXPECT_EQ(finished, 0);
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ConfigManager::Instance().GetConfig<ConfigSample>()->GetAllItems().size(),
              static_cast<size_t>(rows));
    Frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ResumableLoad,
                         ::testing::Values(BlockCase{0, 0, 2}, BlockCase{16, 0, 2}, BlockCase{17, 0, 3},
                                           BlockCase{16, 1, 3}, BlockCase{15, 1, 2}, BlockCase{34, 0, 4},
                                           BlockCase{35, 0, 4}),
                         [](const auto& info) {
                             return testing_support::CaseNameOf("{} rows {} comments", info.param.rows,
                                                                info.param.comments);
                         });

// Effect rows are converted one at a time, keyed by their key in the file.
// A stand-in of the game's effect table, found by the same name.
class ItemConfigEffect : public ItemConfigBase {
public:
    REFLECTED(ItemConfigEffect);
};
void ItemConfigEffect::Reflect(ClassBuilder<ItemConfigEffect>& r) {
    r.Base<ItemConfigBase>();
}
class ConfigEffect : public ConfigBase<ItemConfigEffect> {};

class EffectRows : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The game's effect table when it is linked in, else a stand-in of the same name.
        if (!FieldRegistry::Get().Find("ConfigEffect")) RegisterConfigTable<ConfigEffect>();
        table = ConfigManager::Instance().GetConfig("ConfigEffect");
    }
    std::shared_ptr<ItemConfigBase> Get(const std::string& id) { return table->GetItemBase(id); }
    IConfigBase* table = nullptr;
};

TEST_F(EffectRows, AreReadOnFirstRequestAndKeyedByTheirFileKey) {
    EXPECT_EQ(table->Count(), 0u);
    ASSERT_TRUE(Get("effect_1"));
    EXPECT_EQ(table->Count(), 1u);
    auto keyed = Get("effect_key");
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->ID, "effect_other_id");
    EXPECT_TRUE(table->IsIDExist("effect_key"));
    // No key matches: the default row stands in, read on that first miss.
    EXPECT_EQ(Get("effect_other_id")->ID, "ignored");
    EXPECT_EQ(Get("//effect_comment")->ID, "ignored");
    EXPECT_EQ(table->Count(), 2u);
}

TEST_F(EffectRows, TheDefaultKeyBecomesTheDefaultRowOnceAsked) {
    ASSERT_TRUE(Get("default"));
    EXPECT_EQ(Get("missing")->ID, "ignored");
    EXPECT_EQ(table->Count(), 0u);
}

TEST_F(EffectRows, AMissWalksTheStoredFileAgainNextTime) {
    EXPECT_EQ(Get("late")->ID, "ignored");
    platform::JsonNode datas = ConfigManager::Instance().ConfigJSONDict["ConfigEffect"]->Datas();
    platform::JsonNode late = platform::JsonNode::Object();
    late.Set("ID", "late");
    datas.Set("late", late);
    ASSERT_TRUE(Get("late"));
    EXPECT_EQ(Get("late")->ID, "late");
}

}  // namespace

namespace {

// Whole numbers in columns no bound names are held within -999999 to 999999, each with one warning
// naming its row and column; numbers within them, and numbers that are no whole number, are kept.
class WholeNumberBound : public DataFixture {};

TEST_F(WholeNumberBound, BringsEveryUnnamedWholeNumberInsideWithOneWarningEach) {
    data_test::TempDataFolder folder;
    folder.CopyFixtureTable("ConfigVal");
    folder.WriteTable("ConfigSample", R"({"ConfigName": "ConfigSample", "Heads": [], "Comments": {}, "Datas": {
        "big": {"ID": "big", "Cost": "2000000", "Plain": "-3000000", "Ratio": "5000.5"},
        "fine": {"ID": "fine", "Cost": "999999", "Plain": "-999999"},
        "default": {"ID": "default", "Cost": "1000000"}}})");
    folder.Use();
    data_test::LogCapture log;
    auto* table = ConfigManager::Instance().GetConfig<ConfigSample>();
    EXPECT_EQ(table->GetItem("big")->Cost->Value(), 999999);
    EXPECT_EQ(table->GetItem("big")->Plain, -999999);
    EXPECT_FLOAT_EQ(table->GetItem("big")->Ratio, 5000.5f);
    EXPECT_EQ(table->GetItem("fine")->Cost->Value(), 999999);
    EXPECT_EQ(table->GetItem("fine")->Plain, -999999);
    EXPECT_EQ(table->DefaultLine->Cost->Value(), 999999);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 3);
    EXPECT_TRUE(log.Contains("row \"big\", column \"Cost\": 2000000 is above 999999; 999999 is taken"));
    EXPECT_TRUE(log.Contains("row \"big\", column \"Plain\": -3000000 is below -999999; -999999 is taken"));
    EXPECT_TRUE(log.Contains("row \"default\", column \"Cost\": 1000000 is above 999999"));
}

}  // namespace

namespace {

// The config value columns read their common cells without the JSON reader. Every text, common or
// not, must still give what the general reading (JsonStruct::Parse, then the type's __Create) gives
// it: the same kind of object, the same value to the bit, the shared constant object where a
// constant is named, and the same error otherwise.
class ConfigValueCells : public DataFixture {
protected:
    template <class P>
    static std::string Describe(const P& value) {
        if (!value) return "none";
        using V = std::decay_t<decltype(value->Value())>;
        std::string text;
        if constexpr (std::is_same_v<V, float>) {
            float f = value->Value();
            unsigned bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            text = std::to_string(bits);
        } else if constexpr (std::is_same_v<V, std::string>) {
            text = "\"" + value->Value() + "\"";
        } else {
            text = std::to_string(value->Value());
        }
        return std::string(typeid(*value).name()) + " " + text;
    }

    // What the general reading makes of the text, and whether it hands out one shared object.
    template <class T>
    static std::string General(const std::string& text, const void*& shared) {
        try {
            auto first = T::__Create(JsonStruct::Parse(text));
            auto second = T::__Create(JsonStruct::Parse(text));
            shared = first && first == second ? first.get() : nullptr;
            return Describe(first);
        } catch (const DataError& e) {
            return std::string("refused: ") + e.what();
        }
    }

    // What a table load makes of the text in the column.
    template <class P>
    static std::string Loaded(const data_test::TempDataFolder& folder, const std::string& column,
                              const std::string& text, P ItemConfigSample::*field, const void*& object) {
        platform::JsonNode row = platform::JsonNode::Object();
        row.Set("ID", platform::JsonNode("r"));
        row.Set(column, platform::JsonNode(text));
        folder.WriteTable("ConfigSample", data_test::TableText("ConfigSample", "\"r\": " + row.ToJson()));
        try {
            auto* table = dynamic_cast<ConfigSample*>(ConfigManager::Instance().LoadConfig("ConfigSample"));
            const P& value = table->GetItem("r").get()->*field;
            object = value.get();
            return Describe(value);
        } catch (const DataError& e) {
            return std::string("refused: ") + e.what();
        }
    }

    // Numbers beyond the column bounds are brought inside them after the reading, so the texts of
    // the whole-number limits are only tried where both readings refuse them.
    template <class T, class P>
    void ExpectSameAsGeneral(const std::string& column, P ItemConfigSample::*field,
                             std::vector<std::string> texts = {}) {
        for (const char* text : {"", "5", "+5", "-0", "007", " 12 ", "+-5", "-+5", "--5", "1.5", "-0.0", ".5", "1e3",
                                 "true", " TRUE ", "False", "null", "abc", " abc", "\xe4\xb8\xad\xe6\x96\x87", "  ",
                                 "x|y", "V|a|Int", "V|a|String", " V|a|Int", "[1]", "\"5\"", "#tag"})
            texts.emplace_back(text);
        for (const std::string& text : texts) {
            SCOPED_TRACE(column + " cell \"" + text + "\"");
            data_test::TempDataFolder folder;
            folder.CopyFixtureTable("ConfigVal");
            folder.Use();
            const void* shared = nullptr;
            const void* object = nullptr;
            const std::string loaded = Loaded(folder, column, text, field, object);
            const std::string general = General<T>(text, shared);
            if (general.starts_with("refused: ")) {
                ASSERT_TRUE(loaded.starts_with("refused: ")) << loaded << " where the general reading is " << general;
                EXPECT_NE(loaded.find(general.substr(9)), std::string::npos)
                    << loaded << " where the general reading is " << general;
            } else {
                EXPECT_EQ(loaded, general);
            }
            if (shared) {
                EXPECT_EQ(object, shared);
            }
        }
    }
};

TEST_F(ConfigValueCells, ReadAsTheGeneralReadingReadsThem) {
    ExpectSameAsGeneral<MyInt>("Cost", &ItemConfigSample::Cost, {"2147483648", "3000000000", "99999999999999999999"});
    ExpectSameAsGeneral<MyFloat>("Speed", &ItemConfigSample::Speed);
    ExpectSameAsGeneral<MyBool>("Enabled", &ItemConfigSample::Enabled);
    ExpectSameAsGeneral<MyString>("Tag", &ItemConfigSample::Tag);
}

}  // namespace
