#include "CDlgSetting.h"

#include "CKZFormStyle.h"
#include "CKZHotKeySetting.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZPDPaintCtrl.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroResourceMIX.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"

#include <QHash>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStackedWidget>

namespace dlgsetting_detail {
constexpr int kStPageW = 560, kStPageH = 360, kStTopH = 44;
const char *const kPageCaps[TDlgSetting::PAGE_COUNT] = {"CAP_STPUS_TITLE", "USPOS_ACTTOGM", "CAP_CPGO",  "CAP_CPCCHS",
                                                        "CAP_CPICHS",      "CAP_CPPD",      "CAP_CPWZQ", "CAP_SKINSET"};
const char *const kInvCaps[5] = {"CAP_STPUS_ISGMINVATE", "CAP_STPUS_ISCCHSGMINVATE", "CAP_STPUS_ISICHSGMINVATE",
                                 "CAP_STPUS_PDIVT", "CAP_STPUS_WZQIVT"};

TTenroResourceMIX *mix()
{
    return dynamic_cast<TTenroResourceMIX *>(tenroUi().RES_MIX);
}

QCheckBox *check(QWidget *p, const char *key, int x, int y)
{
    auto *c = new QCheckBox(tenroText(key), p);
    c->setGeometry(x, y, 260, 22);
    return c;
}

// Radio buttons of one parent form one group unless grouped: each choice gets its own.
void group(QObject *owner, std::initializer_list<QRadioButton *> btns)
{
    auto *g = new QButtonGroup(owner);
    for (QRadioButton *b : btns)
        g->addButton(b);
}

QRadioButton *radio(QWidget *p, const char *key, int x, int y, int w = 120)
{
    auto *r = new QRadioButton(tenroText(key), p);
    r->setGeometry(x, y, w, 22);
    return r;
}

QComboBox *combo(QWidget *p, const char *capkey, int y, int from, int count)
{
    auto *l = new QLabel(tenroText(capkey) + QStringLiteral(" :"), p);
    l->setGeometry(8, y, 70, 22);
    auto *c = new QComboBox(p);
    c->setGeometry(80, y, 80, 22);
    for (int i = 0; i < count; ++i)
        c->addItem(QString::number(from + i));
    return c;
}

// Index stored in the file, or item 0 when the box has no such item; that stored index is kept
// (takeIdx) until the player picks an item: the game client may have more pictures than this box.
void setIdx(QComboBox *c, int idx)
{
    const bool has = idx >= 0 && idx < c->count();
    c->setCurrentIndex(has ? idx : (c->count() > 0 ? 0 : -1));
    c->setProperty("tenroKeepStored", !has);
    if (!c->property("tenroWatched").toBool()) {
        c->setProperty("tenroWatched", true);
        QObject::connect(c, &QComboBox::activated, c, [c] { c->setProperty("tenroKeepStored", false); });
    }
}

// Index to store: the box's choice when it has one, else what was stored.
void takeIdx(const QComboBox *c, int32_t &field)
{
    if (c->currentIndex() >= 0 && !c->property("tenroKeepStored").toBool())
        field = c->currentIndex();
}

int listCount(const QList<QList<QImage>> *l)
{
    return l ? int(l->size()) : 0;
}

// The key code the setting keeps for a key pressed in the editor: the key itself whatever Shift
// made of it (a US layout's keys), 0 for a modifier alone and for keys no hot key can take.
uint32_t virtualKey(int qtkey, Qt::KeyboardModifiers mods)
{
    if (mods & Qt::KeypadModifier) {
        if (qtkey >= Qt::Key_0 && qtkey <= Qt::Key_9)
            return 96 + uint32_t(qtkey - Qt::Key_0);
        switch (qtkey) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break; // the keypad's Enter, arrows and Insert are the main keys' codes
        }
    }
    if ((qtkey >= Qt::Key_A && qtkey <= Qt::Key_Z) || (qtkey >= Qt::Key_0 && qtkey <= Qt::Key_9))
        return uint32_t(qtkey);
    if (qtkey >= Qt::Key_F1 && qtkey <= Qt::Key_F12)
        return 0x70 + uint32_t(qtkey - Qt::Key_F1);
    static const QHash<int, uint32_t> keys = {
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Pause, 19},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        // Shift with a digit gives its sign.
        {Qt::Key_Exclam, '1'},
        {Qt::Key_At, '2'},
        {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'},
        {Qt::Key_Percent, '5'},
        {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},
        {Qt::Key_Asterisk, '8'},
        {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'},
        // Punctuation, with and without Shift.
        {Qt::Key_Semicolon, 186},
        {Qt::Key_Colon, 186},
        {Qt::Key_Equal, 187},
        {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},
        {Qt::Key_Minus, 189},
        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},
        {Qt::Key_Greater, 190},
        {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192},
        {Qt::Key_AsciiTilde, 192},
        {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220},
        {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221},
        {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
    };
    return keys.value(qtkey, 0);
}

void drawGrid3D(QPainter &p, int alpha, const QList<QLine> &lines)
{
    if (alpha < 1)
        return;
    for (const QLine &l : lines) {
        const bool hor = l.y1() == l.y2();
        p.setPen(QColor(255, 255, 255, alpha));
        p.drawLine(hor ? l.translated(0, 1) : l.translated(1, 0));
        p.setPen(QColor(0, 0, 0, alpha));
        p.drawLine(hor ? l.translated(0, -1) : l.translated(-1, 0));
    }
}

// The raised edge of a preview: light top and left, dark bottom and right, fading inwards.
void drawBevel(QPainter &p, int w, int h)
{
    for (int k = 0; k <= 5; ++k) {
        p.setPen(QColor(255, 255, 255, 120 - 15 * k));
        p.drawLine(k, k, w - 1 - k, k);
        p.drawLine(k, k, k, h - 1 - k);
        p.setPen(QColor(0, 0, 0, 150 - 15 * k));
        p.drawLine(k, h - 1 - k, w - 1 - k, h - 1 - k);
        p.drawLine(w - 1 - k, k, w - 1 - k, h - 1 - k);
    }
    p.setPen(QColor(185, 185, 185));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
}

void shadowAt(QPainter &p, const QRect &r, int s, int base)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0, 0, 0, (9 * (base - s) + 25) % 256));
    g.setColorAt(1, QColor(0, 0, 0, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}
} // namespace dlgsetting_detail

using namespace dlgsetting_detail;

