#include "CICMsgFixture.h"
#include "CICSampleBodies.h"

#include "CLogCapture.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <set>

namespace ichs_msg_receive_test {

using ICReceive = ICMsgTest;

struct TRecCase
{
    int kind, head;
    const char *body;
    const char *want; // "" when nothing may happen
};

// Every received pair decodes its sample into exactly one handler call, the values in the
// handler's order (the snapshots reorder theirs).
TEST_F(ICReceive, EveryPairReachesItsHandler)
{
    std::set<std::pair<int, int>> pairs;
    for (const TICRecSample &s : ic_RecSamples()) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(s.kind).arg(s.head).toStdString());
        pairs.emplace(s.kind, s.head);
        EXPECT_EQ(feed(s.kind, s.head, ic_Body(s.body)), QStringList{ic_Call(s.call)});
    }
    EXPECT_EQ(pairs.size(), 123u);
    int decls = 0;
    for (const TICMsgDecl &d : ichs_MsgDecls())
        if (d.rchead) {
            ++decls;
            EXPECT_TRUE(pairs.count({d.rckind, d.rchead})) << d.name;
        }
    EXPECT_EQ(decls, 123);
}

// Answer codes, a known head under another kind, and heads of the block that are not messages.
TEST_F(ICReceive, CodesAndOtherKinds)
{
    const TRecCase cases[] = {
        {1, 30053, "[1,7]", "dotrs_IChsRecGmConsultResult 7 0"},
        {1, 30053, "[2,7]", "dotrs_IChsRecGmConsultResult 7 0"},
        // the rule item of a player's return: its room id is not read
        {1, 30215, R"([7,250,260,"u1","u2",F,0,0,["x",[900,10,30],[10,2,1]],[],[]])",
         "dotrs_IChsUsCmBackToGmSelf 7 250 260 u1 u2 0 0 0 R(900,10,30,10,2,1) M{} U{}"},
        {0, 30004, R"("u2")", ""},
        {1, 30101, R"([7,"u2",280,4,1,4,3,0])", ""},
        {1, 30052, "[7,[900,10,30],[10,2,1]]", ""},
        {0, 31158, "[7]", ""},
        {2, 30102, "7", ""},
        {1, 31405, R"([7,"<q/>"])", ""},
        {1, 30059, "7", ""},
    };
    for (const TRecCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
        const QStringList want = *c.want ? QStringList{QString::fromUtf8(c.want)} : QStringList{};
        EXPECT_EQ(feed(c.kind, c.head, QString::fromUtf8(c.body)), want);
    }
}

// The five checked heads report 1001 for a short body and call nothing; the eight room
// snapshots are silent below their counts; one item more opens the room.
TEST_F(ICReceive, GuardsReportOrStaySilent)
{
    const TRecCase cases[] = {
        {0, 30052, "[7,[900,10,30]]", "error 30052 1001"},
        {1, 30054, "[7]", "error 30054 1001"},
        {2, 30058, R"(["u1","u2"])", "error 30058 1001"},
        {1, 30264, "[7]", "error 30264 1001"},
        {1, 30266, "[7]", "error 30266 1001"},
        {1, 30266, "-", "error 30266 1001"},
        {0, 30052, "7", "error 30052 1001"},
        {1, 30007, R"([7,10,"u1"])", ""},
        {1, 30203, "[7,[]]", ""},
        {1, 30203, "-", ""},
        {1, 30202, R"([[7,[900,10,30],[10,2,1]],[],[],"u1","u2","Wn",2400,"Bn",2300,F,250])", ""},
        {1, 30202, R"([[7,[900,10,30],[10,2,1]],[],[],"u1","u2","Wn",2400,"Bn",2300,F,250,260])",
         "dotrs_IChsCrtLkOnGmRmSAT 7 R(900,10,30,10,2,1) M{} U{} u1 u2 Wn Bn 2400 2300 0 250 260"},
        {1, 30202, "-", ""},
        {1, 30204, R"([[7,[900,10,30],[10,2,1]],[],[],"Wn",2400,"Bn",2300,"1-0"])", ""},
        {1, 30215, R"([7,250,260,"u1","u2",T,1,2,[7,[900,10,30],[10,2,1]],[]])", ""},
        {1, 30216, R"([7,"u2",F,T,250])", ""},
        {1, 30205, R"([[7,[900,10,30],[10,2,1]],[],[],"Wn",2400,"Bn",2300,"1-0","u1","u3"])", ""},
        {1, 30206, R"([[7,[900,10,30],[10,2,1]],[],[],"Wn",2400,"Bn",2300,"1-0","u1","u3",12,[]])", ""},
        {1, 30206, R"([[7,[900,10,30],[10,2,1]],[],[],"Wn",2400,"Bn",2300,"1-0","u1","u3",12,[],[]])",
         "dotrs_IChsCrtLkOnGmRmFP_Sty 7 R(900,10,30,10,2,1) M{} U{} Wn Bn 2400 2300 1-0 u1 u3 12 M{} K{}"},
    };
    for (const TRecCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.kind).arg(c.head).arg(c.body).toStdString());
        const QStringList want = *c.want ? QStringList{QString::fromUtf8(c.want)} : QStringList{};
        EXPECT_EQ(feed(c.kind, c.head, QString::fromUtf8(c.body)), want);
    }
}

