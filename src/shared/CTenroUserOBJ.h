/*
 * Keeps the client's records of users: one object per user with levels, wins, losses and scores
 * for five games, four balances and two roles, plus a manager that owns these objects on the heap.
 * The manager stores its own copy of what it is given and hands out raw pointers, so a caller
 * reads and changes the very record that the next caller sees. Changes come in as batches of key
 * and text pairs per user id, which the manager applies to its records. Role checks only read the
 * two role fields, and the setters at the end of the record write the club one. The two small
 * structs at the bottom stand apart from the manager.
 */
#pragma once
#include "CKZHanvoLogicDef.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Activities.
constexpr int32_t USACT_WAIT = 1;
constexpr int32_t USACT_LKON = 2;
constexpr int32_t USACT_GMING = 3;
constexpr int32_t USACT_NOT = 4;
constexpr int32_t USACT_REPLAY = 5;

// Platform roles.
constexpr int32_t USTPPTF_NORM = 0;
// Platform roles are compared for equality, not tested as bits, so a record has exactly one of
// them at a time.
constexpr int32_t USTPPTF_BOC = 1;
constexpr int32_t USTPPTF_MNG = 8;
constexpr int32_t USTPPTF_QXCNTMNG = 9;

// Club roles.
constexpr int32_t USTPGRP_NONE = 0;
// The club roles from here to USTPGRP_CRT must stay consecutive, because ustype_IsInQXGroup tests
// them as the range 4 to 7. A new role numbered outside it would count as not being in the club.
constexpr int32_t USTPGRP_MEMBER = 4;
constexpr int32_t USTPGRP_BRCHMNG = 5;
constexpr int32_t USTPGRP_DPMNG = 6;
constexpr int32_t USTPGRP_CRT = 7;

// How list views show a level; only the level caption is used.
constexpr int32_t USLEV_SHOWMODE = 3;
// Program-wide switch that disables recording uploads.
constexpr bool USREC_UPLOAD_DISABLED = false;

// A batch of changes for one user. Values travel as text whatever the type of the field they are
// meant for.
class TTenroUserPropUpd
{
public:
    QString usid;
    QMap<int32_t, QString> prop_map;

    // A key holds one value: setting key 5 to "a" and then to "b" leaves only "b". The map sorts
    // by key, so the order of the calls is lost.
    void set_prop(int32_t key, const QString &value) { prop_map.insert(key, value); }
};

// One online user as the whole client shows it.
class TTenroUserInfo
{
public:
    QString user_id;
    QString user_nickname;
    QString user_pwd;
    // The fields without a game in their name (level, wins, fails) sit beside the per-game ones;
    // user_IsProfessioner_GO shows that user_level is the level for CHSTP_GO.
    int32_t user_level = 0;
    int32_t user_wins = 0;
    int32_t user_fails = 0;
    int32_t user_seq = 0;
    int32_t user_act = 0;
    int32_t user_countryid = 0;
    int32_t user_orgid = 0;
    bool is_invated = false;
    QString user_ip;
    QString user_faceid;
    int32_t user_sex = 0;
    int32_t us_cchs_level = 0;
    int32_t us_ichs_level = 0;
    bool us_cchs_isinvated = false;
    bool us_ichs_isinvated = false;
    int32_t us_cchs_wins = 0;
    int32_t us_cchs_fails = 0;
    int32_t us_ichs_wins = 0;
    int32_t us_ichs_fails = 0;
    int32_t us_pd_level = 0;
    int32_t us_wzq_level = 0;
    bool us_pd_isinvated = false;
    bool us_wzq_isinvated = false;
    int32_t us_pd_wins = 0;
    int32_t us_pd_fails = 0;
    int32_t us_wzq_wins = 0;
    int32_t us_wzq_fails = 0;
    // Balances are 64-bit, since an amount above 2,147,483,647 would not fit the int32_t used for
    // the other counts.
    int64_t omny_gold = 0;
    int64_t omny_silv = 0;
    int64_t omny_copp = 0;
    int64_t omny_dmd = 0;
    // The one flag that starts true; the other flags of a new record start false.
    bool usScore_IsIni = true;
    int32_t usScore_GO = 0;
    int32_t usScore_CC = 0;
    int32_t usScore_IC = 0;
    int32_t usScore_PD = 0;
    int32_t usScore_WZQ = 0;
    bool us_acptgrpct = false;
    bool us_isScl_PHand = false;
    // Platform role and club role are independent: changing ustp_grp leaves ustp_ptf as it was.
    int32_t ustp_ptf = 0;
    int32_t ustp_grp = 0;

    TTenroUserInfo() = default;
    // Copy of every field but the password and the raised hand; an empty record for null.
    explicit TTenroUserInfo(const TTenroUserInfo *usinfo);

