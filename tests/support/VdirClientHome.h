#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantle::test {

// One command-line vdir client's private world (khal, todoman): a home,
// configuration, data and cache folder of its own, so the user's own are
// never read or touched.
class VdirClientHome
{
public:
    VdirClientHome()
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
            const QString folder = m_dir.filePath(QString::fromLatin1(name).toLower());
            QDir().mkpath(folder);
            m_environment.insert(QString::fromLatin1(name), folder);
        }
        m_environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
        m_environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }

    void writeConfig(const QString& relative, const QString& text) const
    {
        const QString path = QDir(m_environment.value(QStringLiteral("XDG_CONFIG_HOME"))).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Configures khal over one calendar folder, named "vantle", in Berlin
    // time with ISO dates; false when khal is not installed.
    bool useKhal(const QString& calendarFolder) const
    {
        if (QStandardPaths::findExecutable(QStringLiteral("khal")).isEmpty())
            return false;
        writeConfig(QStringLiteral("khal/config"),
            QStringLiteral("[calendars]\n[[vantle]]\npath = %1\ntype = calendar\n[locale]\ntimeformat = %H:%M\n"
                           "dateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                           "longdatetimeformat = %Y-%m-%d %H:%M\nlocal_timezone = Europe/Berlin\ndefault_timezone = Europe/Berlin\n")
                .arg(calendarFolder));
        return true;
    }

    // Runs the tool and returns what it printed; a failure fails the test.
    QString run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(QStandardPaths::findExecutable(program), arguments);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << program.toStdString() << " did not finish";
            return {};
        }
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            ADD_FAILURE() << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString() << " failed:\n"
                          << process.readAllStandardError().toStdString() << output.toStdString();
        return output;
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
};

} // namespace vantle::test
