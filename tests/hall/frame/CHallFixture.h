/*
 * Lets tests drive a hall frame without a real main window and read back what the frame asked for.
 * The host answers the frame's questions from plain fields a test may change at any time, and
 * writes requests as short text lines to one shared log, in call order. The fixture puts its own
 * user into the global context, builds the frame on that host, and restores the previous context
 * when the test ends. The static builders make user and room records a test can feed to the frame.
 */
#pragma once
#include "CFrameHall.h"

#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "FakeLangDic.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A host that records what the hall asks of the main window.
class THallRecHost : public IHallHost
{
public:
    // Each entry is a verb followed by the call's arguments. A bool is written as 1 or 0, so
    // leaving room 5 with sendexit true reads "close 5 1".
    QStringList log;
    bool canOpen = true;
    QList<int> openRooms;
    // Users whose application is refused here (nothing sent).
    QStringList refuseLocally;

    bool can_OpenNewRoom() override { return canOpen; }
    bool is_RoomOpen(int rmid) const override { return openRooms.contains(rmid); }
    void dotrs_CloseCurRoom(int rmid, bool sendexit) override
    {
        log << QStringLiteral("close %1 %2").arg(rmid).arg(sendexit);
    }
    void dotrs_AppComInRoom(int rmid) override { log << QStringLiteral("enter %1").arg(rmid); }
    void dotrs_AppCrtSCLRM(const QString &dsc, bool issd, const QString &pwd, int grp, int mnytp, int mnyct) override
    {
        // Chained arg calls each fill the lowest marker still left, so a description or password
        // used here must not contain a marker such as %2 itself.
        log << QStringLiteral("school %1 %2 %3 %4 %5 %6").arg(dsc).arg(issd).arg(pwd).arg(grp).arg(mnytp).arg(mnyct);
    }
    void dotrs_SendChatTxtMsg(int rmid, const QString &text) override
    {
        log << QStringLiteral("chat %1 %2").arg(rmid).arg(text);
    }
    void dotrs_ReqUserInfo(const QString &usid, int op, bool byid) override
    {
        log << QStringLiteral("info %1 %2 %3").arg(usid).arg(op).arg(byid);
    }
    void dotrs_ReqAddUserToSAct(int t, const QString &usid) override
    {
        log << QStringLiteral("add %1 %2").arg(t).arg(usid);
    }
    void dotrs_ReqDelUserToSAct(int t, const QString &usid) override
    {
        log << QStringLiteral("del %1 %2").arg(t).arg(usid);
    }
    bool dotrs_GMApply(int k, const QString &usid) override
    {
        // Kind 4 is refused for every user, other kinds only for users in refuseLocally. A refusal
        // returns before the log line, so a missing "apply" entry means nothing was sent.
        if (k == 4 || refuseLocally.contains(usid))
            return false;
        log << QStringLiteral("apply %1 %2").arg(k).arg(usid);
        return true;
    }
    void show_Msg(const QString &text, int tm) override { log << QStringLiteral("box %1 %2").arg(text).arg(tm); }
    QString club;
    // The answer ask_Sure gives; set it before the action that asks.
    int sure = 0;
    QString own_ClubName() const override { return club; }
    QStringList plgNotes;
    QStringList self_PlgNotes() const override { return plgNotes; }
    void show_StudyDgm(const TKZHanvoSmcDgm &d) override
    {
        // Both texts go in through one arg call, so a percent marker inside the first is not
        // filled with the second.
        log << QStringLiteral("study %1 %2 %3").arg(d.sdgm_chstype).arg(d.sdgm_id, d.sdgm_qpinfo);
    }
    void show_CsmClrInfo(const QString &cntid) override { log << QStringLiteral("plg %1").arg(cntid); }
    void get_UsLevAndIcon(const QString &usid, int chstype, QString &lev, QString &icon) override
    {
        // Type 2 and user "u1" give 【L2】 and an img tag for u1.bmp, so a test can tell which type
        // and user were asked for.
        lev = QString::fromUtf8("【L%1】").arg(chstype);
        icon = QStringLiteral("<img src=\"%1.bmp\">").arg(usid);
    }
    int ask_Sure(const QString &text, int tm) override
    {
        log << QStringLiteral("ask %1 %2").arg(text).arg(tm);
        return sure;
    }
    void dSnd_GnGrp_UserLeave() override { log << QStringLiteral("leave"); }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { log << QStringLiteral("mail %1").arg(usid); }
    void show_SearchUserDlg() override { log << QStringLiteral("search"); }
    void open_SendMny(const QString &usid) override { log << QStringLiteral("money %1").arg(usid); }
    void toShowDlg_SelfMny() override { log << QStringLiteral("wallet"); }
    QHash<QString, QString> cntTexts; // contest game id -> the zone's room-list text
    // An id without an entry comes back marked, so "77" gives "#77".
    QString cnt_GmRoomText(const QString &gmid) const override { return cntTexts.value(gmid, "#" + gmid); }
    void popup_PreChatMsg(int rmid, const QPoint &) override { log << QStringLiteral("preset %1").arg(rmid); }
    bool shopOn = true;
    void set_ShopBtnEnabled(bool on) override { shopOn = on; }
    bool mngRec = true;
    // Hands out the address of the field itself, so a write through the pointer shows up in
    // mngRec. The pointer is valid only as long as the host lives.
    bool *mng_RecSwitch() override { return &mngRec; }
    void sgrp_GpUsInCome(const QString &) override { }
    QStringList leftHall;
    void sgrp_GpUsOutLeave(const QString &id) override { leftHall << id; }
    const TKZWordShield *word_Shield() const override { return nullptr; }
    bool makeGrpFrame = false;
    // With a parent, the new widget belongs to that parent and is deleted with it. By default the
    // caller gets null and has to work without a group frame.
    QWidget *crt_GrpFrame(QWidget *parent) override { return makeGrpFrame ? new QWidget(parent) : nullptr; }
    QStringList urls;
    void open_Url(const QString &url) override { urls << url; }
    QIcon list_Icon(int) const override { return {}; }
};

