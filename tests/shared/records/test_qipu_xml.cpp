// The XML text shared by the Chinese-chess and chess records.
#include "CTenroQiPuXml.h"

#include <gtest/gtest.h>

namespace {
using Style = TTenroQiPuXml::TextStyle;

// One input with its expected output in each style; attr selects the rules for attribute values
// instead of those for element text.
struct EscCase
{
    const char *name;
    QString in;
    bool attr;
    QString drop, mark;
};

class QiPuXmlEscape : public ::testing::TestWithParam<EscCase>
{ };

// Both styles run on the same input, so a row whose drop and mark texts agree shows that the style
// makes no difference there.
TEST_P(QiPuXmlEscape, BothStylesReadBackAsWritten)
{
    const EscCase &c = GetParam();
    EXPECT_EQ(TTenroQiPuXml::escape(c.in, c.attr, Style::Drop), c.drop);
    EXPECT_EQ(TTenroQiPuXml::escape(c.in, c.attr, Style::Mark), c.mark);
}

// A parser folds a raw CR LF into one LF, so the carriage return is written as a reference. In
// attributes a raw line feed or tab would be read as a space, so these become references too.
// U+0001 and U+FFFE are not allowed in XML 1.0 even as references: Drop leaves them out and Mark
// puts "?" in their place. The byte order mark is a reference in Drop and stays raw in Mark.
INSTANTIATE_TEST_SUITE_P(
    Texts, QiPuXmlEscape,
    ::testing::Values(EscCase{"Markup", "a<b>&\"c'", false, "a&lt;b&gt;&amp;&quot;c'", "a&lt;b&gt;&amp;&quot;c'"},
                      EscCase{"LineEndsInText", "a\r\nb\tc", false, "a&#13;\nb\tc", "a&#13;\nb\tc"},
                      EscCase{"LineEndsInAttribute", "a\r\nb\tc", true, "a&#13;&#10;b&#9;c", "a&#13;&#10;b&#9;c"},
                      EscCase{"ControlCharacter", QString("a") + QChar(1) + "b", false, "ab", "a?b"},
                      EscCase{"NonCharacter", QString("a") + QChar(0xFFFE), false, "a", "a?"},
                      EscCase{"ByteOrderMark", QString(QChar(0xFEFF)) + "a", false, "&#65279;a",
                              QString(QChar(0xFEFF)) + "a"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QiPuXml, WritesTheRecordInItsFixedLayout)
{
    QString h[TTenroQiPuXml::HEADER_COUNT];
    TTenroQiPuXml::ConstHeader header;
    for (int i = 0; i < TTenroQiPuXml::HEADER_COUNT; ++i) {
        // Each field holds its own index as text, so two swapped elements would show up in the
        // expected output.
        h[i] = QString::number(i);
        header[size_t(i)] = &h[i];
    }
    // The header holds pointers, so clearing the string after they were set still reaches the
    // writer. The empty last field gets no element: the output goes from result straight to the
    // stones.
    h[TTenroQiPuXml::HEADER_COUNT - 1].clear();
    // The bar replaces the line break, which makes the end of each line visible in the expected
    // text.
    TTenroQiPuXmlWriter w(7, "|", Style::Drop);
    w.add_Header(header);
    w.add_Stone(QPoint(1, 2), 1, 3);
    // The extra attribute text is written unchanged, so the caller supplies its blanks and quotes.
    // An empty note gives a self-closing step; the note "n<" below is escaped and enclosed by the
    // element. Points are written as x then y, so (4, 5) becomes "45".
    w.add_Step(QPoint(0, 0), QPoint(0, 1), "  x=\"5\"", QString());
    w.add_Step(QPoint(4, 5), QPoint(6, 7), QString(), "n<");
    EXPECT_EQ(w.get_Text(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>|<qipu type=\"7\">|"
                            "<gmname>0</gmname>|<gmdatetime>1</gmdatetime>|<gmlocation>2</gmlocation>|"
                            "<totaltime>3</totaltime>|<steptime>4</steptime>|<sectime>5</sectime>|"
                            "<whiteid>6</whiteid>|<whitelevel>7</whitelevel>|<blackid>8</blackid>|"
                            "<blacklevel>9</blacklevel>|<result>10</result>|"
                            "<addst>|  <sstn  cdnt=\"12\"  color=\"1\"  type=\"3\"  />|</addst>|"
                            "<steplist>|  <step  prev=\"00\"  next=\"01\"  x=\"5\" />|"
                            "  <step  prev=\"45\"  next=\"67\">n&lt;</step>|</steplist>|</qipu>");

    TTenroQiPuXmlWriter marks(1, "\n", Style::Mark);
    // Without this call the test could not expect an empty mark list in the text. Taking the text
    // does not end the writing: the mark added afterwards appears inside the same list.
    marks.keep_MarkList();
    EXPECT_TRUE(marks.get_Text().contains("<addmark>\n</addmark>\n")) << "kept without marks";
    marks.add_Mark(QPoint(3, 4), "\"");
    EXPECT_TRUE(marks.get_Text().contains("<addmark>\n  <admk  mkpos=\"34\"  mkval=\"&quot;\" />\n</addmark>\n"));
}

TEST(QiPuXml, WalksTheListsAndTakesTheHeaderOnlyFromASoundText)
{
    // The callbacks append to one list, so the test can compare the order of calls as well as
    // their content.
    QStringList seen;
    TTenroQiPuXmlReader r;
    r.on_List = [&](const QString &list) { seen << "list:" + list; };
    r.on_Stone = [&](const QXmlStreamAttributes &a) {
        seen << "stone:" + a.value("cdnt").toString();
        return QString();
    };
    // An empty answer accepts the element. A text refuses it: the read then returns -1 and
    // get_Error gives that text.
    r.on_Mark = [&](const QXmlStreamAttributes &a) {
        seen << "mark:" + a.value("mkval").toString();
        return a.value("mkval") == QLatin1String("bad") ? QStringLiteral("mark refused") : QString();
    };
    r.on_Step = [&](const QXmlStreamAttributes &a) {
        seen << "step:" + a.value("prev").toString();
        return QString();
    };
    r.on_StepNote = [&](const QString &note) { seen << "note:" + note; };
    // Zero lets the read go on. Another value ends it and becomes its result, with why as the
    // error, as the kind "2" read below shows.
    r.on_Kind = [](const QString &kind, QString &why) {
        why = "kind " + kind;
        return kind == QLatin1String("1") ? 0 : -2;
    };

    // Names are written in mixed case and still match. The unknown elements other and junk are
    // passed over without a callback and without spoiling the read.
    const QString text =
        "<qipu type=\"1\"><GMNAME>a</GMNAME><other>x</other><gmname>b</gmname>"
        "<addst><sstn cdnt=\"00\"/><junk/><SSTN cdnt=\"11\"/></addst>"
        "<steplist><step prev=\"22\">go</step></steplist><addmark><admk mkval=\"m\"/></addmark></qipu>";
    ASSERT_EQ(r.read(text), 1) << r.get_Error().toStdString();
    EXPECT_EQ(seen, QStringList({"list:addst", "stone:00", "stone:11", "list:steplist", "step:22", "note:go",
                                 "list:addmark", "mark:m"}));
    QString name = "old", date = "old";
    // Two fields get a destination; the remaining pointers stay null.
    TTenroQiPuXml::Header fields{};
    fields[0] = &name;
    fields[1] = &date;
    r.take_Header(fields);
    EXPECT_EQ(name, "b") << "the last element of a name counts";
    EXPECT_EQ(date, "old") << "a field without its element stays";

    EXPECT_EQ(r.read("<qipu type=\"2\"/>"), -2);
    EXPECT_EQ(r.get_Error(), "kind 2");
    EXPECT_EQ(r.read("<qipu type=\"1\"><addmark><admk mkval=\"bad\"/></addmark></qipu>"), -1);
    EXPECT_EQ(r.get_Error(), "mark refused");
    // An empty text also gives -1, the same result as a refused mark, so the error text is what
    // tells the cases apart.
    EXPECT_EQ(r.read(""), -1);
    EXPECT_TRUE(r.get_Error().startsWith("not a record")) << r.get_Error().toStdString();
    // The name "c" is complete before the text breaks off, so this shows that header values
    // already parsed are withheld when the read fails.
    EXPECT_EQ(r.read("<qipu type=\"1\"><gmname>c</gmname><addst>"), -1);
    EXPECT_TRUE(r.get_Error().startsWith("damaged record, line 1")) << r.get_Error().toStdString();
    r.take_Header(fields);
    EXPECT_EQ(name, "b") << "nothing of a failed read is taken";
}
} // namespace
