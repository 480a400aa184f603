#pragma once
#include "CKZHanvoLogicDef.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Hall room-list types (a code set apart from the room-frame types).
constexpr int32_t RMTP_CLASS = 1;
constexpr int32_t RMTP_BOC = 2;
constexpr int32_t RMTP_GAME = 3;
constexpr int32_t RMTP_FD = 4;
constexpr int32_t RMTP_BOC5 = 5;
constexpr int32_t RMTP_BCBOC = 6;
constexpr int32_t RMTP_BOC7 = 7;
constexpr int32_t RMTP_BCBOC8 = 8;
constexpr int32_t RMTP_VRGM = 9;
constexpr int32_t RMTP_BOC10 = 10;
constexpr int32_t RMTP_QXGM = 11;
constexpr int32_t RMTP_LOTTERY = 21;
constexpr int32_t RMTP_RWDBOX = 22;
constexpr int32_t RMTP_GSBOC = 23;
constexpr int32_t RMTP_NTBOC = 24;

class TTenroRoomPropUpd
{
public:
    int32_t rmid = 0;
    QMap<int32_t, QString> prop_map;

    void set_prop(int32_t key, const QString &value) { prop_map.insert(key, value); }
};

// One room as the hall lists it.
class TTenroRoomInfo
{
public:
    int32_t room_icon = 0;
    int32_t room_num = -1;
    int32_t room_type = -1;
    int32_t room_users = 0;
    int32_t room_status = 0;
    QString room_msg;
    bool is_sound = false;
    int32_t is_bet = 0;
    QString rm_fuser_nknm;
    QString rm_fuser_level;
    QString rm_fuser_levelshow;
    int32_t rm_fuser_orgid = 0;
    QString rm_suser_nknm;
    QString rm_suser_level;
    QString rm_suser_levelshow;
    int32_t rm_suser_orgid = 0;
    int32_t chess_type = 0;
    QString room_qxcnt_gmid;
    bool is_delpreang = false;
    QString room_status_showstr;
    bool is_lock = false;
    bool is_csmmny = false;
    int32_t rm_lmtgrp = 0;

    TTenroRoomInfo() = default;
    // Copy with the status caption computed anew; an empty record for null.
    explicit TTenroRoomInfo(const TTenroRoomInfo *rminfo);

    // Only for a record of the same room number.
    void update_RoomInfo(const TTenroRoomInfo *rminfo);
    void updIf_WithProp(const TTenroRoomPropUpd *propobj);
    void updIf_WithProp(int32_t key, const QString &val);

    QString get_RMShowString_Type() const;
    static QString get_RMTypeShowString(int32_t rmtype);
    QString get_RMShowString_Status() const;
    TKZColor get_RmShowColor_Status() const;
    int32_t get_RmShowIcon() const;
    int32_t get_RmShowIcon_Status() const;
    int32_t get_RmShowIcon_ChessType() const;
    int32_t get_UsLvOrgIcon(bool isfst) const;
    static int32_t get_UsOrgIcon(int32_t orgid);
    void toSet_RoomUsLevShowStr(bool isfst);
    void toSet_RoomUsLevShowStr();
    bool isRoomType_NeedFd() const;

private:
    TTenroRoomInfo(const TTenroRoomInfo &) = default;
    TTenroRoomInfo &operator=(const TTenroRoomInfo &) = default;
};

// Room records keyed by room number; the manager owns them.
class TTenroRoomListManager
{
public:
    std::map<int32_t, std::unique_ptr<TTenroRoomInfo>> Room_ListMap;

    TTenroRoomInfo *add_room(const TTenroRoomInfo *rminfo);
    TTenroRoomInfo *get_room(int32_t rmnum) const;
    int32_t delete_room(int32_t rmnum);
    std::unique_ptr<TTenroRoomInfo> take_room(int32_t rmnum);
    QList<TTenroRoomInfo *> get_roomlist() const;
    // Numbers of the rooms whose contest game id is a key of the set; false without rooms.
    bool get_RoomNumLst_ByGmid(const QMap<QString, QString> &gmids, QList<int32_t> &rmnums) const;
    bool get_RoomNum_ByGmid(const QString &gmid, int32_t &rmnum) const;
    QList<TTenroRoomInfo *> upd_RmProp(const QList<TTenroRoomPropUpd> &updates);
    int32_t get_size() const { return int32_t(Room_ListMap.size()); }
    [[nodiscard]] std::vector<std::unique_ptr<TTenroRoomInfo>> clear_allroom();
    void delete_allroom() { Room_ListMap.clear(); }
};
