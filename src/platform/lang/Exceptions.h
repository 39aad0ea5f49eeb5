/*
 * Gives game code's errors one root: the other types here derive from Exception, itself a
 * std::runtime_error, so one handler for Exception catches them all and what() returns the message
 * handed up through the constructors. ArgumentNullException and ArgumentOutOfRangeException sit a
 * level deeper, under ArgumentException, so handlers for those two must come before a handler for
 * ArgumentException or they are not reached.
 */
#pragma once
// The small exception family game code throws and catches, named as the game's rules name them.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(const std::string& message) : Exception(message) {}
};

class ArgumentNullException : public ArgumentException {
public:
    // Takes the name of the parameter, not a message: "count" gives "Value cannot be null.
    // (Parameter 'count')". The bare name is kept as well, so handlers need not parse the text.
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(paramName) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(const std::string& message) : ArgumentException(message) {}
};

class InvalidOperationException : public Exception {
public:
    explicit InvalidOperationException(const std::string& message) : Exception(message) {}
};

class KeyNotFoundException : public Exception {
public:
    explicit KeyNotFoundException(const std::string& message) : Exception(message) {}
};

class FormatException : public Exception {
public:
    explicit FormatException(const std::string& message) : Exception(message) {}
};

class DivideByZeroException : public Exception {
public:
    DivideByZeroException() : Exception("Attempted to divide by zero.") {}
};

class OverflowException : public Exception {
public:
    explicit OverflowException(const std::string& message) : Exception(message) {}
};

class IOException : public Exception {
public:
    explicit IOException(const std::string& message) : Exception(message) {}
};

class NotSupportedException : public Exception {
public:
    explicit NotSupportedException(const std::string& message) : Exception(message) {}
};