TDlgSetting::TDlgSetting(const TTENROSettingInfoDic *cur, std::function<QString()> hotKeyText)
    : m_HotKeyText(std::move(hotKeyText))
{
    m_Cur = std::make_unique<TTENROSettingInfoDic>(cur ? *cur : TTENROSettingInfoDic(QString()));
    stored_Skin = m_Cur->INFO_APPSKIN_BKIMG;
    setFont(tenroUi().SFT_NORM);
    apply_MainSkin();
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    set_S_Title(tenroText("CAP_SETTING"));
    TKZFormStyle::set_StayOnTop(this, true);

    QWidget *base = Panel_SPF_ContBase;
    NtBook_BetBase = new QStackedWidget(base);
    NtBook_BetBase->setGeometry(5, kStTopH, kStPageW, kStPageH);
    // The pages' texts lie on a light plate: the skin's picture is dark in places, where black
    // and red text would not read.
    {
        QPalette pal = NtBook_BetBase->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 255, 215));
        NtBook_BetBase->setPalette(pal);
        NtBook_BetBase->setAutoFillBackground(true);
    }
    NtBook_BetBase->addWidget(build_SysPage());
    NtBook_BetBase->addWidget(build_GamePage());
    NtBook_BetBase->addWidget(build_GoPage(false));
    NtBook_BetBase->addWidget(build_CChsPage());
    NtBook_BetBase->addWidget(build_IChsPage());
    NtBook_BetBase->addWidget(build_PDPage());
    NtBook_BetBase->addWidget(build_GoPage(true));
    NtBook_BetBase->addWidget(build_SkinPage());
    int x = 5;
    for (int i = 0; i < PAGE_COUNT; ++i) {
        auto *b = new TKZImgGdiBitBtn(base);
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
        b->set_s_AlowDown(true);
        b->set_Caption(tenroText(kPageCaps[i]));
        b->setGeometry(x, 5, 90, 35);
        b->setObjectName(QStringLiteral("SBtn_Top_%1").arg(i + 1));
        x += 90 - 1;
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { sel_TopPage(i); });
        btn_list << b;
    }
    auto mk = [base](const char *key, int left) {
        auto *b = new TKZImgGdiBitBtn(base);
        TTenroDrawUtil::set_GdiBtnSkin_LightB(b, tenroUi().SFT_NORM, false);
        b->set_Caption(tenroText(key));
        b->setGeometry(left, kStTopH + kStPageH + 8, 96, 30);
        return b;
    };
    SBtn_Default = mk("CAP_DFTSET", 10);
    SBtn_OK = mk("CAP_OK", kStPageW - 10 - 96 - 96 - 9);
    SBtn_Cnl = mk("CAP_CANCEL", kStPageW - 10 - 96);
    connect(SBtn_Default, &TKZImgGdiBitBtn::clicked, this, &TDlgSetting::SBtn_DefaultClick);
    connect(SBtn_OK, &TKZImgGdiBitBtn::clicked, this, &TDlgSetting::SBtn_OKClick);
    connect(SBtn_Cnl, &TKZImgGdiBitBtn::clicked, this, &TDlgSetting::SBtn_CnlClick);
    resize(kStPageW + 20, kStTopH + kStPageH + 8 + 30 + 8 + 31);
    load_SkinPic();
    do_SetGmTp();
    inictrl_BySetInfo(*m_Cur);
    sel_TopPage(0);
}

TDlgSetting::~TDlgSetting() = default;

QWidget *TDlgSetting::build_SysPage()
{
    auto *pg = new QWidget;
    SBtn_FontSet = new TKZImgGdiBitBtn(pg);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(SBtn_FontSet, tenroUi().SFT_NORM, false);
    SBtn_FontSet->set_Caption(tenroText("CAP_APPFONTSET"));
    SBtn_FontSet->setGeometry(8, 8, 140, 28);
    connect(SBtn_FontSet, &TKZImgGdiBitBtn::clicked, this, [this] {
        TKZFormStyle::set_StayOnTop(this, false);
        bool ok = false;
        QFont f(stft_name, stft_size);
        const QFont chosen = QFontDialog::getFont(&ok, f, this);
        TKZFormStyle::set_StayOnTop(this, true);
        if (!ok)
            return;
        stft_name = chosen.family();
        stft_size = chosen.pointSize() > 0 ? chosen.pointSize() : stft_size;
        stft_height = -(stft_size * 4 / 3);
        Show_NPMsgDlg(tenroText("HINT_FONTSET_PMT"), 20);
    });
    auto *cap = new QLabel(tenroText("CAP_STPUS_ISSDAFFECT"), pg);
    cap->setGeometry(8, 44, 260, 22);
    RBtn_SDAFT_AllRm = radio(pg, "CAP_STPUS_ALLROOM", 16, 68);
    RBtn_SDAFT_OneRm = radio(pg, "CAP_STPUS_ONEROOM", 140, 68);
    RBtn_SDAFT_No = radio(pg, "CAP_STPUS_NOROOM", 264, 68);
    CkBox_HdSndSound = check(pg, "CAP_STPUS_NOSDSD", 16, 94);
    auto *hk = new QLabel(tenroText("CAP_HOTKEY"), pg);
    hk->setGeometry(8, 122, 100, 22);
    Lbl_HtKeyNote = new QLabel(pg);
    Lbl_HtKeyNote->setGeometry(110, 122, 400, 22);
    Lbl_HtKeyNote->setCursor(Qt::PointingHandCursor);
    Lbl_HtKeyNote->installEventFilter(this);
    Edt_HtKey = new QLineEdit(pg);
    Edt_HtKey->setGeometry(110, 122, 200, 22);
    Edt_HtKey->setReadOnly(true);
    Edt_HtKey->installEventFilter(this);
    Edt_HtKey->hide();
    auto *ml = new QLabel(tenroText("UMIL_NT_ATDLG"), pg);
    ml->setGeometry(8, 150, 200, 22);
    RBtn_DrtMailYES = radio(pg, "CAP_STPUS_YES", 210, 150, 80);
    RBtn_DrtMailNO = radio(pg, "CAP_STPUS_NO", 290, 150, 80);
    CkBox_RigorMousePosition = check(pg, "CAP_MOUSERIGOR", 16, 180);
    CkBox_IsOvFlash = check(pg, "CAP_STPUS_ISOVERFLASH", 280, 180);
    CkBox_IsRmOpeTip = check(pg, "CAP_STPUS_ENRMSHOWSYSTIPS", 16, 206);
    CkBox_IsWebFont = check(pg, "CAP_STPUS_WBFTEQPGFT", 280, 206);
    CkBox_HdRgsRmd = check(pg, "KZR_STSGS", 16, 232);
    CkBox_CntRemind = check(pg, "QXCNT_MSG_SETCTSTRMD", 280, 232);
    CkBox_GpCtRemind = check(pg, "USGP_MSG_URCRMD", 16, 258);
    ChkBox_AcGrpCt = check(pg, "USGP_CNT_SFACTGPA", 16, 290);
    QFont acFont = tenroUi().SFT_XBIG;
    acFont.setBold(true);
    ChkBox_AcGrpCt->setFont(acFont);
    ChkBox_AcGrpCt->setStyleSheet(QStringLiteral("color: #b00000;"));
    group(pg, {RBtn_SDAFT_AllRm, RBtn_SDAFT_OneRm, RBtn_SDAFT_No});
    group(pg, {RBtn_DrtMailYES, RBtn_DrtMailNO});
    return pg;
}

