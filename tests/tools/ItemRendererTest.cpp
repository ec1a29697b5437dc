// The list item renderer base: the data is stored before the renderer shows it, and goes on Destroy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"
#include "tools/ItemRenderer.h"

namespace {

class NameRenderer : public ItemRenderer {
public:
    std::string shown;
    bool storedFirst = false;

protected:
    void OnSetData(const std::shared_ptr<void>& data) override {
        // SetData must store the pointer before it calls this hook. In the reverse order GetData()
        // would still return the earlier value and storedFirst would stay false.
        storedFirst = GetData() == data;
        // static_pointer_cast does no type check, so SetData must be given a
        // shared_ptr<std::string> here.
        shown = *std::static_pointer_cast<std::string>(data);
    }
};

class ItemRendererBase : public testing_support::WorldFixture {};

TEST_F(ItemRendererBase, ShowsStoredDataAndForgetsItOnDestroy) {
    auto* renderer = platform::GameObject::Create("Row")->AddComponent<NameRenderer>();
    auto name = std::make_shared<std::string>("main_card_1");
    renderer->SetData(name);
    EXPECT_TRUE(renderer->storedFirst);
    EXPECT_EQ(renderer->shown, "main_card_1");
    EXPECT_EQ(*renderer->GetData<std::string>(), "main_card_1");
    renderer->Destroy();
    // The local `name` still owns the string, so null means that the renderer dropped its
    // reference.
    EXPECT_EQ(renderer->GetData(), nullptr);
}

}  // namespace
