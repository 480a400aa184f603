#pragma once

#include "CKZIChsGameRuleInfo.h"

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TKZReqPlayers;
class TTenroImage;
class TTenroUserInfo;

// The conditions of a chess game, proposed by one player and accepted, refused or changed by
// the other. Modal results: 1 agree (first showing: propose), 4 answer with changed conditions,
// 2 refuse or withdraw. Rule_Info holds the rule seen from the local side.
class TDlgICGmConsult : public QDialog
{
    Q_OBJECT
public:
    enum { mrAgree = 1, mrRefuse = 2, mrEdit = 4 };

    explicit TDlgICGmConsult(QWidget *parent = nullptr);

    bool Is_FirstShow = true;
    TKZIChsGameRuleInfo Rule_Info;
    // The other player and the local user, for the colour rule; not owned, may be null.
    const TTenroUserInfo *user_other = nullptr;
    const TTenroUserInfo *user_self = nullptr;
    int32_t GmType_FstShow = 2;

    TTenroImage *Image_FormBag = nullptr;
    TKZReqPlayers *Panel_Title = nullptr;
    QLabel *Label_Req = nullptr, *Label_Acp = nullptr;
    QComboBox *CBox_GmType = nullptr, *CBox_AllTime = nullptr, *CBox_StepTime = nullptr, *CBox_RegCount = nullptr,
              *CBox_StCol = nullptr;
    QCheckBox *CkBox_Regret = nullptr;
    QPushButton *Btn_Agree = nullptr, *Btn_Edit = nullptr, *Btn_Cancel = nullptr;

    void set_FirstShow(bool isfirst);
    // A proposal of the other side: its colour turned to this side.
    void set_RuleInfo(const TKZIChsGameRuleInfo *ruif);
    void set_UserNick(const QString &user_reqinfo, const QString &user_acpinfo);
    void set_GmTypeOnly(int32_t gmtype);

    // What showing does (also for tests without a window): the controls from the rule or the
    // first showing's defaults.
    void prepare_Show();
    void store_Choice();
    void fill_FromRule();
    void apply_ColourRule();

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool m_Prepared = false;
};