QWidget *TDlgSetting::build_GamePage()
{
    auto *pg = new QWidget;
    auto *cap = new QLabel(tenroText(kInvCaps[qBound(0, tenroCtx().PT_GM_TYPE, 4)]), pg);
    cap->setGeometry(8, 8, 300, 22);
    RBtn_GmVt_Yes = radio(pg, "CAP_STPUS_YES", 16, 32, 80);
    RBtn_GmVt_No = radio(pg, "CAP_STPUS_NO", 100, 32, 80);
    auto *ap = new QLabel(tenroText("CAP_AUTOAPPLYGO"), pg);
    ap->setGeometry(8, 70, 300, 22);
    RBtn_AutoApGm_All = radio(pg, "CAP_AUTOAPPLY_ALL", 16, 94, 160);
    RBtn_AutoApGm_Same = radio(pg, "CAP_AUTOAPPLY_SAME", 16, 118, 160);
    RBtn_AutoApGm_OneLvS = radio(pg, "CAP_AUTOAPPLY_NTEQ", 16, 142, 160);
    group(pg, {RBtn_GmVt_Yes, RBtn_GmVt_No});
    group(pg, {RBtn_AutoApGm_All, RBtn_AutoApGm_Same, RBtn_AutoApGm_OneLvS});
    return pg;
}

QWidget *TDlgSetting::build_GoPage(bool wzq)
{
    auto *pg = new QWidget;
    const TTenroResourceMIX *m = mix();
    const int nb = m ? int(m->img_bg.size()) : 0, ns = m ? int(m->imgstone_wt.size()) : 0;
    const bool own = tenroCtx().PT_GM_TYPE == (wzq ? 4 : 0);
    QComboBox *b = combo(pg, "CAP_BOARD", 8, 1, nb);
    QComboBox *s = combo(pg, "CAP_STONE", 36, 1, ns);
    QComboBox *sh = combo(pg, "CAP_SHADOW", 64, 0, own ? 10 : 0);
    QComboBox *d3 = combo(pg, "CAP_BOARD3D", 92, 0, 10);
    auto *cap = new QLabel(tenroText("CAP_MSIMGDIR"), pg);
    cap->setGeometry(8, 130, 200, 22);
    QRadioButton *st = radio(pg, "CAP_MSIMGST", 16, 154);
    QRadioButton *rc = radio(pg, "CAP_MSIMGRCT", 16, 178);
    QRadioButton *no = radio(pg, "CAP_MSIMGNONE", 16, 202);
    if (wzq) {
        CmbBox_WZQ_Board = b, CmbBox_WZQ_Stone = s, CmbBox_WZQ_Shadow = sh, CmbBox_WZQ_Board3D = d3;
        RdBtn_WZQMsImg_ST = st, RdBtn_WZQMsImg_RCT = rc, RdBtn_WZQMsImg_NONE = no;
        return pg;
    }
    CmbBox_Board = b, CmbBox_Stone = s, CmbBox_Shadow = sh, CmbBox_Board3D = d3;
    RdBtn_MsImg_ST = st, RdBtn_MsImg_RCT = rc, RdBtn_MsImg_NONE = no;
    Image_Board = new QLabel(pg);
    Image_Board->setGeometry(260, 8, 246, 246);
    img_preview_go = QImage(Image_Board->size(), QImage::Format_ARGB32_Premultiplied);
    for (QComboBox *c : {b, s, sh, d3})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            Now_Showdow = go_Shadow(CmbBox_Shadow->currentIndex());
            Now_Board3d = board_3DAlpha(CmbBox_Board3D->currentIndex());
            reDraw_GoPreview();
        });
    return pg;
}

QWidget *TDlgSetting::build_CChsPage()
{
    auto *pg = new QWidget;
    const TTenroResourceMIX *m = mix();
    const bool own = tenroCtx().PT_GM_TYPE == 1;
    CmbBox_CChsBoard = combo(pg, "CAP_BOARD", 8, 1, m ? int(m->img_bg.size()) : 0);
    CmbBox_CChsStone = combo(pg, "CAP_STONE", 36, 1, own ? listCount(m ? &m->CC_StoneList : nullptr) : 0);
    CmbBox_CChsShadow = combo(pg, "CAP_SHADOW", 64, 0, own ? 5 : 0);
    CmbBox_CChsBoard3D = combo(pg, "CAP_BOARD3D", 92, 0, 10);
    CkBox_RuIfNote = check(pg, "MSG_CGMRULESEQ_SET", 8, 130);
    Image_CChsBoard = new QLabel(pg);
    Image_CChsBoard->setGeometry(260, 8, 246, 246);
    img_preview_cc = QImage(Image_CChsBoard->size(), QImage::Format_ARGB32_Premultiplied);
    for (QComboBox *c : {CmbBox_CChsBoard, CmbBox_CChsStone, CmbBox_CChsShadow, CmbBox_CChsBoard3D})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            cchs_ptshowdow = cc_Shadow(CmbBox_CChsShadow->currentIndex());
            cchs_ptst3D = board_3DAlpha(CmbBox_CChsBoard3D->currentIndex());
            reDraw_CChsPreview();
        });
    return pg;
}

