/*
 * Maps numeric codes to language texts and display decisions, and holds a few small lookups for
 * the start title, server count and animation files. The tables store language keys, not texts, so
 * each call reads the dictionary it is given and a change of language needs no reset. The
 * functions keep no other state, and those that take a dictionary accept null. What to do with a
 * result, such as showing a box or ending the client, is left to the caller.
 */
#include "CKZShellTexts.h"
#include "CShellLog.h"
#include "ILangDic.h"

#include "CTenroLangKey.h"

#include <QHash>
#include <cerrno>
#include <new>
#include <system_error>

namespace {
// Without a dictionary the text is empty, which lets the callers below go on without a check of
// their own.
QString K(const ILangDic *dic, const char *key)
{
    return dic ? dic->get_String(QString::fromLatin1(key)) : QString();
}

QString nameValue(const QStringList &list, const QString &name)
{
    // With "=" in the prefix, a search for SERVERID1 passes over SERVERID10.
    const QString pre = name + QLatin1Char('=');
    for (const QString &line : list)
        if (line.startsWith(pre, Qt::CaseInsensitive))
            return line.mid(pre.size()).trimmed();
    return {};
}
} // namespace

QString get_ErrNetMsgText(const ILangDic *dic, int msghead, int errorcode)
{
    const QString where = QStringLiteral("【 %1 , %2 】").arg(msghead).arg(errorcode);
    // If the dictionary text has no "%1%", the head and code do not appear in the result.
    return K(dic, "ERR_NETMSG").replace(QStringLiteral("%1%"), where, Qt::CaseInsensitive);
}

// Tests run from the special to the general: a negative code, the table of plain boxes, the single
// codes and the money range, then a box naming head and code. The text is filled only for the
// kinds that show one; AbnormalDisc, ZoneMoney and Nothing leave it empty.
TOptErrAct get_OptErrorAct(const ILangDic *dic, int msghead, int errorcode)
{
    static const QHash<int, const char *> boxes = {
        {3001, LANG_KEY("ERR_LOGINED")},        {3002, LANG_KEY("ERR_UNPWD")},
        {3005, LANG_KEY("MNGS_NOLOGIN_NOMNG")}, {9002, LANG_KEY("ERR_RMUserFLOW")},
        {9003, LANG_KEY("ERR_RMUNPWD")},        {9004, LANG_KEY("ERR_RMNOTEXIST")},
        {9005, LANG_KEY("ERR_VDRIGHT")},        {4001, LANG_KEY("ERR_DSTREJECTSHTMSG")},
        {9010, LANG_KEY("ERR_NOVDUSBYBOC")},    {9012, LANG_KEY("ERR_BOCBEENCREATE")},
        {9013, LANG_KEY("ERR_GMOVERBOCNO")},    {10001, LANG_KEY("ERR_USBEINCNTN")},
    };
    TOptErrAct act;
    // Returns the default act, whose kind is Nothing.
    if (errorcode < 0)
        return act;
    if (auto it = boxes.constFind(errorcode); it != boxes.cend()) {
        act.kind = TOptErrKind::Box;
        act.text = K(dic, it.value());
    } else if (errorcode == 1000) {
        act.kind = TOptErrKind::AbnormalDisc;
    } else if (errorcode == 9001) {
        act.kind = TOptErrKind::BoxHallStop;
        act.text = K(dic, "ERR_RMFLOW");
    } else if (errorcode == 2001) {
        act.kind = TOptErrKind::SearchAndBox;
        act.text = K(dic, "ERR_USERNOTEXISTMSG");
    } else if (errorcode >= 8001 && errorcode <= 8012) {
        // The code itself is not part of the act, so the caller must pass it on to the zone.
        act.kind = TOptErrKind::ZoneMoney;
    } else if (errorcode == 1001) {
        // The user-list push may be cut short by the server; it is not worth a question.
        if (msghead != 105) {
            act.kind = TOptErrKind::AskRelogin;
            act.text = get_ErrNetMsgText(dic, msghead, errorcode);
        }
    } else {
        act.kind = TOptErrKind::Box;
        act.text = get_ErrNetMsgText(dic, msghead, errorcode);
    }
    return act;
}

