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
};
