/*
 * Keeps the mail boxes of the logged-in user in memory and brings them in line with server replies
 * and notices. Each box owns its records in a map by mail id, while a separate id list holds the
 * display order, so both must change together. A login asks for the first lists, later pages are
 * appended, and new or sent mails go to the front. Most reply handlers update the box and hand the
 * result to the mail dialog if one is open. The new-mail mark points into a box, so it is dropped
 * before its record is freed or moved.
 */
#include "CKZUsMailMng.h"

#include "CKZSysMailListMng.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroStrUtils.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IKZGrpHallLookup.h"
#include "IKZMailHost.h"

#include <exception>

// ---- the boxes

TKZUsMailMng::TKZUsMailMng(IKZMailMainWnd *mainwnd, IKZMailNet *net, IKZGrpHallLookup *hall)
    : mainwnd_(mainwnd), net_(net), hall_(hall)
{
    ini_MailMng();
}

void TKZUsMailMng::ini_MailMng()
{
    clrMailBox_All();
    // Box codes run without gaps from the inbox to the report box, and box() maps each to its
    // array slot by subtracting 1.
    for (int32_t code = MAILBOX_REC; code <= MAILBOX_RPT; ++code) {
        TMailBox &b = *box(code);
        b.pgidx = 0;
        b.isovrq = code != MAILBOX_RPT; // the report box must be asked for
    }
    newMail_Drt = MAILBOX_REC;
    newMail_Obj = nullptr;
    isfst_FstNewMail = false;
}

IKZMailDlg *TKZUsMailMng::dlg() const
{
    return mainwnd_ ? mainwnd_->getDlg_QXUserMail() : nullptr;
}

bool TKZUsMailMng::isBlocked(const QString &usid) const
{
    // A lookup that throws counts as not blocked, so a failing hall list lets a mail through
    // rather than having it deleted.
    try {
        return hall_ && hall_->get_UserInfo_InPS(usid);
    } catch (const std::exception &) {
        return false;
    }
}

void TKZUsMailMng::forget(const TKZUsMailInfo *rec)
{
    if (rec && newMail_Obj == rec) {
        newMail_Obj = nullptr;
        // A mark that names a box code stays as it is; only the value that stands for the freed
        // record falls back to the inbox.
        if (newMail_Drt == MAILDRT_NEWOBJ)
            newMail_Drt = MAILBOX_REC;
    }
}

void TKZUsMailMng::removeMail(TMailBox &b, const QString &id)
{
    b.ids.removeAll(id);
    const auto it = b.map.find(id);
    if (it == b.map.end())
        return;
    // This must come before the erase, which frees the record that newMail_Obj may point to.
    forget(it->second.get());
    b.map.erase(it);
}

TKZUsMailInfo *TKZUsMailMng::putFront(TMailBox &b, std::unique_ptr<TKZUsMailInfo> rec)
{
    const QString id = rec->mail_id;
    // A record of the same id goes first, because emplace would keep the old one and the id would
    // stand twice in the order list.
    removeMail(b, id);
    TKZUsMailInfo *raw = rec.get();
    b.map.emplace(id, std::move(rec));
    b.ids.prepend(id);
    return raw;
}

void TKZUsMailMng::set_SelfMailUser()
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    const QString usid = me ? me->user_id : QString();
    // The same user logging in again keeps his loaded boxes, so no new request is sent.
    if (!mailmng_usid.isEmpty() && mailmng_usid == usid) {
        if (mainwnd_)
            mainwnd_->setRgtBtn_MailEnb(true);
        return;
    }
    // Another user must not see the boxes of the one before, so they are emptied before the new id
    // is set.
    if (!mailmng_usid.isEmpty())
        ini_MailMng();
    mailmng_usid = usid;
    // The mail button stays off until dNtRec_FstMailLst brings the first lists.
    if (mainwnd_)
        mainwnd_->setRgtBtn_MailEnb(false);
    if (net_)
        net_->dSnd_MailFstReq(usid);
}