QString get_ErrorResultString(const ILangDic *dic, int errorcode)
{
    // Codes whose text is a single dictionary entry; two codes may share one, as 3010 and 14003
    // do. Texts put together from several parts are in the switch below.
    static const QHash<int, const char *> keys = {
        {3002, LANG_KEY("ERR_UNPWD")},
        {3005, LANG_KEY("MNGS_NOLOGIN_NOMNG")},
        {3013, LANG_KEY("ERR_LOGIN_GMKEYNVD")},
        {3008, LANG_KEY("ERR_USNKBEEN")},
        {3009, LANG_KEY("ERR_USIFBESP")},
        {3010, LANG_KEY("ERR_QXCT_INISCRSYS")},
        {15016, LANG_KEY("MSG_VRMNY_COPLACK")},
        {15018, LANG_KEY("MSG_VRMNY_NDTRS")},
        {14001, LANG_KEY("ERR_QXCT_INISCRBED")},
        {15004, LANG_KEY("QXCNT_MSG_SCRNTSTART")},
        {14002, LANG_KEY("ERR_QXCT_INISCRLEV")},
        {14003, LANG_KEY("ERR_QXCT_INISCRSYS")},
        {15002, LANG_KEY("ERR_QXCT_CTPSJSNOPW")},
        {15003, LANG_KEY("ERR_QXCT_CTPSJSEXT")},
        {15010, LANG_KEY("ERR_QXCT_CTPSSTGCMF")},
        {15011, LANG_KEY("ERR_QXCT_CTPSNOVTBSTG")},
        {15013, LANG_KEY("ERR_QXCT_CTPSUSNTEXT")},
        {15006, LANG_KEY("ERR_QXCT_CTPSBEAPPED")},
        {15007, LANG_KEY("ERR_QXCT_CTPSNTAPPTM")},
        {15005, LANG_KEY("ERR_QXCT_CTPSJSIDERR")},
        {15008, LANG_KEY("ERR_QXCT_CTPSBEARNED")},
        {15012, LANG_KEY("ERR_QXCT_CTGPJSNTSTT")},
        {15015, LANG_KEY("ERR_QXCT_CTGPJSUSNEQ")},
        {15014, LANG_KEY("ERR_QXCT_CTGPJSGPNIN")},
        {15009, LANG_KEY("ERR_QXCT_CTGPJSNTGPM")},
        {15017, LANG_KEY("ERR_QXCT_CTSCPSBEGED")},
        {13003, LANG_KEY("ERR_QXCT_GRPBCHINCT")},
        {15001, LANG_KEY("ERR_QXCT_GRPBCHDEL")},
        {13015, LANG_KEY("ERR_QXCT_GPUSSFINCT")},
    };
    if (auto it = keys.constFind(errorcode); it != keys.cend())
        return K(dic, it.value());
    switch (errorcode) {
    // There is no name here to fill the placeholder, so it is cut out instead of being shown.
    case 13014: return K(dic, "ERR_QXCT_GPUSINCT").remove(QStringLiteral("%1%"), Qt::CaseInsensitive);
    case 17022: return K(dic, "MSG_OPE_FAIL") + QStringLiteral(" : ") + K(dic, "KZR_SGSXP");
    case 17023: return K(dic, "MSG_OPE_FAIL") + QStringLiteral(" : ") + K(dic, "KZR_SGAPER");
    // The wording is fixed, so an unlisted code is still readable without a dictionary.
    default: return QStringLiteral("发生错误，错误码：") + QString::number(errorcode);
    }
}

QString get_ErrRstStr_Loty(const ILangDic *dic, int errorcode, const QString &deftext)
{
    static const QHash<int, const char *> keys = {
        {16001, LANG_KEY("ERR_LOTRM_STOPED")}, {16002, LANG_KEY("ERR_LOTRM_CPLACK")},
        {16003, LANG_KEY("ERR_LOTRM_CTOVFW")}, {16004, LANG_KEY("ERR_RWDRM_STOPED")},
        {16005, LANG_KEY("ERR_RWDRM_CPLACK")}, {16006, LANG_KEY("ERR_RWDRM_CTOVFW")},
    };
    // These reasons are shown after the general "operation failed" text, while those in the table
    // above stand alone.
    static const QHash<int, const char *> failed = {
        {16007, LANG_KEY("ERR_CSCT_16007")},
        {16008, LANG_KEY("ERR_CSCT_12003")},
        {19004, LANG_KEY("ERR_CSCT_19004")},
    };
    if (auto it = keys.constFind(errorcode); it != keys.cend())
        return K(dic, it.value());
    if (auto it = failed.constFind(errorcode); it != failed.cend())
        return K(dic, "MSG_OPE_FAIL") + QStringLiteral(" ！ ") + K(dic, it.value());
    // The caller can tell an unlisted code by passing a text of its own or leaving the default
    // empty.
    return deftext;
}

