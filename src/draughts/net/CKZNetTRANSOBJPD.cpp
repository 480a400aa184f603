/*
 * Maps draughts message numbers to wire layouts and to the receiver call that takes the decoded
 * values. A lookup by request id or by received head returns a row of one constant table; the
 * row's layout tells the codec what to expect, and its function pointer unpacks the decoded values
 * by position. Layout letters and the indexes used in the call have to be changed together,
 * because the compiler does not check one against the other. The table keeps no receiver; that is
 * looked up at the moment a message is handed on.
 */
#include "CKZNetTRANSOBJPD.h"
#include "IPDRooms.h"
#include "IPDTrsRecv.h"

#include "CKZPDGmRuleIf.h"

// One row per message class: name; request id, wire head and layout of the request; wire head
// and layout of the received message and the handler call with the decoded values in the
// handler's order.

namespace pdnet_table {

// The index is not checked: it must be below the length of the row's layout, which is the size
// decode gives the vector. Reading a position as another kind than its letter still compiles and
// yields that field's default, here 0.
int32_t I(const TPDVals &v, int k)
{
    return v[size_t(k)].i;
}
// The reference points into the vector, which receive destroys once the handler has returned, so a
// receiver that needs the text later has to copy it.
const QString &S(const TPDVals &v, int k)
{
    return v[size_t(k)].s;
}
bool B(const TPDVals &v, int k)
{
    return v[size_t(k)].b;
}
const QStringList &L(const TPDVals &v, int k)
{
    return v[size_t(k)].list;
}
const TKZQXNGmConsule &C(const TPDVals &v, int k)
{
    return v[size_t(k)].cs;
}

// Asked anew for each message rather than stored in the table, so a receiver set or replaced at
// run time takes effect with the next message.
IPDTrsRecv *to()
{
    return pdTrsRecv();
}

// The draughts rule record of a received consultation record.
TKZPDGmRuleIf rule(const TPDVals &v, int k)
{
    // The pointer goes to the record inside the vector, which outlives the handler call that uses
    // the result.
    return TKZPDGmRuleIf(&C(v, k));
}

// The indexes follow the 31 letters of the layout under head 42000, positions 0 to 30. For
// example, letter 23 is S and becomes winscr, and letter 24 is B and becomes isaddgm; a letter
// inserted in the layout shifts the indexes after it.
TPDCntGmPlayInfo cnt_Play(const TPDVals &v)
{
    TPDCntGmPlayInfo f;
    f.rmid = I(v, 0);
    f.cntid = S(v, 1);
    f.gmid = S(v, 2);
    f.us1id = S(v, 3);
    f.us1nick = S(v, 4);
    f.us1lev = I(v, 5);
    f.us1score = I(v, 6);
    f.us2id = S(v, 7);
    f.us2nick = S(v, 8);
    f.us2lev = I(v, 9);
    f.us2score = I(v, 10);
    f.us1isfst = B(v, 11);
    f.us1isdsnet = B(v, 12);
    f.us2isdsnet = B(v, 13);
    f.us1lftm = I(v, 14);
    f.us2lftm = I(v, 15);
    f.us1dsct = I(v, 16);
    f.us2dsct = I(v, 17);
    f.us1apstct = I(v, 18);
    f.us2apstct = I(v, 19);
    f.actvus = I(v, 20);
    f.gmstus = I(v, 21);
    f.gmwiner = I(v, 22);
    f.winscr = S(v, 23);
    f.isaddgm = B(v, 24);
    f.stmall = I(v, 25);
    f.stmstp = I(v, 26);
    f.stmsnd = I(v, 27);
    f.stmcut = I(v, 28);
    f.strec = L(v, 29);
    f.uslist = L(v, 30);
    return f;
}

// A lambda without captures converts to the plain function pointer of the row. The handler call is
// pasted after r->, and its commas sit inside its own parentheses, so the macro sees one argument.
// With no receiver set, the decoded message is dropped silently.
#define PD_CALL(body)                                                                                                  \
    [](const TPDVals &v) {                                                                                             \
        if (IPDTrsRecv *r = to())                                                                                      \
            r->body;                                                                                                   \
    }

// Request ids and wire heads are separate numberings that overlap: 40002 is the request id of
// TSAct_PD_GmAppRsp and also the received head of TSAct_PD_GmApply. TSAct_PD_GmConsult sends 14
// letters but receives the single letter C; both have the same shape on the wire, since a
// one-letter layout is the body itself.
const TPDMsgDecl kDecls[] = {
    // ---- normal games: sent and received
    {"TSAct_PD_GmApply", 40001, 40001, "S", 40002, "S", PD_CALL(dRec_NGm_ApplyGm(S(v, 0)))},
    {"TSAct_PD_GmAppRsp", 40002, 40003, "IS", 40004, "ISB", PD_CALL(dRec_NGm_ApplyGmRst(I(v, 0), S(v, 1), B(v, 2)))},
    {"TSAct_PD_GmTpSel", 40003, 40005, "IS", 0, nullptr, nullptr},
    {"TSAct_PD_GmConsult", 40004, 40010, "IIIIIIIIBBIIII", 40011, "C", PD_CALL(dRec_NGm_Consult(C(v, 0)))},
    {"TSAct_PD_GmCstRst", 40005, 40012, "II", 40013, "II", PD_CALL(dRec_NGm_ConsultRst(I(v, 0), I(v, 1)))},
    {"TSAct_PD_GmStCol", 40006, 40015, "IS", 0, nullptr, nullptr},
    {"TSAct_PD_GmGoStone", 40007, 40020, "ISIS", 40021, "ISIS",
     PD_CALL(dRec_NGm_GmMvStn(I(v, 0), S(v, 1), I(v, 2), S(v, 3)))},
    {"TSAct_PD_GmRegApp", 40008, 40025, "I", 40026, "IS", PD_CALL(dRec_NGm_RBackApplay(I(v, 0), S(v, 1)))},
    {"TSAct_PD_GmRegRsp", 40009, 40027, "IB", 40028, "ISB", PD_CALL(dRec_NGm_RBackRst(I(v, 0), S(v, 1), B(v, 2)))},
    {"TSAct_PD_GmStdOffApp", 40010, 40030, "I", 40031, "IS", PD_CALL(dRec_NGm_EquApplay(I(v, 0), S(v, 1)))},
    {"TSAct_PD_GmStdOffRsp", 40011, 40032, "IB", 40033, "ISB", PD_CALL(dRec_NGm_EquRst(I(v, 0), S(v, 1), B(v, 2)))},
    {"TSAct_PD_GmSurrender", 40012, 40040, "I", 0, nullptr, nullptr},
    {"TSAct_PD_GmTmOvFlow", 40013, 40041, "I", 0, nullptr, nullptr},
    {"TSAct_PD_GmSfWin", 40014, 40042, "I", 0, nullptr, nullptr},
    {"TSAct_PD_GmRuleSFl", 40015, 40043, "I", 0, nullptr, nullptr},
    {"TSAct_PD_GmRuleSEq", 40016, 40044, "I", 0, nullptr, nullptr},
    {"TSAct_PD_ReGmSQry", 40017, 40051, "IB", 40050, "ISI", PD_CALL(dRec_NGm_ReGmQry(I(v, 0), S(v, 1), I(v, 2)))},
    {"TSAct_PD_CrtNGmRm", 40018, 40100, "SBS", 40101, "I", PD_CALL(dRec_NGm_CrtNRm(I(v, 0)))},
    // ---- contest games: sent and received
    {"TSAct_PD_CtGmGoStn", 40020, 42001, "ISIS", 42002, "ISIS",
     PD_CALL(dRec_QXPDGm_GmMvStn(I(v, 0), S(v, 1), I(v, 2), S(v, 3)))},
    {"TSAct_PD_CtGmStdOffApp", 40021, 42003, "I", 42004, "IS", PD_CALL(dRec_QXPDGm_EquApplay(I(v, 0), S(v, 1)))},
    {"TSAct_PD_CtGmStdOffRsp", 40022, 42005, "IB", 42006, "ISB",
     PD_CALL(dRec_QXPDGm_EquRst(I(v, 0), S(v, 1), B(v, 2)))},
    {"TSAct_PD_CtGmTmOvFlow", 40023, 42007, "I", 0, nullptr, nullptr},
    {"TSAct_PD_CtGmSurrender", 40024, 42008, "I", 0, nullptr, nullptr},
    {"TSAct_PD_CtGmRuleSFl", 40025, 42009, "I", 0, nullptr, nullptr},
    {"TSAct_PD_CtGmSfWin", 40026, 42010, "I", 0, nullptr, nullptr},
    {"TSAct_PD_CtGmRuleSEq", 40027, 42011, "I", 0, nullptr, nullptr},
    // ---- received only
    {"TSAct_PD_CrtGmRm", 0, 0, nullptr, 40006, "IISS", PD_CALL(dRec_NGm_GmTypeRst(I(v, 0), I(v, 1), S(v, 2), S(v, 3)))},
    {"TSAct_PD_NGmStart", 0, 0, nullptr, 40016, "ISSC", PD_CALL(dRec_NGm_GmStart(I(v, 0), S(v, 1), S(v, 2), C(v, 3)))},
    {"TSAct_PD_GmOver", 0, 0, nullptr, 40045, "ISS", PD_CALL(dRec_NGm_GmOver(I(v, 0), S(v, 1), S(v, 2)))},
    {"TSAct_PD_ReGmFl", 0, 0, nullptr, 40052, "ISB", PD_CALL(dRec_NGm_ReGmNo(I(v, 0), S(v, 1), B(v, 2)))},
    {"TSAct_PD_GmCntnDsNet", 0, 0, nullptr, 40060, "IIISSBIICLL",
     PD_CALL(dRec_NGm_BkToGmSelf(I(v, 0), I(v, 1), I(v, 2), S(v, 3), S(v, 4), B(v, 5), I(v, 6), I(v, 7), rule(v, 8),
                                 L(v, 9), L(v, 10)))},
    {"TSAct_PD_GmCntnUsRBk", 0, 0, nullptr, 40061, "ISBBIIIII",
     PD_CALL(dRec_NGm_BkToGmOther(I(v, 0), S(v, 1), B(v, 2), B(v, 3), I(v, 4), I(v, 5), I(v, 6), I(v, 7), I(v, 8)))},
    {"TSAct_PD_CmToGmRm", 0, 0, nullptr, 40102, "IISSSSISIBIIISCLLL",
     PD_CALL(dRec_NGm_CToRm(I(v, 0), I(v, 1), S(v, 2), S(v, 3), S(v, 4), S(v, 5), I(v, 6), S(v, 7), I(v, 8), B(v, 9),
                            I(v, 10), I(v, 11), I(v, 12), S(v, 13), rule(v, 14), L(v, 15), L(v, 16), L(v, 17)))},
    {"TSAct_PD_CtGmToRm", 0, 0, nullptr, 42000, "ISSSSIISSIIBBBIIIIIIIIISBIIIILL",
     PD_CALL(dRec_QXPDGm_CmStRm(cnt_Play(v)))},
    {"TSAct_PD_CtGmOver", 0, 0, nullptr, 42012, "IIS", PD_CALL(dRec_QXPDGm_GmOver(I(v, 0), I(v, 1), S(v, 2)))},
    {"TSAct_PD_CtGmCntnUsRBk", 0, 0, nullptr, 42013, "ISBBIIIII",
     PD_CALL(dRec_QXPDGm_GmUsCmBk(I(v, 0), S(v, 1), B(v, 2), B(v, 3), I(v, 4), I(v, 5), I(v, 6), I(v, 7), I(v, 8)))},
};

#undef PD_CALL

// Stops the build when a row is added or removed without adjusting PD_MSG_COUNT.
static_assert(std::size(kDecls) == PD_MSG_COUNT, "one row per message class");

} // namespace pdnet_table

// The span views a constant static array, so row pointers taken from it stay valid while the
// program runs.
std::span<const TPDMsgDecl> pd_MsgDecls()
{
    return pdnet_table::kDecls;
}

// Returns null for an unknown request id, so callers must test the result.
const TPDMsgDecl *pd_FindSend(int trsid)
{
    // Receive-only rows carry id 0; without the first test a search for 0 would return
    // TSAct_PD_CrtGmRm, which has no send layout.
    for (const TPDMsgDecl &d : pd_MsgDecls())
        if (d.trsid && d.trsid == trsid)
            return &d;
    return nullptr;
}

const TPDMsgDecl *pd_FindRec(int head)
{
    // Send-only rows have head 0 and are skipped in the same way; otherwise 0 would find
    // TSAct_PD_GmTpSel, whose receive layout and call are null.
    for (const TPDMsgDecl &d : pd_MsgDecls())
        if (d.rchead && d.rchead == head)
            return &d;
    return nullptr;
}
