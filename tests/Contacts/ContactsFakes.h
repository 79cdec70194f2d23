#pragma once

#include "CoreModels/ProviderError.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/ContactsProviding.h"

#include <QBuffer>
#include <QCoroSignal>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

namespace vantle::test {

// Wakes the gated provider's held calls.
class ContactsGate : public QObject
{
    Q_OBJECT
signals:
    void changed();
};

// A contacts provider whose contact and thumbnail reads can be held and
// released call by call, so a test decides which of two overlapping reads
// ends first. Each read serves the list or bytes as they are when it ends.
class GatedContactsProvider final : public ContactsProviding
{
public:
    ProviderAuthorization access = ProviderAuthorization::fullAccess;
    QList<Contact> contactList;
    QHash<QString, QByteArray> images;
    // The files each read reports it could not take in whole.
    QList<ContactsFileIssue> fileIssues;
    bool failContacts = false;
    bool holdContacts = false;
    bool holdThumbnails = false;
    int contactCalls = 0;
    int changeSubscriptions = 0;
    QStringList thumbnailCalls;

    void releaseContacts(int call) { release(m_releasedContacts, call); }
    // Ends every held read and holds no more: a read held to the end of a
    // test would keep its reader's frame, and this provider, for good.
    void releaseAll()
    {
        holdContacts = false;
        holdThumbnails = false;
        emit m_gate.changed();
    }
    void releaseThumbnail(int call) { release(m_releasedThumbnails, call); }
    void emitChange() { m_broadcaster.emitChange(); }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return access; }
    QCoro::Task<bool> requestAccess() override
    {
        access = ProviderAuthorization::fullAccess;
        co_return true;
    }
    QCoro::Task<QList<Contact>> contacts() override
    {
        const int call = contactCalls++;
        while (holdContacts && !m_releasedContacts.contains(call)) {
            auto wait = qCoro(&m_gate, &ContactsGate::changed);
            co_await std::move(wait);
        }
        if (failContacts)
            throw ProviderError::underlying(QStringLiteral("The address book is locked."));
        co_return std::as_const(contactList);
    }
    QCoro::Task<ContactsRead> readContacts() override
    {
        auto reading = contacts();
        ContactsRead read;
        read.contacts = co_await std::move(reading);
        read.issues = fileIssues;
        co_return read;
    }
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString contactID) override
    {
        const int call = int(thumbnailCalls.size());
        thumbnailCalls.append(contactID);
        while (holdThumbnails && !m_releasedThumbnails.contains(call)) {
            auto wait = qCoro(&m_gate, &ContactsGate::changed);
            co_await std::move(wait);
        }
        const auto found = images.constFind(contactID);
        if (found == images.constEnd())
            co_return std::nullopt;
        co_return *found;
    }
    ChangeStream changes() override
    {
        ++changeSubscriptions;
        return m_broadcaster.subscribe();
    }

private:
    void release(QSet<int>& released, int call)
    {
        released.insert(call);
        emit m_gate.changed();
    }

    ContactsGate m_gate;
    QSet<int> m_releasedContacts;
    QSet<int> m_releasedThumbnails;
    ChangeBroadcaster m_broadcaster;
};

inline Contact person(const QString& id, const QString& name, const QString& sortKey = QString())
{
    Contact contact;
    contact.id = id;
    contact.displayName = name;
    contact.sortKey = sortKey.isNull() ? name : sortKey;
    return contact;
}

inline QByteArray imageBytes(int width, int height, const char* format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace vantle::test
