// The battlefield builder's step as the battle manager starts it, until the builder lands: it builds
// nothing and reports both callbacks at once.
#include "battlefield/CellManager.h"

platform::Routine CellManager::Co_ExpandCells(std::string, std::vector<std::shared_ptr<StringIntPair>>,
                                              std::function<void()> allCellsOKCallback,
                                              std::function<void()> finishCallback) {
    if (allCellsOKCallback) allCellsOKCallback();
    if (finishCallback) finishCallback();
    co_return;
}
