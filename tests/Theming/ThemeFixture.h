/*
 * Gives each test a temporary directory holding a copy of the theme resources and a separate
 * preferences file. Tests read, edit and rewrite documents there, so the source files stay
 * untouched and no test sees another's changes.
 */
#pragma once

#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace vantle::test {

// A private copy of the theme resources that a test may break, and a
// preferences store of its own.
class ThemeFixture : public ::testing::Test
{
protected:
    // A subclass that overrides this must call it first, since folder() has no contents and
    // defaults is null until it has run.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        copyTree(QStringLiteral(VANTLE_THEME_SOURCE_RESOURCES), folder());
        defaults = std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("preferences.json")));
    }

    [[nodiscard]] QString folder() const { return m_dir.filePath(QStringLiteral("theming")); }
    [[nodiscard]] QString path(const QString& relative) const { return folder() + QLatin1Char('/') + relative; }

    // Parses the private copy as it stands now, so edits written earlier in the same test are
    // included.
    [[nodiscard]] nlohmann::ordered_json document(const QString& appearance) const
    {
        QFile file(path(QStringLiteral("Themes/%1.json").arg(appearance)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
    }

    void write(const QString& relative, const QByteArray& bytes) const
    {
        // The file closes at the end of this function, which flushes the bytes before a loader
        // reads them.
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void writeDocument(const QString& appearance, const nlohmann::ordered_json& json) const
    {
        write(QStringLiteral("Themes/%1.json").arg(appearance), QByteArray::fromStdString(json.dump(2)));
    }

    std::unique_ptr<UserDefaults> defaults;

private:
    static void copyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        const QDir source(from);
        for (const QString& name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name), to + QLatin1Char('/') + name);
        // Leaving out "." and ".." is what lets the recursion end.
        for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            copyTree(source.filePath(name), to + QLatin1Char('/') + name);
    }

    QTemporaryDir m_dir;
};

} // namespace vantle::test
