/*
 * Turns lesson actions on a board into the binary frames a recording stores, one frame per call.
 * The Go builders compose a typed object tree and serialize it through a single wrapper. The two
 * chess games share one set of helpers, told apart by a base added to the action code, and hand
 * text values with type codes to the request builder; only their initial state takes the tree
 * route. No state is kept between calls, so the order of frames comes from the caller, as do the
 * time marks except on initial states. Values are written as given, so callers must pass valid
 * ones.
 */
#include "CTenroRecdUtils.h"

#include "CTENRONETUtils.h"

namespace {

// These numbers are written into recordings, so changing one alters the meaning of every file
// already saved. The initial-state codes are not contiguous: 100 to 102, then 118.
enum : int {
    GO_INIA = 100,
    GO_INIB = 101,
    GO_INIC = 102,
    GO_STONE = 103,
    GO_MARK = 104,
    GO_CLRMARK = 105,
    GO_BACK = 106,
    GO_BACK5 = 107,
    GO_START = 108,
    GO_NEXT = 109,
    GO_NEXT5 = 110,
    GO_JUMP = 111,
    GO_RESIZE = 112,
    GO_LOADSGF = 113,
    GO_BGSTUDY = 114,
    GO_OVSTUDY = 115,
    GO_CLRBOARD = 116,
    GO_SHOWTXT = 117,
    GO_INID = 118,
    GO_SMCDGM = 121,
};

// Offsets of the Chinese-chess actions; chess adds 1000.
enum : int {
    // An offset gets its base only when a frame is built: XQ_GOBACK becomes 1011 for Chinese chess
    // and 2011 for chess. A new action needs one entry here and serves both games.
    XQ_INI = 0,
    XQ_CLRBOARD = 1,
    XQ_SETMDCBD = 2,
    XQ_ADDSTONE = 3,
    XQ_ADDMARK = 4,
    XQ_SETCBDPLAY = 5,
    XQ_SETNBDPLAY = 6,
    XQ_LOADQP = 7,
    XQ_GONEXT = 8,
    XQ_GONEXT5 = 9,
    XQ_GOEND = 10,
    XQ_GOBACK = 11,
    XQ_GOBACK5 = 12,
    XQ_GOSTART = 13,
    XQ_PYSTEP = 14,
    XQ_CLRMARK = 15,
    XQ_BGSTUDY = 16,
    XQ_OVSTUDY = 17,
    XQ_SHOWTXT = 18,
    XQ_SMCDGM = 19,
};
// Offsets must stay below 1000, or a Chinese-chess code would run into the chess range.
constexpr int CC_BASE = 1000;
constexpr int IC_BASE = 2000;
// Initial states of the two chess games stand before the first tick.
constexpr qint32 XQ_INI_MARK = -1;

// Final step for every frame built from an object tree. It takes over the body, puts the time mark
// and action code with it and returns the serialized bytes, so the caller has nothing left to
// release.
QByteArray go_Frame(qint32 tmmark, int code, std::unique_ptr<TTENRONETSERObject> body)
{
    return ser_Message(tmmark, code, std::move(body))->create_NETMessage();
}

// Writes each stone as colour, x, y: a black stone at 3,15 becomes (1, 3, 15). The single-stone
// action puts the colour last, so the two layouts can't be swapped. An empty list still gives a
// sequence, which keeps the fields after it in their places.
std::unique_ptr<TTENRONETSERSequenceObject> go_Stones(const QList<TRecdGoStone> &lst)
{
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TRecdGoStone &s : lst)
        seq->add(ser_Seq(ser_Int(s.stcol), ser_Int(s.posx), ser_Int(s.posy)));
    return seq;
}

// The mark character comes first here, as a one-character string, while the single-mark action
// puts it last.
std::unique_ptr<TTENRONETSERSequenceObject> go_Marks(const QList<TRecdGoMark> &lst)
{
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TRecdGoMark &m : lst)
        seq->add(ser_Seq(ser_Str(QString(m.mkchr)), ser_Int(m.posx), ser_Int(m.posy)));
    return seq;
}

// Position comes before colour and type, the reverse of the Go stone items but the same order as
// the chess add-stone action.
std::unique_ptr<TTENRONETSERSequenceObject> xq_Pieces(const QList<TRecdPiece> &lst)
{
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TRecdPiece &p : lst)
        seq->add(ser_Seq(ser_Int(p.posx), ser_Int(p.posy), ser_Int(p.stcol), ser_Int(p.sttype)));
    return seq;
}

