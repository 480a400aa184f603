/*
 * Checks the reading, writing and saving of Chinese chess records against fixed texts, bytes and
 * file names. Most tests build a record from one fixed header plus a few moves, turn it into text
 * or a file, load that into a second record and compare the fields or the rewritten text. Since
 * the written text covers the header, stones, marks and steps together, comparing two such texts
 * is the usual proof that two records agree or that a refused load changed nothing. Saving is
 * driven through a host object that records what it was asked and returns a prepared answer, so no
 * window is needed.
 */
#include "FakeLangDic.h"
#include "CCTestUtil.h"
#include "CKZCCQiPu.h"
#include "CKZCCQiPuSaver.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Without a note the step keeps a null string, which the writer turns into a self-closing step
// element. Points are column then row, so move(7, 7, 4, 7) is written as prev 77, next 47.
CSCCMovPs move(int sx, int sy, int dx, int dy, const QString &note = QString())
{
    CSCCMovPs m(QPoint(sx, sy), QPoint(dx, dy));
    m.stp_note = note;
    return m;
}

// The expected texts and file names below depend on these exact values: game type 1 becomes the
// game name "1", A with level 3 is red, B with level x is black. The level x is deliberately no
// number. A record filled here has no steps, which matters to the saving test.
void fillHeader(TKZCCQiPu &q)
{
    TKZCChsGameRuleInfo rule;
    rule.game_type = 1;
    rule.time_base = 600;
    rule.time_step = 10;
    rule.time_sec = 30;
    const QString note = QStringLiteral("note");
    q.set_QiPuAttrInfo(&rule, QStringLiteral("2014-05-06 10:20:30"), QStringLiteral("S1"), QStringLiteral("A"),
                       QStringLiteral("3"), QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("RL+"), &note);
}

// A short write counts as failure. The file is closed when f goes out of scope, so a caller can
// open it again as soon as this returns.
bool writeBytes(const QString &path, const QByteArray &b)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Plays the part of the user interface for the saver: it supplies the record folder, collects
// messages and answers the save dialog from a preset value.
class RecordHost : public ICCRecordHost
{
public:
    QString root;
    // Messages pile up over the whole test, so a later size check also proves that no further
    // message was shown.
    QStringList boxes;
    // An empty answer stands for a dialog that was dismissed; otherwise it is the full path to
    // save to.
    QString answer;
    // Empty until the dialog has been asked for, which is how a test sees that a save was refused
    // before reaching it. Each further request overwrites the values.
    QString askedFilter, askedFolder, askedExt, askedName;
    QString get_QiPuRtPath_CChs() const override { return root; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    QString ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                             const QString &proposed) override
    {
        askedFilter = filter;
        askedFolder = folder;
        askedExt = defext;
        askedName = proposed;
        return answer;
    }
};

} // namespace

// The text of a small record, character for character: single carriage returns, header
// order, no set-up or mark elements when there are none, empty step elements without note.
TEST(CCQiPuText, WritesTheRecordLayout)
{
    TKZCCQiPu q;
    fillHeader(q);
    // With an empty note the sccnote element is left out altogether, so the expected text below
    // has none.
    q.qp_note.clear();
    CSCCMovPs a = move(7, 7, 4, 7), b = move(7, 0, 6, 2, QStringLiteral("ok"));
    q.addLastStep(&a);
    q.addLastStep(&b);
    // A null step must be ignored: the expected step list holds two elements, not three.
    q.addLastStep(nullptr);
    const QString want = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r<qipu type=\"1\">\r<gmname>1</gmname>\r"
        "<gmdatetime>2014-05-06 10:20:30</gmdatetime>\r<gmlocation>S1</gmlocation>\r<totaltime>600</totaltime>\r"
        "<steptime>10</steptime>\r<sectime>30</sectime>\r<whiteid>A</whiteid>\r<whitelevel>3</whitelevel>\r"
        "<blackid>B</blackid>\r<blacklevel>x</blacklevel>\r<result>RL+</result>\r<steplist>\r"
        "  <step  prev=\"77\"  next=\"47\" />\r  <step  prev=\"70\"  next=\"62\">ok</step>\r</steplist>\r</qipu>");
    EXPECT_EQ(q.get_SaveQiPuString(), want);

    // The stone's id 101 has no place in the file; only point, colour and type are written. Column
    // 4, row 9 gives cdnt 49.
    KZCCStoneList st{CSCCStone(KZCC_ST_KING, KZCC_COL_RED, 101, QPoint(4, 9))};
    // The mark "AB" is cut to "A" and the one without text is not written, so one admk element is
    // expected from two marks.
    QList<KZCC_MARK> mk{{QPoint(1, 2), QStringLiteral("AB")}, {QPoint(3, 3), QString()}};
    q.set_AddStList(&st);
    q.set_AddMarkList(&mk);
    // A null list removes the steps added earlier, and an empty step list writes no steplist
    // element at all.
    q.set_StepList(nullptr);
    q.qp_note = QStringLiteral("n");
    // Keeps all that follows the result element, because the header before it has been compared
    // above.
    const QString tail = q.get_SaveQiPuString().section(QStringLiteral("<result>RL+</result>\r"), 1);
    EXPECT_EQ(tail, QStringLiteral(
                        "<sccnote>n</sccnote>\r<addst>\r  <sstn  cdnt=\"49\"  color=\"1\"  type=\"1\"  />\r</addst>\r"
                        "<addmark>\r  <admk  mkpos=\"12\"  mkval=\"A\" />\r</addmark>\r</qipu>"));
}

