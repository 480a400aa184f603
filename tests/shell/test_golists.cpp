// The Go record lists of the main window: the user list's pages and its way into the study
// window, and the server record list the Go handler finds.
#include "CShellFormEnv.h"

#include "CDialogGameLookOn.h"
#include "CDialogServSGF.h"
#include "CDialogUserSGF.h"
#include "CFrameRecWnd.h"
#include "CKZPagedListView.h"
#include "CTenroSgfRecords.h"
#include "IGnrlTradeRelays.h"

#include <gtest/gtest.h>

namespace shellgolists {
using namespace shellenv;

QList<TenroSGF_Info> recs(int from, int n)
{
    QList<TenroSGF_Info> l;
    for (int i = from; i < from + n; ++i) {
        TenroSGF_Info e;
        e.sgf_id = QString::number(i);
        e.sgf_result = QStringLiteral("ST");
        l << e;
    }
    return l;
}

class GoLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override { rec.reset(); }
    int sent()
    {
        const int n = int(rec->m_Frames.size());
        rec->m_Frames.clear();
        return n;
    }
    TQXMForm &f() { return *env.form; }

    TLoadedForm env;
    std::unique_ptr<TFrameRecWnd> rec;
};

} // namespace shellgolists

using namespace shellgolists;

// The window makes both lists; the server list is the Go handler's.
TEST_F(GoLists, MainWindowMakesBothLists)
{
    ASSERT_TRUE(f().USSGF_DLG);
    EXPECT_TRUE(dynamic_cast<TDialogUserSGF *>(f().USSGF_DLG->dlg_Widget()));
    EXPECT_TRUE(dynamic_cast<TDialogServSGF *>(f().get_SvSgfDlg()));
}

// 28 rows, then page 1 comes back empty: the paging ends without a box and the list stays usable.
// A record studied hides the list until the study window closes.
TEST_F(GoLists, UserListPagesAndStudy)
{
    auto *dlg = dynamic_cast<TDialogUserSGF *>(f().USSGF_DLG->dlg_Widget());
    ASSERT_TRUE(dlg);
    IRecordListRelay *relay = f().m_RecordRelay.get();
    f().dotrs_ReqUserSGFListSingle("20002", "bob", 0);
    EXPECT_EQ(sent(), 1);
    relay->dotrs_GetRspUserSGFListSingle(recs(0, 28));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->LstVw_UserSGF->row_Count(), 28);
    dlg->dotrs_ReqMoreSGF();
    EXPECT_EQ(sent(), 1);
    env.asks.clear();
    relay->dotrs_GetRspUserSGFListSingle({});
    EXPECT_TRUE(env.asks.isEmpty());
    EXPECT_TRUE(dlg->LstVw_UserSGF->isEnabled());
    EXPECT_TRUE(dlg->LstVw_UserSGF->is_Enough());

    // a first page that is empty is news
    dlg->hide();
    f().dotrs_ReqUserSGFListSingle("20003", "eve", 0);
    dlg->clr_Rows();
    relay->dotrs_GetRspUserSGFListSingle({});
    EXPECT_EQ(env.asks.size(), 1);

    dlg->show();
    relay->dotrs_GetRspUserSGFInfoSingle("(;GM[1]SZ[19];B[pd];W[dp])");
    TDialogGameLookOn *study = f().get_GoStudyDlg();
    ASSERT_TRUE(study);
    EXPECT_FALSE(dlg->isVisible());
    delete study;
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->LstVw_UserSGF->isEnabled());
}
