/*
 * Checks the chess record class TKZICQiPu and its saver through their text form, their files and
 * their display lists. The usual path is to fill a record with fillSample, write it, load the
 * result into another record and compare the two get_SaveQiPuString texts, which stand for the
 * content of the records. FakeHost takes the place of the user interface: it supplies folder, file
 * name and answer, and keeps what the saver showed or asked. Failed saves arrive through a hook on
 * TTenroUserDirs, which outlives a test unless it is taken off again.
 */
#include "CKZICQiPu.h"
#include "CKZICQiPuSaver.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"
#include "IChsTestSupport.h"

#include <QFileInfo>
#include <QDir>
#include <QScopeGuard>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

using IChsRecord = IChsTest;

class FakeHost : public IICRecordHost
{
public:
    QString folder;
    // Returned as the file the player picked; an empty string plays the part of a dialog closed
    // without a choice.
    QString chosen;
    // 1 lets an existing file be replaced; SaveDialogs uses 2 for a refusal.
    int32_t answer = 1;
    QStringList shown;
    QStringList asked;
    // Arguments of the latest file dialog; a further dialog overwrites them.
    QString lastFilter, lastDefExt, lastProposed;
    QString get_QiPuRtPath_IChs() const override { return folder; }
    void Show_KZFMsgDlg(const QString &text) override { shown << text; }
    int32_t Show_KZFMsgDlg_UsSure(const QString &text, int32_t) override
    {
        asked << text;
        return answer;
    }
    QString ask_SaveFileName(const QString &filter, const QString &, const QString &defext,
                             const QString &proposed) override
    {
        lastFilter = filter;
        lastDefExt = defext;
        lastProposed = proposed;
        return chosen;
    }
};

// Fills a record so that the writer's special cases are met: a mark text longer than one
// character, an empty mark text, a move with a promotion code and a move with a note. Several
// tests depend on these exact values, among them the expected layout and the file names, so a
// change here has to be carried into them.
void fillSample(TKZICQiPu &q)
{
    // The name doubles as the game type: "2" is displayed as <GAME_TPFDSP>, "1" as <GAME_TPCONT>,
    // and a text that is no number stands for itself.
    q.game_name = QStringLiteral("2");
    q.game_datetime = QStringLiteral("2014-03-07 18:05:09");
    q.game_location = QStringLiteral("Hall 3");
    q.game_alltime = QStringLiteral("600");
    q.game_steptime = QStringLiteral("10");
    q.game_sectime = QStringLiteral("30");
    q.game_white = QStringLiteral("Ann");
    // Levels are kept as text. The number "3" is displayed as 14K, while "pro" is displayed
    // unchanged.
    q.game_whitelevel = QStringLiteral("3");
    q.game_black = QStringLiteral("Bo");
    q.game_blacklevel = QStringLiteral("pro");
    q.game_result = QStringLiteral("WM+");
    q.add_stones = {KZIC_Stone{KZIC_ST_KING, QPoint(4, 7), 1}, KZIC_Stone{KZIC_ST_PAWN, QPoint(4, 4), 2}};
    // Of these two marks one reaches the file: "AB" is cut to "A" and the mark without text is
    // left out.
    q.add_marks = {KZIC_MARK{QPoint(1, 2), QStringLiteral("AB")}, KZIC_MARK{QPoint(3, 3), QString()}};
    KZIC_MOVPOS a;
    a.src_pos = QPoint(4, 6);
    a.dst_pos = QPoint(4, 0);
    a.pwn_chg = 10;
    KZIC_MOVPOS b;
    b.src_pos = QPoint(6, 0);
    b.dst_pos = QPoint(5, 2);
    b.stp_note = QStringLiteral("good");
    q.stone_id = {a, b};
}

