/*
 * Lets a test run the real main window while the rooms, message boxes and program end around it
 * are under its control. TLoadedForm copies the shipped resources to a temporary folder, installs
 * its hooks and factory, and starts loading. Rooms the window asks for come from TFakeRoomFactory,
 * by default as TFakeRoomFrame objects that log their slot calls as text. A test then acts on the
 * window and compares calls, asks, made or terminated with what it expects.
 */
#pragma once
// A loaded main window with scripted boxes, and room frames that record what reaches them:
// the room tests of the shell build on these.
#include "CTenroFailBox.h"
#include "CShippedFiles.h"
#include "CTENROGameRuleInfo.h"
#include "CQXMForm.h"
#include "CFrameHall.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "CWaitUntil.h"
#include "IRoomFactory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace shellenv {

// The folder must outlive whatever reads from the returned path, since QTemporaryDir deletes it
// when destroyed. The path ends in a slash.
inline QString rootWithResources(QTemporaryDir &dir)
{
    tenro_CopyShipped(dir.path());
    return dir.path() + "/";
}

// A room frame of a given type and game kind; every slot call is written to calls.
class TFakeRoomFrame : public TTenroFrameInterface
{
public:
    explicit TFakeRoomFrame(QWidget *parent, int rmtype = FRMTP_PLAY, int chstype = 0)
        : TTenroFrameInterface(parent), roomType(rmtype), chessType(chstype)
    {
    }
    int roomType, chessType;
    // One entry per recorded operation: its name, then the arguments separated by spaces. Tests
    // compare these texts literally, so changing a format here breaks them.
    QStringList calls;
    // Set by the test to make the room report a running game through is_OwnGmPlying.
    bool playing = false;
    bool is_OwnGmPlying() const override { return playing; }

