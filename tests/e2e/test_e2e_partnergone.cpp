// A question whose other player goes while it is open, in every game: the invitation of an
// inviter whose program is killed or closed or whose link drops (a reset from the server's end, a
// local error on his own end), and a terms dialog, the owner's first proposal or the answer to it,
// whose other player goes the same ways. The player at the question sees it close unanswered at
// once and reads one notice naming who went; nothing is sent for it, then or later.
#include "CE2EGames.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <vector>

namespace e2epartnergone {

using TCut = TStandinServer::TLinkCut;

struct THead
{
    int kind, id;
};

struct TKind
{
    const char *name;
    int kind;
    THead answer;       // the invitation's answer as the stand-in gets it
    QList<THead> terms; // whatever a terms dialog sends: proposals, answers, cancels, the start
};

const TKind kKinds[] = {
    {"Go", 0, {1, 4}, {{0, 601}, {1, 602}, {0, 605}}},
    {"CChess", 1, {0, 20005}, {{0, 20051}, {1, 20053}, {1, 20054}, {0, 20056}}},
    {"Chess", 2, {0, 30005}, {{0, 30051}, {1, 30053}, {1, 30054}, {0, 30056}}},
    {"Draughts", 3, {0, 40003}, {{0, 40010}, {0, 40012}, {0, 40015}}},
};

// How the other player goes.
enum class TGo { Killed, Closed, Reset, LocalError };

struct TRow
{
    const char *name;
    TGo how;
    // the terms rows: whose dialog stays open (0 the owner's first proposal, 1 the answer to it)
    int side = 0;
};

void PrintTo(const TKind &k, std::ostream *os)
{
    *os << k.name;
}

void PrintTo(const TRow &r, std::ostream *os)
{
    *os << r.name;
}

using TCase = std::tuple<TKind, TRow>;

template <size_t N> std::vector<TCase> cases(const TRow (&rows)[N])
{
    std::vector<TCase> v;
    for (const TKind &k : kKinds)
        for (const TRow &r : rows)
            v.emplace_back(k, r);
    return v;
}

std::string caseName(const ::testing::TestParamInfo<TCase> &i)
{
    return std::string(std::get<0>(i.param).name) + std::get<1>(i.param).name;
}

class E2EPartnerGone : public TE2EGameTest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKind &k() const { return std::get<0>(GetParam()); }
    const TRow &row() const { return std::get<1>(GetParam()); }
    static QString uid(int player) { return player == 0 ? QStringLiteral("10001") : QStringLiteral("10002"); }
    QString nick(int player) { return srv.config().find_ById(uid(player))->nick; }

    // Both players logged in, their boxes answered yes (a notice prints "ui: box <text> -> yes").
    void login()
    {
        for (int i : {0, 1}) {
            players[i] = runPexa(uid(i), k().kind);
            ASSERT_TRUE(frame(false, uid(i), 1, 115)) << out(players[i]).toStdString();
            say(players[i], "boxes yes");
        }
    }
    // The player goes the row's way; done when the stand-in has heard of it.
    void goes(int player)
    {
        const int w = players[player];
        switch (row().how) {
        case TGo::Killed:
            progs[size_t(w)]->proc.kill();
            ASSERT_TRUE(progs[size_t(w)]->wait_Ended(20000));
            break;
        case TGo::Closed:
            // the quit question answered yes; the logout goes before the link closes
            say(w, "close");
            ASSERT_TRUE(progs[size_t(w)]->wait_Ended(20000)) << out(w).toStdString();
            break;
        case TGo::Reset:
        case TGo::LocalError: {
            QString why;
            ASSERT_TRUE(
                srv.cut_GameLink(uid(player), row().how == TGo::Reset ? TCut::Reset : TCut::LocalError, k().kind, &why))
                << why.toStdString();
            break;
        }
        }
        const QString gone = QStringLiteral(": %1 gone (").arg(uid(player));
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                return std::any_of(events.cbegin(), events.cend(), [&](const QString &e) { return e.contains(gone); });
            },
            20000))
            << out(w).toStdString();
    }
    // The notices the client printed since from that name the player.
    int noticesOf(int who, qsizetype from, const QString &name)
    {
        int n = 0;
        for (const QString &l : out(who).mid(from).split(QLatin1Char('\n')))
            n += l.contains("ui: box " + name) ? 1 : 0;
        return n;
    }
    bool heartbeats(const QString &user, int n)
    {
        const int from = int(frames.size());
        return e2e_WaitUntil([&] { return count(true, user, 0, 2102, from) >= n; }, 20000);
    }

    int players[2] = {-1, -1};
};

