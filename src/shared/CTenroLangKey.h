#pragma once

// Marks a language key that is kept in a table rather than passed straight to tenroText or
// get_String, so that the check of the default dictionary finds it too.
constexpr const char *LANG_KEY(const char *key)
{
    return key;
}