QWidget *TDlgSetting::build_IChsPage()
{
    auto *pg = new QWidget;
    const TTenroResourceMIX *m = mix();
    const bool own = tenroCtx().PT_GM_TYPE == 2;
    Rbtn_IChs3DStone = radio(pg, "CAP_ICHST_3D", 8, 8);
    Rbtn_IChs2DStone = radio(pg, "CAP_ICHST_2D", 8, 36);
    CmbBox_IChs3DStone = new QComboBox(pg);
    CmbBox_IChs3DStone->setGeometry(140, 8, 80, 22);
    CmbBox_IChs2DStone = new QComboBox(pg);
    CmbBox_IChs2DStone->setGeometry(140, 36, 80, 22);
    for (int i = 0; own && m && i < m->IC_3DStoneList.size(); ++i)
        CmbBox_IChs3DStone->addItem(QString::number(i + 1));
    for (int i = 0; own && m && i < m->IC_PtStoneList.size(); ++i)
        CmbBox_IChs2DStone->addItem(QString::number(i + 1));
    CmbBox_IChsBoard = combo(pg, "CAP_BOARD", 64, 1, listCount(m ? &m->IC_BoardList : nullptr));
    ChkBox_IChsStMvShow = check(pg, "CAP_ICHST_MVAVI", 8, 100);
    ChkBox_IChsSelStMv = check(pg, "CAP_ICHST_SELSTMV", 8, 126);
    CkBox_DwDDStn_IC = check(pg, "CAP_ICHST_DWDDSTN", 8, 152);
    CkBox_RuIfNote_IC = check(pg, "MSG_CGMRULESEQ_SET", 8, 178);
    Image_IChsBoard = new QLabel(pg);
    Image_IChsBoard->setGeometry(260, 8, 246, 246);
    img_preview_ic = QImage(Image_IChsBoard->size(), QImage::Format_ARGB32_Premultiplied);
    for (QRadioButton *r : {Rbtn_IChs3DStone, Rbtn_IChs2DStone})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                apply_IChsStyle();
        });
    for (QComboBox *c : {CmbBox_IChs3DStone, CmbBox_IChs2DStone, CmbBox_IChsBoard})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { reDraw_IChsPreview(); });
    return pg;
}

QWidget *TDlgSetting::build_PDPage()
{
    auto *pg = new QWidget;
    const TTenroResourceMIX *m = mix();
    const bool own = tenroCtx().PT_GM_TYPE == 3;
    CmbBox_PDStone = combo(pg, "CAP_STONE", 8, 1, listCount(m ? &m->PD_StnList : nullptr));
    CmbBox_PDBoard = combo(pg, "CAP_BOARD", 36, 1, listCount(m ? &m->IC_BoardList : nullptr));
    CmbBox_PDShadow = combo(pg, "CAP_SHADOW", 64, 0, own ? 5 : 0);
    ChkBox_PDStMvShow = check(pg, "CAP_ICHST_MVAVI", 8, 100);
    Image_PDBoard = new QLabel(pg);
    Image_PDBoard->setGeometry(260, 8, 246, 246);
    img_preview_pd = QImage(Image_PDBoard->size(), QImage::Format_ARGB32_Premultiplied);
    for (QComboBox *c : {CmbBox_PDStone, CmbBox_PDBoard, CmbBox_PDShadow})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { reDraw_PDPreview(); });
    return pg;
}

QWidget *TDlgSetting::build_SkinPage()
{
    auto *pg = new QWidget;
    auto *l = new QLabel(tenroText("CAP_SELSKINIMG"), pg);
    l->setGeometry(8, 8, 120, 22);
    CBox_SkinSel = new QComboBox(pg);
    CBox_SkinSel->setGeometry(130, 8, 80, 22);
    Image_SkinImg = new QLabel(pg);
    Image_SkinImg->setGeometry(8, 40, 360, 270);
    Image_SkinImg->setScaledContents(true);
    return pg;
}

void TDlgSetting::load_SkinPic()
{
    skbkimg_lst.clear();
    loadbkimg_sts = false;
    const TTenroResourceMIX *m = mix();
    const int n = m ? m->qxskin_count : 0;
    QSignalBlocker block(CBox_SkinSel);
    CBox_SkinSel->clear();
    for (int i = 0; i < n; ++i)
        CBox_SkinSel->addItem(QString::number(i + 1));
    bool all = n > 0;
    for (int i = 0; i < n; ++i) {
        const QImage img(m->pic_path + QStringLiteral("other/skimg/") + TTenroResourceMIX::get_SkinBkImgFName(i));
        if (img.isNull()) {
            all = false;
            break;
        }
        skbkimg_lst << img;
    }
    loadbkimg_sts = all;
    if (stored_Skin >= 0 && stored_Skin < skbkimg_lst.size()) {
        CBox_SkinSel->setCurrentIndex(stored_Skin);
        Image_SkinImg->setPixmap(QPixmap::fromImage(skbkimg_lst[stored_Skin]));
    }
    connect(CBox_SkinSel, &QComboBox::currentIndexChanged, this, &TDlgSetting::CBox_SkinSelChange,
            Qt::UniqueConnection);
}

void TDlgSetting::CBox_SkinSelChange(int index)
{
    if (index < 0 || index >= skbkimg_lst.size())
        return;
    Image_SkinImg->setPixmap(QPixmap::fromImage(skbkimg_lst[index]));
    if (on_SkinPreview)
        on_SkinPreview(index, skbkimg_lst[index]);
    apply_MainSkin();
}

void TDlgSetting::do_SetGmTp()
{
    const int gt = qBound(0, tenroCtx().PT_GM_TYPE, 4);
    for (int i = 2; i <= 6; ++i)
        btn_list[i]->setVisible(i == gt + 2);
    const QRect second = btn_list[1]->geometry();
    btn_list[gt + 2]->move(second.x() + second.width() - 1, second.y());
    btn_list[7]->move(btn_list[gt + 2]->x() + btn_list[gt + 2]->width() - 1, second.y());
    btn_list[7]->setVisible(loadbkimg_sts);
}

void TDlgSetting::sel_TopPage(int index)
{
    if (index < 0 || index >= PAGE_COUNT)
        return;
    NtBook_BetBase->setCurrentIndex(index);
    for (int i = 0; i < PAGE_COUNT; ++i) {
        TKZImgGdiBitBtn *b = btn_list[i];
        const bool down = i == index;
        b->setGeometry(b->x(), down ? 1 : 5, b->width(), down ? 39 : 35);
        b->set_Down(down);
    }
}

int TDlgSetting::current_Page() const
{
    return NtBook_BetBase->currentIndex();
}