// Whatever a record holds, what is written reads back to the same fields: markup, quotes,
// line breaks, tabs, Chinese and characters outside the basic plane; marks keep their first
// character only and a mark without text disappears.
TEST(CCQiPuText, ReadsBackWhatItWrites)
{
    TKZCCQiPu q;
    fillHeader(q);
    q.game_red = QStringLiteral("a<b>&\"c\" 'd'");
    // Leading and trailing blanks are part of the value, so a reader that trims text would fail
    // here.
    q.game_black = QStringLiteral("  红方\t\u00e9 \U0001F600 ");
    // An XML parser turns a raw \r\n or \r into \n, so the writer has to escape carriage returns
    // for them to survive. The literal &amp; must come back as five characters, which fails if it
    // is decoded twice or not escaped.
    q.qp_note = QStringLiteral("line1\r\nline2\rline3\n]]> &amp;");
    // Written without escaping, this would close its own element and supply a second result; the
    // comparison of game_result below would notice.
    q.game_location = QStringLiteral("</gmlocation><result>RE-</result>");
    KZCCStoneList st{CSCCStone(KZCC_ST_KING, KZCC_COL_RED, 0, QPoint(4, 9)),
                     CSCCStone(KZCC_ST_PAO, KZCC_COL_BLACK, 0, QPoint(8, 0))};
    // The first character here takes two UTF-16 units, so cutting the mark after one QChar would
    // leave half a character. The third mark has no text and vanishes, which moves the mark at (5,
    // 5) from index 3 to index 2.
    QList<KZCC_MARK> mk{{QPoint(0, 0), QStringLiteral("\U0001F600x")},
                        {QPoint(8, 9), QStringLiteral("\"q")},
                        {QPoint(2, 2), QString()},
                        {QPoint(5, 5), QStringLiteral("\n")}};
    // The last note is a single blank, which must not be taken for an empty note.
    KZCCMovPsList mv{move(4, 9, 4, 8, QStringLiteral("<b>\tx\uFEFFy\r\n")), move(8, 0, 8, 9),
                     move(0, 0, 0, 1, QStringLiteral(" "))};
    q.set_AddStList(&st);
    q.set_AddMarkList(&mk);
    q.set_StepList(&mv);

    TKZCCQiPu r;
    ASSERT_EQ(r.loadFromString(q.get_SaveQiPuString()), 1) << r.get_LoadError().toStdString();
    // Walks the text fields through member pointers, so a new header field is covered only once it
    // is added to this list.
    for (auto f :
         {&TKZCCQiPu::game_name, &TKZCCQiPu::game_datetime, &TKZCCQiPu::game_location, &TKZCCQiPu::game_alltime,
          &TKZCCQiPu::game_steptime, &TKZCCQiPu::game_sectime, &TKZCCQiPu::game_black, &TKZCCQiPu::game_blacklevel,
          &TKZCCQiPu::game_red, &TKZCCQiPu::game_redlevel, &TKZCCQiPu::game_result, &TKZCCQiPu::qp_note})
        EXPECT_EQ(r.*f, q.*f);
    ASSERT_EQ(r.add_stones.size(), 2);
    EXPECT_EQ(r.add_stones[1].c_pos, QPoint(8, 0));
    EXPECT_EQ(r.add_stones[1].c_type, KZCC_ST_PAO);
    EXPECT_EQ(r.add_stones[1].c_col, KZCC_COL_BLACK);
    // Ids are not stored in the file, so a stone that has been read carries 0.
    EXPECT_EQ(r.add_stones[1].c_id, 0);
    ASSERT_EQ(r.add_marks.size(), 3);
    EXPECT_EQ(r.add_marks[0].mk_val, QStringLiteral("\U0001F600"));
    EXPECT_EQ(r.add_marks[1].mk_val, QStringLiteral("\""));
    EXPECT_EQ(r.add_marks[2].mk_val, QStringLiteral("\n"));
    EXPECT_EQ(r.add_marks[2].mk_pos, QPoint(5, 5));
    ASSERT_EQ(r.stone_id.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.stone_id[i].src_pos, mv[i].src_pos);
        EXPECT_EQ(r.stone_id[i].dst_pos, mv[i].dst_pos);
        EXPECT_EQ(r.stone_id[i].stp_note, mv[i].stp_note);
    }
    // The texts agree even though r holds shortened marks, because q's marks are shortened in the
    // same way when written.
    EXPECT_EQ(r.get_SaveQiPuString(), q.get_SaveQiPuString());

    // Characters XML cannot carry are left out rather than making the file unreadable.
    q.qp_note = QStringLiteral("a") + QChar(1) + QStringLiteral("b") + QChar(0xFFFF);
    // U+0001 and U+FFFF lie outside the characters XML 1.0 allows. Loading into r again also shows
    // that the new note replaces the old one.
    ASSERT_EQ(r.loadFromString(q.get_SaveQiPuString()), 1);
    EXPECT_EQ(r.qp_note, QStringLiteral("ab"));
}

