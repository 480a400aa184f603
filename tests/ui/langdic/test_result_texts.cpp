#include "CKZCCQiPu.h"
#include "CKZICQiPu.h"
#include "CKZPDQiPu.h"
#include "CTENROLangDic.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"

#include <QFile>

#include <gtest/gtest.h>

namespace test_result_texts {

// The result line every room, record list and record viewer shows for a result code, read with
// the shipped dictionary. The code's letter says how the game ended (L resignation, T time, R a
// rule broken, M mate or no move, E escape, J a referee; Go: M resignation, T time) and its sign
// who won: the text must say both.
TEST(ResultTexts, EachCodeNamesItsWinnerAndHowTheGameEnded)
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/resources/TENROL/lang.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList list =
        QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    TTENROLangDic dic(&list);
    ILangDic *saved = tenroCtx().LANG_DIC;
    tenroCtx().LANG_DIC = &dic;
    enum Kind { Go, CChess, IChess, Draughts };
    const struct
    {
        Kind kind;
        const char *code, *text;
    } cases[] = {
        {CChess, "RL+", "红胜（黑方认输）"},
        {CChess, "RL-", "黑胜（红方认输）"},
        {CChess, "RT+", "红胜（黑方超时）"},
        {CChess, "RT-", "黑胜（红方超时）"},
        {CChess, "RR+", "红胜（黑方犯规）"},
        {CChess, "RR-", "黑胜（红方犯规）"},
        {CChess, "RM+", "红胜（绝杀）"},
        {CChess, "RM-", "黑胜（绝杀）"},
        {CChess, "RJ+", "红胜（裁判判决）"},
        {CChess, "RJ-", "黑胜（裁判判决）"},
        {CChess, "RE+", "红胜（黑方逃跑）"},
        {CChess, "RE-", "黑胜（对方逃跑）"},
        {CChess, "ST", "和棋"},
        {CChess, "SEQ", "循环判和"},
        {IChess, "WL+", "白胜（黑方认输）"},
        {IChess, "WL-", "黑胜（白方认输）"},
        {IChess, "WT+", "白胜（黑方超时）"},
        {IChess, "WT-", "黑胜（白方超时）"},
        {IChess, "WR+", "白胜（黑方犯规）"},
        {IChess, "WR-", "黑胜（白方犯规）"},
        {IChess, "WM+", "白胜（将死）"},
        {IChess, "WM-", "黑胜（将死）"},
        {IChess, "WE+", "白胜（黑方逃跑）"},
        {IChess, "WE-", "黑胜（对方逃跑）"},
        {IChess, "WJ+", "裁判判黑负"},
        {IChess, "WJ-", "裁判判黑胜"},
        {Draughts, "WL+", "白胜（黑方认输）"},
        {Draughts, "WL-", "黑胜（白方认输）"},
        {Draughts, "WT+", "白胜（黑方超时）"},
        {Draughts, "WT-", "黑胜（白方超时）"},
        {Draughts, "WM+", "白胜"},
        {Draughts, "WM-", "黑胜"},
        {Draughts, "WE-", "黑胜（对方逃跑）"},
        {Draughts, "SEQ", "循环判和"},
        {Go, "BM+", "黑中盘胜"},
        {Go, "BM-", "白中盘胜"},
        {Go, "BT+", "黑胜（白方超时）"},
        {Go, "BT-", "白胜（黑方超时）"},
        {Go, "BJ+", "裁判判黑胜"},
        {Go, "BJ-", "裁判判黑负"},
        {Go, "ST", "和棋"},
        {Go, "NOUSE", "无效对局"},
    };
    for (const auto &c : cases) {
        const QString code = QString::fromLatin1(c.code);
        const QString shown = c.kind == CChess     ? TKZCCQiPu::get_GameOverString(code)
                              : c.kind == IChess   ? TKZICQiPu::get_GameOverString(code)
                              : c.kind == Draughts ? TKZPDQiPu::get_GameOverString(code)
                                                   : TTenroSGFInfo::get_GMResultString(code, 1);
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.kind << " " << c.code;
    }
    tenroCtx().LANG_DIC = saved;
}

} // namespace test_result_texts
