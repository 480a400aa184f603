#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QImage>
#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TKZHotKeySetting;
class TKZImgGdiBitBtn;
class TTENROSettingInfoDic;

// The player's settings: system switches, game switches, the looks of the client's game kind
// with a preview, the program skin, font and hot key. It edits a copy; the main window saves and
// applies what OK hands over.
class TDlgSetting : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    static constexpr int PAGE_COUNT = 8;

    // cur: the main window's settings (read only here); hotKeyText: the display text of the main
    // window's hot key as it stands (a key another program holds reads as none).
    explicit TDlgSetting(const TTENROSettingInfoDic *cur, std::function<QString()> hotKeyText = {});
    ~TDlgSetting() override;

    // ---- what the main window does with the result
    std::function<void(std::unique_ptr<TTENROSettingInfoDic>)> on_SetOK;
    std::function<void()> on_SetDefault;
    // A skin shown at once (also to undo the preview on a close without OK).
    std::function<void(int skinidx, const QImage &pic)> on_SkinPreview;

    void inictrl_BySetInfo(const TTENROSettingInfoDic &s);
    // The settings as the dialog shows them; values the dialog has no control for stay as they were.
    std::unique_ptr<TTENROSettingInfoDic> create_SetInfo() const;
    void do_SetGmTp();
    void sel_TopPage(int index);
    int current_Page() const;
    void to_PaintInnerBkImg(bool rpttsbtns) override;
    void SBtn_OKClick();
    void SBtn_CnlClick();
    void SBtn_DefaultClick();
    void CBox_SkinSelChange(int index);
    // A key pressed in the hot-key edit becomes the new hot key.
    void hotKey_Down(int qtkey, Qt::KeyboardModifiers mods);

    // ---- preview values
    static int go_Shadow(int idx) { return idx > 0 ? idx + 6 : 0; }
    static int cc_Shadow(int idx) { return idx > 0 ? idx + 7 : 0; }
    static int board_3DAlpha(int idx) { return idx > 0 ? idx * 15 : 0; }
    // The board picture over an image: tiled up to 400 px wide, stretched when wider.
    static bool is_BoardTiled(const QImage &board) { return board.width() <= 400; }
    static void draw_BoardBack(QImage &target, const QImage &board);
    void reDraw_GoPreview();
    void reDraw_CChsPreview();
    void reDraw_IChsPreview();
    void reDraw_PDPreview();
    int Now_Showdow = 0, Now_Board3d = 0, cchs_ptshowdow = 0, cchs_ptst3D = 0;
    QImage img_preview_go, img_preview_cc, img_preview_ic, img_preview_pd;

    QList<TKZImgGdiBitBtn *> btn_list;
    QStackedWidget *NtBook_BetBase = nullptr;
    TKZImgGdiBitBtn *SBtn_Default = nullptr, *SBtn_OK = nullptr, *SBtn_Cnl = nullptr;
    // page 0
    QRadioButton *RBtn_SDAFT_AllRm = nullptr, *RBtn_SDAFT_OneRm = nullptr, *RBtn_SDAFT_No = nullptr;
    QCheckBox *CkBox_HdSndSound = nullptr;
    QLabel *Lbl_HtKeyNote = nullptr;
    QLineEdit *Edt_HtKey = nullptr;
    QRadioButton *RBtn_DrtMailYES = nullptr, *RBtn_DrtMailNO = nullptr;
    QCheckBox *CkBox_RigorMousePosition = nullptr, *CkBox_IsOvFlash = nullptr, *CkBox_IsRmOpeTip = nullptr,
              *CkBox_IsWebFont = nullptr, *CkBox_HdRgsRmd = nullptr, *CkBox_CntRemind = nullptr,
              *CkBox_GpCtRemind = nullptr, *ChkBox_AcGrpCt = nullptr;
    TKZImgGdiBitBtn *SBtn_FontSet = nullptr;
    // page 1
    QRadioButton *RBtn_GmVt_Yes = nullptr, *RBtn_GmVt_No = nullptr;
    QRadioButton *RBtn_AutoApGm_All = nullptr, *RBtn_AutoApGm_Same = nullptr, *RBtn_AutoApGm_OneLvS = nullptr;
    // Go page (also gomoku's boxes)
    QComboBox *CmbBox_Board = nullptr, *CmbBox_Stone = nullptr, *CmbBox_Shadow = nullptr, *CmbBox_Board3D = nullptr;
    QRadioButton *RdBtn_MsImg_ST = nullptr, *RdBtn_MsImg_RCT = nullptr, *RdBtn_MsImg_NONE = nullptr;
    QLabel *Image_Board = nullptr;
    // Chinese chess
    QComboBox *CmbBox_CChsBoard = nullptr, *CmbBox_CChsStone = nullptr, *CmbBox_CChsShadow = nullptr,
              *CmbBox_CChsBoard3D = nullptr;
    QCheckBox *CkBox_RuIfNote = nullptr;
    QLabel *Image_CChsBoard = nullptr;
    // international chess
    QRadioButton *Rbtn_IChs3DStone = nullptr, *Rbtn_IChs2DStone = nullptr;
    QComboBox *CmbBox_IChs3DStone = nullptr, *CmbBox_IChs2DStone = nullptr, *CmbBox_IChsBoard = nullptr;
    QCheckBox *ChkBox_IChsStMvShow = nullptr, *ChkBox_IChsSelStMv = nullptr, *CkBox_DwDDStn_IC = nullptr,
              *CkBox_RuIfNote_IC = nullptr;
    QLabel *Image_IChsBoard = nullptr;
    // draughts
    QComboBox *CmbBox_PDStone = nullptr, *CmbBox_PDBoard = nullptr, *CmbBox_PDShadow = nullptr;
    QCheckBox *ChkBox_PDStMvShow = nullptr;
    QLabel *Image_PDBoard = nullptr;
    // gomoku
    QComboBox *CmbBox_WZQ_Board = nullptr, *CmbBox_WZQ_Stone = nullptr, *CmbBox_WZQ_Shadow = nullptr,
              *CmbBox_WZQ_Board3D = nullptr;
    QRadioButton *RdBtn_WZQMsImg_ST = nullptr, *RdBtn_WZQMsImg_RCT = nullptr, *RdBtn_WZQMsImg_NONE = nullptr;
    // skin
    QComboBox *CBox_SkinSel = nullptr;
    QLabel *Image_SkinImg = nullptr;
    QList<QImage> skbkimg_lst;
    bool loadbkimg_sts = false;

    QString stft_name;
    int stft_chrst = 0, stft_size = 9, stft_height = -12;
    bool setok = false;
    std::unique_ptr<TKZHotKeySetting> shotkey_objtp;
    // The skin stored when the dialog opened.
    int stored_Skin = 0;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *build_SysPage();
    QWidget *build_GamePage();
    QWidget *build_GoPage(bool wzq);
    QWidget *build_CChsPage();
    QWidget *build_IChsPage();
    QWidget *build_PDPage();
    QWidget *build_SkinPage();
    void load_SkinPic();
    void apply_IChsStyle();
    void reIni_HtKeyLabel();
    std::unique_ptr<TTENROSettingInfoDic> m_Cur;
    std::function<QString()> m_HotKeyText;
};
