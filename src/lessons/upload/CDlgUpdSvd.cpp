/*
 * Builds the form for sending a recording or a courseware file, runs the transfer and shows its
 * outcome. The dialog's showEvent calls ini_UpVidPage, which asks the host for the game kind and
 * fills the level and type lists. A file accepted by select_File enables the OK button;
 * to_UpLoadVDFileToServer then gathers the fields, has TSvdUploader check them and starts the
 * POST. The uploader's two signals lead to on_Progress and on_Finished. Name and path of the last
 * accepted upload stay in lst_rdnm and lst_upfnm and hold back a repeat.
 */
#include "CDlgUpdSvd.h"
#include "CTenroUserDirs.h"

#include "CSvdUploader.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUserOBJ.h"
#include "IUpdSvdHost.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dlgupdsvd {
QString cap(const char *key)
{
    return tenroText(key) + QStringLiteral(" : ");
}
} // namespace dlgupdsvd

TFmUpdSVd::TFmUpdSVd(QWidget *parent, IUpdSvdHost *host) : QWidget(parent), Host(host)
{
    using dlgupdsvd::cap;
    // The form is the uploader's parent, so destroying the form also destroys the uploader, whose
    // destructor aborts a running transfer.
    Uploader = new TSvdUploader(this);
    connect(Uploader, &TSvdUploader::progress, this, &TFmUpdSVd::on_Progress);
    connect(Uploader, &TSvdUploader::finished, this, &TFmUpdSVd::on_Finished);
    auto *form = new QFormLayout(this);
    auto *kinds = new QHBoxLayout;
    RBtn_SrdRcd = new QRadioButton(tenroText("KZREC_FILESGD"), this);
    RBtn_SrdSun = new QRadioButton(tenroText("KZREC_FILESGN"), this);
    RBtn_SrdRcd->setChecked(true);
    kinds->addWidget(RBtn_SrdRcd);
    kinds->addWidget(RBtn_SrdSun);
    form->addRow(cap("CAP_SGFTYPE"), kinds);
    Edit_VdName = new QLineEdit(this);
    Edit_VdName->setMaxLength(60);
    form->addRow(cap("KZREC_FILEDES"), Edit_VdName);
    CBox_FileLV = new QComboBox(this);
    CBox_FileTP = new QComboBox(this);
    form->addRow(cap("KZREC_FILELV"), CBox_FileLV);
    form->addRow(cap("KZREC_FILETP"), CBox_FileTP);
    Edit_LGSD = new QLineEdit(tenroText("KZREC_SDNTCAP"), this);
    Edit_LGSD->setMaxLength(30);
    // What the language field asks for, beside it.
    Label_LGSDDes = new QLabel(QStringLiteral("【 ") + tenroText("KZREC_SDDES") + QStringLiteral(" 】"), this);
    auto *lgsd = new QHBoxLayout;
    lgsd->addWidget(Edit_LGSD, 1);
    lgsd->addWidget(Label_LGSDDes);
    form->addRow(cap("KZREC_FILELGSD"), lgsd);
    auto *file = new QHBoxLayout;
    Edit_FileSel = new QLineEdit(this);
    Edit_FileSel->setReadOnly(true);
    Btn_FileSel = new QPushButton(tenroText("KZREC_FILESEL"), this);
    file->addWidget(Edit_FileSel, 1);
    file->addWidget(Btn_FileSel);
    form->addRow(cap("KZREC_CAPFILE"), file);
    form->addRow(new QLabel(tenroText("KZREC_FILEUPATEN"), this));
    auto *pwd = new QHBoxLayout;
    ChkBx_Pwd = new QCheckBox(tenroText("CAP_LKPRVIT"), this);
    Edit_Pwd = new QLineEdit(this);
    Edit_Pwd->setMaxLength(8);
    // The eight-character limit above fits the validator's upper bound, 99999999.
    Edit_Pwd->setValidator(new QIntValidator(0, 99999999, Edit_Pwd));
    Edit_Pwd->setEnabled(false);
    pwd->addWidget(ChkBx_Pwd);
    pwd->addWidget(new QLabel(cap("CAP_PWD"), this));
    pwd->addWidget(Edit_Pwd);
    form->addRow(pwd);
    const QString club = Host ? Host->club_Name() : QString();
    // The text carries a %1% mark that takes the club's name in brackets. Without a club the box
    // is hidden, and to_UpLoadVDFileToServer reads a hidden box as not chosen.
    ChkBx_LmtGrp = new QCheckBox(
        tenroText("MNY_GRPFREE").replace(QStringLiteral("%1%"), club.isEmpty() ? QString() : "【 " + club + " 】"),
        this);
    ChkBx_LmtGrp->setVisible(!club.isEmpty());
    form->addRow(ChkBx_LmtGrp);
    auto *fee = new QHBoxLayout;
    ChkBx_Fee = new QCheckBox(tenroText("MNY_CMPFCAP"), this);
    Rdb_Gold = new QRadioButton(tenroText("MNY_GOLD"), this);
    Rdb_Copp = new QRadioButton(tenroText("MNY_COPPER"), this);
    Rdb_Gold->setChecked(true);
    Edt_Fee = new QLineEdit(QStringLiteral("0"), this);
    Edt_Fee->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{ChkBx_Fee, Rdb_Gold, Rdb_Copp, Edt_Fee})
        fee->addWidget(w);
    // Radio buttons of one parent exclude one another unless they are grouped. Groups of their own
    // keep the currency and the owner choice independent of the file kind.
    auto *feeGroup = new QButtonGroup(this);
    feeGroup->addButton(Rdb_Gold);
    feeGroup->addButton(Rdb_Copp);
    form->addRow(fee);
    auto *upto = new QHBoxLayout;
    RBtn_UpTPes = new QRadioButton(tenroText("MNY_UPTOUSR"), this);
    RBtn_UpTGrp = new QRadioButton(club, this);
    RBtn_UpTPes->setChecked(true);
    RBtn_UpTGrp->setEnabled(!club.isEmpty());
    upto->addWidget(RBtn_UpTPes);
    upto->addWidget(RBtn_UpTGrp);
    auto *uptoGroup = new QButtonGroup(this);
    uptoGroup->addButton(RBtn_UpTPes);
    uptoGroup->addButton(RBtn_UpTGrp);
    form->addRow(cap("MNY_UPTOCAP"), upto);
    Btn_SureUpLoad = new QPushButton(tenroText("CAP_OK"), this);
    Btn_SureUpLoad->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    Label_UpDesc = new QLabel(this);
    Label_RestShow = new QLabel(this);
    Label_SucNum = new QLabel(this);
    Label_SucNum->setTextFormat(Qt::PlainText);
    form->addRow(Btn_SureUpLoad);
    form->addRow(ProgressBar1);
    form->addRow(Label_UpDesc);
    auto *res = new QHBoxLayout;
    res->addWidget(Label_RestShow);
    res->addSpacing(3);
    res->addWidget(Label_SucNum, 1);
    form->addRow(res);

    // Switching the password off only disables the field; the typed text stays, and info_Text
    // leaves it out while the box is unchecked.
    connect(ChkBx_Pwd, &QCheckBox::toggled, Edit_Pwd, &QWidget::setEnabled);
    connect(ChkBx_Fee, &QCheckBox::toggled, this, [this](bool on) {
        Edt_Fee->setEnabled(on);
        if (!on)
            Edt_Fee->setText(QStringLiteral("0"));
    });
    // Regroups the digits after each keystroke: typing 5 behind "1,234" gives "1,2345", read as
    // 12345 and shown as "12,345". Text that is no number, an empty field included, stays as
    // typed. setText does not emit textEdited, so the handler does not call itself.
    connect(Edt_Fee, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString digits = t;
        digits.remove(QLatin1Char(','));
        bool ok = false;
        const qlonglong v = digits.toLongLong(&ok);
        if (ok)
            Edt_Fee->setText(QLocale(QLocale::English).toString(v));
    });
    // Only the change to courseware refills the lists. Going back needs no refill, because
    // ini_UpVidPage enables courseware for kind 0 alone, whose lists are then already in place.
    connect(RBtn_SrdSun, &QRadioButton::toggled, this, [this](bool sun) {
        if (sun)
            fill_Lists(0);
    });
    connect(Btn_FileSel, &QPushButton::clicked, this, [this] {
        if (!Host)
            return;
        // Courseware has one extension; a recording's extension follows the game kind, so kind 1
        // gives the filter "(*.cgd)|*.cgd".
        const QString ext = RBtn_SrdSun->isChecked() ? QStringLiteral("sgn")
                            : GmKind == 1            ? QStringLiteral("cgd")
                            : GmKind == 2            ? QStringLiteral("igd")
                                                     : QStringLiteral("sgd");
        const QString filt = tenroText(RBtn_SrdSun->isChecked() ? "CAP_SGFUNCAP" : "KZREC_FILESGD")
                             + QStringLiteral("(*.%1)|*.%1").arg(ext);
        // The form may be destroyed while the file dialog is open, as its window deletes itself on
        // close. The guarded pointer is tested before any member is touched again.
        QPointer<TFmUpdSVd> self(this);
        const QString p = Host->choose_File(this, filt, TTenroUserDirs::data() + "self/");
        if (self && !p.isEmpty())
            select_File(p);
    });
    connect(Btn_SureUpLoad, &QPushButton::clicked, this, &TFmUpdSVd::to_UpLoadVDFileToServer);
}

