/*
 * Checks helpers that change widgets (sprites, button states, text reveals and fades), look up
 * views and rectangles, and repair transparent pixels. The widget tests build game objects in a
 * test world, call a helper and read the widget's state back. Timed helpers advance only as frames
 * run, so those tests set the frame length first and then count frames. The pixel test works on a
 * plain vector and needs no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/ImagePath.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Application.h"
#include "platform/views/UIViewButton.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "presentation/MainScene.h"
#include "support/WorldFixture.h"

namespace {

using Extend = testing_support::WorldFixture;

TEST_F(Extend, ImagesChangeOnlyOnDifference) {
    auto* image = platform::GameObject::Create("Img")->AddComponent<platform::Image>();
    ExtendFunc::TrySetSprite(image, "Atlas/Icon");
    EXPECT_EQ(image->sprite(), "Atlas/Icon");
    // The version changes with an assignment, so an equal number afterwards proves that the second
    // call left the image alone.
    int version = image->version();
    ExtendFunc::TrySetSprite(image, "Atlas/Icon");
    EXPECT_EQ(image->version(), version) << "the same sprite is not assigned again";
    ExtendFunc::TrySetSprite(image, "Atlas/Icon", platform::Color::red());
    EXPECT_EQ(image->color(), platform::Color::red()) << "the colour is always set";
    // The grey material is taken from the main scene, so one has to exist before SetGray is
    // called.
    platform::GameObject::Create("Main")->AddComponent<MainScene>();
    ExtendFunc::SetGray(image, true);
    EXPECT_EQ(image->material(), MainScene::Instance()->UIGrayMat);
    ExtendFunc::SetGray(image, false);
    EXPECT_EQ(image->material(), "");
    EXPECT_FLOAT_EQ(ExtendFunc::SetAlpha(image, 0.25f).a, 0.25f);
}

TEST_F(Extend, ImagePathsAndButtonStates) {
    auto* image = platform::GameObject::Create("Img")->AddComponent<platform::Image>();
    ImagePath path("Icons/Card", false, {});
    ExtendFunc::SetImage(image, &path);
    EXPECT_EQ(image->sprite(), "Icons/Card");
    // A null path clears the sprite instead of keeping the previous one.
    ExtendFunc::SetImage(image, nullptr);
    EXPECT_EQ(image->sprite(), "");

    // The colour of disabled button text comes from a config table, so the data path must be set
    // before the first read.
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto* go = platform::GameObject::Create("Btn");
    go->AddComponent<platform::RectTransform>();
    auto* button = go->AddComponent<platform::UIViewButton>();
    // Three labels cover the search: one on the button itself, one on an active child and one on
    // an inactive child.
    auto* own = go->AddComponent<platform::Label>();
    auto* child = platform::GameObject::Create("Text");
    child->transform()->SetParent(go->transform(), false);
    auto* inner = child->AddComponent<platform::Label>();
    auto* hidden = platform::GameObject::Create("Hidden");
    hidden->transform()->SetParent(go->transform(), false);
    auto* off = hidden->AddComponent<platform::Label>();
    hidden->SetActive(false);

    // When disabling, the green passed in is not used and the configured colour applies; green
    // takes effect only when enabling.
    ExtendFunc::SetInteractable(button, false, platform::Color::green());
    auto disabled = ConfigGlobalSetting::GetConfig()->DisableBtnTextColor;
    EXPECT_FALSE(button->button()->interactable());
    EXPECT_EQ(own->color(), disabled);
    EXPECT_EQ(inner->color(), disabled);
    EXPECT_EQ(off->color(), platform::Color::white()) << "inactive labels keep their colour";
    ExtendFunc::SetInteractable(button, true, platform::Color::green());
    EXPECT_TRUE(button->button()->interactable());
    EXPECT_EQ(inner->color(), platform::Color::green());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Extend, ScrollTextRevealsAtSixtyCharactersASecond) {
    SetDelta(0.05f);
    auto* label = platform::GameObject::Create("Label")->AddComponent<platform::Label>();
    label->rectTransform()->SetSizeDelta({2000, 100});
    std::string text(30, 'a');
    bool done = false;
    ExtendFunc::ScrollText(label, text, [&] { done = true; });
    // The whole text is set at once and only the number of visible characters grows, from 0 to 30.
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(label->maxVisibleCharacters(), 0);
    Frames(5);  // 0.25 s: about 15 characters
    // A frame of 0.05 s reveals 3 characters, so the bounds leave more than a frame of slack
    // around 15.
    EXPECT_GT(label->maxVisibleCharacters(), 10);
    EXPECT_LT(label->maxVisibleCharacters(), 20);
    EXPECT_FALSE(done);
    // Eleven frames make 0.55 s, just past the 0.5 s that 30 characters need.
    Frames(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(label->maxVisibleCharacters(), 30);
}

TEST_F(Extend, FadesTextInAndOut) {
    SetDelta(0.1f);
    auto* label = platform::GameObject::Create("Label")->AddComponent<platform::Label>();
    int finished = 0;
    ExtendFunc::FadeInText(label, 0.4f, [&] { ++finished; });
    // The fade sets the starting alpha at once, before any frame has run.
    EXPECT_FLOAT_EQ(label->alpha(), 0);
    // 0.2 s of a 0.4 s fade is half way; three more frames pass the end.
    Frames(2);
    EXPECT_NEAR(label->alpha(), 0.5f, 0.01f);
    Frames(3);
    EXPECT_FLOAT_EQ(label->alpha(), 1);
    ExtendFunc::FadeOutText(label, 0.2f, [&] { ++finished; });
    Frames(3);
    EXPECT_FLOAT_EQ(label->alpha(), 0);
    // Each fade has called its callback exactly once.
    EXPECT_EQ(finished, 2);
    bool called = false;
    // The callback runs inside SetText, with a null pointer for this plain text.
    ExtendFunc::SetText(label, "x", false, [&](void* emoji) { called = emoji == nullptr; });
    EXPECT_TRUE(called);
}

TEST_F(Extend, ParentViewNamesAndRectangles) {
    auto* parent = platform::UIView::Create("Panels", "PanelMain", nullptr);
    auto* child = platform::UIView::Create("Panels", "Inner", parent->transform());
    EXPECT_EQ(ExtendFunc::GetParentViewName(child), "PanelMain");
    EXPECT_EQ(ExtendFunc::GetParentViewName(parent), "");
    auto* rect = ExtendFunc::GetRectTran(child->gameObject());
    ASSERT_TRUE(rect);
    ExtendFunc::SetSizeDeltaX(rect, 40);
    // Each setter must keep the other axis: the width of 40 has to survive setting the height.
    ExtendFunc::SetSizeDeltaY(rect, 30);
    EXPECT_EQ(rect->sizeDelta(), platform::Vector2(40, 30));
    // An object without a rectangle gives null rather than gaining one.
    EXPECT_EQ(ExtendFunc::GetRectTran(platform::GameObject::Create("Plain")), nullptr);
}

TEST(ExtendPixels, TransparentPixelsTakeTheirFirstOpaqueNeighbour) {
    using C = platform::Color32;
    const C clear{0, 0, 0, 0}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // 3 x 2: the left and bottom-middle pixels are clear.
    std::vector<C> px{clear, red, blue, clear, clear, blue};
    // Index 0 takes red from its right. Index 3 touches only 0 and 4, both with alpha 0, so it
    // stays black; the red pixel diagonal to it does not count. Index 4 also has red at index 1 in
    // the other row, but the blue to its right is found first.
    ExtendFunc::FixTransparency(px, 3, 2);
    EXPECT_EQ(px[0], (C{255, 0, 0, 0})) << "from the right, alpha kept";
    EXPECT_EQ(px[3], (C{0, 0, 0, 0})) << "its neighbours were all clear at the start of their rows";
    EXPECT_EQ(px[4], (C{0, 0, 255, 0})) << "left is clear, right is blue";
}

}  // namespace
