#include "effects/WorldEnhancementContainer.h"

#include <algorithm>

namespace {
void Done(const std::function<void()>& call) {
    if (call) call();
}
}  // namespace

int WorldEnhancementContainer::GetWorldEnhancementStacks(const std::string& id) const {
    for (const auto& [held, stacks] : m_stacks)
        if (held == id) return stacks;
    return 0;
}

void WorldEnhancementContainer::AddWorldEnhancement(const std::string& id, int count,
                                                    std::function<void()> finishCallback) {
    if (count > 0) {
        auto it = std::find_if(m_stacks.begin(), m_stacks.end(), [&](const auto& e) { return e.first == id; });
        if (it == m_stacks.end())
            m_stacks.emplace_back(id, count);
        else
            it->second += count;
    }
    Done(finishCallback);
}

void WorldEnhancementContainer::RemoveWorldEnhancement(const std::string& id, int count,
                                                       std::function<void()> finishCallback) {
    auto it = std::find_if(m_stacks.begin(), m_stacks.end(), [&](const auto& e) { return e.first == id; });
    if (it != m_stacks.end() && count > 0) {
        it->second -= count;
        if (it->second <= 0) m_stacks.erase(it);
    }
    Done(finishCallback);
}

void WorldEnhancementContainer::Trigger(int, const std::string&, std::function<void()> callback,
                                        std::vector<std::any>) {
    Done(callback);
}

void WorldEnhancementContainer::TriggerReduceStack(int, const std::string&, std::function<void()> callback) {
    Done(callback);
}

void WorldEnhancementContainer::ClearWithCheckingSilent(std::function<void()> finishCallback) {
    m_stacks.clear();
    Done(finishCallback);
}
