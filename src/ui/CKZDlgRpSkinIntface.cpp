/*
 * Gives dialogs their fonts and skin and runs message boxes, questions and file pickers on their
 * behalf. The boxes are refused while the dialog is hidden; otherwise the modal call runs and the
 * dialog is activated again. The dialog may be deleted while such a call is open, so a QPointer to
 * it is taken first and tested before the window is touched afterwards. The file name methods all
 * end in pick_File, which takes the dialog out of stay-on-top while the picker is open.
 */
#include "CKZDlgRpSkinIntface.h"
#include "CLstvwToXLSUtil.h"
#include "CTenroUserDirs.h"
#include "CKZFormStyle.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroUtils.h"
#include "CQXMDlgMnger.h"
#include "IDialogHub.h"
#include "IDlgCreator.h"
#include "IDlgMainWnd.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>

TKZDlgRpSkinIntface::TFilePicker TKZDlgRpSkinIntface::file_Picker;

TKZDlgRpSkinIntface::TKZDlgRpSkinIntface(bool skinAtShow) : TSPanelSkinForm(nullptr)
{
    const TTenroUiEnv &env = tenroUi();
    setFont(env.SFT_NORM);
    set_DlgCaptionFont(env.SFT_BIG);
    if (skinAtShow)
        apply_MainSkinWhenShown();
    else
        apply_MainSkin();
}

void TKZDlgRpSkinIntface::veil_Content()
{
    // A plain widget paints its palette's Window colour only with autoFillBackground on. The
    // colour carries an alpha, so the veil is blended over what lies behind it.
    Panel_SPF_ContBase->setAutoFillBackground(true);
    QPalette pal = Panel_SPF_ContBase->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255, TTenroDrawUtil::LIGHT_VEIL_ALPHA));
    Panel_SPF_ContBase->setPalette(pal);
}

void TKZDlgRpSkinIntface::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    reset_CapTitlePos();
}

void TKZDlgRpSkinIntface::changeEvent(QEvent *e)
{
    TSPanelSkinForm::changeEvent(e);
    // ActivationChange arrives both when the window gains and when it loses activation. Only the
    // gain is acted on; on a loss the flag stays as it is.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        TKZFormStyle::set_StayOnTop(this, true);
}

void TKZDlgRpSkinIntface::Show_NPMsgDlg(const QString &showstr, int showtm)
{
    if (!can_Show(showstr))
        return;
    TKZBoxAsk a;
    a.text = showstr;
    a.onlyOk = true;
    a.showTime = showtm;
    QPointer<TKZDlgRpSkinIntface> self(this);
    tenro_AskBox(a);
    if (self)
        activateWindow();
}

void TKZDlgRpSkinIntface::Show_NPMsgDlg_Img(const QImage &showimg, const QString &showstr, int showtm)
{
    IDlgCreator *c = tenroCtx().DLG_CREATOR;
    IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    if (!can_Show(showstr) || !c)
        return;
    QPointer<QDialog> dlg = c->crt_SysRdRwdIf(tenroText(QStringLiteral("APP_TITLE")), showimg, showstr, showtm);
    if (!dlg)
        return;
    TQXMDlgMnger *reg = m ? m->get_QXMDlgMnger() : nullptr;
    // Only a return of 1 counts as listed. Without a main window or a register the notice is
    // unlisted too, and it is then deleted after exec below.
    const bool listed = reg && reg->add_Dlg(IDlgMainWnd::DLGTP_SYSRWDIF, dlg, true) == 1;
    TKZFormStyle::set_StayOnTop(dlg, true);
    set_DlgInScreenCenter(dlg);
    QPointer<TKZDlgRpSkinIntface> self(this);
    dlg->exec();
    // a listed notice is freed by its register; one that could not be listed is freed here
    if (!listed && dlg)
        delete dlg.data();
    if (self)
        activateWindow();
}

