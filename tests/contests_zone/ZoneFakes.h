/*
 * Puts a zone core between a window and timers that the test controls. What the core asks of the
 * window becomes lines of text or changed fields, and questions are answered on the spot from a
 * preset answer. The timers only note what is running. The fixture joins these with a real manager
 * and participation store, and places its own user in the shared context for the length of one
 * test.
 */
#pragma once

#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntZoneCore.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

// Records what the zone core asks of its window, as one line per call.
class FakeZoneHost : public IQXCntZoneHost
{
public:
    // The wording of a line is what tests compare, so a changed format changes their expected
    // texts. Kind 1 with level 3 gives "app 1 3".
    void snd_ScrCntApp(int32_t k, int32_t lv) override { log << QStringLiteral("app %1 %2").arg(k).arg(lv); }
    void snd_ScrCntCancel(int32_t k) override { log << QStringLiteral("cancel %1").arg(k); }
    void snd_DBScrCntApp(int32_t k) override { log << QStringLiteral("dbapp %1").arg(k); }
    void snd_DBScrCntCancel(int32_t k) override { log << QStringLiteral("dbcancel %1").arg(k); }
    void snd_JSApp(const QString &id) override { log << QStringLiteral("jsapp ") + id; }
    void snd_JSRdy(const QString &id) override { log << QStringLiteral("jsrdy ") + id; }
    void snd_JSCnlRdy(const QString &id) override { log << QStringLiteral("jscnl ") + id; }
    QString own_Nick() const override { return QStringLiteral("me"); }
    void snd_CsmClrIf(const QString &id) override { log << QStringLiteral("clrif ") + id; }
    void show_CsmClrInfo(const TKZQXCsmCntClrInfo &r) override { log << QStringLiteral("showclr ") + r.qxcsmct_seqid; }
    // Kept as a state and not logged: only the last setting can be read.
    void set_CsmListsEnabled(bool on) override { listsOn = on; }
    void show_Wait(const QString &) override { waiting = true; }
    void close_Wait() override { waiting = false; }
    void snd_PlgRdy(const QString &id) override { log << QStringLiteral("plgrdy ") + id; }
    void wallet_SendFailed(const QString &t) override { log << QStringLiteral("wallet ") + t; }
    void wallet_SendOk(const QString &t) override { log << QStringLiteral("wallet ok ") + t; }
    // The answer is given before the call returns, so the core must be ready for its callback to
    // run inside its own call. onAsk comes first and stands for what happens while the question is
    // open; it may also still change answer.
    void ask_Query(const QString &t, const QString &, int32_t secs, std::function<void(int32_t)> done) override
    {
        log << QStringLiteral("query %1 ").arg(secs) + t;
        if (onAsk)
            onAsk();
        done(answer);
    }
    // The second argument is dropped, so both forms of the call leave the same line.
    void show_Msg(const QString &t, int32_t) override { show_Msg(t); }
    QString own_Id() const override { return QStringLiteral("u1"); }
    bool own_IsCntMng() const override { return manager; }
    bool own_ScoresKnown() const override { return scoresKnown; }
    // A kind without an entry counts as score 0; the lookup must not add one, as the method is
    // const.
    int32_t own_Score(int32_t k) const override { return scores.count(k) ? scores.at(k) : 0; }
    // Written to the map own_Score reads, so a new score is in force for the next question about
    // it.
    void set_OwnScore(int32_t k, int32_t s) override { scores[k] = s; }
    // Sets the flag and leaves a line, so a test sees both the state and the moment it changed.
    void set_OwnScoresKnown() override
    {
        scoresKnown = true;
        log << QStringLiteral("known");
    }
    void set_MemberScores(const QString &id, int32_t go, int32_t cc, int32_t ic) override
    {
        log << QStringLiteral("member %1 %2 %3 %4").arg(id).arg(go).arg(cc).arg(ic);
    }
    void set_OwnBalances(const TKZMnyBalances &h) override
    {
        log << QStringLiteral("balances %1/%2/%3").arg(h.gold, h.silver, h.copper);
    }
    void add_OwnDiamonds(int64_t d) override { log << QStringLiteral("diamonds %1").arg(d); }
    int32_t client_ChsType() const override { return clientKind; }
    // Leaves a line even when it refuses, which shows whether the check was reached and in what
    // order.
    bool chk_ScrCntFee(int32_t, int32_t) override
    {
        log << QStringLiteral("feecheck");
        return feeOk;
    }
    bool can_OpenNewRoom() override { return roomFree; }
    QString error_Text(int32_t code) const override { return QStringLiteral("err%1").arg(code); }
    void show_Msg(const QString &t) override { log << QStringLiteral("msg ") + t; }
    void show_BuyMny() override { log << QStringLiteral("buy"); }
    // The text is ignored; the count tells how often the pane was written.
    void write_ZonePane(const QString &) override { ++zonePane; }
    void write_HallPane(const QString &) override { ++hallPane; }
    void set_HallScrBtn(int32_t k, bool in, bool en, const QString &cap) override
    {
        log << QStringLiteral("hall %1 %2 %3 %4").arg(k).arg(in).arg(en).arg(cap);
    }
    // Only the Chinese-chess picture (10) is in this icon list.
    QImage list_Icon(int32_t idx) const override
    {
        // Other indexes give a null image, the case of a missing picture.
        if (idx != 10)
            return {};
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        return img;
    }
    void set_HallRgsCount(int32_t k, int32_t n) override { log << QStringLiteral("note %1 %2").arg(k).arg(n); }
    void show_SysNotice(const QString &t) override { log << QStringLiteral("notice ") + t; }
    void tell_RoomGameOver(int32_t k, int32_t rm, int32_t w) override
    {
        log << QStringLiteral("gameover %1 %2 %3").arg(k).arg(rm).arg(w);
    }
    // Works like ask_Query: onAsk, then the answer, both before the return.
    void ask_PlayAgain(const QString &t, std::function<void(int32_t)> done) override
    {
        log << QStringLiteral("ask ") + t;
        if (onAsk)
            onAsk();
        done(answer);
    }
    void close_Room(int32_t rm) override { log << QStringLiteral("close %1").arg(rm); }
    void dotrs_AppComInRoom(int32_t rm) override { log << QStringLiteral("enter %1").arg(rm); }
    // Not watched here: the query refuses, the rest does nothing.
    int32_t ask_SysQuery(const QString &, const QString &, const QString &, int32_t, bool) override { return 0; }
    void buy_Gold() override { }
    void btns_Changed() override { }