    // Every field but the password, the balances and the raised hand.
    void update_User(const TTenroUserInfo *usinfo);
    void updIf_WithProp(const TTenroUserPropUpd *propobj);
    void updIf_WithProp(int32_t key, const QString &sval);

    int32_t get_UsLevel_WithCp(int32_t chstype) const;
    int32_t get_UsScr_WithChsTp(int32_t chstype) const;
    void dget_UsLevWinLos_Itval(int32_t chstype, int32_t &level, int32_t &wins, int32_t &losses) const;
    void dget_WinLossStr_InLstVw(int32_t chstype, QString &wins, QString &losses) const;

    static QString getUserLevelString(int32_t level);
    static QString getUserCCHSLevelString(int32_t level);
    static QString getUserICHSLevelString(int32_t level);
    static QString getUserPDLevelString(int32_t level);
    static QString getUserWZQLevelString(int32_t level);
    static QStringList getUserLevelStringList();

    static int32_t getUsGoLevIntVal(const QString &caption);
    static int32_t getUsCChsLevIntVal(const QString &caption);
    static int32_t getUsIChsLevIntVal(const QString &caption);
    static int32_t getUsPDLevIntVal(const QString &caption);
    static int32_t getUsWZQLevIntVal(const QString &caption);

    static TKZColor getUserLevelColor(int32_t level);
    static TKZColor getUserCChsLevelColor(int32_t level);
    static TKZColor getUserIChsLevelColor(int32_t level);
    static TKZColor getUserPDLevelColor(int32_t level);
    static TKZColor getUserWZQLevelColor(int32_t level);
    static TKZColor getUserLevelColorByString(const QString &caption);
    static TKZColor getUserCChsLevelColorByString(const QString &caption);
    static TKZColor getUserIChsLevelColorByString(const QString &caption);
    static TKZColor getUserPDLevelColorByString(const QString &caption);
    static TKZColor getUserWZQLevelColorByString(const QString &caption);
    static TKZColor getUsLevelColor_ByChess(int32_t level, int32_t chstype);
    TKZColor get_UsLevelColor_InLstVw(int32_t chstype) const;

    static QString getUsLevelShow_InLstVw(int32_t level, int32_t chstype);
    QString get_UsLevelStr_InLstVw(int32_t chstype) const;
    QString get_UsScrLevelShowStr(int32_t chstype) const;

    static TKZColor getUsScrLevelColor_GO(int32_t score);
    static TKZColor getUsScrLevelColor_CC(int32_t score);
    static TKZColor getUsScrLevelColor_IC(int32_t score);
    static TKZColor getUsScrLevelColor_PD(int32_t score);
    static TKZColor getUsScrLevelColor_WZQ(int32_t score);
    static TKZColor getUsScrLevelColor_ByChess(int32_t score, int32_t chstype);

    QString get_UsScrShowStr_GO() const;
    QString get_UsScrShowStr_CC() const;
    QString get_UsScrShowStr_IC() const;
    QString get_UsScrShowStr_PD() const;
    QString get_UsScrShowStr_WZQ() const;
    TKZColor get_UsScrShowColor_GO() const;
    TKZColor get_UsScrShowColor_CC() const;
    TKZColor get_UsScrShowColor_IC() const;
    TKZColor get_UsScrShowColor_PD() const;
    TKZColor get_UsScrShowColor_WZQ() const;

    QString get_UsShowString_Act() const;
    static QString getUsStatus_ShowStr(int32_t status);
    static TKZColor getUsStatus_Color(int32_t status);

    bool user_IsProfessioner() const;
    // Each of these five wrappers pairs a level field with its own game constant. Both are
    // int32_t, so the compiler does not notice a level passed with another game's constant, or the
    // two arguments swapped.
    bool user_IsProfessioner_GO() const { return us_IsProfessioner_ChsTp(user_level, CHSTP_GO); }
    bool user_IsProfessioner_CC() const { return us_IsProfessioner_ChsTp(us_cchs_level, CHSTP_CCHS); }
    bool user_IsProfessioner_IC() const { return us_IsProfessioner_ChsTp(us_ichs_level, CHSTP_ICHS); }
    bool user_IsProfessioner_PD() const { return us_IsProfessioner_ChsTp(us_pd_level, CHSTP_PD); }
    bool user_IsProfessioner_WZQ() const { return us_IsProfessioner_ChsTp(us_wzq_level, CHSTP_WZQ); }
    static bool us_IsProfessioner_ChsTp(int32_t level, int32_t chstype);

    bool is_CanInvatedGm(int32_t chstype) const;
    bool can_UpLoad_Go() const;
    bool can_UpLoad_CC() const;
    bool can_UpLoad_IC() const;
    bool can_UpLoadVod() const;
    QString get_CanUsUpLoadQyStr() const;
    // The answer is the same for every user and reads no field of the record.
    bool can_PsAppCrtSelfCnt() const { return false; }

