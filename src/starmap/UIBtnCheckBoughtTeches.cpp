/*
 * A click pops the techs held in the run's save record, or a short message when there is no record
 * or it lists none; entering and leaving the star map both set the button active only outside the
 * guide galaxy.
 */
#include "starmap/UIBtnCheckBoughtTeches.h"

#include "data/TranslatedString.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

void UIBtnCheckBoughtTeches::OnClick() {
    if (SaveData::Data && !SaveData::Data->PlayerTeches.empty())
        UIManager::Instance().PopTechesToShow(SaveData::Data->PlayerTeches);
    else
        UIManager::Instance().ShowMessage("Menu|You_Have_No_Teches", 0.5f);
}

std::string UIBtnCheckBoughtTeches::GetDescBoxDesc() {
    return TranslatedString::Get("Strategy|Check_Teches_Bought")->ToString();
}

void UIBtnCheckBoughtTeches::OnEnterStrategy() {
    gameObject()->SetActive(!StarNodeManager::Instance().IsInGuideGalaxy);
}

void UIBtnCheckBoughtTeches::OnExitStrategy() {
    gameObject()->SetActive(!StarNodeManager::Instance().IsInGuideGalaxy);
}
