// The program's own registration and the main window's handler targets: every request the shell's
// relays send has a send class, and both handlers reach the window.
#include "CQXMLessonDesk.h"
#include "CShellFormEnv.h"
#include "CQXMGoDesk.h"
#include "CQXMHallDesk.h"
#include "CQXMWalletDesk.h"

#include "CQXMCntDesk.h"

#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CTenroTrsBean.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace relaywiring {
using namespace shellenv;
using R = TTENRONETTransActionRoot;

bool has_SendClass(int id)
{
    switch (R::get_Family(id)) {
    case TNetFamily::General: return bool(R::get_SendTrsBean(id));
    case TNetFamily::CChess: return bool(R::get_CCHSSendTrsBean(id));
    case TNetFamily::IChess: return bool(R::get_ICHSSendTrsBean(id));
    case TNetFamily::Draughts: return bool(R::get_SendTrsBean_PD(id));
    case TNetFamily::Gomoku: return bool(R::get_SendTrsBean_WZQ(id));
    case TNetFamily::None: break;
    }
    return false;
}

QString read_Text(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The request ids in the first argument of a sender call: a number, or "cond ? a : b" of numbers.
void add_Ids(const QString &arg, std::set<int> &out)
{
    static const QRegularExpression numberRe(QStringLiteral(R"(^\s*(\d+)\s*$)"));
    QStringList alts{arg};
    if (arg.contains(QLatin1Char('?')))
        alts = arg.section(QLatin1Char('?'), 1).split(QLatin1Char(':'));
    for (const QString &a : alts)
        if (auto m = numberRe.match(a); m.hasMatch())
            out.insert(m.captured(1).toInt());
}

// Ids passed to the dispatcher in a text: directly, or through a local function whose only work is
// forwarding to it (e.g. "send(120, ...)").
std::set<int> direct_Ids(const QString &text, const QStringList &extraCallers = {})
{
    static const QRegularExpression forwarderRe(QStringLiteral(
        R"(void\s+(\w+)\s*\(\s*int\s+\w+\s*,\s*const\s+QStringList\s*&\s*\w+\s*\)\s*\{\s*TTENRONETTransActionRoot::do_SendTrs\()"));
    QStringList callers = extraCallers;
    callers << QStringLiteral("TTENRONETTransActionRoot::do_SendTrs");
    for (auto f = forwarderRe.globalMatch(text); f.hasNext();)
        callers << f.next().captured(1);
    std::set<int> out;
    for (const QString &c : callers) {
        const QRegularExpression call(
            QStringLiteral(R"((?<![\w.>])%1\(\s*([^,(){}]+?)\s*,)").arg(QRegularExpression::escape(c)));
        for (auto m = call.globalMatch(text); m.hasNext();)
            add_Ids(m.next().captured(1), out);
    }
    return out;
}

// Request ids of each TKZGnrlMainSnd operation, by name.
std::map<QString, std::set<int>> mainsnd_Ids()
{
    const QString text = read_Text(QStringLiteral(TENRO_SOURCE_DIR "/src/protocol/CKZGnrlMainSnd.cpp"));
    static const QRegularExpression defRe(QStringLiteral(R"(void\s+TKZGnrlMainSnd::(\w+)\s*\()"));
    std::map<QString, std::set<int>> out;
    QList<QRegularExpressionMatch> defs;
    for (auto m = defRe.globalMatch(text); m.hasNext();)
        defs << m.next();
    for (int i = 0; i < defs.size(); ++i) {
        const qsizetype end = i + 1 < defs.size() ? defs[i + 1].capturedStart() : text.size();
        const QString body = text.mid(defs[i].capturedEnd(), end - defs[i].capturedEnd());
        out[defs[i].captured(1)] = direct_Ids(body, {QStringLiteral("sendTrs")});
    }
    return out;
}

// What the main window's topic files and its services send: their own calls and the shared
// senders they use.
std::map<int, QStringList> shell_Ids()
{
    const auto shared = mainsnd_Ids();
    static const QRegularExpression useRe(QStringLiteral(R"(TKZGnrlMainSnd::(\w+)\s*\()"));
    std::map<int, QStringList> out;
    QStringList paths;
    for (QDirIterator it(QStringLiteral(TENRO_SOURCE_DIR "/src/shell"), {QStringLiteral("CQXMForm*.cpp")}, QDir::Files);
         it.hasNext();)
        paths << it.next();
    for (QDirIterator it(QStringLiteral(TENRO_SOURCE_DIR "/src/shell/services"), {QStringLiteral("*.cpp")},
                         QDir::Files);
         it.hasNext();)
        paths << it.next();
    for (const QString &path : paths) {
        const QString text = read_Text(path);
        const QString name = QFileInfo(path).fileName();
        for (int id : direct_Ids(text))
            out[id] << name;
        for (auto m = useRe.globalMatch(text); m.hasNext();) {
            const auto f = shared.find(m.next().captured(1));
            if (f != shared.end())
                for (int id : f->second)
                    out[id] << name;
        }
    }
    return out;
}

// Pexa's registration (the one the window makes at start-up) has a send class for every request
// the shell's relays send, the lists' requests among them.
TEST(RelayWiring, EveryRequestOfTheShellHasASendClass)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    // Both families are registered: a Go answer (server counts) and a general one (friend added).
    EXPECT_TRUE(R::get_RecTrsBean(1, 71));
    EXPECT_TRUE(R::get_RecTrsBean(1, 141));

    const auto used = shell_Ids();
    // The scan sees the relays at all.
    for (int id : {120, 1601, 1801, 1802, 1803, 1804, 1811, 1701, 2100, 2110})
        EXPECT_TRUE(used.count(id)) << id;
    for (const auto &[id, files] : used)
        EXPECT_TRUE(has_SendClass(id)) << "request " << id << " from " << files.join(", ").toStdString();
    // The lists' requests, named.
    for (int id : {120, 1601, 1701, 1703, 1801, 1802, 1803, 1804, 1811, 2100, 2101, 2110, 2111})
        EXPECT_TRUE(has_SendClass(id)) << id;
}