TEST_F(IChsRecord, WritesTheExactLayout)
{
    TKZICQiPu q;
    fillSample(q);
    // Squares are written as column digit then row digit, so QPoint(4, 7) becomes "47". The double
    // spaces, the CR LF line ends and the missing line end after </qipu> belong to the layout,
    // because the whole text is compared. A move without a note closes its own tag, and one with a
    // note carries it as element text.
    const QString expected = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qipu type=\"2\">\r\n"
        "<gmname>2</gmname>\r\n<gmdatetime>2014-03-07 18:05:09</gmdatetime>\r\n<gmlocation>Hall 3</gmlocation>\r\n"
        "<totaltime>600</totaltime>\r\n<steptime>10</steptime>\r\n<sectime>30</sectime>\r\n"
        "<whiteid>Ann</whiteid>\r\n<whitelevel>3</whitelevel>\r\n<blackid>Bo</blackid>\r\n"
        "<blacklevel>pro</blacklevel>\r\n<result>WM+</result>\r\n"
        "<addst>\r\n  <sstn  cdnt=\"47\"  color=\"1\"  type=\"1\"  />\r\n  <sstn  cdnt=\"44\"  color=\"2\"  type=\"6\"  />\r\n</addst>\r\n"
        "<addmark>\r\n  <admk  mkpos=\"12\"  mkval=\"A\" />\r\n</addmark>\r\n"
        "<steplist>\r\n  <step  prev=\"46\"  next=\"40\"  pwchg=\"10\" />\r\n"
        "  <step  prev=\"60\"  next=\"52\"  pwchg=\"0\">good</step>\r\n</steplist>\r\n</qipu>");
    EXPECT_EQ(q.get_SaveQiPuString(), expected);

    // A record without stones, marks, moves or note ends right after the result; the lists and the
    // note element are left out rather than written empty.
    TKZICQiPu empty;
    const QString bare = empty.get_SaveQiPuString();
    EXPECT_TRUE(bare.endsWith(QStringLiteral("<result></result>\r\n</qipu>")));
    EXPECT_FALSE(bare.contains(QStringLiteral("sccnote")));
    empty.qp_note = QStringLiteral("n");
    EXPECT_TRUE(
        empty.get_SaveQiPuString().contains(QStringLiteral("<result></result>\r\n<sccnote>n</sccnote>\r\n</qipu>")));
}

TEST_F(IChsRecord, ReadsBackWhatItWrote)
{
    TKZICQiPu q;
    fillSample(q);
    // Markup characters in a name, a note and a move note show that the writer escapes them and
    // the reader restores them.
    q.game_white = QStringLiteral("A<&>\"nn");
    q.qp_note = QStringLiteral("line & note");
    q.stone_id[1].stp_note = QStringLiteral("x < y");
    const QString text = q.get_SaveQiPuString();
    TKZICQiPu r;
    ASSERT_EQ(r.loadFromString(text), 1) << r.get_LoadError().toStdString();
    // Writing the loaded record again must give the same text, which also covers the fields not
    // compared one by one below.
    EXPECT_EQ(r.get_SaveQiPuString(), text);
    EXPECT_EQ(r.game_white, q.game_white);
    EXPECT_EQ(r.stone_id.at(1).stp_note, "x < y");
    EXPECT_EQ(r.add_marks.size(), 1);
    EXPECT_EQ(r.add_marks.at(0).mk_val, "A");
    // The record keeps the text it was loaded from.
    EXPECT_EQ(r.qipu_cont, text);

    // Line ends survive; characters XML cannot hold become "?" instead of spoiling the file.
    q.qp_note = QStringLiteral("one\r\ntwo\tthree\x01");
    // XML parsing turns a raw line break inside an attribute into a space, so this mark comes back
    // intact only if the writer escapes it. The same holds for the CR of the note, which would
    // otherwise be folded into a plain LF.
    q.add_marks = {KZIC_MARK{QPoint(0, 0), QStringLiteral("\n")}};
    TKZICQiPu r2;
    ASSERT_EQ(r2.loadFromString(q.get_SaveQiPuString()), 1) << r2.get_LoadError().toStdString();
    EXPECT_EQ(r2.qp_note, "one\r\ntwo\tthree?");
    ASSERT_EQ(r2.add_marks.size(), 1);
    EXPECT_EQ(r2.add_marks.at(0).mk_val, "\n");
}

