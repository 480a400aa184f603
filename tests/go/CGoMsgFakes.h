/*
 * Lets a test run Go message handling without real windows and then compare the calls it led to,
 * line by line. TGoRecTargets installs itself as the Go targets, owns the rooms and hall users a
 * test sets up, and answers lookups from them. TGoRecRoom implements the room interfaces of the
 * different Go kinds at once, so one object can serve as whichever room its type number says.
 * Actions on window, rooms and dialog are written as "op args" lines, while queries answer from
 * plain fields without a line. The rooms share the log of their TGoRecTargets, and a dialog writes
 * to the list it is given.
 */
#pragma once

#include "CFrameRecWnd.h"
#include "CTenroTrsBean.h"
#include "IGoGameRelay.h"
#include "IGoRoomRelay.h"
#include "IGoRooms.h"
#include "INetMainWnd.h"
#include "INetOut.h"
#include "IRoomRegistry.h"

#include "CTENROSEROBJ.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"
#include "CTenroUserOBJ.h"

#include <QStringList>
#include <QVariant>
#include <map>
#include <set>
#include <memory>
#include <vector>

// "op a b c" with Booleans as 1/0.
QString go_LogLine(const char *op, const QVariantList &args);

// One open room of any Go kind: the room type decides which calls the handler makes.
class TGoRecRoom : public IRoomFrame,
                   public IGoPlayRoom,
                   public IGoSchoolRoom,
                   public IGoCntGmRoom,
                   public IGoVRGmRoom,
                   public IGoBocRoom,
                   public IGoBocLkOnRoom,
                   public IGoBocMngRoom,
                   public IGoBocLkOnIni,
                   public IGoQPPcRoom,
                   public IGoSgfMakerRoom
{
public:
    // The log is borrowed and must outlive the room. The type given here is only the starting one,
    // as two of the calls below change it.
    TGoRecRoom(QStringList *log, int num, int type, int chstype) : m_Log(log), m_Num(num), m_Type(type), m_Chs(chstype)
    {
    }

    // Set by the test to choose what the room answers. With m_Throw on, each logged call throws
    // std::runtime_error instead of adding its line, which shows how the caller copes with a
    // failing room.
    bool m_InGaming = false, m_LkOnInGm = false, m_SelfPlay = false, m_Throw = false;
    // Borrowed, not owned: the user record has to live as long as the room may hand it out.
    const TTenroUserInfo *m_Owner = nullptr;

    // Gives the current type, so a caller that asks again after set_RMType_GMPlay or
    // set_RMType_GMLkOn gets 2 or 3 rather than the type the room was made with.
    int get_RoomType() const override { return m_Type; }
    int get_ChessType() const override { return m_Chs; }
    int get_RoomNum() const override { return m_Num; }
    void add_ChatMsg(const QString &msg) override { log("add_ChatMsg", {msg}); }
    // Leaves no line, so a test can't tell from the log whether this was called.
    void update_user(const TTenroUserInfo &) override { }

    bool is_InGaming() const override { return m_InGaming; }
    bool is_LkOnInGming() const override { return m_LkOnInGm; }
    void set_LkOnInGming(bool v) override
    {
        // Stored before logging, so is_LkOnInGming answers the new value even when m_Throw makes
        // the log call throw.
        m_LkOnInGm = v;
        log("set_LkOnInGming", {v});
    }
    const TTenroUserInfo *get_USER_ROOM() const override { return m_Owner; }
    // Only logged: get_USER_CHALLENGER goes on answering m_Rival, which a test sets directly or
    // add_user fills. A null user is written as "-".
    void set_USER_CHALLENGER(const TTenroUserInfo *u) override { log("set_USER_CHALLENGER", {u ? u->user_id : "-"}); }
    void dotm_ReContinueGameOther(int32_t a, int32_t b, int32_t c, int32_t d, const QString &o, const QString &l,
                                  const QString &t) override
    {
        log("dotm_ReContinueGameOther", {a, b, c, d, o, l, t});
    }
    void dotm_gmfail() override { log("dotm_gmfail", {}); }
    void dotm_gmtmoverflow(const QString &u, const QString &n) override { log("dotm_gmtmoverflow", {u, n}); }
    void net_LkOnGMNTMngLoss(int32_t r) override { log("net_LkOnGMNTMngLoss", {r}); }
    void game_to_NtMngJudge(int32_t r) override { log("game_to_NtMngJudge", {r}); }
    void dotrs_SomeOneDisConnect(const QString &u, const QString &n) override
    {
        log("dotrs_SomeOneDisConnect", {u, n});
    }
    // The diagram's content isn't logged, only that the call came; the relay's dts_RecSmcDgm
    // writes the fields out.
    void rec_UsScmDgm(const TKZHanvoSmcDgm &) override { log("rec_UsScmDgm", {}); }
    void set_RMType_GMLkOn() override
    {
        // The room really changes its type, so later decisions that depend on get_RoomType follow
        // the new one.
        m_Type = 3;
        log("set_RMType_GMLkOn", {});
    }
    // Only the flag reaches the log; a test that cares about the rule's values can't check them
    // through this line.
    void set_LkGMRule(const TTENROGameRuleInfo &, bool ini) override { log("set_LkGMRule", {ini}); }
    void set_UserListGMOrder() override { log("set_UserListGMOrder", {}); }
    void set_GmUsRmShowInfo(const QString &o, const QString &r, const QString &bk, const QString &wt, int32_t bl,
                            int32_t wl, bool ob) override
    {
        log("set_GmUsRmShowInfo", {o, r, bk, wt, bl, wl, ob});
    }
    // The second user of the room, borrowed like m_Owner. Null until add_user meets a room that
    // already has an owner, or until the test sets it.
    const TTenroUserInfo *m_Rival = nullptr;
    void set_USER_ROOM(const TTenroUserInfo *u) override
    {
        // Null is accepted and clears the owner, logged as "-". The next user given to add_user
        // then becomes the owner.
        m_Owner = u;
        log("set_USER_ROOM", {u ? u->user_id : "-"});
    }
    const TTenroUserInfo *get_USER_CHALLENGER() const override { return m_Rival; }
    void set_RMType_GMPlay() override
    {
        m_Type = 2;
        log("set_RMType_GMPlay", {});
    }
    void add_user(const TTenroUserInfo *u, bool ru) override
    {
        // The first user fills the empty owner place and each later one overwrites the rival:
        // adding A, B and C leaves A as owner and C as rival. Users aren't compared, so adding A
        // twice makes A both. Null changes neither place but is still logged.
        if (u && !m_Owner)
            m_Owner = u;
        else if (u)
            m_Rival = u;
        log("add_user", {u ? u->user_id : "-", ru});
    }
    // The names are joined with commas so that the list stays one argument of the line: users a
    // and b give "add_userList a,b". An empty list leaves a space after the name, which an
    // expected line must contain too.
    void add_userList(const QStringList &l) override { log("add_userList", {l.join(',')}); }
    void set_LKIniInfo(const TTENROGameRuleInfo &, const QList<TTenroStone> &st, const QStringList &l) override
    {
        // Stones are logged as a count and the rule is left out, so three stones and the users a
        // and b give "set_LKIniInfo 3 a,b".
        log("set_LKIniInfo", {int(st.size()), l.join(',')});
    }
    void set_LKIniTimeInfo(int32_t a, int32_t b, int32_t c, int32_t d) override
    {
        log("set_LKIniTimeInfo", {a, b, c, d});
    }
    void show_CminLkOnGmOver(const QString &bk, const QString &wt, int32_t bl, int32_t wl, const QString &w,
                             const QString &s) override
    {
        log("show_CminLkOnGmOver", {bk, wt, bl, wl, w, s});
    }
    void set_SaveSGFFile(const QString &r, bool f) override { log("set_SaveSGFFile", {r, f}); }
    void set_ToDiscuss(bool d) override { log("set_ToDiscuss", {d}); }
    void fupan_RecToOwnDiscuss(const QString &u) override { log("fupan_RecToOwnDiscuss", {u}); }
    void fupan_RecDSGoStart() override { log("fupan_RecDSGoStart", {}); }
    void fupan_RecDSGoJump(int32_t i) override { log("fupan_RecDSGoJump", {i}); }
    void fupan_RecDSToStudyPlay() override { log("fupan_RecDSToStudyPlay", {}); }
    void fupan_StoneList(const QList<TTenroStone> &st) override { log("fupan_StoneList", {int(st.size())}); }
    void fupan_MarkList(const QList<Stone_Mark> &mk) override { log("fupan_MarkList", {int(mk.size())}); }
    void set_CalTimerEnabled(bool e) override { log("set_CalTimerEnabled", {e}); }
    void dotm_ReContinueGameSelf(int32_t a, int32_t b, int32_t c, int32_t d, const QString &t, bool o, const QString &g,
                                 int32_t f, const TTENROGameRuleInfo &, const QList<TTenroStone> &st,
                                 const QStringList &l) override
    {
        // The values keep the order of the parameters, except that the rule is left out and the
        // stones shrink to their number.
        log("dotm_ReContinueGameSelf", {a, b, c, d, t, o, g, f, int(st.size()), l.join(',')});
    }

    void add_ChatMsgByUsid(const QString &u, const QString &m) override { log("add_ChatMsgByUsid", {u, m}); }
    // The "#" marks the overload that takes a message number. Without it the number 7 and the text
    // "7" would give the same line.
    void add_ChatMsgByUsid(const QString &u, int32_t id) override { log("add_ChatMsgByUsid#", {u, id}); }

    bool is_SelfPlayGming() const override { return m_SelfPlay; }
    void dts_RecChatMsg(const QString &u, const QString &m) override { log("dts_RecChatMsg", {u, m}); }
    // Marked with "#" for the same reason as add_ChatMsgByUsid: number and text overloads must
    // stay apart in the log.
    void dts_RecChatMsg(const QString &u, int32_t id) override { log("dts_RecChatMsg#", {u, id}); }
    void dts_SOneDisConnect(const QString &u, const QString &n) override { log("dts_SOneDisConnect", {u, n}); }
    void dts_RecGoStone(const QString &u, int32_t x, int32_t y, int32_t c, int32_t t, int32_t s) override
    {
        log("dts_RecGoStone", {u, x, y, c, t, s});
    }
    void dts_RecStdOff(const QString &u) override { log("dts_RecStdOff", {u}); }
    void dts_RecRspStdOff(const QString &u, bool a) override { log("dts_RecRspStdOff", {u, a}); }
    void dts_RecReqCalc(const QString &u) override { log("dts_RecReqCalc", {u}); }
    void dts_RecRspCalc(const QString &u, bool a) override { log("dts_RecRspCalc", {u, a}); }
    void gm_ContinuePlay() override { log("gm_ContinuePlay", {}); }
    void dts_markDead(int32_t x, int32_t y, bool n) override { log("dts_markDead", {x, y, n}); }
    void dts_markDBLive(int32_t x, int32_t y, bool n) override { log("dts_markDBLive", {x, y, n}); }
    void dts_RecCalcOver(const QString &u) override { log("dts_RecCalcOver", {u}); }
    void dts_RecCalcResult(const QString &w, const QString &s) override { log("dts_RecCalcResult", {w, s}); }
    void dts_RecGameOver(const QString &w, const QString &s) override { log("dts_RecGameOver", {w, s}); }
    void dts_GmUsComBack(const QString &u, bool d1, bool d2, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                         int32_t f, int32_t g) override
    {
        log("dts_GmUsComBack", {u, d1, d2, a, b, c, d, e, f, g});
    }

    void dts_RecIniGmNotRm(int32_t r, const QString &c, const QString &g, const QString &u1, const QString &n1,
                           int32_t l1, int32_t s1, const QString &u2, const QString &n2, int32_t l2, int32_t s2,
                           int32_t dw, bool ad, bool ag, const QStringList &l) override
    {
        log("dts_RecIniGmNotRm", {r, c, g, u1, n1, l1, s1, u2, n2, l2, s2, dw, ad, ag, l.join(',')});
    }
    void dts_RecIniGmPlayRm(const TGoCntGmPlayInfo &i) override
    {
        // Of the stones only the number is logged, while the user list is written out in full,
        // joined with commas.
        log("dts_RecIniGmPlayRm", {i.rmid, i.cntid, i.gmid, i.us1id, i.us2id, i.us1isfst, i.actvus, i.gmstus, i.stmcut,
                                   int(i.stids.size()), i.uslist.join(',')});
    }
    void set_BdSmBtnPos(bool b) override { log("set_BdSmBtnPos", {b}); }
    void ini_VRGmInfo(const QString &d) override { log("ini_VRGmInfo", {d}); }
    // Shares its name in the log with the overload that takes one string; the ten values written
    // here tell the two apart.
    void ini_VRGmInfo(const TGoVRGmIniInfo &i) override
    {
        log("ini_VRGmInfo", {i.bkname, i.wtname, i.gmname, i.lmtm, i.bkyet, i.gmstmod, i.qpsvd, i.aubocusid, i.wtsct,
                             int(i.strec.size())});
    }
    void dts_NRvGmInfo(bool ok) override { log("dts_NRvGmInfo", {ok}); }
    void dts_NRvGmStart(bool ok) override { log("dts_NRvGmStart", {ok}); }
    void dts_NRvGmOver(bool ok) override { log("dts_NRvGmOver", {ok}); }
    void dts_NRvSvSaveQP(bool ok) override { log("dts_NRvSvSaveQP", {ok}); }
    void dts_NRvAuthBocUser(const QString &u, int32_t r) override { log("dts_NRvAuthBocUser", {u, r}); }

    // Writes fifteen fields in a fixed order: black's name, face and level, white's the same, then
    // the game's own. Expected lines in tests depend on that order, so a field put in between
    // breaks them.
    void ntRc_GmInfoChg(const TENRO_GAMEINFO &gi) override;
    void ntRc_GmStart() override { log("ntRc_GmStart", {}); }
    void ntRc_GmGoSt(int32_t x, int32_t y, int32_t c, int32_t a, int32_t b, int32_t d, int32_t e) override
    {
        log("ntRc_GmGoSt", {x, y, c, a, b, d, e});
    }
    void ntRc_GmRegretOne() override { log("ntRc_GmRegretOne", {}); }
    void ntRc_GmPassOne() override { log("ntRc_GmPassOne", {}); }
    void ntRc_GmOver(const QString &r, const QString &o) override { log("ntRc_GmOver", {r, o}); }
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &) override { log("rec_ScmDgmByBoc", {}); }
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &) override { log("rec_ScmDgmByUser", {}); }

    void ntRc_BC_ChgMngMode(int32_t m, int32_t i) override { log("ntRc_BC_ChgMngMode", {m, i}); }
    void ntRc_BC_GoStone(int32_t x, int32_t y, int32_t c) override { log("ntRc_BC_GoStone", {x, y, c}); }
    // The mark's character goes into the line as text: A at 3, 4 gives "ntRc_BC_AddMark 3 4 A".
    void ntRc_BC_AddMark(int32_t x, int32_t y, QChar c) override { log("ntRc_BC_AddMark", {x, y, QString(c)}); }
    void ntRc_BC_ClrMark() override { log("ntRc_BC_ClrMark", {}); }
    void ntRc_BC_Pres(int32_t i) override { log("ntRc_BC_Pres", {i}); }
    void ntRc_BC_Pres5(int32_t i) override { log("ntRc_BC_Pres5", {i}); }
    void ntRc_BC_Start() override { log("ntRc_BC_Start", {}); }
    void ntRc_BC_Next(int32_t i) override { log("ntRc_BC_Next", {i}); }
    void ntRc_BC_Next5(int32_t i) override { log("ntRc_BC_Next5", {i}); }
    void ntRc_BC_End(int32_t i) override { log("ntRc_BC_End", {i}); }
    void ntRc_BC_ToNum(int32_t i) override { log("ntRc_BC_ToNum", {i}); }
    void ntRc_BC_extRmBocPause() override { log("ntRc_BC_extRmBocPause", {}); }
    void ntRc_BC_extRmBocOver() override { log("ntRc_BC_extRmBocOver", {}); }
    void ntRc_BC_UsCminCtnMng(const QString &u) override { log("ntRc_BC_UsCminCtnMng", {u}); }

    // Game records are logged by their length in QChars, here and in the other calls that take
    // one, which keeps lines short. Two different records of equal length therefore look the same
    // in the log.
    void dotrs_LoadServerSGFString(const QString &q) override { log("dotrs_LoadServerSGFString", {q.size()}); }
    // This overload and the next log under the same name but with different values: the fifth is
    // gm_road here and the step number st there, which also adds the user list and the manager's
    // data.
    void ini_FstSetInfo(int32_t rl, int32_t rm, const TENRO_GAMEINFO &gi, int32_t st, const QList<TTenroStone> &sr,
                        int32_t a, int32_t b, int32_t c, int32_t d, const QList<TKZHanvoSmcDgm> &dg) override
    {
        log("ini_FstSetInfo",
            {rl, rm, gi.bk_name, gi.gm_result, gi.gm_road, st, int(sr.size()), a, b, c, d, int(dg.size())});
    }
    void ini_FstSetInfo(int32_t rl, int32_t rm, const TENRO_GAMEINFO &gi, int32_t st, const QList<TTenroStone> &sr,
                        int32_t a, int32_t b, int32_t c, int32_t d, const QList<TKZHanvoSmcDgm> &dg,
                        const QStringList &l, const TGoBocMngInfo &m) override
    {
        // Stones, diagrams and the manager's two lists appear as counts; the user list is written
        // out. gm_road isn't among the values.
        log("ini_FstSetInfo",
            {rl, rm, gi.bk_name, gi.gm_result, st, int(sr.size()), a, b, c, d, int(dg.size()), l.join(','), m.bcmngid,
             m.bcmngmod, m.bcmngstidx, int(m.bcstlist.size()), int(m.mkrecd.size())});
    }
    void rec_QXGmQPListInfo(const QString &u, const QList<TenroSGF_Info> &l) override
    {
        // Only the number of entries is kept, so a test sees that the list arrived whole but not
        // what each entry holds.
        log("rec_QXGmQPListInfo", {u, int(l.size())});
    }
    void rec_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &l) override
    {
        log("rec_VRGmQPListInfo", {int(l.size())});
    }
    void rec_BocQPListInfo(const QList<TenroVRGmQPList_Info> &l) override { log("rec_BocQPListInfo", {int(l.size())}); }
    void rec_QXGmQPInfo(const QString &q) override { log("rec_QXGmQPInfo", {q.size()}); }
    void rec_VRGmQPInfo(const QString &q, const QList<TKZHanvoSmcDgm> &d) override
    {
        log("rec_VRGmQPInfo", {q.size(), int(d.size())});
    }
    void rec_BocQPInfo(const QString &q, const QList<TKZHanvoSmcDgm> &d) override
    {
        log("rec_BocQPInfo", {q.size(), int(d.size())});
    }
    void load_SingleServerSGF(const QString &q) override { log("load_SingleServerSGF", {q.size()}); }