// Unlike a Go mark, the mark here is a whole string and may be longer than one character. Text, x,
// y is also the order of the single add-mark action.
std::unique_ptr<TTENRONETSERSequenceObject> xq_Marks(const QList<TRecdMark> &lst)
{
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TRecdMark &m : lst)
        seq->add(ser_Seq(ser_Str(m.admk), ser_Int(m.posx), ser_Int(m.posy)));
    return seq;
}

// The item length depends on the game: 4,1 to 4,3 gives (4, 1, 4, 3) without promotion and (4, 1,
// 4, 3, 0) with it when bgchg is 0.
std::unique_ptr<TTENRONETSERSequenceObject> xq_Moves(const QList<TRecdMove> &lst, bool withpromo)
{
    auto seq = std::make_unique<TTENRONETSERSequenceObject>();
    for (const TRecdMove &m : lst) {
        auto item = ser_Seq(ser_Int(m.srcx), ser_Int(m.srcy), ser_Int(m.dstx), ser_Int(m.dsty));
        // Without the flag a bgchg set in the list is silently left out, so the four-field shape
        // holds whatever the caller filled in.
        if (withpromo)
            item->add(ser_Int(m.bgchg));
        // The item is given away here, so any further field has to be added before this line.
        seq->add(std::move(item));
    }
    return seq;
}

QByteArray xq_Ini(int base, qint32 rmmode, const QString &qpinfo, qint32 nowstpidx, const QList<TRecdPiece> &addst,
                  const QList<TRecdMark> &admk, const QList<TRecdMove> &play, const QList<TRecdMove> &stdy,
                  const QList<TRecdMark> &stdymk)
{
    // The base doubles as the game switch: only chess moves carry the promotion field, in the
    // played and the study list alike.
    const bool promo = base == IC_BASE;
    // Eight fields in fixed order, with empty lists kept as empty sequences. The played and study
    // moves have the same type, so the compiler won't notice if they are exchanged. The time mark
    // is -1, where the Go initial states use 0.
    return go_Frame(XQ_INI_MARK, base + XQ_INI,
                    ser_Seq(ser_Int(rmmode), ser_Str(qpinfo), ser_Int(nowstpidx), xq_Pieces(addst), xq_Marks(admk),
                            xq_Moves(play, promo), xq_Moves(stdy, promo), xq_Marks(stdymk)));
}

// The chess games build through the request builder: every value as text with its type code.
QByteArray xq_Zero(int base, int act, qint32 tmmark)
{
    return TTENRONETUtils::crt_NormMsg(tmmark, base + act, QStringLiteral("0"), NET_VT_INTEGER);
}

// For actions with one number, such as the step actions. The value travels as decimal text and the
// type code marks it as an integer; a negative value keeps its sign.
QByteArray xq_Int(int base, int act, qint32 tmmark, qint32 val)
{
    return TTENRONETUtils::crt_NormMsg(tmmark, base + act, QString::number(val), NET_VT_INTEGER);
}

// For actions whose only argument is free text; the string is handed on unchanged, also when
// empty.
QByteArray xq_Str(int base, int act, qint32 tmmark, const QString &val)
{
    return TTENRONETUtils::crt_NormMsg(tmmark, base + act, val, NET_VT_STRING);
}

// For actions made of integers only. The order of the list is the order of the fields in the
// frame.
QByteArray xq_Ints(int base, int act, qint32 tmmark, std::initializer_list<qint32> vals)
{
    QStringList txt;
    QList<int> types;
    // Both lists grow together, so each value has its type at the same index: {4, 9, 1, 2} gives
    // four texts and four integer codes.
    for (qint32 v : vals) {
        txt.append(QString::number(v));
        types.append(NET_VT_INTEGER);
    }
    return TTENRONETUtils::crt_NormMsg(tmmark, base + act, txt, types);
}

// Needs its own helper because the field types are mixed. The text goes first in the frame
// although it is the last parameter, and the type list must follow the same order.
QByteArray xq_Mark(int base, qint32 tmmark, qint32 posx, qint32 posy, const QString &admk)
{
    return TTENRONETUtils::crt_NormMsg(tmmark, base + XQ_ADDMARK, {admk, QString::number(posx), QString::number(posy)},
                                       {NET_VT_STRING, NET_VT_INTEGER, NET_VT_INTEGER});
}

QByteArray xq_Dgm(int base, qint32 tmmark, const QStringList &fields)
{
    // The parentheses matter: they make one string code per field, seven for a diagram. Braces
    // would ask for a list of two items instead.
    return TTENRONETUtils::crt_NormMsg(tmmark, base + XQ_SMCDGM, fields, QList<int>(fields.size(), NET_VT_STRING));
}

} // namespace

