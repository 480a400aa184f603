#pragma once
#include "CDlgSvQPListBase.h"
#include "IGoRooms.h"

class IGoQPListHost;
struct TenroSGF_Info;
struct TenroVRGmQPList_Info;

// Go rows of the record lists: the own and searched lists colour a row by the listed user's
// outcome; an undecided game stays grey whoever is listed.
namespace goqplistrows {
TQPListRow to_Row(const TenroSGF_Info &e);
TQPListRow to_Row(const TenroVRGmQPList_Info &e);
// Black's outcome of a Go result code; undecided results are void.
qplistcolors::TOutcome black_Outcome(const QString &code);
QList<QPair<QString, int>> user_Columns();
QList<QPair<QString, int>> relay_Columns();
} // namespace goqplistrows

// The Go server records: the main window's instance serves the school rooms and the courseware
// maker (the room that set its room last).
class TDialogServSGF : public TDlgSvQPListBase, public IGoSvSgfDlg
{
    Q_OBJECT
public:
    explicit TDialogServSGF(IGoQPListHost *host);

    // IGoSvSgfDlg
    void set_OpeCtrlEnable(bool enb) override { TDlgSvQPListBase::set_OpeCtrlEnable(enb); }
    void set_RoomID(int32_t rmid) override { set_Room(rmid); }
    void add_SgfListInfo(const QString &usid, const QList<TenroSGF_Info> &sgflist) override;
    void add_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) override;
    void add_BocQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) override;
    bool is_Visible() const override { return isVisible(); }
    void hide_Dlg() override { hide(); }

protected:
    QString own_UserId() const override;
    QString own_Nick() const override;
    QString first_SideCaption() const override;
    QString game_Caption() const override;
    void snd_QPList(TList which, int32_t key, const QString &text, int32_t page) override;
    void snd_QPInfo(TList which, const QString &id) override;

private:
    IGoQPListHost *Host;
};