private:
    // Puts "room", the number and a dot before the line, so room 5 writes "room5.gm_ContinuePlay".
    // That tells rooms apart from each other and from the window's own lines, which have no
    // prefix. It can be const because it writes through the pointer and changes no member.
    void log(const char *op, const QVariantList &args) const;
    // Points at the list given to the constructor and is used without a null check.
    QStringList *m_Log;
    // The number and the chess type stay as constructed; m_Type follows the set_RMType calls.
    int m_Num, m_Type, m_Chs;
};

// The server record dialog.
class TGoRecDlg : public IGoSvSgfDlg
{
public:
    // Give it the address of the m_Log of the TGoRecTargets that holds it, so that its "dlg."
    // lines fall in order among those of the window and the rooms.
    explicit TGoRecDlg(QStringList *log) : m_Log(log) { }
    // Changes only when the test sets it: hide_Dlg is logged but leaves the dialog answering as
    // before.
    bool m_Visible = false;
    void set_OpeCtrlEnable(bool e) override { *m_Log << go_LogLine("dlg.set_OpeCtrlEnable", {e}); }
    void set_RoomID(int32_t r) override { *m_Log << go_LogLine("dlg.set_RoomID", {r}); }
    void add_SgfListInfo(const QString &u, const QList<TenroSGF_Info> &l) override
    {
        *m_Log << go_LogLine("dlg.add_SgfListInfo", {u, int(l.size())});
    }
    void add_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &l) override
    {
        *m_Log << go_LogLine("dlg.add_VRGmQPListInfo", {int(l.size())});
    }
    void add_BocQPListInfo(const QList<TenroVRGmQPList_Info> &l) override
    {
        *m_Log << go_LogLine("dlg.add_BocQPListInfo", {int(l.size())});
    }
    bool is_Visible() const override { return m_Visible; }
    void hide_Dlg() override { *m_Log << go_LogLine("dlg.hide_Dlg", {}); }