// ---- Go ----

QByteArray TTenroRecdUtils::crtMsgBts_IniA(qint32 bdsize, const QList<TRecdGoStone> &strecd,
                                           const QList<TRecdGoMark> &mkrecd)
{
    // Initial state given by board size plus stones and marks, stamped 0.
    return go_Frame(0, GO_INIA, ser_Seq(ser_Int(bdsize), go_Stones(strecd), go_Marks(mkrecd)));
}

QByteArray TTenroRecdUtils::crtMsgBts_IniB(const QString &sgfstring, qint32 stdidx)
{
    // Initial state given by a game text and an index into it, with no board size field.
    return go_Frame(0, GO_INIB, ser_Seq(ser_Str(sgfstring), ser_Int(stdidx)));
}

QByteArray TTenroRecdUtils::crtMsgBts_IniC(const QString &sgfstring, qint32 stdidx, const QList<TRecdGoStone> &strecd,
                                           const QList<TRecdGoMark> &mkrecd)
{
    // Starts with the same two fields as IniB, then adds the stones and marks that IniA carries
    // after its board size.
    return go_Frame(0, GO_INIC, ser_Seq(ser_Str(sgfstring), ser_Int(stdidx), go_Stones(strecd), go_Marks(mkrecd)));
}

QByteArray TTenroRecdUtils::crtMsgBts_IniD(qint32 bdsize, const QList<TRecdGoStone> &strecd,
                                           const QList<TRecdGoStone> &stdystlist, const QList<TRecdGoMark> &mkrecd,
                                           const QList<TRecdGoMark> &stdymklist)
{
    // Groups by kind: both stone lists, then both mark lists, the study list second each time.
    // Paired lists share a type, so a mix-up would compile.
    return go_Frame(
        0, GO_INID,
        ser_Seq(ser_Int(bdsize), go_Stones(strecd), go_Stones(stdystlist), go_Marks(mkrecd), go_Marks(stdymklist)));
}

QByteArray TTenroRecdUtils::crtMsgBts_GoStone(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol)
{
    // Colour last, unlike the stone items of the initial states.
    return go_Frame(tmmark, GO_STONE, ser_Seq(ser_Int(posx), ser_Int(posy), ser_Int(stcol)));
}

QByteArray TTenroRecdUtils::crtMsgBts_GoMark(qint32 tmmark, qint32 posx, qint32 posy, QChar mkchr)
{
    return go_Frame(tmmark, GO_MARK, ser_Seq(ser_Int(posx), ser_Int(posy), ser_Str(QString(mkchr))));
}

// This and the other Go actions without arguments carry a null object as body, so the action code
// alone tells them apart. The chess counterparts send the integer 0 instead.
QByteArray TTenroRecdUtils::crtMsgBts_ClrMark(qint32 tmmark)
{
    return go_Frame(tmmark, GO_CLRMARK, ser_Null());
}
QByteArray TTenroRecdUtils::crtMsgBts_GoBack(qint32 tmmark)
{
    return go_Frame(tmmark, GO_BACK, ser_Null());
}
// The frame holds no step count; the five is expressed only by the code, as it is for GoNext5.
QByteArray TTenroRecdUtils::crtMsgBts_GoBack5(qint32 tmmark)
{
    return go_Frame(tmmark, GO_BACK5, ser_Null());
}
QByteArray TTenroRecdUtils::crtMsgBts_GoStart(qint32 tmmark)
{
    return go_Frame(tmmark, GO_START, ser_Null());
}
QByteArray TTenroRecdUtils::crtMsgBts_GoNext(qint32 tmmark)
{
    return go_Frame(tmmark, GO_NEXT, ser_Null());
}
QByteArray TTenroRecdUtils::crtMsgBts_GoNext5(qint32 tmmark)
{
    return go_Frame(tmmark, GO_NEXT5, ser_Null());
}
QByteArray TTenroRecdUtils::crtMsgBts_GoBeginStudy(qint32 tmmark)
{
    return go_Frame(tmmark, GO_BGSTUDY, ser_Null());
}
QByteArray TTenroRecdUtils::crtMsgBts_GoEndStudy(qint32 tmmark)
{
    return go_Frame(tmmark, GO_OVSTUDY, ser_Null());
}
QByteArray TTenroRecdUtils::crtMsgBts_GoClrBoard(qint32 tmmark)
{
    return go_Frame(tmmark, GO_CLRBOARD, ser_Null());
}

QByteArray TTenroRecdUtils::crtMsgBts_GoJump(qint32 tmmark, qint32 stidx)
{
    // The body is the bare integer, not a sequence of one item; the board resize action has the
    // same shape.
    return go_Frame(tmmark, GO_JUMP, ser_Int(stidx));
}

