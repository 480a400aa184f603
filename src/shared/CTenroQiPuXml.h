#pragma once
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The XML text of the chess records, Chinese chess (.ccf, type 1) and international chess
// (.icf, type 2) alike:
//   <qipu type="N">, twelve header elements, then the set-up pieces <addst><sstn cdnt color type/>,
//   the marks <addmark><admk mkpos mkval/> and the moves <steplist><step prev next .../>, whose
//   text is the move's note.
// Points are two decimal digits, file then row. The games keep what a piece or a move holds and
// how strictly it is read; TTenroQiPuXmlWriter and TTenroQiPuXmlReader do the rest.
class TTenroQiPuXml
{
public:
    static constexpr int HEADER_COUNT = 12;
    // The header elements in the order they are written; the note (the last) only when it has text.
    static const char *const HEADER_NAMES[HEADER_COUNT];
    // A record's header texts in the order of HEADER_NAMES.
    using Header = std::array<QString *, HEADER_COUNT>;
    using ConstHeader = std::array<const QString *, HEADER_COUNT>;

    // How a text is made fit for the file. Both escape markup and the characters a reader would
    // otherwise change. Drop: characters XML cannot hold are left out and a byte-order mark is
    // written as a reference; Mark: those characters become "?".
    enum class TextStyle { Drop, Mark };
    static QString escape(const QString &v, bool attr, TextStyle style);
    // The text without the characters XML cannot hold.
    static QString xml_Chars(const QString &v);
    // The first character (a surrogate pair kept whole); empty for an empty text.
    static QString first_Char(const QString &v);
    static QString point_Text(const QPoint &p);
    // Two decimal digits below cols and rows; p is left as it was otherwise.
    static bool read_Point(const QString &v, QPoint &p, int32_t cols, int32_t rows);
    // A decimal integer; out is left as it was otherwise.
    static bool read_Int(const QString &v, int32_t &out);

    // The attributes of a set-up piece (cdnt, color, type) into a piece with c_pos, c_col and
    // c_type; those missing keep their values. Empty, or why they cannot be read (n: the
    // piece's number).
    template <class Stone>
    static QString read_StoneAttrs(const QXmlStreamAttributes &attrs, Stone &st, int32_t cols, int32_t rows,
                                   qsizetype n)
    {
        for (const QXmlStreamAttribute &a : attrs) {
            const QString an = a.name().toString().toLower(), v = a.value().toString();
            if ((an == QLatin1String("cdnt") && !read_Point(v, st.c_pos, cols, rows))
                || (an == QLatin1String("color") && !read_Int(v, st.c_col))
                || (an == QLatin1String("type") && !read_Int(v, st.c_type)))
                return QStringLiteral("set-up piece %1: unreadable %2 \"%3\"").arg(n).arg(an, v);
        }
        return QString();
    }
    // The attributes of a mark (mkpos, mkval) into a mark with mk_pos and mk_val, likewise;
    // point: what the game calls a point in its messages.
    template <class Mark>
    static QString read_MarkAttrs(const QXmlStreamAttributes &attrs, Mark &mk, int32_t cols, int32_t rows, qsizetype n,
                                  const char *point)
    {
        for (const QXmlStreamAttribute &a : attrs) {
            const QString an = a.name().toString().toLower(), v = a.value().toString();
            if (an == QLatin1String("mkpos") && !read_Point(v, mk.mk_pos, cols, rows))
                return QStringLiteral("mark %1: unreadable %2 \"%3\"").arg(n).arg(QLatin1String(point), v);
            if (an == QLatin1String("mkval"))
                mk.mk_val = v;
        }
        return QString();
    }

    // Larger files are no records; they are refused before parsing.
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;
    // The bytes of a record file; false with why for a file that cannot be read, is too large
    // or too short to be a record.
    static bool read_FileBytes(const QString &path, QByteArray &bytes, QString &why);
    // The UTF-8 byte-order mark and the text, replacing the file only when complete.
    static bool write_File(const QString &path, const QString &text);
};

// Puts a record's text together; lines end with the given line end.
class TTenroQiPuXmlWriter
{
public:
    TTenroQiPuXmlWriter(int32_t kind, const QString &eol, TTenroQiPuXml::TextStyle style);

    void add_Header(const TTenroQiPuXml::ConstHeader &h);
    void add_Stone(const QPoint &pos, int32_t col, int32_t type);
    // value: the mark's character, escaped here.
    void add_Mark(const QPoint &pos, const QString &value);
    // The marks element is written even when no mark is.
    void keep_MarkList() { marks_Kept = true; }
    // more: the attributes after prev and next as they are written, with their leading blanks.
    void add_Step(const QPoint &src, const QPoint &dst, const QString &more, const QString &note);
    QString get_Text() const;

private:
    QString esc(const QString &v, bool attr) const { return TTenroQiPuXml::escape(v, attr, text_Style); }
    int32_t qp_Kind;
    QString eol;
    TTenroQiPuXml::TextStyle text_Style;
    QString header_Lines, stone_Lines, mark_Lines, step_Lines;
    bool marks_Kept = false;
};

// Walks a record's text. Nothing of the record is touched here: the callbacks collect aside,
// and the game takes what was read once the whole text has proved sound.
class TTenroQiPuXmlReader
{
public:
    // Takes the attributes of one piece, mark or move; an empty answer takes the element, any
    // other text says why the record is damaged.
    using TakeAttrs = std::function<QString(const QXmlStreamAttributes &)>;
    TakeAttrs on_Stone, on_Mark, on_Step;
    // The note of the move on_Step took last.
    std::function<void(const QString &)> on_StepNote;
    // The start of a list ("addst", "addmark" or "steplist"), for values carried from one
    // element to the next within it.
    std::function<void(const QString &list)> on_List;
    // 0 when the root's type is the record's own; else the code to fail with, and why.
    std::function<int32_t(const QString &kind, QString &why)> on_Kind;
    // How move notes and header texts read child elements.
    QXmlStreamReader::ReadElementTextBehaviour text_Mode = QXmlStreamReader::IncludeChildElements;

    // 1 when the whole text read; else -1 (not well-formed, or a callback refused an element)
    // or on_Kind's code, with why in get_Error.
    int32_t read(const QString &text);
    const QString &get_Error() const { return read_Error; }
    // Sets each field whose element the text held (the last one of a name); nothing after a
    // failed read.
    void take_Header(const TTenroQiPuXml::Header &fields) const;

private:
    std::array<std::optional<QString>, TTenroQiPuXml::HEADER_COUNT> header_Texts;
    QString read_Error;
};