// Old and hand-made records: any case of element and attribute names, attributes in any
// order, unknown elements and attributes ignored, a mark without an attribute keeps the
// value of the mark before it, and the first attribute of the root decides the kind.
TEST(CCQiPuText, ReadsLooseRecords)
{
    TKZCCQiPu q;
    const QString text = QStringLiteral(
        "<QiPu kind=\"1\" other=\"9\"><GMNAME>Game</GMNAME><WhiteId>R</WhiteId><unknown>u</unknown>"
        "<ADDST><sstn TYPE=\"5\" Color=\"2\" cdnt=\"00\" extra=\"1\"/><other/></ADDST>"
        "<AddMark><admk mkpos=\"34\" mkval=\"X\"/><admk mkpos=\"35\"/><admk mkval=\"Y\"/></AddMark>"
        "<STEPLIST><Step next=\"47\" prev=\"77\">n<b>i</b>ce</Step><step prev=\"00\" next=\"01\"/></STEPLIST></QiPu>");
    ASSERT_EQ(q.loadFromString(text), 1) << q.get_LoadError().toStdString();
    EXPECT_EQ(q.game_name, QStringLiteral("Game"));
    EXPECT_EQ(q.game_red, QStringLiteral("R"));
    // The source text is kept as it was given, not in the form the writer would produce.
    EXPECT_EQ(q.qipu_cont, text);
    // The unknown element beside the stone adds no entry.
    ASSERT_EQ(q.add_stones.size(), 1);
    EXPECT_EQ(q.add_stones[0].c_type, KZCC_ST_CHE);
    EXPECT_EQ(q.add_stones[0].c_pos, QPoint(0, 0));
    // The second mark lacks mkval and takes X from the first; the third lacks mkpos and takes (3,
    // 5) from the second.
    ASSERT_EQ(q.add_marks.size(), 3);
    EXPECT_EQ(q.add_marks[1].mk_pos, QPoint(3, 5));
    EXPECT_EQ(q.add_marks[1].mk_val, QStringLiteral("X"));
    EXPECT_EQ(q.add_marks[2].mk_pos, QPoint(3, 5));
    EXPECT_EQ(q.add_marks[2].mk_val, QStringLiteral("Y"));
    ASSERT_EQ(q.stone_id.size(), 2);
    EXPECT_EQ(q.stone_id[0].src_pos, QPoint(7, 7));
    // Text inside nested elements is joined to the note in reading order: n, i, ce.
    EXPECT_EQ(q.stone_id[0].stp_note, QStringLiteral("nice"));
    EXPECT_EQ(q.stone_id[1].dst_pos, QPoint(0, 1));
}

