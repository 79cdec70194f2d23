#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vantle {

// A login-item change that did not go through; the text is shown to the user.
class LoginItemError : public std::exception
{
public:
    explicit LoginItemError(QString text)
        : m_text(std::move(text))
        , m_utf8(m_text.toUtf8())
    { }
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// Whether the application starts at login, and the switch for it.
class LoginItemService
{
public:
    virtual ~LoginItemService() = default;
    [[nodiscard]] virtual bool isEnabled() const = 0;
    // Both throw LoginItemError.
    virtual void enable() = 0;
    virtual void disable() = 0;
};

// The login entry in the autostart folder of the desktop session
// (Paths::autostartFile() unless given): present and not switched off means
// enabled; enabling writes it atomically, disabling removes it.
class AutostartLoginItem final : public LoginItemService
{
public:
    // `program` is what the entry runs (see defaultProgram()).
    explicit AutostartLoginItem(QString program, QString filePath = {});

    // $APPIMAGE when the application runs from one, else this executable.
    [[nodiscard]] static QString defaultProgram();

    [[nodiscard]] bool isEnabled() const override;
    void enable() override;
    void disable() override;

    [[nodiscard]] const QString& filePath() const { return m_filePath; }

private:
    QString m_program;
    QString m_filePath;
};

} // namespace vantle
