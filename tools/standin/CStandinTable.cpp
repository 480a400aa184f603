#include "CStandinTable.h"
#include "CStandinTrade.h"
#include "CStandinCChs.h"
#include "CStandinIChess.h"
#include "CStandinIChsCntGame.h"
#include "CStandinIChsGame.h"
#include "CStandinIChsRecords.h"
#include "CStandinIChsBoc.h"
#include "CStandinIChsSchool.h"
#include "CStandinPDGame.h"
#include "CStandinPDCntGame.h"
#include "CStandinCntOfcl.h"
#include "CStandinGoCntGame.h"
#include "CStandinLottery.h"

void TStandinTable::add(TStandinRole role, int kind, int msgid, TStandinHandler h)
{
    m_rows.insert(key(role, kind, msgid), h);
}

TStandinHandler TStandinTable::find(TStandinRole role, int kind, int msgid) const
{
    return m_rows.value(key(role, kind, msgid), nullptr);
}

void reg_StandinFamilies(TStandinTable &t)
{
    // A new family is a new file and one line here.
    reg_StandinHall(t);
    reg_StandinGameLogin(t);
    reg_StandinUserCard(t);
    reg_StandinRooms(t);
    reg_StandinModeration(t);
    reg_StandinMail(t);
    reg_StandinMoney(t);
    reg_StandinShop(t);
    reg_StandinCntOfcl(t);
    reg_StandinRecordLists(t);
    reg_StandinHallLists(t);
    reg_StandinRelays(t);
    reg_StandinLookOn(t);
    reg_StandinGoGame(t);
    reg_StandinSchool(t);
    reg_StandinLecture(t);
    reg_StandinGoRecords(t);
    reg_StandinBroadcast(t);
    reg_StandinCChs(t);
    reg_StandinCChsBoc(t);
    reg_StandinIChess(t);
    reg_StandinIChsGame(t);
    reg_StandinIChsRecords(t);
    reg_StandinIChsBoc(t);
    reg_StandinIChsCntGame(t);
    reg_StandinIChsSchool(t);
    reg_StandinPDGame(t);
    reg_StandinCntCsm(t);
    reg_StandinCsmCntViews(t);
    reg_StandinCsmCntTables(t);
    reg_StandinPDCntGame(t);
    reg_StandinClubs(t);
    reg_StandinLessons(t);
    // after the record lists and lessons: the Go records and teaching material answer for them
    reg_StandinGoLists(t);
    reg_StandinLottery(t);
    // Contest Go games: after the contest family, whose quiet rows 5003 and 5010 it takes over.
    reg_StandinGoCntGame(t);
}
