#pragma once
#include "CTenroFrameInterface.h"
#include "ICChsBocRooms.h"

#include <QString>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class ICCBoardHost;
class ICChsPlayRoomHost;
class ICChsBocRoomHost;
class TKZCCVRGmMng;

// The operator's room of a relayed Chinese-chess game: he enters the game information, starts
// the game, keys in the moves on the board while both clocks run here, comments, names the
// commentator, ends the game with its result, has the record stored and leaves, keeping or
// deleting the room. Every request goes through the Chinese-chess handler.
class TFrameCCHSVRGMRm : public TTenroFrameInterface, public ICChsVRGmRoom
{
public:
    static constexpr int SFRM_TYPE = 7;
    static constexpr int32_t MAX_OVERTEXT = 100;

    TFrameCCHSVRGMRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *vrhost, ICCBoardHost *boardhost,
                     TTenroResourceMIX *resmix);
    ~TFrameCCHSVRGMRm() override;

    // ==== frame
    int get_RoomType() const override { return SFRM_TYPE; }
    int get_ChessType() const override { return 1; }
    void set_RoomNum(int32_t roomnum) override;
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &) override { }
    void exit_Room() override;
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

    // ==== ICChsVRGmRoom
    void ini_VRGmInfo(const QString &rmdsc) override;
    void ini_VRGmInfo(const TCCVRGmState &st) override;
    void dotrs_NRvGmInfo(bool isok) override;
    void dts_NRvGmStart(bool isok) override;
    void dts_NRvGmOver(bool isok) override;
    void dts_NRvSvSaveQP(bool isok) override;
    void dts_NRvAuthBocUser(const QString &usid, int32_t retid) override;

    // ==== senders (public: tests press them)
    void dotrs_NSdGmInfo();
    void dts_NsdGmStart();
    void dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
    void dts_GoRegretOne();
    void dts_UpGmMidInfo();
    void dts_NsdGmOver();
    void dts_NsdSvSaveQP();
    void dts_NsdAuthBocUser();
    void dts_NsdExtRmMTSVRM();
    void dts_NsdExtRmDelSVRM();
    void exit_Room2();
    void Timer_GmTimer();
    void Mnu_EditTimeClick();
    void Btn_StudyClick();
    void set_BtnState();
    void show_GmTimeInfo();

    TKZCCVRGmMng *manager() const { return Mng_VirGm.get(); }

    bool Is_SDGMInfo = false;
    QString AuthBoc_UserID;
    bool Is_QPSaved = false;
    int32_t GM_Mode = 1;
    bool OPTM_AutoGo = false;
    int32_t LmtTm_Rule = 0, LmtStpTm_Rule = 0, LmtSec_Rule = 0, LmtSct_Rule = 0;
    int32_t LmtTm_RD = 0, LmtSec_RD = 0, LmtSct_RD = 0;
    int32_t LmtTm_BK = 0, LmtSec_BK = 0, LmtSct_BK = 0;
    QString UserNm_BK, UserNm_RD;

    QWidget *Panel_LeftBase = nullptr;
    QLineEdit *Edit_GMName = nullptr, *Edit_LmtTime = nullptr, *Edit_LmtStpTM = nullptr, *Edit_LmtSec = nullptr,
              *Edit_SecCt = nullptr;
    QLineEdit *Edit_RDName = nullptr, *Edit_RDFace = nullptr, *Edit_RDLevel = nullptr;
    QLineEdit *Edit_BkName = nullptr, *Edit_BKFace = nullptr, *Edit_BKLevel = nullptr;
    QLabel *Label_BkFaceId = nullptr;
    QPlainTextEdit *Memo_OtherInfo = nullptr;
    QCheckBox *ChxBox_GmResult = nullptr;
    QComboBox *CBox_GmResult = nullptr;
    QPushButton *Btn_SureGmInfo = nullptr, *Btn_GmStart = nullptr, *Btn_UpGmInfo = nullptr, *Btn_GmOver = nullptr;
    QLabel *Label_RDUserName = nullptr, *Label_BKUserName = nullptr;
    QLabel *SShp_RDMTTime = nullptr, *SShp_RDSecCT = nullptr, *SShp_BKMTTime = nullptr, *SShp_BKSecCT = nullptr;
    QPushButton *Btn_Regret = nullptr, *Btn_EditTime = nullptr;
    QLineEdit *Edit_BCUserID = nullptr;
    QPushButton *Btn_AuZtn = nullptr;
    QPushButton *Btn_ExitRoom = nullptr, *Btn_Study = nullptr, *Btn_UpQP = nullptr, *Btn_ShowCod = nullptr;
    QMenu *PMU_EditTime = nullptr, *PMU_ExtRm = nullptr;
    QAction *Mnu_PauseTime = nullptr, *Mnu_EditTime = nullptr, *Mnu_AuToCntn = nullptr, *Mnu_ExtMtnRm = nullptr,
            *Mnu_ExtDelRm = nullptr;
    QTimer *Timer_Gm = nullptr;

protected:
    void resizeEvent(QResizeEvent *ev) override;

private:
    ICChsPlayRoomHost *Host;
    ICChsBocRoomHost *VRHost;
    std::unique_ptr<TKZCCVRGmMng> Mng_VirGm;
    void crt_Controls();
    void msg(const char *key);
    QString memo_Text() const;
    void tick_Side(int32_t &lmtm, int32_t &lmsec, int32_t &lmsct, QLabel *mt, QLabel *sct);
    void show_Side(int32_t lmtm, int32_t lmsct, QLabel *mt, QLabel *sct);
    void set_Outline(QLabel *l, const QString &colour);
    void set_Running(bool on);
    bool ask(const char *key);
};
