#include "CE2EGames.h"

const TE2EGameKind &e2e_GameKind(int kind)
{
    // The row's position is what the lookup uses, not its first field, so rows must stay in the
    // order of the kinds.
    static const TE2EGameKind kinds[] = {
        {0,
         "invite",
         "terms",
         "room",
         "room",
         "2",
         2,
         107,
         605,
         0,
         606,
         {{0, "terms game_road=9 game_rule=idx:0 time_base=first time_sec=10 time_count=3 stone_col=idx:0", 0, 601},
          {1, "terms agree", 1, 602}}},
        {1,
         "ccinvite",
         "ccterms",
         "ccroom",
         "ccroom",
         "2",
         1,
         20007,
         20056,
         0,
         20057,
         // the challenger takes red in his counter-proposal, which the owner agrees to
         {{0, "ccterms agree", 0, 20051},
          {1, "ccterms edit stone_col=idx:0", 1, 20054},
          {0, "ccterms agree", 0, 20056}}},
        {2,
         "icinvite",
         "icterms",
         "icroom",
         "room",
         "2",
         1,
         30007,
         30056,
         0,
         30057,
         {{0, "icterms agree white regret", 0, 30051}, {1, "icterms agree", 1, 30053}}},
        {3,
         "pdinvite",
         "pdterms",
         "pdroom",
         "room",
         "10",
         1,
         40006,
         40015,
         1,
         40016,
         // the other answers that he plays white himself, with five minutes and take-backs
         {{0, "pdterms agree white", 0, 40010},
          {1, "pdterms edit white time=300 regret", 0, 40010},
          {0, "pdterms agree", 0, 40015}}},
    };
    // A kind outside 0 to 3 gets row 0: both -1 and 4 yield the Go entry instead of reading past
    // the table.
    return kinds[kind >= 0 && kind < 4 ? kind : 0];
}

TE2EState TE2EGameTest::room_State(int kind, int who)
{
    const QString cmd = e2e_GameKind(kind).state;
    // The Go room's last memo line runs to the line's end.
    return dump_State(who, cmd, cmd, kind == 0 ? QStringLiteral("memo") : QString());
}

bool TE2EGameTest::room_StateIs(int kind, int who, const std::function<bool(const TE2EState &)> &pred, int ms)
{
    const QString cmd = e2e_GameKind(kind).state;
    TE2EState last;
    return dump_StateIs(who, cmd, cmd, pred, last, ms, kind == 0 ? QStringLiteral("memo") : QString());
}

bool TE2EGameTest::shows(int who, const QString &cmd, int ms)
{
    TE2EState s;
    // The wait ends when the printed value is exactly "1"; the state collected on the way is
    // dropped.
    return dump_StateIs(
        who, cmd + " shown", cmd + " shown", [](const TE2EState &st) { return st.value("shown") == "1"; }, s, ms);
}

void TE2EGameTest::invite_Accepted(int kind, int a, int b, int &room)
{
    const TE2EGameKind &k = e2e_GameKind(kind);
    const QString ua = uids.value(a), ub = uids.value(b);
    // Taken before the invitation goes out, so a room frame from an earlier game cannot be
    // mistaken for this one's.
    const int mark = int(frames.size());
    say(a, k.invite + ' ' + ub, b);
    ASSERT_TRUE(shows(b, "answer")) << progs.at(size_t(b))->text().toStdString();
    say(b, "answer accept");
    ASSERT_TRUE(frame(false, ua, k.roomKind, k.roomId, mark)) << progs.at(size_t(b))->text().toStdString();
    room = 0;
    for (int i = mark; i < frames.size() && room == 0; ++i) {
        const TE2EFrame &f = frames.at(i);
        // The space before the id demands a whole word: a name ending in "110001" does not match
        // user 10001.
        if (!f.in && f.kind == k.roomKind && f.id == k.roomId && f.who.endsWith(' ' + ua))
            room = f.text.mid(1).section(QLatin1Char(','), 0, 0).toInt();
    }
    ASSERT_GT(room, 0);
    const QString n = QString::number(room);
    for (int w : {a, b})
        ASSERT_TRUE(room_StateIs(kind, w, [&](const TE2EState &s) { return s.value(k.roomKey) == n; }))
            << progs.at(size_t(w))->text().toStdString();
}

