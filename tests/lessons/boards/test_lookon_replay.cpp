// A lesson replayed onto the listener's board: a seek (drawn once, at its end) leaves the board
// as ticking there one tick at a time does, forwards, backwards and to the end.
#include "../../go/GoBoardRig.h"
#include "CTenroRecdPlayer.h"
#include "CTenroStudyRMLookOnMng.h"

#include <gtest/gtest.h>

namespace lookonreplay {

using R = TTenroRecdUtils;

// Three minutes of a lecture: a 40-move record stepped, jumped and tried, with marks and texts.
TTenroRecdUnit lesson()
{
    QString sgf = QStringLiteral("(;GM[1]FF[4]SZ[19]AB[pd]LB[dd:A]");
    for (int i = 0; i < 40; ++i)
        sgf +=
            QStringLiteral(";%1[%2%3]").arg(i % 2 ? 'W' : 'B').arg(QChar('a' + i % 19)).arg(QChar(i % 2 ? 'o' : 'c'));
    sgf += QLatin1Char(')');
    TTenroRecdUnit u;
    u.chetype = R::RECD_GO;
    u.sdtype = R::SDTYPE_PCM;
    u.tmval = 180;
    u.sound = QByteArray(16000 * 180, '\0');
    u.frames << R::crtMsgBts_IniB(sgf, 3);
    for (int k = 0; k < 600; ++k) {
        const qint32 t = k * 3;
        switch (k % 20) {
        case 3: u.frames << R::crtMsgBts_GoBeginStudy(t); break;
        case 4:
        case 5: u.frames << R::crtMsgBts_GoStone(t, (k * 7) % 19, 6 + (k * 11) % 7, 1 + k % 2); break;
        case 6: u.frames << R::crtMsgBts_GoMark(t, (k * 3) % 19, (k * 5) % 19, QLatin1Char('1')); break;
        case 7: u.frames << R::crtMsgBts_GoBack(t); break;
        case 8: u.frames << R::crtMsgBts_GoEndStudy(t); break;
        case 11: u.frames << R::crtMsgBts_GoJump(t, (k / 20) % 45); break;
        case 13: u.frames << R::crtMsgBts_GoBack5(t); break;
        case 14: u.frames << R::crtMsgBts_GoMark(t, 4, 4, QLatin1Char('B')); break;
        case 16: u.frames << R::crtMsgBts_GoNext5(t); break;
        case 17: u.frames << R::crtMsgBts_ShowTxt(t, QStringLiteral("t%1").arg(k)); break;
        case 19: u.frames << R::crtMsgBts_GoStart(t); break;
        default: u.frames << R::crtMsgBts_GoNext(t); break;
        }
    }
    return u;
}

struct Side
{
    TTenroStudyRMLookOnMng m;
    TTenroRecdPlayer p{m.recd_Board()};
    QStringList texts;
    explicit Side(TGoBoardRig &b) : m(&b.parent, b.res.get(), 19)
    {
        m.Is_SoundPlay = false;
        m.on_Text = [this](const QString &t) { texts << t; };
        p.on_Restart = [this] { texts.clear(); };
    }
    QString state() const
    {
        QString s =
            QStringLiteral("mode%1 st%2 pl%3 yd%4 |").arg(m.Now_Mod).arg(m.St_Index).arg(m.Play_Index).arg(m.Yd_index);
        for (int x = 0; x < m.Go_Road; ++x)
            for (int y = 0; y < m.Go_Road; ++y)
                s += QString::number(qMax(0, m.Logic_Board->get_StoneColor(x, y)));
        for (const Stone_Mark &k : m.cur_Marks())
            s += QStringLiteral("|%1,%2,").arg(k.x).arg(k.y) + k.adchr;
        return s;
    }
};

TEST(LookOnReplay, SeeksAgreeWithTickingThere)
{
    TGoBoardRig board(500, 500);
    Side ticked(board), sought(board);
    const TTenroRecdUnit u = lesson();
    ASSERT_TRUE(ticked.p.load(u));
    ASSERT_TRUE(sought.p.load(u));
    ASSERT_EQ(ticked.state(), sought.state());
    // 25 %, 50 %, then back to 25 % (rebuilt from the initial state), then the end.
    for (int pos : {25, 50, 25, 100}) {
        SCOPED_TRACE(pos);
        const TTenroRecdPlayer::TSeek s = sought.p.seek_Position(pos);
        const qint32 tick = s.second * 10;
        if (tick < ticked.p.get_Tick()) {
            ticked.p.restart();
        }
        while (ticked.p.get_Tick() < tick && ticked.p.tick()) { }
        EXPECT_EQ(sought.state(), ticked.state());
        // Texts are shown once: a backward seek reloads the empty page first.
        EXPECT_EQ(sought.texts, ticked.texts);
    }
    EXPECT_TRUE(sought.p.is_Finished());
}

} // namespace lookonreplay