void TDlgSetting::inictrl_BySetInfo(const TTENROSettingInfoDic &s)
{
    const int gt = qBound(0, tenroCtx().PT_GM_TYPE, 4);
    auto mouseRadio = [](int v, QRadioButton *st, QRadioButton *rc, QRadioButton *no) {
        (v == 2 ? rc : v == 1 ? no : st)->setChecked(true);
    };
    const bool inv[5] = {s.INFO_USER_IsGmInvate, s.INFO_USER_CCHSInvate, s.INFO_USER_ICHSInvate, s.INFO_USER_PDInvate,
                         s.INFO_USER_WZQInvate};
    (inv[gt] ? RBtn_GmVt_Yes : RBtn_GmVt_No)->setChecked(true);
    switch (gt) {
    case 0:
        setIdx(CmbBox_Board, s.INFO_SKIN_BOARD);
        setIdx(CmbBox_Stone, s.INFO_SKIN_STONE);
        setIdx(CmbBox_Shadow, s.INFO_SKIN_SHADOW > 0 ? s.INFO_SKIN_SHADOW : 0);
        setIdx(CmbBox_Board3D, s.INFO_SKIN_BOARD3D > 0 ? s.INFO_SKIN_BOARD3D : 0);
        mouseRadio(s.INFO_SKIN_MOUSEDTIMG, RdBtn_MsImg_ST, RdBtn_MsImg_RCT, RdBtn_MsImg_NONE);
        break;
    case 1:
        setIdx(CmbBox_CChsBoard, s.INFO_CCSKIN_BOARD);
        setIdx(CmbBox_CChsStone, s.INFO_CCSKIN_STONE);
        setIdx(CmbBox_CChsShadow, s.INFO_CCSKIN_SHADOW);
        setIdx(CmbBox_CChsBoard3D, s.INFO_CCSKIN_BOARD3D);
        CkBox_RuIfNote->setChecked(!s.INFO_SYS_CGRuNtDlg_CC);
        break;
    case 2:
        (s.INFO_ICSKIN_STONE3D ? Rbtn_IChs3DStone : Rbtn_IChs2DStone)->setChecked(true);
        setIdx(s.INFO_ICSKIN_STONE3D ? CmbBox_IChs3DStone : CmbBox_IChs2DStone, s.INFO_ICSKIN_STONE);
        setIdx(s.INFO_ICSKIN_STONE3D ? CmbBox_IChs2DStone : CmbBox_IChs3DStone, 0);
        apply_IChsStyle();
        setIdx(CmbBox_IChsBoard, s.INFO_ICSKIN_BOARD);
        ChkBox_IChsStMvShow->setChecked(s.INFO_ICSKIN_STMVAVI);
        ChkBox_IChsSelStMv->setChecked(s.INFO_ICSKIN_SELSTMV);
        CkBox_DwDDStn_IC->setChecked(s.INFO_ICSKIN_DWDDSTN);
        CkBox_RuIfNote_IC->setChecked(!s.INFO_SYS_CGRuNtDlg_IC);
        break;
    case 3:
        setIdx(CmbBox_PDBoard, s.INFO_PD_BOARD);
        setIdx(CmbBox_PDStone, s.INFO_PD_STONE);
        setIdx(CmbBox_PDShadow, s.INFO_PD_SHADOW);
        ChkBox_PDStMvShow->setChecked(s.INFO_PD_STMVAVI);
        break;
    default:
        setIdx(CmbBox_WZQ_Board, s.INFO_WZQ_BOARD);
        setIdx(CmbBox_WZQ_Stone, s.INFO_WZQ_STONE);
        setIdx(CmbBox_WZQ_Shadow, s.INFO_WZQ_SHADOW);
        setIdx(CmbBox_WZQ_Board3D, s.INFO_WZQ_BOARD3D);
        mouseRadio(s.INFO_WZQ_MOUSEDTIMG, RdBtn_WZQMsImg_ST, RdBtn_WZQMsImg_RCT, RdBtn_WZQMsImg_NONE);
        break;
    }
    CkBox_RigorMousePosition->setChecked(s.INFO_SYS_MOUSECRT);
    (s.INFO_SYS_AUTOAPPGM == 0   ? RBtn_AutoApGm_All
     : s.INFO_SYS_AUTOAPPGM == 1 ? RBtn_AutoApGm_Same
                                 : RBtn_AutoApGm_OneLvS)
        ->setChecked(true);
    (s.INFO_SYS_NMAILADLG ? RBtn_DrtMailYES : RBtn_DrtMailNO)->setChecked(true);
    CkBox_IsOvFlash->setChecked(s.INFO_USER_IsOverFlash);
    CkBox_IsRmOpeTip->setChecked(s.INFO_USER_IsRmOpeTips);
    CkBox_IsWebFont->setChecked(s.INFO_USER_IsWebFontEqPrgFont);
    CkBox_HdRgsRmd->setChecked(s.INFO_SYS_HDRGSREMIND);
    CkBox_CntRemind->setChecked(s.INFO_SYS_CNTSTARTREMIND);
    CkBox_GpCtRemind->setChecked(s.INFO_USER_IsGrpCtRmd);
    ChkBox_AcGrpCt->setChecked(s.INFO_USER_IsAcGrpCt);
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    ChkBox_AcGrpCt->setVisible(me && me->ustype_IsInQXGroup());
    stft_name = s.INFO_FONT_NAME;
    stft_chrst = s.INFO_FONT_CHARSET;
    stft_size = s.INFO_FONT_SIZE;
    stft_height = s.INFO_FONT_HEIGHT;
    (s.INFO_STSDAFFECT == 3   ? RBtn_SDAFT_AllRm
     : s.INFO_STSDAFFECT == 2 ? RBtn_SDAFT_OneRm
                              : RBtn_SDAFT_No)
        ->setChecked(true);
    CkBox_HdSndSound->setChecked(s.INFO_CLOSESNDSD);
    Now_Showdow = go_Shadow(CmbBox_Shadow->currentIndex());
    Now_Board3d = board_3DAlpha(CmbBox_Board3D->currentIndex());
    cchs_ptshowdow = cc_Shadow(CmbBox_CChsShadow->currentIndex());
    cchs_ptst3D = board_3DAlpha(CmbBox_CChsBoard3D->currentIndex());
    reDraw_GoPreview();
    reDraw_CChsPreview();
    reDraw_IChsPreview();
    reDraw_PDPreview();
    reIni_HtKeyLabel();
}

