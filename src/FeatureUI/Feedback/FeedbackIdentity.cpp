/*
 * Supplies the installation's token from memory, else from the secure store, else freshly made and
 * stored. Whichever way it was found, the token is cached, so later calls do not open the store
 * again.
 */
#include "FeatureUI/Feedback/FeedbackIdentity.h"

#include "Persistence/KeychainStore.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace vantle {

FeedbackIdentity::FeedbackIdentity(MakeStore makeStore)
    : m_makeStore(std::move(makeStore))
{ }

std::shared_ptr<FeedbackIdentity> FeedbackIdentity::live()
{
    static const std::shared_ptr<FeedbackIdentity> shared
        = std::make_shared<FeedbackIdentity>([] { return std::make_unique<KeychainStore>(QStringLiteral("com.vantle.app.feedback")); });
    return shared;
}

QString FeedbackIdentity::token()
{
    // The lock is held through the store's read and write, so threads racing on the first call
    // wait and get the same token instead of each making one.
    const std::lock_guard<std::mutex> held(m_lock);
    if (m_cached)
        return *m_cached;
    const std::unique_ptr<SecureKeyValueStore> store = m_makeStore();
    if (const std::optional<QByteArray> stored = store->read(kKey)) {
        const QString text = QString::fromUtf8(*stored);
        // A round trip catches bytes that are not UTF-8.
        if (text.toUtf8() == *stored && isValid(text)) {
            m_cached = text;
            return text;
        }
    }
    // The system's secure source: 32 bytes, two digits each.
    std::array<quint32, 8> words {};
    // Eight 32-bit words give 32 bytes, and toHex() writes lower-case digits, so the 64 characters
    // pass isValid() on the next run.
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof(words));
    const QString made = QString::fromLatin1(bytes.toHex());
    store->write(kKey, made.toUtf8());
    m_cached = made;
    return made;
}

bool FeedbackIdentity::isValid(const QString& text)
{
    if (text.size() != 64)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

} // namespace vantle
