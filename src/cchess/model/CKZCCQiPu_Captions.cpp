/*
 * Turns the header texts of a game record into what the user sees: file names, result and game
 * type captions, and the lines of an information list. Header fields are free text, so those that
 * may hold a number are tested first, and level and type texts that are not numbers are shown as
 * they stand. Both file names start from proposed_Name and pass through safeFileName. None of
 * these methods changes the record.
 */
#include "CKZCCQiPu.h"

#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

namespace {
struct ResultRow
{
    const char *code;
    const char *key;
};

// Codes must stand here in capitals, because get_GameOverString raises its input to upper case
// before comparing.
const ResultRow kResults[] = {
    {"NOUSE", LANG_KEY("MSG_GAMINGNOTVLD")}, {"REVOKE", LANG_KEY("MSG_GAMINGNOTVLD")},
    {"ST", LANG_KEY("MSG_GAMESTANDOFF")},    {"SJT", LANG_KEY("MSG_NTMNGSTANDOFF")},
    {"SEQ", LANG_KEY("MSG_CGMRULESEQ")},     {"RL+", LANG_KEY("MSG_GMOVRDW_L")},
    {"RM+", LANG_KEY("MSG_GMOVRDW_M")},      {"RT+", LANG_KEY("MSG_GMOVRDW_T")},
    {"RR+", LANG_KEY("MSG_GMOVRDW_R")},      {"RJ+", LANG_KEY("MSG_GMOVRDW_J")},
    {"RE+", LANG_KEY("MSG_GMOVESC_RW")},     {"RL-", LANG_KEY("MSG_GMOVRDF_L")},
    {"RM-", LANG_KEY("MSG_GMOVRDF_M")},      {"RT-", LANG_KEY("MSG_GMOVRDF_T")},
    {"RR-", LANG_KEY("MSG_GMOVRDF_R")},      {"RJ-", LANG_KEY("MSG_GMOVRDF_J")},
    {"RE-", LANG_KEY("MSG_GMOVESC_BW")},
};

// Tells whether the whole text is a decimal integer. Empty text is not, and on failure the
// caller's value stays untouched, so its own default holds.
bool isNumber(const QString &s, int32_t *value = nullptr)
{
    bool ok = false;
    const int32_t v = s.toInt(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

// File names come from player names: a "/" or ".." must not lead the file out of the folder.
QString safeFileName(QString name)
{
    // Each forbidden or control character is replaced one for one, so the length stays the same:
    // "a/b" becomes "a_b".
    for (QChar &c : name)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // Catches names made only of dots, which the loop lets through: ".." becomes "_.".
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name;
}

// Adds no line for a time that is not a number, so the list grows by none, one or two lines and
// the lines after these have no fixed index.
void timeLines(const TKZCCQiPu &q, QStringList &out)
{
    int32_t all = 0, step = 0;
    if (isNumber(q.game_alltime, &all))
        out << TTenroUtils::get_LmtmCaption(all);
    if (isNumber(q.game_steptime, &step))
        out << tenroText(QStringLiteral("GAME_ONESTEPADSEC")) + QStringLiteral(" : ") + QString::number(step);
}
} // namespace

QString TKZCCQiPu::get_QPSvStr_UsLev(const QString &level)
{
    int32_t n = 0;
    return isNumber(level, &n) ? TTenroUserInfo::getUserCCHSLevelString(n) : level;
}

QString TKZCCQiPu::proposed_Name() const
{
    return game_red + QLatin1Char('(') + get_QPSvStr_UsLev(game_redlevel) + QStringLiteral(")vs") + game_black
           + QLatin1Char('(') + get_QPSvStr_UsLev(game_blacklevel) + QLatin1Char(')');
}

QString TKZCCQiPu::get_SaveFileName() const
{
    // The cleaning runs over names, levels and date together, since any of them can bring in a
    // forbidden character such as the colon of a time. The extension is added afterwards.
    return safeFileName(proposed_Name() + TTenroUtils::trimDtStr(game_datetime)) + QStringLiteral(".ccf");
}

QString TKZCCQiPu::get_ProposedFileName() const
{
    return safeFileName(proposed_Name() + get_QPDate());
}

bool TKZCCQiPu::has_Content() const
{
    // Header texts alone do not count as content. The cheap list tests come first, so the whole
    // record text is built only when there is a piece, mark or move.
    return !(add_stones.isEmpty() && add_marks.isEmpty() && stone_id.isEmpty()) && get_SaveQiPuString().size() > 9;
}

QString TKZCCQiPu::get_QPDate() const
{
    // A text of five characters or fewer is not taken for a date and gives an empty result;
    // otherwise everything before the first space is kept.
    if (game_datetime.size() <= 5)
        return QString();
    const qsizetype sp = game_datetime.indexOf(QLatin1Char(' '));
    return sp < 0 ? game_datetime : game_datetime.left(sp);
}

QString TKZCCQiPu::get_GameOverString(const QString &ovstr)
{
    const QString up = ovstr.toUpper();
    for (const ResultRow &r : kResults)
        if (up == QLatin1String(r.code))
            return tenroText(QLatin1String(r.key));
    // An unknown code comes back exactly as passed in, not in the upper case used for the search.
    return ovstr;
}

int32_t TKZCCQiPu::get_GMBKResultInteger(const QString &gmresult)
{
    static const char *const blackWins[] = {"RL-", "RM-", "RT-", "RR-", "RJ-"};
    static const char *const draws[] = {"ST", "SJT", "SEQ"};
    for (const char *c : blackWins)
        if (gmresult == QLatin1String(c))
            return 1;
    for (const char *c : draws)
        if (gmresult == QLatin1String(c))
            return 3;
    // Also reached by empty or unknown text and by "NOUSE", so 2 alone does not prove that red
    // won. The comparisons above are case-sensitive, unlike those in get_GameOverString.
    return 2;
}

QString TKZCCQiPu::get_GMTypeString(int32_t gmtype)
{
    switch (gmtype) {
    case 1: return tenroText(QStringLiteral("GAME_TPCONT"));
    case 2: return tenroText(QStringLiteral("GAME_TPFDSP"));
    case 3: return tenroText(QStringLiteral("QXCNT_DBUSSCR"));
    case 11: return tenroText(QStringLiteral("QXCNT_SCRCTCAP"));
    case 12: return tenroText(QStringLiteral("QXCNT_JSCTCAP"));
    case 13: return tenroText(QStringLiteral("QXCNT_PSCAP"));
    case 14: return tenroText(QStringLiteral("QXCNT_PSUNTCAP"));
    case 15: return tenroText(QStringLiteral("QXCNT_JSCAP"));
    case 16: return tenroText(QStringLiteral("QXCNT_JSUNTCAP"));
    case 20: return tenroText(QStringLiteral("QXCSMCT_TP_GENRALCAP"));
    default: return QString();
    }
}

QStringList TKZCCQiPu::get_QPInfoShowStrList() const
{
    QStringList out;
    out << tenroText(QStringLiteral("GAME_RED")) + QStringLiteral(" : ") + game_red
               + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_redlevel));
    out << tenroText(QStringLiteral("GAME_BLACK")) + QStringLiteral(" : ") + game_black
               + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_blacklevel));
    int32_t type = 0;
    // A numeric type without a caption still adds a line, an empty one, so the date line keeps its
    // place in the list.
    out << (isNumber(game_name, &type) ? get_GMTypeString(type) : game_name);
    out << tenroText(QStringLiteral("CAP_SGFDATE")) + QStringLiteral(" : ") + game_datetime;
    timeLines(*this, out);
    out << tenroText(QStringLiteral("CAP_SGFRESULT")) + QStringLiteral(" : ") + get_GameOverString(game_result);
    return out;
}

QStringList TKZCCQiPu::get_QPInfoShowStrListSimple() const
{
    QStringList out;
    out << game_red + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_redlevel));
    out << game_black + TTenroUtils::get_ParenStr(get_QPSvStr_UsLev(game_blacklevel));
    out << (game_name == QLatin1String("1") ? tenroText(QStringLiteral("GAME_TPCONT"))
                                            : tenroText(QStringLiteral("GAME_TPFDSP")));
    out << game_datetime;
    timeLines(*this, out);
    out << get_GameOverString(game_result);
    return out;
}
