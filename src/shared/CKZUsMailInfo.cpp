/*
 * Builds the stored form of a mail from a received record. The constructor copies the fields, then
 * branches on mail_kind: for system mail, mail_systitle serves as the command from which
 * TKZSysMailListMng makes both title and content; for club mail, the sender name is split in two.
 */
#include "CKZUsMailInfo.h"

#include "CKZSysMailListMng.h"
#include "CTenroContext.h"
#include "CTenroStrUtils.h"

// ---- one mail

TKZUsMailInfo::TKZUsMailInfo(const TKZUsMailInfo *src)
{
    if (!src)
        return;
    mail_id = src->mail_id;
    sdus_id = src->sdus_id;
    sdus_nk = src->sdus_nk;
    rcus_id = src->rcus_id;
    rcus_nk = src->rcus_nk;
    mail_datetm = src->mail_datetm;
    // Keeps the raw title, since set_SysMailTitle overwrites mail_title and set_MailCont needs the
    // command afterwards.
    mail_systitle = src->mail_title;
    mail_title = src->mail_title;
    is_readed = src->is_readed;
    is_rpted = src->is_rpted;
    mail_drt = src->mail_drt;
    mail_kind = src->mail_kind;
    mail_cont = src->mail_cont;
    is_rccont = !mail_cont.isEmpty();
    if (mail_kind == MAILKD_SYS) {
        set_SysMailTitle();
        set_MailCont(src->mail_cont);
    } else if (mail_kind == MAILKD_GRP) {
        set_GroupSdUser();
    }
}

void TKZUsMailInfo::set_SysMailTitle()
{
    if (mail_kind != MAILKD_SYS)
        return;
    sdus_id = tenroText(QStringLiteral("SMIL_CAP"));
    sdus_nk = sdus_id;
    mail_title = TKZSysMailListMng::SMail_MTitle(mail_systitle);
}

void TKZUsMailInfo::set_MailCont(const QString &text)
{
    mail_cont = text;
    if (text.size() > 7 && mail_kind == MAILKD_SYS)
        mail_cont = TKZSysMailListMng::SMail_MCont(mail_systitle, text);
}

void TKZUsMailInfo::set_GroupSdUser()
{
    QString rest, left;
    if (CTenroStrUtils::split_StrAtFirst(sdus_nk, QString(QChar(0x0001)), false, rest, left)) {
        // Parts "A" and "B" give sdus_nk "A" and mail_grpsdus "A < B >".
        sdus_nk = left;
        mail_grpsdus = left + QStringLiteral(" < ") + rest + QStringLiteral(" >");
    } else {
        mail_grpsdus = sdus_nk;
    }
}