// Rethrows the stored exception to find out its type. The handlers must stay in this order,
// because bad_alloc and system_error both derive from std::exception and the general handler would
// catch them first. A false result can still come with a message, so the return value alone
// decides whether the client ends.
bool is_FatalGlobException(std::exception_ptr err, QString &msg)
{
    // Cleared first, so that a null or unknown exception does not leave the caller's earlier text
    // behind.
    msg.clear();
    if (!err)
        return false;
    try {
        std::rethrow_exception(err);
    } catch (const std::bad_alloc &e) {
        msg = QString::fromUtf8(e.what());
        return true;
    } catch (const std::system_error &e) {
        msg = QString::fromUtf8(e.what());
        // Out of system resources: no memory, no file handles left.
        const std::error_code c = e.code();
        // Error numbers have a meaning only within their category; another library's category
        // could use the same values for something harmless.
        const bool sys = c.category() == std::generic_category() || c.category() == std::system_category();
        return sys && (c.value() == ENOMEM || c.value() == EMFILE || c.value() == ENFILE);
    } catch (const std::exception &e) {
        msg = QString::fromUtf8(e.what());
    } catch (...) {
        // Nothing can be read from such an exception, so msg stays empty and the log is the only
        // trace.
        qCWarning(lcShell) << "an exception of unknown type reached the global handler";
    }
    return false;
}

// Uses the dictionary's out-of-memory text with the message in brackets; without a dictionary only
// the message is left. The id is added in both cases from 0 upwards, so 0 counts as a real id.
QString get_GlobExceptionText(const ILangDic *dic, const QString &msg, int msghd)
{
    if (dic) {
        QString t = dic->get_String(QStringLiteral("ERR_OUTOFMEMORY")) + QStringLiteral(" ；( errmsg=") + msg
                    + QStringLiteral(" ) ");
        if (msghd >= 0)
            t += QStringLiteral(" 【 errhdid= ") + QString::number(msghd) + QStringLiteral("】");
        return t;
    }
    QString t = msg;
    if (msghd >= 0)
        t += QStringLiteral(" ( errhdid= ") + QString::number(msghd) + QStringLiteral(")");
    return t;
}

QString get_PexaTitle(const ILangDic *dic, int gmtp)
{
    static const char *const caps[] = {LANG_KEY("CAP_CPGO"), LANG_KEY("CAP_CPCCHS"), LANG_KEY("CAP_CPICHS"),
                                       LANG_KEY("CAP_CPPD"), LANG_KEY("CAP_CPWZQ")};
    // The range test comes before the array access; a kind outside 0 to 4 gets an empty caption
    // between the brackets.
    const QString cap = gmtp >= 0 && gmtp <= 4 ? K(dic, caps[gmtp]) : QString();
    // Kind 2, for example, puts character 130 in front.
    return QString(QChar(char16_t(128 + gmtp))) + K(dic, "APP_CAP") + QStringLiteral("『 ") + cap
           + QStringLiteral(" 』");
}

int get_ServerCount(const QStringList &servDic)
{
    bool ok = false;
    const int declared = nameValue(servDic, QStringLiteral("SERVERCOUNT")).toInt(&ok);
    if (!ok || declared <= 0)
        return 0;
    // A count beyond the servers really listed would lead to empty entries.
    int n = 0;
    // Stops at the first gap: with 5 declared and the ids 1, 2 and 4 present, the result is 2. The
    // ids are not checked against a game kind, so the number can differ from the list that
    // TKZLoginSrvList builds.
    while (n < declared && !nameValue(servDic, QStringLiteral("SERVERID%1").arg(n + 1)).isEmpty())
        ++n;
    return n;
}

QString get_FlashFileName(int flashid)
{
    static const char *const names[] = {"bkwin.swf",  "wtwin.swf",  "rdwin.swf", "bkfail.swf",
                                        "wtfail.swf", "rdfail.swf", "he.swf"};
    // Ids start at 1 and the array at 0, so id 4 gives bkfail.swf.
    return flashid >= 1 && flashid <= 7 ? QString::fromLatin1(names[flashid - 1]) : QString();
}
