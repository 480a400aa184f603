/*
 * Tests how TTenroSGFInfo reads, writes and describes Go records, and how TTenroSGFSaver names and
 * stores them. Many checks go round in a circle: a record is written with create_SgfString, read
 * back with loadFromString and written again, and both texts must agree. Loading answers 1 or -1,
 * with details in get_LoadError and get_LoadWarnings. The fixture puts its own dictionary into the
 * shared context, so captions show the keys they were built from, and a fake host stands in for
 * the dialogs and the record folder.
 */
#include "CTENROGameRuleInfo.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "CTenroSGFSaver.h"
#include "ILangDic.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Every key reads as "<KEY>", so texts show which keys made them; APP_LV is settable.
class KeyDic : public ILangDic
{
public:
    // With "1" the Chinese results are worded in quarters, so 3.75 shows as 3 and 3/4; with "0"
    // the number stays 3.75. Each test gets a new fixture and so starts at "0".
    QString appLv = QStringLiteral("0");
    QString get_String(const QString &key) const override
    {
        if (key == QLatin1String("APP_LV"))
            return appLv;
        // The placeholders stay visible inside the brackets, so a test sees which value went
        // where: 3.75 and the unit caption give "<GAME_RES_BKW:3.75|<MSG_GAMEOVERCHN>>".
        if (key == QLatin1String("GAME_RES_BKW") || key == QLatin1String("GAME_RES_WTW"))
            return QLatin1Char('<') + key + QStringLiteral(":%S1%|%S2%>");
        // This text has a single placeholder of another form, %1%; a score of 6.5 gives
        // "<MSG_BLACKWINJPN:6.5>".
        if (key == QLatin1String("MSG_BLACKWINJPN"))
            return QStringLiteral("<MSG_BLACKWINJPN:%1%>");
        if (key == QLatin1String("GAME_LMTMCAP"))
            return QStringLiteral("%S1%/%S2%");
        return QLatin1Char('<') + key + QLatin1Char('>');
    }
};

// Swaps the dictionary for the length of one test.
class GoSgf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept before it is replaced, since the context is shared by the whole process.
        saved = tenroCtx().LANG_DIC;
        tenroCtx().LANG_DIC = &dic;
    }
    // The context holds a bare pointer to dic, which dies with the fixture, so the old one has to
    // go back here.
    void TearDown() override { tenroCtx().LANG_DIC = saved; }
    KeyDic dic;
    ILangDic *saved = nullptr;
};

// Lets a test write a stone in place where setStone wants a pointer; the temporary lives until the
// call has returned.
void addMove(TTenroSGFInfo &r, const TTenroStone &s)
{
    r.setStone(&s);
}

// Properties without a value are written with empty brackets. Coordinates are letters counted from
// a = 0, column first, so (3, 3) is dd, and a pass is tt.
const QString kExample = QStringLiteral(
    "(;GM[1]FF[4]AP[Tenro:SGFParser]SZ[19]GN[]RU[]DT[]RE[]PC[]PB[]BR[]PW[]WR[]TM[]KM[]HA[0];B[dd];W[tt])");

// Gives the answers a test has set and keeps what the saver passed in, so no dialog opens.
class FakeHost : public IGoRecordHost
{
public:
    // A test sets root and answer; shown and askedProposed are filled by the calls.
    QString root, answer, shown, askedProposed;
    int asked = 0;
    QString get_QiPuRtPath_Go() const override { return root; }
    void Show_KZFMsgDlg(const QString &text) override { shown = text; }
    // Only the proposed name is kept, as the other three arguments are not checked.
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &proposed) override
    {
        ++asked;
        askedProposed = proposed;
        return answer;
    }
};
} // namespace

TEST_F(GoSgf, WriterGivesExactTextAndReadsItBack)
{
    TTenroSGFInfo r;
    // A record just constructed has game_road -1, so it is initialised before a text is made from
    // it.
    r.initial_sgf();
    addMove(r, TTenroStone(3, 3, STONE_BLACK));
    // The position (-1, -1) stands for a pass.
    addMove(r, TTenroStone(-1, -1, STONE_WHITE));
    EXPECT_EQ(r.create_SgfString(), kExample);

    TTenroSGFInfo back;
    ASSERT_EQ(back.loadFromString(kExample), 1) << back.get_LoadError().toStdString();
    ASSERT_EQ(back.stone_id.size(), 2);
    EXPECT_EQ(back.stone_id[0].pos_x, 3);
    EXPECT_EQ(back.stone_id[0].pos_y, 3);
    EXPECT_EQ(back.stone_id[0].st_color, STONE_BLACK);
    // tt lies one past the last point of a 19-line board and is read as a pass, not as a move at
    // (19, 19).
    EXPECT_EQ(QPoint(back.stone_id[1].pos_x, back.stone_id[1].pos_y), QPoint(-1, -1));
    EXPECT_EQ(back.stone_id[1].st_color, STONE_WHITE);
    EXPECT_EQ(back.game_road, 19);
    EXPECT_EQ(back.create_SgfString(), kExample);
}