void TE2EGameTest::agree_Terms(int kind, int a, int b, TE2EGameStart &g, const QList<TE2ETermsStep> &steps)
{
    const TE2EGameKind &k = e2e_GameKind(kind);
    // Set before the first step because the start may arrive while the last step is still being
    // checked.
    const int mark = int(frames.size());
    for (const TE2ETermsStep &s : steps.isEmpty() ? k.steps : steps) {
        const int who = s.by == 0 ? a : b;
        const QString uid = uids.value(who);
        // The dialog of this step: the last one this player closed went with the frame it sent.
        ASSERT_TRUE(shows(who, k.terms)) << s.line.toStdString() << "\n" << progs.at(size_t(who))->text().toStdString();
        // A fresh mark for each step keeps an earlier frame of the same player and id from passing
        // as this one.
        const int before = int(frames.size());
        say(who, s.line);
        ASSERT_TRUE(frame(true, uid, s.kind, s.id, before)) << s.line.toStdString() << "\n"
                                                            << progs.at(size_t(who))->text().toStdString();
        // Overwritten at each step, so the time of the last one remains.
        g.asked = frame_At(true, uid, s.kind, s.id, before);
    }
    // Either player may send the start; the stand-in tells the other.
    int starter = -1;
    // Counts from the mark before the terms, so a start already received is found at once. Should
    // both players have sent one, b is taken, being looked at last.
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            for (int w : {a, b})
                if (count(true, uids.value(w), 0, k.startId, mark) > 0)
                    starter = w;
            return starter >= 0;
        },
        20000))
        << "no start came\n"
        << progs.at(size_t(a))->text().toStdString();
    const QString other = uids.value(starter == a ? b : a);
    g.started = frame_At(true, uids.value(starter), 0, k.startId, mark);
    ASSERT_TRUE(frame(false, other, k.toldKind, k.toldId, mark)) << progs.at(size_t(starter))->text().toStdString();
    g.told = frame_At(false, other, k.toldKind, k.toldId, mark);
    for (int w : {a, b})
        ASSERT_TRUE(room_StateIs(kind, w, [&](const TE2EState &s) { return s.value("mode") == k.playing; }))
            << progs.at(size_t(w))->text().toStdString();
    // Read after both rooms were polled in turn, so it is no earlier than the moment the second
    // was found running.
    g.seen = e2e_Now();
}

void TE2EGameTest::start_Game(int kind, int a, int b, TE2EGameStart &g, const QList<TE2ETermsStep> &steps)
{
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kind, a, b, g.room));
    ASSERT_NO_FATAL_FAILURE(agree_Terms(kind, a, b, g, steps));
}

void TE2EGameTest::watcher_Enters(int kind, const QString &uid, int room, int &c, const QString &boxes)
{
    // The index is handed out before anything can fail, so the caller has it even when the login
    // does not succeed.
    c = runPexa(uid, kind);
    ASSERT_TRUE(frame(false, uid, 1, 115)) << progs.at(size_t(c))->text().toStdString();
    if (!boxes.isEmpty())
        say(c, boxes);
    ASSERT_NO_FATAL_FAILURE(watch(kind, c, room));
}

void TE2EGameTest::watch(int kind, int c, int room)
{
    const TE2EGameKind &k = e2e_GameKind(kind);
    const QString n = QString::number(room);
    // The hall must know the room before the command to enter it is given.
    ASSERT_TRUE(hall_Knows(c, n)) << progs.at(size_t(c))->text().toStdString();
    say(c, "enter " + n);
    ASSERT_TRUE(room_StateIs(kind, c, [&](const TE2EState &s) {
        // Both values must hold in the same printed state; the right room number alone does not
        // end the wait.
        return s.value(k.roomKey) == n && s.value("type") == "3";
    })) << progs.at(size_t(c))->text().toStdString();
}

void TE2ESizedTest::start_Sized(const QList<QPair<QString, QString>> &nicks, int w, int h)
{
    TStandinConfig cfg;
    ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
    for (const auto &[id, nick] : nicks)
        e2e_Account(cfg, id).nick = nick;
    start_Standin(&cfg);
    // login_Sized passes this value to each program, so start_Sized must come first.
    qpa = e2e_OffscreenOfSize(cfgDir, w, h);
    ASSERT_FALSE(qpa.isEmpty());
}

int TE2ESizedTest::login_Sized(const QString &id, int kind)
{
    const int who = runPexa(id, kind, {{"QT_QPA_PLATFORM", qpa}});
    // EXPECT rather than ASSERT, since a function returning a value cannot use the latter; after a
    // failed login the index is still returned.
    EXPECT_TRUE(frame(false, id, 1, 115)) << out(who).toStdString();
    say(who, "boxes yes");
    return who;
}