TEST_F(IChsRecord, ReaderRulesAndErrors)
{
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    TKZICQiPu q;
    fillSample(q);
    // q is reused for the whole table, so this text is the state that has to survive each failed
    // load.
    const QString before = q.get_SaveQiPuString();
    // Pairs an input with the code loadFromString must return for it.
    struct Case
    {
        QString text;
        int32_t result;
    };
    // Type 1 gives -3, and another or absent type gives -2. The remaining rows give -1: a square
    // of one digit, a row digit of 8 where 0 to 7 is valid, text where a number is needed, a
    // colour other than 1 or 2, a document cut short, content after the root element, and input
    // that is no XML or is empty.
    const Case bad[] = {
        {head + "<qipu type=\"1\"><gmname>x</gmname></qipu>", -3},
        {head + "<qipu type=\"3\"></qipu>", -2},
        {head + "<qipu></qipu>", -2},
        {head + "<qipu type=\"2\"><steplist><step prev=\"4\" next=\"40\" pwchg=\"0\" /></steplist></qipu>", -1},
        {head + "<qipu type=\"2\"><steplist><step prev=\"46\" next=\"48\" pwchg=\"0\" /></steplist></qipu>", -1},
        {head + "<qipu type=\"2\"><steplist><step prev=\"46\" next=\"40\" pwchg=\"q\" /></steplist></qipu>", -1},
        {head + "<qipu type=\"2\"><addst><sstn cdnt=\"44\" color=\"x\" type=\"6\" /></addst></qipu>", -1},
        {head + "<qipu type=\"2\"><addst><sstn cdnt=\"44\" color=\"3\" type=\"6\" /></addst></qipu>", -1},
        {head + "<qipu type=\"2\"><addmark><admk mkpos=\"a1\" mkval=\"x\" /></addmark></qipu>", -1},
        {head + "<qipu type=\"2\"><gmname>x</gmname><steplist><step prev=\"46\"", -1}, // cut short
        {head + "<qipu type=\"2\"><gmname>x</gmname></qipu><more/>", -1},
        {QStringLiteral("not xml at all"), -1},
        {QString(), -1},
    };
    for (const Case &c : bad) {
        EXPECT_EQ(q.loadFromString(c.text), c.result) << c.text.toStdString();
        // A failed load has to leave a message as well as a code, since callers show it to explain
        // the failure.
        EXPECT_FALSE(q.get_LoadError().isEmpty()) << c.text.toStdString();
        EXPECT_EQ(q.get_SaveQiPuString(), before) << "a failed load changed the record: " << c.text.toStdString();
    }

    // Names compared without case, unknown elements ignored, attributes carried over.
    const QString ok = head
                       + "<qipu type=\"2\"><GMNAME>Open</GMNAME><Whiteid>W</Whiteid><other>o</other>"
                         "<addst><sstn cdnt=\"47\" color=\"1\" type=\"1\" /><sstn cdnt=\"40\" /><x/></addst>"
                         "<STEPLIST><Step prev=\"46\" next=\"44\" pwchg=\"0\" /><step next=\"34\" /></STEPLIST></qipu>";
    // q still holds the sample here, so this load also shows that the old content is replaced: the
    // black name and the marks, absent from the text, come back empty.
    ASSERT_EQ(q.loadFromString(ok), 1) << q.get_LoadError().toStdString();
    EXPECT_EQ(q.game_name, "Open");
    EXPECT_EQ(q.game_white, "W");
    EXPECT_EQ(q.game_black, "");
    ASSERT_EQ(q.add_stones.size(), 2);
    // The second stone gives only its square and takes the type of the stone before it, a king.
    EXPECT_EQ(q.add_stones.at(1).c_type, KZIC_ST_KING);
    EXPECT_EQ(q.add_stones.at(1).c_pos, QPoint(4, 0));
    ASSERT_EQ(q.stone_id.size(), 2);
    // The second step has no prev and reuses "46" from the step before, so it reads as (4, 6) to
    // (3, 4).
    EXPECT_EQ(q.stone_id.at(1).src_pos, QPoint(4, 6));
    EXPECT_EQ(q.stone_id.at(1).dst_pos, QPoint(3, 4));
    EXPECT_TRUE(q.add_marks.isEmpty());

    // fromFile adds to what is there.
    ASSERT_EQ(q.loadFromString(ok, true), 1);
    EXPECT_EQ(q.stone_id.size(), 4);
}