TFmUpdSVd::~TFmUpdSVd() = default;

void TFmUpdSVd::doShow_MsgNtDlg(const QString &text)
{
    if (!text.isEmpty() && Host)
        Host->show_Msg(window(), text);
}

// Runs at each show of the dialog. The recording kind is checked before the lists are filled,
// because fill_Lists replaces its argument by 0 while courseware is checked.
void TFmUpdSVd::ini_UpVidPage()
{
    // Kinds outside 0 to 2 are brought to the nearest bound; without a host the kind is 0.
    GmKind = Host ? qBound(0, Host->game_Kind(), 2) : 0;
    RBtn_SrdRcd->setChecked(true);
    // Go alone may upload courseware.
    RBtn_SrdSun->setEnabled(GmKind == 0);
    fill_Lists(GmKind);
}

void TFmUpdSVd::fill_Lists(int32_t gmkind)
{
    if (RBtn_SrdSun->isChecked())
        gmkind = 0;
    // Kept together with the lists, so that the kind sent later is the one the shown levels and
    // types belong to.
    GmKind = gmkind;
    CBox_FileLV->clear();
    CBox_FileTP->clear();
    const QList<QStringList> lists = Host ? Host->type_Lists(gmkind) : QList<QStringList>();
    // The first string of each list is a level, and the types come from the first list alone.
    // Lists {A, x, y} and {B, z} give the levels A and B and the types x and y.
    for (const QStringList &l : lists)
        if (!l.isEmpty())
            CBox_FileLV->addItem(l.first());
    if (!lists.isEmpty())
        CBox_FileTP->addItems(lists.first().mid(1));
    // An empty box gets index -1, which to_UpLoadVDFileToServer turns into 0.
    CBox_FileLV->setCurrentIndex(CBox_FileLV->count() ? 0 : -1);
    CBox_FileTP->setCurrentIndex(CBox_FileTP->count() ? 0 : -1);
}

