// What the hall sends: room entry, hall chat, readiness and the game application, to the wire.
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
        {1410, {"25", ""}, R"(0/904 [25,""])"},
        {1410, {"25", "pw", "x"}, R"(0/904 [25,"pw"])"},
        {1410, {"ab", ""}, ""},
        {1410, {}, ""},
        {1402, {"-1", "10086", "<b>hi</b>"}, R"(2/902 [-1,"10086","<b>hi</b>"])"},
        {1402, {"-1", "10086"}, ""},
        {1402, {"x", "10086", "t"}, ""},
        {1020, {"0", "1"}, "0/20 [0,1]"},
        {1020, {"2", "2"}, "0/20 [2,2]"},
        {1020, {"2"}, ""},
        {1003, {"u2"}, R"(0/3 "u2")"},
        {1003, {}, ""},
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