// Records of other clients may hold points off the board and pieces of no known colour or kind:
// the record loads whole and writes them back; the board skips such pieces and playing the moves
// stops at the first move off the board.
TEST(CCQiPuText, KeepsPointsAndPiecesTheBoardCannotUse)
{
    const QString text = QStringLiteral(
        "<qipu type=\"1\"><addst><sstn cdnt=\"49\" color=\"1\" type=\"1\"/><sstn cdnt=\"30\" color=\"2\" type=\"1\"/>"
        "<sstn cdnt=\"09\" color=\"1\" type=\"5\"/><sstn cdnt=\"11\" color=\"3\" type=\"5\"/>"
        "<sstn cdnt=\"22\" color=\"2\" type=\"8\"/><sstn cdnt=\"95\" color=\"1\" type=\"5\"/>"
        "<sstn cdnt=\"33\" color=\"-1\" type=\"0\"/></addst>"
        "<addmark><admk mkpos=\"99\" mkval=\"A\"/></addmark>"
        "<steplist><step prev=\"09\" next=\"05\"/><step prev=\"30\" next=\"31\"/>"
        "<step prev=\"95\" next=\"94\">off</step><step prev=\"05\" next=\"15\"/></steplist></qipu>");
    TKZCCQiPu q;
    ASSERT_EQ(q.loadFromString(text), 1) << q.get_LoadError().toStdString();
    ASSERT_EQ(q.add_stones.size(), 7);
    EXPECT_EQ(q.add_stones[5].c_pos, QPoint(9, 5));
    EXPECT_EQ(q.add_stones[4].c_type, 8);
    ASSERT_EQ(q.add_marks.size(), 1);
    EXPECT_EQ(q.add_marks[0].mk_pos, QPoint(9, 9));
    ASSERT_EQ(q.stone_id.size(), 4);
    EXPECT_EQ(q.stone_id[2].src_pos, QPoint(9, 5));
    EXPECT_EQ(q.stone_id[2].stp_note, QStringLiteral("off"));

    TKZCCBoard bd;
    bd.ini_BoardByAddStones(&q.add_stones);
    // Of the seven stones only 49, 30 and 09 are placed. The others have colour 3, type 8, column
    // 9 or colour -1 with type 0; columns end at 8.
    EXPECT_EQ(bd.get_NowBoardStones().size(), 3);
    int played = 0;
    // The chariot move 09 to 05 and the king step 30 to 31 are played. The third move starts on
    // column 9 and gives a negative result, so the loop ends at 2 and never tries the fourth,
    // although that one starts where the first ended.
    for (const CSCCMovPs &m : q.stone_id) {
        if (bd.go_Stone(m.src_pos, m.dst_pos) < 0)
            break;
        ++played;
    }
    EXPECT_EQ(played, 2);

    // Written back, it reads the same again.
    TKZCCQiPu again;
    ASSERT_EQ(again.loadFromString(q.get_SaveQiPuString()), 1) << again.get_LoadError().toStdString();
    EXPECT_EQ(again.get_SaveQiPuString(), q.get_SaveQiPuString());
    // The column outside the board is written as it was read, neither clamped nor dropped.
    EXPECT_TRUE(q.get_SaveQiPuString().contains(QStringLiteral("cdnt=\"95\"  color=\"1\"  type=\"5\"")));
}

