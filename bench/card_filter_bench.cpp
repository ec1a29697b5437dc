// The card list's filter bar narrowing 1,000 shipped cards by a search text and sorting them by
// rank cost, as a ratio against a plain filter and sort of the same cards: their lower-case names
// and descriptions searched and their rank costs sorted, both read before anything is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cards/UICardFilter.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/TranslatedString.h"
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

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Text(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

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
    struct Plain {
        std::string name, desc;
        int cost = 0;
        std::size_t card = 0;
    };
    std::vector<Plain> plain;
    auto* ranks = ConfigManager::Instance().GetConfig<ConfigCardRank>();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto row = cards[i]->ConfigLine();
        auto rank = ranks->GetItem(cards[i]->RankID());
        plain.push_back({Lower(Text(row->Name)), Lower(Text(row->Desc)), rank ? MyInt::ToIntOrZero(rank->BandwidthCost) : 0, i});
    }
    std::size_t passed = 0;
    bench::RunWithRatio(
        state,
        [&] {
            Records result = filter->Filter(cards);
            passed = result.size();
            benchmark::DoNotOptimize(result.data());
        },
        [&] {
            std::vector<const Plain*> kept;
            for (const Plain& p : plain)
                if (p.name.find('e') != std::string::npos || p.desc.find('e') != std::string::npos) kept.push_back(&p);
            std::stable_sort(kept.begin(), kept.end(), [](const Plain* a, const Plain* b) { return a->cost < b->cost; });
            Records sorted;
            sorted.reserve(kept.size());
            for (const Plain* p : kept) sorted.push_back(cards[p->card]);
            benchmark::DoNotOptimize(sorted.data());
        });
    state.counters["passed"] = static_cast<double>(passed);
    bench::RequireWork(state, static_cast<double>(passed), "passed");
}
BENCHMARK(BM_FilterAndSortByRank)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
