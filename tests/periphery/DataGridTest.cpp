// The generic list view: one renderer copy per data object, in order, told apart by identity.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "support/WorldFixture.h"
#include "ui/DataGrid.h"

namespace {
// Has no comparison of its own, so two entries with the same text differ only by their address.
// The removal test depends on that.
struct Entry {
    std::string text;
};

// Builds its own label, as the game's list items do, and shows the entry's text.
class EntryRenderer : public ItemRenderer {
public:
    // Null until Awake has run. OnSetData uses it unchecked, so a renderer must be awake before it
    // receives data.
    platform::Label* label = nullptr;
    // Counts the Destroy calls on this renderer; zero proves that a removal never reached it.
    int clears = 0;
    void Destroy() override {
        ++clears;
        ItemRenderer::Destroy();
    }

protected:
    void Awake() override { label = platform::UIFactory::CreateLabel("Text", transform(), ""); }
    // The data arrives without its type and the cast is unchecked, so a grid with this prototype
    // may be fed nothing but Entry objects.
    void OnSetData(const std::shared_ptr<void>& data) override {
        label->SetText(static_cast<Entry*>(data.get())->text);
    }
};

// Sets up a canvas with a list object, its grid and a prototype renderer. The pointers do not own
// anything; the objects belong to the scene.
class Grid : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* canvas = platform::UIFactory::CreateCanvas("Root");
        list = platform::UIFactory::CreateObject("List", canvas->transform());
        list->SetSizeDelta({200, 400});
        list->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
        // The prototype is a sibling of the list and not its child, so the list's child count
        // covers the copies alone.
        auto* protoRect = platform::UIFactory::CreateObject("EntryItem", canvas->transform());
        protoRect->SetSizeDelta({200, 30});
        proto = protoRect->gameObject()->AddComponent<EntryRenderer>();
        grid = DataGrid::Get(list->gameObject());
        grid->SetPrototype(proto);
    }
    // Builds the Entry with braces first, because before C++20 make_shared cannot initialise an
    // aggregate from its members.
    static std::shared_ptr<Entry> E(std::string t) { return std::make_shared<Entry>(Entry{std::move(t)}); }
    // Uses at(), so a wrong index throws instead of reading past the end.
    std::string TextAt(std::size_t i) const {
        return static_cast<EntryRenderer*>(grid->Items().at(i))->label->text();
    }

    platform::RectTransform* list = nullptr;
    EntryRenderer* proto = nullptr;
    DataGrid* grid = nullptr;
};
}  // namespace

TEST_F(Grid, SetDataMakesOneCopyPerElementInOrderAndReplacesTheOldOnes) {
    EXPECT_FALSE(proto->gameObject()->activeSelf()) << "the prototype is hidden";
    EXPECT_EQ(DataGrid::Get(list->gameObject()), grid) << "one grid per object";

    grid->SetData(std::vector<std::shared_ptr<Entry>>{});
    EXPECT_TRUE(grid->Items().empty());

    grid->SetData(std::vector<std::shared_ptr<Entry>>{E("a"), E("b"), E("c")});
    ASSERT_EQ(grid->Items().size(), 3u);
    EXPECT_EQ(list->transform()->childCount(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        // The expected text follows the index: 0 gives "a", 1 gives "b", 2 gives "c".
        EXPECT_EQ(TextAt(i), std::string(1, static_cast<char>('a' + i)));
        // The copies must be switched on even though the prototype they come from is hidden.
        EXPECT_TRUE(grid->Items()[i]->gameObject()->activeSelf());
    }
    // Laid out top to bottom by the vertical group.
    EXPECT_GT(grid->Items()[0]->transform()->localPosition().y,
              grid->Items()[2]->transform()->localPosition().y);

    auto* old = static_cast<EntryRenderer*>(grid->Items()[0]);
    // Taken before the data is replaced. Afterwards the plain pointer may no longer be followed,
    // while the weak one can still be asked whether the object exists.
    platform::Weak<platform::GameObject> oldObject(old->gameObject());
    grid->SetData(std::vector<std::shared_ptr<Entry>>{E("x")});
    EXPECT_FALSE(oldObject) << "old copies are destroyed";
    ASSERT_EQ(grid->Items().size(), 1u);
    EXPECT_EQ(TextAt(0), "x");
}

TEST_F(Grid, RemoveDataTellsEqualObjectsApartAndIgnoresForeignRenderers) {
    auto first = E("same"), second = E("same");
    grid->AddData(first)->AddData(second);
    // Removes the second of two equal entries. A search by text would hit the first one, and the
    // address check below would then fail.
    grid->RemoveData(second);
    ASSERT_EQ(grid->Items().size(), 1u);
    EXPECT_EQ(grid->Items()[0]->GetData().get(), first.get());
    grid->RemoveData(E("same"));
    EXPECT_EQ(grid->Items().size(), 1u) << "an equal but distinct object matches nothing";

    auto* otherList = platform::UIFactory::CreateObject("Other", list->transform()->parent());
    // A second grid sharing the prototype, so its renderers have the same type as those of the
    // first grid and differ only in where they belong.
    DataGrid* other = DataGrid::Get(otherList->gameObject())->SetPrototype(proto);
    other->AddData(E("theirs"));
    auto* foreign = other->Items()[0];
    grid->Remove(foreign);
    EXPECT_EQ(other->Items().size(), 1u);
    EXPECT_EQ(static_cast<EntryRenderer*>(foreign)->clears, 0);

    grid->RemoveAll();
    EXPECT_TRUE(grid->Items().empty());
    // No frame is stepped in between, so the children must be gone as soon as RemoveAll returns.
    EXPECT_EQ(list->transform()->childCount(), 0);
}