TEST_F(GoSgf, FullRecordRoundTripsIdentically)
{
    TTenroSGFInfo r;
    r.initial_sgf();
    r.game_road = 13;
    // Brackets and backslashes have to be escaped by the writer, or the first "]" would end the
    // value early.
    r.game_name = QStringLiteral("名人战 [决赛] a\\b");
    r.game_rule = QStringLiteral("chn");
    r.game_datetime = QStringLiteral("2024-05-01 10:20:30");
    r.game_result = QStringLiteral("W+R"); // not one of our codes: stays as it is
    // These characters shape the tree outside a value but are plain text inside one.
    r.game_location = QStringLiteral("x;y(z)");
    r.game_black = QStringLiteral("Black]player");
    r.game_blacklevel = QStringLiteral("5D");
    r.game_white = QStringLiteral("白棋");
    r.game_whitelevel = QStringLiteral("3K");
    r.game_timelimit = QStringLiteral("30:00");
    r.game_bgmode = QStringLiteral("7.5");
    r.game_hate = 2;
    const QList<QPoint> hc{QPoint(3, 3), QPoint(9, 9)};
    // The handicap points also count as set-up stones, which is why three are expected below:
    // these two and the white one appended next.
    r.setYieldStones(&hc);
    r.add_stones.append(TTenroStone(0, 12, STONE_WHITE));
    r.add_marks = {Stone_Mark{1, 2, QLatin1Char('A'), 0}, Stone_Mark{4, 4, QLatin1Char(']'), 0}};
    // The fourth argument counts the moves from 1. The comment again holds a bracket and a
    // backslash, this time on a move and not in the header.
    addMove(r, TTenroStone(2, 2, STONE_WHITE, 1, QStringLiteral("好棋! \\ ] ;")));
    // A pass between two moves must keep its place, so that the last stone is still the third.
    addMove(r, TTenroStone(-1, -1, STONE_BLACK, 2));
    addMove(r, TTenroStone(12, 0, STONE_WHITE, 3));

    const QString text = r.create_SgfString();
    TTenroSGFInfo back;
    ASSERT_EQ(back.loadFromString(text), 1) << back.get_LoadError().toStdString();
    // A text from our own writer has to read without any complaint, not merely load.
    EXPECT_TRUE(back.get_LoadWarnings().isEmpty()) << back.get_LoadWarnings().join(u'\n').toStdString();
    EXPECT_EQ(back.create_SgfString(), text);
    EXPECT_EQ(back.game_name, r.game_name);
    EXPECT_EQ(back.game_black, r.game_black);
    EXPECT_EQ(back.game_location, r.game_location);
    EXPECT_EQ(back.yield_stones, r.yield_stones);
    EXPECT_EQ(back.add_stones.size(), 3);
    EXPECT_EQ(back.add_marks, r.add_marks);
    ASSERT_EQ(back.stone_id.size(), 3);
    EXPECT_EQ(back.stone_id[0].st_exp, r.stone_id[0].st_exp);
    EXPECT_EQ(back.stone_id[2], TTenroStone(12, 0, STONE_WHITE, 3));
    // The record also keeps the text it was read from.
    EXPECT_EQ(back.SGF_String, text);
}

TEST_F(GoSgf, ReadsOtherProgramsFiles)
{
    // Line breaks before and between nodes, an older format number, properties such as TR, and
    // nested variations. After C++ unescaping, PB holds "\]" and PW two backslashes, which read as
    // "]" and one backslash.
    const QString text =
        QStringLiteral("\n(;FF[3]GM[1]SZ[9]CA[UTF-8]AP[Other:1.0]HA[2]KM[0.5]RU[Japanese]\n"
                       "PB[Honinbo \\] Shusaku]PW[Gennan\\\\Inseki]AB[cc][gg]AW[ee:ef]C[root comment]\n"
                       ";W[gc]C[白の一手: 好手\n次];B[]\n"
                       ";W[tt]\n"
                       "(;B[cg];W[gd]TR[dd]LB[aa:x];B[ii](;W[hh])(;W[ha]))\n"
                       "(;B[ia];W[ib]))");
    TTenroSGFInfo r;
    ASSERT_EQ(r.loadFromString(text), 1) << r.get_LoadError().toStdString();
    EXPECT_EQ(r.game_road, 9);
    EXPECT_EQ(r.game_hate, 2);
    EXPECT_EQ(r.game_bgmode, QStringLiteral("0.5"));
    EXPECT_EQ(r.game_black, QStringLiteral("Honinbo ] Shusaku"));
    EXPECT_EQ(r.game_white, QStringLiteral("Gennan\\Inseki"));
    // The AB points of the root are the handicap stones: cc is (2, 2) and gg is (6, 6).
    EXPECT_EQ(r.yield_stones, (QList<QPoint>{QPoint(2, 2), QPoint(6, 6)}));
    // AW[ee:ef] is a rectangle of two points
    ASSERT_EQ(r.add_stones.size(), 4);
    // Index 2, because the two black AB stones come first; ee and ef differ only in the row, 4 and
    // 5.
    EXPECT_EQ(r.add_stones[2], TTenroStone(4, 4, STONE_WHITE));
    EXPECT_EQ(r.add_stones[3], TTenroStone(4, 5, STONE_WHITE));
    // main line: the first variation at every branch
    const QList<QPoint> expect{QPoint(6, 2), QPoint(-1, -1), QPoint(-1, -1), QPoint(2, 6),
                               QPoint(6, 3), QPoint(8, 8),   QPoint(7, 7)};
    // Seven moves: gc, the empty B[], tt, then cg, gd, ii and hh. Both the empty value and tt are
    // passes on this 9-line board. W[ha] and the branch starting with B[ia] are second variations
    // and are left out.
    ASSERT_EQ(r.stone_id.size(), expect.size());
    for (int i = 0; i < expect.size(); ++i) {
        EXPECT_EQ(QPoint(r.stone_id[i].pos_x, r.stone_id[i].pos_y), expect[i]) << i;
        // White moves first in this handicap game, so the even indexes are white.
        EXPECT_EQ(r.stone_id[i].st_color, i % 2 ? STONE_BLACK : STONE_WHITE) << i;
    }
    EXPECT_EQ(r.stone_id[0].st_exp, QStringLiteral("白の一手: 好手\n次"));
    // a node holding a move and other properties keeps the move as it is
    EXPECT_EQ(r.stone_id[4].st_color, STONE_WHITE);
}