private:
    QStringList *m_Log;
};

// The main window as the Go handler and the Go messages see it; every call is one line of m_Log.
class TGoRecTargets : public IGoTrsMainWnd, public IRoomRegistry, public IGoGameRelay, public IGoRoomRelay
{
public:
    // Takes over goTargets() for the object's lifetime. Two of these may be nested, but the inner
    // one has to go first, because each puts back what it found.
    TGoRecTargets();
    // Restores the whole saved set of targets, including changes made meanwhile to entries that
    // the constructor didn't touch.
    ~TGoRecTargets() override;

    // Rooms keep this list's address. It is declared before them and so destroyed after them. A
    // test may clear it between steps to look only at what the next message does.
    QStringList m_Log;
    TTenroTrsBean bean;
    // Room tabs from index 2 in order, and full-screen contest windows searched first.
    std::vector<std::unique_ptr<TGoRecRoom>> m_Tabs, m_FullScr;
    // Held through unique_ptr, so a record keeps its address however many users are added, and
    // rooms can point to it as owner or rival.
    std::map<QString, std::unique_ptr<TTenroUserInfo>> m_Hall;

    // Returns a room that this object owns, for the test to set its flags. The pointer stays good
    // as more rooms are added, since the vector moves only the unique_ptrs.
    TGoRecRoom *add_Room(int num, int type, int chstype = 0);
    // Such a window has no tab: get_RoomFrame reports it with index -1, and neither get_PageCount
    // nor get_TabRoomFrames includes it. Its chess type is 0.
    TGoRecRoom *add_FullScr(int num, int type);
    TTenroUserInfo *add_HallUser(const QString &id, const QString &nick, int level);

