#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class TKZImgGdiBitBtn;
class TTenroRoomListManager;

// The room creation dialog of the hall: the kind of room and its settings. It checks the input
// and keeps itself open with a message while something is missing; the hall sends the request.
class TDlgCrtNewRm : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    // vrrooms: the hall's relayed-game rooms (may be null).
    explicit TDlgCrtNewRm(const TTenroRoomListManager *vrrooms = nullptr);
    ~TDlgCrtNewRm() override;

    void set_ChsType(int chstype);
    void ini_VrGmInfo(int chstype);
    int get_SelVRGmRmNum() const;
    // Checks and fills the result fields; true and modal result 1 when the room may be created.
    bool to_CrtRmOK();
    void to_PaintInnerBkImg(bool rpttsbtns) override;
    // Page 0 (everybody) or 1 (managers) as the own user decides; runs the page's visibility rule.
    void choose_Page();
    void set_RBtnChk_1();
    void set_RBtnChk_2();

    // ---- result fields
    int c_chstp = 0, c_rmtp = 0;
    bool c_islock = false, c_issound = false, c_isbcogs = false, c_ismnger = false;
    QString c_pwd, c_rmnturl, c_rmmsg;
    int c_alrmnum = 0, c_grpid = 0, c_mnytp = 0, c_mnyct = 0;
    QList<int> VRRm_List;
    // The last refusal shown (empty after a success).
    QString last_Msg;

    QStackedWidget *NtBook = nullptr;
    // page 0
    QRadioButton *RdBtn_RmGm = nullptr, *RdBtn_RmCls = nullptr, *RdBtn_RmBdBoc = nullptr, *RdBtn_Boc_Vip = nullptr;
    QCheckBox *CkBox_Pwd = nullptr, *CkBox_IsSound = nullptr;
    QLabel *Lbl_CkPwd = nullptr, *Label_Pwd = nullptr, *Lbl_RmMsg_1 = nullptr;
    QLineEdit *Edit_Pwd = nullptr;
    QComboBox *CmBox_AllVRRm_1 = nullptr;
    QLabel *Lbl_VRRm_1 = nullptr; // the list's caption
    QPlainTextEdit *REdt_RmMsg_1 = nullptr;
    QWidget *Pnl_SclLmtBs = nullptr;
    QCheckBox *ChkBx_Scl_LmtGrp = nullptr, *ChkBx_Scl_Fee = nullptr;
    QLabel *Lbl_Scl_LmtGrp = nullptr, *Lbl_Scl_Fee = nullptr;
    QRadioButton *Rdb_Scl_Gold = nullptr, *Rdb_Scl_Copp = nullptr;
    QLineEdit *Edt_Scl_Fee = nullptr;
    // page 1
    QRadioButton *RdBtn_CRm_Boc_2 = nullptr, *RdBtn_CRm_VrGm = nullptr, *RdBtn_CRm_NtBoc = nullptr;
    QComboBox *CmBox_AllVRRm_2 = nullptr;
    QLabel *Lbl_VRRm_2 = nullptr;
    QPlainTextEdit *REdt_RmMsg_2 = nullptr;
    QCheckBox *CkBox_PrGuess = nullptr;
    QLabel *Lbl_NtBcUrl = nullptr;
    QLineEdit *Edt_NtBcUrl = nullptr;
    QLabel *Img_ChsType = nullptr;
    TKZImgGdiBitBtn *Btn_Ok = nullptr, *Btn_Cancel = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *build_PgNorm();
    QWidget *build_PgMnger();
    void refuse(const QString &msg);
    void reset_Result();
    const TTenroRoomListManager *m_VRRooms;
};