// Appends copies of the given records to a box and moves its load state on. Both forms of
// Add_OneBoxList end here; with page set, the stored records are also returned so that the dialog
// can add just those rows.
QList<TKZUsMailInfo *> TKZUsMailMng::fillBox(int32_t code, const QList<TKZUsMailInfo *> *list, bool page)
{
    QList<TKZUsMailInfo *> added;
    TMailBox *b = box(code);
    if (!b)
        return added;
    // An empty first list leaves the load state from ini_MailMng, while an empty page goes on and
    // marks the box as fully loaded.
    if (!page && (!list || list->isEmpty()))
        return added;
    QStringList blocked;
    const qsizetype count = list ? list->size() : 0;
    if (list)
        for (const TKZUsMailInfo *src : *list) {
            // A mail already in the box keeps its record, so pointers to it stay valid and its
            // read state is not overwritten.
            if (!src || src->mail_id.isEmpty() || b->map.count(src->mail_id))
                continue;
            // Only the inbox is filtered here. The ids are gathered and deleted on the server in
            // one request after the loop.
            if (code == MAILBOX_REC && isBlocked(src->sdus_id)) {
                blocked << src->mail_id;
                continue;
            }
            auto copy = std::make_unique<TKZUsMailInfo>(src);
            TKZUsMailInfo *raw = copy.get();
            b->map.emplace(raw->mail_id, std::move(copy));
            b->ids.append(raw->mail_id);
            if (page)
                added.append(raw);
            if (!raw->is_readed) {
                // The last unread mail decides the box: with unread mails in both the inbox and
                // the club box of the first lists, the club box is filled later and wins.
                newMail_Drt = code;
                isfst_FstNewMail = true;
            }
        }
    // pgidx counts records, not pages, and takes in the skipped ones too. Blocked mails counted
    // here are taken off again when dNtRec_MailBoxSelDel handles the reply to their deletion.
    b->pgidx += int32_t(count);
    // A full page of 28 leaves the box open for more, while 27 or fewer ends it.
    b->isovrq = count < MAIL_PAGESIZE;
    if (!blocked.isEmpty() && net_)
        net_->dSnd_MailBoxSelDel(MAILBOX_REC, blocked);
    return added;
}

void TKZUsMailMng::Add_OneBoxList(int32_t code, const QList<TKZUsMailInfo *> *list)
{
    fillBox(code, list, false);
}

QList<TKZUsMailInfo *> TKZUsMailMng::Add_OneBoxList(int32_t code, const QList<TKZUsMailInfo *> *list, bool page)
{
    return fillBox(code, list, page);
}

void TKZUsMailMng::dNtRec_FstMailLst(const QList<TKZUsMailInfo *> *rec, const QList<TKZUsMailInfo *> *sys,
                                     const QList<TKZUsMailInfo *> *grp, const QList<TKZUsMailInfo *> *fav,
                                     const QList<TKZUsMailInfo *> *snd)
{
    // The flag is cleared first, so that only unread mails of these lists can raise it. The report
    // box has no list here; its records come through dNtRec_MoreMailLst.
    isfst_FstNewMail = false;
    Add_OneBoxList(MAILBOX_REC, rec);
    Add_OneBoxList(MAILBOX_SYS, sys);
    Add_OneBoxList(MAILBOX_GRP, grp);
    Add_OneBoxList(MAILBOX_FAV, fav);
    Add_OneBoxList(MAILBOX_SND, snd);
    if (mainwnd_) {
        mainwnd_->setRgtBtn_MailEnb(true);
        if (isfst_FstNewMail)
            mainwnd_->setRgtBtn_Ope_Mail(false);
    }
}

void TKZUsMailMng::dNtRec_MoreMailLst(int32_t code, const QList<TKZUsMailInfo *> *list)
{
    if (!is_MailBox(code))
        return;
    // The dialog gets the stored records, not the server's list, so its pointers stay good as long
    // as the box holds them.
    const QList<TKZUsMailInfo *> added = Add_OneBoxList(code, list, true);
    if (IKZMailDlg *d = dlg())
        d->dNtRec_MoreMailLst(code, added);
}

void TKZUsMailMng::dNtRec_MailContInfo(int32_t code, int32_t boxcode, const QString &id, const QString &content)
{
    IKZMailDlg *d = dlg();
    if (code != 0) {
        if (d)
            d->dNtRec_MailContInfo(code);
        return;
    }
    TKZUsMailInfo *mail = get_Mail(boxcode, id);
    // The mail may have been deleted between request and reply; the dialog is then answered with
    // code 0 and no record.
    if (!mail) {
        if (d)
            d->dNtRec_MailContInfo(0);
        return;
    }
    mail->is_readed = true;
    mail->is_rccont = true;
    mail->set_MailCont(content);
    if (d)
        d->dNtRec_MailContInfo(mail);
}