    // IGoTrsMainWnd
    QString get_ShowChatMsg_New(const QString &u, const QString &m, int32_t c) override;
    // Writes "#" before the message number, so message 7 from u1 in colour value 0 becomes
    // "<u1:#7:0>", while the text "7" becomes "<u1:7:0>".
    QString get_ShowChatMsg_New(const QString &u, int32_t id, int32_t c) override;
    void update_FormCaption() override { m_Log << "update_FormCaption"; }
    // Answers null for an id that add_HallUser hasn't stored, which lets a test play a message
    // about an unknown user.
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override;
    // Only logged; no current page is remembered.
    void set_ActivePageIndex(int32_t tb) override { m_Log << QStringLiteral("set_ActivePageIndex %1").arg(tb); }
    void doUpdate_PageChged() override { m_Log << "doUpdate_PageChged"; }
    // Filled by the test and independent of the open rooms: a room can be known to the hall
    // without having a tab, and a tab made here doesn't add its number.
    std::set<int> m_HallRooms;
    // Besides logging, it really opens a tab, so the handler's next lookup of that room succeeds
    // and its calls on the new room are recorded too.
    IRoomFrame *crt_RoomTab(TGoRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx) override;
    // Two pages come before the room tabs, matching the indexes of get_RoomFrame: with one tab
    // there are 3 pages and the room's index is 2, so the newest tab is at the count minus 1.
    int32_t get_PageCount() override { return int32_t(m_Tabs.size()) + 2; }
    bool is_HallRoom(int32_t roomid) override { return m_HallRooms.count(roomid) > 0; }
    QString m_OwnId;
    // The reply that ask_SysInfoQuery returns at once, without waiting for a user. A test of the
    // accepting branch sets it to true before the message is handled.
    bool m_Answer = false;
    QString get_OwnUserId() override { return m_OwnId; }
    bool ask_SysInfoQuery(const QString &t, const QString &x, const QString &ok, const QString &no) override
    {
        // The four texts are parted by "|" because titles and questions may hold spaces
        // themselves.
        m_Log << QStringLiteral("ask_SysInfoQuery %1|%2|%3|%4").arg(t, x, ok, no);
        return m_Answer;
    }
    void area_SelfDBScrCntOver(const QString &c, const QString &g) override
    {
        m_Log << QStringLiteral("area_SelfDBScrCntOver %1 %2").arg(c, g);
    }
    // Only logged: the room stays in m_Tabs, so its pointer remains valid and get_RoomFrame still
    // finds it.
    void close_RoomByMsg(int32_t r) override { m_Log << QStringLiteral("close_RoomByMsg %1").arg(r); }
    void show_ErrorResult(int32_t e) override { m_Log << QStringLiteral("show_ErrorResult %1").arg(e); }
    // Empty until the test creates a dialog, and get_SvSgfDlg answers null until then, so both the
    // case with and the case without an open dialog can be played.
    std::unique_ptr<TGoRecDlg> m_Dlg;
    IGoSvSgfDlg *get_SvSgfDlg() override { return m_Dlg.get(); }
    void showDlg_InCenter(IGoSvSgfDlg *) override { m_Log << "showDlg_InCenter"; }