int TKZDlgRpSkinIntface::Show_NPSelDlg(const QString &showstr)
{
    // 2 means that nothing was asked. Callers look for 1 as the yes, so an unasked question counts
    // as not agreed.
    if (!can_Show(showstr))
        return 2;
    return Show_NPSelDlg(tenroText(QStringLiteral("APP_TITLE")), showstr);
}

int TKZDlgRpSkinIntface::Show_NPSelDlg(const QString &scapstr, const QString &showstr)
{
    if (!can_Show(showstr))
        return 2;
    return ask_Sel(scapstr, showstr, QString(), QString(), false);
}

int TKZDlgRpSkinIntface::Show_NPSelDlg(const QString &scapstr, const QString &showstr, const QString &okbtncap,
                                       const QString &cancalcap)
{
    if (!can_Show(showstr))
        return 2;
    return ask_Sel(scapstr, showstr, okbtncap, cancalcap, true);
}

int TKZDlgRpSkinIntface::ask_Sel(const QString &scapstr, const QString &showstr, const QString &okcap,
                                 const QString &cancap, bool autoRefuse)
{
    Q_UNUSED(autoRefuse); // the box refuses by itself unless told otherwise
    TKZBoxAsk a;
    a.title = scapstr;
    a.text = showstr;
    a.okCaption = okcap;
    a.cancelCaption = cancap;
    QPointer<TKZDlgRpSkinIntface> self(this);
    const int r = tenro_AskBox(a);
    if (self)
        activateWindow();
    return r;
}

int TKZDlgRpSkinIntface::Show_SugBuyMnyDlg(const QString &showstr)
{
    if (!isVisible())
        return 2;
    TKZBoxAsk a;
    a.title = tenroText(QStringLiteral("MSG_SUGS_BUYMNY"));
    a.text = showstr;
    a.okCaption = tenroText(QStringLiteral("QXCNT_USCNTMNY_BUYVIRMNY"));
    a.showTime = 30;
    QPointer<TKZDlgRpSkinIntface> self(this);
    const int r = tenro_AskBox(a);
    // This needs nothing of the dialog, so it stands before the self test: the buy page opens even
    // if the dialog went away while the box was up.
    if (r == 1)
        if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
            m->doPageUrl_BuyGold();
    if (self)
        activateWindow();
    return r;
}

QString TKZDlgRpSkinIntface::trs_Filter(const QString &vclFilter)
{
    // "Caption|*.a;*.b|Caption2|*.c" -> "Caption (*.a *.b);;Caption2 (*.c)"
    const QStringList p = vclFilter.split(QLatin1Char('|'));
    QStringList out;
    // Captions and patterns are taken in pairs, and a caption left without a pattern is dropped:
    // "A|*.a|B" gives "A (*.a)". An empty filter gives an empty string.
    for (int i = 0; i + 1 < p.size(); i += 2)
        out << p[i] + QStringLiteral(" (") + QString(p[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))
                   + QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}

// The common path of the open and save pickers. It returns true only with a chosen name; filename
// is emptied first, so a cancel or a refusal never leaves the caller's old value in it. mkdirFails
// decides what happens when the folder cannot be made: true gives up before anything is shown,
// false opens the picker all the same.
bool TKZDlgRpSkinIntface::pick_File(bool save, const QString &fpath, const QString &ffilt, const QString &fexts,
                                    const QString &fdftnm, QString &filename, bool mkdirFails)
{
    filename.clear();
    // mkpath also succeeds when the folder is already there, so only a real failure counts here.
    // An empty path skips the step.
    if (!fpath.isEmpty() && !QDir().mkpath(fpath) && mkdirFails)
        return false;
    QPointer<TKZDlgRpSkinIntface> self(this);
    TKZFormStyle::set_StayOnTop(this, false);
    QString name;
    // A picker set here gets the filter in its "|" form; only QFileDialog is given the form made
    // by trs_Filter.
    if (file_Picker) {
        name = file_Picker(this, save, fpath, ffilt, fexts, fdftnm);
    } else {
        QFileDialog fd(this, QString(), fpath, trs_Filter(ffilt));
        fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        fd.setDefaultSuffix(fexts);
        if (!fdftnm.isEmpty())
            fd.selectFile(fdftnm);
        if (fd.exec() == QDialog::Accepted && !fd.selectedFiles().isEmpty())
            name = fd.selectedFiles().first();
    }
    if (!self)
        return false;
    // Stay-on-top is switched on here whatever it was before, as changeEvent does when the dialog
    // becomes active.
    TKZFormStyle::set_StayOnTop(this, true);
    activateWindow();
    filename = name;
    return !name.isEmpty();
}

