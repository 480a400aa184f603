// The session's room relays the window answers itself: a game the server calls off,
// disconnections and the review's start.
#include "CQXMForm.h"
#include "CKZCChsTrsBean.h"
#include "CQXMGoDesk.h"

#include "CKZIChsTrsBean.h"
#include "CKZPDTrsBean.h"

#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"

namespace qxmform_game {
constexpr int GO_KIND = 0;
} // namespace qxmform_game

using namespace qxmform_game;

// ---- a game the server calls off

void TQXMForm::dotrs_GMNotValid(int rmid)
{
    if (TTenroFrameInterface *rm = m_Tabs.play_Room(rmid))
        rm->net_RecGmNotValid();
}

// ---- disconnections: by the room's game kind (only Go has a handler here so far)

void TQXMForm::dotrs_DisConnectSomeOne(int rmid, const QString &usid, const QString &usnick)
{
    TTenroFrameInterface *rm = m_Tabs.frame(rmid);
    if (rm && rm->get_ChessType() == 1 && cchsTrsBean())
        cchsTrsBean()->dotrs_CChsSNDisConnect(rmid, usid, usnick);
    if (rm && rm->get_ChessType() == GO_KIND)
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoSNDisConnect(rmid, usid, usnick);
    if (ichs_Route(rmid))
        ichsTrsBean()->dotrs_IChsSNDisConnect(rmid, usid, usnick);
    if (pd_Route(rmid))
        pdTrsBean()->dRec_PDGm_NDisConnect(rmid, usid, usnick);
}

void TQXMForm::dotrs_DisConnectUserGmLose(int rmid, const QString &loseusid, const QString &loseusnick)
{
    TTenroFrameInterface *rm = m_Tabs.frame(rmid);
    if (rm && rm->get_ChessType() == 1 && cchsTrsBean())
        cchsTrsBean()->dotrs_CChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
    if (rm && rm->get_ChessType() == GO_KIND)
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoRecUsDisconTmFlow(rmid, loseusid, loseusnick);
    if (ichs_Route(rmid))
        ichsTrsBean()->dotrs_IChsRecUsDisconTmFlow(rmid, loseusid, loseusnick);
}

void TQXMForm::dotrs_GmFailByDisconnect(int rmid)
{
    TTenroFrameInterface *rm = m_Tabs.frame(rmid);
    if (rm && rm->get_ChessType() == 1 && cchsTrsBean())
        cchsTrsBean()->dotrs_CChsRecGmInvalidByDiscont(rmid);
    if (rm && rm->get_ChessType() == GO_KIND)
        if (TTenroTrsBean *b = goTrsBean())
            b->dotrs_GoRecGmInvalidByDiscont(rmid);
    if (ichs_Route(rmid))
        ichsTrsBean()->dotrs_IChsRecGmInvalidByDiscont(rmid);
}

// ---- the review of a finished Go game may start (1249)

void TQXMForm::fupan_RecCanDiscuss(int rmnum)
{
    if (auto *rm = dynamic_cast<IGoReviewRoom *>(m_Tabs.play_Room(rmnum)))
        rm->fupan_RecCanDiscuss();
}