QByteArray TTenroRecdUtils::crtMsgBts_ReSizeBd(qint32 tmmark, qint32 bdsz)
{
    return go_Frame(tmmark, GO_RESIZE, ser_Int(bdsz));
}

QByteArray TTenroRecdUtils::crtMsgBts_LoadSGF(qint32 tmmark, const QString &sgfstr)
{
    return go_Frame(tmmark, GO_LOADSGF, ser_Str(sgfstr));
}

QByteArray TTenroRecdUtils::crtMsgBts_ShowTxt(qint32 tmmark, const QString &msgtxt)
{
    return go_Frame(tmmark, GO_SHOWTXT, ser_Str(msgtxt));
}

QByteArray TTenroRecdUtils::crtMsgBts_GO_SmcDgm(qint32 tmmark, const QString &smid, const QString &smusid,
                                                const QString &smqpinfo, const QString &smadmkinfo,
                                                const QString &smnote, const QString &smusnick,
                                                const QString &smuslevstr)
{
    // Seven strings in parameter order, the same fields the chess diagram actions send. All have
    // one type, so a changed order would go unnoticed by the compiler.
    return go_Frame(tmmark, GO_SMCDGM,
                    ser_Seq(ser_Str(smid), ser_Str(smusid), ser_Str(smqpinfo), ser_Str(smadmkinfo), ser_Str(smnote),
                            ser_Str(smusnick), ser_Str(smuslevstr)));
}

// ---- Chinese chess and chess ----

#define TENRO_XQ_ZERO(NAME, ACT)                                                                                       \
    QByteArray TTenroRecdUtils::crtMB_CC_##NAME(qint32 tmmark)                                                         \
    {                                                                                                                  \
        return xq_Zero(CC_BASE, ACT, tmmark);                                                                          \
    }                                                                                                                  \
    QByteArray TTenroRecdUtils::crtMB_IC_##NAME(qint32 tmmark)                                                         \
    {                                                                                                                  \
        return xq_Zero(IC_BASE, ACT, tmmark);                                                                          \
    }
// Chess step actions carry the step index, whereas the Go back, start and next actions carry
// nothing. One use defines the function for both games, which keeps their layouts equal.
#define TENRO_XQ_STEP(NAME, ACT)                                                                                       \
    QByteArray TTenroRecdUtils::crtMB_CC_##NAME(qint32 tmmark, qint32 nowstepidx)                                      \
    {                                                                                                                  \
        return xq_Int(CC_BASE, ACT, tmmark, nowstepidx);                                                               \
    }                                                                                                                  \
    QByteArray TTenroRecdUtils::crtMB_IC_##NAME(qint32 tmmark, qint32 nowstepidx)                                      \
    {                                                                                                                  \
        return xq_Int(IC_BASE, ACT, tmmark, nowstepidx);                                                               \
    }

// The first argument is pasted into the function names and must match the header's declarations;
// the second picks the offset. For example, the GOBACK line defines crtMB_CC_GOBACK with code 1011
// and crtMB_IC_GOBACK with code 2011.
TENRO_XQ_ZERO(CLRBOARD, XQ_CLRBOARD)
TENRO_XQ_ZERO(SETMDCBD, XQ_SETMDCBD)
TENRO_XQ_ZERO(SETCBDPLAY, XQ_SETCBDPLAY)
TENRO_XQ_ZERO(SETNBDPLAY, XQ_SETNBDPLAY)
TENRO_XQ_ZERO(CLRMARK, XQ_CLRMARK)
TENRO_XQ_ZERO(BGSTUDY, XQ_BGSTUDY)
TENRO_XQ_ZERO(OVSTUDY, XQ_OVSTUDY)
TENRO_XQ_STEP(GONEXT, XQ_GONEXT)
TENRO_XQ_STEP(GONEXT5, XQ_GONEXT5)
TENRO_XQ_STEP(GOEND, XQ_GOEND)
TENRO_XQ_STEP(GOBACK, XQ_GOBACK)
TENRO_XQ_STEP(GOBACK5, XQ_GOBACK5)
TENRO_XQ_STEP(GOSTART, XQ_GOSTART)

