// Long nicknames seen whole at the program's own font, on a large and on a small screen: the two
// players at the head of the game-terms dialog of every game kind (to the one who proposes and to
// the one who answers), and the launcher's own nickname. The chess and Chinese-chess lesson
// players keep their record caption apart from the clock line.
#include "CE2EGames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace e2etermsnamefit {

const QString kLongCjk = QStringLiteral("国际跳棋超级长昵称甲号");
const QString kLongLatin = QStringLiteral("WWWWWWWWWWWWWWWWWWWW"); // 20, the longest a nickname may be

struct TSize
{
    const char *name;
    int w, h;
};
const TSize kSizes[] = {{"1600", 1600, 1000}, {"1024", 1024, 768}};
void PrintTo(const TSize &s, std::ostream *os)
{
    *os << s.name;
}

class E2ENameFitBase : public TE2ESizedTest
{
protected:
    void start(const TSize &sz) { start_Sized({{"10001", kLongLatin}, {"10002", kLongCjk}}, sz.w, sz.h); }
    int login(const QString &id, int kind) { return login_Sized(id, kind); }
};

struct TTermsCase
{
    int kind;
    const char *tag;
    TSize size;
};

void PrintTo(const TTermsCase &c, std::ostream *os)
{
    *os << c.tag << c.size.name;
}

class E2ETermsNameFit : public E2ENameFitBase, public ::testing::WithParamInterface<TTermsCase>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start(GetParam().size)); }
    // The shown terms dialog of the client: its kind, both names filled in and seen whole, and
    // the dialog on the screen.
    void seen_Whole(int who)
    {
        QString seen;
        const bool shown = line_Is(
            who, QStringLiteral("termsfit"),
            [&](const QString &l) {
                const QStringList t = word_Of(l, QStringLiteral("texts")).split(QLatin1Char('|'));
                return word_Of(l, QStringLiteral("kind")) == QLatin1String(GetParam().tag) && t.size() == 2
                       && !t.contains(QString());
            },
            seen);
        ASSERT_TRUE(shown) << seen.toStdString();
        EXPECT_EQ(word_Of(seen, QStringLiteral("cut")).toStdString(), "-") << seen.toStdString();
        EXPECT_EQ(word_Of(seen, QStringLiteral("inscreen")).toStdString(), "1") << seen.toStdString();
        screen(who, QStringLiteral("e2e_namefit_%1%2_%3.png")
                        .arg(QLatin1String(GetParam().tag))
                        .arg(QLatin1String(GetParam().size.name))
                        .arg(who));
    }
};

TEST_P(E2ETermsNameFit, BothPlayersNamesShowWhole)
{
    const int kind = GetParam().kind;
    const TE2EGameKind &k = e2e_GameKind(kind);
    const int a = login(QStringLiteral("10001"), kind);
    const int b = login(QStringLiteral("10002"), kind);
    int room = 0;
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(kind, a, b, room));
    // the proposal, then the answer to it
    const TE2ETermsStep &first = k.steps.at(0);
    const int proposer = first.by == 0 ? a : b, answerer = first.by == 0 ? b : a;
    ASSERT_TRUE(shows(proposer, k.terms)) << out(proposer).toStdString();
    ASSERT_NO_FATAL_FAILURE(seen_Whole(proposer));
    const int before = int(frames.size());
    say(proposer, first.line);
    ASSERT_TRUE(frame(true, uids.value(proposer), first.kind, first.id, before)) << out(proposer).toStdString();
    ASSERT_TRUE(shows(answerer, k.terms)) << out(answerer).toStdString();
    ASSERT_NO_FATAL_FAILURE(seen_Whole(answerer));
}

const TTermsCase kTermsCases[] = {{0, "go", kSizes[0]}, {0, "go", kSizes[1]}, {1, "cc", kSizes[0]},
                                  {1, "cc", kSizes[1]}, {2, "ic", kSizes[0]}, {2, "ic", kSizes[1]},
                                  {3, "pd", kSizes[0]}, {3, "pd", kSizes[1]}};

INSTANTIATE_TEST_SUITE_P(Kinds, E2ETermsNameFit, ::testing::ValuesIn(kTermsCases),
                         [](const ::testing::TestParamInfo<TTermsCase> &i) {
                             return std::string(i.param.tag) + i.param.size.name;
                         });