    void reset_GoImg(TTenroResourceMIX *) override { }
    void reset_WebFont() override { }
    int get_RoomType() const override { return roomType; }
    void add_user(const TTenroUserInfo &u, bool isroom) override
    {
        // The bool is written as 1 or 0, here and in the other entries that take one.
        calls << QStringLiteral("add_user %1 %2").arg(u.user_id).arg(isroom);
    }
    void del_user(const QString &usid) override { calls << "del_user " + usid; }
    void update_user(const TTenroUserInfo &u) override { calls << "update_user " + u.user_id; }
    int get_ChessType() const override { return chessType; }
    void game_goStone(int32_t x, int32_t y, int32_t c) override
    {
        calls << QStringLiteral("game_goStone %1 %2 %3").arg(x).arg(y).arg(c);
    }
    void game_goMark(int32_t x, int32_t y, QChar m) override
    {
        calls << QStringLiteral("game_goMark %1 %2 %3").arg(x).arg(y).arg(m);
    }
    void add_ChatMsg(const QString &msg) override { calls << "add_ChatMsg " + msg; }
    void exit_Room() override { calls << "exit_Room"; }
    void set_CanChat(bool can) override { calls << QStringLiteral("set_CanChat %1").arg(can); }
    // Kept apart from calls: every tab change sets it on every room.
    QList<bool> stoneSounds;
    void set_StoneSoundAffect(bool on) override { stoneSounds << on; }
    QString get_FrameTitleInfo() override { return QStringLiteral("room %1").arg(get_RoomNum()); }
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- the play room's game: slots and rule kept, every operation recorded
    std::optional<TTenroUserInfo> owner, challenger;
    std::optional<TTENROGameRuleInfo> rule;
    const TTenroUserInfo *get_USER_ROOM() const override { return owner ? &*owner : nullptr; }
    const TTenroUserInfo *get_USER_CHALLENGER() const override { return challenger ? &*challenger : nullptr; }
    void set_USER_ROOM(const TTenroUserInfo *u) override { keep(owner, u, "set_USER_ROOM"); }
    void set_USER_CHALLENGER(const TTenroUserInfo *u) override { keep(challenger, u, "set_USER_CHALLENGER"); }
    // Changes what get_RoomType returns from now on and is not recorded, unlike the other setters
    // of the play room.
    void set_PlayRoomType(int32_t tp) override { roomType = tp; }
    const TTENROGameRuleInfo *get_Rule() const override { return rule ? &*rule : nullptr; }
    void set_Rule(const TTENROGameRuleInfo &r) override
    {
        // Keeps a full copy for get_Rule, while the log entry names just three of its fields.
        rule = r;
        calls
            << QStringLiteral("set_Rule col %1 type %2 yield %3").arg(r.stone_col).arg(r.game_type).arg(r.yield_count);
    }
    void set_RMType_GMPlay() override { calls << "set_RMType_GMPlay"; }
    void set_GameReady() override { calls << "set_GameReady"; }
    void set_GameArrange() override { calls << "set_GameArrange"; }
    void set_GameCancel() override { calls << "set_GameCancel"; }
    void set_GameStart() override { calls << "set_GameStart"; }
    void doGm_HeartBeat(bool on) override { calls << QStringLiteral("doGm_HeartBeat %1").arg(on); }
    void net_GoStone(int32_t x, int32_t y, int32_t c) override
    {
        calls << QStringLiteral("net_GoStone %1 %2 %3").arg(x).arg(y).arg(c);
    }
    void game_setTime(int32_t c, int32_t t, int32_t s) override
    {
        calls << QStringLiteral("game_setTime %1 %2 %3").arg(c).arg(t).arg(s);
    }
    // Shares its name with the overload above. In the log they differ only by having two numbers
    // instead of three.
    void game_setTime(int32_t t, int32_t s) override { calls << QStringLiteral("game_setTime %1 %2").arg(t).arg(s); }
    void game_to_GamePass(bool n) override { calls << QStringLiteral("game_to_GamePass %1").arg(n); }
    void game_ShowRegret() override { calls << "game_ShowRegret"; }
    void game_setRegret(bool a) override { calls << QStringLiteral("game_setRegret %1").arg(a); }
    void game_ShowStandOff() override { calls << "game_ShowStandOff"; }
    void game_setStandOff(bool a) override { calls << QStringLiteral("game_setStandOff %1").arg(a); }
    void game_to_Surrender(bool n) override { calls << QStringLiteral("game_to_Surrender %1").arg(n); }
    void game_to_TimeFlow(bool n) override { calls << QStringLiteral("game_to_TimeFlow %1").arg(n); }
    void game_ShowReqCalc() override { calls << "game_ShowReqCalc"; }
    void game_setAppCalc(bool a) override { calls << QStringLiteral("game_setAppCalc %1").arg(a); }
    void net_StoneMarkDead(int32_t x, int32_t y, int32_t c) override
    {
        calls << QStringLiteral("net_StoneMarkDead %1 %2 %3").arg(x).arg(y).arg(c);
    }
    void net_StoneMarkDBAlive(int32_t x, int32_t y, int32_t c) override
    {
        calls << QStringLiteral("net_StoneMarkDBAlive %1 %2 %3").arg(x).arg(y).arg(c);
    }
    void game_ShowCalcOver() override { calls << "game_ShowCalcOver"; }
    void game_ShowCalcResult(const QString &w, const QString &s) override
    {
        calls << "game_ShowCalcResult " + w + " " + s;
    }
    void game_ShowAgreeCalc() override { calls << "game_ShowAgreeCalc"; }
    void game_ShowCancelCalc() override { calls << "game_ShowCancelCalc"; }
    void net_RecGmNotValid() override { calls << "net_RecGmNotValid"; }
    void dotrs_RecQueryReGame(int32_t st) override { calls << QStringLiteral("dotrs_RecQueryReGame %1").arg(st); }
    void dotrs_RecRspReGame(bool a) override { calls << QStringLiteral("dotrs_RecRspReGame %1").arg(a); }
    void dotrs_RecReGm_LKON(const QString &bk) override { calls << "dotrs_RecReGm_LKON " + bk; }
    void dotrs_RecReGm() override { calls << "dotrs_RecReGm"; }

private:
    // Stores a copy of the user in the given seat, or empties it on null, and logs the operation
    // with the user's id or a dash. Setting user 10001 as owner logs "set_USER_ROOM 10001",
    // clearing the seat logs "set_USER_ROOM -".
    void keep(std::optional<TTenroUserInfo> &slot, const TTenroUserInfo *u, const char *op)
    {
        slot.reset();
        if (u)
            slot.emplace(u);
        calls << QString::fromLatin1(op) + " " + (u ? u->user_id : QStringLiteral("-"));
    }
};

