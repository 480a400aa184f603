#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A case's label made into a test name (letters, digits and '_'), so that ctest and the
// test output name the failing case rather than its bytes. A minus sign before a digit
// becomes 'm' ("-3" is "m3") unless it stands between digits ("32-28" is "32_28").
inline std::string tenro_CaseName(std::string_view label)
{
    auto alnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    for (size_t i = 0; i < label.size(); ++i) {
        const char c = label[i];
        if (alnum(c))
            out += c;
        else if (c == '-' && i + 1 < label.size() && digit(label[i + 1]) && (out.empty() || !digit(out.back())))
            out += 'm';
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out.empty() ? std::string("Case") : out;
}

// The name generator of a case table whose cases carry their label as `name`.
struct TCaseNameOf
{
    template <class P> std::string operator()(const ::testing::TestParamInfo<P> &info) const
    {
        return tenro_CaseName(info.param.name);
    }
};
