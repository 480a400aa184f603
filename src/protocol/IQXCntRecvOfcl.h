#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Receivers of the official contest messages (score, knockout, team and double-score
// contests). Records and lists are borrowed for the call. Every receiver does nothing by
// default, so a test's recording receiver overrides only what it watches.
class IQXCntRecvOfcl
{
public:
    virtual ~IQXCntRecvOfcl() = default;

    virtual void dRec_ScrCnt_Active(bool isactive) { }
};
