#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "CQPListRow.h"

#include <QList>
#include <cstdint>

class TKZPagedListView;

// One user's game records of one game, 28 a page as the list is scrolled. Opened from the user
// information window, which comes back when the list closes; a double click asks for a record.
class TDlgUsQPListBase : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgUsQPListBase();

    TKZPagedListView *LstVw_UserSGF = nullptr;
    class QTimer *Timer_Lost = nullptr;

    QString user_Id() const { return user_id; }
    void set_UserId(const QString &usid) { user_id = usid; }
    void set_Nick(const QString &nick);
    // Page 0 starts over: not complete, nothing asked.
    void set_Page(int32_t idx);
    void clr_Rows();
    void take_Page(const QList<TQPListRow> &rows);
    // An empty reply: a later page ends the listing silently (true); page 0 is the caller's to
    // report (false).
    bool end_EmptyPage();
    void set_ListOn(bool on);
    // Asks for the next page.
    void dotrs_ReqMoreSGF();
    bool is_InReq() const { return is_inreq; }

    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    // Short pages are counted by their new rows (draughts) instead of all rows.
    bool count_NewRows = false;
    // The list takes no input until the next page has come (draughts); elsewhere it stays in use.
    bool busy_Disables = false;
    virtual QString first_SideCaption() const = 0;
    virtual void snd_Page(const QString &usid, const QString &nick, int32_t page) = 0;
    virtual void snd_QPInfo(const QString &id) = 0;
    virtual void closed_Dlg() = 0;

    void ini_Captions();
    void resizeEvent(QResizeEvent *e) override;
    // Closed by the user (the title bar's close or Escape, not hidden for a study window): the
    // information window comes back.
    void reject() override;

private:
    QString user_id, user_nick;
    bool is_inreq = false;
};
