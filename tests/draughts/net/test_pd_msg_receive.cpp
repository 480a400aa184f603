#include "CPDMsgFixture.h"

#include "CLogCapture.h"

#include <set>

namespace pd_msg_receive_test {

struct TRecCase
{
    int head;
    QString body;
    QString call;
};

using PDRec = PDMsgTest;

const QString C = kPDConsult;
const QString kCs = QStringLiteral("C(7,2,2,1,1,19,0,0,T,F,600,5,0,0)");
// The rule record of kPDConsult: 600 s, 5 s per move, colour 1, friendly, 2 take-backs.
const QString kRu = QStringLiteral("R(600,5,1,2,2)");

// Every head the client reads reaches its receiver with the values in the receiver's order.
TEST_F(PDRec, EveryHeadReachesItsReceiver)
{
    const TRecCase cases[] = {
        {40002, R"("u2")", "ApplyGm u2"},
        {40004, R"([0,"u2",T])", "ApplyGmRst 0 u2 T"},
        {40006, R"([7,2,"u1","u2"])", "GmTypeRst 7 2 u1 u2"},
        {40011, C, "Consult " + kCs},
        {40013, "[1,7]", "ConsultRst 1 7"},
        {40016, R"([7,"u1","u2",)" + C + "]", "GmStart 7 u1 u2 " + kCs},
        {40021, R"([7,"u2",290,"32x23"])", "GmMvStn 7 u2 290 32x23"},
        {40026, R"([7,"u2"])", "RBackApplay 7 u2"},
        {40028, R"([7,"u2",F])", "RBackRst 7 u2 F"},
        {40031, R"([7,"u2"])", "EquApplay 7 u2"},
        {40033, R"([7,"u2",T])", "EquRst 7 u2 T"},
        {40045, R"([7,"u2","WL+"])", "GmOver 7 u2 WL+"},
        {40050, R"([7,"u1",1])", "ReGmQry 7 u1 1"},
        {40052, R"([7,"u2",F])", "ReGmNo 7 u2 F"},
        {40060, R"([7,300,280,"u1","u2",T,1,2,)" + C + R"(,["32-28","19-23"],["u1","u2","u3"]])",
         "BkToGmSelf 7 300 280 u1 u2 T 1 2 " + kRu + " <32-28,19-23> <u1,u2,u3>"},
        {40061, R"([7,"u2",F,T,100,90,1,0,2])", "BkToGmOther 7 u2 F T 100 90 1 0 2"},
        {40101, "12", "CrtNRm 12"},
        {40102, R"([7,3,"u1","u2","u9","甲",5,"乙",6,T,100,90,-1,"",)" + C + R"(,["u1","u2"],["32-28"],[]])",
         "CToRm 7 3 u1 u2 u9 甲 5 乙 6 T 100 90 -1  " + kRu + " <u1,u2> <32-28> <>"},
        {42000,
         R"([9,"c1","g1","u1","甲",5,1500,"u2","乙",6,1400,T,F,T,100,90,0,1,2,3,1,3,0,"",F,600,5,0,0,["32-28"],["u1"]])",
         "CmStRm 9 c1 g1 u1 甲 5 1500 u2 乙 6 1400 T F T 100 90 0 1 2 3 1 3 0  F 600 5 0 0 <32-28> <u1>"},
        {42002, R"([9,"u2",50,"32-28"])", "QX GmMvStn 9 u2 50 32-28"},
        {42004, R"([9,"u2"])", "QX EquApplay 9 u2"},
        {42006, R"([9,"u2",F])", "QX EquRst 9 u2 F"},
        {42012, R"([9,2,"WL-"])", "QX GmOver 9 2 WL-"},
        {42013, R"([9,"u2",F,F,100,90,1,1,1])", "QX GmUsCmBk 9 u2 F F 100 90 1 1 1"},
    };
    std::set<int> heads;
    for (const auto &c : cases) {
        heads.insert(c.head);
        EXPECT_EQ(feed(1, c.head, c.body), QStringList{c.call}) << c.head;
    }
    int receivers = 0;
    for (const TPDMsgDecl &d : pd_MsgDecls())
        if (d.rchead) {
            ++receivers;
            EXPECT_TRUE(heads.count(d.rchead)) << d.rchead << " has no case";
        }
    EXPECT_EQ(receivers, 24);
}

// The request heads and any message of kind 0 have no class: nothing reads them.
TEST_F(PDRec, RequestHeadsAndOtherKindsAreIgnored)
{
    EXPECT_TRUE(feed(1, 40005, R"([1,"u2"])").isEmpty());
    EXPECT_TRUE(feed(1, 42001, R"([9,"u2",50,"32-28"])").isEmpty());
    EXPECT_TRUE(feed(0, 40021, R"([7,"u2",290,"32x23"])").isEmpty());
    EXPECT_TRUE(feed(1, 40099, "7").isEmpty());
}

TEST_F(PDRec, StringListsStopAtTheFirstItemThatIsNotAString)
{
    EXPECT_EQ(feed(1, 40060, R"([7,300,280,"u1","u2",F,1,2,)" + C + R"(,["32-28",5,"19-23"],["u1",N]])"),
              QStringList{"BkToGmSelf 7 300 280 u1 u2 F 1 2 " + kRu + " <32-28> <u1>"});
    // Empty lists still reach the room.
    EXPECT_EQ(feed(1, 42000, R"([9,"c1","g1","u1","a",5,0,"u2","b",6,0,F,F,F,0,0,0,0,0,0,0,2,0,"",F,0,0,0,0,[],[]])"),
              QStringList{"CmStRm 9 c1 g1 u1 a 5 0 u2 b 6 0 F F F 0 0 0 0 0 0 0 2 0  F 0 0 0 0 <> <>"});
}

// Bad bodies are dropped whole with a warning: nothing reaches a room, nothing is thrown to the
// dispatcher. Hostile texts pass unchanged as values (the rooms escape them).
TEST_F(PDRec, MalformedBodiesAreDropped)
{
    const QString c13 = QStringLiteral("[7,2,2,1,1,19,0,0,T,F,600,5,0]");
    const QString cbad = QStringLiteral("[7,2,2,1,1,19,0,0,1,F,600,5,0,0]");
    const TRecCase cases[] = {
        // a consultation record of 13 items, or with a wrong kind
        {40011, c13, ""},
        {40011, cbad, ""},
        {40016, R"([7,"u1","u2",)" + c13 + "]", ""},
        {40060, R"([7,300,280,"u1","u2",T,1,2,)" + c13 + R"(,[],[]])", ""},
        {40102, R"([7,3,"u1","u2","u9","a",5,"b",6,T,100,90,-1,"",)" + c13 + R"(,[],[],[]])", ""},
        // short bodies, wrong kinds, no body, a list that is no Sequence
        {40102, R"([7,3,"u1","u2"])", ""},
        {40102, "7", ""},
        {40060, R"([7,300,280,"u1","u2",T,1,2,)" + C + R"(,"32-28",[]])", ""},
        {42000, R"([9,"c1","g1"])", ""},
        {42000, R"([9,"c1","g1","u1","a","5",0,"u2","b",6,0,F,F,F,0,0,0,0,0,0,0,2,0,"",F,0,0,0,0,[],[]])", ""},
        {40021, R"([7,"u2","290","32x23"])", ""},
        {40021, "-", ""},
        {40002, "7", ""},
        {40101, R"("12")", ""},
        {42012, R"([9,N,"WL-"])", ""},
    };
    TLogCapture log("tenro.draughts");
    for (const auto &c : cases)
        EXPECT_TRUE(feed(1, c.head, c.body).isEmpty()) << c.head << " " << c.body.toStdString();
    EXPECT_EQ(log.m_Lines.size(), int(std::size(cases)));
}

TEST_F(PDRec, HostileTextsArriveAsPlainValues)
{
    EXPECT_EQ(feed(1, 40102, R"([7,-1,"u1","","","<b>x</b>",5,"x&amp;y",6,F,0,0,0,"",)" + C + R"(,["u1"],[],[]])"),
              QStringList{"CToRm 7 -1 u1   <b>x</b> 5 x&amp;y 6 F 0 0 0  " + kRu + " <u1> <> <>"});
}

} // namespace pd_msg_receive_test
