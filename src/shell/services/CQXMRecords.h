#pragma once
#include <cstdint>

class ICChsRcdListDlg;
class ICChsSvQPListDlg;
class ICChsUsQPListDlg;
class IGoSvSgfDlg;
class QWidget;
class TKZHanvoSmcDgm;
class TQXMForm;

// Records and study windows: the one study window of each game kind, shared diagrams, and the
// record and recording lists.
class TQXMRecords
{
public:
    explicit TQXMRecords(TQXMForm &form) : m_F(form) { }

    QWidget *study_Dlg(int index) const;
    void reg_Study(int index, QWidget *dlg);
    // A new study dialog of a game replaces the old one and keeps its owner dialog.
    QWidget *reg_StudyDlg(int chstype, QWidget *dlg, bool carryowner);
    // A shared diagram in the study window of its game kind.
    void show_Diagram(const TKZHanvoSmcDgm &dgm);
    // The study windows may send diagrams (of one room, or every one for 0).
    void set_StudyCanSend(int32_t rmid, bool cansd);
    // The record lists of both chess games and draughts.
    void show_CCRcdList();
    ICChsRcdListDlg *cc_RcdListDlg();
    ICChsSvQPListDlg *cc_SvQPListDlg();
    ICChsUsQPListDlg *cc_UsQPListDlg();
    void show_PDSvQPList();
    // The Go server record dialog (null before it exists); the record replay room's own one,
    // freed with owner; the recording (false) or courseware (true) list, shown.
    IGoSvSgfDlg *go_SvSgfDlg();
    QWidget *crt_GoSvSgfDlg(QWidget *owner, int32_t rmid);
    void show_GoMaterial(bool courseware);

private:
    TQXMForm &m_F;
};