// The own user, a language list that answers "<KEY>", and a fresh frame on the recording host.
class HallFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        me.user_id = QStringLiteral("me");
        me.user_nickname = QStringLiteral("Me");
        me.user_level = 10;
        m_PrevUser = tenroCtx().USER_INFO;
        m_PrevKind = tenroCtx().PT_GM_TYPE;
        // The context is filled before the frame is built, so whatever the constructor reads there
        // is already the test's own.
        tenroCtx().USER_INFO = &me;
        tenroCtx().PT_GM_TYPE = 0;
        hall = std::make_unique<TFrameHall>(nullptr, &host);
    }
    void TearDown() override
    {
        // The frame goes first, while the context still points at a living user. The old pointer
        // must then be restored, because me dies with the fixture.
        hall.reset();
        tenroCtx().USER_INFO = m_PrevUser;
        tenroCtx().PT_GM_TYPE = m_PrevKind;
    }

    static std::unique_ptr<TTenroUserInfo> user(const QString &id, int level = 10, int act = 1, bool inv = true)
    {
        auto p = std::make_unique<TTenroUserInfo>();
        TTenroUserInfo &u = *p;
        u.user_id = id;
        u.user_nickname = QStringLiteral("n") + id;
        // One level and one invitation flag go to every game, so a test on a single game has to
        // change that game's field afterwards.
        u.user_level = u.us_cchs_level = u.us_ichs_level = u.us_pd_level = u.us_wzq_level = level;
        u.user_act = act;
        u.is_invated = u.us_cchs_isinvated = u.us_ichs_isinvated = u.us_pd_isinvated = u.us_wzq_isinvated = inv;
        return p;
    }
    static std::unique_ptr<TTenroRoomInfo> room(int num, int type, int users = 0, int status = 1)
    {
        auto p = std::make_unique<TTenroRoomInfo>();
        TTenroRoomInfo &r = *p;
        r.room_num = num;
        r.room_type = type;
        r.room_users = users;
        r.room_status = status;
        return p;
    }

    FakeLangDic lang;
    TTenroUserInfo me;
    // Declared before the frame, which holds its address, so the host is still alive when the
    // frame is destroyed.
    THallRecHost host;
    std::unique_ptr<TFrameHall> hall;

private:
    TTenroUserInfo *m_PrevUser = nullptr;
    int m_PrevKind = 0;
};
