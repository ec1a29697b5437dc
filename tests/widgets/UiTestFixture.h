#pragma once
// A clean world with an overlay canvas over the default 1920 x 1080 screen (canvas units are
// pixels, origin bottom-left), an event system and a driver, plus helpers to build widget trees.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

class UiFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        canvas = platform::UIFactory::CreateCanvas("Root");
        events = platform::UIFactory::EnsureEventSystem();
    }

    // An image of the given size whose bottom-left corner sits at (x, y) on the screen.
    platform::Image* Box(const std::string& name, platform::Transform* parent, float x, float y, float w,
                         float h) {
        auto* img = platform::UIFactory::CreateImage(name, parent, {w, h});
        auto* r = img->rectTransform();
        r->SetPivot({0, 0});
        r->transform()->SetPosition({x, y, 0});
        return img;
    }
    platform::Image* Box(const std::string& name, float x, float y, float w, float h) {
        return Box(name, canvas->transform(), x, y, w, h);
    }
    // A rectangle's corners on the screen, as (xMin, yMin, width, height).
    static platform::Rect ScreenRect(const platform::Component* c) {
        return platform::RectTransform::Of(c->gameObject())->GetScreenRect();
    }

    platform::Canvas* canvas = nullptr;
    platform::EventSystem* events = nullptr;
    testing_support::UiDriver ui;
};
