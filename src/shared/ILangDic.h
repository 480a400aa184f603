#pragma once
#include <QString>

// Text of a language key; the program holds keys, never texts. An absent key gives an empty text.
class ILangDic
{
public:
    virtual ~ILangDic() = default;
    virtual QString get_String(const QString &key) const = 0;
};
