/*
 * Builds and runs the hall's settings dialog: skin picture, automatic login, font and desktop
 * shortcut. The constructor lays out the controls, connects them and then fills them from the
 * setting dictionary. A skin choice is applied to the hall at once, while font choices stay in the
 * dialog's own stft_ fields. The OK and cancel buttons only close the dialog, with result 1 or 2,
 * which tells the caller how it ended.
 */
#include "CDlgHallSet.h"
#include "CDlgMFmMessage.h"
#include "CKZQPExeStDllFnc.h"
#include "CQPHall.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"

#include "CKZClickLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"
#include "ILaunchLib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QStandardPaths>

// While this is empty, the shortcut goes to the desktop folder that Qt reports; a path set here
// takes its place.
QString TDlgHallSet::desktop_Dir;

TDlgHallSet::TDlgHallSet(TQPHall *hall) : m_hall(hall)
{
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    resize(563, 365);
    const TTenroUiEnv &ui = tenroUi();
    setFont(ui.SFT_BIG);
    QFont cap = ui.SFT_XBIG;
    cap.setBold(true);
    Lab_Caption->setFont(cap);
    set_S_Title(tenroText("CAP_SETTING"));
    setWindowTitle(S_Title());
    QWidget *base = Panel_SPF_ContBase;

    Label_SkinSel = new QLabel(tenroText("CAP_SELSKINIMG"), base);
    Label_SkinSel->setGeometry(22, 30, 163, 22);
    CBox_SkinSel = new QComboBox(base);
    CBox_SkinSel->setGeometry(22, 57, 163, 26);
    Pnl_SkinImg_Bs = new QWidget(base);
    Pnl_SkinImg_Bs->setGeometry(204, 21, 349, 236);
    Pnl_SkinImg_Bs->setObjectName(QStringLiteral("Pnl_SkinImg_Bs"));
    // The selector names the panel, so the border and white ground do not spread to the picture
    // label inside it.
    Pnl_SkinImg_Bs->setStyleSheet(QStringLiteral("#Pnl_SkinImg_Bs{background:white;border:2px groove #b0b0b0;}"));
    Image_SkinImg = new QLabel(Pnl_SkinImg_Bs);
    // A 2 pixel margin on each side keeps the groove border visible: 349 - 4 = 345 wide, 236 - 4 =
    // 232 high.
    Image_SkinImg->setGeometry(2, 2, 345, 232);
    Image_SkinImg->setScaledContents(true);
    CBx_AtDLgn = new QCheckBox(base);
    CBx_AtDLgn->setGeometry(22, 107, 16, 16);
    Lbl_AtDLgn = new TKZClickLabel(m_hall->LANG_DIC->LGS_SALG, base);
    Lbl_AtDLgn->setGeometry(42, 105, 140, 20);
    Lbl_AtDLgn->setCursor(Qt::PointingHandCursor);
    SBtn_Set_Font = new TKZImgGdiBitBtn(base);
    SBtn_Set_Font->setGeometry(22, 140, 163, 36);
    SBtn_Set_Font->set_Caption(tenroText("CAP_APPFONTSET"));
    SBtn_Set_CrtSt = new TKZImgGdiBitBtn(base);
    SBtn_Set_CrtSt->setGeometry(22, 192, 163, 36);
    SBtn_Set_CrtSt->set_Caption(tenroText("CAP_CRTQKLINK"));
    SBtn_Ok = new TKZImgGdiBitBtn(base);
    SBtn_Ok->setGeometry(112, 283, 121, 36);
    SBtn_Ok->set_Caption(tenroText("CAP_OK"));
    SBtn_Cancel = new TKZImgGdiBitBtn(base);
    SBtn_Cancel->setGeometry(318, 283, 121, 36);
    SBtn_Cancel->set_Caption(tenroText("CAP_CANCEL"));
    const TQPResourceMIX &r = *m_hall->RES_MIX;
    for (TKZImgGdiBitBtn *b : {SBtn_Set_Font, SBtn_Set_CrtSt}) {
        b->set_S_Font(ui.SFT_BIG);
        b->set_S_BKNormPic(r.BTNBKLGTB_NM);
        b->set_S_BKHotPic(r.BTNBKLGTB_HOT);
        b->set_S_BKPressPic(r.BTNBKLGTB_PRS);
        b->set_S_BKDisablePic(r.BTNBKIMG_DSB);
    }
    for (TKZImgGdiBitBtn *b : {SBtn_Ok, SBtn_Cancel}) {
        b->set_S_Font(ui.SFT_BIG);
        b->set_S_BKNormPic(r.BTNBKLGTA_NM);
        b->set_S_BKHotPic(r.BTNBKLGTA_HOT);
        b->set_S_BKPressPic(r.BTNBKLGTA_PRS);
        b->set_S_BKDisablePic(r.BTNBKIMG_DSB);
    }

    connect(CBox_SkinSel, &QComboBox::currentIndexChanged, this, &TDlgHallSet::CBox_SkinSelChange);
    // The text is a separate label beside a bare 16 pixel box, so a click on it has to be passed
    // on as a toggle.
    connect(Lbl_AtDLgn, &TKZClickLabel::clicked, CBx_AtDLgn, &QCheckBox::toggle);
    connect(SBtn_Set_Font, &TKZImgGdiBitBtn::clicked, this, &TDlgHallSet::SBtn_Set_FontClick);
    connect(SBtn_Set_CrtSt, &TKZImgGdiBitBtn::clicked, this, &TDlgHallSet::SBtn_Set_CrtStClick);
    connect(SBtn_Ok, &TKZImgGdiBitBtn::clicked, this, [this] { done(1); });
    connect(SBtn_Cancel, &TKZImgGdiBitBtn::clicked, this, [this] { done(2); });
    // Runs last because it writes into the controls made above. The skin box is already connected
    // by now, which is why load_SkinPic blocks its signals.
    ini_AllSetIf();
}

