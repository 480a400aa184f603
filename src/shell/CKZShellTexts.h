#pragma once
#include <QString>
#include <QStringList>
#include <exception>

class ILangDic;

// What the error display does with an error code of a message.
enum class TOptErrKind {
    Nothing,      // negative code, or a malformed user-list push
    Box,          // message box with the text
    AbnormalDisc, // the connection is taken as lost
    BoxHallStop,  // box, then the hall stops applying for games automatically
    SearchAndBox, // no such user: the box (every error reply gives the search buttons back)
    ZoneMoney,    // the contest zone shows its money error
    AskRelogin,   // a malformed message: close, or log in again
};

struct TOptErrAct
{
    TOptErrKind kind = TOptErrKind::Nothing;
    QString text;
};

// The network-message text of an error: ERR_NETMSG with "%1%" = "【 head , code 】".
QString get_ErrNetMsgText(const ILangDic *dic, int msghead, int errorcode);
// The error display's decision for one error reply or error result.
TOptErrAct get_OptErrorAct(const ILangDic *dic, int msghead, int errorcode);

// Refusal texts of server transfers, registrations, contests and relayed-game rooms; an
// unlisted code gives "发生错误，错误码：" and the code.
QString get_ErrorResultString(const ILangDic *dic, int errorcode);
// Lottery and reward-room refusals; an unlisted code leaves deftext as it is.
QString get_ErrRstStr_Loty(const ILangDic *dic, int errorcode, const QString &deftext = QString());

// Exceptions that end the client (out of memory, out of system resources); every other kind
// is ignored. msg gets the exception's message.
bool is_FatalGlobException(std::exception_ptr err, QString &msg);
// The text shown before the end; msghd < 0 leaves the message id out.
QString get_GlobExceptionText(const ILangDic *dic, const QString &msg, int msghd);

// Start title: the character 128 + game kind, APP_CAP, "『 ", the game kind's caption, " 』".
QString get_PexaTitle(const ILangDic *dic, int gmtp);

// Number of servers in the server dictionary (SERVERCOUNT, and only servers that are listed).
int get_ServerCount(const QStringList &servDic);

// File of a game-end animation by id 1-7; empty for any other id.
QString get_FlashFileName(int flashid);