// The window is every handler's target while it lives, and none once it is gone.
TEST(RelayWiring, WindowIsTheHandlersTargetWhileItLives)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm *f = env.form.get();
    const TKZGnrlTargets &g = gnrlTargets();
    ASSERT_TRUE(f->hall_Desk());
    EXPECT_EQ(g.main_wnd, static_cast<IGnrlMainWnd *>(f->hall_Desk()));
    EXPECT_EQ(g.rooms, static_cast<IRoomRegistry *>(f));
    EXPECT_EQ(g.user_relay, static_cast<IUserRelay *>(f->hall_Desk()));
    EXPECT_EQ(g.mng_relay, static_cast<IModerationRelay *>(f->hall_Desk()));
    EXPECT_EQ(tenroCtx().SESSION_RELAY, static_cast<ISessionRelay *>(f));
    ASSERT_TRUE(f->go_Desk());
    EXPECT_EQ(g.go_relay, static_cast<IGoReturnRelay *>(f->go_Desk()));
    ASSERT_TRUE(f->lesson_Desk());
    EXPECT_EQ(g.school_relay, static_cast<ISchoolRelay *>(f->lesson_Desk()));
    EXPECT_EQ(g.cnt_area, static_cast<IQXCntArea *>(f->cnt_Desk()));
    EXPECT_TRUE(g.record_relay);
    const TTenroGoTargets &t = goTargets();
    EXPECT_EQ(t.main_wnd, static_cast<IGoTrsMainWnd *>(f->go_Desk()));
    EXPECT_EQ(t.rooms, static_cast<IRoomRegistry *>(f));
    EXPECT_EQ(t.game_relay, static_cast<IGoGameRelay *>(f->go_Desk()));
    EXPECT_EQ(t.room_relay, static_cast<IGoRoomRelay *>(f->hall_Desk()));
    EXPECT_EQ(tenroCtx().DLG_MAINWND, static_cast<IDlgMainWnd *>(f->hall_Desk()));
    EXPECT_EQ(tenroCtx().MAIN_LOOKUP, static_cast<IMainWndLookup *>(f->hall_Desk()));
    EXPECT_EQ(TTenroFrameInterface::get_FrameHost(), static_cast<IRoomFrameHost *>(f->wallet_Desk()));

    env.form.reset();
    EXPECT_EQ(g.main_wnd, nullptr);
    EXPECT_EQ(g.user_relay, nullptr);
    EXPECT_EQ(g.go_relay, nullptr);
    EXPECT_EQ(g.record_relay, nullptr);
    EXPECT_EQ(g.cnt_area, nullptr);
    EXPECT_EQ(t.main_wnd, nullptr);
    EXPECT_EQ(t.room_relay, nullptr);
    EXPECT_EQ(t.game_relay, nullptr);
    EXPECT_EQ(tenroCtx().DLG_MAINWND, nullptr);
    EXPECT_EQ(tenroCtx().MAIN_LOOKUP, nullptr);
    EXPECT_EQ(g.mng_relay, nullptr);
    EXPECT_EQ(TTenroFrameInterface::get_FrameHost(), nullptr);
}
} // namespace relaywiring
