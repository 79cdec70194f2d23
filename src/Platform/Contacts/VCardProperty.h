#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace vantle {

// One content line of a vCard after unfolding: `group.NAME;PARAM=a,b:value`.
// The group is lower-cased and the name and parameter names upper-cased, since
// vCard compares them without regard to case; parameter values are split at
// unquoted commas and kept as written. The value stays raw bytes: how it is
// decoded (quoted-printable, charset, base64, text escapes) depends on the
// parameters, see VCardParser.
struct VCardProperty {
    QByteArray group;
    QByteArray name;
    QList<std::pair<QByteArray, QString>> parameters;
    QByteArray rawValue;

    // Every value of the parameters called `name` (upper case), in order.
    [[nodiscard]] QStringList parameter(const QByteArray& name) const;
    // The first of those values, trimmed; empty when there is none.
    [[nodiscard]] QString firstParameter(const QByteArray& name) const;
    [[nodiscard]] bool hasParameter(const QByteArray& name) const;
    // The TYPE values as written, a quoted list ("work,voice") split at its
    // commas, including the bare tokens of vCard 2.1 (`TEL;HOME;VOICE:`),
    // which the parser files under TYPE.
    [[nodiscard]] QStringList types() const;

    friend bool operator==(const VCardProperty&, const VCardProperty&) = default;
};

} // namespace vantle