void TKZUsMailMng::dNtRec_MailWrite(int32_t code, const QString &id, bool, const QString &rcusid, const QString &rcusnk,
                                    const QString &title, const QString &content)
{
    IKZMailDlg *d = dlg();
    if (code != 0 || id.isEmpty()) {
        if (d)
            d->dNtRec_WritMail(code);
        return;
    }
    // The reply is turned into a record of the sent box, with the own user as sender and the local
    // time as date. It counts as read with its content loaded, so it need not be fetched.
    auto rec = std::make_unique<TKZUsMailInfo>();
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    rec->mail_id = id;
    rec->sdus_id = me ? me->user_id : QString();
    rec->sdus_nk = me ? me->user_nickname : QString();
    rec->rcus_id = rcusid;
    rec->rcus_nk = rcusnk;
    rec->mail_datetm = TTenroUtils::get_NowDatetimeString();
    rec->mail_title = title;
    rec->mail_cont = content;
    rec->is_readed = true;
    rec->is_rccont = true;
    rec->mail_drt = MAILBOX_SND;
    rec->mail_kind = MAILKD_USER;
    TMailBox &b = *box(MAILBOX_SND);
    // This is tested before putFront files the record; afterwards the id would be found every time
    // and the count would never grow.
    if (!b.map.count(id))
        ++b.pgidx;
    TKZUsMailInfo *stored = putFront(b, std::move(rec));
    if (d)
        d->dNtRec_WritMail(stored);
}

TKZUsMailInfo *TKZUsMailMng::Add_NewOneMail(const TKZUsMailInfo *mail)
{
    TMailBox *b = mail ? box(mail->mail_drt) : nullptr;
    if (!b || mail->mail_id.isEmpty())
        return nullptr;
    auto copy = std::make_unique<TKZUsMailInfo>(mail);
    copy->is_readed = false;
    copy->is_rccont = true;
    if (!b->map.count(mail->mail_id))
        ++b->pgidx;
    TKZUsMailInfo *stored = putFront(*b, std::move(copy));
    // The mark is set after putFront, since replacing a record of the same id may clear it through
    // forget.
    newMail_Drt = MAILDRT_NEWOBJ;
    newMail_Obj = stored;
    return stored;
}

void TKZUsMailMng::dNtRec_NewMail(const TKZUsMailInfo *mail)
{
    if (!mail || !is_MailBox(mail->mail_drt) || mail->mail_id.isEmpty())
        return;
    // Unlike the page filter, this one holds for every box: the mail is deleted on the server and
    // never stored.
    if (isBlocked(mail->sdus_id)) {
        if (net_)
            net_->dSnd_MailBoxSelDel(mail->mail_drt, QStringList{mail->mail_id});
        return;
    }
    TKZUsMailInfo *stored = Add_NewOneMail(mail);
    if (!stored)
        return;
    if (IKZMailDlg *d = dlg()) {
        d->dNtRec_NewMail(stored);
        // The open dialog has taken the mail, so the mark is dropped. Without a dialog it stays
        // set.
        newMail_Drt = MAILBOX_REC;
        newMail_Obj = nullptr;
        return;
    }
    if (!mainwnd_)
        return;
    // Without settings the mail is only signalled by setFsAtn_NewMail and no window opens.
    const TTENROSettingInfoDic *set = tenroCtx().SETTING_DIC;
    // No window takes the board from a player whose clock runs: he opens the mail by the button.
    if (set && set->INFO_SYS_NMAILADLG && stored->can_AutoShowDlg() && !mainwnd_->is_OwnGmPlaying())
        mainwnd_->doRBtn_Mail();
    else
        mainwnd_->setFsAtn_NewMail(true);
}

TKZUsMailInfo *TKZUsMailMng::doFav_OneMail(int32_t srcbox, const QString &id)
{
    if (srcbox < MAILBOX_REC || srcbox > MAILBOX_GRP)
        return nullptr;
    TMailBox &src = *box(srcbox);
    TMailBox &fav = *box(MAILBOX_FAV);
    const auto it = src.map.find(id);
    if (it == src.map.end())
        return nullptr;
    // Ownership leaves the source box before the erase, so the record survives the move. If
    // favourites already hold the id, this copy is freed on return and the older record is handed
    // back.
    std::unique_ptr<TKZUsMailInfo> rec = std::move(it->second);
    src.map.erase(it);
    src.ids.removeAll(id);
    forget(rec.get());
    // The source list is now one record shorter, so the count of loaded records follows, but never
    // below 0.
    if (src.pgidx > 0)
        --src.pgidx;
    // A mail already kept in favourites stays there once, moved to the top.
    TKZUsMailInfo *kept = get_Mail(MAILBOX_FAV, id);
    if (!kept) {
        kept = rec.get();
        fav.map.emplace(id, std::move(rec));
    }
    fav.ids.removeAll(id);
    fav.ids.prepend(id);
    kept->is_readed = true;
    kept->is_rccont = true;
    kept->mail_drt = MAILBOX_FAV;
    return kept;
}

