#pragma once

class TTenroResourceMIX;

// A record study window whose board takes the pictures chosen in the settings while it is open.
class IStudyLooks
{
public:
    virtual ~IStudyLooks() = default;
    virtual void reset_GoImg(TTenroResourceMIX *resmix) = 0;
};