// Bad bodies are dropped before any handler call, with a diagnostic and without an exception
// reaching the main window: short bodies of unchecked classes, values of another kind, nested
// items of the wrong shape, squares, colours, piece types and promotion codes out of range.
TEST_F(ICReceive, MalformedBodiesAreDropped)
{
    const TRecCase cases[] = {
        // short
        {1, 30006, R"([0,"u2"])", ""},
        {1, 31124, "[8,[4,6,4,4,0],[0,0]]", ""},
        {1, 32013, "[9]", ""},
        {1, 30102, "-", ""},
        {1, 31116, "[7]", ""},
        {1, 30281, "-", ""},
        // another kind
        {1, 30102, R"("7")", ""},
        {0, 30101, R"([7,"u2","280",4,1,4,3,0])", ""},
        {1, 30006, R"([0,"u2",1])", ""},
        {1, 30283, "7", ""},
        {1, 30357, "[7]", ""},
        {1, 30211, "[7,N]", ""},
        // nested shape
        {1, 30264, "[7,[1,1,2,0]]", ""},
        {1, 30266, R"([7,"A"])", ""},
        {1, 30202, R"([[7,[900,10,30],[10,2,1]],[5],[],"u1","u2","Wn",2400,"Bn",2300,F,250,260])", ""},
        {1, 31409, R"([7,"<q/>",[[12,"d1","rec"]]])", ""},
        {1, 30281, R"([["q1"]])", ""},
        {1, 30334, R"([7,T,"t1","T",2500,"u3",60,T,F,2,"",5,[3],[],[],[],[],[],[]])", ""},
        {0, 30052, "[7,[900,10],[10,2,1]]", ""},
        // squares
        {0, 30101, R"([7,"u2",280,8,1,4,3,0])", ""},
        {1, 30327, "[7,[4,6,4,-1,0]]", ""},
        {1, 30307, R"([7,["B",5,9]])", ""},
        {1, 30305, "[7,[0,8,2,5]]", ""},
        {1, 31158,
         R"([7,8,"W","f1","2400","K","f2","2500","F",5400,30,60,3,"x",2,"m1","M",2500,14,3,[],[["A",3,8]],[],[],[],[0,0],[0,0],""])",
         ""},
        // colours
        {1, 30305, "[7,[0,7,3,5]]", ""},
        {0, 30052, "[7,[900,10,30],[10,2,3]]", ""},
        // piece types
        {1, 30305, "[7,[0,7,2,7]]", ""},
        {1, 30305, "[7,[0,7,2,-1]]", ""},
        // promotion codes
        {1, 31130, "[8,[4,1,4,0,9]]", ""},
        {1, 32002, R"([9,"u2",270,4,1,4,3,14])", ""},
        {1, 30264, "[7,[1,1,2,0,-2]]", ""},
    };
    for (const TRecCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.kind).arg(c.head).arg(c.body).toStdString());
        TLogCapture log("tenro.ichess.net");
        EXPECT_EQ(feed(c.kind, c.head, QString::fromUtf8(c.body)), QStringList{});
        EXPECT_TRUE(log.m_Lines.join('\n').contains(QStringLiteral("dropped"))) << log.m_Lines.join('\n').toStdString();
    }
}

// Until the chess handler is there every receiver drops its message: no call, no report.
TEST_F(ICReceive, WithoutHandlerEverythingIsDropped)
{
    const TKZIChsTargets saved = ichsTargets();
    ichsTargets() = TKZIChsTargets();
    for (const TICRecSample &s : ic_RecSamples())
        EXPECT_EQ(feed(s.kind, s.head, ic_Body(s.body)), QStringList{}) << s.head;
    ichsTargets() = saved;
}

// The program's own registration registers the family: every request id and received pair
// finds a class, and so does every chess request id that a sender of the project passes.
TEST(ICRegistration, ProgramRegistersTheFamily)
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/src/shell/CPexaStartup.cpp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("void reg_PexaTrs()"));
    ASSERT_GE(at, 0);
    const QString body = text.mid(at, text.indexOf(QStringLiteral("\n}"), at) - at);
    ASSERT_TRUE(body.contains(QStringLiteral("reg_IChsTrs();")));

    using R = TTENRONETTransActionRoot;
    R::clear_AllTrs();
    R::reg_CoreTrs();
    reg_IChsTrs();
    int sends = 0, recs = 0;
    for (const TICMsgDecl &d : ichs_MsgDecls()) {
        if (d.trsid) {
            ++sends;
            EXPECT_TRUE(R::get_ICHSSendTrsBean(d.trsid)) << d.trsid;
        }
        if (d.rchead) {
            ++recs;
            EXPECT_TRUE(R::get_ICHSRecTrsBean(d.rckind, d.rchead)) << d.rckind << "/" << d.rchead;
        }
    }
    EXPECT_EQ(sends, 110);
    EXPECT_EQ(recs, 123);

    // Chess request ids in the senders under src/ (a number as the first argument).
    static const QRegularExpression callRe(QStringLiteral(R"((?:do_SendTrs|ichs_SendTrs)\(\s*(3\d{4})\s*,)"));
    QDirIterator it(QStringLiteral(TENRO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile src(it.next());
        if (!src.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(src.readAll());
        for (auto m = callRe.globalMatch(code); m.hasNext();) {
            const int id = m.next().captured(1).toInt();
            EXPECT_TRUE(R::get_ICHSSendTrsBean(id)) << id << " sent from " << src.fileName().toStdString();
        }
    }
    R::clear_AllTrs();
}

} // namespace ichs_msg_receive_test