// Puts a user with that id, nickname and platform role into one of the hall's lists.
inline void hall_AddUser(TFrameHall *h, int list, const QString &id, const QString &nick, int ptf = USTPPTF_NORM)
{
    TTenroUserInfo u;
    u.user_id = id;
    u.user_nickname = nick;
    u.ustp_ptf = ptf;
    h->user_Add(list, u, false);
}

// Makes the frames the test asks for; by default a fake play room of the client's game kind.
class TFakeRoomFactory : public IRoomFactory
{
public:
    // Optional. When set, it decides which frame is returned for a kind.
    std::function<TTenroFrameInterface *(TRoomKind, QWidget *)> maker;
    QList<TRoomKind> made;
    TTenroFrameInterface *crt_RoomFrame(TRoomKind kind, QWidget *parent) override
    {
        // Recorded before the maker runs, so a request shows up even if the maker returns null.
        made << kind;
        if (maker)
            return maker(kind, parent);
        // The default frame is a play room with game kind 0, whatever kind was asked for.
        return new TFakeRoomFrame(parent);
    }
};

// The real main window, loaded from the default resources, with its boxes answered by the test
// (asks keeps every question, answer is what they get) and its end only counted.
class TLoadedForm
{
public:
    QTemporaryDir dir;
    std::unique_ptr<TQXMForm> form;
    TFakeRoomFactory factory;
    QList<TKZBoxAsk> asks;
    int answer = 1;
    int terminated = 0;

    // Needs an existing QApplication. Without this setting, closing the last window would end the
    // application that the remaining tests share.
    TLoadedForm() { qApp->setQuitOnLastWindowClosed(false); }
    ~TLoadedForm()
    {
        // The window goes first because it holds a pointer to factory, and its callbacks use this
        // object. Members are destroyed in reverse order of declaration, so without the reset
        // factory and asks would be gone before the window.
        form.reset();
        // The hook is global, so it is cleared to keep it from reaching into later tests.
        TTenroFailBox::set_Hook({});
    }
    // False when the resources did not load.
    bool load(int gmtp = 0, const QString &usid = QStringLiteral("10001"))
    {
        // Installed before the window is built, so that a failure box raised during construction
        // is already caught.
        TTenroFailBox::set_Hook([](const QString &, const QString &, bool) { return false; });
        form = std::make_unique<TQXMForm>(rootWithResources(dir));
        // The callbacks and the factory are set before do_Set_GmTp starts the loading, because
        // from then on the window may use them.
        form->m_Terminator = [this] { ++terminated; };
        form->m_BoxRunner = [this](TKZBoxAsk &a) {
            asks << a;
            // Read when the box is asked, so a test can change answer between two boxes.
            return answer;
        };
        form->m_FatalBox = [](const QString &) {};
        form->m_Tabs.m_RoomFactory = &factory;
        // -1 means not finished, 0 failed and 1 loaded. The separate start value lets the wait
        // below tell a failed load from one still running.
        int finished = -1;
        // Connected before loading starts, so a signal sent during do_Set_GmTp itself is not
        // missed.
        QObject::connect(form.get(), &TQXMForm::sig_LoadFinished, [&finished](bool ok) { finished = ok ? 1 : 0; });
        form->do_Set_GmTp(false, gmtp, usid, QStringLiteral("key"), QString());
        // A load that never reports within the limit gives false, just as a failed one does.
        return tenro_WaitUntil([&finished] { return finished >= 0; }, 20000) && finished == 1;
    }
};

} // namespace shellenv
