#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// Labels and service names of contact entries. A card labels an entry with
// TYPE tokens ("TEL;TYPE=CELL") or with an item label ("item1.X-ABLabel"),
// which is either a system token written "_$!<Name>!$_" or the user's own
// text. The reader turns TYPE tokens into system tokens, so one table
// translates both; custom labels and unknown services pass unchanged.
class ContactLabels
{
public:
    enum class Field { phone, email, address, url, relation, instantMessage, date };

    // The label the TYPE tokens (lower case) stand for: a system token, or a
    // token of no known meaning taken as the user's own label ("x-" dropped).
    // Tokens that only qualify the entry (pref, voice, internet...) give none.
    [[nodiscard]] static std::optional<QString> labelForTypes(const QStringList& types, Field field);

    // The text the user reads for a label: system tokens translated, anything else unchanged.
    [[nodiscard]] static QString localizedLabel(const QString& label);
    // The display name of a social or messaging service ("twitter" -> "Twitter"); unknown names unchanged.
    [[nodiscard]] static QString localizedService(const QString& service);
    // The service of an instant-message URI scheme ("xmpp" -> "jabber"); empty when unknown.
    [[nodiscard]] static QString serviceForScheme(const QString& scheme);

    [[nodiscard]] static QString systemToken(const QString& name) { return QStringLiteral("_$!<") + name + QStringLiteral(">!$_"); }
};

} // namespace vantle
