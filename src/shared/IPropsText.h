#pragma once
#include <QString>

// Display text of a props list as the wallet writes it (names and counts); empty for none.
class IPropsText
{
public:
    virtual ~IPropsText() = default;
    virtual QString get_PropsLstStrByStr(const QString &propsList) const = 0;
};
