#include "CKZCCQiPu.h"
#include "CTenroQiPuXml.h"
#include "CTenroUtils.h"

namespace {
// Lines of a record end with a single carriage return.
const QString kEol = QStringLiteral("\r");
constexpr int32_t kKind = 1;

// Any two digits make a point, as other clients read them; a point off the board is kept and
// refused only where it would be used (the board skips such pieces and refuses such moves).
constexpr int32_t kAnyDigit = 10;

bool readPoint(const QString &v, QPoint &p)
{
    return TTenroQiPuXml::read_Point(v, p, kAnyDigit, kAnyDigit);
}

// The header texts of a record in the file's order: red plays as "white".
template <class Q> auto ccHeader(Q &q) -> std::array<decltype(&q.game_name), TTenroQiPuXml::HEADER_COUNT>
{
    return {&q.game_name, &q.game_datetime, &q.game_location, &q.game_alltime,    &q.game_steptime, &q.game_sectime,
            &q.game_red,  &q.game_redlevel, &q.game_black,    &q.game_blacklevel, &q.game_result,   &q.qp_note};
}
} // namespace

void TKZCCQiPu::initial_sgf()
{
    add_stones.clear();
    add_marks.clear();
    stone_id.clear();
    game_name.clear();
    game_datetime.clear();
    game_location.clear();
    game_alltime.clear();
    game_steptime.clear();
    game_sectime.clear();
    game_black.clear();
    game_blacklevel.clear();
    game_red.clear();
    game_redlevel.clear();
    game_result.clear();
    qp_note.clear();
    qipu_cont.clear();
}

void TKZCCQiPu::addLastStep(const CSCCMovPs *adstp)
{
    if (adstp)
        stone_id.append(CSCCMovPs(adstp));
}

void TKZCCQiPu::removeLastStep()
{
    if (!stone_id.isEmpty())
        stone_id.removeLast();
}

void TKZCCQiPu::set_QiPuRuleInfo(const TKZCChsGameRuleInfo *rf)
{
    if (!rf)
        return;
    game_name = QString::number(rf->game_type);
    game_alltime = QString::number(rf->time_base);
    game_steptime = QString::number(rf->time_step);
    game_sectime = QString::number(rf->time_sec);
}

void TKZCCQiPu::set_QiPuAttrInfo(const TKZCChsGameRuleInfo *rf, const QString &date, const QString &gmlc,
                                 const QString &gmrdnk, const QString &gmrdlv, const QString &gmbknk,
                                 const QString &gmbklv, const QString &gmovrst, const QString *qptxtnote)
{
    set_QiPuRuleInfo(rf);
    game_datetime = date;
    game_location = gmlc;
    game_red = gmrdnk;
    game_redlevel = gmrdlv;
    game_black = gmbknk;
    game_blacklevel = gmbklv;
    game_result = gmovrst;
    qp_note = qptxtnote ? *qptxtnote : QString();
}

void TKZCCQiPu::set_QiPuBaseInfo(const TKZCCQiPu *qpobj)
{
    if (!qpobj || qpobj == this)
        return;
    qipu_cont = qpobj->qipu_cont;
    game_name = qpobj->game_name;
    game_datetime = qpobj->game_datetime;
    game_location = qpobj->game_location;
    game_alltime = qpobj->game_alltime;
    game_steptime = qpobj->game_steptime;
    game_sectime = qpobj->game_sectime;
    game_black = qpobj->game_black;
    game_blacklevel = qpobj->game_blacklevel;
    game_red = qpobj->game_red;
    game_redlevel = qpobj->game_redlevel;
    game_result = qpobj->game_result;
    qp_note = qpobj->qp_note;
}

void TKZCCQiPu::set_QiPuAttrInfo(const TKZCCQiPu *qpobj)
{
    if (!qpobj || qpobj == this)
        return;
    set_QiPuBaseInfo(qpobj);
    add_stones = qpobj->add_stones;
    add_marks = qpobj->add_marks;
    stone_id = qpobj->stone_id;
}

void TKZCCQiPu::set_AddStList(const KZCCStoneList *alst)
{
    add_stones = alst ? *alst : KZCCStoneList();
}

void TKZCCQiPu::set_AddMarkList(const QList<KZCC_MARK> *alst)
{
    add_marks = alst ? *alst : QList<KZCC_MARK>();
}

void TKZCCQiPu::set_StepList(const KZCCMovPsList *alst)
{
    stone_id = alst ? *alst : KZCCMovPsList();
}

// ---- record text ----

