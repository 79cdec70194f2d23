#pragma once

#include "CoreModels/Hashing.h"
#include "Persistence/ClipboardItem.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace vantle {

// An application or web site clips came from, as the page's source lists
// show it. Apps are identified by "app:" and their bundle id, else their
// name, else nothing; websites by their normalized host (IDN hosts in their
// ASCII form, so one site has one id however it was written).
struct ClipSource {
    QString id;
    QString title;
    std::optional<QString> bundleID;
    int count = 0;

    friend bool operator==(const ClipSource&, const ClipSource&) = default;
    // The role map a QML list reads: id, title, bundleID ("" when none), count.
    [[nodiscard]] QVariantMap toVariant() const;
};

inline size_t qHash(const ClipSource& value, size_t seed = 0)
{
    return HashBuilder(seed).addAll(value.id, value.title, value.bundleID, value.count).value();
}

// Pure derivations of sources from a list of clips; every one makes one pass
// and depends only on its argument (and the locale, for the sort).
namespace ClipboardSources {

[[nodiscard]] QString appID(const ClipboardItem& clip);
// The host a link clip points at, lower-cased, with one leading "www.", "m."
// or "mobile." removed when a dotted name remains; the domain of a mail
// address. None for every other clip and for text that is no absolute URL.
[[nodiscard]] std::optional<QString> website(const ClipboardItem& clip);
// One source per app, most clips first, then by title (collated, caseless),
// then in order of first appearance.
[[nodiscard]] QList<ClipSource> apps(const QList<ClipboardItem>& clips);
// One source per website, sorted as apps() sorts.
[[nodiscard]] QList<ClipSource> websites(const QList<ClipboardItem>& clips);

} // namespace ClipboardSources

} // namespace vantle