// A refused text gives its code and a reason and leaves the record exactly as it was: no
// half-read game.
TEST(CCQiPuText, RefusedTextsChangeNothing)
{
    struct Case
    {
        // Taken as UTF-8, since one case holds characters outside ASCII.
        const char *text;
        // In the table -2 goes with root type 2, -3 with another type or none, and -1 with text
        // that is malformed or holds an unusable value.
        int32_t code;
    };
    // Several cases put good content ahead of the error, such as a valid step before prev "4" or a
    // complete gmname before a broken end tag. A reader that filled the record while parsing would
    // leave that content behind.
    const Case cases[] = {
        {"<qipu type=\"2\"><steplist><step prev=\"00\" next=\"01\"/></steplist></qipu>", -2},
        {"<qipu type=\"3\"/>", -3},
        {"<qipu><gmname>x</gmname></qipu>", -3},
        {"<qipu type=\"1\"><steplist><step prev=\"00\" next=\"01\"/><step prev=\"4\" next=\"01\"/></steplist></qipu>",
         -1},
        {"<qipu type=\"1\"><steplist><step prev=\"4a\" next=\"01\"/></steplist></qipu>", -1},
        {"<qipu type=\"1\"><steplist><step prev=\"\xd9\xa1\xd9\xa2\" next=\"01\"/></steplist></qipu>", -1},
        {"<qipu type=\"1\"><steplist><step prev=\"00\"/></steplist></qipu>", -1},
        {"<qipu type=\"1\"><addst><sstn cdnt=\"00\" color=\"r\" type=\"1\"/></addst></qipu>", -1},
        {"<qipu type=\"1\"><addst><sstn color=\"1\" type=\"1\"/></addst></qipu>", -1},
        {"<qipu type=\"1\"><addmark><admk mkpos=\"x\" mkval=\"a\"/></addmark></qipu>", -1},
        {"<qipu type=\"1\"><gmname>x</gmname><steplist><step prev=\"00\" next=\"01\">", -1},
        {"<qipu type=\"1\"><gmname>x</gmnam></qipu>", -1},
        {"", -1},
        {"not xml", -1},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh record with a header and one step, so both lost and added
        // data change the text compared below.
        TKZCCQiPu q;
        fillHeader(q);
        CSCCMovPs m = move(1, 2, 3, 4);
        q.addLastStep(&m);
        const QString before = q.get_SaveQiPuString();
        EXPECT_EQ(q.loadFromString(QString::fromUtf8(c.text)), c.code) << c.text;
        EXPECT_FALSE(q.get_LoadError().isEmpty()) << c.text;
        EXPECT_EQ(q.get_SaveQiPuString(), before) << c.text;
    }
}

TEST(CCQiPuText, LoadingEmptiesUnlessFromFile)
{
    TKZCCQiPu q;
    fillHeader(q);
    CSCCMovPs m = move(1, 2, 3, 4);
    q.addLastStep(&m);
    const QString other = QStringLiteral(
        "<qipu type=\"1\"><blackid>Z</blackid><steplist><step prev=\"00\" next=\"01\"/></steplist></qipu>");
    TKZCCQiPu merged;
    // This overload takes over q's step as well as its header, which is why merged ends up with
    // two steps.
    merged.set_QiPuAttrInfo(&q);
    // With true as second argument nothing is emptied first: fields missing from the text keep
    // their value, fields present are replaced, and steps are appended, 1 + 1 = 2.
    ASSERT_EQ(merged.loadFromString(other, true), 1);
    EXPECT_EQ(merged.game_red, QStringLiteral("A"));
    EXPECT_EQ(merged.game_black, QStringLiteral("Z"));
    EXPECT_EQ(merged.stone_id.size(), 2);
    // Without the flag the same text replaces everything, so red becomes empty and just the one
    // new step remains.
    ASSERT_EQ(q.loadFromString(other), 1);
    EXPECT_TRUE(q.game_red.isEmpty());
    EXPECT_EQ(q.stone_id.size(), 1);
}

