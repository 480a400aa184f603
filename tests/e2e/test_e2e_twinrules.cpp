// Rules the twin rooms of the game kinds share, one table each, through the real clients: the board
// turn button's picture in the play rooms; the teacher-away count-down of the listeners' rooms in
// minutes and seconds; a listener told of a set-up piece his board refuses and of a record it
// cannot read; the commentator's note cut at 300 characters; an empty lesson recording told with
// the lesson players' one text; the user record list while its next page is on the way. And the
// draughts record lists and records: an empty page of the own records told, and a record cut in
// the middle of a move opened up to the cut and told.
#include "CE2EChessRecord.h"
#include "CE2EGames.h"
#include "CTENROSEROBJ.h"
#include "CTenroRecdUtils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace e2etwinrules {

// The "ui: <head>" line a client printed for one command said after from (text: its output).
QString said_Line(const std::function<QString()> &text, qsizetype from, const QString &head)
{
    QString line;
    e2e_WaitUntil(
        [&] {
            const QString all = text();
            const qsizetype at = all.indexOf("ui: " + head + ' ', from);
            if (at < 0)
                return false;
            const QString rest = all.mid(at);
            line = rest.left(rest.indexOf('\n'));
            return true;
        },
        15000);
    return line;
}

// ---- draughts records

class E2EPDRecords : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

// An empty page of the own records in the record room's server list is told for 20 seconds.
TEST_F(E2EPDRecords, EmptyOwnRecordsPageIsTold)
{
    const int a = runPexa("10001", 3);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "qplistpd");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "qplistpd", "qplistpd",
        [](const TE2EState &s) { return s.value("shown") == "1" && s.value("busy") == "0" && s.value("rows") == "3"; },
        st))
        << out(a).toStdString();
    const qsizetype from = out(a).size();
    const int srvIdx = srv.game_SrvOf("10001", 3);
    ASSERT_GE(srvIdx, 0);
    srv.send_ToSrv(srvIdx, 1, 416, *ser_Seq(ser_Int(3), ser_Int(1001), ser_Str("10001"), ser_Int(1), ser_Seq()));
    EXPECT_TRUE(e2e_WaitUntil(
        [&] { return out(a).indexOf("ui: box " + e2e_LangText("MSG_NOQPLISTINFO"), from) >= 0; }, 15000))
        << out(a).mid(from).toStdString();
}

} // namespace e2etwinrules
