#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "CQPListRow.h"

#include <QList>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TKZImgGdiBitBtn;
class TKZPagedListView;

// The server's game records of one game, four lists in tabs: the own records, another user's
// (or a search's), relayed games and broadcasts. Pages come from the server as the lists are
// scrolled; a double click asks for a record. The answers reach the dialog through the room that
// asked (ROOM_ID); the game's dialog turns its entries into rows and sends the requests.
class TDlgSvQPListBase : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    enum TList { LS_SELF = 0, LS_OTHER = 1, LS_VRGM = 2, LS_BOC = 3 };
    enum TKey { KEY_USER = 1001, KEY_QPID = 1002, KEY_ALL = 1003, KEY_NICK = 1004 };

    TDlgSvQPListBase();

    TTenroImage *Image_SrchBak = nullptr;
    QTabWidget *PgCtrl_SgfList = nullptr;
    TKZPagedListView *Lists[4] = {};
    QWidget *Panel_Bottom = nullptr;
    QLabel *Label_QPType = nullptr, *Label_SrchSelCap = nullptr, *Label_SrchDataCap = nullptr;
    QComboBox *CmBox_QPType = nullptr, *ComboBox_SchKey = nullptr;
    QLineEdit *Edit_UserId = nullptr;
    TKZImgGdiBitBtn *SBtn_SrhUserId = nullptr;
    QLabel *Lbl_WtMsg = nullptr;
    class QTimer *Timer_Lost = nullptr;

    int32_t room_Id() const { return ROOM_ID; }
    bool is_InReq() const { return is_inreq; }
    // A negative room is the record viewer's: it also offers the broadcasts (unless the kinds
    // are set apart from the room, see kinds_FollowRoom).
    void set_Room(int32_t rmid);
    void set_ServQPAll(bool isallqp);
    void set_OpeCtrlEnable(bool isenb);
    // A page of user records for usid (the own id: the own list).
    void take_UserPage(const QString &usid, const QList<TQPListRow> &rows);
    // A page of relayed (LS_VRGM) or broadcast (LS_BOC) records.
    void take_RelayPage(TList which, const QList<TQPListRow> &rows);
    // The search button.
    void do_Search();
    void dotrs_SearchUserSGFList(const QString &text);
    void search_Relay(TList which, const QString &text);
    void clr_List(TList which);
    // The search key and text a list's pages are asked with.
    int32_t list_Key(TList which) const { return m_Key[which]; }
    QString list_Text(TList which) const { return m_Text[which]; }

    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    // Short pages are counted by their new rows (draughts) instead of all rows.
    bool count_NewRows = false;
    // The room decides whether broadcasts are offered; off where the record kinds are set
    // only by set_ServQPAll.
    bool kinds_FollowRoom = true;
    // An empty page of the own records is told as well (draughts); elsewhere only other users'.
    bool tell_EmptyOwn = false;
    // Game side: the own user, captions and the requests.
    virtual QString own_UserId() const = 0;
    virtual QString own_Nick() const = 0;
    virtual QString first_SideCaption() const = 0; // "GAME_RED" or "GAME_WHITE"
    virtual QString game_Caption() const = 0;
    virtual void snd_QPList(TList which, int32_t key, const QString &text, int32_t page) = 0;
    virtual void snd_QPInfo(TList which, const QString &id) = 0;

    // Builds the texts and columns; the game's constructor calls it once its side is there.
    void ini_Captions();
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void ask_Page(TList which, int32_t page);
    void open_Row(TList which, const QString &id);
    void fill_KeyBox();
    void add_Rows(TList which, const QList<TQPListRow> &rows);
    void lay_Out();

    int32_t ROOM_ID = -1;
    bool is_inreq = false;
    bool m_SelfAsked = false; // the own records' first page is on its way
    bool m_AllKinds = false;
    int32_t m_Key[4] = {KEY_USER, KEY_ALL, KEY_ALL, KEY_ALL};
    QString m_Text[4];
};