    // IRoomRegistry
    IRoomFrame *get_RoomFrame(int roomid, int &tbindex) override;
    // No room counts as the one in front, whatever tabs exist.
    IRoomFrame *get_NowOpenRoomFrame() override { return nullptr; }
    // Gives the tabs in the order they were added, without the full-screen windows. The pointers
    // are borrowed from m_Tabs.
    QList<IRoomFrame *> get_TabRoomFrames() override;

    // IGoGameRelay
    void dotrs_RecGMApply(const QString &u) override { rec("dotrs_RecGMApply", {u}); }
    void dotrs_RecGMResponse(int32_t r, const QString &u, bool d) override { rec("dotrs_RecGMResponse", {r, u, d}); }
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString &u) override { rec("dts_RecUsCNotRspGmAppByRmOvFw", {u}); }
    void dts_RecRmOvFwByGmApp(const QString &u, int32_t c) override { rec("dts_RecRmOvFwByGmApp", {u, c}); }
    void dotrs_ShowGmReqDlg(int32_t r, const TTENROGameRuleInfo &rule) override;
    void dotrs_GMPlayOK(int32_t r) override { rec("dotrs_GMPlayOK", {r}); }
    void dotrs_GMPlayCancel(int32_t r) override { rec("dotrs_GMPlayCancel", {r}); }
    void dotrs_GMBegin(int32_t r, const QString &b, bool n) override { rec("dotrs_GMBegin", {r, b, n}); }
    void dotrs_CrtGameRoom(int32_t r, int32_t t, const QString &o, const QString &c) override
    {
        rec("dotrs_CrtGameRoom", {r, t, o, c});
    }
    void dRec_NmGmRwdInfo(int32_t r, int32_t g, int32_t c, int32_t d) override
    {
        rec("dRec_NmGmRwdInfo", {r, g, c, d});
    }
    void dotrs_PlayGoStone(const QString &u, int32_t r, int32_t x, int32_t y, int32_t c, int32_t t, int32_t s) override
    {
        rec("dotrs_PlayGoStone", {u, r, x, y, c, t, s});
    }
    void dotrs_PlayPassOne(const QString &u, int32_t r, int32_t t, int32_t s) override
    {
        rec("dotrs_PlayPassOne", {u, r, t, s});
    }
    void dotrs_GMRegRequest(int32_t r) override { rec("dotrs_GMRegRequest", {r}); }
    void dotrs_GMRegResponse(int32_t r, bool a) override { rec("dotrs_GMRegResponse", {r, a}); }
    void dotrs_GMStdOffRequest(int32_t r) override { rec("dotrs_GMStdOffRequest", {r}); }
    void dotrs_GMStdOffResponse(int32_t r, bool a) override { rec("dotrs_GMStdOffResponse", {r, a}); }
    void dotrs_GMSurrend(int32_t r) override { rec("dotrs_GMSurrend", {r}); }
    void dotrs_GMTimeFlow(int32_t r) override { rec("dotrs_GMTimeFlow", {r}); }
    void dotrs_GMAPPCalcReq(int32_t r) override { rec("dotrs_GMAPPCalcReq", {r}); }
    void dotrs_GMAPPCalcRsp(int32_t r, bool a) override { rec("dotrs_GMAPPCalcRsp", {r, a}); }
    void dotrs_GMContinue(int32_t r) override { rec("dotrs_GMContinue", {r}); }
    void dotrs_GMCalcDeadStone(int32_t r, int32_t x, int32_t y, int32_t c) override
    {
        rec("dotrs_GMCalcDeadStone", {r, x, y, c});
    }
    void dotrs_GMCalcDBAlive(int32_t r, int32_t x, int32_t y, int32_t c) override
    {
        rec("dotrs_GMCalcDBAlive", {r, x, y, c});
    }
    void dotrs_GMCalOVERReq(int32_t r) override { rec("dotrs_GMCalOVERReq", {r}); }
    void dotrs_GMCalResultReq(int32_t r, const QString &w, const QString &s) override
    {
        rec("dotrs_GMCalResultReq", {r, w, s});
    }
    void dotrs_GMCalAgreeRst(int32_t r) override { rec("dotrs_GMCalAgreeRst", {r}); }
    void dotrs_RspReGM(int32_t r) override { rec("dotrs_RspReGM", {r}); }
    // Logged under the same name as the overload above; the extra argument tells them apart, as in
    // "dotrs_RspReGM 5" and "dotrs_RspReGM 5 u1".
    void dotrs_RspReGM(int32_t r, const QString &b) override { rec("dotrs_RspReGM", {r, b}); }
    void dotrs_RecRMReGMQuery(int32_t r, int32_t s) override { rec("dotrs_RecRMReGMQuery", {r, s}); }
    void dotrs_RecCHRspReGM(int32_t r, bool a) override { rec("dotrs_RecCHRspReGM", {r, a}); }

    // IGoRoomRelay
    void roomall_updprops(const QList<TTenroRoomPropUpd> &l) override;
    void user_updprops(const QList<TTenroUserPropUpd> &l) override;
    void doNt_Rec_SrvLstUsCt(const QList<TGoSrvUsCount> &l) override;
    void dotrs_UserEnterRoom(int32_t r, const QString &u) override { rec("dotrs_UserEnterRoom", {r, u}); }
    void dotrs_UserExitRoom(int32_t r, const QString &u) override { rec("dotrs_UserExitRoom", {r, u}); }
    void dotrs_ShowChatMsg(int32_t r, const QString &u, const QString &m) override
    {
        rec("dotrs_ShowChatMsg", {r, u, m});
    }
    // The "#" keeps a message number apart from a text with the same digits, as in the rooms.
    void dotrs_ShowChatMsg(int32_t r, const QString &u, int32_t id) override { rec("dotrs_ShowChatMsg#", {r, u, id}); }
    void dts_RecSmcDgm(int32_t r, const TKZHanvoSmcDgm &d) override
    {
        // The diagram is written out field by field, so a test can check here what was read from
        // the message.
        rec("dts_RecSmcDgm", {r, d.sdgm_id, d.sdgm_usid, d.sdgm_qpinfo, d.sdgm_admkinfo, d.sdgm_note, d.sdgm_stdidx});
    }
    void dotrs_CrtSchoolRoom(int32_t r, bool s) override { rec("dotrs_CrtSchoolRoom", {r, s}); }

private:
    // Adds a line without a room prefix. Relay calls carry the room number as an argument instead,
    // so "dotrs_GMPlayOK 5" is the relay and "room5." starts a line of the room itself.
    void rec(const char *op, const QVariantList &args);
    // A copy of the targets found at construction, not a reference, so overwriting goTargets()
    // leaves it intact for the destructor.
    TTenroGoTargets m_Prev;
};
