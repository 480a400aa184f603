#pragma once
#include <QString>
#include <cstdint>

// Stored games, coursewares and recordings as the server lists them.

// One entry of a server list of a user's Go records.
struct TenroSGF_Info
{
    QString sgf_id;
    QString sgf_dt;
    QString sgf_wtuserid;
    QString sgf_wtnick;
    int32_t sgf_wtlevel = 0;
    QString sgf_bkuserid;
    QString sgf_bknick;
    int32_t sgf_bklevel = 0;
    int32_t sgf_gmtype = 0;
    int32_t sgf_gmmode = 0;
    QString sgf_result;
    int32_t sgf_count = 0;
    int32_t sgf_gmrule = 0;
};

// One courseware of the server's list.
struct TTenroSgfUnInfo
{
    QString qpun_id;
    QString qpun_usid;
    QString qpun_name;
    QString qpun_tpid;
    QString qpun_updatime;
    QString qpun_langug;
    bool qpun_islock = false;
    bool qpun_iscsmf = false; // costs money to open
    int32_t qpun_grpid = 0;
    QString qpun_tpname;   // not on the wire
    int32_t qpun_lktp = 1; // 1 free, 2 conditional (locked, paid or a club's)

    // The copy a list keeps: its viewing kind derived from lock, fee and club.
    static TTenroSgfUnInfo copy_Of(const TTenroSgfUnInfo &src);
    // "CAP_LKFREE" for kind 1, "MNY_CONDCAP" otherwise.
    QString get_dwTpShowStr() const;
};

// One recording of the server's list.
struct TTenroVidInfo
{
    QString vid_id;
    QString vid_usid;
    QString vid_name;
    QString vid_tpid;
    QString vid_updatime;
    QString vid_langug;
    int32_t vid_tmlength = 0;
    bool vid_islock = false;
    bool vid_iscsmf = false;
    int32_t vid_grpid = 0;
    QString vid_tpname;   // not on the wire
    int32_t vid_lktp = 1; // 1 free, 2 conditional

    static TTenroVidInfo copy_Of(const TTenroVidInfo &src);
    QString get_dwTpShowStr() const;
};

// Club ids from 400 up are clubs; below are organisations.
constexpr int32_t kTenroFirstClubId = 400;
// The viewing kind of a kept entry: 2 when locked, paid or a club's, else 1.
int32_t tenro_ViewKind(bool islock, bool iscsmf, int32_t grpid);
// A recording's length: "KZREC_TMDSC" with whole minutes and the seconds left.
QString get_VidTmLengthStr(int32_t secs);
// Empties a list of entries (its entries freed); a null list is left alone.
template <class L> void clr_AllListIf(L *list)
{
    if (list)
        list->clear();
}
