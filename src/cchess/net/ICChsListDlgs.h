#pragma once

#include "CKZCCLogicDef.h"
#include "CKZCCSgfUnInfo.h"
#include "CKZHanvoSmcDgm.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class QWidget;

// The windows the Chinese-chess record lists reach through the handler. The main window holds
// them; each may be missing (null).

// A user's saved records.
class ICChsUsQPListDlg
{
public:
    virtual ~ICChsUsQPListDlg() = default;
    virtual void set_UserID(const QString &usid) = 0;
    virtual void set_UserNick(const QString &nick) = 0;
    virtual void set_PageIndex(int32_t idx) = 0;
    virtual void clr_allList() = 0;
    virtual void add_SgfListInToLv(const QList<KZCChsQPList_Info> &rows) = 0;
    virtual void set_ListEnable(bool on) = 0;
    virtual QWidget *dlg_Widget() = 0;
    // An empty later page ends the listing silently (true); an empty first page is news (false).
    virtual bool end_EmptyPage() = 0;
};

// The server's records of a school room or the record viewer.
class ICChsSvQPListDlg
{
public:
    virtual ~ICChsSvQPListDlg() = default;
    virtual void set_OpeCtrlEnable(bool on) = 0;
    virtual void set_RoomID(int32_t rmid) = 0;
    virtual void add_SgfListInfo(const QString &usid, const QList<KZCChsQPList_Info> &rows) = 0;
    virtual void add_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) = 0;
    virtual void add_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) = 0;
    virtual QWidget *dlg_Widget() = 0;
    // A record it asked for that room is on its way.
    virtual bool is_Fetching(int32_t rmid) const = 0;
};

// The recorded lessons.
class ICChsRcdListDlg
{
public:
    virtual ~ICChsRcdListDlg() = default;
    virtual void add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                                      const QList<TKZCCVidInfo> &rows) = 0;
    virtual void close_Dlg() = 0;
    // A recording it asked for is on its way.
    virtual bool is_Fetching() const = 0;
};

// The record viewer room (room -202): the server's records it asked for.
class ICChsQPViewer
{
public:
    virtual ~ICChsQPViewer() = default;
    virtual void rec_QXGmQPListInfo(const QString &usid, const QList<KZCChsQPList_Info> &rows) = 0;
    virtual void rec_QXGmQPInfo(const QString &qptext) = 0;
    virtual void rec_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) = 0;
    virtual void rec_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) = 0;
    virtual void rec_VRGmQPInfo(const QString &qptext, const QList<TKZHanvoSmcDgm> &dgms) = 0;
    virtual void rec_BocQPInfo(const QString &qptext, const QList<TKZHanvoSmcDgm> &dgms) = 0;
};

// What the record lists need of the main window besides the windows themselves.
class ICChsListWnd
{
public:
    virtual ~ICChsListWnd() = default;
    virtual ICChsUsQPListDlg *get_UsQPListDlg() = 0;
    virtual ICChsSvQPListDlg *get_SvQPListDlg() = 0;
    virtual ICChsRcdListDlg *get_RcdListDlg() = 0;
    virtual ICChsQPViewer *get_CCQPPcRm() = 0;
    // A school room of that number loads a record; false when none is open.
    virtual bool school_LoadQP(int32_t rmid, const QString &qptext) = 0;
    virtual bool is_AnyRoomOpen(int32_t rmid) = 0;
    // The replay room plays a recording; false when none is open.
    virtual bool replay_LoadRecData(const QByteArray &data) = 0;
    // A user's record opens in a new study window owned by the list.
    virtual void open_UserQPStudy(const QString &qptext, ICChsUsQPListDlg *owner) = 0;
    virtual void showDlg_InCenter(QWidget *dlg) = 0;
    // The window side of a dialog: the messages stay free of widgets.
    virtual bool is_DlgShown(QWidget *dlg) = 0;
    virtual void hide_Dlg(QWidget *dlg) = 0;
};
