#include "ZoneFakes.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZWebMsgUtil.h"

#include <gtest/gtest.h>

namespace {

using ClubFetch = ZoneCoreTest;

const QString CUP = QStringLiteral("2~x~0~91~u9~0501~t");

TKZQXCsmCntClrInfo record(const QString &id)
{
    TKZQXCsmCntClrInfo r;
    r.qxcsmct_seqid = id;
    return r;
}

TEST_F(ClubFetch, AskedForLocksTheListsUntilItsRecordComes)
{
    core.doLstVw_ReqCsmClrInfo(CUP);
    EXPECT_EQ(host.only("clrif"), QStringList{"clrif " + CUP});
    EXPECT_FALSE(host.listsOn);
    EXPECT_TRUE(host.waiting);
    EXPECT_EQ(timers.interval(TKZQXCntZoneCore::CSM_FETCH_TIMER), 30000);

    // Another contest's record changes nothing here.
    core.on_CsmClrInfoStored(0, record("other"));
    EXPECT_FALSE(host.listsOn);

    core.on_CsmClrInfoStored(0, record(CUP));
    EXPECT_TRUE(host.listsOn);
    EXPECT_FALSE(host.waiting);
    EXPECT_TRUE(core.CmcLstVw_AppClrIf_SeqID.isEmpty());
    EXPECT_EQ(host.only("showclr"), QStringList{"showclr " + CUP});
    EXPECT_FALSE(timers.isActive(TKZQXCntZoneCore::CSM_FETCH_TIMER));
}

TEST_F(ClubFetch, AHeldRecordShowsAtOnce)
{
    const TKZQXCsmCntClrInfo r = record(CUP);
    mng.add_OneCsmCntClrInfo(&r);
    core.doLstVw_ReqCsmClrInfo(CUP);
    EXPECT_TRUE(host.only("clrif").isEmpty());
    EXPECT_EQ(host.only("showclr"), QStringList{"showclr " + CUP});
    EXPECT_TRUE(host.listsOn);
}

TEST_F(ClubFetch, ARefusalOrASilentServerFreesTheLists)
{
    core.doLstVw_ReqCsmClrInfo(CUP);
    core.on_CsmClrInfoErr(0);
    EXPECT_TRUE(host.listsOn);
    EXPECT_TRUE(core.CmcLstVw_AppClrIf_SeqID.isEmpty());

    core.doLstVw_ReqCsmClrInfo(CUP);
    core.on_Timer(TKZQXCntZoneCore::CSM_FETCH_TIMER);
    EXPECT_TRUE(host.listsOn);
    EXPECT_FALSE(host.waiting);
    EXPECT_EQ(host.only("msg"), QStringList{"msg <USGP_MNY_OPEFAIL>"});
    // A record arriving late is stored by the keeping but shown no more.
    core.on_CsmClrInfoStored(0, record(CUP));
    EXPECT_TRUE(host.only("showclr").isEmpty());
}

} // namespace

namespace {

TEST_F(ZoneCoreTest, LeagueNotesInviteToRegisterThenToPlay)
{
    EXPECT_TRUE(core.get_AllSelfPlgNtInfo().isEmpty());
    TKZQXContestInfo open(QStringLiteral("2~x~0~121~zz~d~t"));
    open.qxcnt_name = "Open";
    open.qxcnt_nowstage = 2;
    open.qxcnt_stg_Isactive = true;
    TKZQXContestInfo mine(QStringLiteral("2~x~0~121~zz~d~t2"));
    mine.qxcnt_name = "Mine";
    mine.qxcnt_nowstage = 3;
    mine.qxcnt_stg_Isactive = true;
    mine.qxcnt_selfinct = true;
    TKZQXContestInfo closed(QStringLiteral("2~x~0~121~zz~d~t3"));
    closed.qxcnt_nowstage = 2; // registration stopped
    for (TKZQXContestInfo *c : {&mine, &open, &closed})
        mng.add_NewCsmCtBaseInfo(c, false);
    const QStringList notes = core.get_AllSelfPlgNtInfo();
    EXPECT_EQ(notes, (QStringList{TKZWebMsgUtil::get_CsmCntPlgInfo_Rgs(open.qxcnt_seqid, "Open"),
                                  TKZWebMsgUtil::get_CsmCntPlgInfo(mine.qxcnt_seqid, "Mine")}));
}

} // namespace