bool TKZDlgRpSkinIntface::doShowDlg_OpenFile(const QString &fpath, const QString &ffilt, const QString &fexts,
                                             QString &filename)
{
    return pick_File(false, fpath, ffilt, fexts, QString(), filename, true);
}

bool TKZDlgRpSkinIntface::doShowDlg_SaveFile(const QString &fpath, const QString &ffilt, const QString &fexts,
                                             const QString &fdftnm, QString &filename)
{
    return pick_File(true, fpath, ffilt, fexts, fdftnm, filename, true);
}

QString TKZDlgRpSkinIntface::export_Dir() const
{
    const IDlgMainWnd *m = tenroCtx().DLG_MAINWND;
    const QString root = m ? m->RootPath_EXE() : TTenroUserDirs::data();
    // Nothing is put between the two parts, so either the root must end with a separator or the
    // folder name must start with one.
    return root + tenroText(QStringLiteral("DTT_DIRN")) + QLatin1Char('/');
}

QString TKZDlgRpSkinIntface::get_SaveTXTFileName(const QString &sgsname)
{
    QString n;
    pick_File(true, export_Dir(), tenroText(QStringLiteral("DTT_TXTF_FT")) + QStringLiteral("|*.txt"),
              QStringLiteral("txt"), sgsname, n, false);
    return n;
}

QString TKZDlgRpSkinIntface::get_SaveXLSFileName(const QString &sgsname)
{
    QString n;
    // The filter covers two formats, so no default extension is passed on to the picker.
    pick_File(true, export_Dir(), tenroText(QStringLiteral("DTT_XLSF_FT")) + QStringLiteral("|*.xls;*.xlsx"), QString(),
              sgsname, n, false);
    return n;
}

bool TKZDlgRpSkinIntface::Is_CanDoSvXLSFile(const QString &fname)
{
    if (fname.isEmpty())
        return false;
    QString xls, xlsx;
    if (!TTenroUtils::Is_XLSOXFileExist(fname, xls, xlsx))
        return true;
    QPointer<TKZDlgRpSkinIntface> self(this);
    const bool wasTop = TKZFormStyle::is_StayOnTop(this);
    TKZFormStyle::set_StayOnTop(this, false);
    // Only 1 is a yes. If the dialog is hidden the question is not shown and returns 2, so the
    // export is refused.
    bool ok = Show_NPSelDlg(tenroText(QStringLiteral("DTT_MSG_FRPSE"))) == 1;
    // The file the export writes is replaced only once the new one is whole: a failed export
    // keeps it. Only a twin of the other format goes now.
    const QString written = TLstvwToXLSUtil::get_XlsFileName(fname);
    // With both a.xls and a.xlsx present and a.xlsx the one to be written, a yes removes a.xls and
    // leaves a.xlsx alone. A twin that cannot be removed turns the answer to false.
    if (ok)
        for (const QString &f : {xls, xlsx})
            if (!f.isEmpty() && f != written && QFile::exists(f) && !QFile::remove(f))
                ok = false;
    if (self) {
        TKZFormStyle::set_StayOnTop(this, wasTop);
        activateWindow();
    }
    return ok;
}
