/*
 * Test doubles for the club code that answer from fixed values, answer from sets the test fills,
 * or record what they are asked. The fixture points the global context at its own doubles before a
 * test and puts the saved context back after it. Tests then read the recorded text or the counters
 * to see what the club code requested or repainted.
 */
#pragma once
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IKZGrpFundNet.h"
#include "IKZGrpHallLookup.h"
#include "IKZGrpTreeView.h"
#include "FakeLangDic.h"
#include "IMainWndLookup.h"
#include "CFakeParamTable.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

// Club score bands of -1..999, 1000..1999, 2000..2999 and 3000 up.
class FakeClubParams : public TFakeParamTable
{
public:
    FakeClubParams()
    {
        v.gctscr_range = {TKZScrRange{-1, 999}, TKZScrRange{1000, 1999}, TKZScrRange{2000, 2999},
                          TKZScrRange{3000, 99999}};
    }
};

class FakeClubLookup : public IMainWndLookup
{
public:
    int32_t get_GroupLogoImgidx(int32_t) const override { return -1; }
    // Only club 501 has a name; other ids give an empty string, as for an unknown club.
    QString get_GroupName(int32_t grpid) const override { return grpid == 501 ? QStringLiteral("Rivals") : QString(); }
    int32_t get_RoomChessType(int32_t) const override { return 0; }
    QString get_PropsNameOrNone(int32_t) const override { return {}; }
    bool get_NowServerName(QString &) const override { return false; }
};

// Both sets start empty, so a user is neither online nor blocked until the test inserts his id;
// ids match case-sensitively.
class FakeHall : public IKZGrpHallLookup
{
public:
    bool get_UserInfo_InAll(const QString &usid) const override { return online.contains(usid); }
    bool get_UserInfo_InPS(const QString &usid) const override { return blocked.contains(usid); }
    QSet<QString> online;
    QSet<QString> blocked;
};

class FakeFundNet : public IKZGrpFundNet
{
public:
    void dReq_GnGrp_MoreRcMnyRcd(int32_t g, int32_t p) override { log(QStringLiteral("rcm"), g, p); }
    void dReq_GnGrp_MoreWnCntRcd(int32_t g, int32_t p) override { log(QStringLiteral("wct"), g, p); }
    void dReq_GnGrp_MoreBetRsRcd(int32_t g, int32_t p) override { log(QStringLiteral("bet"), g, p); }
    void dReq_GnGrp_MoreCumstRcd(int32_t g, int32_t p) override { log(QStringLiteral("cum"), g, p); }
    void dReq_GnGrp_MoreDpMnyRcd(int32_t g, int32_t p) override { log(QStringLiteral("drp"), g, p); }
    QStringList sent;

private:
    // Joins tag, g and p with colons, so an "rcm" call with 500 and 1 is kept as "rcm:500:1";
    // entries stay in call order.
    void log(const QString &h, int32_t g, int32_t p)
    {
        sent << h + QLatin1Char(':') + QString::number(g) + QLatin1Char(':') + QString::number(p);
    }
};

class FakeTreeView : public IKZGrpTreeView
{
public:
    void grpTree_Repaint() override { ++repaints; }
    TKZColor grpTree_Color() const override { return kzRgb(0x102030); }
    TKZColor grpTree_UsRowColor() const override { return kzRgb(0x081018); }
    int repaints = 0;
};

// Installs a context with a fake dictionary, parameter table, lookup and logged-in user, and
// restores the former context afterwards.
class ClubCtxFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The former context must be copied before the global one is reset, or TearDown would have
        // nothing to restore. The pointers set below lead into this fixture, so they hold only
        // while it lives.
        saved_ = tenroCtx();
        tenroCtx() = TTenroContext();
        tenroCtx().LANG_DIC = &dic;
        tenroCtx().CNTRULE_DIC = &params;
        tenroCtx().MAIN_LOOKUP = &lookup;
        tenroCtx().USER_INFO = &me;
        me.user_id = QStringLiteral("me");
        me.user_nickname = QStringLiteral("Me");
        me.user_orgid = 500;
        me.ustp_grp = USTPGRP_MEMBER;
    }
    void TearDown() override { tenroCtx() = saved_; }

    FakeLangDic dic;
    FakeClubParams params;
    FakeClubLookup lookup;
    TTenroUserInfo me;

private:
    TTenroContext saved_;
};