// Takes a chosen file if its size fits the checked kind. An empty or missing file is passed over
// without a message and one that is too large with a message; in both cases the earlier choice
// stays.
void TFmUpdSVd::select_File(const QString &path)
{
    const QString err = TSvdUploader::check_FileSize(RBtn_SrdSun->isChecked(), QFileInfo(path).size());
    if (err == QLatin1String("0"))
        return;
    if (!err.isEmpty()) {
        // check_FileSize returns a message key, not the text. The Latin-1 bytes are a temporary
        // that lives to the end of this statement, long enough for the call.
        doShow_MsgNtDlg(tenroText(err.toLatin1().constData()));
        return;
    }
    Edit_FileSel->setText(path);
    // The path of the last successful upload does not enable the button, and neither does any path
    // while a transfer runs.
    if (path != lst_upfnm)
        Btn_SureUpLoad->setEnabled(!Uploader->is_Running());
}

void TFmUpdSVd::to_UpLoadVDFileToServer()
{
    if (Uploader->is_Running() || !Host)
        return;
    TSvdUploadForm f;
    f.courseware = RBtn_SrdSun->isChecked();
    f.gmkind = f.courseware ? 0 : GmKind;
    f.name = Edit_VdName->text();
    f.lang = Edit_LGSD->text();
    f.path = Edit_FileSel->text();
    f.lvidx = qMax(0, CBox_FileLV->currentIndex());
    f.tpidx = qMax(0, CBox_FileTP->currentIndex());
    f.fee = ChkBx_Fee->isChecked();
    f.gold = Rdb_Gold->isChecked();
    f.feetext = Edt_Fee->text();
    f.pwd = ChkBx_Pwd->isChecked();
    f.password = Edit_Pwd->text();
    // The club options count only while their controls are offered, that is, when the user has a
    // club.
    f.lmtgrp = ChkBx_LmtGrp->isVisible() && ChkBx_LmtGrp->isChecked();
    f.forgrp = RBtn_UpTGrp->isEnabled() && RBtn_UpTGrp->isChecked();
    f.orgid = Host->club_Id();
    // Without user data the id and the alias stay empty.
    if (const TTenroUserInfo *me = tenroCtx().USER_INFO) {
        f.usid = me->user_id;
        f.alias = me->user_nickname;
    }
    f.token = Host->token();
    f.ctprefix = Host->ct_Prefix(f.gmkind, f.courseware);
    TSvdUploadFacts facts;
    // The checks come before any change to the form, so a refusal leaves the fields and the button
    // as they were for another try.
    const QString err = TSvdUploader::check(f, lst_rdnm, facts);
    if (!err.isEmpty()) {
        doShow_MsgNtDlg(err);
        return;
    }
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Label_RestShow->clear();
    Label_SucNum->clear();
    Label_UpDesc->setText(tenroText("KZREC_MSGWTUP"));
    Btn_SureUpLoad->setEnabled(false);
    // Kept apart from the fields, which can still be edited during the transfer. on_Finished
    // records these values, the ones really sent.
    Up_Name = f.name.trimmed();
    Up_Path = f.path;
    const QUrl url = TSvdUploader::upload_Url(Host->upload_Host(), Host->upload_PortPath());
    // When the POST cannot start, no finished signal will come, so the failure path is called
    // directly to hide the bar and enable the button again.
    if (!Uploader->post(url, TSvdUploader::info_Text(f, facts), f.path))
        on_Finished(false, QString(), tenroText("ERR_UPFECNTEMPTY"));
}