// The invitation: the inviter goes while the invited player's box is up.
const TRow kInvitationRows[] = {
    {"InviterKilled", TGo::Killed},
    {"InviterClosed", TGo::Closed},
    {"InviterLinkReset", TGo::Reset},
    {"InviterLinkLocalError", TGo::LocalError},
};

class E2EInviterGone : public E2EPartnerGone
{ };

TEST_P(E2EInviterGone, TheInvitationClosesUnansweredWithANotice)
{
    ASSERT_NO_FATAL_FAILURE(login());
    const int invited = players[1];
    const TE2EGameKind &g = e2e_GameKind(k().kind);
    say(players[0], g.invite + ' ' + uid(1), invited);
    ASSERT_TRUE(shows(invited, "answer")) << out(invited).toStdString();

    const int mark = int(frames.size());
    const qsizetype printed = out(invited).size();
    ASSERT_NO_FATAL_FAILURE(goes(0));
    // Closed at once, long before its count-down would run out.
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        invited, "answer shown", "answer", [](const TE2EState &s) { return s.value("shown") == "0"; }, st, 8000))
        << "the invitation outlived its inviter\n"
        << out(invited).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return noticesOf(invited, printed, nick(0)) > 0; }, 8000))
        << out(invited).toStdString();

    // Time passes on the invited player's link, and no answer goes out.
    ASSERT_TRUE(heartbeats(uid(1), 3)) << out(invited).toStdString();
    EXPECT_EQ(count(true, uid(1), k().answer.kind, k().answer.id, mark), 0) << "an answer went to nobody";
    EXPECT_EQ(noticesOf(invited, printed, nick(0)), 1) << out(invited).toStdString();
    EXPECT_FALSE(out(invited).mid(printed).contains(e2e_LangText("MSG_GAMEAPPLYLAPSED").section("%1%", 0, 0)))
        << "the invitation said it lapsed\n"
        << out(invited).toStdString();
    // The invited player is free for the next invitation.
    EXPECT_EQ(dump_State(invited, "answer shown", "answer").value("shown"), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, E2EInviterGone, ::testing::ValuesIn(cases(kInvitationRows)), caseName);

// The terms: the other player goes while one player's terms dialog is up.
const TRow kTermsRows[] = {
    {"OwnerStaysChallengerLinkReset", TGo::Reset, 0},       {"OwnerStaysChallengerLinkLocalError", TGo::LocalError, 0},
    {"OwnerStaysChallengerKilled", TGo::Killed, 0},         {"AnswerStaysOwnerLinkReset", TGo::Reset, 1},
    {"AnswerStaysOwnerLinkLocalError", TGo::LocalError, 1}, {"AnswerStaysOwnerClosed", TGo::Closed, 1},
};

class E2ETermsPartnerGone : public E2EPartnerGone
{ };

TEST_P(E2ETermsPartnerGone, TheTermsCloseAndNothingIsSent)
{
    ASSERT_NO_FATAL_FAILURE(login());
    int roomNum = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(k().kind, players[0], players[1], roomNum));
    const TE2EGameKind &g = e2e_GameKind(k().kind);
    const int side = row().side, holder = players[side];
    if (side == 1) {
        const TE2ETermsStep &first = g.steps.first();
        ASSERT_TRUE(shows(players[0], g.terms)) << out(players[0]).toStdString();
        say(players[0], first.line);
        ASSERT_TRUE(frame(true, uid(0), first.kind, first.id)) << out(players[0]).toStdString();
    }
    ASSERT_TRUE(shows(holder, g.terms)) << out(holder).toStdString();

    const int mark = int(frames.size());
    const qsizetype printed = out(holder).size();
    ASSERT_NO_FATAL_FAILURE(goes(1 - side));
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        holder, g.terms + " shown", g.terms + " shown", [](const TE2EState &s) { return s.value("shown") == "0"; }, st,
        8000))
        << "the terms outlived the other player\n"
        << out(holder).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return noticesOf(holder, printed, nick(1 - side)) > 0; }, 8000))
        << out(holder).toStdString();

    ASSERT_TRUE(heartbeats(uid(side), 3)) << out(holder).toStdString();
    for (const THead &h : k().terms)
        EXPECT_EQ(count(true, uid(side), h.kind, h.id, mark), 0) << h.kind << "/" << h.id << " went to nobody";
    EXPECT_EQ(noticesOf(holder, printed, nick(1 - side)), 1) << out(holder).toStdString();
    // No terms dialog of this round comes up again.
    EXPECT_EQ(dump_State(holder, g.terms + " shown", g.terms + " shown").value("shown"), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, E2ETermsPartnerGone, ::testing::ValuesIn(cases(kTermsRows)), caseName);

} // namespace e2epartnergone
