#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace vantle {

class SecureKeyValueStore;

// The random token by which the feedback service knows this installation:
// 64 lower-case hexadecimal digits, kept under "feedback.owner" in the
// desktop's Secret Service and nowhere else. Without a Secret Service the
// token lives for the run only. One instance is shared by every request;
// token() may be called from any thread and never logs the token.
class FeedbackIdentity
{
public:
    using MakeStore = std::function<std::unique_ptr<SecureKeyValueStore>()>;

    static inline const QString kKey = QStringLiteral("feedback.owner");

    // `makeStore` is called once, on the first token(); it must not call token().
    explicit FeedbackIdentity(MakeStore makeStore);

    // The application's identity over KeychainStore("com.vantle.app.feedback").
    [[nodiscard]] static std::shared_ptr<FeedbackIdentity> live();

    // The stored token when it is valid, else a new one, stored. The first
    // call may wait on the keyring: call it off the GUI thread.
    [[nodiscard]] QString token();

    // 64 characters, each a digit or a lower-case letter a to f.
    [[nodiscard]] static bool isValid(const QString& text);

private:
    MakeStore m_makeStore;
    std::mutex m_lock;
    std::optional<QString> m_cached;
};

} // namespace vantle
