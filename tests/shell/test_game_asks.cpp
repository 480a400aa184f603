// The game questions of the four games on the real window: a terms dialog ended by anything but
// its buttons is its cancel, and a question closes when the player it is with goes.
#include "CShellFormEnv.h"
#include "CQXMCChsDesk.h"
#include "CQXMGoDesk.h"
#include "CQXMHallDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"

#include "CDlgCCGmConsult.h"
#include "CDlgICGmConsult.h"
#include "CDlgPDGmConsult.h"
#include "CFrameHall.h"
#include "CFrameRecWnd.h"
#include "CKZImgGdiBitBtn.h"
#include "dlgfrms/CDialogGameRequest.h"
#include "dlgfrms/CDialogInvate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace gameasks {
using namespace shellenv;

const QString kMe = QStringLiteral("10001"), kBob = QStringLiteral("20002");
constexpr int kRoom = 31;

// How the player's question ends.
enum class End { Agree, Escape, Close, OtherLeavesRoom, OtherLeavesHall, RoomCloses };

class GameAsks : public ::testing::Test
{
public:
    // A window of the game kind (its desk only there), the own user logged in.
    void load(int kind)
    {
        net.reset();
        env = std::make_unique<TLoadedForm>();
        ASSERT_TRUE(env->load(kind));
        f = env->form.get();
        if (!f->USER_INFO)
            f->USER_INFO = std::make_unique<TTenroUserInfo>();
        f->USER_INFO->user_id = kMe;
        f->USER_INFO->user_nickname = QStringLiteral("Me");
        f->crt_FrameHall();
        f->show();
        net = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override
    {
        net.reset();
        env.reset();
    }

    void add_Bob()
    {
        TTenroUserInfo u;
        u.user_id = kBob;
        u.user_nickname = QStringLiteral("Bob");
        u.user_level = 10;
        f->frame_hall->user_Add(1, u, false);
    }
    // A play room on a tab, Bob its challenger.
    void open_Room()
    {
        while (f->PageControl_Main->count() > 2)
            delete f->PageControl_Main->widget(2);
        TTenroFrameInterface *rm = f->m_Tabs.open_Tab(TRoomKind::PlayGo, kRoom, QString::number(kRoom), 0);
        rm->set_USER_ROOM(f->get_UserInfo_InAll(kMe));
        rm->set_USER_CHALLENGER(f->get_UserInfo_InAll(kBob));
    }
    // The dialog shown, then ended as the case says; agree clicks the dialog's own agree button.
    void end_Dialogs(End end, const std::function<void(QDialog *)> &agree)
    {
        f->m_GmDlgRunner = [this, end, agree](QDialog *d) {
            ++shown;
            d->show();
            switch (end) {
            case End::Agree: agree(d); break;
            case End::Escape: {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(d, &press);
                break;
            }
            case End::Close: d->close(); break;
            case End::OtherLeavesRoom: f->hall_Desk()->dotrs_UserExitRoom(kRoom, kBob); break;
            case End::OtherLeavesHall: f->frame_hall->user_Delete(1, kBob); break;
            case End::RoomCloses: f->m_Tabs.close_Room(kRoom, false); break;
            }
            return d->result();
        };
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
    QStringList sent() const { return net->frame_Texts(); }
    bool told_Gone() const
    {
        for (const TKZBoxAsk &a : env->asks)
            if (a.text.contains(QStringLiteral("Bob")))
                return true;
        return false;
    }

    std::unique_ptr<TLoadedForm> env;
    TQXMForm *f = nullptr;
    std::unique_ptr<TFrameRecWnd> net;
    int shown = 0;
};

// One game's terms question: how it is asked, how its agree button is clicked, and the result
// its game's handler gets (1 agree, 2 cancel).
struct TTermsKind
{
    const char *name;
    int kind;
    std::function<void(QDialog *)> agree;
    std::function<int(GameAsks &, TQXMForm *)> ask;
};

template <class D> std::function<void(QDialog *)> click_Agree()
{
    return [](QDialog *d) {
        auto *dd = dynamic_cast<D *>(d);
        ASSERT_TRUE(dd);
        if constexpr (std::is_same_v<decltype(dd->Btn_Agree), QPushButton *>)
            dd->Btn_Agree->click();
        else
            dd->Btn_Agree->Click();
    };
}

// Every way a terms dialog ends but its buttons is its cancel, never a proposal; the other player
// leaving the room or the hall closes it, the player is told who went, and nothing is sent.
TEST_F(GameAsks, TermsDialogsEndedOtherwiseAreTheirCancel)
{
    const TTermsKind kinds[] = {
        {"go", 0, click_Agree<TDialogGameRequest>(),
         [](GameAsks &t, TQXMForm *f) {
             f->go_Desk()->dotrs_FirstShowGmReqDlg(kRoom, 2, kBob);
             t.settle();
             // the proposal goes out as 0/601, the cancel as 1/602; nothing at all is -1
             int r = -1;
             for (const QString &s : t.sent())
                 if (s.startsWith(QStringLiteral("0/601 ")))
                     return 1;
                 else if (s.startsWith(QStringLiteral("1/602 ")))
                     r = 2;
             return r;
         }},
        {"chinese chess", 1, click_Agree<TDlgCCGmConsult>(),
         [](GameAsks &, TQXMForm *f) {
             TKZCChsGameRuleInfo rule;
             return int(f->cchs_Desk()->ask_GmConsult(kRoom, true, 2, f->get_UserInfo_InAll(kBob), QStringLiteral("a"),
                                                      QStringLiteral("b"), rule));
         }},
        {"chess", 2, click_Agree<TDlgICGmConsult>(),
         [](GameAsks &t, TQXMForm *f) {
             TICConsultAsk ask;
             ask.roomid = kRoom;
             ask.isfirst = true;
             ask.gametype = 2;
             ask.otheruser = kBob;
             int got = -1;
             TKZIChsGameRuleInfo rule;
             f->ichs_Desk()->ask_GmConsult_IC(ask, [&](int32_t r, const TKZIChsGameRuleInfo &ru) {
                 got = r;
                 rule = ru;
             });
             t.settle();
             // an agreement carries the dialog's terms, with a clock
             if (got == 1) {
                 EXPECT_GT(rule.time_base, 0);
             }
             return got;
         }},
        {"draughts", 3, click_Agree<TDlgPDGmConsult>(),
         [](GameAsks &t, TQXMForm *f) {
             int got = -1;
             f->pd_Desk()->ask_GmConsult_PD(kRoom, kMe, kBob, TKZPDGmRuleIf(), true,
                                            [&](int32_t r, const TKZPDGmRuleIf &) { got = r; });
             t.settle();
             return got;
         }},
    };
    const struct
    {
        End end;
        const char *name;
        int result;
        bool told;
    } ends[] = {
        {End::Agree, "agree", 1, false},
        {End::Escape, "escape", 2, false},
        {End::Close, "close button", 2, false},
        // closed because the other player or the room went: nothing to answer, nobody to tell
        {End::OtherLeavesRoom, "other leaves the room", -1, true},
        {End::OtherLeavesHall, "other leaves the hall", -1, true},
        {End::RoomCloses, "room closes", -1, false},
    };
    for (const TTermsKind &k : kinds) {
        ASSERT_NO_FATAL_FAILURE(load(k.kind));
        for (const auto &e : ends) {
            SCOPED_TRACE(std::string(k.name) + ", " + e.name);
            f->USIs_GmRsting = true;
            add_Bob();
            open_Room();
            net->m_Frames.clear();
            env->asks.clear();
            shown = 0;
            end_Dialogs(e.end, k.agree);
            EXPECT_EQ(k.ask(*this, f), e.result) << sent().join(' ').toStdString();
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(told_Gone(), e.told);
            EXPECT_EQ(f->m_Boxes.asks().open_Count(), 0);
        }
    }
}

// An invitation whose inviter leaves the hall while it is open closes unanswered and says so;
// one the player answers is answered as before.
TEST_F(GameAsks, InvitationOfAGoneInviterClosesUnanswered)
{
    const auto agree = [](QDialog *d) {
        if (auto *dd = dynamic_cast<TDialogInvate *>(d))
            dd->done(TDialogInvate::mrAccept);
    };
    struct TInvite
    {
        const char *name;
        int kind;
        std::function<int(GameAsks &, TQXMForm *)> ask; // the answer sent or given, -1 none
    };
    const TInvite kinds[] = {
        {"go", 0,
         [](GameAsks &t, TQXMForm *f) {
             f->go_Desk()->dotrs_RecGMApply(kBob);
             t.settle();
             for (const QString &s : t.sent())
                 if (s.startsWith(QStringLiteral("1/4 ")))
                     return s.mid(5, 1).toInt();
             return -1;
         }},
        {"chinese chess", 1,
         [](GameAsks &, TQXMForm *f) {
             const int r = f->cchs_Desk()->ask_Invitation(kBob, QStringLiteral("Bob"));
             return r < 0 ? -1 : r == 1 ? 0 : r == 2 ? 1 : 2;
         }},
        {"chess and draughts", 2,
         [](GameAsks &t, TQXMForm *f) {
             int got = -2;
             f->ichs_Desk()->ask_GmInvitation_IC(kBob, QStringLiteral("Bob"), [&](int32_t c) { got = c; });
             t.settle();
             return got;
         }},
    };
    for (const TInvite &k : kinds)
        for (const End end : {End::Agree, End::OtherLeavesHall}) {
            SCOPED_TRACE(std::string(k.name) + (end == End::Agree ? ", accepted" : ", inviter gone"));
            ASSERT_NO_FATAL_FAILURE(load(k.kind));
            add_Bob();
            f->USIs_GmApping = f->USIs_GmRsting = f->UsIs_GmPlying = false;
            net->m_Frames.clear();
            env->asks.clear();
            shown = 0;
            end_Dialogs(end, agree);
            EXPECT_EQ(k.ask(*this, f), end == End::Agree ? 0 : -1);
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(told_Gone(), end == End::OtherLeavesHall);
            EXPECT_FALSE(f->USIs_GmApping);
        }
}

} // namespace gameasks