QString TKZCCQiPu::get_SaveQiPuString() const
{
    TTenroQiPuXmlWriter w(kKind, kEol, TTenroQiPuXml::TextStyle::Drop);
    w.add_Header(ccHeader(*this));
    for (const CSCCStone &st : add_stones)
        w.add_Stone(st.c_pos, st.c_col, st.c_type);
    // Marks without text are not written; nor is the element when no mark is left.
    for (const KZCC_MARK &mk : add_marks) {
        const QString v = TTenroQiPuXml::first_Char(TTenroQiPuXml::xml_Chars(mk.mk_val));
        if (!v.isEmpty())
            w.add_Mark(mk.mk_pos, v);
    }
    for (const CSCCMovPs &mv : stone_id)
        w.add_Step(mv.src_pos, mv.dst_pos, QString(), mv.stp_note);
    return w.get_Text();
}

int32_t TKZCCQiPu::loadFromString(const QString &filecont, bool fromfile)
{
    load_error.clear();
    // Everything is read aside first, so that a damaged text changes nothing.
    KZCCStoneList stones;
    QList<KZCC_MARK> marks;
    KZCCMovPsList moves;
    // An attribute missing on a mark keeps the value of the mark before it in its list.
    KZCC_MARK mk;
    CSCCMovPs mv;

    TTenroQiPuXmlReader xml;
    xml.on_List = [&mk](const QString &) {
        mk = KZCC_MARK();
        mk.mk_pos = QPoint(0, 0);
    };
    xml.on_Kind = [](const QString &kind, QString &why) {
        if (kind == QLatin1String("2")) {
            why = QStringLiteral("an international-chess record");
            return -2;
        }
        if (kind != QLatin1String("1")) {
            why = QStringLiteral("not a Chinese-chess record (type \"%1\")").arg(kind);
            return -3;
        }
        return 0;
    };
    xml.on_Stone = [&stones](const QXmlStreamAttributes &attrs) {
        CSCCStone st;
        const QString why = TTenroQiPuXml::read_StoneAttrs(attrs, st, kAnyDigit, kAnyDigit, stones.size() + 1);
        if (!why.isEmpty())
            return why;
        // Kept as written (setting up the board skips a piece of no known colour or kind); one
        // without a point could not be written again.
        if (st.c_pos.x() < 0)
            return QStringLiteral("set-up piece %1: no point").arg(stones.size() + 1);
        stones.append(st);
        return QString();
    };
    xml.on_Mark = [&marks, &mk](const QXmlStreamAttributes &attrs) {
        const QString why = TTenroQiPuXml::read_MarkAttrs(attrs, mk, kAnyDigit, kAnyDigit, marks.size() + 1, "point");
        if (why.isEmpty())
            marks.append(mk);
        return why;
    };
    xml.on_Step = [&moves, &mv](const QXmlStreamAttributes &attrs) {
        mv = CSCCMovPs();
        for (const QXmlStreamAttribute &a : attrs) {
            const QString an = a.name().toString().toLower(), v = a.value().toString();
            if ((an == QLatin1String("prev") && !readPoint(v, mv.src_pos))
                || (an == QLatin1String("next") && !readPoint(v, mv.dst_pos)))
                return QStringLiteral("move %1: unreadable point %2 \"%3\"").arg(moves.size() + 1).arg(an, v);
        }
        // A point off the board is kept (playing the record stops there); a missing one could not
        // be written again.
        if (mv.src_pos.x() < 0 || mv.dst_pos.x() < 0)
            return QStringLiteral("move %1: no source or target point").arg(moves.size() + 1);
        return QString();
    };
    xml.on_StepNote = [&moves, &mv](const QString &note) {
        mv.stp_note = note;
        moves.append(mv);
    };
    const int32_t r = xml.read(filecont);
    if (r != 1) {
        load_error = xml.get_Error();
        return r;
    }

    if (!fromfile)
        initial_sgf();
    qipu_cont = filecont;
    xml.take_Header(ccHeader(*this));
    add_stones += stones;
    add_marks += marks;
    stone_id += moves;
    return 1;
}

bool TKZCCQiPu::decode_FileBytes(const QByteArray &bytes, QString &text)
{
    return TTenroUtils::decode_FileText(bytes, text);
}

int32_t TKZCCQiPu::loadFromFile(const QString &filname)
{
    load_error.clear();
    QByteArray bytes;
    if (!TTenroQiPuXml::read_FileBytes(filname, bytes, load_error))
        return -1;
    QString text;
    if (!decode_FileBytes(bytes, text)) {
        load_error = QStringLiteral("%1 holds bytes that are not text").arg(filname);
        return -1;
    }
    TKZCCQiPu probe;
    if (probe.loadFromString(text, true) != 1) {
        load_error = QStringLiteral("%1: %2").arg(filname, probe.load_error);
        return -1;
    }
    initial_sgf();
    set_QiPuAttrInfo(&probe);
    return 1;
}

bool TKZCCQiPu::writeRecordFile(const QString &path) const
{
    return TTenroQiPuXml::write_File(path, get_SaveQiPuString());
}
