#pragma once
#include <QString>

class ILangDic;

// Notes for the refusals that a client sends on behalf of its user ("ps_01" to "ps_04").
namespace CKZMsgNoteCmd {
// The note of a command with "%1%" = nickname " ( " user id " )"; empty for another command.
QString get_UsPsNoteStr(const QString &usid, const QString &usnick, const QString &cmd, const ILangDic *dic = nullptr);
} // namespace CKZMsgNoteCmd
