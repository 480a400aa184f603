#pragma once

class ILangDic;

// The program's global services. main() fills it once; tests replace it wholesale with fakes.
// Every field may be null until the part of the start-up that makes it has run.
struct TTenroContext
{
    ILangDic *LANG_DIC = nullptr;
};

TTenroContext &tenroCtx();

// Text of a key through the context's dictionary; empty when there is none yet.
class QString;
QString tenroText(const QString &key);