// Scales to thousandths, which keeps 64-bit byte counts out of the bar's int range: 2621440 of
// 5242880 bytes sets 500 and reads 2560 K / 5120 K. Once all bytes are out, the text changes, as
// only the reply is still awaited.
void TFmUpdSVd::on_Progress(qint64 sent, qint64 total)
{
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(int(total > 0 ? sent * 1000 / total : 0));
    if (sent < total)
        Label_UpDesc->setText(tenroText("KZREC_MSGWTUP")
                              + QStringLiteral("  【  %1 K / %2 K  】 ").arg(sent / 1024).arg(total / 1024));
    else
        Label_UpDesc->setText(tenroText("KZREC_MSGWTVDING"));
}

// Ends a transfer, whether it ran or never started. A success leaves the button disabled until
// select_File gets a path other than the one just sent.
void TFmUpdSVd::on_Finished(bool ok, const QString &text, const QString &reason)
{
    Label_UpDesc->clear();
    ProgressBar1->hide();
    if (!ok) {
        // A failed transfer or an error page: the reason, and the upload may be tried again.
        Label_RestShow->setText(tenroText("KZREC_MSGUPFAIL"));
        Label_SucNum->setText(reason);
        Btn_SureUpLoad->setEnabled(true);
        return;
    }
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        Btn_SureUpLoad->setEnabled(true);
        return;
    }
    // The service can refuse with a 2xx status: a body beginning with 0 counts as a failure, any
    // other text is shown as the result.
    if (t.startsWith(QLatin1Char('0'))) {
        Label_RestShow->setText(tenroText("KZREC_MSGUPFAIL"));
        Btn_SureUpLoad->setEnabled(true);
        return;
    }
    Label_RestShow->setText(tenroText("KZREC_MSGUPOK"));
    Label_SucNum->setText(t);
    // Recorded on success only, so a failed upload can be repeated under the same name and with
    // the same file.
    lst_rdnm = Up_Name;
    lst_upfnm = Up_Path;
}

TDlgUpdSvd::TDlgUpdSvd(IUpdSvdHost *host)
{
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_Title(tenroText("CAP_UPLDVID"));
    // The dialog frees itself when closed, taking the form and a running upload with it; a pointer
    // to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(tenroUi().SFT_BIG);
    resize(686, 492);
    veil_Content(); // the form's captions are dark
    Panel_SPF_ContBase->setFont(tenroUi().SFT_NORM);
    auto *l = new QVBoxLayout(Panel_SPF_ContBase);
    updfm = new TFmUpdSVd(Panel_SPF_ContBase, host);
    l->addWidget(updfm);
    to_PaintInnerBkImg(false);
}

void TDlgUpdSvd::to_PaintInnerBkImg(bool)
{
    set_S_SkinBakImg(tenroUi().S_SkinBakGdiBmp);
    set_S_SBkImgDwStyle(tenroUi().S_SBkImgDwStyle);
}

// The skin is taken again at each show, so a change of it since the last one is picked up, and the
// form goes back to the recording kind with fresh lists.
void TDlgUpdSvd::showEvent(QShowEvent *e)
{
    TKZDlgRpSkinIntface::showEvent(e);
    to_PaintInnerBkImg(true);
    updfm->ini_UpVidPage();
}
