#pragma once

#include "CTENROSEROBJ.h"

#include "CDbListStrPkg.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXRmBetClrInfo.h"
#include "CKZUsMailInfo.h"
#include "CQXPropsCtInfo.h"
#include "CSQXQPListInfo.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include <QStringList>
#include <memory>
#include <vector>

// Readers of the records that general messages carry. A record is one Sequence with
// items at fixed positions. Three disciplines:
//  keep   - a default record is filled item by item; the first item that cannot be read
//           (missing, or of another kind) ends the reading and the record is returned;
//  strict - any failure yields null;
//  list   - each element of a Sequence is read; elements that fail are skipped.
// Every reader takes a value that may be null and never throws.

// Texts of a Sequence of Strings; the walk stops at the first element that is no String.
void trs_SERSeqToStrList(const TTENRONETSERObject *seq, QStringList *strlist);
// A Sequence of String values, one per text; null when strlist is null.
std::unique_ptr<TTENRONETSERSequenceObject> trs_StrListToSERSeq(const QStringList *strlist);

// keep
std::unique_ptr<TTenroUserInfo> trs_SERSeqToUserInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TTenroRoomInfo> trs_SERSeqToRoomInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZHanvoGmTmMng> trs_SERSeqToGmTmMng(const TTENRONETSERObject *seq);
std::unique_ptr<TDbListStrPkg> trs_SERSeqToDbListStrPkg(const TTENRONETSERObject *seq);

// strict
std::unique_ptr<TTenroUserPropUpd> trs_SERSeqToUserPropUpd(const TTENRONETSERObject *seq);
std::unique_ptr<TTenroRoomPropUpd> trs_SERSeqToRoomPropUpd(const TTENRONETSERObject *seq);
std::unique_ptr<TSQXQPListInfo> trs_SERSeqToQPListInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXNGmConsule> trs_SERSeqToNGmConsule(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXRmBetBsInfo> trs_SERSeqToRmBetBsInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXRmBetUsInfo> trs_SERSeqToRmBetUsInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TKZQXRmBetAreaIf> trs_SERSeqToRmBetAreaIf(const TTENRONETSERObject *seq);

std::unique_ptr<TQXPropsCtInfo> trs_SERSeqToPropsCtInfo(const TTENRONETSERObject *seq);
std::unique_ptr<TQXPropsNetPtIf> trs_SERSeqToPropsNetPtIf(const TTENRONETSERObject *seq);

// keep
std::unique_ptr<TKZUsMailInfo> trs_SERSeqToUsMailInfo(const TTENRONETSERObject *seq);

// list
// One mail per element; the caller owns the records.
QList<TKZUsMailInfo *> trs_SERSeqToUsMailList(const TTENRONETSERObject *seq);
// Props pairs of a Sequence appended to a list; pairs that cannot be read are skipped.
void trs_SERSeqToPropsCtList(const TTENRONETSERObject *seq, TQXPropsCtList *list);
std::vector<std::unique_ptr<TSQXQPListInfo>> trs_SERSeqToQPList(const TTENRONETSERObject *seq);
void trs_SERSeqToDbListStrPkgList(const TTENRONETSERObject *seq, std::vector<std::unique_ptr<TDbListStrPkg>> *list);
// Users and rooms of a list Sequence into a manager (a repeated id keeps the first record;
// a user without an id is skipped).
void trs_SERSeqToUserList(const TTENRONETSERObject *seq, TTenroUserListManager *list);
void trs_SERSeqToRoomList(const TTENRONETSERObject *seq, TTenroRoomListManager *list);

// A 64-bit amount from its decimal text; 0 when the text is not one.
qint64 trs_AmountOf(const QString &text);
