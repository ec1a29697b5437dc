// The card list's filter bar narrowing 1,000 shipped cards by a search text and sorting them by
// rank cost, as a ratio against copying the same list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/UICardFilter.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "support/Ratio.h"

namespace {
constexpr int kCards = 1000;

using Records = std::vector<std::shared_ptr<OneCard>>;

Records MakeCards() {
    std::vector<std::string> ids;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigCard>()->GetAllItems()) ids.push_back(id);
    Records cards;
    for (int i = 0; i < kCards && !ids.empty(); ++i)
        cards.push_back(OneCard::Create(ids[static_cast<std::size_t>(i) % ids.size()], false));
    return cards;
}

void BM_FilterAndSortByRank(benchmark::State& state) {
    platform::ResetWorld();
    platform::Log::SetEcho(false);
    platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    auto* host = platform::GameObject::Create("Host");
    platform::RectTransform::GetOrAdd(host);
    UICardFilter* filter = UICardFilter::Create(host->transform());
    filter->Init("-", false, false, nullptr, nullptr);
    for (UIItemCardFilter* item : filter->SortFilters)
        if (item->Filter == "SortAsRank") item->Toggle->SetIsOn(true);
    filter->SearchInput->SetText("e");
    const Records cards = MakeCards();
    bench::RunWithRatio(
        state, [&] { benchmark::DoNotOptimize(filter->Filter(cards)); },
        [&] {
            Records copy = cards;
            benchmark::DoNotOptimize(copy.data());
        });
}
BENCHMARK(BM_FilterAndSortByRank)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
