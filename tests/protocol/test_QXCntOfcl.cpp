// Official contest messages: the registration, every request's frame, one sample body per
// received head into a recording receiver, and malformed bodies through the dispatcher.
#include "CFrameRecWnd.h"
#include "CQXCntOfclRec.h"
#include "CQXCntTrs.h"
#include "CTENRONTAct_QXCnt.h"

#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace test_qxcntofcl {

using R = TTENRONETTransActionRoot;

// Drives the contest messages in both directions against a freshly filled transaction registry.
// Requests go through sent(), which returns the frames recorded by wnd as text. Received bodies go
// through receive(), which wraps them in a message and returns the calls logged by rec. The
// registry, the current receiver and the current user are shared outside the fixture, so SetUp
// puts the test's own in place and TearDown restores the previous receiver and user.
class QXCntOfcl : public ::testing::Test
{
protected:
    // The registry is emptied before the contest classes are registered, so a lookup that finds
    // nothing, such as kind 0 of a contest head, is not answered by a row another test left
    // behind. The previous receiver and user are saved for TearDown.
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_QXCntTrs();
        prevRecv = set_QXCntRecv(&rec);
        me.user_id = QStringLiteral("10086");
        prevUser = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
    }
    // rec and me are members of the fixture and die with it, so the shared pointers to them must
    // be replaced here, before that happens.
    void TearDown() override
    {
        set_QXCntRecv(prevRecv);
        tenroCtx().USER_INFO = prevUser;
        R::clear_AllTrs();
    }
    // Old frames are cleared first, so the result holds what this one request wrote: an empty list
    // if nothing went out, two entries if it was sent twice.
    QStringList sent(int trsid, const QStringList &p)
    {
        wnd.m_Frames.clear();
        R::do_SendTrs(trsid, p);
        return wnd.frame_Texts();
    }
    // Takes ownership of the body and returns a copy of the log. The log is cleared first, so its
    // size is the number of receiver calls this one message caused. Kind 1 is the default because
    // the contest receive rows are registered under it.
    QStringList receive(int head, std::unique_ptr<TTENRONETSERObject> body, int kind = 1)
    {
        rec.log.clear();
        R::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
        return rec.log;
    }
    QStringList receive(int head, const QString &body, int kind = 1) { return receive(head, qx_Body(body), kind); }

    TFrameRecWnd wnd;
    TQXCntOfclRec rec;
    TTenroUserInfo me;
    TTenroUserInfo *prevUser = nullptr;
    IQXCntGnrlRecv *prevRecv = nullptr;
};

// The two games differ in their third item, which is what the recorder prints for a game. A list
// holding both is therefore logged as (g1,g2), showing order and omissions.
const QString kGame1 = QStringLiteral(R"([0,"c1","g1",5,"u1","n1",0,0,0,"u2","n2",0,0,0,T,0,0,"",""])");
const QString kGame2 = QStringLiteral(R"([0,"c1","g2",6,"u1","n1",0,0,0,"u2","n2",0,0,0,T,0,0,"",""])");
// The recorder prints a level's first item, then ^ and the text handed down from the enclosing
// list. Inside a list that starts with "S" it reads L1^S; received on its own it reads L1^ with
// nothing after it.
const QString kLevel1 = QStringLiteral(R"(["L1",T,"a",1,1,1,T,T,T,[],[]])");
const QString kLevel2 = QStringLiteral(R"(["L2",T,"a",1,1,1,T,T,T,[],[]])");

// Gives 0 for a request without a row, which keeps it apart from -1, the head of a request that is
// registered but sends nothing.
int sendHead(int trsid)
{
    for (const TQXCntSendRow &r : qxcnt_SendRows())
        if (r.trsid == trsid)
            return r.head;
    return 0;
}