    static QString get_UsRealIdShow(const QString &sysid);
    int32_t usicon_GetListVWIconIdx() const;
    static int32_t GetUserListVW_IconIdx(int32_t countryid, int32_t grpid);

    bool ustype_IsNormMng() const { return ustp_ptf == USTPPTF_MNG; }
    bool ustype_IsQXCntMng() const { return ustp_ptf == USTPPTF_QXCNTMNG; }
    bool ustype_IsBocUser() const { return ustp_ptf == USTPPTF_BOC; }
    // True for platform roles 8 and 9. ustype_IsCanSeVrRm builds on it and adds role 1, so a
    // change here widens or narrows both checks.
    bool ustype_CanMnyQXCntRm() const { return ustype_IsNormMng() || ustype_IsQXCntMng(); }
    bool ustype_IsCanSeVrRm() const { return ustype_CanMnyQXCntRm() || ustype_IsBocUser(); }
    // With ustp_grp 5 this is true, with 0 it is false. The four checks below each match one exact
    // role, so a branch manager (5) fails ustype_IsQXGroupAndNotMng.
    bool ustype_IsInQXGroup() const { return ustp_grp >= USTPGRP_MEMBER && ustp_grp <= USTPGRP_CRT; }
    bool ustype_IsQXGroupAndNotMng() const { return ustp_grp == USTPGRP_MEMBER; }
    bool ustype_IsQXGroupBrchMng() const { return ustp_grp == USTPGRP_BRCHMNG; }
    bool ustype_IsQXGroupMng() const { return ustp_grp == USTPGRP_DPMNG; }
    bool ustype_IsQXGroupCrt() const { return ustp_grp == USTPGRP_CRT; }
    // Overwrites the role whatever it was: passing true for a branch manager turns 5 into 4, and
    // passing false always gives 0.
    void ustype_gpset_InGroup(bool flag) { ustp_grp = flag ? USTPGRP_MEMBER : USTPGRP_NONE; }
    // False means plain membership, not leaving the club: 5 becomes 4, and so would 0 or 7. Use
    // ustype_gpset_InGroup(false) to take a user out.
    void ustype_gpset_BranchMng(bool flag) { ustp_grp = flag ? USTPGRP_BRCHMNG : USTPGRP_MEMBER; }
    void ustype_gpset_DpMng(bool flag) { ustp_grp = flag ? USTPGRP_DPMNG : USTPGRP_MEMBER; }
    void usgrp_SetSelf_IsCrt() { ustp_grp = USTPGRP_CRT; }

private:
    // Whole copies only through the constructor and update_User, which leave some fields out.
    TTenroUserInfo(const TTenroUserInfo &) = default;
    // Declaring the copy operations also stops the compiler from generating moves, so std::move on
    // a record outside this class does not compile either. Records are therefore held through
    // pointers.
    TTenroUserInfo &operator=(const TTenroUserInfo &) = default;
};

// User records keyed by user id; the manager owns them.
class TTenroUserListManager
{
public:
    // Keys compare case-sensitively, so "Ab" and "ab" are two users. Because each record has its
    // own heap object, adding or removing other users does not move it and pointers to it stay
    // good.
    std::map<QString, std::unique_ptr<TTenroUserInfo>> User_ListMap;

    // Stores a copy; null when the argument is null or the id is present already.
    TTenroUserInfo *add_user(const TTenroUserInfo *usinfo);
    // The pointer is borrowed: do not delete it, and do not keep it past the removal of the
    // record.
    TTenroUserInfo *get_user(const QString &usid) const;
    // 1 when the record was removed and freed, 0 when the id is absent.
    int32_t delete_user(const QString &usid);
    // Removes the record and hands it to the caller.
    std::unique_ptr<TTenroUserInfo> take_user(const QString &usid);
    // The records stay owned by the manager.
    QList<TTenroUserInfo *> get_userlist() const;
    // Applies the updates; the changed records (the manager's or the logged-in user's) in order.
    QList<TTenroUserInfo *> upd_UsProp(const QList<TTenroUserPropUpd> &updates);
    int32_t get_size() const { return int32_t(User_ListMap.size()); }
    // Empties the manager and hands the records to the caller.
    [[nodiscard]] std::vector<std::unique_ptr<TTenroUserInfo>> clear_alluser();
    // Destroys the records at once, so pointers obtained earlier from this manager dangle
    // afterwards. Use clear_alluser when something still refers to them.
    void delete_alluser() { User_ListMap.clear(); }
};

// Plain values that start at zero, with no link to a user record.
struct UserPos_Info
{
    int32_t uspos_roomid = 0;
    int32_t uspos_chesstype = 0;
    int32_t uspos_roomtype = 0;
    int32_t uspos_actn = 0;
};

// The port is an int32_t, which holds the full range up to 65535 that a signed 16-bit value would
// not; it is 0 until set.
struct UserUDP_Info
{
    QString user_id;
    QString user_ip;
    int32_t user_port = 0;
};
