/*
 * Surrounds a broadcast room with fakes that write down what the room asks of them, so a test acts
 * on the room and compares strings. TBocEnv puts its own user, dialog hub and frame host into the
 * program-wide context and registers the chess senders. Sent frames then collect in its recorder
 * and message boxes in its frame host, until sent() or msgs() takes them out. The destructor puts
 * the earlier context back, so an environment has to outlive the rooms that work in it.
 * TFakeBocRoomHost is not installed by TBocEnv; a test creates one and hands it over itself.
 */
#pragma once

// Fakes around the chess virtual-game and broadcast rooms: the main window's room services,
// message boxes answered from a script, and the host these rooms ask.
#include "../ichess/ICBoardRig.h"
#include "IICBocRoomHost.h"

#include "CFrameRecWnd.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CKZIChsMsgCodec.h"
#include "CKZIChsTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"
#include "IDialogHub.h"
#include "IRoomFrameHost.h"

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <map>
#include <memory>

namespace icbocroomrig {

class TBocFrameHost : public IRoomFrameHost
{
public:
    QStringList boxes;
    // The hall's users by id.
    std::map<QString, std::unique_ptr<TTenroUserInfo>> hall;
    // Creates the user on the first request and returns the same object afterwards. The level
    // counts only at creation: user("5", 3) followed by user("5", 7) still gives a user of level
    // 3.
    TTenroUserInfo *user(const QString &id, int level = 0)
    {
        // An unknown id gets an empty entry here, which is how the next test tells a new user from
        // a known one.
        auto &u = hall[id];
        if (!u) {
            u = std::make_unique<TTenroUserInfo>();
            u->user_id = id;
            u->user_nickname = "N" + id;
            u->us_ichs_level = level;
        }
        return u.get();
    }
    TDlgCtGmFullScrInterface *get_GmFullScrDlg(int32_t) override { return nullptr; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    void dotrs_ReqUserInfo(const QString &, int32_t) override { }
    // Unlike user(), this lookup never adds anyone: an id no test has put in the hall gives null.
    const TTenroUserInfo *get_UserInfo_InAll(const QString &id) override
    {
        auto it = hall.find(id);
        return it == hall.end() ? nullptr : it->second.get();
    }
    // QPixmap needs a running QGuiApplication, so a test that reaches this must have one.
    QIcon get_ListIcon(int32_t) override
    {
        QPixmap pm(16, 16);
        pm.fill(Qt::gray);
        return QIcon(pm);
    }
    void close_RmBetDlgs(int32_t) override { }
    void showDlg_RmBetIf(int32_t, const TKZQXRmBetClrInfo &) override { }
    void dNet_StsUs_Bet(int32_t) override { }
    QString get_PropsName(int32_t) override { return {}; }
    void dSnd_NwBet_BsClrIf(int32_t, int32_t) override { }
    int32_t get_bet_area_maxct() override { return 5; }
    IRmBetOvew *crt_RmBetOvew(QWidget *) override { return nullptr; }
};

// Boxes answered from a script (OK when it is empty); every question's text kept.
class TBocBoxes : public IDialogHub
{
public:
    QStringList asked;
    QList<int> answers;
    int ask(TKZBoxAsk &a) override
    {
        // The text is kept before an answer is chosen, so asked also lists questions that got the
        // default. With answers {2, 1} three questions return 2, 1 and again 1, the last from the
        // empty script.
        asked << a.text;
        return answers.isEmpty() ? 1 : answers.takeFirst();
    }
};

class TFakeBocRoomHost : public IICBocRoomHost
{
public:
    QList<int32_t> closed;
    bool fullScreen = false;
    int captions = 0;
    QStringList studies;
    // By default the dialog is neither shown nor touched and 2 comes back at once. A test can put
    // in a function that fills the dialog's fields and returns another result.
    std::function<int(QDialog *)> modal = [](QDialog *) { return 2; };
    void post_CloseBocRoom(int32_t roomnum) override { closed << roomnum; }
    bool is_FullScreen() const override { return fullScreen; }
    void opt_FullScreen() override { fullScreen = !fullScreen; }
    void update_FormCaption() override { ++captions; }
    int show_ModalDlg(QDialog *dlg) override { return modal(dlg); }
    void toShowStudyDlg_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t qpnum) override
    {
        // The three names go in with one arg call, so a place marker inside one name is not
        // replaced by the next. Room 8, true, 3, names W, B, G and 20 stones read "8 1 3 W B G
        // 20".
        studies << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(rmid)
                       .arg(cansddgm)
                       .arg(qpnum)
                       .arg(rec.game_white, rec.game_black, rec.game_name)
                       .arg(rec.stone_id.size());
    }
    void toShowStudyDlgAt_IC(const TKZICQiPu &rec, int32_t rmid, bool cansddgm, int32_t jumpidx) override
    {
        // The leading "at" or "dgm" tells which of the three study calls the room chose, since all
        // share this list.
        studies << QStringLiteral("at %1 %2 %3 %4").arg(rmid).arg(cansddgm).arg(jumpidx).arg(rec.stone_id.size());
    }
    void toShowStudyDlg_IC(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override
    {
        studies << QStringLiteral("dgm %1 %2 %3").arg(rmid).arg(cansddgm).arg(dgm.sdgm_id);
    }
    // Set by the test, which keeps ownership; null means no study window is open.
    TDlgIChsQPStudy *study = nullptr; // the study window the program holds
    TDlgIChsQPStudy *get_IChsStudyDlg() override { return study; }
    QStringList revoked;
    void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) override
    {
        revoked << QStringLiteral("%1 %2").arg(vrrmid).arg(bcrmid);
    }
    bool follow = true;
    bool is_BocFollowStudy() const override { return follow; }
};

// The context every broadcast-room test runs in: texts are <keys>, the own user 10001 "me",
// the real chess senders writing into a frame recorder.
struct TBocEnv
{
    // These two copies come first because members are initialised in order of declaration: they
    // hold the context as it was before any later member or the constructor body could change it.
    TTenroContext saved = tenroCtx();
    IRoomFrameHost *savedHost = TTenroFrameInterface::get_FrameHost();
    FakeLangDic dic;
    TBocBoxes boxes;
    TBocFrameHost frameHost;
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TKZIChsTrsBean bean;

    TBocEnv()
    {
        // Registrations left by an earlier test are dropped before the chess family is added.
        TTENRONETTransActionRoot::clear_AllTrs();
        reg_IChsTrs();
        me.user_id = QStringLiteral("10001");
        me.user_nickname = QStringLiteral("me");
        // The context keeps bare pointers to members of this object, so it must not be copied or
        // moved while in use.
        tenroCtx().USER_INFO = &me;
        tenroCtx().DIALOG_HUB = &boxes;
        TTenroFrameInterface::set_FrameHost(&frameHost);
    }
    ~TBocEnv()
    {
        // A destructor's body runs before its members are destroyed, so the context stops pointing
        // at me, boxes and frameHost while they still exist.
        TTenroFrameInterface::set_FrameHost(savedHost);
        tenroCtx() = saved;
        TTENRONETTransActionRoot::clear_AllTrs();
    }
    // Returns the frames since the last call and empties the recorder. Calling it without using
    // the result throws away the frames of a test's set-up.
    QStringList sent()
    {
        const QStringList f = wnd.frame_Texts();
        wnd.m_Frames.clear();
        return f;
    }
    // Covers message boxes alone; the questions stay in boxes.asked, which is not emptied here.
    QStringList msgs()
    {
        const QStringList b = frameHost.boxes;
        frameHost.boxes.clear();
        return b;
    }
};

} // namespace icbocroomrig
