#pragma once
#include <QString>
#include <cstdint>

// Mail boxes.
constexpr int32_t MAILBOX_REC = 1;
constexpr int32_t MAILBOX_SYS = 2;
constexpr int32_t MAILBOX_GRP = 3;
constexpr int32_t MAILBOX_FAV = 4;
constexpr int32_t MAILBOX_SND = 5;
constexpr int32_t MAILBOX_RPT = 6;
// Marks of newMail_Drt that name no box.
constexpr int32_t MAILDRT_NONE = -1;
constexpr int32_t MAILDRT_NEWOBJ = -2;

// Mail kinds.
constexpr int32_t MAILKD_USER = 1;
constexpr int32_t MAILKD_SYS = 2;
constexpr int32_t MAILKD_GRP = 3;

// One mail.
class TKZUsMailInfo
{
public:
    QString mail_id;
    QString sdus_id;
    QString sdus_nk;
    QString rcus_id;
    QString rcus_nk;
    QString mail_datetm;
    QString mail_systitle;
    QString mail_title;
    bool is_readed = false;
    bool is_rpted = false;
    int32_t mail_drt = 0;
    int32_t mail_kind = 0;
    QString mail_cont;
    bool is_rccont = false;
    QString mail_grpsdus;

    TKZUsMailInfo() = default;
    TKZUsMailInfo(const TKZUsMailInfo &) = default;
    TKZUsMailInfo &operator=(const TKZUsMailInfo &) = default;
    // A mail as the model stores it from a record of a reply (null: an empty mail): system
    // mail gets its shown title and content, club mail its shown sender.
    explicit TKZUsMailInfo(const TKZUsMailInfo *src);

    void set_SysMailTitle();
    void set_MailCont(const QString &text);
    void set_GroupSdUser();
    QString get_MailSdUser() const { return mail_kind == MAILKD_GRP ? mail_grpsdus : sdus_nk; }
    bool can_AutoShowDlg() const { return mail_kind != MAILKD_SYS; }
};
