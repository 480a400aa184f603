// What the hall sends in its own family: readiness, to the wire (room entry, chat and the game
// application are the Go family's).
#include "CGnrlFakes.h"
#include "CTENRONETTransActionRoot.h"

#include <gtest/gtest.h>

namespace hallsenders {
using R = TTENRONETTransActionRoot;

TEST(HallSenders, RequestsOfTheHallReachTheWire)
{
    R::clear_AllTrs();
    R::reg_CoreTrs();
    reg_GnrlTrs();
    TFrameRecWnd wnd;
    const struct
    {
        int trsid;
        QStringList pmts;
        const char *frame; // "" when nothing may be sent
    } cases[] = {
        {1020, {"0", "1"}, "0/20 [0,1]"},
        {1020, {"2", "2"}, "0/20 [2,2]"},
        {1020, {"2"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
    R::clear_AllTrs();
}
} // namespace hallsenders
