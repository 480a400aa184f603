#pragma once
#include "CTENROGameRuleInfo.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class TKZImgGdiBitBtn;
class TTenroImage;

// The rules of a Go game between two players: the requesting side composes them, the other side
// agrees, refuses or sends changed rules back. Results: 1 request or agree, 2 cancel, 4 changed
// rules; before 1 and 4 the active page is read into Rule_Info.
class TDialogGameRequest : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogGameRequest(QWidget *parent = nullptr);

    enum { mrAgree = 1, mrCancel = 2, mrReRequest = 4 };
    static constexpr int MAX_WHITE_YIELD = 150;

    // The controls of one page (contest or friendship).
    struct TRulePage
    {
        QWidget *page = nullptr;
        QComboBox *game_rule = nullptr, *time_base = nullptr, *time_sec = nullptr, *time_count = nullptr,
                  *regret_count = nullptr, *stone_col = nullptr;
        QCheckBox *CkBox_Regret = nullptr, *ChkBox_Orbit = nullptr;
        // friendship page only
        QComboBox *game_road = nullptr, *ComBox_Yield = nullptr;
        QCheckBox *ChkBox_Yield = nullptr;
        QLineEdit *Edit_WY = nullptr;
        QLabel *Label_WY = nullptr;
        QLabel *Label_Komi = nullptr; // the compensation the page's rule gives
    };

    TTenroImage *Image_FormBag = nullptr, *Image1 = nullptr;
    QLabel *Label_Req = nullptr, *Label_Acp = nullptr, *Label_CG_HINT = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TRulePage TbSht_Contest, TbSht_FriendShip;
    TKZImgGdiBitBtn *Btn_Agree = nullptr, *Btn_Edit = nullptr, *Btn_Cancel = nullptr;

    bool Is_FirstShow = true;
    int Only_Col = -1;
    TTENROGameRuleInfo Rule_Info;

    void set_FirstShow(bool isfirst);
    void set_Rule(const TTENROGameRuleInfo &ruleinfo);
    void set_OnlyCol(int col);
    void set_PageOnly(int pagemark);
    void set_User(const QString &user_reqinfo, const QString &user_acpinfo);

    // The rule shown on the pages, and the pages read back (what the buttons do).
    void show_RuleOnPages();
    void read_ActivePage();
    static void read_Page(const TRulePage &p, bool friendship, TTENROGameRuleInfo &r);
    static void show_Page(const TRulePage &p, bool friendship, const TTENROGameRuleInfo &r);
    static void show_Komi(const TRulePage &p);

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override;

private:
    TRulePage build_Page(bool friendship);
    void close_With(int r);
};