// Request ids and heads use overlapping numbers, so one must never be looked up as the other.
// Request 3650 goes out under head 3503, while head 3650 belongs to request 3686; likewise 3651 is
// both a request sent as 3505 and a received head.
TEST_F(QXCntOfcl, RegistrationKeepsRequestIdsAndHeadsApart)
{
    EXPECT_EQ(sendHead(3650), 3503);
    EXPECT_EQ(sendHead(3686), 3650);
    EXPECT_EQ(sendHead(3651), 3505);
    EXPECT_EQ(sendHead(2640), 3500);
    // These requests have a class but write no frame. Four parameters are passed so that the empty
    // result does not come from a parameter list that is too short.
    for (int silent : {3675, 3669, 3671, 3678}) {
        EXPECT_EQ(sendHead(silent), -1) << silent;
        EXPECT_TRUE(R::get_SendTrsBean(silent)) << silent;
        EXPECT_TRUE(sent(silent, {"1", "2", "3", "4"}).isEmpty()) << silent;
    }
    // Every receive row is of kind 1; kinds 0 and 2 of the same heads make nothing.
    std::set<std::pair<int, int>> rows;
    for (const auto &[kind, head] : qxcnt_RecRows()) {
        EXPECT_EQ(kind, 1) << head;
        // insert() reports false in second when the pair is already there, so a head registered
        // twice fails here.
        EXPECT_TRUE(rows.insert({kind, head}).second) << "twice: " << head;
        EXPECT_TRUE(R::get_RecTrsBean(1, head)) << head;
        EXPECT_FALSE(R::get_RecTrsBean(0, head)) << head;
        EXPECT_FALSE(R::get_RecTrsBean(2, head)) << head;
    }
    // The loop above only checks rows that exist and would pass on an empty table; these heads
    // must be present by number.
    for (int head : {3501, 4500, 3561, 3566, 3581, 3604, 3651, 3652, 3660, 3661, 4529, 3559, 4526})
        EXPECT_TRUE(rows.count({1, head})) << head;
    // 4529 is always the team stage operation's error.
    EXPECT_EQ(receive(4529, "[9]"), QStringList{"JSGRPCnt_StgMngError 9"});
    // The same body under kind 1 gave a call just above, so the kind alone makes the difference.
    // The next line does likewise with head 3600, whose body T is a good one under kind 1.
    EXPECT_TRUE(receive(4529, "[9]", 0).isEmpty());
    EXPECT_TRUE(receive(3600, "T", 2).isEmpty());
}

