#pragma once
#include "CDlgSvQPListBase.h"
#include "IIChsRecordDlgs.h"

class IICQPListHost;

// The chess server records: the main window's instance serves the teacher's school room, the
// record viewer owns one of its own (negative room, with broadcasts).
class TDlgIChsSvQPList : public TDlgSvQPListBase, public IICSvQPListDlg
{
    Q_OBJECT
public:
    explicit TDlgIChsSvQPList(IICQPListHost *host);

    static TQPListRow to_Row(const KZIChsQPList_Info &e);
    static TQPListRow to_Row(const KZICVRGmQPList_Info &e);

    // IICSvQPListDlg
    QWidget *dlg_Widget() override { return this; }
    void set_OpeCtrlEnable(bool on) override { TDlgSvQPListBase::set_OpeCtrlEnable(on); }
    void set_RoomID(int32_t rmid) override { set_Room(rmid); }
    void add_SgfListInfo(const QString &usid, const QList<KZIChsQPList_Info> &list) override;
    void add_VRGmQPListInfo(const QList<KZICVRGmQPList_Info> &list) override;
    void add_BocQPListInfo(const QList<KZICVRGmQPList_Info> &list) override;

protected:
    QString own_UserId() const override;
    QString own_Nick() const override;
    QString first_SideCaption() const override;
    QString game_Caption() const override;
    void snd_QPList(TList which, int32_t key, const QString &text, int32_t page) override;
    void snd_QPInfo(TList which, const QString &id) override;

private:
    IICQPListHost *Host;
};