// Files: the UTF-8 byte-order mark and the text, read back whole; byte-order marks of UTF-16;
// old files without a mark in GB18030; short, missing and damaged files refused with the
// record left as it was.
TEST(CCQiPuFile, WritesAndReadsFiles)
{
    FakeLangDic dic;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TKZCCQiPu q;
    fillHeader(q);
    q.game_red = QStringLiteral("红方棋手");
    CSCCMovPs m = move(7, 7, 4, 7, QStringLiteral("炮二平五"));
    q.addLastStep(&m);
    const QString path = dir.filePath(QStringLiteral("r.ccf"));
    ASSERT_TRUE(q.writeRecordFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + q.get_SaveQiPuString().toUtf8());
    // The record must be the only file in the folder, so a temporary file left behind by the
    // writer would fail here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("r.ccf")});

    TKZCCQiPu r;
    ASSERT_EQ(r.loadFromFile(path), 1) << r.get_LoadError().toStdString();
    EXPECT_EQ(r.get_SaveQiPuString(), q.get_SaveQiPuString());

    const QString text = q.get_SaveQiPuString();
    // These encoders write no byte-order mark by default, so the marks are put in front by hand
    // below.
    QStringEncoder le(QStringEncoder::Utf16LE), be(QStringEncoder::Utf16BE);
    QStringEncoder gb("GB18030");
    ASSERT_TRUE(gb.isValid());
    const QByteArray gbBytes = gb.encode(text);
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode only prepares the work; converting its result to QString runs it, so hasError means
    // nothing before this line.
    const QString asUtf8 = utf8.decode(gbBytes);
    ASSERT_TRUE(utf8.hasError()); // the GB18030 file is not valid UTF-8
    // The text still declares utf-8 in its XML header in all four variants, so the reader has to
    // go by the bytes rather than by the declaration.
    const std::pair<const char *, QByteArray> variants[] = {
        {"le", QByteArray("\xFF\xFE") + QByteArray(le.encode(text))},
        {"be", QByteArray("\xFE\xFF") + QByteArray(be.encode(text))},
        {"plain utf-8", text.toUtf8()},
        {"gb18030", gbBytes},
    };
    for (const auto &v : variants) {
        TKZCCQiPu g;
        // Opening for writing truncates, so one file name can serve all variants without remains
        // of a longer one.
        ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("v.ccf")), v.second));
        ASSERT_EQ(g.loadFromFile(dir.filePath(QStringLiteral("v.ccf"))), 1) << v.first;
        EXPECT_EQ(g.game_red, QStringLiteral("红方棋手")) << v.first;
        // value(0) yields a default step when the list is empty, so a missing step shows up as a
        // failed comparison and not as an invalid access.
        EXPECT_EQ(g.stone_id.value(0).stp_note, QStringLiteral("炮二平五")) << v.first;
    }

    // The damaged file loses the last three bytes, which breaks the closing qipu tag. After a
    // UTF-8 mark, invalid bytes are refused and not tried as GB18030. The other kind gives -1
    // here, while the same root type gives -2 when loaded from a string.
    const std::pair<const char *, QByteArray> bad[] = {
        {"nine bytes", QByteArray("<qipu/>\r\n")},
        {"damaged", bytes.left(bytes.size() - 3)},
        {"bad utf-8 after mark", QByteArray("\xEF\xBB\xBF<qipu type=\"1\"><gmname>\xFF\xFE\xFD</gmname></qipu>")},
        {"other kind", QByteArray("<qipu type=\"2\"></qipu>")},
    };
    for (const auto &b : bad) {
        ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("b.ccf")), b.second));
        EXPECT_EQ(r.loadFromFile(dir.filePath(QStringLiteral("b.ccf"))), -1) << b.first;
        EXPECT_FALSE(r.get_LoadError().isEmpty()) << b.first;
        EXPECT_EQ(r.get_SaveQiPuString(), q.get_SaveQiPuString()) << b.first;
    }
    EXPECT_EQ(r.loadFromFile(dir.filePath(QStringLiteral("missing.ccf"))), -1);

    // An old file in GB18030 that declares its own encoding, with names in capitals.
    TKZCCQiPu old;
    ASSERT_EQ(old.loadFromFile(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_ccf/seed_gb18030")), 1)
        << old.get_LoadError().toStdString();
    EXPECT_EQ(old.game_red, QStringLiteral("红方棋手"));
    ASSERT_EQ(old.stone_id.size(), 1);
    EXPECT_EQ(old.stone_id[0].stp_note, QStringLiteral("当头炮"));
}

// Saving into the record folder: the month folder, the name from players, level captions
// and the date; a name that holds a path cannot leave the folder; the save dialog proposes
// the name with the date only, and an empty record is refused with a message.
TEST(CCQiPuFile, SavesUnderTheRecordFolder)
{
    FakeLangDic dic;
    // Gives numeric levels a caption: A's level 3 appears as 14K in the file names, while B's
    // level x is not a number and is used as it stands.
    dic.texts.insert(QStringLiteral("USER_CCHSLV_K"), QStringLiteral("%1%K"));
    QTemporaryDir dir;
    RecordHost host;
    host.root = dir.path();
    TKZCCQiPu q;
    fillHeader(q);
    // A header without steps counts as empty. The refusal comes before the dialog, so askedFilter
    // is still empty afterwards.
    EXPECT_FALSE(TKZCCQiPuSaver::saveToFileByNODate(q, &host));
    EXPECT_EQ(host.boxes, QStringList{QStringLiteral("<ERR_NOSGFINFOTOSAVE>")});
    EXPECT_TRUE(host.askedFilter.isEmpty());

    CSCCMovPs m = move(7, 7, 4, 7);
    q.addLastStep(&m);
    // The digits at the end are the game's date and time with separators removed: 2014-05-06
    // 10:20:30 becomes 20140506102030.
    const QString name = QStringLiteral("A(14K)vsB(x)20140506102030.ccf");
    EXPECT_EQ(q.get_SaveFileName(), name);
    ASSERT_TRUE(TKZCCQiPuSaver::saveToFile(q, &host));
    // The folder name takes nothing from the record, so a game dated 2014 is not filed under its
    // own month.
    const QString month = dir.filePath(TTenroUtils::get_SysYearAndMonthStr());
    EXPECT_TRUE(QFile::exists(month + QLatin1Char('/') + name));

    q.game_red = QStringLiteral("../../x/y");
    ASSERT_TRUE(TKZCCQiPuSaver::saveToFile(q, &host));
    // Files directly in the month folder are counted. Had the slashes or dots in the name been
    // followed, the second file would lie elsewhere and the count would stay at 1.
    EXPECT_EQ(QDir(month).entryList(QDir::Files).size(), 2);

    q.game_red = QStringLiteral("A");
    // A dismissed dialog makes the save return false without a message; the last check of the test
    // still finds only the first one.
    host.answer.clear();
    EXPECT_FALSE(TKZCCQiPuSaver::saveToFileByNODate(q, &host));
    EXPECT_EQ(host.askedFilter, QStringLiteral("<CAP_SGFCAP>(*.ccf)|*.ccf"));
    EXPECT_EQ(host.askedFolder, dir.path());
    EXPECT_EQ(host.askedExt, QStringLiteral("ccf"));
    EXPECT_EQ(host.askedName, QStringLiteral("A(14K)vsB(x)2014-05-06"));
    host.answer = dir.filePath(QStringLiteral("chosen.ccf"));
    ASSERT_TRUE(TKZCCQiPuSaver::saveToFileByNODate(q, &host));
    TKZCCQiPu r;
    EXPECT_EQ(r.loadFromFile(host.answer), 1);
    EXPECT_EQ(host.boxes.size(), 1);
}

TEST(CCQiPuCaptions, ResultsTypesAndLines)
{
    // Captions without an inserted text come back as their key in angle brackets, which lets the
    // expectations below name the key that was looked up.
    FakeLangDic dic;
    // Lower-case codes such as rm+ are recognised too, and an unknown code is returned unchanged.
    const std::pair<const char *, const char *> results[] = {
        {"NOUSE", "<MSG_GAMINGNOTVLD>"}, {"revoke", "<MSG_GAMINGNOTVLD>"},
        {"ST", "<MSG_GAMESTANDOFF>"},    {"SJT", "<MSG_NTMNGSTANDOFF>"},
        {"SEQ", "<MSG_CGMRULESEQ>"},     {"rm+", "<MSG_GMOVRDW_M>"},
        {"RE+", "<MSG_GMOVESC_RW>"},     {"RJ-", "<MSG_GMOVRDF_J>"},
        {"RE-", "<MSG_GMOVESC_BW>"},     {"XYZ", "XYZ"},
    };
    for (const auto &r : results)
        EXPECT_EQ(TKZCCQiPu::get_GameOverString(QLatin1String(r.first)), QLatin1String(r.second)) << r.first;
    // A minus sign alone does not lead to 1: RL- and RJ- do, but RE- shares 2 with RL+, NOUSE and
    // the empty text.
    const std::pair<const char *, int32_t> black[] = {{"RL-", 1}, {"RJ-", 1}, {"SEQ", 3},   {"ST", 3},
                                                      {"RE-", 2}, {"RL+", 2}, {"NOUSE", 2}, {"", 2}};
    for (const auto &b : black)
        EXPECT_EQ(TKZCCQiPu::get_GMBKResultInteger(QLatin1String(b.first)), b.second) << b.first;
    EXPECT_EQ(TKZCCQiPu::get_GMTypeString(20), QStringLiteral("<QXCSMCT_TP_GENRALCAP>"));
    // A type number without a caption gives an empty string, not a key in brackets.
    EXPECT_TRUE(TKZCCQiPu::get_GMTypeString(10).isEmpty());

    dic.texts.insert(QStringLiteral("GAME_LMTMCAP"), QStringLiteral("%S1% min"));
    dic.texts.insert(QStringLiteral("GAME_LMTMCAPS"), QStringLiteral("%S1% s"));
    TKZCCQiPu q;
    fillHeader(q);
    // A total of 45 is shown in seconds, while the 600 used further down is shown in minutes, 600
    // / 60 = 10.
    q.game_alltime = QStringLiteral("45");
    // Fetched from the same function the list uses, so this test checks where the level caption
    // goes and not its wording.
    const QString lv3 = TTenroUserInfo::getUserCCHSLevelString(3);
    EXPECT_EQ(
        q.get_QPInfoShowStrList(),
        (QStringList{QStringLiteral("<GAME_RED> : A（") + lv3 + QStringLiteral("）"),
                     QStringLiteral("<GAME_BLACK> : B（x）"), QStringLiteral("<GAME_TPCONT>"),
                     QStringLiteral("<CAP_SGFDATE> : 2014-05-06 10:20:30"), QStringLiteral("45 s"),
                     QStringLiteral("<GAME_ONESTEPADSEC> : 10"), QStringLiteral("<CAP_SGFRESULT> : <MSG_GMOVRDW_L>")}));
    q.game_alltime = QStringLiteral("600");
    // With "-" as step time the short list has no entry for it and holds six lines.
    q.game_steptime = QStringLiteral("-");
    q.game_name = QStringLiteral("2");
    EXPECT_EQ(q.get_QPInfoShowStrListSimple(),
              (QStringList{QStringLiteral("A（") + lv3 + QStringLiteral("）"), QStringLiteral("B（x）"),
                           QStringLiteral("<GAME_TPFDSP>"), QStringLiteral("2014-05-06 10:20:30"),
                           QStringLiteral("10 min"), QStringLiteral("<MSG_GMOVRDW_L>")}));
    // A game name that is not a type number is shown as it is, where "1" and "2" were replaced by
    // a caption.
    q.game_name = QStringLiteral("Final");
    EXPECT_EQ(q.get_QPInfoShowStrList().at(2), QStringLiteral("Final"));
    EXPECT_EQ(q.get_QPDate(), QStringLiteral("2014-05-06"));
    // Text that does not form a date gives an empty result instead of a piece of itself.
    q.game_datetime = QStringLiteral("12345");
    EXPECT_TRUE(q.get_QPDate().isEmpty());
}

// Every seed of the reader's fuzz target reads without harm and, once read, writes a text
// that reads back to itself.
TEST(CCQiPuFile, FuzzSeedsReplay)
{
    const QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_ccf"));
    const QStringList files = dir.entryList(QDir::Files);
    // Without this check a wrong or empty folder would let the loop pass with nothing tested.
    EXPECT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text;
        // Seeds that cannot be decoded or are refused below are skipped, not failed; for them the
        // test only shows that reading comes to an end.
        if (!TKZCCQiPu::decode_FileBytes(f.readAll(), text))
            continue;
        TKZCCQiPu q;
        if (q.loadFromString(text) != 1)
            continue;
        TKZCCQiPu again;
        ASSERT_EQ(again.loadFromString(q.get_SaveQiPuString()), 1) << name.toStdString();
        // Compares two written texts and not the seed itself, which may use other letter case or
        // unknown elements that the writer does not reproduce.
        EXPECT_EQ(again.get_SaveQiPuString(), q.get_SaveQiPuString()) << name.toStdString();
    }
}