std::unique_ptr<TTENROSettingInfoDic> TDlgSetting::create_SetInfo() const
{
    auto s = std::make_unique<TTENROSettingInfoDic>(*m_Cur);
    // Without a new key the stored hot key stays.
    if (shotkey_objtp) {
        s->INFO_HTKEY_ISSET = shotkey_objtp->hky_issetted;
        s->INFO_HTKEY_CTRL = shotkey_objtp->hkyis_ctrl;
        s->INFO_HTKEY_ALT = shotkey_objtp->hkyis_alt;
        s->INFO_HTKEY_SHIFT = shotkey_objtp->hkyis_shift;
        s->INFO_HTKEY_KECHR = int32_t(shotkey_objtp->hky_setchr);
    }
    auto mouseVal = [](const QRadioButton *rc, const QRadioButton *no) {
        return rc->isChecked() ? 2 : no->isChecked() ? 1 : 3;
    };
    const bool yes = RBtn_GmVt_Yes->isChecked();
    switch (qBound(0, tenroCtx().PT_GM_TYPE, 4)) {
    case 0:
        takeIdx(CmbBox_Board, s->INFO_SKIN_BOARD);
        takeIdx(CmbBox_Stone, s->INFO_SKIN_STONE);
        takeIdx(CmbBox_Shadow, s->INFO_SKIN_SHADOW);
        takeIdx(CmbBox_Board3D, s->INFO_SKIN_BOARD3D);
        s->INFO_SKIN_MOUSEDTIMG = mouseVal(RdBtn_MsImg_RCT, RdBtn_MsImg_NONE);
        s->INFO_USER_IsGmInvate = yes;
        break;
    case 1:
        takeIdx(CmbBox_CChsBoard, s->INFO_CCSKIN_BOARD);
        takeIdx(CmbBox_CChsStone, s->INFO_CCSKIN_STONE);
        takeIdx(CmbBox_CChsShadow, s->INFO_CCSKIN_SHADOW);
        takeIdx(CmbBox_CChsBoard3D, s->INFO_CCSKIN_BOARD3D);
        s->INFO_USER_CCHSInvate = yes;
        break;
    case 2:
        s->INFO_ICSKIN_STONE3D = Rbtn_IChs3DStone->isChecked();
        takeIdx(s->INFO_ICSKIN_STONE3D ? CmbBox_IChs3DStone : CmbBox_IChs2DStone, s->INFO_ICSKIN_STONE);
        takeIdx(CmbBox_IChsBoard, s->INFO_ICSKIN_BOARD);
        s->INFO_ICSKIN_STMVAVI = ChkBox_IChsStMvShow->isChecked();
        s->INFO_ICSKIN_SELSTMV = ChkBox_IChsSelStMv->isChecked();
        s->INFO_ICSKIN_DWDDSTN = CkBox_DwDDStn_IC->isChecked();
        s->INFO_USER_ICHSInvate = yes;
        break;
    case 3:
        takeIdx(CmbBox_PDBoard, s->INFO_PD_BOARD);
        takeIdx(CmbBox_PDStone, s->INFO_PD_STONE);
        takeIdx(CmbBox_PDShadow, s->INFO_PD_SHADOW);
        s->INFO_PD_STMVAVI = ChkBox_PDStMvShow->isChecked();
        s->INFO_USER_PDInvate = yes;
        break;
    default:
        takeIdx(CmbBox_WZQ_Board, s->INFO_WZQ_BOARD);
        takeIdx(CmbBox_WZQ_Stone, s->INFO_WZQ_STONE);
        takeIdx(CmbBox_WZQ_Shadow, s->INFO_WZQ_SHADOW);
        takeIdx(CmbBox_WZQ_Board3D, s->INFO_WZQ_BOARD3D);
        s->INFO_WZQ_MOUSEDTIMG = mouseVal(RdBtn_WZQMsImg_RCT, RdBtn_WZQMsImg_NONE);
        s->INFO_USER_WZQInvate = yes;
        break;
    }
    // The rule notes of the two chess kinds: a checked box means no note.
    if (tenroCtx().PT_GM_TYPE == 1)
        s->INFO_SYS_CGRuNtDlg_CC = !CkBox_RuIfNote->isChecked();
    if (tenroCtx().PT_GM_TYPE == 2)
        s->INFO_SYS_CGRuNtDlg_IC = !CkBox_RuIfNote_IC->isChecked();
    s->INFO_SYS_MOUSECRT = CkBox_RigorMousePosition->isChecked();
    s->INFO_SYS_AUTOAPPGM = RBtn_AutoApGm_All->isChecked() ? 0 : RBtn_AutoApGm_Same->isChecked() ? 1 : 2;
    s->INFO_SYS_NMAILADLG = RBtn_DrtMailYES->isChecked();
    s->INFO_USER_IsOverFlash = CkBox_IsOvFlash->isChecked();
    s->INFO_USER_IsRmOpeTips = CkBox_IsRmOpeTip->isChecked();
    s->INFO_USER_IsWebFontEqPrgFont = CkBox_IsWebFont->isChecked();
    s->INFO_SYS_HDRGSREMIND = CkBox_HdRgsRmd->isChecked();
    s->INFO_SYS_CNTSTARTREMIND = CkBox_CntRemind->isChecked();
    s->INFO_USER_IsGrpCtRmd = CkBox_GpCtRemind->isChecked();
    // The club-contest switch is read only where it was shown.
    if (!ChkBox_AcGrpCt->isHidden())
        s->INFO_USER_IsAcGrpCt = ChkBox_AcGrpCt->isChecked();
    s->INFO_FONT_NAME = stft_name;
    s->INFO_FONT_CHARSET = stft_chrst;
    s->INFO_FONT_SIZE = stft_size;
    s->INFO_FONT_HEIGHT = stft_height;
    s->INFO_STSDAFFECT = RBtn_SDAFT_AllRm->isChecked() ? 3 : RBtn_SDAFT_OneRm->isChecked() ? 2 : 1;
    s->INFO_CLOSESNDSD = CkBox_HdSndSound->isChecked();
    if (CBox_SkinSel->currentIndex() >= 0)
        s->INFO_APPSKIN_BKIMG = CBox_SkinSel->currentIndex();
    return s;
}

void TDlgSetting::apply_IChsStyle()
{
    const bool d3 = Rbtn_IChs3DStone->isChecked();
    CmbBox_IChs3DStone->setEnabled(d3);
    CmbBox_IChs2DStone->setEnabled(!d3);
    reDraw_IChsPreview();
}

void TDlgSetting::hotKey_Down(int qtkey, Qt::KeyboardModifiers mods)
{
    // A modifier pressed first shows nothing yet: the combination comes with its key.
    const uint32_t vk = virtualKey(qtkey, mods);
    if (vk == 0)
        return;
    uint32_t ss = 0;
    if (mods & Qt::ShiftModifier)
        ss |= TKZHotKeySetting::SS_SHIFT;
    if (mods & Qt::AltModifier)
        ss |= TKZHotKeySetting::SS_ALT;
    if (mods & Qt::ControlModifier)
        ss |= TKZHotKeySetting::SS_CTRL;
    shotkey_objtp = TKZHotKeySetting::get_HtKeyObj_ByEditDown(uint16_t(vk), ss);
    Edt_HtKey->setText(shotkey_objtp->hkey_showstr);
}

void TDlgSetting::reIni_HtKeyLabel()
{
    // Only read: registering here again would report a key another program holds once more.
    QString shown;
    if (shotkey_objtp) {
        shown = shotkey_objtp->hkey_showstr;
    } else if (m_HotKeyText) {
        shown = m_HotKeyText();
    } else {
        TKZHotKeySetting stored;
        stored.hky_issetted = m_Cur->INFO_HTKEY_ISSET;
        stored.hkyis_ctrl = m_Cur->INFO_HTKEY_CTRL;
        stored.hkyis_alt = m_Cur->INFO_HTKEY_ALT;
        stored.hkyis_shift = m_Cur->INFO_HTKEY_SHIFT;
        stored.hky_setchr = uint32_t(m_Cur->INFO_HTKEY_KECHR);
        stored.set_ShowStr();
        shown = stored.hkey_showstr;
    }
    Lbl_HtKeyNote->setText(shown + QStringLiteral(" 【") + tenroText("CAP_HKNOTE") + QStringLiteral("】"));
    Edt_HtKey->setText(shown);
    Edt_HtKey->hide();
    Lbl_HtKeyNote->show();
}

