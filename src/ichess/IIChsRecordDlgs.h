#pragma once

#include "CKZICLogicDef.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class QWidget;
class TKZHanvoSmcDgm;
struct TKZICVidInfo;

// The windows the stored chess records are routed to. The list dialogs, the record viewer, the
// teacher's school room and the lesson replay room implement these; the handler reaches them
// through IICRecordWnds, so this library includes none of them.

// The user-record list: one user's finished games, page by page.
class IICUsQPListDlg
{
public:
    virtual ~IICUsQPListDlg() = default;
    virtual QWidget *dlg_Widget() = 0;
    virtual void set_UserID(const QString &usid) = 0;
    virtual void set_UserNick(const QString &nick) = 0;
    virtual void set_PageIndex(int32_t pgidx) = 0;
    virtual void clr_allList() = 0;
    virtual void add_SgfListInToLv(const QList<KZIChsQPList_Info> &list) = 0;
    virtual void set_ListEnable(bool on) = 0;
    // An empty later page ends the listing silently (true); an empty first page is news (false).
    virtual bool end_EmptyPage() = 0;
};

// The server-record list: own and other users' games, virtual-game and broadcast records.
class IICSvQPListDlg
{
public:
    virtual ~IICSvQPListDlg() = default;
    virtual QWidget *dlg_Widget() = 0;
    virtual void set_OpeCtrlEnable(bool on) = 0;
    virtual void set_RoomID(int32_t rmid) = 0;
    virtual void add_SgfListInfo(const QString &usid, const QList<KZIChsQPList_Info> &list) = 0;
    virtual void add_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &list) = 0;
    virtual void add_BocQPListInfo(const QList<KZICVRGmQPList_Info> &list) = 0;
};

// The recording list.
class IICRcdListDlg
{
public:
    virtual ~IICRcdListDlg() = default;
    virtual QWidget *dlg_Widget() = 0;
    virtual void add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                                      const QList<TKZICVidInfo> &list) = 0;
};

// The record viewer room (room -302): pages and records asked for by it.
class IICQPViewer
{
public:
    virtual ~IICQPViewer() = default;
    virtual void rec_QXGmQPListInfo(const QString &usid, const QList<KZIChsQPList_Info> &list) = 0;
    virtual void rec_QXGmQPInfo(const QString &qpinfo) = 0;
    virtual void rec_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &list) = 0;
    virtual void rec_BocQPListInfo(const QList<KZICVRGmQPList_Info> &list) = 0;
    virtual void rec_VRGmQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms) = 0;
    virtual void rec_BocQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms) = 0;
};

// The teacher's school room: loads a server record on the teaching board.
class IICSclTeacherRoom
{
public:
    virtual ~IICSclTeacherRoom() = default;
    virtual void NtRc_SvSingQP(const QString &qpinfo) = 0;
};

// The lesson replay room (room -300).
class IICRecdRoom
{
public:
    virtual ~IICRecdRoom() = default;
    virtual void Load_RecData(const QByteArray &data) = 0;
};

// Where the handler finds those windows. Every finder answers null when the window is not there.
class IICRecordWnds
{
public:
    virtual ~IICRecordWnds() = default;
    virtual IICUsQPListDlg *get_UsQPListDlg() = 0;
    virtual IICSvQPListDlg *get_SvQPListDlg() = 0;
    virtual IICRcdListDlg *get_RcdListDlg() = 0;
    // Closes (frees) the recording list.
    virtual void close_RcdListDlg() = 0;
    virtual IICQPViewer *get_QPViewer() = 0;
    virtual IICSclTeacherRoom *get_SclTeacherRoom(int32_t rmid) = 0;
    // Any open room of that number, whatever its kind.
    virtual bool has_Room(int32_t rmid) = 0;
    // The replay room when it sits on a tab.
    virtual IICRecdRoom *get_RecdRoomOnTab() = 0;
    // A new study window on a user's record, owned by the user-record list; replaces the held one.
    virtual void show_UserRecordStudy(const QString &qptext, IICUsQPListDlg *owner) = 0;
    virtual void showDlg_InCenter(QWidget *dlg) = 0;
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
};
