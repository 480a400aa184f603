#pragma once
#include "CKZCChsGameRuleInfo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TKZReqPlayers;
class TTenroImage;
class TTenroUserInfo;

// The game-condition consultation dialog: game type, main time, increment, take-backs and the
// colour of the user who sees it (0 random). Results: 1 agree (or propose), 4 counter-propose,
// 2 cancel.
class TDlgCCGmConsult : public QDialog
{
public:
    static constexpr int RES_AGREE = 1, RES_CANCEL = 2, RES_EDIT = 4;

    explicit TDlgCCGmConsult(QWidget *parent = nullptr);

    void set_FirstShow(bool first);
    // A received proposal; its colour is turned to the receiver's side.
    void set_RuleInfo(const TKZCChsGameRuleInfo *rule);
    void set_UserNick(const QString &reqtext, const QString &acptext);
    void set_GmTypeOnly(int32_t gmtype);
    // Fills the controls before showing (a first showing applies the colour lock only).
    void prepare();
    // The controls read into Rule_Info.
    void read_Controls();
    // The colour lock for levels one apart in a double-score game.
    void apply_ColourRule();

    bool Is_FirstShow = true;
    int32_t GmType_FstShow = 1;
    const TTenroUserInfo *user_other = nullptr;
    const TTenroUserInfo *user_self = nullptr;
    TKZCChsGameRuleInfo Rule_Info;

    TTenroImage *Image_FormBag = nullptr;
    TKZReqPlayers *Panel_Title = nullptr;
    QLabel *Label_Req = nullptr, *Label_Acp = nullptr;
    QComboBox *CBox_GmType = nullptr, *CBox_AllTime = nullptr, *CBox_StepTime = nullptr, *CBox_RegCount = nullptr,
              *CBox_StCol = nullptr;
    QCheckBox *CkBox_Regret = nullptr;
    QGroupBox *GrpBox_TimeSet = nullptr, *GrpBox_BaseSet = nullptr;
    QPushButton *Btn_Agree = nullptr, *Btn_Edit = nullptr, *Btn_Cancel = nullptr;

private:
    void fill_FromRule();
};
