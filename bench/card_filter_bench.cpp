// The card list's filter bar narrowing 1,000 shipped cards by a search text and sorting them by
// rank cost, as a ratio against a plain filter and sort of the same cards: their lower-case names
// and descriptions searched and their rank costs sorted, both read before anything is timed. The
// search text is in about a quarter of the shipped cards' English texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cards/UICardFilter.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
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
// Found in the names or descriptions of about a quarter of the shipped cards.
constexpr const char* kSearch = "friendly";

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
    // The texts a player searches are the language's, not the keys.
    bool loaded = false;
    LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
    platform::Engine::Get().RunUntil([&] { return loaded; }, 600);
    auto* host = platform::GameObject::Create("Host");
    platform::RectTransform::GetOrAdd(host);
    UICardFilter* filter = UICardFilter::Create(host->transform());
    filter->Init("-", false, false, nullptr, nullptr);
    for (UIItemCardFilter* item : filter->SortFilters)
        if (item->Filter == "SortAsRank") item->Toggle->SetIsOn(true);
    filter->SearchInput->SetText(kSearch);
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
    std::size_t passed = 0, kept = 0;
    bench::RunWithRatio(
        state,
        [&] {
            Records result = filter->Filter(cards);
            passed = result.size();
            benchmark::DoNotOptimize(result.data());
        },
        [&] {
            std::vector<const Plain*> found;
            for (const Plain& p : plain)
                if (p.name.find(kSearch) != std::string::npos || p.desc.find(kSearch) != std::string::npos)
                    found.push_back(&p);
            std::stable_sort(found.begin(), found.end(), [](const Plain* a, const Plain* b) { return a->cost < b->cost; });
            Records sorted;
            sorted.reserve(found.size());
            for (const Plain* p : found) sorted.push_back(cards[p->card]);
            kept = sorted.size();
            benchmark::DoNotOptimize(sorted.data());
        });
    state.counters["passed"] = static_cast<double>(passed);
    bench::Goal(state, 10);
    // A search that keeps every card, or none, filters nothing.
    if (!bench::RequireWork(state, static_cast<double>(passed), "passed")) return;
    if (!bench::RequireWork(state, static_cast<double>(cards.size() - passed), "cards filtered out")) return;
    if (passed != kept) state.SkipWithError("the filter bar and the plain search kept different cards");
}
BENCHMARK(BM_FilterAndSortByRank)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