// Study, review and commentary moves of other clients carry -1 (or any other number) for "no
// promotion": the record keeps the code as written and the moves play as plain moves.
TEST_F(IChsRecord, AnyPromotionCodeLoadsAndPlays)
{
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qipu type=\"2\"><steplist>"
        "<step prev=\"46\" next=\"44\" pwchg=\"-1\" /><step prev=\"41\" next=\"43\" pwchg=\"-1\">reply</step>"
        "<step prev=\"67\" next=\"55\" pwchg=\"7\" /><step prev=\"10\" next=\"22\" pwchg=\"2147483647\" />"
        "</steplist></qipu>");
    TKZICQiPu q;
    ASSERT_EQ(q.loadFromString(text), 1) << q.get_LoadError().toStdString();
    ASSERT_EQ(q.stone_id.size(), 4);
    // Codes in the order of the steps above; the last one is the largest 32-bit signed value, so
    // the reader must take the full range.
    const int32_t codes[] = {-1, -1, 7, 2147483647};
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    // go_Stone receives just the two squares, so the stored code cannot turn a plain move into a
    // promotion. Row 0 is the eighth rank: "46" to "44" is e2 to e4, and "10" to "22" is b8 to c6.
    for (qsizetype i = 0; i < q.stone_id.size(); ++i) {
        const KZIC_MOVPOS &m = q.stone_id.at(i);
        EXPECT_EQ(m.pwn_chg, codes[i]);
        KZIC_Stone dead;
        EXPECT_GT(bd.go_Stone(m.src_pos, m.dst_pos, dead), 0) << "move " << i + 1;
    }
    EXPECT_EQ(q.stone_id.at(1).stp_note, "reply");
    EXPECT_EQ(bd.get_NowFenString(1).section(' ', 0, 0), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");
    // The board's own history holds 0 for a plain move, whatever code the record carried.
    EXPECT_EQ(bd.play_history.stone_movs.last().pwn_chg, 0);
    // Written back as read.
    EXPECT_TRUE(q.get_SaveQiPuString().contains("pwchg=\"-1\"")) << q.get_SaveQiPuString().toStdString();
}

TEST_F(IChsRecord, ResultAndTypeTables)
{
    // Codes are matched without regard to case, and an unknown code comes back as it was given.
    EXPECT_EQ(TKZICQiPu::get_GameOverString(QStringLiteral("wl+")), "<MSG_GMOVWTW_L>");
    EXPECT_EQ(TKZICQiPu::get_GameOverString(QStringLiteral("XYZ")), "XYZ");
    EXPECT_EQ(TKZICQiPu::get_GMBKResultInteger(QStringLiteral("WE-")), 2);
    EXPECT_EQ(TKZICQiPu::get_GMBKResultInteger(QStringLiteral("SEQ")), 3);
    EXPECT_EQ(TKZICQiPu::get_GMBKResultInteger(QStringLiteral("WR-")), 1);
    // An unknown result gives the same number as "WE-", so 2 does not prove that the code was
    // recognised.
    EXPECT_EQ(TKZICQiPu::get_GMBKResultInteger(QStringLiteral("other")), 2);
    // The text of a result stands for its code.
    EXPECT_EQ(TKZICQiPu::get_GMBKResultInteger(QStringLiteral("<MSG_GMOVWTF_R>")), 1);
    EXPECT_EQ(TKZICQiPu::get_GMPgnResultInteger(QStringLiteral("<MSG_GAMESTANDOFF>")), 3);
    EXPECT_EQ(TKZICQiPu::get_GameOverString(QStringLiteral("<MSG_GMOVWTF_R>")), "<MSG_GMOVWTF_R>");
    // An empty result has a value of its own, -1, unlike the unknown code in the other table.
    EXPECT_EQ(TKZICQiPu::get_GMPgnResultInteger(QString()), -1);
    EXPECT_EQ(TKZICQiPu::get_GMTypeString(1), "<GAME_TPCONT>");
    EXPECT_EQ(TKZICQiPu::get_GMTypeString(20), "<QXCSMCT_TP_GENRALCAP>");
    // A type number without an entry gives an empty text.
    EXPECT_EQ(TKZICQiPu::get_GMTypeString(10), "");
}

