/*
 * Gives each test its own preferences, consent record and contact folders on disk, so that nothing
 * carries over from one test to the next. SetUp() leaves the store unbuilt: a test calls
 * makeStore() itself once its files, consent and settings are as it wants them.
 */
#pragma once

#include "Platform/Consent/AccessConsent.h"
#include "Platform/Contacts/ContactStore.h"
#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vantle::test {

// A temporary XDG tree with a contacts store over its own defaults and consent.
class ContactsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        defaults = std::make_unique<UserDefaults>(xdg.path(QStringLiteral("config/Vantle/preferences.json")));
        consent = std::make_unique<AccessConsent>(*defaults);
    }

    void makeStore(DirectoryWatcher::Mode mode = DirectoryWatcher::Mode::automatic)
    {
        store = std::make_unique<ContactStore>(*defaults, *consent, ContactStore::Options { mode, std::chrono::milliseconds(30) });
    }

    void grant() { consent->request(ConsentEntity::contacts); }

    QString bookPath(const QString& book) const { return xdg.path(QStringLiteral("data/contacts/") + book); }

    void writeFile(const QString& book, const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(bookPath(book));
        QFile file(bookPath(book) + u'/' + name);
        // A failure here returns from this helper alone; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A minimal vCard 3.0 text with the given extra lines.
    static QByteArray card(const QByteArray& lines) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n"; }

    static QByteArray pngBytes(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage of a given size holds undefined pixels until it is filled.
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Members are destroyed in reverse order: the store goes before the consent and defaults it
    // was built from, and the temporary tree goes last.
    TemporaryXdg xdg;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AccessConsent> consent;
    std::unique_ptr<ContactStore> store;
};

} // namespace vantle::test