// The lesson player of each chess kind: caption, clock line as the player reads them.
struct TRecCase
{
    int kind;
    const char *name, *open;
};
void PrintTo(const TRecCase &c, std::ostream *os)
{
    *os << c.name;
}

class E2ERecClockLine : public E2ENameFitBase, public ::testing::WithParamInterface<TRecCase>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start(kSizes[1])); }
};

TEST_P(E2ERecClockLine, ClockLineHoldsTheTimesAlone)
{
    const int c = login(QStringLiteral("10001"), GetParam().kind);
    // the player opened with nothing loaded yet
    say(c, QLatin1String(GetParam().open) + ' ' + folder.path + "none.rec");
    QString seen;
    const bool shown = line_Is(
        c, QStringLiteral("xqrecline"), [](const QString &l) { return !l.contains(QLatin1String(" none")); }, seen);
    ASSERT_TRUE(shown) << seen.toStdString();
    EXPECT_EQ(word_Of(seen, QStringLiteral("line")).toStdString(), "00:00:00_/_00:00:00") << seen.toStdString();
    screen(c, QStringLiteral("e2e_recclockline_%1.png").arg(QLatin1String(GetParam().name)));
}

const TRecCase kRecCases[] = {{1, "ChineseChess", "ccreplay"}, {2, "Chess", "recreplay open"}};

INSTANTIATE_TEST_SUITE_P(Kinds, E2ERecClockLine, ::testing::ValuesIn(kRecCases),
                         [](const ::testing::TestParamInfo<TRecCase> &i) { return std::string(i.param.name); });

// The launcher's hall shows the own long nickname whole beside the face.
class E2ELauncherNickFit : public E2ENameFitBase, public ::testing::WithParamInterface<TSize>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start(GetParam())); }
};

TEST_P(E2ELauncherNickFit, OwnNicknameShowsWhole)
{
    for (const char *id : {"10001", "10002"}) {
        QString err;
        ASSERT_TRUE(standin_PrepareLogin(*srv.config().find_ById(id), &err)) << err.toStdString();
        const QString script = folder.path + "qpscript_" + id + ".txt";
        QFile(script).open(QIODevice::WriteOnly);
        progs.push_back(std::make_unique<TE2EProgram>());
        TE2EProgram &t = *progs.back();
        t.env_extra.insert("TENRO_QP_SCRIPT", script);
        t.env_extra.insert("QT_QPA_PLATFORM", qpa);
        ASSERT_TRUE(t.start(folder.path + "Tenro", {E2E_HALL_TOKEN}));
        ASSERT_TRUE(event(QStringLiteral("hall: %1 logged in").arg(QLatin1String(id)), 30000))
            << t.text().toStdString();
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                const int mark = int(t.text().size());
                QFile f(script);
                f.open(QIODevice::Append);
                f.write("dump\n");
                f.close();
                e2e_WaitUntil([&] { return t.text().mid(mark).contains("ui: note="); }, 3000);
                const QString got = t.text().mid(mark);
                return got.contains("ui: state=hall") && !got.contains("ui: nick=\n");
            },
            20000))
            << t.text().toStdString();
        const QString all = t.text();
        const int at = int(all.lastIndexOf("ui: nickcut="));
        ASSERT_GE(at, 0) << all.toStdString();
        EXPECT_EQ(all.mid(at, all.indexOf('\n', at) - at).toStdString(), "ui: nickcut=-") << id;
        // a picture of the hall to look at
        const QString shot = e2e_Artifact(
            QStringLiteral("e2e_launchernick_%1_%2.png").arg(QLatin1String(GetParam().name), QLatin1String(id)));
        QFile f(script);
        f.open(QIODevice::Append);
        f.write(("shot hall " + shot + "\n").toUtf8());
        f.close();
        EXPECT_TRUE(e2e_WaitUntil([&] { return t.has_Text("ui: shot " + shot); }, 10000)) << t.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, E2ELauncherNickFit, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<TSize> &i) { return std::string("S") + i.param.name; });

} // namespace e2etermsnamefit
