#pragma once

#include <QString>
#include <memory>
#include <vector>

// Receivers of the contest-game and club-organised contest messages. Records and lists are
// borrowed for the call. Every receiver does nothing by default, so a test's recording
// receiver overrides only what it watches.
class IQXCntRecvCsm
{
public:
    virtual ~IQXCntRecvCsm() = default;
};