// Copies the saved settings into the controls and the stft_ fields, so the font picker starts from
// the current font and a cancelled pick leaves these values standing.
void TDlgHallSet::ini_AllSetIf()
{
    load_SkinPic();
    const TTENROSettingInfoDic &s = *m_hall->SETTING_DIC;
    CBx_AtDLgn->setChecked(s.INFO_HALL_AUTOLOGIN);
    stft_name = s.INFO_FONT_NAME;
    stft_chrst = s.INFO_FONT_CHARSET;
    stft_size = s.INFO_FONT_SIZE;
    stft_height = s.INFO_FONT_HEIGHT;
}

void TDlgHallSet::load_SkinPic()
{
    // Without the block, the setCurrentIndex at the end would reach CBox_SkinSelChange with the
    // pictures loaded and redraw the hall's background just because the dialog was opened.
    const QSignalBlocker block(CBox_SkinSel);
    CBox_SkinSel->clear();
    skbkimg_lst.clear();
    m_hall->RES_MIX->end_Preload();
    const int count = m_hall->RES_MIX->qxskin_count;
    // Entries are labelled from 1 but used by their index from 0: saved skin 2 is the entry shown
    // as "3".
    for (int i = 0; i < count; ++i)
        CBox_SkinSel->addItem(QString::number(i + 1));
    const int cur = m_hall->SETTING_DIC->INFO_APPSKIN_BKIMG;
    for (int i = 0; i < count; ++i) {
        // skbkimg_lst must stay parallel to the combo entries, since the change handler looks
        // pictures up by entry index. The first picture that fails to load therefore ends the loop
        // and hides the whole choice.
        QImage img(m_hall->RES_MIX->get_SkinDir() + TQPResourceMIX::get_SkinBkImgFName(i));
        if (img.isNull()) {
            // Without every picture there is no choice to offer.
            m_skinShown = false;
            Pnl_SkinImg_Bs->hide();
            CBox_SkinSel->hide();
            Label_SkinSel->hide();
            break;
        }
        skbkimg_lst << img;
        if (i == cur)
            Image_SkinImg->setPixmap(QPixmap::fromImage(img));
    }
    // A saved index outside the available skins, such as 5 with 4 skins, selects nothing.
    CBox_SkinSel->setCurrentIndex(cur >= 0 && cur < count ? cur : -1);
}