    // Only the lines that start with the prefix.
    QStringList only(const QString &prefix) const
    {
        QStringList r;
        // The lines keep the order of the calls. The prefix counts from the start of the line:
        // "app" does not find "jsapp", but "wallet" finds both kinds of wallet line.
        for (const QString &l : log)
            if (l.startsWith(prefix))
                r << l;
        return r;
    }

    QStringList log;
    std::map<int32_t, int32_t> scores;
    // The conditions for taking part start out fulfilled, so a test switches off just the one it
    // is about.
    bool listsOn = true, waiting = false;
    bool scoresKnown = true, manager = false, feeOk = true, roomFree = true;
    int32_t clientKind = 0, answer = 0, zonePane = 0, hallPane = 0;
    std::function<void()> onAsk;
};

// Timers that run only when the test fires them.
class FakeZoneTimers : public IQXCntZoneTimers
{
public:
    // One entry for each id: starting a running timer again replaces its interval and adds no
    // second timer.
    void start(int32_t id, int32_t ms) override { running[id] = ms; }
    void stop(int32_t id) override { running.erase(id); }
    bool isActive(int32_t id) const override { return running.count(id) > 0; }
    // 0 stands for a timer that is not running.
    int32_t interval(int32_t id) const { return running.count(id) ? running.at(id) : 0; }
    std::map<int32_t, int32_t> running;
};

// A zone core over a real contest manager and participation store, a logged-in user u1.
class ZoneCoreTest : public ::testing::Test
{
protected:
    // The manager gets no views. The core receives the addresses of members declared above it, so
    // they exist before it and are destroyed after it.
    ZoneCoreTest() : mng(nullptr, nullptr, {}), core(&host, &timers, &mng, &self)
    {
        user.user_id = QStringLiteral("u1");
        user.user_nickname = QStringLiteral("me");
        // The context is shared by the whole process. The old user is kept here, for user
        // disappears with the fixture and the pointer would be left dangling.
        m_PrevUser = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &user;
        // Five kinds, 0 to 4, with the same score, so that a test changes only the one that
        // matters to it.
        host.scores = {{0, 5000}, {1, 5000}, {2, 5000}, {3, 5000}, {4, 5000}};
    }
    // This body runs before the members are destroyed, so the core already goes down with the
    // former user in place.
    ~ZoneCoreTest() override { tenroCtx().USER_INFO = m_PrevUser; }

    // Declared first, so texts can be looked up as long as the core exists.
    FakeLangDic dic;
    TTenroUserInfo user;
    FakeZoneHost host;
    FakeZoneTimers timers;
    TKZQXCntGmMng mng;
    TKZQXCntSelfInfo self;
    TKZQXCntZoneCore core;

private:
    TTenroUserInfo *m_PrevUser = nullptr;
};
