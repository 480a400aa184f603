// The loaded window's club contest side: club contest replies over the main connection land in
// the window's contest model, a malformed one between them is dropped, and the handler's
// requests go out on the same connection.
#include "CScriptedPeer.h"
#include "CShellFormEnv.h"

#include "CKZGnrlTrsBean.h"
#include "CQXMCntCsm.h"
#include "CQXMCsmCntViews.h"
#include "CTENRONETTransActionRoot.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"

#include "CQXMCsmCntDlgs.h"

#include <QHostAddress>
#include <gtest/gtest.h>

namespace cntcsmwindow {

using namespace shellenv;

TEST(CntCsmWindow, ClubContestRepliesLandInTheWindowsModel)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    ASSERT_TRUE(f->QXCntCsm_Links && f->QXCntGm_Mng);
    // The wizards and console stand in front, then the information views; every answer goes on
    // to the record keeper.
    EXPECT_EQ(gnrlTargets().csm_views, static_cast<IQXCsmCntViews *>(f->QXCsmCntDlgs_Links.get()));
    EXPECT_EQ(gnrlTargets().cntgm_host, static_cast<IQXCntGmHost *>(f->QXCntCsm_Links.get()));
    EXPECT_EQ(gnrlTargets().cntgm_wait[0], static_cast<IQXCntGmRmWait *>(f->QXCntCsm_Links.get()));
    TKZQXCntGmMng &m = *f->QXCntGm_Mng;

    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
    ASSERT_TRUE(peer.wait_Connected());
    const QString id = QStringLiteral("2~x~0~91~u9~0501~t");
    peer.send_Msg(1, 3801, ser_Seq(ser_Str(id), ser_Str("own"), ser_Str("Cup")));
    peer.send_Msg(1, 3804,
                  ser_Seq(ser_Int(1), ser_Seq(ser_Str(id), ser_Str("own"), ser_Int(0), ser_Int(0), ser_Str("Cup"))));
    peer.send_Msg(1, 3811, ser_Seq(ser_Str(id), ser_Int(1))); // cut short: dropped
    peer.send_Msg(1, 3811, ser_Seq(ser_Str(id), ser_Int(1), ser_Int(3), ser_Int(2), ser_Bool(true), ser_Str("")));
    ASSERT_TRUE(tenro_WaitUntil([&] {
        const TKZQXCsmCntClrInfo *c = m.get_CsmCntClrInfo(id);
        return c && c->qxcsmct_nowstage == 3;
    }));
    ASSERT_TRUE(m.get_CsmCntBaseInfo(id));
    EXPECT_EQ(m.get_CsmCntBaseInfo(id)->qxcnt_name, "Cup");
    EXPECT_EQ(m.get_CsmCntClrInfo(id)->qxcsmct_nowround, 2);

    // The window's handler asks for the state and destroys the contest on the same connection.
    ASSERT_TRUE(gnrlTrsBean());
    gnrlTrsBean()->dSnd_CmC_ApClrIf(0, id);
    auto ask = peer.expect_Msg(0, 3803);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->get_BdSeq().get_Str(1), id);
    gnrlTrsBean()->dSnd_Cmc_MngDestroy(id);
    ASSERT_TRUE(peer.expect_Msg(0, 3853));
    peer.send_Msg(1, 3854, ser_Str(id));
    EXPECT_TRUE(tenro_WaitUntil([&] { return !m.get_CsmCntBaseInfo(id) && !m.get_CsmCntClrInfo(id); }));
    EXPECT_TRUE(peer.is_Connected());
}

} // namespace cntcsmwindow