void TDlgHallSet::CBox_SkinSelChange(int idx)
{
    // The index is -1 when nothing is selected, and it is checked against the pictures really
    // loaded, not the number of entries.
    if (idx < 0 || idx >= skbkimg_lst.size())
        return;
    const QImage &img = skbkimg_lst.at(idx);
    Image_SkinImg->setPixmap(QPixmap::fromImage(img));
    // The choice takes effect immediately: the hall's background is redrawn, its current skin
    // index is updated and this dialog takes the same picture.
    m_hall->reDraw_BkImg(img);
    m_hall->now_skidx = idx;
    set_MFormSkinPic(img);
}

// Keeps the chosen family and size and derives the pixel height from the size. Adding 36, half of
// 72, rounds to the nearest pixel: 11 points give (1056 + 36) / 72 = 15, stored as -15, and 12
// points give -16.
void TDlgHallSet::SBtn_Set_FontClick()
{
    QFont f(stft_name, stft_size);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, f, this);
    if (!ok)
        return;
    stft_name = chosen.family();
    // Qt reports a point size of -1 for a font set in pixels; the previous size is then kept, so
    // the height below is never worked out from a negative size.
    stft_size = chosen.pointSize() > 0 ? chosen.pointSize() : stft_size;
    // The height as the platform wrote it: negative pixels of a 96-dpi point size.
    stft_height = -(stft_size * 96 + 36) / 72;
    Show_KZFMsgDlg(tenroText("HINT_FONTSET_PMT"));
}

void TDlgHallSet::SBtn_Set_CrtStClick()
{
    const QString desk =
        desktop_Dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : desktop_Dir;
    // The entry starts the launcher as the menu entry does: the command and icon installed beside
    // the program folder, or in a build's folder the launcher itself with its start token.
    const QString root = m_hall->RootPath_Hall;
    const QString command = QDir::cleanPath(root + QStringLiteral(TENRO_PROGRAM_TO_COMMAND));
    const QString icon = QDir::cleanPath(root + QStringLiteral(TENRO_PROGRAM_TO_ICON));
    QStringList exec{command};
    // Without an installed command, the entry starts the launcher in the program folder. Its start
    // token comes from the library, which lib keeps loaded during the call; when found stays false
    // the returned text is dropped and the launcher is entered without an argument.
    if (!QFileInfo(command).isExecutable()) {
        bool found = false;
        const auto lib = CKZQPExeStDllFnc::load_Lib(root);
        exec = {root + QStringLiteral("Tenro"), CKZQPExeStDllFnc::call_Get_StExePmt_Hall(lib.get(), found)};
        if (!found)
            exec.removeLast();
    }
    const QString title = m_hall->LANG_DIC->CAP_TITLE;
    // An icon file that does not exist is passed as an empty string, not as a dead path.
    const bool made = TTenroUtils::create_DesktopShotCut(title, exec, QFileInfo::exists(icon) ? icon : QString(), desk);
    if (made) {
        Show_KZFMsgDlg(tenroText("MSG_OPE_OK"));
        return;
    }
    // A failure names the entry's file, as every other file not saved does.
    const QString file = QDir(desk).filePath(title.trimmed() + QStringLiteral(".desktop"));
    // The failure text has two lines: the general message, then the file that was not saved, its
    // path written with the platform's separators.
    Show_KZFMsgDlg(tenroText("MSG_OPE_FAIL") + QLatin1Char('\n')
                   + TTenroUtils::fill_Pmt(tenroText("DTT_MSG_NOTSAVED"), 1, QDir::toNativeSeparators(file)));
}

void TDlgHallSet::Show_KZFMsgDlg(const QString &showstr)
{
    qp_ShowMsgBox(TQPBoxKind::Info, showstr, this);
}