TEST_F(IChsRecord, DisplayLists)
{
    TKZICQiPu q;
    fillSample(q);
    // 45 is under a minute and is shown as seconds; the 600 set further down is shown as 600 / 60
    // = 10 minutes.
    q.game_alltime = QStringLiteral("45");
    // replaceInStrings works on the expected list, so the result line really compared ends in
    // <MSG_GMOVWTW_M>.
    EXPECT_EQ(q.get_QPInfoShowStrList(),
              (QStringList{"<GAME_WHITE> : Ann（14K）", "<GAME_BLACK> : Bo（pro）", "<GAME_TPFDSP>",
                           "<CAP_SGFDATE> : 2014-03-07 18:05:09", "<GAME_LMTMCAPS:45>", "<GAME_ONESTEPADSEC> : 10",
                           "<CAP_SGFRESULT> : <MSG_GMOVWTM_M>"})
                  .replaceInStrings("WTM_M", "WTW_M"));
    q.game_alltime = QStringLiteral("600");
    q.game_steptime = QStringLiteral("n/a");
    q.game_name = QStringLiteral("1");
    EXPECT_EQ(q.get_QPInfoShowStrListSimple(),
              (QStringList{"Ann（14K）", "Bo（pro）", "<GAME_TPCONT>", "2014-03-07 18:05:09", "<GAME_LMTMCAP:10>",
                           "<MSG_GMOVWTW_M>"}));
    EXPECT_EQ(q.get_QPDate(), "2014-03-07");
    // A text without a date part gives an empty date rather than a piece of the time.
    q.game_datetime = QStringLiteral("12:00");
    EXPECT_EQ(q.get_QPDate(), "");
    q.game_name = QStringLiteral("Spring cup");
    EXPECT_EQ(q.get_QPSvStr_GmName(), "Spring cup");
}

// A records folder that cannot be written (here a file stands where it should be): the save
// fails, leaves nothing and the player is told the file it would have been, in its month folder.
TEST_F(IChsRecord, ARecordThatCannotBeSavedIsToldWithTheFileItWouldHaveBeen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // Opening for writing creates the file, and the inner block closes it before the save. A
        // folder cannot be made beneath a plain file, so the failure does not depend on the rights
        // of the user running the test.
        QFile blocker(dir.filePath("records"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QStringList told;
    // The lambda holds a reference to told, so the hook must be gone before told is destroyed. The
    // guard is declared later and therefore runs first, also when an ASSERT leaves the test early.
    TTenroUserDirs::set_SaveFailHook([&told](const QString &what, const QString &path) { told << what + "|" + path; });
    const auto unhook = qScopeGuard([] { TTenroUserDirs::set_SaveFailHook({}); });
    FakeHost host;
    host.folder = dir.filePath("records");
    TKZICQiPu q;
    fillSample(q);
    EXPECT_FALSE(TKZICQiPuSaver::saveToFile(q, &host));
    ASSERT_EQ(told.size(), 1);
    const QFileInfo file(told.first().section(QLatin1Char('|'), 1));
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("棋谱|")));
    // The month folder is part of the reported path although it could not be created.
    EXPECT_EQ(file.path(), dir.filePath("records/" + TTenroUtils::get_SysYearAndMonthStr()));
    EXPECT_EQ(file.suffix(), QStringLiteral("icf"));
    EXPECT_FALSE(file.exists());
}