TEST_F(GoSgf, OldStyleIdentifiersAndEscapes)
{
    TTenroSGFInfo r;
    // Small letters in an identifier are skipped: SiZe is SZ, PlayerBlack is PB, AddBlack is AB
    // and White is W.
    ASSERT_EQ(r.loadFromString(QStringLiteral("(;GaMe[1]SiZe[19]PlayerBlack[a\\\nb]AddBlack[pd];B[dd];White[pp])")), 1)
        << r.get_LoadError().toStdString();
    EXPECT_EQ(r.game_black, QStringLiteral("ab")); // escaped line break is a soft break
    EXPECT_EQ(r.add_stones.size(), 1);
    ASSERT_EQ(r.stone_id.size(), 2);
    // p is the sixteenth letter, so pp is (15, 15); the 2 is its place among the moves.
    EXPECT_EQ(r.stone_id[1], TTenroStone(15, 15, STONE_WHITE, 2));
}

TEST_F(GoSgf, MovesOffTheBoardWarnAndPass)
{
    TTenroSGFInfo r;
    // On nine lines the letters end at i, so kk and zz lie outside. Each becomes a pass with one
    // warning, and cc stays the third move instead of sliding forward.
    ASSERT_EQ(r.loadFromString(QStringLiteral("(;SZ[9];B[kk];W[zz];B[cc])")), 1);
    ASSERT_EQ(r.stone_id.size(), 3);
    EXPECT_EQ(r.stone_id[0].pos_x, -1);
    EXPECT_EQ(r.stone_id[1].pos_x, -1);
    EXPECT_EQ(r.stone_id[2].pos_x, 2);
    EXPECT_EQ(r.get_LoadWarnings().size(), 2);
}

TEST_F(GoSgf, DamagedTextsFailAndLeaveTheRecordAlone)
{
    TTenroSGFInfo r;
    // A good record is loaded first, so that a failed load has something it could spoil.
    ASSERT_EQ(r.loadFromString(kExample), 1);
    const QString good = r.create_SgfString();
    // Sizes 7 and 21 are well formed but refused, while 9, 13 and 19 load in the tests here. In
    // the PB[a\] text the escaped bracket belongs to the value, which therefore never ends.
    const QString damaged[] = {
        QStringLiteral("(;GM[1]"), // too short
        QStringLiteral("no game record here at all"),
        QStringLiteral("(;GM[1]SZ[19];B[dd];W[ee]"), // not closed
        QStringLiteral("(;GM[1]SZ[19];B[dd];W[ee)"), // value not closed
        QStringLiteral("(;GM[1]SZ[19]PB[a\\]"),      // escape eats the bracket
        QStringLiteral("(;GM[1]SZ[abc];B[dd])"),
        QStringLiteral("(;GM[1]SZ[7];B[dd])"),
        QStringLiteral("(;GM[1]SZ[21];B[dd])"),
        QStringLiteral("(;GM[1]HA[two];B[dd])"),
        QStringLiteral("(;GM[1]SZ[19]PB;B[dd])"), // property without value
        QStringLiteral("(()(;;;))"),
    };
    for (const QString &t : damaged) {
        EXPECT_EQ(r.loadFromString(t), -1) << t.toStdString();
        EXPECT_FALSE(r.get_LoadError().isEmpty()) << t.toStdString();
        // The same object takes all the damaged texts in turn, so a partial change by one of them
        // would show here.
        EXPECT_EQ(r.create_SgfString(), good) << t.toStdString();
        EXPECT_EQ(r.SGF_String, kExample);
    }
    // A missing SZ is no damage, unlike one that cannot be used: the board is then 19 lines.
    TTenroSGFInfo noSize;
    ASSERT_EQ(noSize.loadFromString(QStringLiteral("(;GM[1]PB[x];B[dd])")), 1);
    EXPECT_EQ(noSize.game_road, 19);
}

