#pragma once

#include <QString>

#include <exception>

namespace frame {

// Every failure of an operation is one of these kinds. A handler never catches them itself:
// the handler guard (frame/widgets/steps/guard.h) ends the handler and shows the message.
class Error : public std::exception
{
public:
    explicit Error(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    { }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number. The message quotes the text exactly as given.
class EConvertError : public Error
{
public:
    using Error::Error;
    static EConvertError notInteger(const QString &text); // "'%s' is not a valid integer value"
    static EConvertError notReal(const QString &text); // "'%s' is not a valid floating point value"
};

class EZeroDivide : public Error // "Floating point division by zero"
{
public:
    EZeroDivide();
};

class EOverflow : public Error // "Floating point overflow"
{
public:
    EOverflow();
};

class EInvalidOp : public Error // "Invalid floating point operation"
{
public:
    EInvalidOp();
};

// A failing file step; code is the error number, shown as 2 "File not found",
// 3 "Invalid filename", 4 "Too many open files", 5 "File access denied", otherwise
// "I/O error %d".
class EInOutError : public Error
{
public:
    explicit EInOutError(int code);
    int code() const noexcept { return m_code; }

private:
    int m_code;
};

// The text a message box shows for an error: the message, and a full stop after it when the
// message is not empty and its last character's code is above that of the full stop.
QString messageWithStop(const QString &message);

} // namespace frame
