#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "ICChsListDlgs.h"
#include "ICChsStudyDlgHost.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class TKZImgGdiBitBtn;
class QTextBrowser;
class TBoardCornerBtns;
class TKZCCQPStudyMng;
class TKZWebBSUtil;

// Room number of the Chinese-chess record viewer.
constexpr int32_t QPPC_CC_ROOMID = -202;

// What the record viewer asks of the main window beyond the study window's services.
class ICChsQPViewerHost : public ICChsStudyDlgHost
{
public:
    // Closes the room's tab after the call, without a request.
    virtual void post_CloseRoom(int32_t roomnum) = 0;
    virtual void update_FormCaption() = 0;
    // The main window's full-screen switch.
    virtual void opt_FullScreen() = 0;
    virtual bool is_FullScreen() const = 0;
    // A .ccf file to open; empty when the user cancelled.
    virtual QString choose_CCRecordFile(QWidget *parent) = 0;
    // A new server-record list for the viewer, which owns it; null when there is none. The main
    // window's own list serves the school rooms, so both can be open at once.
    virtual std::unique_ptr<ICChsSvQPListDlg> crt_SvQPListDlg() = 0;
    virtual void show_Centered(QWidget *dlg) = 0;
    virtual void toShowStudyDlg_CC(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx) = 0;
    virtual void toShowStudyDlg_CC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) = 0;
    // Asks to enter a room (a room link of the text).
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
};

// The Chinese-chess record viewer room: a local .ccf file or a server record replayed move by
// move with a study from any move; relayed and broadcast records bring the commentators'
// diagrams, shown for the move on the board.
class TFMCCQPPc : public TTenroFrameInterface, public ICChsQPViewer
{
public:
    TFMCCQPPc(QWidget *aowner, ICChsQPViewerHost *host);
    ~TFMCCQPPc() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    int get_RoomType() const override { return FRMTP_RECORD; }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return 1; }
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

    // ---- ICChsQPViewer
    void rec_QXGmQPListInfo(const QString &usid, const QList<KZCChsQPList_Info> &rows) override;
    void rec_QXGmQPInfo(const QString &qptext) override;
    void rec_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) override;
    void rec_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) override;
    void rec_VRGmQPInfo(const QString &qptext, const QList<TKZHanvoSmcDgm> &dgms) override;
    void rec_BocQPInfo(const QString &qptext, const QList<TKZHanvoSmcDgm> &dgms) override;

    // ---- actions (public: tests press them)
    bool load_LocalFile(const QString &path);
    void Mnu_LocalSGFClick();
    void Mnu_ServerSGFClick();
    // 0 start, 1 back 5, 2 back, 3 next, 4 next 5, 5 end.
    void Btn_StepClick(int32_t which);
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void set_BtnState();
    void show_QPStudyDlg();
    void Show_BocScmDgmDlg(const QString &dgmid);
    void toShow_QPStdStpNote(const QString &showstr);
    // The diagram page of a move; loaded only when the move changes.
    void rfh_DgmPage(int32_t stidx);
    int32_t page_Loads() const { return Page_Loads; }

    TKZCCQPStudyMng *manager() const { return Mng_QPPC.get(); }

    TKZmcDgmBocListMng ScmDgm_BOC;
    int32_t Now_StIdx = 0;
    bool is_bocqp = false;
    bool is_server = false;

    QWidget *Panel_BDBase = nullptr;
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    QWidget *Panel_Bottom = nullptr; // the tool bar under the board
    QPushButton *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_LoadSGF = nullptr;
    TBoardCornerBtns *Corner_Btns = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr,
                    *Btn_TrsBoard = nullptr;
    QPushButton *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_RStudy = nullptr, *Btn_ClrInfo = nullptr;
    QLabel *Label_QPBsInfo = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr;
    QTextBrowser *WB_GMVaryMsg = nullptr;
    QMenu *PopMn_GetSGF = nullptr;
    QAction *Mnu_LocalSGF = nullptr, *Mnu_ServerSGF = nullptr;

private:
    ICChsQPViewerHost *Host;
    std::unique_ptr<TKZCCQPStudyMng> Mng_QPPC;
    TKZWebBSUtil *Web_Util = nullptr;
    int32_t Page_Loads = 0;
    // The viewer's own server-record list, made with the room and closed and freed with it.
    std::unique_ptr<ICChsSvQPListDlg> SvQP_List;
    void crt_Controls();
    void add_InfoLines();
    bool take_Record(const QString &qptext);
    void take_Dgms(const QList<TKZHanvoSmcDgm> &dgms);
    void list_Done(bool hide);
};