void TKZUsMailMng::dNtRec_MailToFav(int32_t code, int32_t boxcode, const QString &id)
{
    IKZMailDlg *d = dlg();
    if (code != 0) {
        if (d)
            d->dNtRec_FavMail(code);
        return;
    }
    // The move is made even when no dialog is open, so the boxes still match the server.
    TKZUsMailInfo *moved = doFav_OneMail(boxcode, id);
    if (!d)
        return;
    if (moved)
        d->dNtRec_FavMail(boxcode, moved);
    else
        d->dNtRec_FavMail(0);
}

void TKZUsMailMng::dNtRec_MailToRpt(int32_t code, int32_t boxcode, const QString &id)
{
    IKZMailDlg *d = dlg();
    if (code != 0) {
        if (d)
            d->dNtRec_RptMail(code);
        return;
    }
    // Only inbox and club mails can be marked as reported; they stay in their box. Other boxes
    // give null and are answered with 0.
    TKZUsMailInfo *mail = boxcode == MAILBOX_REC || boxcode == MAILBOX_GRP ? get_Mail(boxcode, id) : nullptr;
    if (mail)
        mail->is_rpted = true;
    if (!d)
        return;
    if (mail)
        d->dNtRec_RptMail(boxcode, mail);
    else
        d->dNtRec_RptMail(0);
}

void TKZUsMailMng::dNtRec_MailBoxSelDel(int32_t code, int32_t boxcode, const QStringList *ids)
{
    IKZMailDlg *d = dlg();
    TMailBox *b = box(boxcode);
    if (code != 0 || !ids || !b) {
        if (d)
            d->dNtRec_DelMailSel(code);
        return;
    }
    // The dialog is told while the records still exist; the loop below frees them.
    if (d)
        d->dNtRec_DelMailSel(boxcode, *ids);
    for (const QString &id : *ids)
        removeMail(*b, id);
    // The count drops by the ids named, not by the records found, because blocked mails were
    // counted without being stored. With 28 loaded and 3 ids it becomes 25; with 2 loaded it stops
    // at 0.
    b->pgidx = std::max<int64_t>(0, int64_t(b->pgidx) - ids->size());
}

void TKZUsMailMng::dNtRec_MailBoxAllDel(int32_t code, int32_t boxcode)
{
    IKZMailDlg *d = dlg();
    TMailBox *b = box(boxcode);
    if (code != 0 || !b) {
        if (d)
            d->dNtRec_DelMailAllErr(code);
        return;
    }
    clrMailBox(boxcode);
    b->pgidx = 0;
    // An emptied box has nothing more to ask for, so it counts as fully loaded.
    b->isovrq = true;
    if (d)
        d->dNtRec_DelMailAll(boxcode);
}

QList<TKZUsMailInfo *> TKZUsMailMng::get_BoxMailList(int32_t code) const
{
    QList<TKZUsMailInfo *> list;
    // The order comes from the id list, since the map is sorted by id. An unknown box code gives
    // an empty list.
    if (const TMailBox *b = get_Box(code))
        for (const QString &id : b->ids) {
            const auto it = b->map.find(id);
            if (it != b->map.end())
                list.append(it->second.get());
        }
    return list;
}

// The six lists share one type and do not follow the order of the box codes, so the compiler
// cannot catch swapped arguments.
void TKZUsMailMng::doCrt_MailList(QList<TKZUsMailInfo *> &rec, QList<TKZUsMailInfo *> &sys, QList<TKZUsMailInfo *> &rpt,
                                  QList<TKZUsMailInfo *> &snd, QList<TKZUsMailInfo *> &fav,
                                  QList<TKZUsMailInfo *> &grp) const
{
    rec = get_BoxMailList(MAILBOX_REC);
    sys = get_BoxMailList(MAILBOX_SYS);
    rpt = get_BoxMailList(MAILBOX_RPT);
    snd = get_BoxMailList(MAILBOX_SND);
    fav = get_BoxMailList(MAILBOX_FAV);
    grp = get_BoxMailList(MAILBOX_GRP);
}