// An ignored head differs from an unknown one, since it has a class, and from a malformed body,
// since it does not raise the dropped count. The contents make no difference: a list and a bare N
// are both accepted.
TEST_F(QXCntOfcl, IgnoredHeadsAreAcceptedAndCallNothing)
{
    // SetUp does not reset this counter, so tests compare it with a value taken beforehand and not
    // with zero.
    const int dropped = qxcnt_DroppedCount();
    for (int head : {3559, 3542, 3546, 3579, 4526, 4541, 4522}) {
        EXPECT_TRUE(R::get_RecTrsBean(1, head)) << head;
        EXPECT_TRUE(receive(head, "[1,2]").isEmpty()) << head;
        EXPECT_TRUE(receive(head, "N").isEmpty()) << head;
    }
    EXPECT_EQ(qxcnt_DroppedCount(), dropped);
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

// One request with its parameters and the frame it must write, as text: 0, a slash, the head, a
// space and the body. Request 2640 with 1, 2, 3 gives 0/3500 [1,2,3].
struct TSendCase
{
    int trsid;
    QStringList pmts;
    const char *frame; // "" when nothing may be sent
};

// Besides comparing frames, this test fails when a sending request below 3700 has no row here, so
// a new request needs a new row.
TEST_F(QXCntOfcl, EveryRequestWritesItsFrame)
{
    // The rows fix how texts become values. For a flag, "0" gives F while "1" and even "x" give T.
    // Parameters beyond the fixed ones are gathered into a closing list: 3656 with r, s, 3, n, g1,
    // g2 ends in ["g1","g2"], and with only the first four it ends in [], not in a shorter body.
    // One parameter below the fixed number sends nothing.
    const std::vector<TSendCase> cases = {
        // ---- score contests
        {2640, {"1", "2", "3"}, "0/3500 [1,2,3]"},
        {2640, {"1", "2"}, ""},
        {3684, {"2"}, "0/3599 2"},
        {3684, {}, ""},
        {3673, {"10086", "1", "5"}, R"(0/3551 ["10086",1,5])"},
        {3673, {"10086", "1"}, ""},
        {3674, {"10086", "1"}, R"(0/3553 ["10086",1])"},
        // ---- personal knockout
        {3650, {"0", "note"}, R"(0/3503 [0,"note"])"},
        {3650, {"0"}, ""},
        {3651, {"r", "s", "1", "0"}, R"(0/3505 ["r","s",T,F])"},
        {3651, {"r", "s", "x", "0"}, R"(0/3505 ["r","s",T,F])"},
        {3651, {"r", "s", "0"}, ""},
        {3652, {"r", "s", "2"}, R"(0/3507 ["r","s",2])"},
        {3653, {"r", "s", "3"}, R"(0/3509 ["r","s",3])"},
        {3654, {"r", "s", "a", "b", "c"}, R"(0/3511 ["r","s","a","b","c"])"},
        {3655, {"r", "s"}, R"(0/3513 ["r","s"])"},
        {3656, {"r", "s", "3", "n"}, R"(0/3515 ["r","s",3,"n",[]])"},
        {3656, {"r", "s", "3", "n", "g1", "g2"}, R"(0/3515 ["r","s",3,"n",["g1","g2"]])"},
        {3656, {"r", "s", "3"}, ""},
        {3657, {"1", "u"}, R"(0/3517 [T,"u"])"},
        {3657, {"0", "u"}, R"(0/3517 [F,"u"])"},
        {3658, {"r"}, R"(0/3519 "r")"},
        {3659, {"c"}, R"(0/3521 "c")"},
        {3660, {"c"}, R"(0/3523 "c")"},
        {3660, {}, ""},
        {3679, {"c"}, R"(0/3585 "c")"},
        {3680, {"c"}, R"(0/3591 "c")"},
        {3682, {"0", "u", "c"}, R"(0/3595 [F,"u","c"])"},
        // ---- team contests
        {3661, {"1", "note"}, R"(0/3525 [1,"note"])"},
        {3662, {"r", "s", "0", "1"}, R"(0/3527 ["r","s",F,T])"},
        {3663, {"r", "s", "4"}, R"(0/3529 ["r","s",4])"},
        {3664, {"r", "s"}, R"(0/3531 ["r","s"])"},
        {3665, {"c", "v"}, R"(0/3533 ["c","v"])"},
        {3666, {"r", "s", "3", "n"}, R"(0/3535 ["r","s",3,"n",[]])"},
        {3666, {"r", "s", "3", "n", "v1"}, R"(0/3535 ["r","s",3,"n",["v1"]])"},
        {3667, {"7"}, "0/3537 7"},
        {3668, {"7"}, "0/3539 7"},
        {3670, {"r", "c", "7", "2"}, R"(0/3543 ["r","c",7,2])"},
        {3670, {"r", "c", "7"}, ""},
        {3672, {"r", "c", "7", "2"}, R"(0/3547 ["r","c",7,2,[]])"},
        {3672, {"r", "c", "7", "2", "u1", "u2"}, R"(0/3547 ["r","c",7,2,["u1","u2"]])"},
        {3676, {"7", "2"}, "0/3571 [7,2,[]]"},
        {3676, {"7", "2", "u1"}, R"(0/3571 [7,2,["u1"]])"},
        {3676, {"7"}, ""},
        {3677, {"7", "2"}, "0/3573 [7,2]"},
        {3681, {"c"}, R"(0/3593 "c")"},
        {3685, {"0"}, "0/3603 0"},
        // ---- double-score contests
        {3686, {"10086", "1", "0"}, R"(0/3650 ["10086",1,0])"},
        {3686, {"10086", "1"}, ""},
        {3687, {"10086", "1"}, R"(0/3653 ["10086",1])"},
    };
    std::set<int> covered;
    for (const TSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        // The whole list is compared, so a second frame for the same request fails as much as a
        // wrong one.
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(sent(c.trsid, c.pmts), want);
        // Only a row that expects a frame counts as cover; a request listed solely with too few
        // parameters is still reported below.
        if (*c.frame)
            covered.insert(c.trsid);
    }
    // Silent requests have head -1 and are left out by the first condition, as no frame could be
    // given for them.
    for (const TQXCntSendRow &r : qxcnt_SendRows())
        if (r.head > 0 && r.trsid < 3700) {
            EXPECT_TRUE(covered.count(r.trsid)) << "request " << r.trsid << " has no row";
        }
}

// A request that cannot be built is reported as a request without a class is, and the sender
// learns that nothing went out.
TEST_F(QXCntOfcl, FailedBuildIsReportedAndReturned)
{
    struct TFail
    {
        int trsid;
        QStringList pmts;
    };
    // Each entry has enough parameters but a text that is no number where an integer belongs: "x",
    // an empty text, "two", "seven" and "zero". That makes the build itself fail, unlike a flag,
    // where "x" is taken as T.
    for (const TFail &f : {TFail{3656, {"r", "s", "x", "n", "g1"}}, TFail{3666, {"r", "s", "", "n"}},
                           TFail{3672, {"r", "c", "7", "two", "u1"}}, TFail{3676, {"seven", "2", "u1"}},
                           TFail{3686, {"10086", "1", "zero"}}}) {
        SCOPED_TRACE(f.trsid);
        // Read anew for each entry, so that each failure must raise the count by exactly one.
        const int before = R::get_UnsentCount();
        wnd.m_Frames.clear();
        EXPECT_FALSE(qxcnt_SendTrs(f.trsid, f.pmts));
        EXPECT_TRUE(wnd.m_Frames.isEmpty());
        EXPECT_EQ(R::get_UnsentCount(), before + 1);
        EXPECT_EQ(R::get_LastUnsentId(), f.trsid);
    }
    // The same request with two proper numbers succeeds, which shows that the false above came
    // from the bad text.
    EXPECT_TRUE(qxcnt_SendTrs(3676, {"7", "2"}));
    // Too few parameters is no failure to report: the request is simply not made.
    const int before = R::get_UnsentCount();
    // The return value is false here as well, so only the unchanged count tells a request that was
    // not made from one that failed to build.
    EXPECT_FALSE(qxcnt_SendTrs(3676, {"7"}));
    EXPECT_EQ(R::get_UnsentCount(), before);
}

// One received body and the complete log it must produce. An empty want means that the receiver is
// not called.
struct TRecvCase
{
    int head;
    QString body;
    QStringList want;
};

// Each log line holds the receiver method's name and its arguments, so values passed in the wrong
// order show up as well as a wrong method.
TEST_F(QXCntOfcl, EveryHeadReachesItsReceiver)
{
    // The ten required items of head 3556, without brackets, so that the optional eleventh can be
    // appended. Without it the log ends in 0; with 44 appended it ends in 44.
    const QString scr10 = QStringLiteral(R"("c",2,T,F,3,1,"m","g","s","p")");
    // Rows with short or odd bodies show what is tolerated. Head 3581 needs seven lists: a missing
    // eighth and ninth, or 5 and N in their place, are read as empty. In its fifth list, game, 7,
    // game gives (g1,g2), the 7 being skipped. Head 3538 hands its leading 7 to each record, hence
    // 3@7 and 4@7. The outer shape is strict: 3522 takes a bare text and not a list, 4521 a list
    // and not a bare text.
    const std::vector<TRecvCase> cases = {
        {3501, R"(["u",1,2,3])", {"IniScoreUs u|1|2|3"}},
        {4500, "[9]", {"IniScoreUs_Error 9"}},
        {3600, "T", {"ScrCnt_Active T"}},
        {3601, "[[1,2,3],[4,5,6]]", {"RgsStcInfo_List (1,4)"}},
        {3601, "[]", {"RgsStcInfo_List ()"}},
        {3602, "[4,5,6]", {"RgsStcInfo_One 4"}},
        {3552, R"([1,2,"c","g","s","p",T,3,4,5,6,7])", {"ScrCnt_AppPtp 1|2|c|g|s|p|T|3|4|5|6|7"}},
        {4551, "[1,9]", {"ScrCnt_AppPtpError 1|9"}},
        {3554, R"([1,2,"c","g","s","p"])", {"ScrCnt_Cancel 1|2|c|g|s|p"}},
        {3555, R"(["c",2,[["s1",5]],[],[["s2"],["s3"]]])", {"ScrCnt_NewPsCnt c|2|(s1)|()|(s2,s3)"}},
        {3556, "[" + scr10 + "]", {"ScrCnt_StgOver c|2|T|F|3|1|m|g|s|p|0"}},
        {3556, "[" + scr10 + ",44]", {"ScrCnt_StgOver c|2|T|F|3|1|m|g|s|p|44"}},
        {3557, R"(["c","g",2,1,"3:1"])", {"CngGmStsChange c|g|2|1|3:1"}},
        {3560, R"("c")", {"PsScrCnt_Over c"}},
        {3582, "[1,1500]", {"SelfCtScrChg 1|1500"}},
        {3581, "[[],[],[],[],[],[],[],[],[]]", {"AllNowIfUsLogin ()|()|()|()|()|()|()|()|()"}},
        {3581, "[[],[],[],[],[],[],[]]", {"AllNowIfUsLogin ()|()|()|()|()|()|()|()|()"}},
        {3581,
         QStringLiteral(R"([[],[],[],[],[%1,7,%2],[],[],[],[%2]])").arg(kGame1, kGame2),
         {"AllNowIfUsLogin ()|()|()|()|(g1,g2)|()|()|()|(g2)"}},
        {3581, "[[],[],[],[],[],[],[],5,N]", {"AllNowIfUsLogin ()|()|()|()|()|()|()|()|()"}},
        // ---- personal knockout
        {3561, QStringLiteral(R"(["S","a","b",F,[%1,%2]])").arg(kLevel1, kLevel2), {"JSPSCnt_InfoLst S^|(L1^S,L2^S)"}},
        {3561, R"(["S","a","b",F,[]])", {"JSPSCnt_InfoLst S^|()"}},
        {3506, R"(["r","s",T,F])", {"JSPSCnt_Del r|s|T|F"}},
        {3514, R"(["r","s",[[],[]]])", {"JSPSCnt_VtIfLst r|s|(vt,vt)"}},
        {3516, R"(["r","s",3,"n",["g1"]])", {"JSPSCnt_VtIfOpe r|s|3|n|{g1}"}},
        {3596, R"(["u","n",["j","c","u2"]])", {"JSCnt_UpdUsPtpInfo u|n|u2"}},
        {3522, R"("c")", {"JSPSCnt_RdyGm c"}},
        {3522, R"(["c"])", {}},
        {4521, R"(["c",9])", {"JSPSCnt_RdyGmError c|9"}},
        {4521, R"("c")", {}},
        {3524, R"("c")", {"JSPSCnt_CnclRdyGm c"}},
        {4523, R"(["c",9])", {"JSPSCnt_CnclRdyGmError c|9"}},
        {3562, QStringLiteral("[%1,5,%2]").arg(kGame1, kGame2), {"JSPSCnt_NewCntGame (g1,g2)"}},
        {3563, R"(["r","c",T,["g1","g2"]])", {"JSPSCnt_CntGmDel r|c|T|{g1,g2}"}},
        {3586, R"(["c",[["u1"],["u2"]]])", {"CntUsListInfo c|(u1,u2)"}},
        // An entry that is no record is skipped, the others kept.
        {3586, R"(["c",[["u1"],5,"x",N,["u2"]]])", {"CntUsListInfo c|(u1,u2)"}},
        {3588, kLevel1, {"QXCntPSJSUpdAt L1^"}},
        {3588, "5", {}},
        {3598, R"(["c",["u1"],["u2"]])", {"PSLastGmOverChpIf c|u1|u2"}},
        // ---- team contests
        {3566, QStringLiteral(R"(["S","a","b",F,[%1]])").arg(kLevel2), {"JSGrpCnt_InfoLst S^|(L2^S)"}},
        {4529, "[9]", {"JSGRPCnt_StgMngError 9"}},
        {3538, R"([7,[["c1",3,"b",0,0,[]],["c2",4,"b",0,0,[]]]])", {"GrpCnt_JSCtInfo (3@7,4@7)"}},
        {3540, "[7,1,2]", {"GrpCnt_HisInfo 7"}},
        {3548, R"(["r","c",7,2,["u1"]])", {"GrpCnt_AppUsVtp r|c|7|2|{u1}"}},
        {3572, R"([2,1,"100","900",["u1","u2"],5])", {"GrpCnt_AppScrCt 2|1|100|900|{u1,u2}|5"}},
        {3572, R"([2,1,"100","900",[],5])", {"GrpCnt_AppScrCt 2|1|100|900|{}|5"}},
        {4571, "[9]", {"GrpCnt_AppScrCtError 9"}},
        {3576, R"(["c",2,1,1,"50","900"])", {"GrpScrCnt_CtSfWin c|2|1|1|50|900|0"}},
        {3576, R"(["c",2,1,1,"50","900",3])", {"GrpScrCnt_CtSfWin c|2|1|1|50|900|3"}},
        {3580, R"("c")", {"GrpScrCnt_DelCt c"}},
        {3590, kLevel2, {"QXCntPSJSUpdAt L2^"}},
        {3590, R"("x")", {}},
        {3604, "[[1,2,[3,4]],[0,1,[]]]", {"GrpScrRgsList (1/2/3;4,0/1/)"}},
        {3604, R"([[1,2,[3]],"x",[1,2],[1,3,[]]])", {"GrpScrRgsList (1/2/3,1/3/)"}},
        // ---- double-score contests
        {3651, R"([1,2,"c","g","s","p",T,3,4])", {"DBScrCnt_AppPtp 1|2|c|g|s|p|T|3|4"}},
        {3652, "[1,9]", {"DBScrCnt_AppPtpError 1|9"}},
        {3660, "1", {"DBScrCnt_AppPtp_Short 1"}},
        {3660, "[1]", {}},
        {3661, "2", {"DBScrCnt_Cancel_Short 2"}},
        {3655, "[2,9]", {"DBScrCnt_CancelError 2|9"}},
        {3656, R"(["c","g",5])", {"NewDBScrCnt c^|g"}},
        {3657, R"(["c","g",1,1,"m","g","s","p"])", {"SelfDBScrCntOver c|g|1|1|m|g|s|p"}},
        {3658, R"("c")", {"DBScrCnt_Over c"}},
    };
    for (const TRecvCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.head).arg(c.body).toStdString());
        EXPECT_EQ(receive(c.head, c.body), c.want);
    }
    // Also covers the rows that give no call: a body of the wrong shape must not leave an error in
    // the window.
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// A body cut short is dropped, logged with its head and counted; nothing reaches the receiver.
TEST_F(QXCntOfcl, CutBodyIsDroppedAndCounted)
{
    const int before = qxcnt_DroppedCount();
    // Eleven items where this head needs twelve; only the last number is missing, and still no
    // partly filled call is made.
    EXPECT_TRUE(receive(3552, R"([1,2,"c","g","s","p",T,3,4,5,6])").isEmpty());
    EXPECT_EQ(qxcnt_DroppedCount(), before + 1);
    // Six lists, one below the seven this head needs. With seven the same head does call its
    // receiver.
    EXPECT_TRUE(receive(3581, "[[],[],[],[],[],[]]").isEmpty());
    EXPECT_EQ(qxcnt_DroppedCount(), before + 2);
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

// Malformed bodies for every head of the family: never more than one call, never an exception
// out of the dispatcher.
TEST_F(QXCntOfcl, MalformedBodiesNeverCrashOrCallTwice)
{
    // A new list is built for each head because receive() takes the body over. The length tests
    // readers that expect a handful of items, and the integers are the wrong kind wherever a text
    // or a list is wanted.
    auto bigInts = [] {
        auto s = std::make_unique<TTENRONETSERSequenceObject>();
        for (int i = 0; i < 100000; ++i)
            s->add(ser_Int(i));
        return s;
    };
    // Empty lists pass a check for a list, so this body gets further than the integers do: a
    // reader of records then meets 100000 records without any items.
    auto bigSeqs = [] {
        auto s = std::make_unique<TTENRONETSERSequenceObject>();
        for (int i = 0; i < 100000; ++i)
            s->add(std::make_unique<TTENRONETSERSequenceObject>());
        return s;
    };
    // Some of these are good bodies for some heads, such as T for 3600 or "x" for 3560. The loop
    // below therefore allows one call and does not demand none.
    const QStringList small = {"N",
                               "7",
                               R"("x")",
                               "T",
                               "[]",
                               "[N]",
                               "[N,N,N,N,N,N,N,N,N,N,N,N]",
                               R"(["x",7,T,[],N])",
                               "[[],[],[],[],[],[],[],[],[],[],[],[]]"};
    // Runs over the registered rows and not a fixed list, so a head added later is tested without
    // a change here.
    for (const auto &[kind, head] : qxcnt_RecRows()) {
        SCOPED_TRACE(head);
        for (const QString &b : small)
            EXPECT_LE(receive(head, b).size(), 1) << b.toStdString();
        EXPECT_LE(receive(head, bigInts()).size(), 1);
        EXPECT_LE(receive(head, bigSeqs()).size(), 1);
    }
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// A good body, which must be a list, and the limits for damaging it. Positions in tolerant count
// from 0.
struct TCutCase
{
    int head;
    QString body;
    int need;            // fewer items than this call nothing
    QList<int> tolerant; // items whose wrong kind still gives a call
};

// Good bodies cut at every length and with a wrong kind at every item: the receiver is called
// with complete values or not at all.
TEST_F(QXCntOfcl, CutsAndWrongKindsCallNothing)
{
    // In the row for 3556 the body has eleven items and need is 10: cuts to 0 through 9 items give
    // no call, a cut to 10 gives one. Position 10, the optional number, may be of the wrong kind,
    // while a wrong kind at 0 through 9 must give no call.
    const std::vector<TCutCase> cases = {
        {3552, R"([1,2,"c","g","s","p",T,3,4,5,6,7])", 12, {}},
        {3556, R"(["c",2,T,F,3,1,"m","g","s","p",44])", 10, {10}},
        {3576, R"(["c",2,1,1,"50","900",3])", 6, {6}},
        {3581, "[[],[],[],[],[],[],[],[],[]]", 7, {7, 8}},
        {3561, QStringLiteral(R"(["S","a","b",F,[%1]])").arg(kLevel1), 5, {}},
        {3514, R"(["r","s",[[]]])", 3, {}},
        {3516, R"(["r","s",3,"n",["g1"]])", 5, {}},
        {3596, R"(["u","n",["j"]])", 3, {}},
        {3538, R"([7,[["c1",3]]])", 2, {}},
        {3572, R"([2,1,"100","900",["u1"],5])", 6, {}},
        {3598, R"(["c",["u1"],["u2"]])", 3, {}},
        {3651, R"([1,2,"c","g","s","p",T,3,4])", 9, {}},
        {3657, R"(["c","g",1,1,"m","g","s","p"])", 8, {}},
        {4519, R"(["r",9])", 2, {}},
    };
    for (const TCutCase &c : cases) {
        SCOPED_TRACE(c.head);
        // items refers into this value, so it has to stay alive through both loops; receive() is
        // given separately built bodies.
        const auto good = qx_Body(c.body);
        const auto &items = good->to_Seq();
        // The undamaged body must give its one call first. Otherwise the expected zeros below
        // would prove nothing, so the test stops here.
        ASSERT_EQ(receive(c.head, c.body).size(), 1);
        for (int n = 0; n < items.count(); ++n) {
            auto cut = std::make_unique<TTENRONETSERSequenceObject>();
            // The new list owns its items and good must stay whole, so each item is written as
            // text and read back to get a separate copy.
            for (int i = 0; i < n; ++i)
                cut->add(qx_Body(ser_Text(&items.item(i))));
            EXPECT_EQ(receive(c.head, std::move(cut)).size(), n >= c.need ? 1 : 0) << "cut to " << n;
        }
        // Here the length stays right and one item at a time changes its kind, so a reader that
        // checks only the count is caught.
        for (int k = 0; k < items.count(); ++k) {
            auto bad = std::make_unique<TTENRONETSERSequenceObject>();
            // The replacement must differ in kind from the original: an integer becomes the text
            // "x" and anything else becomes the integer 7. For 3657, position 0 turns from "c"
            // into 7 and position 2 from 1 into "x".
            for (int i = 0; i < items.count(); ++i)
                bad->add(i != k                                        ? qx_Body(ser_Text(&items.item(i)))
                         : items.item(i).get_Type() == SER_TAG_INTEGER ? ser_Str(QStringLiteral("x"))
                                                                       : ser_Int(7));
            EXPECT_EQ(receive(c.head, std::move(bad)).size(), c.tolerant.contains(k) ? 1 : 0) << "kind at " << k;
        }
    }
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

// The fuzz target's inputs replayed as it reads them: whole frames (0xff first) reach their
// receiver once, the kept inputs never more than once.
TEST_F(QXCntOfcl, FuzzCorpusReplays)
{
    const QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_qxcnt"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // A missing directory also lists no files, so without this stop a wrong path would pass with
    // nothing replayed.
    ASSERT_FALSE(names.isEmpty());
    // The order of this table matters below: a kept input selects its head by position, so adding
    // or moving rows can make the same file exercise another head.
    const auto &rows = qxcnt_RecRows();
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray in = f.readAll();
        // An empty file has no first byte to choose the form by, and reading in[0] would be out of
        // range.
        if (in.isEmpty())
            continue;
        rec.log.clear();
        // The cast is needed because char may be signed; the byte 0xff would then be -1 and never
        // equal 0xff.
        if (quint8(in[0]) == 0xff) {
            const TTENRONETSERMessage msg(in.mid(1));
            // Kept inputs may hold broken frames, and one that did not parse is not dispatched.
            if (msg.MSG_STATUS == TTENRONETSERMessage::MSG_ST_PARSED)
                R::do_ReceiveTrs(msg);
            // Files named seed_ are good frames and must give exactly one call. The check stands
            // outside the parse test, so a seed that no longer parses fails too, with an empty
            // log.
            if (name.startsWith(QLatin1String("seed_"))) {
                EXPECT_EQ(rec.log.size(), 1);
            }
        } else if (auto body = TTENRONETSERCodeUtils::decodeSEROBJ(in.mid(1))) {
            // The first byte, 0 to 254 here, is brought into the table's range by the remainder:
            // with 100 rows, byte 205 would select row 5.
            const auto &row = rows[size_t(quint8(in[0])) % rows.size()];
            R::do_ReceiveTrs(*ser_Message(row.first, row.second, std::move(body)));
        }
        // Holds for both forms. An input that was not dispatched leaves the log cleared above and
        // passes with zero.
        EXPECT_LE(rec.log.size(), 1);
    }
}

} // namespace test_qxcntofcl
