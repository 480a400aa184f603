#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "CTenroUserOBJ.h"
#include "IGnrlMainWnd.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class TKZImgGdiBitBtn;
struct TKZUserClrInfo;

// The profile of one user as the user-information reply reports it. One dialog serves every
// user; each reply refills it.
class TDialogUserInfo : public TKZDlgRpSkinIntface, public IUserInfoDlg
{
    Q_OBJECT
public:
    static constexpr int STRIP_COUNT = 20;
    static constexpr int PAGE_POS = 5;

    TDialogUserInfo();
    ~TDialogUserInfo() override;

    // Records requests by game kind (0-3) for a user; the main window fills it.
    std::function<void(int chstype, const QString &usid, const QString &usnick)> req_UserRecords;
    // A picture of the main window's icon list (the hall's room and game pictures); the main
    // window fills it.
    std::function<QIcon(int index)> list_Icon;

    // ---- IUserInfoDlg
    void set_UsAllInfo(const TKZUserClrInfo &info) override;
    void to_ShowUsPosDrt() override;
    bool is_Visible() const override { return isVisible(); }
    void bring_ToFront() override;

    void do_SetUsIf_WithGTp();
    static QString get_LastCtHint(int lstct);
    // One result picture of a game's strip: code 2 win, 1 loss, 0 draw; without ispic an empty box.
    void set_UsScrImg_Gm(int chstype, int imgindex, int scid, bool ispic);
    // Four integers "total-wins-losses-draws"; missing or unreadable parts count 0.
    static std::array<int, 4> parse_ScrText(const QString &text);
    static void set_UsScr_InLstVw(QTreeWidget *lstvw, const QString &ctsc, const QString &fdsc, const QString &scrctscr,
                                  const QString &jsctscr, const QString &csmctscr);
    static void set_UsChpCount_InLstVw(QTreeWidget *lstvw, int psscr, int gpscr, int psjs, int gpjs, int csm);
    void to_PaintInnerBkImg(bool rpttsbtns) override;

    // What a result picture shows now: -1 nothing, 0-2 a result, 3 an empty box.
    int strip_State(int chstype, int index) const;
    int current_Page() const;

    int Count_Last = 15;
    QString ori_usid;
    QList<TKZImgGdiBitBtn *> tsbtn_list;
    QList<QWidget *> tbsht_list;

    QLineEdit *Edit_UsId = nullptr, *Edit_UsNick = nullptr, *Edit_GpName = nullptr, *Edit_VrMoney = nullptr,
              *Edit_QXPoints = nullptr, *Edit_UsPos = nullptr;
    QLabel *Image_UsFace = nullptr, *Img_Cty = nullptr, *Img_GpIcon = nullptr, *Label_UsGroup = nullptr,
           *Label_LstLoginPt = nullptr, *Label_LstLoginDtTm = nullptr;
    QStackedWidget *PgCtrl_UsCrInfo = nullptr;
    std::array<QLineEdit *, 5> Edit_Scr{}, Edit_Level{};
    std::array<QLabel *, 5> Label_LastGmHead{}, Lbl_CtChp{};
    std::array<QTreeWidget *, 5> LstVw_Scr{}, LstVw_CtChp{};
    std::array<std::array<QLabel *, STRIP_COUNT>, 5> Img_Scr{};
    QTreeWidget *ListView_UsPos = nullptr;
    std::array<TKZImgGdiBitBtn *, 5> SBtn_ReqRec{}; // SBtn_ReqSGF .. SBtn_ReqQPWZQ
    TKZImgGdiBitBtn *SBtn_ReqCmRm = nullptr, *SBtn_ReqMkFriend = nullptr, *SBtn_ReqPrison = nullptr;

    void SBtn_Lft_Click(int index);
    void SBtn_ReqRecClick(int chstype);
    void SBtn_ReqCmRmClick();
    void SBtn_ReqMkFriendClick();
    void SBtn_ReqPrisonClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *build_GmPage(int chstype);
    QWidget *build_PosPage();
    void add_UsPosItem(const UserPos_Info &pos);
    std::array<int, 5 * STRIP_COUNT> m_StripState{};
};
