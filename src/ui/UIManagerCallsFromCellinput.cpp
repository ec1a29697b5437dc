// What the cell input asks of the predictions before they come.
#include "ui/UIManager.h"

void UIManager::ShowPredictEffectBillboards(HexCell*, Unit*, Card*) {}