bool TDlgSetting::eventFilter(QObject *o, QEvent *e)
{
    if (o == Lbl_HtKeyNote && e->type() == QEvent::MouseButtonRelease) {
        Lbl_HtKeyNote->hide();
        Edt_HtKey->show();
        Edt_HtKey->setFocus();
        return true;
    }
    if (o == Edt_HtKey && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        hotKey_Down(k->key(), k->modifiers());
        return true;
    }
    if (o == Edt_HtKey && e->type() == QEvent::FocusOut) {
        reIni_HtKeyLabel();
        return false;
    }
    return TKZDlgRpSkinIntface::eventFilter(o, e);
}

void TDlgSetting::SBtn_OKClick()
{
    setok = true;
    setEnabled(false);
    if (on_SetOK)
        on_SetOK(create_SetInfo());
    close();
}

void TDlgSetting::SBtn_CnlClick()
{
    setok = false;
    close();
}

void TDlgSetting::SBtn_DefaultClick()
{
    setok = false;
    setEnabled(false);
    if (on_SetDefault)
        on_SetDefault();
    // The defaults come with their own skin: nothing to undo.
    stored_Skin = CBox_SkinSel->currentIndex();
    setok = true;
    close();
}

void TDlgSetting::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    if (!setok && loadbkimg_sts && CBox_SkinSel->currentIndex() != stored_Skin && on_SkinPreview && stored_Skin >= 0
        && stored_Skin < skbkimg_lst.size())
        on_SkinPreview(stored_Skin, skbkimg_lst[stored_Skin]);
    setok = false;
    if (IDlgMainWnd *mw = tenroCtx().DLG_MAINWND)
        mw->post_DelQXMDlg(32);
}

void TDlgSetting::to_PaintInnerBkImg(bool)
{
    update();
}

void TDlgSetting::draw_BoardBack(QImage &target, const QImage &board)
{
    QPainter p(&target);
    if (board.isNull()) {
        p.fillRect(target.rect(), QColor(220, 180, 110));
        return;
    }
    if (is_BoardTiled(board)) {
        for (int x = 0; x < target.width(); x += board.width())
            for (int y = 0; y < target.height(); y += board.height())
                p.drawImage(x, y, board);
    } else {
        p.drawImage(target.rect(), board);
    }
}

void TDlgSetting::reDraw_GoPreview()
{
    if (tenroCtx().PT_GM_TYPE != 0 || !Image_Board)
        return;
    const TTenroResourceMIX *m = mix();
    const int bi = CmbBox_Board->currentIndex(), si = CmbBox_Stone->currentIndex();
    draw_BoardBack(img_preview_go, m && bi >= 0 && bi < m->img_bg.size() ? m->img_bg[bi] : QImage());
    const int w = img_preview_go.width();
    const int cell = (w - 6) / 8, b = 3 + (w - 6) / 16;
    QPainter p(&img_preview_go);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x66, 0x66, 0x66));
    p.drawRect(0, 0, w - 1, img_preview_go.height() - 1);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRect(QPoint(b - 1, b - 1), QPoint(b + 7 * cell + 1, b + 7 * cell + 1)));
    p.setPen(Qt::black);
    QList<QLine> lines;
    for (int k = 1; k <= 6; ++k) {
        const int c = 3 + cell / 2 + k * cell;
        lines << QLine(c, b + 1, c, b + 7 * cell) << QLine(b + 1, c, b + 7 * cell, c);
    }
    for (const QLine &l : lines)
        p.drawLine(l);
    drawGrid3D(p, Now_Board3d, lines);
    static const QPoint whites[] = {{1, 1}, {1, 4}, {2, 2}, {2, 3}, {3, 2}, {3, 4}, {5, 3}, {5, 6}};
    static const QPoint blacks[] = {{1, 2}, {1, 3}, {1, 5}, {2, 4}, {2, 5}, {3, 3}, {4, 3}};
    p.setRenderHint(QPainter::Antialiasing, true);
    if (Now_Showdow > 0) {
        for (const auto *set : {&whites[0], &blacks[0]}) {
            const int n = set == &whites[0] ? 8 : 7;
            for (int i = 0; i < n; ++i)
                shadowAt(
                    p,
                    QRect(set[i].x() * cell + 3 + Now_Showdow, set[i].y() * cell + 3 + Now_Showdow, cell - 6, cell - 6),
                    Now_Showdow, 15);
        }
    }
    const QImage wt = m && si >= 0 && si < m->imgstone_wt.size() ? m->imgstone_wt[si] : QImage();
    const QImage bk = m && si >= 0 && si < m->imgstone_bk.size() ? m->imgstone_bk[si] : QImage();
    for (const QPoint &pt : whites)
        if (!wt.isNull())
            p.drawImage(QRect(pt.x() * cell + 3, pt.y() * cell + 3, cell, cell), wt);
    for (const QPoint &pt : blacks)
        if (!bk.isNull())
            p.drawImage(QRect(pt.x() * cell + 3, pt.y() * cell + 3, cell, cell), bk);
    p.end();
    Image_Board->setPixmap(QPixmap::fromImage(img_preview_go));
}

