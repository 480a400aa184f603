#pragma once
#include "CKZDlgRpSkinIntface.h"
#include "IGnrlTradeRelays.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class IRcdListHost;
class TFmSchLmtGrp;
class TKZImgGdiBitBtn;
class TKZPagedListView;

// A recording entry of either chess game.
struct TRcdListRow
{
    QString vid_id, vid_usid, vid_name, vid_tpid, vid_langug, vid_updatime;
    int32_t vid_tmlength = 0;
    bool vid_islock = false, vid_iscsmf = false;
    int32_t vid_grpid = 0;
    // 1 free, 2 locked, paid or of a club.
    int32_t vid_lktp() const { return !vid_islock && !vid_iscsmf && vid_grpid < 400 ? 1 : 2; }
};

// The recording types of a game from the language dictionary: one group per text list (its first
// text the group caption), eight type numbers a group, the prefix type searches send, and the
// captions by type id.
struct TRcdTypeTable
{
    QList<QStringList> texts;
    QList<QList<int32_t>> keys;
    QString prefix;
    QHash<QString, QString> caps;
};

// The recorded lessons of a game on the server: a type tree and searches, 28 entries a page,
// password, fee and club checks before a recording is asked for, a confirmed price for a paid
// one and the download's progress.
class TDlgRcdListBase : public TKZDlgRpSkinIntface, public IPaidListDlg
{
    Q_OBJECT
public:
    enum TKey { KEY_TYPE = 1000, KEY_QPID = 1002, KEY_ALL = 1003, KEY_USER = 1004 };

    // chstype: 0 Go, 1 Chinese chess, 2 chess; rdktp: 1 courseware, 2 recordings.
    TDlgRcdListBase(IRcdListHost *host, int32_t chstype, int32_t rdktp = 2);

    // A list request's wait ends with its page or after this; a download gives the controls back
    // after the longer one when nothing came.
    static constexpr int kWaitMs = 2600;
    static constexpr int kDownWaitMs = 30000;
    class QTimer *Timer_SCtrl = nullptr, *Timer_Down = nullptr;
    int32_t rd_Kind() const { return m_RdKind; }

    TFmSchLmtGrp *fm_lmtgp = nullptr;
    QTreeWidget *Tvw_Tips = nullptr;
    QLabel *Label_SrchKeyType = nullptr;
    QComboBox *ComboBox_SchKey = nullptr;
    QLineEdit *Edit_SchText = nullptr;
    TKZImgGdiBitBtn *SBtn_ToSearch = nullptr;
    QTabWidget *PgCtrl = nullptr;
    TKZPagedListView *LstView_All = nullptr, *LstView_ScrResult = nullptr;
    QWidget *Panel_ShowInfo = nullptr;
    QLabel *Label_ShowInfo = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Lbl_WtMsg = nullptr;

    void set_TypeTable(const TRcdTypeTable &t);
    // Replies.
    void take_List(int32_t srchkey, int32_t sgrpid, const QList<TRcdListRow> &rows);
    void set_UpDateProgess(qint64 total, qint64 received);
    // Searches.
    void do_BtnSearch();
    void do_ReqRCByType(const QString &typetext);
    void do_ReqRCByOther(int32_t key, const QString &text);
    void do_ResetSrchInGrp();
    // Opening a recording by its id.
    void open_Recording(const QString &id);
    void set_SrchCtrlEnable(bool on);
    bool ctrl_On() const { return !m_Busy; }

    // IPaidListDlg
    bool is_Visible() const override { return isVisible(); }
    void doRec_UsCms_Qry(int csmtp, int csmchstp, int csmmytp, int csmcount, const QString &mnkey,
                         const QString &owusid) override;
    void doRec_UsCms_QryErr(int csmtp, int csmchstp, int csmmytp, int csmcount, int errcode) override;
    void do_RecGpOwnIfLst(const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> &rdunlst) override;

    // The password box: entered text, or nothing when cancelled. Tests put their own in place.
    struct TPwdAnswer
    {
        bool ok = false;
        QString pwd;
    };
    std::function<TPwdAnswer(bool hasfee)> ask_Pwd;

    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    virtual QString game_CaptionKey() const = 0;
    // The cells of a row after the empty first one; typecap is the type's caption.
    virtual QStringList row_Cells(const TRcdListRow &r, const QString &typecap) const;
    void ini_Captions();
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void lay_Out();
    void need_Page(bool types, int page);
    void add_Row(TKZPagedListView *lv, const TRcdListRow &r);
    TPwdAnswer dft_AskPwd(bool hasfee);

    IRcdListHost *Host;
    int32_t m_ChsType;
    int32_t m_RdKind;
    TRcdTypeTable m_Types;
    QHash<QString, TRcdListRow> m_Rows;
    QString srch_type_data;  // last requested type text
    int32_t srch_oth_tp = 0; // last requested kind
    QString srch_oth_data;   // and text
    int32_t srch_grpid = 0;  // club of the last request (as the reply says)
    int32_t m_ReqGrp = -1;   // club sent with the last request
    bool m_Busy = false;
    // A page of the type listing [0] or the search listing [1] is asked and not yet come.
    bool m_PageReq[2] = {false, false};
    bool is_ini_srch = false, is_ini_gpmsch = false;
};
