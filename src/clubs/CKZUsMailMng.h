#pragma once
#include "CKZUsMailInfo.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

class IKZGrpHallLookup;
class IKZMailMainWnd;
class IKZMailNet;
class IKZMailDlg;

// A full page of a mail list; a shorter one ends the box.
constexpr int32_t MAIL_PAGESIZE = 28;

// Mail error codes.
constexpr int32_t MAILERR_NOUSER = 17100;
constexpr int32_t MAILERR_BEPT = 17101;
constexpr int32_t MAILERR_GPEM = 17102;

// Pictures of the read look in the main window's image list.
constexpr int32_t MAILIMG_UNREAD = 22;
constexpr int32_t MAILIMG_READ = 23;

// One column of a mail list: the caption key and the width.
struct TKZMailColumn
{
    QString key;
    int32_t width = 0;
};

// The logged-in user's six mail boxes, each loaded page by page.
class TKZUsMailMng
{
public:
    struct TMailBox
    {
        std::map<QString, std::unique_ptr<TKZUsMailInfo>> map;
        QStringList ids;
        int32_t pgidx = 0;
        bool isovrq = true;
    };

    QString mailmng_usid;
    int32_t newMail_Drt = MAILBOX_REC;
    bool isfst_FstNewMail = false;
    TKZUsMailInfo *newMail_Obj = nullptr; // lives in its box

    TKZUsMailMng(IKZMailMainWnd *mainwnd = nullptr, IKZMailNet *net = nullptr, IKZGrpHallLookup *hall = nullptr);
    TKZUsMailMng(const TKZUsMailMng &) = delete;
    TKZUsMailMng &operator=(const TKZUsMailMng &) = delete;

    static bool is_MailBox(int32_t box) { return box >= MAILBOX_REC && box <= MAILBOX_RPT; }

    void ini_MailMng();
    void set_SelfMailUser();

    // Replies and notices of the server.
    void dNtRec_FstMailLst(const QList<TKZUsMailInfo *> *rec, const QList<TKZUsMailInfo *> *sys,
                           const QList<TKZUsMailInfo *> *grp, const QList<TKZUsMailInfo *> *fav,
                           const QList<TKZUsMailInfo *> *snd);
    void dNtRec_MoreMailLst(int32_t box, const QList<TKZUsMailInfo *> *list);
    void dNtRec_MailContInfo(int32_t code, int32_t box, const QString &id, const QString &content);
    void dNtRec_MailWrite(int32_t code, const QString &id, bool bynick, const QString &rcusid, const QString &rcusnk,
                          const QString &title, const QString &content);
    void dNtRec_NewMail(const TKZUsMailInfo *mail);
    void dNtRec_MailToFav(int32_t code, int32_t box, const QString &id);
    void dNtRec_MailToRpt(int32_t code, int32_t box, const QString &id);
    void dNtRec_MailBoxSelDel(int32_t code, int32_t box, const QStringList *ids);
    void dNtRec_MailBoxAllDel(int32_t code, int32_t box);

    // Adds a list to a box; the page form also hands back the records actually stored.
    void Add_OneBoxList(int32_t box, const QList<TKZUsMailInfo *> *list);
    QList<TKZUsMailInfo *> Add_OneBoxList(int32_t box, const QList<TKZUsMailInfo *> *list, bool page);
    // Stores a copy at the front of its box; the stored record, or null for no box.
    TKZUsMailInfo *Add_NewOneMail(const TKZUsMailInfo *mail);
    // Moves one mail of a box (1 to 3) into favourites; the favourites' record, or null.
    TKZUsMailInfo *doFav_OneMail(int32_t srcbox, const QString &id);
    // The records of each box in display order (they stay owned by the boxes).
    void doCrt_MailList(QList<TKZUsMailInfo *> &rec, QList<TKZUsMailInfo *> &sys, QList<TKZUsMailInfo *> &rpt,
                        QList<TKZUsMailInfo *> &snd, QList<TKZUsMailInfo *> &fav, QList<TKZUsMailInfo *> &grp) const;
    QList<TKZUsMailInfo *> get_BoxMailList(int32_t box) const;
    void clrMailBox(int32_t box);
    void clrMailBox_All();

    TKZUsMailInfo *get_Mail(int32_t box, const QString &id) const;
    const TMailBox *get_Box(int32_t box) const { return is_MailBox(box) ? &boxes_[size_t(box - 1)] : nullptr; }
    int32_t get_PgIdx(int32_t box) const { return is_MailBox(box) ? boxes_[size_t(box - 1)].pgidx : 0; }
    bool get_IsOvRq(int32_t box) const { return is_MailBox(box) && boxes_[size_t(box - 1)].isovrq; }

    QString get_MailCtReqNote(int32_t box, int32_t count) const;
    static QString get_NtErrMsg(int32_t code);

    // Presentation of the lists: the columns after the blank first one (24 wide) for a list
    // view of the given width, the texts of a row after its blank first cell, the read look.
    static QList<TKZMailColumn> get_MailListLayout(int32_t box, int32_t width);
    static QStringList get_MailRowTexts(int32_t box, const TKZUsMailInfo *mail);
    static int32_t get_MailReadImgIdx(const TKZUsMailInfo *mail)
    {
        return mail && mail->is_readed ? MAILIMG_READ : MAILIMG_UNREAD;
    }
    static bool get_MailIsBold(const TKZUsMailInfo *mail) { return mail && !mail->is_readed; }

private:
    IKZMailMainWnd *mainwnd_ = nullptr;
    IKZMailNet *net_ = nullptr;
    IKZGrpHallLookup *hall_ = nullptr;
    std::array<TMailBox, 6> boxes_;

    TMailBox *box(int32_t code) { return is_MailBox(code) ? &boxes_[size_t(code - 1)] : nullptr; }
    bool isBlocked(const QString &usid) const;
    IKZMailDlg *dlg() const;
    QList<TKZUsMailInfo *> fillBox(int32_t code, const QList<TKZUsMailInfo *> *list, bool page);
    // Files the record at the front of the box, replacing one of the same id.
    TKZUsMailInfo *putFront(TMailBox &b, std::unique_ptr<TKZUsMailInfo> rec);
    void removeMail(TMailBox &b, const QString &id);
    void forget(const TKZUsMailInfo *rec);
};