TEST_F(GoSgf, ResultCodeBecomesItsDisplayText)
{
    TTenroSGFInfo r;
    // BC+ is a black win by points. The score fills the first placeholder and the unit, chosen by
    // RU, the second.
    ASSERT_EQ(r.loadFromString(QStringLiteral("(;SZ[19]RU[chn]RE[BC+3.75];B[dd])")), 1);
    EXPECT_EQ(r.game_result, QStringLiteral("<GAME_RES_BKW:3.75|<MSG_GAMEOVERCHN>>"));
    dic.appLv = QStringLiteral("1");
    // RU[1] counts as Chinese rules too, and the code may be in small letters. The minus selects
    // the white-win text; 3.75 is worded as 3 and 3/4 with the unit already inside, so the second
    // placeholder stays empty.
    ASSERT_EQ(r.loadFromString(QStringLiteral("(;SZ[19]RU[1]RE[bc-3.75];B[dd])")), 1);
    EXPECT_EQ(r.game_result, QStringLiteral("<GAME_RES_WTW:3<MSG_CHNRESPREOVER>3/4<MSG_GAMEOVERCHN>|>"));
    // Japanese rules keep the plain decimal even while APP_LV is "1".
    ASSERT_EQ(r.loadFromString(QStringLiteral("(;SZ[19]RU[jpn]RE[BC+6.5];B[dd])")), 1);
    EXPECT_EQ(r.game_result, QStringLiteral("<GAME_RES_BKW:6.5|<MSG_GAMEOVERJPN>>"));
}

TEST_F(GoSgf, FilesWithEncodingsAndSaving)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString body = QStringLiteral("(;GM[1]FF[4]SZ[19]PB[黑棋手]PW[白];B[pd];W[dp])");
    // Returns the path so that a call can stand as an argument. The file is closed when f goes out
    // of scope, before the caller reads it.
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    // The byte-order marks: FF FE for low byte first, FE FF for high byte first.
    QByteArray u16le("\xFF\xFE", 2), u16be("\xFE\xFF", 2);
    // 黑 is U+9ED1 and so becomes D1 9E in the first array and 9E D1 in the second.
    for (const QChar c : body) {
        u16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        u16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const QString files[] = {
        write(QStringLiteral("bom.sgf"), QByteArray("\xEF\xBB\xBF") + body.toUtf8()),
        write(QStringLiteral("plain.sgf"), body.toUtf8()),
        write(QStringLiteral("le.sgf"), u16le),
        write(QStringLiteral("be.sgf"), u16be),
    };
    for (const QString &f : files) {
        TTenroSGFInfo r;
        ASSERT_EQ(r.loadFromFile(f), 1) << f.toStdString() << r.get_LoadError().toStdString();
        EXPECT_EQ(r.game_black, QStringLiteral("黑棋手")) << f.toStdString();
        EXPECT_EQ(r.stone_id.size(), 2);
    }
    // GB18030 without a byte-order mark (old files of the Chinese edition)
    QStringEncoder gb("GB18030");
    // Depends on the codecs of the Qt build; where GB18030 is not available this part is skipped.
    if (gb.isValid()) {
        TTenroSGFInfo r;
        // Neither a mark nor a CA property names the encoding, so the reader has to find it from
        // the bytes.
        ASSERT_EQ(r.loadFromFile(write(QStringLiteral("gb.sgf"), gb.encode(body))), 1);
        EXPECT_EQ(r.game_black, QStringLiteral("黑棋手"));
    }
    TTenroSGFInfo none;
    EXPECT_EQ(none.loadFromFile(dir.filePath(QStringLiteral("missing.sgf"))), -1);
    // This text has brackets that match but only eight characters, and is refused like the missing
    // file.
    EXPECT_EQ(none.loadFromFile(write(QStringLiteral("tiny.sgf"), "(;B[aa])")), -1);

    // saving into the dated folder: names from other users cannot leave it
    TTenroSGFInfo rec;
    rec.initial_sgf();
    // In the file name the first dot and both slashes become underscores, giving "_._.._evil"; the
    // white name "w/x" becomes "w_x".
    rec.game_black = QStringLiteral("../../evil");
    rec.game_white = QStringLiteral("w/x");
    rec.game_datetime = QStringLiteral("2024-05-01 10:20:30");
    addMove(rec, TTenroStone(3, 3, STONE_BLACK));
    FakeHost host;
    // The folder does not exist yet, so the saver has to create it along with the subfolder.
    host.root = dir.filePath(QStringLiteral("records"));
    ASSERT_TRUE(TTenroSGFSaver::saveToFile(rec, &host));
    // The subfolder is found by listing, so the test does not depend on how it is named.
    const QStringList months = QDir(host.root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(months.size(), 1);
    const QDir month(host.root + QLatin1Char('/') + months[0]);
    const QStringList saved = month.entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0], QStringLiteral("_._.._evil-w_x-20240501102030.sgf"));
    TTenroSGFInfo again;
    ASSERT_EQ(again.loadFromFile(month.filePath(saved[0])), 1);
    // Only the file name is changed; the record inside keeps the player's name as given.
    EXPECT_EQ(again.game_black, rec.game_black);

    // saving under a chosen name: an empty record only shows the message
    TTenroSGFInfo empty;
    empty.initial_sgf();
    EXPECT_FALSE(TTenroSGFSaver::saveToFileByNODate(empty, &host));
    // The check for moves comes before the question for a name, hence the message and a count of
    // 0.
    EXPECT_EQ(host.shown, QStringLiteral("<ERR_NOSGFINFOTOSAVE>"));
    EXPECT_EQ(host.asked, 0);
    host.answer = dir.filePath(QStringLiteral("chosen.sgf"));
    // The levels go into the proposed name in brackets after each player, followed by the date
    // without its time.
    rec.game_blacklevel = QStringLiteral("1D");
    rec.game_whitelevel = QStringLiteral("2K");
    ASSERT_TRUE(TTenroSGFSaver::saveToFileByNODate(rec, &host));
    // The proposed name keeps the dialog in the record folder too.
    EXPECT_EQ(host.askedProposed, QStringLiteral("_._.._evil(1D)vsw_x(2K)2024-05-01"));
    // Read as raw bytes, because loadFromFile would hide the byte-order mark the saver puts in
    // front.
    QFile chosen(host.answer);
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chosen.readAll().startsWith("\xEF\xBB\xBF(;GM[1]"));
}

