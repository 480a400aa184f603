#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IQXCsmRgsLmtDlgs;
class QWidget;
class TDbListStrPkg;
class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;
class TKZQXCsmCntRgsRstnInfo;

// What a registrant types into the contact form, in the order the registration sends it.
struct TCsmCntRgsContact
{
    QString name;
    QString phone;
    QString cardId;
    QString level;
    QString area = QStringLiteral("1");
    QString address;

    QStringList toList() const { return {name, phone, cardId, level, area, address}; }
};

// The club contest's smaller modal dialogs: pairing tables, side and team moves, the
// registration-limit pickers and editor, and the registrant contact form. Every opener shows
// its dialog modally and returns when it closes; records are read at the call only (the
// dialogs work on snapshots and look the contest up again by id before sending).
class ICsmCntSubDlgs
{
public:
    virtual ~ICsmCntSubDlgs() = default;

    // Pairing table of the record's format (PSDBSDT 12, GRPDSDT 13, GRPPCHG 14, PSITRDT 15).
    // 1: an arrangement was sent; for GRPPCHG it is left in newvtb for the caller to send.
    // 2: nothing sent. onlyView switches GRPDSDT to viewing; the others decide themselves.
    virtual int show_VtbMng(QWidget *parent, const TKZQXContestInfo *ctbsobj, const TKZQXCsmCntClrInfo *cmclrobj,
                            bool onlyView, std::vector<std::unique_ptr<TDbListStrPkg>> *newvtb) = 0;

    // Moves registrants between the sides (kinds 11..13) or teams (14). 1: the move was sent
    // and the caller waits for the answer; 2: nothing sent.
    virtual int show_RgsUsMove(QWidget *parent, const TKZQXCsmCntClrInfo *cmclrobj) = 0;

    // Registration-limit pickers: they edit a copy, and only on OK (true) is rgsobj replaced.
    virtual bool show_RgsLmtScr(QWidget *parent, TKZQXCsmCntRgsRstnInfo &rgsobj) = 0;
    virtual bool show_RgsLmtGrp(QWidget *parent, TKZQXCsmCntRgsRstnInfo &rgsobj) = 0;
    virtual bool show_RgsLmtUId(QWidget *parent, int32_t cnttype, TKZQXCsmCntRgsRstnInfo &rgsobj) = 0;
    // The picker of the kind (1 levels, 2 clubs, 3 users); kind 0 has none and gives false.
    bool show_RgsLmtPicker(QWidget *parent, int32_t kind, int32_t cnttype, TKZQXCsmCntRgsRstnInfo &rgsobj)
    {
        switch (kind) {
        case 1: return show_RgsLmtScr(parent, rgsobj);
        case 2: return show_RgsLmtGrp(parent, rgsobj);
        case 3: return show_RgsLmtUId(parent, cnttype, rgsobj);
        default: return false;
        }
    }

    // The manager's editor of a GRPDSDT contest's club limits. 1: the change was sent.
    virtual int show_MngUpdRgsLmt(QWidget *parent, const TKZQXCsmCntClrInfo *cmclrobj) = 0;

    // The registrant contact form for a game kind (0..4). The parent is hidden while it is
    // open and shown again afterwards. 1: contact filled; 2: cancelled.
    virtual int show_RgsContactForm(QWidget *parent, int32_t chstype, TCsmCntRgsContact &contact) = 0;
};

// What the production dialogs take from the main window: the list of all clubs (id, name) and
// the registration-attribute lines of the language library (resource 610).
struct TCsmCntSubDlgsEnv
{
    std::function<QList<QPair<int32_t, QString>>()> clubs;
    QStringList contactLines;
};
// Set by the main window once its resources are loaded; the dialogs read it when they open.
void set_CsmCntSubDlgsEnv(const TCsmCntSubDlgsEnv &env);

// The production dialogs.
std::unique_ptr<ICsmCntSubDlgs> make_CsmCntSubDlgs();
// The dialogs the main window holds (null before its zone is made and after it is gone): the
// console and the information views open theirs here.
ICsmCntSubDlgs *csmCntSubDlgs();
void set_CsmCntSubDlgs(ICsmCntSubDlgs *dlgs);
// The same object as the contest model's opener of the limit dialogs (the zone's
// qxCntEnv().RGSLMT_DLGS); null for another implementation.
IQXCsmRgsLmtDlgs *csmRgsLmtDlgs(ICsmCntSubDlgs *dlgs);
