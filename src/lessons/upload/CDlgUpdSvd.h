/*
 * Declares the upload form and the skinned dialog around it. The dialog creates the form and
 * prepares it at each show; the form owns the uploader and reaches the rest of the program through
 * the host interface. Widgets and the values of the last upload are public, while those of the
 * running transfer are private.
 */
#pragma once
#include "CKZDlgRpSkinIntface.h"

#include <QWidget>
#include <QString>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class IUpdSvdHost;
class TSvdUploader;

// The upload form: kind, name, level and type, language, file, fee, password, club; one POST.
class TFmUpdSVd : public QWidget
{
public:
    TFmUpdSVd(QWidget *parent, IUpdSvdHost *host);
    ~TFmUpdSVd() override;

    void ini_UpVidPage();
    void fill_Lists(int32_t gmkind);
    void select_File(const QString &path);
    void to_UpLoadVDFileToServer();
    void on_Progress(qint64 sent, qint64 total);
    void on_Finished(bool ok, const QString &text, const QString &reason);
    void doShow_MsgNtDlg(const QString &text);

    QRadioButton *RBtn_SrdRcd = nullptr, *RBtn_SrdSun = nullptr, *RBtn_UpTPes = nullptr, *RBtn_UpTGrp = nullptr,
                 *Rdb_Gold = nullptr, *Rdb_Copp = nullptr;
    QLineEdit *Edit_VdName = nullptr, *Edit_LGSD = nullptr, *Edit_FileSel = nullptr, *Edit_Pwd = nullptr,
              *Edt_Fee = nullptr;
    QComboBox *CBox_FileLV = nullptr, *CBox_FileTP = nullptr;
    QCheckBox *ChkBx_Pwd = nullptr, *ChkBx_LmtGrp = nullptr, *ChkBx_Fee = nullptr;
    QPushButton *Btn_FileSel = nullptr, *Btn_SureUpLoad = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label_UpDesc = nullptr, *Label_RestShow = nullptr, *Label_SucNum = nullptr;
    QLabel *Label_LGSDDes = nullptr; // the note beside the language field
    TSvdUploader *uploader() const { return Uploader; }
    // Trimmed name and path of the last successful upload; the name is refused by the checks, the
    // path does not enable the button.
    QString lst_rdnm, lst_upfnm;

private:
    // Not owned and may be null; it has to outlive the form.
    IUpdSvdHost *Host;
    TSvdUploader *Uploader = nullptr;
    int32_t GmKind = 0;
    // Name and path of the transfer under way, moved to lst_rdnm and lst_upfnm when it succeeds.
    QString Up_Name, Up_Path;
};

// The dialog of type 103 that holds the upload form: skinned like every dialog of the program.
class TDlgUpdSvd : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    explicit TDlgUpdSvd(IUpdSvdHost *host);
    TFmUpdSVd *updfm = nullptr;

    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void showEvent(QShowEvent *e) override;
};
