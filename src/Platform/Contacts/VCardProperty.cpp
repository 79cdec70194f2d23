/*
 * Parameter lookups scan the list in stored order and compare names byte for byte, so asking for
 * "type" finds nothing filed under "TYPE".
 */
#include "Platform/Contacts/VCardProperty.h"

namespace vantle {

QStringList VCardProperty::parameter(const QByteArray& name) const
{
    QStringList result;
    for (const auto& [key, value] : parameters) {
        if (key == name)
            result << value;
    }
    return result;
}

QString VCardProperty::firstParameter(const QByteArray& name) const
{
    for (const auto& [key, value] : parameters) {
        // The first match decides even when its value is blank; later entries of that name are not
        // tried.
        if (key == name)
            return value.trimmed();
    }
    return {};
}

bool VCardProperty::hasParameter(const QByteArray& name) const
{
    for (const auto& entry : parameters) {
        if (entry.first == name)
            return true;
    }
    return false;
}

QStringList VCardProperty::types() const
{
    QStringList result;
    for (const QString& value : parameter("TYPE")) {
        // "work, ,voice" gives "work" and "voice": blank pieces are dropped.
        for (const QString& piece : value.split(u',')) {
            if (!piece.trimmed().isEmpty())
                result << piece.trimmed();
        }
    }
    return result;
}

} // namespace vantle
