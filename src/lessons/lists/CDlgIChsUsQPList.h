/*
 * Serves the paged record list through the IICUsQPListDlg interface: the setters and list calls go
 * straight to the base class, while page requests, record requests and the closing notice are
 * overrides backed by the host pointer.
 */
#pragma once
#include "CDlgUsQPListBase.h"
#include "IIChsRecordDlgs.h"

class IICQPListHost;

// A user's chess game records (the main window's USICHS_QPDLG).
class TDlgIChsUsQPList : public TDlgUsQPListBase, public IICUsQPListDlg
{
    Q_OBJECT
public:
    explicit TDlgIChsUsQPList(IICQPListHost *host);

    // IICUsQPListDlg
    void set_UserID(const QString &usid) override { set_UserId(usid); }
    void set_UserNick(const QString &nick) override { set_Nick(nick); }
    void set_PageIndex(int32_t idx) override { set_Page(idx); }
    void clr_allList() override { clr_Rows(); }
    void add_SgfListInToLv(const QList<KZIChsQPList_Info> &rows) override;
    void set_ListEnable(bool on) override { set_ListOn(on); }
    QWidget *dlg_Widget() override { return this; }
    // The qualified name is needed: an unqualified call would find this override again and recurse
    // without end.
    bool end_EmptyPage() override { return TDlgUsQPListBase::end_EmptyPage(); }

protected:
    QString first_SideCaption() const override;
    void snd_Page(const QString &usid, const QString &nick, int32_t page) override;
    void snd_QPInfo(const QString &id) override;
    void closed_Dlg() override;

private:
    IICQPListHost *Host;
};