void TDlgSetting::reDraw_CChsPreview()
{
    if (tenroCtx().PT_GM_TYPE != 1 || !Image_CChsBoard)
        return;
    const TTenroResourceMIX *m = mix();
    const int bi = CmbBox_CChsBoard->currentIndex(), si = CmbBox_CChsStone->currentIndex();
    draw_BoardBack(img_preview_cc, m && bi >= 0 && bi < m->img_bg.size() ? m->img_bg[bi] : QImage());
    const int cell = (img_preview_cc.width() - 34) / 5;
    const int c = 17 + cell / 2, e = c + 4 * cell;
    QPainter p(&img_preview_cc);
    for (int k = 5; k <= 8; ++k) {
        p.setPen(QColor(0x33, 0x33, 0x33));
        p.drawRect(QRect(QPoint(c - k, c - k), QPoint(e + k, e + k)));
    }
    p.setPen(Qt::black);
    p.drawRect(QRect(QPoint(c - 1, c - 1), QPoint(e + 1, e + 1)));
    QList<QLine> lines;
    for (int k = 0; k < 5; ++k)
        lines << QLine(c + k * cell, c, c + k * cell, e) << QLine(c, c + k * cell, e, c + k * cell);
    for (const QLine &l : lines)
        p.drawLine(l);
    drawGrid3D(p, cchs_ptst3D, lines);
    drawBevel(p, img_preview_cc.width(), img_preview_cc.height());
    if (m && si >= 0 && si < m->CC_StoneList.size()) {
        const QList<QImage> &set = m->CC_StoneList[si];
        static const int pics[] = {0, 8, 2, 10, 4, 12, 6};
        static const QPoint at[] = {{4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 1}, {1, 1}, {2, 1}};
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < 7; ++i) {
            if (cchs_ptshowdow != 0)
                shadowAt(p,
                         QRect(at[i].x() * cell + 20 + cchs_ptshowdow, at[i].y() * cell + 20 + cchs_ptshowdow,
                               cell - 13, cell - 13),
                         cchs_ptshowdow, 16);
            if (pics[i] < set.size())
                p.drawImage(QRect(at[i].x() * cell + 21, at[i].y() * cell + 21, cell - 6, cell - 6), set[pics[i]]);
        }
    }
    p.end();
    Image_CChsBoard->setPixmap(QPixmap::fromImage(img_preview_cc));
}

void TDlgSetting::reDraw_IChsPreview()
{
    if (tenroCtx().PT_GM_TYPE != 2 || !Image_IChsBoard)
        return;
    const TTenroResourceMIX *m = mix();
    const int bi = CmbBox_IChsBoard->currentIndex();
    const bool d3 = Rbtn_IChs3DStone->isChecked();
    const int si = d3 ? CmbBox_IChs3DStone->currentIndex() : CmbBox_IChs2DStone->currentIndex();
    const QList<QImage> board = m && bi >= 0 && bi < m->IC_BoardList.size() ? m->IC_BoardList[bi] : QList<QImage>();
    draw_BoardBack(img_preview_ic, board.isEmpty() ? QImage() : board[0]);
    const int cell = (img_preview_ic.width() - 40) / 5;
    QPainter p(&img_preview_ic);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row) {
            const int pic = (col % 2) == (row % 2) ? 1 : 2;
            if (pic < board.size())
                p.drawImage(QRect(col * cell + 20, row * cell + 20, cell, cell), board[pic]);
        }
    p.setPen(QColor(0xB0, 0x7B, 0x1A));
    for (int k = 1; k <= 3; ++k)
        p.drawRect(QRect(QPoint(20 - k, 20 - k), QPoint(20 + 5 * cell + k - 1, 20 + 5 * cell + k - 1)));
    drawBevel(p, img_preview_ic.width(), img_preview_ic.height());
    const QList<QList<QImage>> *sets = m ? (d3 ? &m->IC_3DStoneList : &m->IC_PtStoneList) : nullptr;
    if (sets && si >= 0 && si < sets->size()) {
        const QList<QImage> &set = (*sets)[si];
        static const int pics[] = {0, 7, 2, 9, 4, 11};
        static const QPoint at[] = {{4, 3}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {0, 1}};
        // Standing 3D pieces are drawn back row first, so the front row stands before it.
        static const int order2d[] = {0, 1, 2, 3, 4, 5}, order3d[] = {3, 4, 5, 0, 1, 2};
        for (int i : d3 ? order3d : order2d) {
            if (pics[i] >= set.size())
                continue;
            const QImage &img = set[pics[i]];
            if (!d3) {
                p.drawImage(QRect(at[i].x() * cell + 20, at[i].y() * cell + 20, cell, cell), img);
                continue;
            }
            const int h = img.width() > 0 ? img.height() * cell / img.width() : cell;
            const int bottom = (at[i].y() + 1) * cell + 20 - cell / 10;
            if (!m->IC_3DSHADOW.isNull())
                p.drawImage(QRect(at[i].x() * cell + 20, bottom - h, cell, h), m->IC_3DSHADOW);
            p.drawImage(QRect(at[i].x() * cell + 20, bottom - h, cell, h), img);
        }
    }
    p.end();
    Image_IChsBoard->setPixmap(QPixmap::fromImage(img_preview_ic));
}

void TDlgSetting::reDraw_PDPreview()
{
    if (tenroCtx().PT_GM_TYPE != 3 || !Image_PDBoard)
        return;
    const TTenroResourceMIX *m = mix();
    const int bi = CmbBox_PDBoard->currentIndex();
    const QList<QImage> board = m && bi >= 0 && bi < m->IC_BoardList.size() ? m->IC_BoardList[bi] : QList<QImage>();
    draw_BoardBack(img_preview_pd, board.isEmpty() ? QImage() : board[0]);
    // The cell size is the chess preview's.
    const int cell = (img_preview_ic.width() - 40) / 5;
    QPainter p(&img_preview_pd);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row) {
            const int pic = (col % 2) == (row % 2) ? 1 : 2;
            if (pic < board.size())
                p.drawImage(QRect(col * cell + 20, row * cell + 20, cell, cell), board[pic]);
        }
    p.setPen(QColor(0xB0, 0x7B, 0x1A));
    for (int k = 1; k <= 3; ++k)
        p.drawRect(QRect(QPoint(20 - k, 20 - k), QPoint(20 + 5 * cell + k - 1, 20 + 5 * cell + k - 1)));
    drawBevel(p, img_preview_pd.width(), img_preview_pd.height());
    // The numbers shown: the shadow size (2 when not a number), the piece set less one (0 likewise).
    bool ok = false;
    int shadow = CmbBox_PDShadow->currentText().toInt(&ok);
    if (!ok)
        shadow = 2;
    int set = CmbBox_PDStone->currentText().toInt(&ok) - 1;
    if (!ok)
        set = 0;
    static const QPoint at[] = {{3, 2}, {2, 3}, {1, 2}, {2, 1}};
    p.setRenderHint(QPainter::Antialiasing, true);
    if (shadow > 0)
        for (const QPoint &pt : {QPoint(2, 1), QPoint(1, 2), QPoint(3, 2), QPoint(2, 3)})
            TKZPDPaintCtrl::PaintShadow_WImg(p, pt.x() * cell + 20, pt.y() * cell + 20, cell, shadow);
    if (m && set >= 0 && set < m->PD_StnList.size())
        for (int i = 0; i < 4; ++i)
            if (i < m->PD_StnList[set].size())
                TKZPDPaintCtrl::PaintStone_WImg(p, at[i].x() * cell + 20, at[i].y() * cell + 20, cell,
                                                m->PD_StnList[set][i]);
    p.end();
    Image_PDBoard->setPixmap(QPixmap::fromImage(img_preview_pd));
}
