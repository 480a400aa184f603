#pragma once
#include "CSPanelSkinForm.h"

#include <functional>

// Base of most dialogs: a skinned top-level window without owner that takes the main window's look,
// keeps itself on top while active, and offers its descendants ready-made boxes, questions, file
// pickers and the checks made before an export.
class TKZDlgRpSkinIntface : public TSPanelSkinForm
{
    Q_OBJECT
public:
    // skinAtShow: the skin is drawn at the first show only, at the size shown (a dialog that is
    // sized after its base and shown at once draws it once).
    explicit TKZDlgRpSkinIntface(bool skinAtShow = false);

    // Repaints the inner backgrounds from the current skin (and the buttons when asked).
    virtual void to_PaintInnerBkImg(bool rpttsbtns) = 0;

    // Boxes and questions; nothing (or 2) for an empty text or a hidden dialog.
    void Show_NPMsgDlg(const QString &showstr, int showtm);
    // The system-reward notice with a picture, registered as the one notice of its type.
    void Show_NPMsgDlg_Img(const QImage &showimg, const QString &showstr, int showtm);
    int Show_NPSelDlg(const QString &showstr);
    int Show_NPSelDlg(const QString &scapstr, const QString &showstr);
    int Show_NPSelDlg(const QString &scapstr, const QString &showstr, const QString &okbtncap,
                      const QString &cancalcap);
    // Suggests buying money; on OK opens the buy page. Refused only for a hidden dialog.
    int Show_SugBuyMnyDlg(const QString &showstr);

    // File pickers with the dialog out of stay-on-top meanwhile.
    bool doShowDlg_OpenFile(const QString &fpath, const QString &ffilt, const QString &fexts, QString &filename);
    bool doShowDlg_SaveFile(const QString &fpath, const QString &ffilt, const QString &fexts, const QString &fdftnm,
                            QString &filename);
    QString get_SaveTXTFileName(const QString &sgsname);
    QString get_SaveXLSFileName(const QString &sgsname);
    // False for an empty name; asks before existing spreadsheet files are replaced, and deletes them.
    bool Is_CanDoSvXLSFile(const QString &fname);

    // Pickers of the file dialogs; tests put their own in place.
    using TFilePicker = std::function<QString(QWidget *parent, bool save, const QString &dir, const QString &filter,
                                              const QString &defExt, const QString &defName)>;
    static TFilePicker file_Picker;

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    // The filter of a file dialog ("Text files|*.txt") in the form the picker takes.
    static QString trs_Filter(const QString &vclFilter);
    // The light veil over the content: for dialogs whose captions are dark, which do not read
    // straight on the blue skin.
    void veil_Content();

private:
    bool can_Show(const QString &text) const { return !text.isEmpty() && isVisible(); }
    int ask_Sel(const QString &scapstr, const QString &showstr, const QString &okcap, const QString &cancap,
                bool autoRefuse);
    QString export_Dir() const;
    bool pick_File(bool save, const QString &fpath, const QString &ffilt, const QString &fexts, const QString &fdftnm,
                   QString &filename, bool mkdirFails);
};
