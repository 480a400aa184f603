/*
 * Helpers that read one pixel and compare it with an expected colour, giving both colours in the
 * failure message.
 */
#pragma once
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

// A pixel as straight (not premultiplied) RGBA.
inline QColor pixelAt(const QImage &img, int x, int y)
{
    return img.pixelColor(x, y);
}

// Each channel may be off by up to tol: wanting 200 with tol 3 accepts 197 to 203. Alpha is
// expected opaque by default.
inline ::testing::AssertionResult nearColor(const QColor &got, int r, int g, int b, int a = 255, int tol = 3)
{
    if (std::abs(got.red() - r) <= tol && std::abs(got.green() - g) <= tol && std::abs(got.blue() - b) <= tol
        && std::abs(got.alpha() - a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.red() << "," << got.green() << "," << got.blue() << ","
                                         << got.alpha() << ") want (" << r << "," << g << "," << b << "," << a << ")";
}