QByteArray TTenroRecdUtils::crtMB_CC_INI(qint32 rmmode, const QString &qpinfo, qint32 nowstpidx,
                                         const QList<TRecdPiece> &addstlist, const QList<TRecdMark> &admklist,
                                         const QList<TRecdMove> &stplaymvlist, const QList<TRecdMove> &ststdymvlist,
                                         const QList<TRecdMark> &stdymklist)
{
    // With this base the moves are written with four fields each, so their bgchg values don't
    // reach the frame.
    return xq_Ini(CC_BASE, rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
}

QByteArray TTenroRecdUtils::crtMB_IC_INI(qint32 rmmode, const QString &qpinfo, qint32 nowstpidx,
                                         const QList<TRecdPiece> &addstlist, const QList<TRecdMark> &admklist,
                                         const QList<TRecdMove> &stplaymvlist, const QList<TRecdMove> &ststdymvlist,
                                         const QList<TRecdMark> &stdymklist)
{
    // The chess base makes every move in both lists five fields long.
    return xq_Ini(IC_BASE, rmmode, qpinfo, nowstpidx, addstlist, admklist, stplaymvlist, ststdymvlist, stdymklist);
}

QByteArray TTenroRecdUtils::crtMB_CC_ADDSTONE(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype)
{
    return xq_Ints(CC_BASE, XQ_ADDSTONE, tmmark, {posx, posy, stcol, sttype});
}

QByteArray TTenroRecdUtils::crtMB_IC_ADDSTONE(qint32 tmmark, qint32 posx, qint32 posy, qint32 stcol, qint32 sttype)
{
    return xq_Ints(IC_BASE, XQ_ADDSTONE, tmmark, {posx, posy, stcol, sttype});
}

QByteArray TTenroRecdUtils::crtMB_CC_ADDMARK(qint32 tmmark, qint32 posx, qint32 posy, const QString &admk)
{
    return xq_Mark(CC_BASE, tmmark, posx, posy, admk);
}

QByteArray TTenroRecdUtils::crtMB_IC_ADDMARK(qint32 tmmark, qint32 posx, qint32 posy, const QString &admk)
{
    return xq_Mark(IC_BASE, tmmark, posx, posy, admk);
}

QByteArray TTenroRecdUtils::crtMB_CC_LOADQP(qint32 tmmark, const QString &qpstr)
{
    return xq_Str(CC_BASE, XQ_LOADQP, tmmark, qpstr);
}

QByteArray TTenroRecdUtils::crtMB_IC_LOADQP(qint32 tmmark, const QString &qpstr)
{
    return xq_Str(IC_BASE, XQ_LOADQP, tmmark, qpstr);
}

QByteArray TTenroRecdUtils::crtMB_CC_SHOWTXT(qint32 tmmark, const QString &msgtxt)
{
    return xq_Str(CC_BASE, XQ_SHOWTXT, tmmark, msgtxt);
}

QByteArray TTenroRecdUtils::crtMB_IC_SHOWTXT(qint32 tmmark, const QString &msgtxt)
{
    return xq_Str(IC_BASE, XQ_SHOWTXT, tmmark, msgtxt);
}

QByteArray TTenroRecdUtils::crtMB_CC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty)
{
    // Source square first, then destination, matching the move items of the initial state.
    return xq_Ints(CC_BASE, XQ_PYSTEP, tmmark, {srcx, srcy, dstx, dsty});
}

QByteArray TTenroRecdUtils::crtMB_IC_PYSTEP(qint32 tmmark, qint32 srcx, qint32 srcy, qint32 dstx, qint32 dsty,
                                            qint32 bgchg)
{
    // The promotion value is written for every chess step, 0 included, so the frame always has
    // five values.
    return xq_Ints(IC_BASE, XQ_PYSTEP, tmmark, {srcx, srcy, dstx, dsty, bgchg});
}

QByteArray TTenroRecdUtils::crtMsgBts_CC_SmcDgm(qint32 tmmark, const QString &smid, const QString &smusid,
                                                const QString &smqpinfo, const QString &smadmkinfo,
                                                const QString &smnote, const QString &smusnick,
                                                const QString &smuslevstr)
{
    // The order inside the braces is the field order of the frame, sent with code 1019.
    return xq_Dgm(CC_BASE, tmmark, {smid, smusid, smqpinfo, smadmkinfo, smnote, smusnick, smuslevstr});
}

QByteArray TTenroRecdUtils::crtMsgBts_IC_SmcDgm(qint32 tmmark, const QString &smid, const QString &smusid,
                                                const QString &smqpinfo, const QString &smadmkinfo,
                                                const QString &smnote, const QString &smusnick,
                                                const QString &smuslevstr)
{
    // Same seven fields as the Chinese-chess diagram, with code 2019; change both together to keep
    // the shared layout.
    return xq_Dgm(IC_BASE, tmmark, {smid, smusid, smqpinfo, smadmkinfo, smnote, smusnick, smuslevstr});
}
