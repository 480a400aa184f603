#pragma once
#include "CDlgUsQPListBase.h"

class IGoQPListHost;
struct TenroSGF_Info;

// One user's Go game records (the main window's USSGF_DLG); a double click studies one.
class TDialogUserSGF : public TDlgUsQPListBase
{
    Q_OBJECT
public:
    explicit TDialogUserSGF(IGoQPListHost *host);

    void add_SgfListInfo(const QList<TenroSGF_Info> &sgflist);

protected:
    QString first_SideCaption() const override;
    void snd_Page(const QString &usid, const QString &nick, int32_t page) override;
    void snd_QPInfo(const QString &id) override;
    void closed_Dlg() override;

private:
    IGoQPListHost *Host;
};
