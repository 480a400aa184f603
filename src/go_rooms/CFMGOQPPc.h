#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "IGoRooms.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class TKZImgGdiBitBtn;
class QTextBrowser;
class QWidget;
class IGoBoardHost;
class TBoardCornerBtns;
class IGoVRGmRoomHost;
class IGoSvSgfDlg;
class TKZWebBSUtil;
class TTenroQPPcMng;

// Room number of the Go record replay room.
constexpr int32_t QPPC_GO_ROOMID = -102;

// The Go record replay room: contest, relayed and broadcast records from its own server record
// dialog, or a local SGF file, replayed move by move with trial play, the territory judgement,
// the study dialog and, for relayed and broadcast records, the commentators' diagrams of the move
// shown.
class TFMGOQPPc : public TTenroFrameInterface, public IGoQPPcRoom
{
public:
    TFMGOQPPc(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFMGOQPPc() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    int get_RoomType() const override { return FRMTP_RECORD; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return 0; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    void set_CanChat(bool) override { }
    void set_StoneSoundAffect(bool) override { }
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- records from the handler
    void rec_QXGmQPListInfo(const QString &usid, const QList<TenroSGF_Info> &sgflist) override;
    void rec_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) override;
    void rec_BocQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) override;
    void rec_QXGmQPInfo(const QString &qpinfo) override;
    void rec_VRGmQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist) override;
    void rec_BocQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist) override;
    // Loads a record text; false when it could not be read (the previous record stays).
    bool ini_StonesInfo(const QString &qpinfo);
    void Show_BocScmDgmDlg(const QString &dgmid);
    void show_QPStudyDlg();

    // ---- controls
    void set_BtnState();
    void load_LocalSGF(const QString &path);
    void Mnu_LocalSGFClick();
    void Mnu_ServerSGFClick();
    void Btn_LoadSGFClick();
    void Btn_goStartClick();
    void Btn_goPres5Click();
    void Btn_goPresClick();
    void Btn_goNextClick();
    void Btn_goNext5Click();
    void Btn_goEndClick();
    void Btn_goJumpClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ROrbitClick();
    void Btn_ShowToolsClick();
    // The diagram page of a move index (relayed and broadcast records only).
    void rfh_DgmPage(int32_t stidx);

    TTenroQPPcMng *manager() const { return Mng_QPPC.get(); }
    QWidget *record_Dlg() const { return dlg_qplist.data(); }

    std::unique_ptr<TTenroQPPcMng> Mng_QPPC;
    QPointer<QWidget> dlg_qplist;
    TKZmcDgmBocListMng ScmDgm_BOC;
    bool is_bocqp = false;
    int32_t Now_StIdx = 0;
    int32_t sgfyd = 0;
    bool Is_PanelResize = false;

    QWidget *Panel_BDBase = nullptr, *Panel_Bottom = nullptr, *Panel_SpdToolsBase = nullptr, *Panel_RtBase = nullptr;
    TBoardCornerBtns *Corner_Btns = nullptr;
    TKZImgGdiBitBtn *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QLineEdit *Edit_GoJump = nullptr;
    TKZImgGdiBitBtn *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_LoadSGF = nullptr;
    TKZImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr,
                    *Btn_ROrbit = nullptr;
    QLabel *Label_QPBsInfo = nullptr;
    TKZImgGdiBitBtn *Btn_ClrInfo = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr;
    QTextBrowser *WB_GMVaryMsg = nullptr;
    TKZWebBSUtil *Web_Util = nullptr;
    QMenu *PopMn_GetSGF = nullptr;
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void crt_Controls();
    void load_BasePage();
    void add_BaseInfoLines();
    // After a server record: the dialog ready again and hidden, the record loaded.
    void take_ServerRecord(const QString &qpinfo);
    void take_Dgms(const QList<TKZHanvoSmcDgm> &bcsdgmlist);
    void show_RecordDlg();
    IGoSvSgfDlg *list_Dlg() const;

    IGoVRGmRoomHost *Host = nullptr;
    IGoBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
};
