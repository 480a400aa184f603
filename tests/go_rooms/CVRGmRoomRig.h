#pragma once
// A relayed-game room on a plain parent with fakes around it: the play room rig's dictionary,
// boxes and room services, a recording host of its own and the real Go senders.
#include "CDlgEditGmTime.h"
#include "CFrameVitrualGMRoom.h"
#include "CPlayRoomRig.h"
#include "CTENROVRGmMng.h"
#include "IGoVRGmRoomHost.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>

class TFakeVRGmRoomHost : public IGoVRGmRoomHost
{
public:
    QList<int32_t> closed;
    bool fullScreen = false;
    int captions = 0;
    QStringList studies, entered;
    // Answers a modal dialog (the default: cancel).
    std::function<int(QDialog *)> modal = [](QDialog *) { return 2; };

    void post_CloseRoom(int32_t roomnum) override { closed << roomnum; }
    bool is_FullScreen() const override { return fullScreen; }
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    void update_FormCaption() override { ++captions; }
    int show_ModalDlg(QDialog *dlg) override { return modal(dlg); }
    void doSDlg_SdVolCtrl(QWidget *, TACMWaveOut *out) override { volFor = out; }
    TACMWaveOut *volFor = nullptr;
    void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, bool cansddgm, int32_t qpnum) override
    {
        studies << QStringLiteral("sgf:%1,%2,%3:").arg(rmid).arg(cansddgm).arg(qpnum) + sgftext;
    }
    void toShowStudyDlg_Go(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        studies << QStringLiteral("dgm:%1,%2:").arg(rmid).arg(cansddgm) + dgm.sdgm_id;
    }
    TDialogGameLookOn *study = nullptr; // the study window the program holds
    TDialogGameLookOn *get_GoStudyDlg() const override { return study; }
    void dotrs_AppComInRoom(int32_t rmid) override { entered << QString::number(rmid); }
    // The window's chat line of a bare text, marked so a test sees who formatted it.
    QString get_ShowChatMsg(const QString &text) override
    {
        return QStringLiteral("<p>chat: ") + text.toHtmlEscaped() + QStringLiteral("</p>");
    }
    QString sgfFile; // what the file-open dialog answers
    QString choose_GoSgfFile(QWidget *) override { return sgfFile; }
    // The replay room's record dialog (none by default) and the room it was made for.
    std::function<QWidget *(QWidget *)> svDlg = [](QWidget *) { return nullptr; };
    int32_t svDlgRoom = 0;
    QWidget *crt_GoSvSgfDlg(QWidget *owner, int32_t rmid) override
    {
        svDlgRoom = rmid;
        return svDlg(owner);
    }
};

// Room 31 of the operator "me".
struct TVRGmRoomRig
{
    TTenroContext savedCtx = tenroCtx();
    IRoomFrameHost *savedFrameHost = TTenroFrameInterface::get_FrameHost();
    TPlayRoomKeyDic dic;
    TPlayRoomBoxes boxes;
    TFrameRecWnd wnd;
    TGoBoardRig board{900, 700};
    TRecGoHost boardHost;
    TPlayRoomFrameHost frameHost;
    TFakeVRGmRoomHost host;
    TTenroUserInfo me;
    std::unique_ptr<TFrameVitrualGMRoom> frame;

    TVRGmRoomRig()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_GoTrs();
        tenroCtx().LANG_DIC = &dic;
        tenroCtx().DIALOG_HUB = &boxes;
        tenroCtx().AUDIO = nullptr;
        me.user_id = QStringLiteral("10001");
        me.user_nickname = QStringLiteral("me");
        tenroCtx().USER_INFO = &me;
        TTenroFrameInterface::set_FrameHost(&frameHost);
        frame = std::make_unique<TFrameVitrualGMRoom>(&board.parent, &host, &boardHost, board.res.get());
        frame->resize(900, 680);
        board.parent.show(); // lays the board out
        frame->manager()->set_Resize();
        frame->set_RoomNum(31);
        frame->set_StoneSoundAffect(false);
        frame->ini_VRGmInfo(QStringLiteral("final"));
    }
    ~TVRGmRoomRig()
    {
        frame.reset();
        TTenroFrameInterface::set_FrameHost(savedFrameHost);
        tenroCtx() = savedCtx;
        TTENRONETTransActionRoot::clear_AllTrs();
    }

    TFrameVitrualGMRoom &f() { return *frame; }
    TTENROVRGmMng &m() { return *frame->manager(); }
    QStringList sent()
    {
        const QStringList s = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return s;
    }
    QStringList msgs()
    {
        const QStringList b = frameHost.boxes;
        frameHost.boxes.clear();
        return b;
    }
    // The centre pixel of a point on the board's top layer.
    QPoint px(int32_t x, int32_t y)
    {
        const int32_t p = m().Ctrl_Show->BOARD_PRESIZE;
        const int32_t c = (m().get_BoardImgWidth() - 2 * p) / m().Go_Road;
        return {p + x * c + c / 2, p + y * c + c / 2};
    }
    void click(int32_t x, int32_t y, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPoint q = px(x, y);
        m().ShowCtrl_MouseDown(b, q.x(), q.y());
        m().ShowCtrl_MNGMouseUp();
    }
    // The information filled in, accepted, and (when asked) the game started; requests cleared.
    void prepare(bool start = true)
    {
        f().Edit_BKName->setText(QStringLiteral("Black"));
        f().Edit_BKLevel->setText(QStringLiteral("9d"));
        f().Edit_WTName->setText(QStringLiteral("White"));
        f().Edit_WTLevel->setText(QStringLiteral("8d"));
        f().Edit_LmtTime->setText(QStringLiteral("1"));
        f().Edit_LmtSec->setText(QStringLiteral("3"));
        f().Edit_SecCt->setText(QStringLiteral("2"));
        f().dts_NSdGmInfo();
        f().dts_NRvGmInfo(true);
        if (start) {
            f().Btn_GmStartClick();
            f().dts_NRvGmStart(true);
        }
        sent();
        msgs();
    }
};
