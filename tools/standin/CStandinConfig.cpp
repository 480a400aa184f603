#include "CStandinConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The position of a word is its kind number, so the order matters. Both conversions below count on
// exactly five entries.
const char *const KIND_WORDS[] = {"go", "cchess", "ichess", "draughts", "gomoku"};

// Writes v only on success, so a caller's default survives a bad text. The whole text must be a
// decimal number: "12x" and an empty text both fail.
bool toInt(const QString &s, int &v)
{
    bool ok = false;
    const int n = s.toInt(&ok, 10);
    if (ok)
        v = n;
    return ok;
}
} // namespace

// Takes a word in any letter case or the number itself: "CChess" gives 1, "3" gives 3, and "5" or
// an unknown word gives -1.
int TStandinConfig::kind_OfWord(const QString &word)
{
    for (int i = 0; i < 5; ++i)
        if (word.compare(QLatin1String(KIND_WORDS[i]), Qt::CaseInsensitive) == 0)
            return i;
    bool ok = false;
    const int n = word.toInt(&ok);
    return ok && n >= 0 && n <= 4 ? n : -1;
}

QString TStandinConfig::word_OfKind(int kind)
{
    // A kind out of range comes back as its number, so a message can still show it.
    return kind >= 0 && kind <= 4 ? QString::fromLatin1(KIND_WORDS[kind]) : QString::number(kind);
}

bool TStandinConfig::parse(const QString &text, QString *err)
{
    // Everything is read into this local object and moved over at the end. A failed parse
    // therefore leaves the present configuration as it was, and a good one replaces all of it.
    TStandinConfig out;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Returns false so that a caller can report and leave in one statement. err may be null; line
    // numbers count from 1.
    auto fail = [&](int no, const QString &why) {
        if (err)
            *err = QStringLiteral("line %1: %2").arg(no).arg(why);
        return false;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(blanks, Qt::SkipEmptyParts);
        const QString &word = f.first();
        if (word == QLatin1String("account")) {
            if (f.size() < 4)
                return fail(i + 1, QStringLiteral("an account needs an id, a nickname and a password"));
            TStandinAccount a;
            a.id = f.at(1);
            a.nick = f.at(2);
            a.pwd = f.at(3);
            for (int k = 4; k < f.size(); ++k) {
                const QString opt = f.at(k);
                const qsizetype eq = opt.indexOf(QLatin1Char('='));
                // Without an equals sign eq is -1: left(-1) gives the whole option as the name and
                // the value is empty. A bare "level" is thus refused as not a number, while a bare
                // "face" sets an empty face.
                const QString name = opt.left(eq), val = eq < 0 ? QString() : opt.mid(eq + 1);
                if (name == QLatin1String("face")) {
                    a.face = val;
                } else if (name == QLatin1String("level")) {
                    if (!toInt(val, a.level))
                        return fail(i + 1, QStringLiteral("level is not a number"));
                } else if (name == QLatin1String("role")) {
                    if (!toInt(val, a.role))
                        return fail(i + 1, QStringLiteral("role is not a number"));
                    a.clubless = a.role == 8 || a.role == 9;
                } else if (name == QLatin1String("gamelogin")) {
                    const QStringList cv = val.split(QLatin1Char(':'));
                    // Splitting always gives at least one part, so first() is valid even for an
                    // empty value. "5:3" sets code 5 and value 3; "5" leaves the value at its
                    // default.
                    if (!toInt(cv.first(), a.gmLoginCode) || (cv.size() > 1 && !toInt(cv.at(1), a.gmLoginValue)))
                        return fail(i + 1, QStringLiteral("gamelogin is <code>[:<value>]"));
                } else {
                    return fail(i + 1, QStringLiteral("unknown account option ") + name);
                }
            }
            if (out.find_ById(a.id) || out.find_ByNick(a.nick))
                return fail(i + 1, QStringLiteral("account id or nickname given twice"));
            out.accounts << a;
        } else if (word == QLatin1String("room")) {
            TStandinRoom r;
            // The size test has to come first, as the later terms index up to field 3 and the code
            // below uses field 4. The description may be missing.
            if (f.size() < 5 || (r.kind = kind_OfWord(f.at(1))) < 0 || !toInt(f.at(2), r.num)
                || !toInt(f.at(3), r.type))
                return fail(i + 1, QStringLiteral("a room is <game> <number> <type> <password or -> <description>"));
            // Fields are split at blanks and can't be empty, so a dash stands for no password.
            r.pwd = f.at(4) == QLatin1String("-") ? QString() : f.at(4);
            r.desc = f.mid(5).join(QLatin1Char(' '));
            for (const TStandinRoom &o : std::as_const(out.rooms))
                if (o.kind == r.kind && o.num == r.num)
                    return fail(i + 1, QStringLiteral("room number given twice"));
            out.rooms << r;
        } else if (word == QLatin1String("param")) {
            // Taken from the line, not from the split fields, so blanks inside the value are kept.
            // Only the first equals sign separates: "a=b=c" gives the name a and the value "b=c".
            const QString rest = line.mid(word.size()).trimmed();
            const qsizetype eq = rest.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return fail(i + 1, QStringLiteral("a parameter is <name>=<value>"));
            out.params.insert(rest.left(eq).trimmed(), rest.mid(eq + 1).trimmed());
        } else if (word == QLatin1String("misbehave")) {
            TStandinMisbehave m;
            // parse_How must run before m.how is compared: badbody needs exactly five fields, the
            // last being the reply id, and the other words exactly four.
            const bool ok =
                f.size() >= 4 && TStandinMisbehave::parse_How(f.at(1), m.how)
                && (m.role = TStandinMisbehave::role_OfWord(f.at(2))) >= 0 && toInt(f.at(3), m.msgid)
                && (m.how == TStandinMisbehave::BadBody ? f.size() == 5 && toInt(f.at(4), m.reply) : f.size() == 4);
            if (!ok)
                return fail(i + 1, QStringLiteral("a misbehaviour is <silent|malformed|midframe|hugeprefix> "
                                                  "<hall|query|game> <request id>, or badbody with a reply id"));
            out.misbehaves << m;
        } else if (word == QLatin1String("contest")) {
            TStandinContest c;
            // Kind 4 is refused here although rooms accept it. The seconds must be positive and
            // may be left out, but watchers come after them and so can't be given without them.
            const bool ok = f.size() >= 5 && f.size() <= 7 && (c.kind = kind_OfWord(f.at(1))) >= 0 && c.kind <= 3
                            && toInt(f.at(2), c.room) && c.room > 0
                            && (f.size() < 6 || (toInt(f.at(5), c.secs) && c.secs > 0)) && f.at(3) != f.at(4);
            if (!ok)
                return fail(i + 1, QStringLiteral("a contest game is <go|cchess|ichess|draughts> <room> <player> "
                                                  "<other player> [<main seconds>] [<watcher>,...]"));
            c.us1 = f.at(3);
            c.us2 = f.at(4);
            if (f.size() == 7)
                c.watchers = f.at(6).split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const TStandinContest &o : std::as_const(out.contests))
                if (o.kind == c.kind && o.room == c.room)
                    return fail(i + 1, QStringLiteral("contest room given twice"));
            out.contests << c;
        } else {
            return fail(i + 1, QStringLiteral("unknown entry ") + word);
        }
    }
    *this = std::move(out);
    return true;
}

