#pragma once
#include "CTenroFrameInterface.h"
#include "IIChsRooms.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;
class IICBoardHost;
class IICBocRoomHost;
class TKZICVRGmMng;

// The operator's room of a chess game played elsewhere: the game information, the start, both
// sides' moves with both clocks, take-backs, comments, the result, the record saved on the
// server and the user allowed to broadcast the game. Creation, layout and the button rule here;
// the game, clocks and leaving in CFrameICHSVRGMRm_Game.cpp.
class TFrameICHSVRGMRm : public TTenroFrameInterface, public IICVRGmRoom
{
public:
    enum : int32_t { MD_INFO = 1, MD_PLAYING = 2, MD_OVER = 3 };

    // The hosts and the resources are the main window's (fakes in tests); all outlive the frame.
    TFrameICHSVRGMRm(QWidget *aowner, IICBocRoomHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameICHSVRGMRm() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    int get_RoomType() const override { return IChsRm::RMTP_VRGM; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return IChsRm::IC_CHSTYPE; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &) override { }
    void exit_Room() override { dts_NsdExtRmMTSVRM(); }
    void set_CanChat(bool) override { }
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- IICVRGmRoom
    void ini_VRGmInfo(const QString &rmdsc) override;
    void ini_VRGmInfo(const QString &wtname, const QString &wtfcid, const QString &wtlevel, const QString &bkname,
                      const QString &bkfcid, const QString &bklevel, const QString &gmname, int32_t lmtm,
                      int32_t lmstptm, int32_t lmsec, int32_t secct, const QString &gmotherinfo, int32_t gmstmod,
                      bool qpsvd, const QString &gmresult, const QString &aubocusid, int32_t wttm, int32_t wtsct,
                      int32_t bktm, int32_t bksct, const QList<KZIC_MOVPOS> &strec) override;
    void dotrs_NRvGmInfo(bool isok) override;
    void dts_NRvGmStart(bool isok) override;
    void dts_NRvGmOver(bool isok) override;
    void dts_NRvSvSaveQP(bool isok) override;
    void dts_NRvAuthBocUser(const QString &bcusid, int32_t retid) override;

    // ---- the board's call after an accepted move
    void dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg);

    // ---- controls (CFrameICHSVRGMRm_Game.cpp)
    void upd_OpeBtnState();
    void dotrs_NSdGmInfo();
    void dts_NsdGmStart();
    void Btn_RegretClick();
    void dts_UpGmMidInfo();
    void dts_NsdGmOver();
    void Btn_UpQPClick();
    void dts_NsdAuthBocUser();
    void Btn_EditTimeClick();
    void Mnu_PauseTimeClick();
    void Mnu_AuToCntnClick();
    void Mnu_EditTimeClick();
    void Btn_ExitRoomClick();
    void set_ExtMenuState();
    void dts_NsdExtRmMTSVRM();
    void dts_NsdExtRmDelSVRM();
    void Btn_StudyClick();
    // One clock tick: the whole seconds gone since the clocks were last brought up to date.
    void do_GmTimeTick();
    void upd_GmTimeShow();
    TKZICVRGmMng *manager() const { return Mng_VirGm.get(); }

    bool Is_PanelResize = false;
    bool Is_SDGMInfo = false;
    QString AuthBoc_UserID;
    bool Is_QPSaved = false;
    int32_t GM_Mode = MD_INFO;
    std::unique_ptr<TKZICVRGmMng> Mng_VirGm;
    bool OPTM_AutoGo = false;
    int32_t LmtTm_Rule = 0, LmtStpTm_Rule = 0, LmtSec_Rule = 0, LmtSct_Rule = 0;
    int32_t LmtTm_WT = 0, LmtSec_WT = 0, LmtSct_WT = 0;
    int32_t LmtTm_BK = 0, LmtSec_BK = 0, LmtSct_BK = 0;
    QString UserNm_BK, UserNm_WT;
    // Milliseconds of a steady clock; tests set their own.
    std::function<qint64()> now_Ms;

    QWidget *Panel_LeftBase = nullptr, *Panel_RightBase = nullptr, *Panel_RightBotm = nullptr;
    QPushButton *Btn_ShowCod = nullptr;
    QGroupBox *SShp_GmInfoHint = nullptr, *SShp_WTInfo = nullptr, *SShp_BKInfo = nullptr, *SShp_GmOpeHint = nullptr;
    QLineEdit *Edit_GMName = nullptr, *Edit_LmtTime = nullptr, *Edit_LmtStpTM = nullptr, *Edit_LmtSec = nullptr,
              *Edit_SecCt = nullptr;
    QLineEdit *Edit_WTName = nullptr, *Edit_WTFace = nullptr, *Edit_WTLevel = nullptr;
    QLineEdit *Edit_BkName = nullptr, *Edit_BKFace = nullptr, *Edit_BKLevel = nullptr;
    QLabel *Label_WTFace = nullptr, *Label_BkFaceId = nullptr;
    QPlainTextEdit *Memo_OtherInfo = nullptr;
    QCheckBox *ChxBox_GmResult = nullptr;
    QComboBox *CBox_GmResult = nullptr;
    QPushButton *Btn_SureGmInfo = nullptr, *Btn_GmStart = nullptr, *Btn_UpGmInfo = nullptr, *Btn_GmOver = nullptr;
    QLabel *Label_WTUserName = nullptr, *Label_BKUserName = nullptr;
    QLabel *SShp_WTMTTime = nullptr, *SShp_WTSecCT = nullptr, *SShp_BKMTTime = nullptr, *SShp_BKSecCT = nullptr;
    QPushButton *Btn_EditTime = nullptr, *Btn_Regret = nullptr;
    QLabel *Label_AzUserid = nullptr;
    QLineEdit *Edit_BCUserID = nullptr;
    QPushButton *Btn_AuZtn = nullptr, *Btn_UpQP = nullptr, *Btn_Study = nullptr, *Btn_ExitRoom = nullptr;
    QMenu *PMU_EditTime = nullptr, *PMU_ExtRm = nullptr;
    QAction *Mnu_PauseTime = nullptr, *Mnu_EditTime = nullptr, *Mnu_AuToCntn = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;
    QTimer *Timer_Gm = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void crt_Controls();
    void ini_FrameShowInfo();
    void hide_FaceCtrls();
    // The memo's lines joined with CR LF; empty when every line is blank.
    QString get_MemoText() const;
    void show_Msg(const char *key) const;
    void show_MsgText(const QString &text) const;
    void set_TimeFromRule();
    // The clocks run from now: ticks are counted from this moment.
    void run_Clocks();
    void stop_Clocks();
    // Brings the side to move's clock up to the time gone; ticks are whole seconds.
    void catch_Up();
    void one_Tick();
    void show_SideTime(bool white);
    void exit_Room2();

    IICBocRoomHost *Host = nullptr;
    IICBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    qint64 Clock_From = 0;
};