// Frees the records of one box but leaves pgidx and isovrq alone; callers that need a fresh load
// state set those themselves.
void TKZUsMailMng::clrMailBox(int32_t code)
{
    TMailBox *b = box(code);
    if (!b)
        return;
    for (const auto &kv : b->map)
        forget(kv.second.get());
    b->map.clear();
    b->ids.clear();
}

void TKZUsMailMng::clrMailBox_All()
{
    for (int32_t code = MAILBOX_REC; code <= MAILBOX_RPT; ++code)
        clrMailBox(code);
}

// Null means either an unknown box code or an id the box does not hold. The box keeps ownership of
// the record, which is valid until it is removed or replaced.
TKZUsMailInfo *TKZUsMailMng::get_Mail(int32_t code, const QString &id) const
{
    const TMailBox *b = get_Box(code);
    if (!b)
        return nullptr;
    const auto it = b->map.find(id);
    return it != b->map.end() ? it->second.get() : nullptr;
}

QString TKZUsMailMng::get_MailCtReqNote(int32_t code, int32_t count) const
{
    // A count stays with its unit: no space after the number.
    QString note = tenroText(QStringLiteral("UMIL_MLCT")).replace(QStringLiteral("%1%"), QString::number(count));
    // The bracketed ending tells a fully loaded box from one with more to fetch; an unknown box
    // code gets the count alone.
    if (const TMailBox *b = get_Box(code))
        note += TTenroUtils::get_ParenStr(b->isovrq ? tenroText(QStringLiteral("UMIL_ALOV"))
                                                    : tenroText(QStringLiteral("UMIL_CNMR")));
    return note;
}

QString TKZUsMailMng::get_NtErrMsg(int32_t code)
{
    switch (code) {
    case MAILERR_NOUSER: return tenroText(QStringLiteral("ERR_QXCT_CTPSUSNTEXT"));
    case MAILERR_BEPT: return tenroText(QStringLiteral("UMIL_ERR_BEPT"));
    case MAILERR_GPEM: return tenroText(QStringLiteral("UMIL_ERR_GPEM"));
    // Codes without a text of their own give an empty string, which callers must be ready for.
    default: return QString();
    }
}

QList<TKZMailColumn> TKZUsMailMng::get_MailListLayout(int32_t code, int32_t width)
{
    const QString sdus = QString::fromLatin1(LANG_KEY("UMIL_SDUS"));
    const QString rcus = QString::fromLatin1(LANG_KEY("UMIL_RCUS"));
    const QString tite = QString::fromLatin1(LANG_KEY("UMIL_TITE"));
    const QString date = QString::fromLatin1(LANG_KEY("USGP_MNY_DATETIME"));
    const QString club = QString::fromLatin1(LANG_KEY("CAP_PTGROUP"));
    // The title takes what the fixed columns leave, and each subtraction also holds the 24 of the
    // blank first column. A width of 528 gives w = 500 and an inbox title of 500 - 204 = 296; 24 +
    // 90 + 296 + 90 is 500 again.
    const int32_t w = width - 28;
    switch (code) {
    case MAILBOX_REC:
    case MAILBOX_FAV: return {{sdus, 90}, {tite, w - 204}, {date, 90}};
    case MAILBOX_SYS: return {{tite, w - 144}, {date, 120}};
    case MAILBOX_GRP: return {{club, 120}, {tite, w - 264}, {date, 120}};
    case MAILBOX_SND: return {{rcus, 90}, {tite, w - 204}, {date, 90}};
    case MAILBOX_RPT: return {{sdus, 80}, {rcus, 80}, {tite, w - 264}, {date, 80}};
    default: return {};
    }
}

QStringList TKZUsMailMng::get_MailRowTexts(int32_t code, const TKZUsMailInfo *m)
{
    if (!m)
        return {};
    // The texts must match the columns of get_MailListLayout in number and order. For a club mail
    // the sender's nickname fills the club column.
    switch (code) {
    case MAILBOX_REC:
    case MAILBOX_FAV:
    case MAILBOX_GRP: return {m->sdus_nk, m->mail_title, m->mail_datetm};
    case MAILBOX_SYS: return {m->mail_title, m->mail_datetm};
    case MAILBOX_SND: return {m->rcus_nk, m->mail_title, m->mail_datetm};
    case MAILBOX_RPT: return {m->sdus_nk, m->rcus_nk, m->mail_title, m->mail_datetm};
    default: return {};
    }
}
