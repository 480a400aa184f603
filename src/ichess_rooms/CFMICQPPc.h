#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "IIChsRecordDlgs.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class IICBoardHost;
class IICRecordHost;
class IICStudyHost;
class TKZICQPStudyMng;
class TKZWebBSUtil;

// Room number of the chess record viewer.
constexpr int32_t QPPC_IC_ROOMID = -302;

// What the chess record viewer needs of the main window.
class IICQPPcHost
{
public:
    virtual ~IICQPPcHost() = default;
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual bool is_FullScreen() const = 0;
    virtual void opt_FullScreen() = 0;
    virtual void update_FormCaption() = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // A chess record file to open, empty when the user cancelled.
    virtual QString choose_ICRecordFile(QWidget *parent) = 0;
    virtual void toShowStudyDlg_IC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t jumpidx) = 0;
    virtual void toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
    virtual IICRecordHost *record_Host() = 0;
    virtual IICStudyHost *study_Host() = 0;
    // The server record dialog of the viewer (a widget implementing IICSvQPListDlg, owned by
    // owner); null while the program has none.
    virtual QWidget *crt_SvQPListDlg(QWidget *owner, int32_t rmid) = 0;
    virtual void showDlg_InCenter(QWidget *dlg) = 0;
};

// The chess record viewer: local record files and stored game, virtual-game and broadcast
// records replayed move by move, with free study and, for the last two, the commentators'
// diagrams of the move shown.
class TFMICQPPc : public TTenroFrameInterface, public IICQPViewer
{
public:
    TFMICQPPc(QWidget *aowner, IICQPPcHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFMICQPPc() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    int get_RoomType() const override { return 10; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return 2; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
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

    // ---- IICQPViewer
    void rec_QXGmQPListInfo(const QString &usid, const QList<KZIChsQPList_Info> &list) override;
    void rec_QXGmQPInfo(const QString &qpinfo) override;
    void rec_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &list) override;
    void rec_BocQPListInfo(const QList<KZICVRGmQPList_Info> &list) override;
    void rec_VRGmQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms) override;
    void rec_BocQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms) override;

    void toShow_QPStdStpNote(const QString &showstr);

    // ---- controls (also driven by tests)
    void set_BtnState();
    bool load_LocalFile(const QString &path);
    void Mnu_LocalSGFClick();
    void Mnu_ServerSGFClick();
    void Btn_goStartClick();
    void Btn_goPres5Click();
    void Btn_goPresClick();
    void Btn_goNextClick();
    void Btn_goNext5Click();
    void Btn_goEndClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_RStudyClick();
    void Btn_RMenuClick();
    void Show_BocScmDgmDlg(const QString &dgmid);
    // The diagram page of a move index (records with diagrams only).
    void rfh_DgmPage(int32_t stidx);
    QString pane_Html() const;

    TKZICQPStudyMng *manager() const { return Mng_QPPC.get(); }

    std::unique_ptr<TKZICQPStudyMng> Mng_QPPC;
    QPointer<QWidget> dlg_qplist;
    TKZmcDgmBocListMng ScmDgm_BOC;
    int32_t Now_StIdx = 0;
    bool is_bocqp = false;
    bool is_BeLoadQP = false;
    bool Is_PanelResize = false;

    QWidget *Panel_BDBase = nullptr, *Panel_Bottom = nullptr, *Panel_SpdToolsBase = nullptr;
    QPushButton *Btn_TrsBoard = nullptr, *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    QPushButton *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_LoadSGF = nullptr;
    QPushButton *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_RStudy = nullptr;
    QLabel *Label_QPBsInfo = nullptr;
    QPushButton *Btn_ClrInfo = nullptr;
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
    void after_Load(bool ok);
    // A record from the server: the dialog ready again and hidden, the text loaded.
    bool take_ServerRecord(const QString &qpinfo);
    void take_Dgms(bool ok, const QList<TKZHanvoSmcDgm> &dgms);
    void take_Page();
    void follow_Index(bool onlyInRecord);
    IICSvQPListDlg *list_Dlg() const;

    IICQPPcHost *Host = nullptr;
    IICBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    QString Page_Html;
};
