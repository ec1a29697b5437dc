#pragma once
// The GM overlay of the root: buttons that unlock content in the profile, give currencies, open
// the star map, grant techs, awakenings and attachments, decide the battle, reveal the battlefield,
// or wipe everything and quit. The three presets are also the content-preset menu's.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
}

class PanelGM : public platform::Component {
public:
    platform::Weak<platform::Button> BtnClose, Btn30, Btn70, Btn100, BtnStrangelet, BtnClearChapters, BtnClearDiff,
        BtnAllItems, BtnSeeAllCards, BtnLevelUpWeapon, BtnMoney, BtnExpose, BtnExplore, BtnAllTech, BtnAllAwake,
        BtnAllAttachment, BtnWin, BtnBlackSheep, BtnLose, BtnDelete;

    void OnClickBtnClose();
    void OnClickBtn30();
    void OnClickBtn70();
    void OnClickBtn100();
    void OnClickBtnStrangelet();
    void OnClickBtnClearChapters();
    void OnClickBtnClearDiff();
    void OnClickBtnAllItems();
    void OnClickBtnSeeAllCards();
    void OnClickBtnLevelUpWeapon();
    void OnClickBtnMoney();
    void OnClickBtnExpose();
    void OnClickBtnExplore();
    void OnClickBtnAllTech();
    void OnClickBtnAllAwake();
    void OnClickBtnAllAttachment();
    void OnClickBtnWin();
    void OnClickBtnBlackSheep();
    void OnClickBtnLose();
    void OnClickBtnDelete();
    void Close();

    // The presets' effects on the current profile: 100, 70 or 30 percent of the content.
    static void Preset100();
    static void Preset70();
    static void Preset30();

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    static void PartialPreset(const std::vector<std::string>& chapters, float chance, int strangelets);
};