// Files from other programs that declare their character set: read with that set, as those
// programs read them; a set nobody knows falls back to UTF-8 or GB18030 with a warning.
TEST_F(GoSgf, DeclaredCharacterSetsDecideTheDecoding)
{
    struct Case
    {
        const char *label;
        const char *declared; // written into CA[]
        // Differs from the declared name where that is an alias (SJIS for Shift_JIS, UHC for
        // windows-949) or unknown.
        const char *encoding; // what the bytes really are
        QString black;
        bool warns;
    };
    // The bytes of "Ã©" in Latin-1 are C3 A9, which UTF-8 would read as "é"; a reader that tried
    // UTF-8 first would fail that row.
    const Case cases[] = {
        {"Shift_JIS", "Shift_JIS", "Shift_JIS", QStringLiteral("日本棋院 本因坊"), false},
        {"SJIS alias", "SJIS", "Shift_JIS", QStringLiteral("井山裕太"), false},
        {"EUC-KR", "EUC-KR", "EUC-KR", QStringLiteral("이세돌"), false},
        {"UHC name", "UHC", "windows-949", QStringLiteral("박정환"), false},
        {"Big5", "Big5", "Big5", QStringLiteral("臺灣棋院"), false},
        {"ISO-8859-1", "ISO-8859-1", "ISO-8859-1", QStringLiteral("Jürgen Müller"), false},
        // Latin-1 bytes that happen to form valid UTF-8 are still read as declared.
        {"Latin-1 looking like UTF-8", "iso-8859-1", "ISO-8859-1", QStringLiteral("RenÃ©"), false},
        {"windows-1251", "windows-1251", "windows-1251", QStringLiteral("Иванов"), false},
        {"GB18030 declared", "GB18030", "GB18030", QStringLiteral("古力"), false},
        {"UTF-8 declared", "UTF-8", "UTF-8", QStringLiteral("柯洁"), false},
        {"unknown set, UTF-8 bytes", "X-NO-SUCH-SET", "UTF-8", QStringLiteral("申真谞"), true},
        {"unknown set, GB18030 bytes", "klingon", "GB18030", QStringLiteral("聂卫平"), true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        QStringEncoder enc(c.encoding);
        // Unlike the GB18030 check in the test above, a missing codec fails here and is not
        // skipped.
        ASSERT_TRUE(enc.isValid()) << c.label;
        // The form of arg with two values replaces both in one pass, so a "%" in the first could
        // not be taken for a placeholder.
        const QString body = QStringLiteral("(;GM[1]FF[4]CA[%1]SZ[19]PB[%2]PW[w];B[pd];W[dp])")
                                 .arg(QString::fromLatin1(c.declared), c.black);
        const QString path = dir.filePath(QString::fromLatin1(c.label).replace(u' ', u'_') + QStringLiteral(".sgf"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(enc.encode(body));
        // Closing flushes the bytes before the record opens the same path.
        f.close();
        TTenroSGFInfo r;
        ASSERT_EQ(r.loadFromFile(path), 1) << c.label << r.get_LoadError().toStdString();
        EXPECT_EQ(r.game_black, c.black) << c.label;
        EXPECT_EQ(r.stone_id.size(), 2) << c.label;
        // Only warnings about the character set count; any other would not make this true.
        const bool warned = !r.get_LoadWarnings().filter(QStringLiteral("CA[")).isEmpty();
        EXPECT_EQ(warned, c.warns) << c.label << r.get_LoadWarnings().join(u'\n').toStdString();
    }
}

TEST_F(GoSgf, LabelTexts)
{
    // The far corner column: 18 is s and 3 is d, so the second label is written as sd:7.
    const QList<Stone_Mark> marks{Stone_Mark{0, 0, QLatin1Char('A'), 0}, Stone_Mark{18, 3, QLatin1Char('7'), 0}};
    const QString t = TTenroSGFInfo::create_AdMkSgfString(&marks);
    EXPECT_EQ(t, QStringLiteral("LB[aa:A][sd:7]"));
    EXPECT_EQ(TTenroSGFInfo::get_AddMkByMkSgfString(t), marks);
    EXPECT_TRUE(TTenroSGFInfo::create_AdMkSgfString(nullptr).isEmpty());
    // A value that is not closed gives no labels at all, not the part read so far. The next check
    // does the same for an identifier other than LB.
    EXPECT_TRUE(TTenroSGFInfo::get_AddMkByMkSgfString(QStringLiteral("LB[aa:A")).isEmpty());
    EXPECT_TRUE(TTenroSGFInfo::get_AddMkByMkSgfString(QStringLiteral("XX[aa:A][bb:B]")).isEmpty());
}

TEST_F(GoSgf, RecordSetters)
{
    TTenroSGFInfo r;
    EXPECT_EQ(r.game_road, -1);
    TTENROGameRuleInfo rule;
    // Rule number 2 becomes "jpn", yield_count becomes game_hate, and 1800 seconds become 30
    // minutes in the time text, followed by a full-width comma and 30/3.
    rule.game_road = 13;
    rule.yield_count = 3;
    rule.game_rule = 2;
    rule.time_base = 1800;
    rule.time_sec = 30;
    rule.time_count = 3;
    r.setBaseInfoByRule(&rule);
    EXPECT_EQ(r.game_road, 13);
    EXPECT_EQ(r.game_hate, 3);
    EXPECT_EQ(r.game_rule, QStringLiteral("jpn"));
    EXPECT_EQ(r.game_timelimit, QStringLiteral("30/<GAME_TIMEMINS>") + QChar(0xFF0C) + QStringLiteral("30/3"));
    addMove(r, TTenroStone(1, 1, STONE_BLACK));
    r.removeLastStone();
    // The second call meets an empty list and has to do nothing.
    r.removeLastStone();
    EXPECT_TRUE(r.stone_id.isEmpty());
    const QList<Stone_Mark> none;
    r.add_marks = {Stone_Mark{1, 1, QLatin1Char('a'), 0}};
    r.setAddMarks(&none); // an empty list leaves the labels
    EXPECT_EQ(r.add_marks.size(), 1);
    // A time without seconds still yields its date, while "2024" alone is too short and gives an
    // empty text.
    r.game_datetime = QStringLiteral("2024-01-02 03:04");
    EXPECT_EQ(r.get_SgfDate(), QStringLiteral("2024-01-02"));
    r.game_datetime = QStringLiteral("2024");
    EXPECT_TRUE(r.get_SgfDate().isEmpty());
    TTenroSGFInfo copy;
    // Set so that the two copying methods can be told apart: setSGFObjBaseInfo takes header fields
    // such as the time limit but leaves this text and the labels behind, and setSGFObj takes them
    // as well.
    r.SGF_String = QStringLiteral("x");
    copy.setSGFObjBaseInfo(&r);
    EXPECT_EQ(copy.game_timelimit, r.game_timelimit);
    EXPECT_TRUE(copy.SGF_String.isEmpty());
    EXPECT_TRUE(copy.add_marks.isEmpty());
    copy.setSGFObj(&r);
    EXPECT_EQ(copy.SGF_String, QStringLiteral("x"));
    EXPECT_EQ(copy.add_marks, r.add_marks);
}

TEST_F(GoSgf, ResultCodesFromTheServer)
{
    // A positive score gives BC with the number; -1, -2 and -3 give BM, BT and BJ. The sign after
    // them is "+" when black wins, and the winner may be in either case. 0 and -6 give ST and SJT,
    // with no sign. Other values, text that is no number and an empty score give NOUSE.
    const struct
    {
        const char *winner, *score, *code;
        // What get_GMBKResultInteger makes of the code: 1 for a plus, 2 for a minus, 3 for ST and
        // 9 for SJT. NOUSE gives 2 as well, so 2 alone does not prove a white win.
        int black;
    } cases[] = {
        {"w", "3.5", "BC-3.5", 2}, {"B", "3.5", "BC+3.5", 1}, {"B", "-1", "BM+", 1},   {"w", "-1", "BM-", 2},
        {"b", "-2", "BT+", 1},     {"W", "-2", "BT-", 2},     {"B", "-3", "BJ+", 1},   {"W", "-3", "BJ-", 2},
        {"B", "0", "ST", 3},       {"B", "-6", "SJT", 9},     {"B", "-4", "NOUSE", 2}, {"B", "-5", "NOUSE", 2},
        {"B", "-9", "NOUSE", 2},   {"B", "x", "NOUSE", 2},    {"B", "", "NOUSE", 2},
    };
    for (const auto &c : cases) {
        const QString code =
            TTenroSGFInfo::get_GMResultSaveString(QString::fromLatin1(c.winner), QString::fromLatin1(c.score));
        EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.winner << c.score;
        EXPECT_EQ(TTenroSGFInfo::get_GMBKResultInteger(code), c.black) << c.code;
    }
    EXPECT_EQ(TTenroSGFInfo::get_GMBKResultInteger(QStringLiteral("bj+")), 1);
    EXPECT_EQ(TTenroSGFInfo::get_GMBKResultInteger(QStringLiteral("RK")), 2);

    // A text that is not one of the codes, such as W+R or B, comes back unchanged; this is why
    // such a result survives loading. RK shows the same caption as NOUSE.
    const struct
    {
        const char *code;
        const char *text;
    } shown[] = {
        {"ST", "<MSG_GAMESTANDOFF>"},
        {"SJT", "<MSG_NTMNGSTANDOFF>"},
        {"BT+", "<MSG_BLACKTIMERWIN>"},
        {"bt-", "<MSG_BLACKTIMERLOSS>"},
        {"BM+", "<MSG_BLACKMIDWIN>"},
        {"BM-", "<MSG_BLACKMIDLOSS>"},
        {"NOUSE", "<GAME_RES_NOUSE>"},
        {"RK", "<GAME_RES_NOUSE>"},
        {"BJ+", "<MSG_NTMNGBLACKMIDWIN>"},
        {"BJ-", "<MSG_NTMNGBLACKMIDLOSS>"},
        {"W+R", "W+R"},
        {"B", "B"},
    };
    for (const auto &c : shown)
        EXPECT_EQ(TTenroSGFInfo::get_GMResultString(QString::fromLatin1(c.code), 2), QString::fromLatin1(c.text))
            << c.code;
}

TEST_F(GoSgf, ContestResultTextsWithQuarterStones)
{
    dic.appLv = QStringLiteral("1");
    // Quarters have an exact float value, so comparing fractions of these scores involves no
    // rounding.
    EXPECT_EQ(TTenroSGFInfo::get_ChineseResultCaption(3.25f),
              QStringLiteral("3<MSG_CHNRESPREOVER>1/4<MSG_GAMEOVERCHN>"));
    EXPECT_EQ(TTenroSGFInfo::get_ChineseResultCaption(0.5f), QStringLiteral("<MSG_CHNRESHALF><MSG_GAMEOVERCHN>"));
    // A half after a whole number follows the unit, while quarters stand before it and a lone half
    // also comes first.
    EXPECT_EQ(TTenroSGFInfo::get_ChineseResultCaption(2.5f), QStringLiteral("2<MSG_GAMEOVERCHN><MSG_CHNRESHALF>"));
    EXPECT_EQ(TTenroSGFInfo::get_ChineseResultCaption(0.75f), QStringLiteral("3/4<MSG_GAMEOVERCHN>"));
    EXPECT_EQ(TTenroSGFInfo::get_ChineseResultCaption(7.0f), QStringLiteral("7<MSG_GAMEOVERCHN>"));
    EXPECT_TRUE(TTenroSGFInfo::get_ChineseResultCaption(0.0f).isEmpty());

    // Black has won when gmwn is 1 and user1First is true, or gmwn is 2 and it is false; otherwise
    // the text is a black loss. A negative score then selects the kind of win. With gmwn 3 the
    // score selects the kind of draw, and 4 means a game that does not count. A gmwn of -1 or an
    // unknown score such as -9 falls back to the general text.
    const struct
    {
        int gmwn;
        const char *score;
        // The flag chinese decides how points are worded: in quarters with the Chinese unit, or as
        // the plain number in the Japanese text.
        bool user1First, chinese;
        const char *text;
    } cases[] = {
        {1, "3.25", true, true, "<MSG_BLACKWIN>3<MSG_CHNRESPREOVER>1/4<MSG_GAMEOVERCHN>"},
        {1, "3.25", false, true, "<MSG_BLACKLOSS>3<MSG_CHNRESPREOVER>1/4<MSG_GAMEOVERCHN>"},
        {2, "6.5", false, false, "<MSG_BLACKWINJPN:6.5>"},
        {2, "-1", true, true, "<MSG_BLACKMIDLOSS>"},
        {1, "-2", true, true, "<MSG_BLACKTIMERWIN>"},
        {1, "-7", true, true, "<MSG_GMOVESC_BW>"},
        {2, "-3", true, true, "<MSG_NTMNGBLACKMIDLOSS>"},
        {1, "-9", true, true, "<MSG_GAMEOVER>"},
        {-1, "5", true, true, "<MSG_GAMEOVER>"},
        {3, "-6", true, true, "<MSG_NTMNGSTANDOFF>"},
        {3, "0", true, true, "<MSG_GAMESTANDOFF>"},
        {4, "0", true, true, "<MSG_GAMINGNOTVLD>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroSGFInfo::get_CntGmRstShowStr(c.gmwn, QString::fromLatin1(c.score), c.user1First, c.chinese),
                  QString::fromUtf8(c.text))
            << c.gmwn << " " << c.score;
}

TEST_F(GoSgf, CaptionsAndCourseware)
{
    EXPECT_EQ(TTenroSGFInfo::get_GMModeString(0), QStringLiteral("<GAME_RANDOM>"));
    EXPECT_EQ(TTenroSGFInfo::get_GMModeString(9), QStringLiteral("<GAME_YIELDNINE>"));
    // Nine is the last mode with a caption; values outside the range give an empty text.
    EXPECT_TRUE(TTenroSGFInfo::get_GMModeString(10).isEmpty());
    EXPECT_EQ(TTenroSGFInfo::get_GmYieldShowStr(4), QStringLiteral("<FMT_YD4>"));
    EXPECT_TRUE(TTenroSGFInfo::get_GmYieldShowStr(-1).isEmpty());
    EXPECT_EQ(TTenroSGFInfo::get_GMRuleString(2), QStringLiteral("<GAME_RULEJP>"));
    // The code is matched without regard to case, and one that is not known, such as "ing", is
    // returned as it stands.
    EXPECT_EQ(TTenroSGFInfo::get_GMRuleShowString(QStringLiteral("CHN")), QStringLiteral("<CAP_RULE_CHN>"));
    EXPECT_EQ(TTenroSGFInfo::get_GMRuleShowString(QStringLiteral("ing")), QStringLiteral("ing"));
    EXPECT_EQ(TTenroSGFInfo::get_GMTypeString(20), QStringLiteral("<QXCSMCT_TP_GENRALCAP>"));
    EXPECT_TRUE(TTenroSGFInfo::get_GMTypeString(4).isEmpty());

    TTenroSGFInfo r;
    r.initial_sgf();
    r.game_black = QStringLiteral("b");
    // A name that is just a number is shown as a caption, as lines[2] checks below.
    r.game_name = QStringLiteral("12");
    r.game_rule = QStringLiteral("chn");
    r.game_hate = 3;
    r.game_result = QStringLiteral("BM+");
    const QStringList lines = r.get_SGFBaseInfoList();
    ASSERT_EQ(lines.size(), 8);
    // The level is empty here, yet its brackets are still written.
    EXPECT_EQ(lines[0], QStringLiteral("<CAP_BLACK>: b(  )"));
    EXPECT_EQ(lines[2], QStringLiteral("<QXCNT_JSCTCAP>"));
    EXPECT_EQ(lines[3], QStringLiteral("<CAP_RULE_CHN>"));
    EXPECT_EQ(lines[5], QStringLiteral("<GAME_YIELDCAP> : 3<MSG_GAMEOVERCHN>"));
    EXPECT_EQ(lines[6], QStringLiteral("<CAP_SGFCOUNT>: 0"));
    // The stored code BM+ goes through the same wording as in the result tests.
    EXPECT_EQ(lines[7], QStringLiteral("<CAP_SGFRESULT>: <MSG_BLACKMIDWIN>"));

    // Nine control characters with codes starting at 1 and ending at 9; only both ends are
    // checked.
    const QString sep = TTenroSGFInfo::get_SGFUNSpitString();
    ASSERT_EQ(sep.size(), 9);
    EXPECT_EQ(sep[0], QChar(1));
    EXPECT_EQ(sep[8], QChar(9));
    const QString joined = TTenroSGFInfo::get_SGFToSGFUNStr({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(joined, QStringLiteral("a") + sep + QStringLiteral("b"));
    EXPECT_EQ(TTenroSGFInfo::get_SGFUNListSGF(joined), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // The separator stands only between records, so a single one is returned unchanged.
    EXPECT_EQ(TTenroSGFInfo::get_SGFToSGFUNStr({QStringLiteral("one")}), QStringLiteral("one"));
    EXPECT_TRUE(TTenroSGFInfo::get_SGFToSGFUNStr({}).isEmpty());
}

// Inputs of the SGF fuzz target (seeds and every crash it ever found) keep their property:
// what was read writes out to a text that reads back to the same record.
TEST_F(GoSgf, FuzzCorpusReadsBackIdentically)
{
    const QDir corpus(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_sgf"));
    const QStringList files = corpus.entryList(QDir::Files);
    // Without this a wrong path would give an empty list and the loop would pass without testing
    // anything.
    EXPECT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        TTenroSGFInfo rec;
        // An input that is refused has nothing to compare; the loop only has to get through it.
        if (rec.loadFromString(QString::fromUtf8(f.readAll())) != 1)
            continue;
        // The first written text is the measure, not the file, as the writer puts a record into
        // its own form.
        const QString once = rec.create_SgfString();
        TTenroSGFInfo again;
        ASSERT_EQ(again.loadFromString(once), 1) << name.toStdString();
        EXPECT_EQ(again.create_SgfString(), once) << name.toStdString();
    }
}