bool TStandinConfig::load(const QString &path, QString *err)
{
    QFile f(path);
    // A few accounts and rooms: a file far larger is not ours.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4 * 1024 * 1024) {
        if (err)
            *err = QStringLiteral("cannot read ") + path;
        return false;
    }
    if (!parse(QString::fromUtf8(f.readAll()), err))
        return false;
    // Folders and files the parameters name, when relative, are beside the file.
    const QDir beside = QFileInfo(path).absoluteDir();
    // An empty value stays empty instead of being joined to the folder. With the file in /srv/x,
    // go_material=mat becomes /srv/x/mat; an absolute path is unchanged.
    for (auto it = params.begin(); it != params.end(); ++it) {
        const bool names = it.key() == QLatin1String("go_material") || it.key() == QLatin1String("ichs_records")
                           || it.key() == QLatin1String("cchs_records")
                           || it.key().startsWith(QLatin1String("lesson."));
        if (names && !it.value().isEmpty() && QDir::isRelativePath(it.value()))
            it.value() = beside.filePath(it.value());
    }
    return true;
}

const TStandinAccount *TStandinConfig::find_ById(const QString &id) const
{
    // The match is exact, including letter case. The pointer refers into the accounts list and is
    // good only until that list changes, for instance by another parse.
    for (const TStandinAccount &a : accounts)
        if (a.id == id)
            return &a;
    return nullptr;
}

const TStandinAccount *TStandinConfig::find_ByNick(const QString &nick) const
{
    for (const TStandinAccount &a : accounts)
        if (a.nick == nick)
            return &a;
    return nullptr;
}

int TStandinConfig::param_Int(const QString &name, int dft) const
{
    int v = dft;
    // The default covers both a missing parameter and one that is not a whole number.
    return params.contains(name) && toInt(params.value(name), v) ? v : dft;
}

const TStandinMisbehave *TStandinConfig::find_Misbehave(int role, int msgid) const
{
    // Parsing does not refuse repeated entries, so the first in file order wins.
    for (const TStandinMisbehave &m : misbehaves)
        if (m.role == role && m.msgid == msgid)
            return &m;
    return nullptr;
}

bool TStandinMisbehave::parse_How(const QString &word, How &how)
{
    static const std::pair<const char *, How> words[] = {{"silent", Silent},
                                                         {"malformed", Malformed},
                                                         {"midframe", MidFrame},
                                                         {"hugeprefix", HugePrefix},
                                                         {"badbody", BadBody}};
    // The words are matched in lower case only, and how is left untouched when none fits.
    for (const auto &[w, h] : words)
        if (word == QLatin1String(w)) {
            how = h;
            return true;
        }
    return false;
}

int TStandinMisbehave::role_OfWord(const QString &word)
{
    const QStringList roles{QStringLiteral("hall"), QStringLiteral("query"), QStringLiteral("game")};
    // The position is the role number: hall 0, query 1, game 2. An unknown word gives -1, which
    // parse refuses.
    return int(roles.indexOf(word));
}
