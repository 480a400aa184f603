#pragma once
#include <QString>

// What the club and mail models ask of the hall's user lists.
class IKZGrpHallLookup
{
public:
    virtual ~IKZGrpHallLookup() = default;
    // The hall's list of all online users holds the user.
    virtual bool get_UserInfo_InAll(const QString &usid) const = 0;
    // The user is on the logged-in user's blocked list.
    virtual bool get_UserInfo_InPS(const QString &usid) const = 0;
};
