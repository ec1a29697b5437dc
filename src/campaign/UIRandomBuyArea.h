#pragma once
// A random slot of the black market: five offers under its content (another profession's card, the
// three card actions, a currency exchange), one shown at a time, with its taken and lock masks.
#include <array>
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class BlackMarketSet;
class StringIntPair;
namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

class UIRandomBuyArea : public BaseUI {
public:
    using Exchange = std::array<std::shared_ptr<StringIntPair>, 2>;
    static constexpr int OfferCount = 5;

    platform::RectTransform* Content = nullptr;
    platform::RectTransform* GetMask = nullptr;
    platform::RectTransform* LockMask = nullptr;

    // A negative index draws the kind by the level's weights; the card and exchange restore a saved one.
    void RefreshRandomArea(int activeIndex, const std::string& randomCard, const Exchange* randomExchange);
    void Sync1(BlackMarketSet& data) const;
    void Sync2(BlackMarketSet& data) const;
    bool GetIsSoldOut() const;
    void SetGet(bool isGet);
    void SetLock(bool isLock);
    // The slot still sells: neither taken nor locked since the last restock. The masks only stop
    // the pointer; every offer asks this before it trades.
    bool IsOpenToBuy() const { return !m_isGet && !m_isLock; }
    // The slot holding an offer's object, or none for an object outside the random slots.
    static UIRandomBuyArea* Around(const platform::Transform* offer);

    // The kind drawn by the five weights; 0 when they add up to nothing.
    static int DrawKind(int otherProfession, int exhaust, int copy, int morph, int exchange);
    // The slot object with its five offers, named `name`, under `parent`.
    static UIRandomBuyArea* Build(const char* name, platform::Transform* parent);

private:
    bool m_isGet = false;
    bool m_isLock = false;
    void Sync(int& index, std::string& card, Exchange& exchange) const;
    void RollExchange();
};
