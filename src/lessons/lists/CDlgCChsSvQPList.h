/*
 * Declares the dialog that joins the shared record list base with the interface through which
 * rooms use it. Room calls are passed on to the base, and game-specific captions and requests are
 * supplied as overrides. A fetch counts for a room only while a request is open and that room is
 * the current one.
 */
#pragma once
#include "CDlgSvQPListBase.h"
#include "ICChsListDlgs.h"

class ICCQPListHost;

// The Chinese-chess server records: the main window's instance serves the school rooms and the
// record viewer (negative room, with broadcasts).
class TDlgCChsSvQPList : public TDlgSvQPListBase, public ICChsSvQPListDlg
{
    Q_OBJECT
public:
    explicit TDlgCChsSvQPList(ICCQPListHost *host);

    // Entries as rows.
    static TQPListRow to_Row(const KZCChsQPList_Info &e);
    static TQPListRow to_Row(const KZCCVRGmQPList_Info &e);

    // ICChsSvQPListDlg
    bool is_Fetching(int32_t rmid) const override { return is_InReq() && room_Id() == rmid; }
    // The base name must stay: an unqualified call would reach this override again and never end.
    void set_OpeCtrlEnable(bool on) override { TDlgSvQPListBase::set_OpeCtrlEnable(on); }
    void set_RoomID(int32_t rmid) override { set_Room(rmid); }
    void add_SgfListInfo(const QString &usid, const QList<KZCChsQPList_Info> &rows) override;
    void add_VRGmQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) override;
    void add_BocQPListInfo(const QList<KZCCVRGmQPList_Info> &rows) override;
    QWidget *dlg_Widget() override { return this; }

protected:
    QString own_UserId() const override;
    QString own_Nick() const override;
    QString first_SideCaption() const override;
    QString game_Caption() const override;
    void snd_QPList(TList which, int32_t key, const QString &text, int32_t page) override;
    void snd_QPInfo(TList which, const QString &id) override;

private:
    ICCQPListHost *Host;
};