// A file the player chose that cannot be written is told with its path, in every format.
TEST_F(IChsRecord, ARecordSavedAsAFileThatCannotBeWrittenIsTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList told;
    TTenroUserDirs::set_SaveFailHook([&told](const QString &what, const QString &path) { told << what + "|" + path; });
    const auto unhook = qScopeGuard([] { TTenroUserDirs::set_SaveFailHook({}); });
    FakeHost host;
    TKZICQiPu q;
    fillSample(q);
    // The folder "none" does not exist, so opening the file fails in both formats.
    for (const char *name : {"none/game.icf", "none/game.pgn"}) {
        told.clear();
        host.chosen = dir.filePath(name);
        EXPECT_FALSE(TKZICQiPuSaver::saveToFile_AllFmt(q, &host)) << name;
        EXPECT_EQ(told, QStringList{"棋谱|" + host.chosen}) << name;
    }
    told.clear();
    // chosen still names the PGN path from the last round, and that is the path reported.
    EXPECT_FALSE(TKZICQiPuSaver::saveToFileByNODate(q, &host));
    EXPECT_EQ(told, QStringList{"棋谱|" + host.chosen});
    // Nothing chosen is nothing to tell.
    told.clear();
    host.chosen.clear();
    EXPECT_FALSE(TKZICQiPuSaver::saveToFile_AllFmt(q, &host));
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(IChsRecord, SavesIntoTheMonthFolderAndReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeHost host;
    host.folder = dir.path();
    TKZICQiPu q;
    fillSample(q);
    q.game_white = QStringLiteral("A/nn"); // a name is no path
    ASSERT_TRUE(TKZICQiPuSaver::saveToFile(q, &host));
    QDirIterator it(dir.path(), {"*.icf"}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(it.hasNext());
    // Taking one file and then finding no other proves that the save left a single record in the
    // tree.
    const QString path = it.next();
    EXPECT_FALSE(it.hasNext());
    const QFileInfo fi(path);
    EXPECT_EQ(fi.dir().dirName(), TTenroUtils::get_SysYearAndMonthStr());
    EXPECT_EQ(fi.dir().absolutePath(), QDir(dir.path()).absoluteFilePath(TTenroUtils::get_SysYearAndMonthStr()));
    // The slash of the name becomes "_", which keeps it from opening a subfolder. The level is
    // shown as 14K, and the date and time are reduced to their digits.
    EXPECT_EQ(fi.fileName(), "A_nn(14K)vsBo(pro)20140307180509.icf");

    // The other player's save of the same game in the same second gets a name of its own.
    TKZICQiPu other;
    fillSample(other);
    other.game_white = QStringLiteral("A/nn");
    // A different result makes the two records distinguishable, so the comparisons below would
    // notice if the second save had replaced the first.
    other.game_result = QStringLiteral("SEQ");
    ASSERT_TRUE(TKZICQiPuSaver::saveToFile(other, &host));
    const QString second = fi.dir().filePath("A_nn(14K)vsBo(pro)20140307180509_2.icf");
    TKZICQiPu both[2];
    ASSERT_EQ(both[0].loadFromFile(path), 1);
    ASSERT_EQ(both[1].loadFromFile(second), 1);
    EXPECT_EQ(both[0].get_SaveQiPuString(), q.get_SaveQiPuString());
    EXPECT_EQ(both[1].get_SaveQiPuString(), other.get_SaveQiPuString());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file starts with the UTF-8 byte order mark, and loadFromFile must accept it.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    TKZICQiPu r;
    ASSERT_EQ(r.loadFromFile(path), 1) << r.get_LoadError().toStdString();
    EXPECT_EQ(r.get_SaveQiPuString(), q.get_SaveQiPuString());

    // UTF-16 with its mark reads the same.
    const QString u16 = dir.filePath("u16.icf");
    QFile w(u16);
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    QStringEncoder enc(QStringEncoder::Utf16LE);
    // QStringEncoder writes no byte order mark by default, so it is put in by hand. The text still
    // declares utf-8 in its first line, so the reader has to go by the mark and not by the
    // declaration.
    w.write("\xFF\xFE");
    w.write(enc.encode(q.get_SaveQiPuString()));
    w.close();
    TKZICQiPu r16;
    ASSERT_EQ(r16.loadFromFile(u16), 1);
    EXPECT_EQ(r16.game_white, "A/nn");
}

TEST_F(IChsRecord, DamagedFilesLeaveTheRecordAlone)
{
    QTemporaryDir dir;
    TKZICQiPu q;
    fillSample(q);
    ASSERT_TRUE(q.writeRecordFile(dir.filePath("good.icf")));
    QFile g(dir.filePath("good.icf"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray good = g.readAll();
    // The first file loses its second half and the second stops after an unclosed root element.
    // The third keeps the content but has FF FE FD inserted at offset 63, bytes that do not occur
    // in UTF-8.
    const std::pair<const char *, QByteArray> damaged[] = {
        {"cut.icf", good.left(good.size() / 2)},
        {"short.icf", QByteArray("\xEF\xBB\xBF<qipu>")},
        {"bytes.icf", QByteArray("\xEF\xBB\xBF") + good.mid(3, 60) + QByteArray("\xFF\xFE\xFD") + good.mid(63)},
    };
    TKZICQiPu target;
    fillSample(target);
    // Differs from the "Bo" in the files, so a load that failed after taking over some fields
    // would show.
    target.game_black = QStringLiteral("kept");
    const QString before = target.get_SaveQiPuString();
    for (const auto &d : damaged) {
        QFile f(dir.filePath(QString::fromLatin1(d.first)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.second);
        f.close();
        EXPECT_EQ(target.loadFromFile(f.fileName()), -1) << d.first;
        EXPECT_FALSE(target.get_LoadError().isEmpty()) << d.first;
        EXPECT_EQ(target.get_SaveQiPuString(), before) << d.first;
    }
    EXPECT_EQ(target.loadFromFile(dir.filePath("missing.icf")), -1);
    EXPECT_EQ(target.get_SaveQiPuString(), before);
}

TEST_F(IChsRecord, SaveDialogs)
{
    QTemporaryDir dir;
    FakeHost host;
    host.folder = dir.path();
    TKZICQiPu empty;
    // chosen is empty too, so the return value alone would not tell why nothing was saved; the two
    // messages show that the saver refused for lack of content.
    EXPECT_FALSE(TKZICQiPuSaver::saveToFileByNODate(empty, &host));
    EXPECT_FALSE(TKZICQiPuSaver::saveToFile_AllFmt(empty, &host));
    EXPECT_EQ(host.shown, (QStringList{"<ERR_NOSGFINFOTOSAVE>", "<ERR_NOSGFINFOTOSAVE>"}));

    TKZICQiPu q;
    fillSample(q);
    // Set by hand instead of being generated, to show that a PGN save writes this text byte for
    // byte.
    q.pgn_filecont = QStringLiteral("[Event \"x\"]\r\n1. e4  *");
    host.chosen = dir.filePath("game.icf");
    ASSERT_TRUE(TKZICQiPuSaver::saveToFileByNODate(q, &host));
    EXPECT_EQ(host.lastFilter, "<CAP_SGFCAP>(*.icf)|*.icf");
    EXPECT_EQ(host.lastDefExt, "icf");
    // The proposed name has no extension and keeps the dashes of the date, unlike the names
    // saveToFile makes.
    EXPECT_EQ(host.lastProposed, "Ann(14K)vsBo(pro)2014-03-07");

    // The dialog offers both formats, and the extension of the chosen path decides which is
    // written.
    host.chosen = dir.filePath("game.pgn");
    ASSERT_TRUE(TKZICQiPuSaver::saveToFile_AllFmt(q, &host));
    EXPECT_EQ(host.lastFilter, "<CAP_QPFMT_PGN>(*.pgn)|*.pgn|<CAP_QPFMT_SYS>(*.icf)|*.icf");
    EXPECT_EQ(host.lastDefExt, "pgn|icf");
    QFile p(host.chosen);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll(), QByteArray("[Event \"x\"]\r\n1. e4  *"));
    // Closed because the same object is opened again below, and opening an open QFile fails.
    p.close();
    // Neither target existed before, so no question was due.
    EXPECT_TRUE(host.asked.isEmpty());

    // An existing file is replaced only on yes.
    q.pgn_filecont = QStringLiteral("changed");
    host.answer = 2;
    EXPECT_FALSE(TKZICQiPuSaver::saveToFile_AllFmt(q, &host));
    EXPECT_EQ(host.asked, QStringList{"<DTT_MSG_FRPSE>"});
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll(), QByteArray("[Event \"x\"]\r\n1. e4  *"));
    p.close();
    host.answer = 1;
    ASSERT_TRUE(TKZICQiPuSaver::saveToFile_AllFmt(q, &host));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll(), QByteArray("changed"));
    p.close();

    // The same call with an .icf path writes the record format, which loads back with its two
    // moves.
    host.chosen = dir.filePath("other.icf");
    ASSERT_TRUE(TKZICQiPuSaver::saveToFile_AllFmt(q, &host));
    TKZICQiPu r;
    ASSERT_EQ(r.loadFromFile(host.chosen), 1);
    EXPECT_EQ(r.stone_id.size(), 2);
    host.chosen.clear();
    EXPECT_FALSE(TKZICQiPuSaver::saveToFile_AllFmt(q, &host));
    EXPECT_TRUE(TKZICQiPu::is_FilsSvFmt_Pgn(QStringLiteral("a.pgn")));
    // The extension is compared with case.
    EXPECT_FALSE(TKZICQiPu::is_FilsSvFmt_Pgn(QStringLiteral("a.PGN")));
}

TEST_F(IChsRecord, ContentSetters)
{
    TKZIChsGameRuleInfo rule;
    rule.game_type = 1;
    rule.time_base = 900;
    rule.time_step = 5;
    rule.time_sec = 30;
    TKZICQiPu q;
    // The arguments after the rule are plain strings the compiler cannot tell apart, so the checks
    // below pin their order: black comes before white. The game name is taken from game_type of
    // the rule and not from these texts.
    q.set_QiPuAttrInfo(&rule, QStringLiteral("d t"), QStringLiteral("n"), QStringLiteral("ST"), QStringLiteral("2"),
                       QStringLiteral("B"), QStringLiteral("4"), QStringLiteral("W"), QStringLiteral("here"));
    EXPECT_EQ(q.game_name, "1");
    EXPECT_EQ(q.game_alltime, "900");
    EXPECT_EQ(q.game_steptime, "5");
    EXPECT_EQ(q.game_sectime, "30");
    EXPECT_EQ(q.game_black, "B");
    EXPECT_EQ(q.game_location, "here");
    // The same move is added twice and one is removed, which leaves one.
    KZIC_MOVPOS mv;
    q.addLastStep(mv);
    q.addLastStep(mv);
    q.removeLastStep();
    EXPECT_EQ(q.stone_id.size(), 1);
    TKZICQiPu c;
    // The overload that takes a record copies the moves too, while set_QiPuBaseInfo below leaves
    // them out.
    c.set_QiPuAttrInfo(&q);
    EXPECT_EQ(c.get_SaveQiPuString(), q.get_SaveQiPuString());
    TKZICQiPu base;
    base.set_QiPuBaseInfo(&q);
    EXPECT_TRUE(base.stone_id.isEmpty());
    EXPECT_EQ(base.game_white, "W");
    q.initial_sgf();
    EXPECT_TRUE(q.stone_id.isEmpty());
    EXPECT_TRUE(q.game_white.isEmpty());
}

} // namespace

// The seeds of the chess fuzz target: every record reads, and its text settles after one save.
TEST(IChsRecordCorpus, FuzzSeedsReadAndSettle)
{
    // TENRO_SOURCE_DIR has to be a string literal from the build, because it is joined to the path
    // at compile time.
    const QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_ichess"));
    const QStringList files = dir.entryList({"*.xml"}, QDir::Files);
    // A missing folder gives an empty list, and without this check the loop would pass without
    // having read anything.
    ASSERT_GE(files.size(), 4);
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        TKZICQiPu rec;
        ASSERT_EQ(rec.loadFromString(QString::fromUtf8(f.readAll())), 1) << name.toStdString();
        EXPECT_FALSE(rec.stone_id.isEmpty()) << name.toStdString();
        TKZICQiPu again;
        ASSERT_EQ(again.loadFromString(rec.get_SaveQiPuString()), 1) << name.toStdString();
        // Compared with the first save and not with the seed, whose layout may differ from the
        // writer's.
        EXPECT_EQ(again.get_SaveQiPuString(), rec.get_SaveQiPuString()) << name.toStdString();
    }
}
