/*
 * Builds the mod lists from the folders on disk and loads the mods one after another in a
 * coroutine. CreateMod turns a folder and its info file into a Mod; Co_LoadMods groups the results
 * into passes by prerequisites and priority, and moves a mod from AllNotLoadedMods to
 * AllLoadedMods once its Load reports true. LoadConfigVal later walks AllLoadedMods, so constants
 * are overlaid in the order in which the mods were loaded.
 */
#include "data/ModManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/Logger.h"
#include "core/PlatformManager.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/Mod.h"
#include "data/RoutineHost.h"
#include "data/WWWManager.h"
#include "platform/engine/Component.h"

namespace fs = std::filesystem;

namespace {
std::string Trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

bool IsTrue(const std::string& v) {
    return v == "1" || v == "true" || v == "True" || v == "TRUE";
}

// Keys match exactly, case included; unknown keys are ignored and a repeated key keeps its last
// valid value.
void ReadInfo(Mod& mod, const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        auto nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        std::string l = Trim(line);
        if (l.empty() || l[0] == '#' || l[0] == ';' || l[0] == '[') continue;
        // Splitting at the first '=' lets a value contain more of them: "Desc=a=b" gives "a=b".
        auto eq = l.find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(std::string_view(l).substr(0, eq));
        std::string value = Trim(std::string_view(l).substr(eq + 1));
        if (key == "ID") {
            mod.ID = value;
        } else if (key == "Name") {
            mod.Name = value;
        } else if (key == "Desc") {
            mod.Desc = value;
        } else if (key == "Version") {
            mod.Version = value;
        } else if (key == "Priority") {
            float p = 0;
            // Parsing stops at the first character that does not fit, so "1.5x" gives 1.5; text
            // with no leading number leaves Priority as it was.
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), p);
            if (ec == std::errc()) mod.Priority = p;
        } else if (key == "Disable") {
            mod.Disable = IsTrue(value);
        } else if (key == "Prerequisites") {
            std::vector<std::string> ids;
            std::string_view list = value;
            while (!list.empty()) {
                auto comma = list.find(',');
                std::string id = Trim(list.substr(0, comma));
                if (!id.empty()) ids.push_back(id);
                list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
            }
            // An empty value still sets the optional, to an empty list; "a,,b" gives two ids.
            mod.Prerequisites = std::move(ids);
        }
    }
}
}  // namespace

std::string ModManager::ModsPath() const {
    return FilePathAndExtensionManager::Instance().MainDataPath() + "/Mods";
}

// A mod whose Load is still running does not count yet: it joins the list after its callback has
// reported true.
bool ModManager::IsModLoaded(const std::string& modID) const {
    for (const auto& m : AllLoadedMods)
        if (m && m->ID == modID) return true;
    return false;
}

std::shared_ptr<Mod> ModManager::CreateMod(const std::string& foldName, const std::string& foldPath,
                                           bool isFromWorkshop) {
    auto mod = std::make_shared<Mod>(foldName, foldPath, isFromWorkshop);
    auto info = mod->PathInside(ModInfoFileName);
    std::optional<std::string> text;
    std::error_code ec;
    // A path that PathInside rejects leaves text unset and so ends in the same error as a missing
    // file.
    if (info && fs::is_regular_file(*info, ec)) text = WWWManager::ReadAllText(*info);
    if (!text) {
        Logger::LogError(std::string(kNoModInfoError) + foldName);
        return nullptr;
    }
    ReadInfo(*mod, *text);
    // IsModLoaded compares IDs, so a mod that gives none is known by its folder name.
    if (mod->ID.empty()) mod->ID = foldName;
    return mod;
}

void ModManager::LoadMods(std::function<void()> finishCall) {
    RoutineHost()->StartCoroutine(Co_LoadMods(std::move(finishCall)));
}

platform::Routine ModManager::Co_LoadMods(std::function<void()> finishCall) {
    AllMods.clear();
    AllLoadedMods.clear();
    AllNotLoadedMods.clear();
    auto& platformManager = PlatformManager::Instance();
    if (platformManager.IsWorkshopOK())
        if (auto items = platformManager.GetWorkshopItemsInstallInfo())
            for (const auto& item : *items)
                CreateMod(std::to_string(item.PublishedFileIDs), item.FolderPath, false);

    // The local mod folders, in name order so that equal priorities load the same way every time.
    std::vector<fs::path> folders;
    std::error_code ec;
    if (fs::is_directory(ModsPath(), ec))
        for (const auto& entry : fs::directory_iterator(ModsPath(), ec))
            if (entry.is_directory(ec)) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        auto mod = CreateMod(folder.filename().string(), folder.string(), false);
        if (!mod) continue;
        mod->LoadModIcon();
        AllMods.push_back(mod);
        AllNotLoadedMods.push_back(mod);
    }

    while (!AllNotLoadedMods.empty()) {
        // Works on a copy because AllNotLoadedMods shrinks inside the loop. Prerequisites are
        // checked once per pass: if B needs A, A loads in this pass and B in the next, even when B
        // has the lower Priority.
        std::vector<std::shared_ptr<Mod>> pass = AllNotLoadedMods;
        std::erase_if(pass, [](const std::shared_ptr<Mod>& m) { return !m->IsMeetPrerequisites(); });
        if (pass.empty()) break;
        // Lower Priority loads first; the stable sort keeps the folder name order among equals.
        std::stable_sort(pass.begin(), pass.end(),
                         [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
        int loaded = 0;
        for (const auto& mod : pass) {
            // -1 means no answer yet, 0 not loaded, 1 loaded. The callback may run inside Load
            // itself, before the wait begins, so the answer is kept in shared state.
            auto done = std::make_shared<int>(-1);
            mod->Load([done](bool isLoaded) { *done = isLoaded ? 1 : 0; });
            platform::WaitUntil untilDone{[done] { return *done >= 0; }};
            co_await untilDone;
            if (*done == 1) {
                std::erase(AllNotLoadedMods, mod);
                AllLoadedMods.push_back(mod);
                ++loaded;
            }
        }
        // Mods that answered false stay in the list, so without this exit a pass that loads
        // nothing would repeat forever.
        if (loaded == 0) break;
    }
    if (finishCall) finishCall();
}

// `target` is a raw pointer used across several waits, so it must stay alive until finishCall
// runs.
void ModManager::LoadConfigVal(IConfigBase* target, std::function<void()> finishCall) {
    if (AllLoadedMods.empty()) {
        if (finishCall) finishCall();
        return;
    }
    RoutineHost()->StartCoroutine(Co_LoadConfigVal(target, std::move(finishCall)));
}

platform::Routine ModManager::Co_LoadConfigVal(IConfigBase* target, std::function<void()> finishCall) {
    // The copy keeps the iteration valid and the mods alive if AllLoadedMods changes during a
    // wait.
    std::vector<std::shared_ptr<Mod>> mods = AllLoadedMods;
    for (const auto& mod : mods) {
        auto done = std::make_shared<bool>(false);
        mod->LoadConfigVal(target, [done] { *done = true; });
        platform::WaitUntil untilDone{[done] { return *done; }};
        co_await untilDone;
    }
    if (finishCall) finishCall();
}
