#pragma once

#include <stdexcept>

// A message class read a body item that is not there ("Argument out of range").
class ENetArgOutOfRange : public std::out_of_range
{
public:
    ENetArgOutOfRange() : std::out_of_range("Argument out of range") { }
};

// A body item is of another wire kind than the message class reads it as.
class ENetValueKind : public std::runtime_error
{
public:
    ENetValueKind() : std::runtime_error("Wire value of an unexpected kind") { }
};

// A request parameter of Integer type is not a decimal 32-bit number.
class ENetConvertError : public std::invalid_argument
{
public:
    explicit ENetConvertError(const char *what) : std::invalid_argument(what) { }
};
